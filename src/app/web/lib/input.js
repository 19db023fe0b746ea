// Pointer, touch and keys for the game (app/web/WebInput.cpp drains the queue once a frame,
// as the desktop polls its events). The first finger or the mouse drives the pointer; the
// number of fingers on the screen is passed on. Escape and the browser's back (history
// back, the phone's back key) are the game's back key. Typed text comes through a hidden
// text field, which also brings up a phone's keyboard while an input field is focused.

var LibraryTenfoldInput = {
  $TfInput: {
    queue: [],     // [type, x, y, touches]: 1 down, 2 move, 3 up, 4 back, 5 touches, 7 backspace, 8 submit
    text: '',
    primary: null, // the pointer id that drives the pointer
    touches: null, // active touch pointer ids (a Set made at open)
    field: null,
    canvas: null,

    at: function (e) {
      var r = TfInput.canvas.getBoundingClientRect();
      var sx = TfInput.canvas.width / Math.max(1, r.width), sy = TfInput.canvas.height / Math.max(1, r.height);
      return [(e.clientX - r.left) * sx, (e.clientY - r.top) * sy];
    },
    push: function (type, p) {
      TfInput.queue.push([type, p ? p[0] : 0, p ? p[1] : 0, TfInput.touches.size]);
    },
  },

  tf_input_open__deps: ['$TfInput'],
  tf_input_open: function () {
    var c = document.getElementById('game');
    TfInput.canvas = c;
    TfInput.touches = new Set();
    c.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (e.pointerType === 'touch') { TfInput.touches.add(e.pointerId); TfInput.push(5, null); }
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      if (TfInput.primary !== null) return;  // a second finger does not move the pointer
      TfInput.primary = e.pointerId;
      try { c.setPointerCapture(e.pointerId); } catch (err) { /* the pointer is already gone */ }
      TfInput.push(1, TfInput.at(e));
    });
    c.addEventListener('pointermove', function (e) {
      if (e.pointerId === TfInput.primary || (TfInput.primary === null && e.pointerType === 'mouse'))
        TfInput.push(2, TfInput.at(e));
    });
    var end = function (e) {
      if (e.pointerType === 'touch') TfInput.touches.delete(e.pointerId);
      if (e.pointerId === TfInput.primary) {
        TfInput.primary = null;
        TfInput.push(3, TfInput.at(e));
      }
      if (e.pointerType === 'touch') TfInput.push(5, null);
    };
    c.addEventListener('pointerup', end);
    c.addEventListener('pointercancel', end);
    c.addEventListener('contextmenu', function (e) { e.preventDefault(); });

    window.addEventListener('keydown', function (e) {
      if (e.target === TfInput.field) return;
      if (e.key === 'Escape') { TfInput.push(4, null); e.preventDefault(); }
    });
    // The browser's back goes to the game; the page stays.
    try {
      history.pushState({ tenfold: true }, '');
      window.addEventListener('popstate', function () {
        TfInput.push(4, null);
        history.pushState({ tenfold: true }, '');
      });
    } catch (err) { /* a page without history (a sandboxed frame) has only Escape */ }

    var f = document.createElement('input');
    f.type = 'text';
    f.id = 'tenfold-text';
    f.autocomplete = 'off';
    f.setAttribute('aria-label', 'text');
    document.body.appendChild(f);
    TfInput.field = f;
    f.addEventListener('input', function () {
      TfInput.text += f.value;
      f.value = '';
    });
    f.addEventListener('keydown', function (e) {
      if (e.key === 'Backspace') { TfInput.push(7, null); e.preventDefault(); }
      else if (e.key === 'Enter' || e.key === 'Escape') { TfInput.push(8, null); e.preventDefault(); }
    });
  },

  // Fills up to `max` records of four floats; the number written.
  tf_input_drain__deps: ['$TfInput'],
  tf_input_drain: function (ptr, max) {
    var q = TfInput.queue, n = Math.min(q.length, max), o = ptr >> 2;
    for (var i = 0; i < n; ++i) {
      HEAPF32[o + 4 * i] = q[i][0];
      HEAPF32[o + 4 * i + 1] = q[i][1];
      HEAPF32[o + 4 * i + 2] = q[i][2];
      HEAPF32[o + 4 * i + 3] = q[i][3];
    }
    q.splice(0, n);
    return n;
  },

  // The text typed since the last call, as UTF-8 into the buffer; the bytes written.
  tf_input_take_text__deps: ['$TfInput'],
  tf_input_take_text: function (ptr, max) {
    if (!TfInput.text) return 0;
    var s = TfInput.text;
    TfInput.text = '';
    return stringToUTF8(s, ptr, max);
  },

  tf_input_focus_text__deps: ['$TfInput'],
  tf_input_focus_text: function (on) {
    var f = TfInput.field;
    if (!f) return;
    if (on && document.activeElement !== f) f.focus({ preventScroll: true });
    if (!on && document.activeElement === f) f.blur();
  },
};

mergeInto(LibraryManager.library, LibraryTenfoldInput);
