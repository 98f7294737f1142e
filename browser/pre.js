// Runs inside the game's module before it starts: where the content and the data
// folder live, lasting storage for the data folder, and audio that waits for the
// first touch.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.LABIRINTO_CONTENT = '/content';
  ENV.LABIRINTO_DATA_DIR = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  // The game starts once the saved folder is back from IndexedDB.
  addRunDependency('labirinto-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('labirinto: saved data could not be read back: ' + error);
    removeRunDependency('labirinto-data');
  });
});

// One copy to IndexedDB at a time; a save during a copy asks for one more.
(function () {
  var busy = false, again = false;
  function run() {
    busy = true;
    again = false;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) console.warn('labirinto: data could not be stored: ' + error);
      if (again) run();
      else if (Module.labirintoStored) Module.labirintoStored();
    });
  }
  Module.labirintoPersist = function () {
    if (busy) again = true;
    else run();
  };
  Module.labirintoPersisting = function () { return busy || again; };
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
Module.labirintoFrameStats = function () { return JSON.parse(UTF8ToString(Module._labirinto_frame_stats())); };
