// The page around the game: its language, its notices (a start that failed, the game open in
// another copy of the page, a phone held sideways), the canvas's shape, the one copy that owns
// the store, the screen kept awake, and the offline copy (sw.js). Loaded before quivela.js,
// whose pre.js reaches it as window.quivela.
'use strict';
window.quivela = (function () {
  var query = new URLSearchParams(location.search);
  var build = document.querySelector('meta[name="quivela-build"]').content;

  // --- The language the game will choose: the address's, else the browser's first (the
  // game reads it as LANG: "en..." is English, anything else Spanish).
  var asked = query.get('lang');
  var first = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  var lang = asked === 'es' || asked === 'en' ? asked : /^en/.test(first) ? 'en' : 'es';
  var WORDS = {
    es: {
      loading: 'Cargando…',
      retry: 'Reintentar',
      option: 'La dirección pide «%», y eso el juego no lo conoce.',
      download: 'No se pudo descargar el juego. Comprueba la conexión y vuelve a intentarlo.',
      start: 'El juego no pudo arrancar en este navegador.',
      elsewhere: 'Quivela está abierto en otra ventana.',
      takeOver: 'Jugar aquí',
      stopped: 'Quivela se abrió en otra ventana: aquí ya no se guarda el progreso.',
      turn: 'Pon el teléfono en vertical para jugar.',
    },
    en: {
      loading: 'Loading…',
      retry: 'Try again',
      option: 'The address asks for “%”, which the game does not know.',
      download: 'The game could not be downloaded. Check the connection and try again.',
      start: 'The game could not start in this browser.',
      elsewhere: 'Quivela is open elsewhere.',
      takeOver: 'Play here',
      stopped: 'Quivela was opened elsewhere: progress is no longer saved here.',
      turn: 'Hold your phone upright to play.',
    },
  }[lang];
  document.documentElement.lang = lang;
  var loading = document.getElementById('loading');
  loading.textContent = WORDS.loading;

  // --- One notice over the game: a line and a button.
  var box = document.getElementById('notice');
  var failed = false;
  function notice(text, label, action, failure) {
    if (failed && !failure) return;  // a failed start keeps saying why
    box.querySelector('p').textContent = text;
    var button = box.querySelector('button');
    button.textContent = label;
    button.onclick = action;
    box.hidden = false;
  }
  function hideNotice() {
    if (!failed) box.hidden = true;
  }

  // --- A start that fails says why and offers to try again; a refused address option is
  // left out of the next try.
  function fail(reason, detail) {
    if (failed) return;
    failed = true;
    loading.hidden = true;
    document.getElementById('canvas').hidden = true;
    var text = reason === 'option' ? WORDS.option.replace('%', detail)
                                   : WORDS[reason] || WORDS.start;
    notice(text, WORDS.retry, function () {
      if (reason !== 'option') return location.reload();
      query.delete(detail.split('=')[0]);
      location.search = query.toString();
    }, true);
  }
  // What the runtime stopped on: a download that failed, or a start this browser cannot make.
  function stopped(what) {
    var text = String((what && what.message) || what || '');
    fail(/fetch|NetworkError|Not Found|status|download|\.(wasm|data)\b/i.test(text) ? 'download'
                                                                               : 'start');
  }
  var shownOnce = false;
  window.addEventListener('error', function (e) {
    if (!shownOnce) stopped(e.error || e.message);
  });
  window.addEventListener('unhandledrejection', function (e) {
    if (!shownOnce) stopped(e.reason);
  });

  // --- The canvas: the page's height less the safe-area insets, at most 3 wide for 4 high,
  // centred (the layout is portrait). A phone held sideways would get a sliver: it is asked
  // to turn instead. This listener comes before SDL's, so SDL reads the new size.
  var canvas = document.getElementById('canvas');
  var turn = document.getElementById('turn');
  turn.textContent = WORDS.turn;
  function fit() {
    var s = getComputedStyle(document.body);
    var w = innerWidth - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight);
    var h = innerHeight - parseFloat(s.paddingTop) - parseFloat(s.paddingBottom);
    var width = Math.min(w, Math.floor((h * 3) / 4));
    canvas.style.width = width + 'px';
    canvas.style.height = h + 'px';
    turn.hidden = !(width < 320 && innerWidth > innerHeight);
  }
  window.addEventListener('resize', fit);
  fit();

  // --- The store has one owner among the open copies of the page (tabs, the home-screen
  // copy): it alone reads and writes the browser's copy. Another copy offers to take over; the
  // copy taken from stops writing, says so, and finishes the write it had started first.
  var owner = { mine: false, writing: 0, idle: [] };
  var STORE = 'quivela-store';
  var takeNow = false;
  try {
    takeNow = sessionStorage.getItem(STORE) === 'take';
    sessionStorage.removeItem(STORE);
  } catch (e) {}
  function takeBack() {
    try {
      sessionStorage.setItem(STORE, 'take');
    } catch (e) {}
    location.reload();
  }
  function lost() {
    owner.mine = false;
    notice(WORDS.stopped, WORDS.takeOver, takeBack);
  }
  function afterWrites(then) {
    if (owner.writing === 0) then();
    else owner.idle.push(then);
  }

  // With Web Locks: one lock held by the owner as long as it lives, and each read or write of
  // the browser's copy under a second one, so a copy that takes over reads only after the
  // write the last owner had started. A copy that waits says so after a second (a reload
  // waits for the copy it replaces) and starts by itself when the owner goes.
  function ownWithLocks(ready) {
    var locks = navigator.locks;
    var waiting = new AbortController();
    var gaveUp = false;
    var told = null;
    function hold() {
      clearTimeout(told);
      owner.mine = true;
      hideNotice();
      ready();
      return new Promise(function () {});
    }
    function take() {
      gaveUp = true;
      waiting.abort();
      locks.request(STORE, { steal: true }, hold).catch(lost);
    }
    if (takeNow) return take();
    told = setTimeout(function () {
      notice(WORDS.elsewhere, WORDS.takeOver, take);
    }, 1000);
    locks.request(STORE, { signal: waiting.signal }, hold).catch(function () {
      if (!gaveUp) lost();  // taken by another copy (a wait given up is no loss)
    });
  }
  function underLocks(job, done) {
    navigator.locks.request(STORE + '-io', function () {
      if (!owner.mine) return;
      return new Promise(job);
    }).then(done, done);
  }

  // Without them: the copies talk through the browser's local storage. A starting copy asks
  // who owns the store; a copy taking over is answered once the owner's last write is done.
  function ownWithMessages(ready) {
    var id = Math.random().toString(36).slice(2);
    var answered = false;
    var released = null;
    function post(message) {
      message.from = id;
      message.at = Date.now() + Math.random();
      localStorage.setItem(STORE, JSON.stringify(message));
    }
    window.addEventListener('storage', function (e) {
      if (e.key !== STORE || !e.newValue) return;
      var m = JSON.parse(e.newValue);
      if (m.type === 'ask' && owner.mine) post({ type: 'here' });
      else if (m.type === 'here') answered = true;
      else if (m.type === 'take' && owner.mine) {
        lost();
        afterWrites(function () {
          post({ type: 'released', to: m.from });
        });
      } else if (m.type === 'released' && m.to === id && released) released();
    });
    function hold() {
      owner.mine = true;
      hideNotice();
      ready();
    }
    function take() {
      var timer = setTimeout(function () {
        released();
      }, 3000);
      released = function () {
        clearTimeout(timer);
        released = null;
        hold();
      };
      post({ type: 'take' });
    }
    try {
      if (takeNow) return take();
      post({ type: 'ask' });
    } catch (e) {
      return hold();  // no local storage: no other copy can be told apart
    }
    setTimeout(function () {
      if (answered) notice(WORDS.elsewhere, WORDS.takeOver, take);
      else hold();
    }, 400);
  }

  // Calls ready() once this copy owns the store.
  function ownStore(ready) {
    if (navigator.locks) ownWithLocks(ready);
    else ownWithMessages(ready);
  }
  // Runs job(finish) on the browser's copy while this copy owns the store; done() after.
  function useStore(job, done) {
    if (!owner.mine) return done();
    owner.writing++;
    function finish() {
      owner.writing--;
      if (owner.writing === 0) owner.idle.splice(0).forEach(function (f) { f(); });
      done();
    }
    if (navigator.locks) underLocks(job, finish);
    else job(finish);
  }

  // --- The screen stays awake while the game asks it and the page is shown; where the
  // browser has no wake lock, nothing is done.
  var awake = { wanted: false, lock: null, asking: false };
  function updateAwake() {
    if (!navigator.wakeLock) return;
    var want = awake.wanted && document.visibilityState === 'visible';
    if (want && !awake.lock && !awake.asking) {
      awake.asking = true;
      navigator.wakeLock.request('screen').then(function (lock) {
        awake.asking = false;
        awake.lock = lock;
        lock.addEventListener('release', function () {
          if (awake.lock === lock) awake.lock = null;
        });
        updateAwake();
      }, function () {
        awake.asking = false;
      });
    } else if (!want && awake.lock) {
      var lock = awake.lock;
      awake.lock = null;
      lock.release();
    }
  }
  document.addEventListener('visibilitychange', updateAwake);

  // --- Shown: the loading line goes, and the page's files are kept for offline play.
  function shown() {
    shownOnce = true;
    loading.hidden = true;
    if ('serviceWorker' in navigator && window.isSecureContext && build !== 'dev')
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('offline copy:', e);
      });
  }

  return {
    build: build,
    lang: lang,
    words: WORDS,
    failed: function () {
      return failed;
    },
    fail: fail,
    stopped: stopped,
    shown: shown,
    ownStore: ownStore,
    useStore: useStore,
    ownsStore: function () {
      return owner.mine;
    },
    keepAwake: function (on) {
      awake.wanted = !!on;
      updateAwake();
    },
    awake: function () {
      return !!awake.lock;
    },
  };
})();
