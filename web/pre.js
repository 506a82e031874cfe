// Runs before the game's main: options from the address, the loading line, the store kept in
// the browser's storage, and sound that starts with the first touch. The page around the game
// (page.js, loaded first) is window.quivela.

// ?scene=Name&seed=N&lang=en&mute=1&verbose=1 become the binary's options; the binary checks
// them. The console holds no debug lines unless verbose is asked for.
Module['arguments'] = (function () {
  var query = new URLSearchParams(window.location.search);
  var args = [];
  ['scene', 'seed', 'lang'].forEach(function (name) {
    var value = query.get(name);
    if (value) args.push('--' + name, value);
  });
  var mute = query.get('mute');
  if (mute !== null && mute !== '0' && mute !== 'false') args.push('--mute');
  var verbose = query.get('verbose');
  if (verbose !== null && verbose !== '0' && verbose !== 'false') args.push('--verbose');
  return args;
})();

Module['canvas'] = document.getElementById('canvas');
var page = window.quivela;

// The files of the same build as the page (sw.js keeps them by it).
Module['locateFile'] = function (name) {
  return name + '?v=' + page.build;
};

// The loading line: progress of the download, in the page's language. A start that failed
// keeps its notice (the runtime still reports an empty status after it).
Module['setStatus'] = function (text) {
  var line = document.getElementById('loading');
  if (page.failed() || line.hidden) return;
  var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
  line.textContent = page.words.loading + (m ? ' ' + Math.floor((100 * m[1]) / m[2]) + ' %' : '');
};
Module['printErr'] = function (text) {
  console.warn(text);
};
Module['onAbort'] = page.stopped;
Module['quivelaStartFailed'] = page.fail;
Module['quivelaKeepAwake'] = page.keepAwake;
Module['quivelaFirstFrame'] = function () {
  Module['firstFrameMs'] = performance.now();
  page.shown();
};

// The store: /data lives in IndexedDB; it is read in before main opens the store, and copied
// out after each change (one copy at a time, one more if a change came meanwhile). Each copy
// is one IndexedDB transaction of whole files, so the browser never holds half a commit.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('store');
  // Only the copy of the page that owns the store reads and writes it (page.js).
  page.ownStore(function () {
    page.useStore(function (finish) {
      FS.syncfs(true, function (err) {
        if (err) console.warn('store: the browser storage cannot be read; progress is not kept',
                              err);
        finish();
      });
    }, function () {
      removeRunDependency('store');
    });
  });
});
Module['quivelaSyncStore'] = (function () {
  var running = false;
  var again = false;
  var warned = false;
  var stamp = 0;
  // IndexedDB keeps a file again only when its time changed, and times are in milliseconds:
  // each copy first gives the files a time later than the last copy's, so no change made in
  // the same millisecond as a copy is left out of the next one.
  function restamp() {
    stamp = Math.max(Date.now(), stamp + 1);
    FS.readdir('/data').forEach(function (name) {
      var path = '/data/' + name;
      if (FS.isFile(FS.stat(path).mode)) FS.utime(path, stamp, stamp);
    });
  }
  function copy() {
    running = true;
    page.useStore(function (finish) {
      restamp();
      FS.syncfs(false, function (err) {
        Module['quivelaStoreCopies'] = (Module['quivelaStoreCopies'] || 0) + 1;
        if (err && !warned) {
          warned = true;
          console.warn('store: cannot write the browser storage; progress is not kept', err);
        }
        finish();
      });
    }, function () {
      running = false;
      if (again) {
        again = false;
        copy();
      }
    });
  }
  function sync() {
    if (running) again = true;
    else copy();
  }
  sync.idle = function () {
    return !running && !again;
  };
  return sync;
})();

// wasm memory in bytes, for the smoke test's figures.
Module['quivelaMemory'] = function () {
  return wasmMemory.buffer.byteLength;
};

// SDL's audio hands its context here. Browsers start it suspended until a gesture: resume it
// on a touch, click or key; and keep it quiet while the page is hidden.
function autoResumeAudioContext(ctx) {
  function resume() {
    if (ctx.state === 'suspended' && !document.hidden) ctx.resume();
  }
  ['touchend', 'pointerup', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resume, true);
  });
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) ctx.suspend();
    else ctx.resume();
  });
}
