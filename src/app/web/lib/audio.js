// The game's sounds through Web Audio (app/web/WebAudio.cpp). Browsers let sound start only
// after the player touches the page, so the audio context is made on the first touch, click
// or key; music asked for before then starts at that moment, short sounds are skipped.

var LibraryTenfoldAudio = {
  $TfAudio: {
    context: null,
    clips: [],       // {samples: Float32Array, rate, buffer}
    voices: null,    // source id -> {node, gain, clip, loop, volume} (a Map made at open)
    waiting: null,   // loops asked for before sound could start: source id -> {clip, volume}

    buffer: function (clip) {
      if (!clip.buffer) {
        clip.buffer = TfAudio.context.createBuffer(1, clip.samples.length, clip.rate);
        clip.buffer.getChannelData(0).set(clip.samples);
      }
      return clip.buffer;
    },
    stop: function (source) {
      var v = TfAudio.voices.get(source);
      if (v) {
        TfAudio.voices.delete(source);
        try { v.node.stop(); } catch (err) { /* already ended */ }
        v.node.disconnect();
      }
      TfAudio.waiting.delete(source);
    },
    start: function (id, volume, loop, source) {
      var clip = TfAudio.clips[id];
      if (!clip || !TfAudio.context) return;
      TfAudio.stop(source);  // a source plays one clip at a time
      var ctx = TfAudio.context;
      var node = ctx.createBufferSource();
      node.buffer = TfAudio.buffer(clip);
      node.loop = loop;
      var gain = ctx.createGain();
      gain.gain.value = volume;
      node.connect(gain);
      gain.connect(ctx.destination);
      var voice = { node: node, gain: gain };
      node.onended = function () {
        if (TfAudio.voices.get(source) === voice) TfAudio.voices.delete(source);
      };
      TfAudio.voices.set(source, voice);
      node.start();
    },
    flush: function () {
      TfAudio.waiting.forEach(function (w, source) { TfAudio.start(w.clip, w.volume, true, source); });
      TfAudio.waiting.clear();
    },
    unlock: function () {
      if (!TfAudio.context) {
        var AC = window.AudioContext || window.webkitAudioContext;
        if (!AC) return;
        try {
          TfAudio.context = new AC();
        } catch (err) {
          console.warn('Tenfold: no sound (' + err + ')');
          return;
        }
      }
      var ctx = TfAudio.context;
      if (ctx.state === 'running') { TfAudio.flush(); return; }
      ctx.resume().then(function () { if (ctx.state === 'running') TfAudio.flush(); }, function () {});
    },
  },

  tf_audio_open__deps: ['$TfAudio'],
  tf_audio_open: function () {
    TfAudio.voices = new Map();
    TfAudio.waiting = new Map();
    ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
      window.addEventListener(type, TfAudio.unlock, { capture: true });
    });
    // A tab in the background is silent.
    document.addEventListener('visibilitychange', function () {
      var ctx = TfAudio.context;
      if (!ctx) return;
      if (document.visibilityState === 'hidden') ctx.suspend().catch(function () {});
      else ctx.resume().catch(function () {});
    });
  },

  tf_audio_add__deps: ['$TfAudio'],
  tf_audio_add: function (id, samplesPtr, count, rate) {
    TfAudio.clips[id] = { samples: HEAPF32.slice(samplesPtr >> 2, (samplesPtr >> 2) + count), rate: rate, buffer: null };
  },

  tf_audio_play__deps: ['$TfAudio'],
  tf_audio_play: function (id, volume, loop, source) {
    if (TfAudio.context && TfAudio.context.state === 'running') {
      TfAudio.start(id, volume, !!loop, source);
    } else if (loop) {
      TfAudio.stop(source);
      TfAudio.waiting.set(source, { clip: id, volume: volume });
    }
  },

  tf_audio_stop__deps: ['$TfAudio'],
  tf_audio_stop: function (source) { TfAudio.stop(source); },

  tf_audio_volume__deps: ['$TfAudio'],
  tf_audio_volume: function (source, volume) {
    var v = TfAudio.voices.get(source);
    if (v) v.gain.gain.value = volume;
    var w = TfAudio.waiting.get(source);
    if (w) w.volume = volume;
  },
};

mergeInto(LibraryManager.library, LibraryTenfoldAudio);
