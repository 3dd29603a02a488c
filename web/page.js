// The page around the game: checks the browser can run it, shows the download's progress until
// the first frame, keeps the data folder in IndexedDB, and hands saved pictures to the browser.
'use strict';
(function () {
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');
  const parameters = new URLSearchParams(location.search);
  const autoplay = parameters.has('autoplay');
  const dataFolder = '/data';

  function refuse(text) {
    document.getElementById('bar').style.display = 'none';
    message.textContent = text;
    loading.style.display = 'flex';
  }

  function missingFeature() {
    if (typeof WebAssembly !== 'object') return 'This browser cannot run the game: it has no WebAssembly.';
    const probe = document.createElement('canvas');
    if (!(probe.getContext('webgl') || probe.getContext('experimental-webgl'))) {
      return 'This browser cannot run the game: WebGL is turned off or missing.';
    }
    if (!self.crossOriginIsolated) {
      return 'The game must be served with cross-origin isolation (its threads need it).';
    }
    return null;
  }

  // IndexedDB keeps the data folder. One sync runs at a time; a write during a sync is synced
  // after it. Each sync is one IndexedDB transaction, so a reload leaves the old or the new file.
  let syncing = false;
  let syncAgain = false;
  let storageWorks = true;
  function persist() {
    if (!storageWorks) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        storageWorks = false;
        console.warn('pelmora: the browser refused to keep the settings; this visit plays with them, the next starts afresh');
        return;
      }
      if (syncAgain) { syncAgain = false; persist(); }
    });
  }

  function mountDataFolder() {
    FS.mkdir(dataFolder);
    try {
      FS.mount(IDBFS, {}, dataFolder);
    } catch (error) {
      storageWorks = false;
      console.warn('pelmora: no browser storage; settings last for this visit only');
      return;
    }
    Module.addRunDependency('data folder');
    FS.syncfs(true, (error) => {
      if (error) {
        storageWorks = false;
        console.warn('pelmora: the browser refused its storage; the game starts with its defaults');
      }
      Module.removeRunDependency('data folder');
    });
  }

  // The picture the game saved, offered as a download; true once the browser has it.
  function offerPicture(path) {
    const bytes = FS.readFile(path);
    const name = path.substring(path.lastIndexOf('/') + 1);
    const file = new File([bytes], name, { type: 'image/png' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    return true;
  }

  const refusal = missingFeature();
  if (refusal) {
    refuse(refusal);
    return;
  }

  const gameArguments = autoplay ? ['--autoplay'] : ['--data-dir', dataFolder];
  // ?log=info (or debug) shows the game's own log lines in the browser's console.
  const logLevel = parameters.get('log');
  if (logLevel) gameArguments.push('--log-level', logLevel);
  window.Module = {
    canvas,
    arguments: gameArguments,
    preRun: [() => {
      ENV.PELMORA_ASSETS = '/assets';
      if (!autoplay) mountDataFolder();
    }],
    setStatus(text) {
      const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (progress) fill.style.width = (100 * Number(progress[1]) / Number(progress[2])) + '%';
    },
    onFirstFrame() {
      loading.style.display = 'none';
      canvas.focus();
    },
    onExit(status) {
      window.pelmoraExitStatus = status;
      console.log('pelmora: the game ended with status ' + status);
    },
    onAbort(reason) {
      refuse('The game stopped: ' + reason);
    },
    persistDataFolder: persist,
    offerPicture,
  };
  const game = document.createElement('script');
  game.src = 'pelmora.js';
  game.onerror = () => refuse('The game could not be downloaded.');
  document.body.appendChild(game);
})();
