// The page around the game: checks the browser can run it, keeps the game for offline play (and
// for static hosts without cross-origin isolation) through its service worker, shows the
// download's progress until the first frame, keeps the data folder in IndexedDB, hands saved
// pictures to the share sheet or the downloads, and behaves on a phone: screen awake, the back
// gesture to the game, sound silent while hidden, and a card with "Play again" where the game ends.
'use strict';
(async function () {
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');
  const parameters = new URLSearchParams(location.search);
  const autoplay = parameters.has('autoplay');
  const dataFolder = '/data';
  const chinese = /^zh\b/i.test(navigator.language);
  const say = (english, inChinese) => (chinese ? inChinese : english);
  const installed = () => matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;

  if (chinese) {
    document.documentElement.lang = 'zh';
    document.querySelector('link[rel=manifest]').href = 'manifest.zh.webmanifest';
    document.getElementById('end-title').textContent = '下次见！';
    document.getElementById('again').textContent = '再玩一次';
  }

  function refuse(text) {
    document.getElementById('bar').style.display = 'none';
    message.textContent = text;
    loading.style.display = 'flex';
  }
  const showProgress = (share) => { fill.style.width = `${Math.min(100, 100 * share)}%`; };

  function missingFeature() {
    if (typeof WebAssembly !== 'object') return 'This browser cannot run the game: it has no WebAssembly.';
    const probe = document.createElement('canvas');
    if (!(probe.getContext('webgl') || probe.getContext('experimental-webgl'))) {
      return 'This browser cannot run the game: WebGL is turned off or missing.';
    }
    return null;
  }

  // Resolves once the page is controlled by the service worker, which has then cached the whole
  // game; false where the browser refuses one (no support, no storage), so the page plays from
  // the network if it can.
  async function keepOffline() {
    if (!('serviceWorker' in navigator)) return false;
    let registration;
    try {
      registration = await navigator.serviceWorker.register('sw.js');
    } catch (error) {
      console.warn(`pelmora: no offline copy (${error.message})`);
      return false;
    }
    const changed = new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    if (navigator.serviceWorker.controller && registration.waiting) {
      // A newer build finished caching while the last visit played: it takes over now, before
      // anything starts, and the page comes back as it.
      message.textContent = say('A new version of the game is ready: starting it…', '新版本已准备好，正在启动…');
      console.log('pelmora: a new version of the game is ready; starting it');
      registration.waiting.postMessage({ type: 'pelmora-activate' });
      await changed;
      location.reload();
      return new Promise(() => {});
    }
    if (navigator.serviceWorker.controller) return true;
    message.textContent = say('Getting the game ready to play offline…', '正在准备离线游戏…');
    navigator.serviceWorker.addEventListener('message', (event) => {
      if (event.data?.type === 'pelmora-caching') showProgress(event.data.done / event.data.total);
    });
    const installing = registration.installing ?? registration.waiting;
    const failed = new Promise((resolve) => installing?.addEventListener('statechange', () => {
      if (installing.state === 'redundant') resolve(false);
    }));
    return Promise.race([changed.then(() => true), failed]);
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

  function download(file) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = file.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // The picture the game saved: to the share sheet where the browser shares files (a phone's
  // gallery is one of its targets), else as a download. A sheet she closes is her answer; a
  // browser that refuses the sheet (no tap just before) gets the download.
  function offerPicture(path) {
    const name = path.substring(path.lastIndexOf('/') + 1);
    const file = new File([FS.readFile(path)], name, { type: 'image/png' });
    if (navigator.canShare?.({ files: [file] })) {
      navigator.share({ files: [file] }).catch((error) => {
        if (error.name !== 'AbortError') download(file);
      });
    } else {
      download(file);
    }
    return true;
  }

  // The back gesture of an installed game walks its history; each step back is the game's back
  // key, and a fresh step is put back for the next one.
  let backPressedAt = -Infinity;
  let ended = false;
  function pressBack() {
    backPressedAt = performance.now();
    for (const type of ['keydown', 'keyup']) {
      window.dispatchEvent(new KeyboardEvent(type, { key: 'Escape', code: 'Escape', keyCode: 27, which: 27, bubbles: true }));
    }
  }
  function mapBackGesture() {
    history.pushState({ pelmora: 'playing' }, '');
    addEventListener('popstate', () => {
      if (ended) return;
      pressBack();
      history.pushState({ pelmora: 'playing' }, '');
    });
  }

  // Where the desktop game quits, the page offers another game instead of a dead frame; the
  // back key that quit an installed game from home goes on to the browser.
  function showEnd() {
    ended = true;
    loading.style.display = 'none';
    document.getElementById('end').style.display = 'flex';
    document.getElementById('again').focus();
    if (installed() && performance.now() - backPressedAt < 2000) history.go(history.length > 2 ? -2 : -1);
  }
  document.getElementById('again').addEventListener('click', () => location.reload());

  // A hidden page is silent; sound comes back on return only where it played before.
  const silenced = new Set();
  document.addEventListener('visibilitychange', () => {
    const context = window.Module?.SDL2?.audioContext;
    if (!context) return;
    if (document.visibilityState === 'hidden') {
      if (context.state === 'running') { silenced.add(context); context.suspend(); }
    } else if (silenced.delete(context)) {
      context.resume();
    }
  });

  // The screen stays on while she plays, where the browser offers that; the lock is asked for
  // again after the page was hidden, which drops it.
  let wakeLock = null;
  async function keepAwake() {
    if (!navigator.wakeLock || wakeLock || document.visibilityState !== 'visible' || ended) return;
    try {
      wakeLock = await navigator.wakeLock.request('screen');
      wakeLock.addEventListener('release', () => { wakeLock = null; });
    } catch {
      // Refused (battery saver, no permission): the screen dims as it would.
    }
  }
  addEventListener('pointerdown', keepAwake);
  document.addEventListener('visibilitychange', keepAwake);

  const refusal = missingFeature();
  if (refusal) {
    refuse(refusal);
    return;
  }
  const offline = await keepOffline();
  if (!self.crossOriginIsolated) {
    // The service worker adds the isolation headers to what it serves: the page is its own only
    // after one reload. Once per tab, so a browser that still refuses is told, not looped.
    if (offline && !sessionStorage.getItem('pelmora-isolation-reload')) {
      sessionStorage.setItem('pelmora-isolation-reload', '1');
      location.reload();
      return;
    }
    refuse('The game must be served with cross-origin isolation (its threads need it).');
    return;
  }
  sessionStorage.removeItem('pelmora-isolation-reload');
  message.textContent = say('Loading…', '加载中…');
  showProgress(0);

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
      if (progress) showProgress(Number(progress[1]) / Number(progress[2]));
    },
    onFirstFrame() {
      loading.style.display = 'none';
      canvas.focus();
      if (installed()) mapBackGesture();
      fetchLaterAssets();
    },
    onExit(status) {
      window.pelmoraExitStatus = status;
      console.log('pelmora: the game ended with status ' + status);
      showEnd();
    },
    onAbort(reason) {
      refuse('The game stopped: ' + reason);
    },
    persistDataFolder: persist,
    offerPicture,
  };
  // The salons' art, second: its package counts in the page's run dependencies, which drop to
  // none once its files are in place; the game's loading screen waits for the flag.
  function fetchLaterAssets() {
    let requested = false;
    Module.monitorRunDependencies = (left) => {
      if (requested && left === 0) Module.laterAssetsArrived = true;
    };
    const later = document.createElement('script');
    later.src = 'later.js';
    later.onerror = () => refuse('The game could not be downloaded.');
    requested = true;
    document.body.appendChild(later);
  }
  const game = document.createElement('script');
  game.src = 'pelmora.js';
  game.onerror = () => refuse('The game could not be downloaded.');
  document.body.appendChild(game);
})();
