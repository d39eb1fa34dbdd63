// Runs inside the game's module, before main: the persistent settings folder and the data files fetched
// when first needed.

// SDL_image and SDL_mixer read the packaged images and sounds themselves: the browser need not decode
// them all while the page starts.
Module.noImageDecoding = true;
Module.noAudioDecoding = true;

// The settings live in /persist, on the page's IndexedDB storage. It is read back before main opens the
// store, and written back after every committed write (see FlushAfterWriteStore).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('vorkal-settings');
  FS.syncfs(true, function (err) {
    if (err) console.warn('vorkal: the saved settings could not be read (' + err + '); starting without them');
    removeRunDependency('vorkal-settings');
  });
});

(function () {
  // One copy to storage at a time; writes made meanwhile are copied by one more round.
  let flushing = false;
  let again = false;
  Module.vorkalFlushStore = function () {
    if (flushing) {
      again = true;
      return;
    }
    flushing = true;
    FS.syncfs(false, function (err) {
      flushing = false;
      if (err) console.warn('vorkal: the settings could not be saved (' + err + ')');
      if (again) {
        again = false;
        Module.vorkalFlushStore();
      }
    });
  };
  // For tests: true while a write has not reached storage yet.
  Module.vorkalStoreBusy = function () {
    return flushing || again;
  };

  // Data files: 0 unknown, 1 on its way, 2 here, 3 failed. Those packaged with the code are here from the
  // start; the others are fetched from res/ beside the page, and kept in the page's cache so that the
  // service worker can answer for them offline. Files that arrive before the file system is up wait for it.
  const states = {};
  const early = {};
  let fileSystemUp = false;
  // The data's version (from its manifest) names the cache and goes with every address, so that a new
  // build never reads files kept from an older one, even through an older service worker.
  const dataVersion = '@VORKAL_DATA_VERSION@';
  const dataCache = 'vorkal-data-' + dataVersion;
  function exists(path) {
    try {
      return FS.analyzePath('/res/' + path).exists;
    } catch (e) {
      return false;
    }
  }
  function store(path, bytes) {
    const full = '/res/' + path;
    FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
    FS.writeFile(full, bytes);
    states[path] = 2;
  }
  Module.preRun.push(function () {
    fileSystemUp = true;
    for (const path in early) store(path, early[path]);
  });
  Module.vorkalFileState = function (path) {
    if (states[path] === undefined && fileSystemUp && exists(path)) states[path] = 2;
    return states[path] || 0;
  };
  Module.vorkalFetchFile = function (path) {
    if (Module.vorkalFileState(path) !== 0) return;
    if (path.split('/').some(function (part) { return part === '' || part === '.' || part === '..'; })) {
      states[path] = 3;
      console.warn('vorkal: refused to fetch the data path ' + path);
      return;
    }
    states[path] = 1;
    const url = 'res/' + path.split('/').map(encodeURIComponent).join('/') + '?v=' + dataVersion;
    fetch(url)
      .then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        if (typeof caches !== 'undefined') {
          const copy = response.clone();
          caches.open(dataCache).then(function (cache) { return cache.put(url, copy); }).catch(function () {});
        }
        return response.arrayBuffer();
      })
      .then(function (bytes) {
        if (fileSystemUp) store(path, new Uint8Array(bytes));
        else early[path] = new Uint8Array(bytes);
      })
      .catch(function (err) {
        states[path] = 3;
        console.warn('vorkal: cannot fetch ' + url + ' (' + err.message + ')');
      });
  };

  // The files the game reads before its first frame are fetched at once, while the code compiles: those it
  // asked for first on the last visit, or on a first visit the dictionary it picks from the browser's
  // language (French on a French system, English TWL otherwise). A wrong guess costs a download, never a
  // wrong game: the game asks for the files it needs itself.
  const startFilesKey = 'vorkal.startFiles';
  Module.vorkalRememberStartFiles = function (json) {
    try {
      localStorage.setItem(startFilesKey, json);
    } catch (e) {
      // Private browsing may refuse; the next visit guesses again.
    }
  };
  function guessedStartFiles() {
    const french = /^fr\b/i.test(navigator.language || '');
    const files = [french ? 'dic-fr-full/ods8' : 'dic-en-full/sowpods'];
    const grids = french ? 10 : 20;
    for (let i = 0; i < grids; ++i) files.push((french ? 'grids-fr' : 'grids-en-twl') + '/allgrids_' + i);
    return files;
  }
  let startFiles = null;
  try {
    startFiles = JSON.parse(localStorage.getItem(startFilesKey) || 'null');
  } catch (e) {
    startFiles = null;
  }
  if (!Array.isArray(startFiles)) startFiles = guessedStartFiles();
  startFiles.forEach(function (path) {
    if (typeof path === 'string') Module.vorkalFetchFile(path);
  });
})();
