// The browser's side of the platform services (app/web/WebServices.cpp and its neighbours):
// the HTTP date request, the clock, the device, the language, usage events, and the page's
// own overlays for notices, due notifications and the sponsor screen.

var LibraryTenfoldPlatform = {
  $TfPlatform: {
    requests: [],   // id -> {status: -1 pending | 0 failed | HTTP status, header, error}
    sponsorClosed: false,

    layer: function () {
      return document.getElementById('overlay') || document.body;
    },
    // A short message over the game, for a few seconds (or until tapped).
    toast: function (title, text, seconds, kind) {
      var box = document.createElement('div');
      box.className = 'toast' + (kind ? ' ' + kind : '');
      box.setAttribute('role', 'status');
      if (title) {
        var t = document.createElement('strong');
        t.textContent = title;
        box.appendChild(t);
      }
      if (text) {
        var p = document.createElement('span');
        p.textContent = text;
        box.appendChild(p);
      }
      var gone = function () { if (box.parentNode) box.parentNode.removeChild(box); };
      box.addEventListener('click', gone);
      TfPlatform.layer().appendChild(box);
      setTimeout(gone, seconds * 1000);
    },
  },

  // ---- HTTP: only the answer's status and one header are wanted
  tf_http_start__deps: ['$TfPlatform'],
  tf_http_start: function (urlPtr, headerPtr) {
    var url = UTF8ToString(urlPtr), header = UTF8ToString(headerPtr);
    var id = TfPlatform.requests.length;
    var req = { status: -1, header: null, error: '' };
    TfPlatform.requests.push(req);
    var target;
    try { target = new URL(url, location.href); } catch (err) {
      req.status = 0; req.error = 'not an address: ' + url;
      return id;
    }
    // A page may not read the headers of another site's answer; for the date the page's own
    // server serves as well (any server answers with its "Date").
    if (target.origin !== location.origin && header.toLowerCase() === 'date') target = new URL('/', location.href);
    var abort = typeof AbortController !== 'undefined' ? new AbortController() : null;
    var timer = setTimeout(function () { if (abort) abort.abort(); }, 10000);
    fetch(target.href, { method: 'HEAD', cache: 'no-store', signal: abort ? abort.signal : undefined })
      .then(function (res) {
        req.header = res.headers.get(header);
        req.status = res.status;
      }, function (err) {
        req.status = 0;
        req.error = String(err && err.message ? err.message : err);
      })
      .finally(function () { clearTimeout(timer); });
    return id;
  },

  tf_http_status__deps: ['$TfPlatform'],
  tf_http_status: function (id) {
    var r = TfPlatform.requests[id];
    return r ? r.status : 0;
  },

  // Writes the header (or the error when `error`) as UTF-8; -1 when there is none.
  tf_http_text__deps: ['$TfPlatform'],
  tf_http_text: function (id, error, ptr, max) {
    var r = TfPlatform.requests[id];
    var s = !r ? null : error ? r.error : r.header;
    if (s === null || s === undefined) return -1;
    return stringToUTF8(s, ptr, max);
  },

  tf_http_forget__deps: ['$TfPlatform'],
  tf_http_forget: function (id) { delete TfPlatform.requests[id]; },

  tf_http_online: function () { return navigator.onLine === false ? 0 : 1; },

  // ---- clock
  tf_clock_wall_ms: function () { return Date.now(); },
  tf_clock_monotonic_ms: function () { return performance.now(); },
  tf_clock_utc_offset: function (ms) { return -new Date(ms).getTimezoneOffset() * 60; },

  // ---- device
  tf_device_open_url: function (urlPtr) {
    var w = window.open(UTF8ToString(urlPtr), '_blank', 'noopener');
    return w === null ? 0 : 1;
  },
  tf_device_keep_awake: function (on) {
    if (!on || !navigator.wakeLock) return;
    navigator.wakeLock.request('screen').catch(function () { /* refused while hidden: fine */ });
  },

  tf_browser_language: function (ptr, max) {
    var lang = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    return stringToUTF8(lang, ptr, max);
  },

  // ---- usage events (while collection is on) and log lines
  tf_console_line: function (level, ptr, len) {
    var s = UTF8ToString(ptr, len);
    if (level === 2) console.error(s);
    else if (level === 1) console.warn(s);
    else console.info(s);
  },

  // ---- overlays
  tf_overlay_toast__deps: ['$TfPlatform'],
  tf_overlay_toast: function (titlePtr, textPtr, seconds, warning) {
    TfPlatform.toast(UTF8ToString(titlePtr), UTF8ToString(textPtr), seconds, warning ? 'warning' : '');
  },

  // Called every frame: shows, updates or hides the sponsor screen.
  tf_overlay_sponsor__deps: ['$TfPlatform'],
  tf_overlay_sponsor: function (showing, titlePtr, secondsLeft) {
    var el = document.getElementById('sponsor');
    if (!showing) {
      if (el) el.hidden = true;
      return;
    }
    if (!el) {
      el = document.createElement('div');
      el.id = 'sponsor';
      el.innerHTML = '<div class="panel"><p class="title"></p><p class="left"></p><button type="button">Close</button></div>';
      el.querySelector('button').addEventListener('click', function () { TfPlatform.sponsorClosed = true; });
      TfPlatform.layer().appendChild(el);
    }
    el.hidden = false;
    el.querySelector('.title').textContent = UTF8ToString(titlePtr);
    el.querySelector('.left').textContent = Math.ceil(secondsLeft) + ' s';
  },

  tf_overlay_sponsor_closed__deps: ['$TfPlatform'],
  tf_overlay_sponsor_closed: function () {
    var c = TfPlatform.sponsorClosed;
    TfPlatform.sponsorClosed = false;
    return c ? 1 : 0;
  },

  // A number or word from the page address (?name=value); the bytes written, -1 if absent.
  tf_page_query: function (namePtr, ptr, max) {
    var v = new URLSearchParams(location.search).get(UTF8ToString(namePtr));
    return v === null ? -1 : stringToUTF8(v, ptr, max);
  },

  // The tab going to the background or coming back, and the page being left: the game
  // hears of it at once (a hidden tab runs no frames, and a left one none ever again).
  tf_page_watch: function () {
    var last = null;
    var tell = function (hidden) {
      if (hidden === last) return;
      last = hidden;
      if (Module['_tf_page_hidden']) Module['_tf_page_hidden'](hidden ? 1 : 0);
    };
    document.addEventListener('visibilitychange', function () { tell(document.visibilityState === 'hidden'); });
    window.addEventListener('pagehide', function () { tell(true); });
    window.addEventListener('pageshow', function (e) { if (e.persisted) tell(false); });
  },

  // The page's loading text goes once the first frame is drawn.
  tf_page_ready: function () {
    var l = document.getElementById('loading');
    if (l) l.remove();
    document.body.dataset.ready = '1';
  },
};

mergeInto(LibraryManager.library, LibraryTenfoldPlatform);
