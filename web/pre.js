// The game's start-up inside its page (linked in front of the game's own script): the data
// folder lives on the browser's IndexedDB (read back before the game starts, copied back
// after each save and when the page is hidden), the later screens' pictures are read while the
// game starts, the browser's online state is passed on, the sound starts at the first gesture,
// the back gesture presses the game's back button, and the browser test may ask where an
// object is. Workers run this file too; they skip it.
if (typeof document !== 'undefined') {
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // The data folder is $XDG_DATA_HOME/pinafore, as on a desktop.
    ENV.XDG_DATA_HOME = '/data';
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('pinafore-saves');
    FS.syncfs(true, function (error) {
      if (error) console.warn('Pinafore: the saved game could not be read from the browser\'s storage: ' + error);
      removeRunDependency('pinafore-saves');
    });
  });

  // One copy at a time; a request during a copy makes one more copy after it. A copy fails
  // when a file it listed is gone before it is read (a save replaces its file by renaming a
  // new one over it): the next copy, made at once, finds the folder as it now is.
  Module.pinaforePersist = (function () {
    var copying = false, again = false, failedInARow = 0;
    function copy() {
      if (copying) {
        again = true;
        return;
      }
      copying = true;
      FS.syncfs(false, function (error) {
        copying = false;
        failedInARow = error ? failedInARow + 1 : 0;
        if (failedInARow === 1) again = true;
        if (failedInARow === 2) console.warn('Pinafore: the game could not be saved in the browser\'s storage: ' + error);
        if (again) {
          again = false;
          copy();
        }
      });
    }
    return copy;
  })();

  // For the browser test: the centre of the object at a scene path in reference coordinates
  // (1080×1920), or null while it is hidden or missing.
  Module.pinaforeObjectPoint = function (path) {
    var top = stackSave();
    var size = lengthBytesUTF8(path) + 1;
    var text = stackAlloc(size);
    stringToUTF8(path, text, size);
    var packed = Module._pinafore_object_point(text);
    stackRestore(top);
    return packed < 0 ? null : { x: Math.floor(packed / 4096), y: packed % 4096 };
  };

  // The pictures of later screens (cmake/Web.cmake's later folders), read in one piece while
  // the game's loading screen shows. A file the game asked for meanwhile is already there
  // (fetched alone) and is kept as it is.
  function readLaterPictures() {
    Promise.all([fetch('pinafore-later.json').then(function (r) { return r.ok ? r.json() : Promise.reject(r.status); }),
                 fetch('pinafore-later.data').then(function (r) { return r.ok ? r.arrayBuffer() : Promise.reject(r.status); })])
      .then(function (got) {
        var bytes = new Uint8Array(got[1]);
        got[0].files.forEach(function (entry) {
          var path = '/assets/' + entry[0];
          if (FS.analyzePath(path).exists) return;
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, bytes.subarray(entry[1], entry[1] + entry[2]));
        });
      })
      .catch(function (error) {
        console.warn('Pinafore: the pictures of later screens come one by one (' + error + ')');
      });
  }

  Module.onRuntimeInitialized = function () {
    readLaterPictures();
    function tellOnline() { Module._pinafore_set_online(navigator.onLine ? 1 : 0); }
    tellOnline();
    window.addEventListener('online', tellOnline);
    window.addEventListener('offline', tellOnline);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') Module.pinaforePersist();
    });
    window.addEventListener('pagehide', function () { Module.pinaforePersist(); });
    // A browser keeps the page's sound off until the player's first touch, click or key, and
    // lets it on only while that gesture is handled (a touch counts when the finger lifts):
    // SDL's audio is resumed at each such gesture while it is held back.
    function letTheSoundOut() {
      var audio = Module.SDL2 && Module.SDL2.audioContext;
      if (audio && audio.state === 'suspended') audio.resume();
    }
    ['pointerup', 'touchend', 'mousedown', 'keydown'].forEach(function (name) {
      window.addEventListener(name, letTheSoundOut, true);
    });
    // One history entry ahead of the page: the back gesture pops it, the game takes it as
    // its back button, and the entry is put back for the next one.
    history.pushState({ pinafore: true }, '');
    window.addEventListener('popstate', function () {
      history.pushState({ pinafore: true }, '');
      Module._pinafore_press_back();
    });
  };
}
