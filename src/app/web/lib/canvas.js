// Draws the game's display list on a Canvas 2D. The C++ side (app/web/WebCanvas.cpp) hands
// over one frame as flat records in the wasm memory; texts and picture paths are interned
// once and referred to by number. Coordinates are device pixels, origin top left.

var LibraryTenfoldCanvas = {
  $TfCanvas: {
    canvas: null,
    ctx: null,
    strings: [],
    images: [],       // {bitmap, width, height, failed, tinted: Map}
    widths: null,     // font + word -> width (a Map made at open), cleared when it grows large
    ITEM: 20,         // floats per item, as WebCanvas writes them
    RUN: 5,           // floats per text run: string id, r, g, b, a
    LINE: 1.164,      // DejaVu Sans line height per pixel of font size (ascent + descent)
    ASCENT: 0.928,

    css: function (r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
    },
    font: function (size, bold) {
      return (bold ? 'bold ' : '') + size + 'px TenfoldSans, "DejaVu Sans", sans-serif';
    },
    roundRectPath: function (ctx, w, h, r) {
      var hw = w / 2, hh = h / 2;
      r = Math.min(r, hw, hh);
      ctx.beginPath();
      if (r < 0.5) {
        ctx.rect(-hw, -hh, w, h);
        return;
      }
      ctx.moveTo(-hw + r, -hh);
      ctx.arcTo(hw, -hh, hw, hh, r);
      ctx.arcTo(hw, hh, -hw, hh, r);
      ctx.arcTo(-hw, hh, -hw, -hh, r);
      ctx.arcTo(-hw, -hh, hw, -hh, r);
      ctx.closePath();
    },
    // The part of the item's box that a fill amount leaves (horizontal from the left,
    // vertical from the bottom, radial clockwise from the top), as a clip.
    clipFill: function (ctx, fill, amount, w, h) {
      ctx.beginPath();
      if (fill === 1) {
        ctx.rect(-w / 2, -h / 2, w * amount, h);
      } else if (fill === 2) {
        ctx.rect(-w / 2, h / 2 - h * amount, w, h * amount);
      } else {
        var R = Math.hypot(w, h);
        ctx.moveTo(0, 0);
        ctx.arc(0, 0, R, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * amount);
        ctx.closePath();
      }
      ctx.clip();
    },
    measure: function (ctx, font, word) {
      var key = font + '\u0001' + word;
      var w = TfCanvas.widths.get(key);
      if (w === undefined) {
        if (TfCanvas.widths.size > 20000) TfCanvas.widths.clear();
        w = ctx.measureText(word).width;
        TfCanvas.widths.set(key, w);
      }
      return w;
    },
    // Words of one colour between spaces, wrapped to the box width, lines centred on the
    // box, as the desktop lays them out.
    drawText: function (ctx, f, o, runs) {
      var size = f[o + 17];
      if (size < 1) return;
      var bold = f[o + 18] > 0, align = f[o + 19];
      var boxW = f[o + 7], first = f[o + 15], count = f[o + 16];
      var font = TfCanvas.font(size, bold);
      ctx.font = font;
      var space = TfCanvas.measure(ctx, font, ' ');
      var pieces = [], spaces = 0, newLine = false;
      for (var r = 0; r < count; ++r) {
        var ro = (first + r) * TfCanvas.RUN;
        var s = TfCanvas.strings[runs[ro]] || '';
        var color = TfCanvas.css(runs[ro + 1], runs[ro + 2], runs[ro + 3], runs[ro + 4]);
        var i = 0;
        while (i < s.length) {
          var ch = s[i];
          if (ch === ' ' || ch === '\t') { ++spaces; ++i; continue; }
          if (ch === '\n') { newLine = true; spaces = 0; ++i; continue; }
          if (ch === '\r') { ++i; continue; }
          var j = i;
          while (j < s.length && s[j] !== ' ' && s[j] !== '\t' && s[j] !== '\n' && s[j] !== '\r') ++j;
          var word = s.substring(i, j);
          pieces.push({ text: word, color: color, spaces: spaces, newLine: newLine,
                        w: TfCanvas.measure(ctx, font, word), line: 0, x: 0 });
          spaces = 0; newLine = false; i = j;
        }
      }
      if (!pieces.length) return;
      var lines = [0], wrapAt = boxW > 0 ? boxW : 1e9;
      for (var k = 0; k < pieces.length; ++k) {
        var p = pieces[k];
        var starts = p.spaces > 0 || k === 0 || p.newLine;
        if (p.newLine) {
          lines.push(0);
        } else if (starts && lines[lines.length - 1] > 0) {
          var wordW = p.w;
          for (var m = k + 1; m < pieces.length && pieces[m].spaces === 0 && !pieces[m].newLine; ++m) wordW += pieces[m].w;
          if (lines[lines.length - 1] + p.spaces * space + wordW > wrapAt) lines.push(0);
          else lines[lines.length - 1] += p.spaces * space;
        }
        p.line = lines.length - 1;
        p.x = lines[lines.length - 1];
        lines[lines.length - 1] += p.w;
      }
      var lineH = size * TfCanvas.LINE, top = -lineH * lines.length / 2;
      ctx.textBaseline = 'alphabetic';
      ctx.textAlign = 'left';
      for (var q = 0; q < pieces.length; ++q) {
        var pc = pieces[q], lw = lines[pc.line];
        var left = -lw / 2;
        if (align === 0) left = -boxW / 2;
        else if (align === 2) left = boxW / 2 - lw;
        ctx.fillStyle = pc.color;
        ctx.fillText(pc.text, left + pc.x, top + pc.line * lineH + size * TfCanvas.ASCENT);
      }
    },
    // A picture tinted by a colour other than white: made once per colour.
    tinted: function (img, r, g, b) {
      var key = ((r * 255) | 0) + ',' + ((g * 255) | 0) + ',' + ((b * 255) | 0);
      var c = img.tinted.get(key);
      if (c) return c;
      if (img.tinted.size > 32) img.tinted.clear();
      c = document.createElement('canvas');
      c.width = img.width; c.height = img.height;
      var t = c.getContext('2d');
      t.drawImage(img.bitmap, 0, 0);
      t.globalCompositeOperation = 'multiply';
      t.fillStyle = TfCanvas.css(r, g, b, 1);
      t.fillRect(0, 0, c.width, c.height);
      t.globalCompositeOperation = 'destination-in';
      t.drawImage(img.bitmap, 0, 0);
      img.tinted.set(key, c);
      return c;
    },
    drawImage: function (ctx, f, o, id, w, h) {
      var img = TfCanvas.images[id];
      var r = f[o + 1], g = f[o + 2], b = f[o + 3], a = f[o + 4];
      if (img && img.bitmap) {
        var source = (r > 0.999 && g > 0.999 && b > 0.999) ? img.bitmap : TfCanvas.tinted(img, r, g, b);
        if (f[o + 10] > 0.5) { TfCanvas.roundRectPath(ctx, w, h, f[o + 10]); ctx.clip(); }
        ctx.globalAlpha = a;
        ctx.drawImage(source, -w / 2, -h / 2, w, h);
        ctx.globalAlpha = 1;
        return;
      }
      // Not loaded (yet) or unreadable: a grey panel with a frame and a cross, as on the desktop.
      TfCanvas.roundRectPath(ctx, w, h, f[o + 10]);
      ctx.fillStyle = TfCanvas.css(0.45 * r, 0.45 * g, 0.5 * b, 0.85 * a);
      ctx.fill();
      var lw = Math.max(1.5, Math.min(w, h) * 0.04);
      ctx.lineWidth = lw;
      ctx.strokeStyle = TfCanvas.css(0.8 * r, 0.8 * g, 0.85 * b, a);
      ctx.stroke();
      ctx.beginPath();
      ctx.moveTo(-w / 2, -h / 2); ctx.lineTo(w / 2, h / 2);
      ctx.moveTo(w / 2, -h / 2); ctx.lineTo(-w / 2, h / 2);
      ctx.stroke();
    },
  },

  tf_canvas_open__deps: ['$TfCanvas'],
  tf_canvas_open: function () {
    var c = document.getElementById('game');
    TfCanvas.canvas = c;
    TfCanvas.widths = new Map();
    TfCanvas.ctx = c.getContext('2d', { alpha: false });
  },

  // The drawing buffer follows the element's size in device pixels: sharp on dense screens.
  tf_canvas_measure__deps: ['$TfCanvas'],
  tf_canvas_measure: function (sizePtr) {
    var c = TfCanvas.canvas, dpr = window.devicePixelRatio || 1;
    var rect = c.getBoundingClientRect();
    var w = Math.max(1, Math.round(rect.width * dpr)), h = Math.max(1, Math.round(rect.height * dpr));
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
    HEAP32[sizePtr >> 2] = w;
    HEAP32[(sizePtr >> 2) + 1] = h;
    HEAPF32[(sizePtr >> 2) + 2] = w / Math.max(1, rect.width);
  },

  tf_canvas_string__deps: ['$TfCanvas'],
  tf_canvas_string: function (id, ptr, len) {
    TfCanvas.strings[id] = UTF8ToString(ptr, len);
  },

  tf_canvas_forget_strings__deps: ['$TfCanvas'],
  tf_canvas_forget_strings: function () { TfCanvas.strings = []; },

  // A picture's encoded bytes (PNG); decoded by the browser, drawn once ready.
  tf_canvas_image__deps: ['$TfCanvas'],
  tf_canvas_image: function (id, ptr, len) {
    var img = { bitmap: null, width: 0, height: 0, tinted: new Map() };
    TfCanvas.images[id] = img;
    if (!len) return;
    var blob = new Blob([HEAPU8.slice(ptr, ptr + len)], { type: 'image/png' });
    createImageBitmap(blob).then(function (bitmap) {
      img.bitmap = bitmap; img.width = bitmap.width; img.height = bitmap.height;
    }, function () {
      console.warn('Tenfold: a picture cannot be decoded; it shows as a placeholder');
    });
  },

  // Makes the browser finish drawing the frame now (for the frame benchmark).
  tf_canvas_flush__deps: ['$TfCanvas'],
  tf_canvas_flush: function () {
    if (TfCanvas.ctx) TfCanvas.ctx.getImageData(0, 0, 1, 1);
  },

  tf_canvas_draw__deps: ['$TfCanvas'],
  tf_canvas_draw: function (itemsPtr, itemCount, pointsPtr, runsPtr, clearPtr) {
    var ctx = TfCanvas.ctx, c = TfCanvas.canvas;
    if (!ctx) return;
    var f = HEAPF32, o0 = itemsPtr >> 2, pts = pointsPtr >> 2;
    var runs = HEAPF32.subarray(runsPtr >> 2);
    var cl = clearPtr >> 2;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = TfCanvas.css(f[cl], f[cl + 1], f[cl + 2], 1);
    ctx.fillRect(0, 0, c.width, c.height);
    ctx.lineJoin = 'miter';
    for (var n = 0; n < itemCount; ++n) {
      var o = o0 + n * TfCanvas.ITEM;
      var kind = f[o], a = f[o + 4];
      if (a <= 0 && kind !== 3) continue;
      var cx = f[o + 5], cy = f[o + 6], w = f[o + 7], h = f[o + 8], rot = f[o + 9];
      var fill = f[o + 12], amount = f[o + 11], line = f[o + 14];
      if (kind === 2) {  // polygon, in screen pixels
        var first = f[o + 15], count = f[o + 16];
        if (count < 2) continue;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.beginPath();
        var p = pts + first * 2;
        ctx.moveTo(f[p], f[p + 1]);
        for (var k = 1; k < count; ++k) ctx.lineTo(f[p + 2 * k], f[p + 2 * k + 1]);
        ctx.closePath();
        if (line > 0) { ctx.lineWidth = line; ctx.strokeStyle = TfCanvas.css(f[o + 1], f[o + 2], f[o + 3], a); ctx.stroke(); }
        else { ctx.fillStyle = TfCanvas.css(f[o + 1], f[o + 2], f[o + 3], a); ctx.fill(); }
        continue;
      }
      if (rot !== 0) {
        var ra = rot * Math.PI / 180, cs = Math.cos(ra), sn = Math.sin(ra);
        ctx.setTransform(cs, sn, -sn, cs, cx, cy);
      } else {
        ctx.setTransform(1, 0, 0, 1, cx, cy);
      }
      if (kind === 4) { TfCanvas.drawText(ctx, f, o, runs); continue; }
      var partial = fill !== 0 && amount < 1 && line <= 0;
      if (partial && amount <= 0) continue;
      if (partial) { ctx.save(); TfCanvas.clipFill(ctx, fill, Math.max(0, amount), kind === 1 ? 2 * f[o + 13] : w, kind === 1 ? 2 * f[o + 13] : h); }
      if (kind === 3) {
        ctx.save();
        TfCanvas.drawImage(ctx, f, o, f[o + 15], w, h);
        ctx.restore();
      } else {
        if (kind === 1) {
          ctx.beginPath();
          ctx.arc(0, 0, Math.max(0, f[o + 13]), 0, 2 * Math.PI);
        } else {
          TfCanvas.roundRectPath(ctx, w, h, f[o + 10]);
        }
        var style = TfCanvas.css(f[o + 1], f[o + 2], f[o + 3], a);
        if (line > 0) { ctx.lineWidth = line; ctx.strokeStyle = style; ctx.stroke(); }
        else { ctx.fillStyle = style; ctx.fill(); }
      }
      if (partial) ctx.restore();
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
  },
};

mergeInto(LibraryManager.library, LibraryTenfoldCanvas);
