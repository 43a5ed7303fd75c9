// The game's start-up inside its page (linked in front of the game's own script): the data
// folder lives on the browser's IndexedDB (read back before the game starts, copied back
// after each save and when the page is hidden), the browser's online state is passed on, and
// the back gesture presses the game's back button. Workers run this file too; they skip it.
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

  Module.onRuntimeInitialized = function () {
    function tellOnline() { Module._pinafore_set_online(navigator.onLine ? 1 : 0); }
    tellOnline();
    window.addEventListener('online', tellOnline);
    window.addEventListener('offline', tellOnline);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') Module.pinaforePersist();
    });
    window.addEventListener('pagehide', function () { Module.pinaforePersist(); });
    // One history entry ahead of the page: the back gesture pops it, the game takes it as
    // its back button, and the entry is put back for the next one.
    history.pushState({ pinafore: true }, '');
    window.addEventListener('popstate', function () {
      history.pushState({ pinafore: true }, '');
      Module._pinafore_press_back();
    });
  };
}
