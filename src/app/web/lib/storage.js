// The browser's local storage for the profile (platform/BrowserPreferenceStore.cpp keeps the
// format; app/web/WebStorage.cpp binds it). Local storage is written at once and survives a
// closed or killed tab; the page asks the browser to keep it even when space runs short.

var LibraryTenfoldStorage = {
  $TfStorage: {
    store: function () {
      try { return window.localStorage; } catch (err) { return null; }
    },
  },

  // Every entry under the prefix as a JSON object, in memory the caller frees; 0 when the
  // storage cannot be read.
  tf_storage_entries__deps: ['$TfStorage', 'malloc'],
  tf_storage_entries: function (prefixPtr) {
    var s = TfStorage.store();
    if (!s) return 0;
    var prefix = UTF8ToString(prefixPtr), out = {};
    try {
      for (var i = 0; i < s.length; ++i) {
        var k = s.key(i);
        if (k !== null && k.lastIndexOf(prefix, 0) === 0) out[k] = s.getItem(k);
      }
    } catch (err) {
      return 0;
    }
    var text = JSON.stringify(out), n = lengthBytesUTF8(text) + 1;
    var ptr = _malloc(n);
    stringToUTF8(text, ptr, n);
    return ptr;
  },

  tf_storage_set__deps: ['$TfStorage'],
  tf_storage_set: function (keyPtr, valuePtr, valueLen) {
    var s = TfStorage.store();
    if (!s) return 0;
    try {
      // By length, not to the first zero byte: a text value may hold one.
      s.setItem(UTF8ToString(keyPtr), new TextDecoder().decode(HEAPU8.subarray(valuePtr, valuePtr + valueLen)));
      return 1;
    } catch (err) {
      return 0;  // the quota is full or storage is switched off
    }
  },

  tf_storage_remove__deps: ['$TfStorage'],
  tf_storage_remove: function (keyPtr) {
    var s = TfStorage.store();
    if (!s) return 0;
    try { s.removeItem(UTF8ToString(keyPtr)); return 1; } catch (err) { return 0; }
  },

  tf_storage_persist: function () {
    if (navigator.storage && navigator.storage.persist)
      navigator.storage.persist().then(function (granted) {
        console.info('Tenfold: persistent storage ' + (granted ? 'granted' : 'not granted (the browser may clear it when space runs short)'));
      }, function () {});
  },
};

mergeInto(LibraryManager.library, LibraryTenfoldStorage);
