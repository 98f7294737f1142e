// Runs inside the game's module before it starts: where the content and the data
// folder live, lasting storage for the data folder, and audio that waits for the
// first touch.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.LABIRINTO_CONTENT = '/content';
  ENV.LABIRINTO_DATA_DIR = '/data';
  ENV.LABIRINTO_JOURNAL = '/journal';
  FS.mkdir('/data');
  FS.mkdir('/journal');
  FS.mount(IDBFS, {}, '/data');
  // The tests' way in: files laid out before the game starts (a content overlay).
  if (typeof window !== 'undefined' && window.labirintoPrepare) window.labirintoPrepare(FS);
  // Every tab of the page has the same storage: one plays with it, and another
  // one says so instead of writing beside it. The browser's own lock goes with
  // its tab; a reload waits a moment for the page it replaces to let go.
  addRunDependency('labirinto-lock');
  var decided = function (held) {
    if (!held) ENV.LABIRINTO_DATA_TAKEN = '1';
    removeRunDependency('labirinto-lock');
  };
  if (typeof navigator !== 'undefined' && navigator.locks && navigator.locks.request) {
    var wait = typeof AbortSignal !== 'undefined' && AbortSignal.timeout ? { signal: AbortSignal.timeout(1500) }
                                                                        : { ifAvailable: true };
    navigator.locks.request('labirinto-data', wait, function (lock) {
      decided(!!lock);
      // Held for as long as the tab lives.
      return lock ? new Promise(function () {}) : null;
    }).catch(function () { decided(false); });
  } else {
    decided(true);
  }
  // The game starts once the saved folder is back from IndexedDB.
  addRunDependency('labirinto-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('labirinto: saved data could not be read back: ' + error);
    // The journal's entries beside it, one file each (key, a line break, text):
    // the game lays the newer over the folder before it reads anything.
    Module.labirintoJournalLayOut();
    removeRunDependency('labirinto-data');
  });
});

// One copy to IndexedDB at a time, after the frame that saved: the files a frame
// writes all go together, and no half-renamed temporary file is ever in a copy. A
// save during a copy asks for one more.
(function () {
  var busy = false, again = false, failures = 0;
  // The journal: every change to a file of the data folder, written by the game
  // synchronously in the frame that made it, so a tab closed before the copy
  // below keeps it. An entry goes once a copy taken after it is in IndexedDB.
  var prefix = 'labirinto.diario/', entries = {}, written = 0, warned = false;
  var storage = function () { try { return window.localStorage; } catch (e) { return null; } };
  Module.labirintoJournal = function (key, text) {
    var s = storage();
    if (!s) return;
    try {
      s.setItem(key, text);
      entries[key] = ++written;
    } catch (e) {
      // No room: an older entry of this file must not come back over the copy.
      try { s.removeItem(key); } catch (e2) {}
      delete entries[key];
      if (!warned) console.warn('labirinto: the journal is full; saves wait for IndexedDB: ' + e);
      warned = true;
    }
  };
  Module.labirintoJournalDrop = function (key) {
    var s = storage();
    if (s) try { s.removeItem(key); } catch (e) {}
    delete entries[key];
  };
  Module.labirintoJournalLayOut = function () {
    var s = storage();
    if (!s) return;
    try {
      for (var i = 0; i < s.length; ++i) {
        var key = s.key(i);
        if (!key || key.indexOf(prefix) !== 0) continue;
        FS.writeFile('/journal/' + i, key + '\n' + s.getItem(key));
        entries[key] = 0;
      }
    } catch (e) {
      console.warn('labirinto: the journal could not be read: ' + e);
    }
  };
  function forget(upTo) {
    var s = storage();
    Object.keys(entries).forEach(function (key) {
      if (entries[key] > upTo) return;
      if (s) try { s.removeItem(key); } catch (e) {}
      delete entries[key];
    });
  }
  function run() {
    busy = true;
    again = false;
    var upTo = written;
    FS.syncfs(false, function (error) {
      busy = false;
      if (!error) forget(upTo);
      if (error && failures < 3) {
        // A file changed under the copy: copy again.
        failures++;
        again = true;
      } else if (error) {
        console.warn('labirinto: data could not be stored: ' + error);
      } else {
        failures = 0;
      }
      if (again) setTimeout(run, 0);
      else if (Module.labirintoStored) Module.labirintoStored();
    });
  }
  Module.labirintoPersist = function () {
    if (busy || again) { again = true; return; }
    again = true;
    setTimeout(function () { if (!busy) run(); }, 0);
  };
  // True while a save is not yet in IndexedDB.
  Module.labirintoPersisting = function () { return busy || again; };
  // A closing tab gets one last copy of whatever is pending.
  window.addEventListener('pagehide', function () { if (again && !busy) run(); });
})();

// SDL's audio asks for this when the browser keeps the audio context suspended
// until a gesture: resume it on the first key, click or touch.
function autoResumeAudioContext(ctx) {
  if (!ctx || ctx.state !== 'suspended') return;
  var events = ['keydown', 'mousedown', 'touchstart', 'touchend', 'pointerdown'];
  function resume() {
    ctx.resume().then(function () {
      events.forEach(function (e) { document.removeEventListener(e, resume, true); });
      if (Module.labirintoAudioStarted) Module.labirintoAudioStarted();
    }, function () {});
  }
  events.forEach(function (e) { document.addEventListener(e, resume, true); });
  if (Module.labirintoAudioWaiting) Module.labirintoAudioWaiting();
}

// The page's hooks, as strings.
Module.labirintoState = function () { return UTF8ToString(Module._labirinto_state_dump()); };
Module.labirintoPageTexts = function () { return JSON.parse(UTF8ToString(Module._labirinto_page_texts())); };
Module.labirintoFrameStats = function () { return JSON.parse(UTF8ToString(Module._labirinto_frame_stats())); };
Module.labirintoButtons = function () { return JSON.parse(UTF8ToString(Module._labirinto_buttons())); };
Module.labirintoLayout = function () { return JSON.parse(UTF8ToString(Module._labirinto_layout())); };
