// The game in Debian's Chromium, held like a phone: touches into the spa, a sponge stroke, the back
// key, settings over reloads, refused storage and missing features, the install criteria, an
// offline reload, a plain static host, the end card, silence while hidden, then the page's own
// autoplay to a saved picture offered to the share sheet. Every wait scales with how long this
// machine took to the first frame, up to a ceiling. Usage: node test-web.mjs PAGE_FOLDER SCREENSHOT_FOLDER
import { execFileSync, spawn } from 'node:child_process';
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';
import { decodePng } from './png.mjs';

const [pageFolder, shots = '/tmp/pelmora-test-web'] = process.argv.slice(2);
mkdirSync(shots, { recursive: true });
// A 9:16 phone at three device pixels per point: the canvas is the game's 1080 x 1920.
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run'];

let passed = 0;
let failed = 0;
async function check(name, body) {
  try {
    await body();
    passed += 1;
    console.log(`ok: ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`FAILED: ${name}: ${error.message.split('\n')[0]}`);
    if (process.env.PELMORA_WEB_DEBUG) console.log(debugLines().join('\n'));
  }
}

// How much slower than a quiet machine this one is, from the first page's time to its first
// frame (1.5 s when quiet); every wait is multiplied by it, never by more than the ceiling.
let pace = 1;
const paceCeiling = 8;
const quietFirstFrameSeconds = 1.5;
const scaled = (seconds) => seconds * pace;
// The threads the build starts at once (-sPTHREAD_POOL_SIZE); the page must need no more.
const threadPool = 8;
const blockingWarning = 'Blocking on the main thread';

let debugLines = () => [];
// Every request a page makes that leaves the test's own server.
const offsite = [];
// Opens the game in a fresh phone (or the given context); resolves once its first frame replaced
// the progress bar. page.lines holds every console line, errors also go to consoleErrors.
async function openGame(browser, query, consoleErrors, { context, beforeGame } = {}) {
  const phoneContext = context ?? await browser.newContext({ ...phone, acceptDownloads: true });
  const page = await phoneContext.newPage();
  page.lines = [];
  debugLines = () => page.lines;
  page.on('console', (message) => {
    page.lines.push(message.text());
    if (message.type() === 'error' || message.text().includes(blockingWarning)) consoleErrors.push(message.text());
  });
  // What came over the network rather than from the service worker's cache.
  page.fetched = [];
  page.on('response', (response) => {
    if (!response.fromServiceWorker()) page.fetched.push(new URL(response.url()).pathname);
  });
  page.on('pageerror', (error) => consoleErrors.push(String(error)));
  page.on('request', (request) => {
    const url = request.url();
    if (![origin, gameOrigin].some((own) => own && url.startsWith(`${own}/`)) && !/^(data|blob):/.test(url)) offsite.push(url);
  });
  page.on('response', (response) => {
    if (response.status() >= 400) consoleErrors.push(`${response.status()} for ${response.url()}`);
  });
  // Headless Chromium plays sound before any touch; a phone's browser does not. Its audio
  // contexts start suspended here as there, and the test sees when the game resumes them.
  await page.addInitScript(() => {
    const Original = window.AudioContext;
    window.pelmoraAudioContexts = [];
    window.AudioContext = class extends Original {
      constructor(...options) { super(...options); this.suspend(); window.pelmoraAudioContexts.push(this); }
    };
    const Worker = window.Worker;
    window.pelmoraWorkers = 0;
    window.Worker = class extends Worker {
      constructor(...options) { super(...options); window.pelmoraWorkers += 1; }
    };
  });
  if (beforeGame) await page.addInitScript(beforeGame);
  await page.goto(`${gameOrigin ?? origin}/${query}`);
  await firstFrame(page);
  return page;
}
async function firstFrame(page, seconds = 60) {
  await page.waitForFunction(() => document.getElementById('loading').style.display === 'none', null,
    { timeout: Math.min(scaled(seconds), 300) * 1000 });
}
// Resolves once a console line holds `text`, counting only lines after the first `after` ones.
async function waitForLine(page, text, after = 0, seconds = 20) {
  const limit = scaled(seconds);
  for (const start = Date.now(); Date.now() - start < limit * 1000;) {
    if (page.lines.slice(after).some((line) => line.includes(text))) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`no console line "${text}" within ${limit.toFixed(0)} s`);
}
const audioStates = (page) => page.evaluate(() => window.pelmoraAudioContexts.map((context) => context.state));
// The agreement taken, and home with the ad SDK's splash card gone.
async function agree(page, after = 0) {
  await waitForLine(page, 'Loaded scene HomeScreen', after, 40);
  await tap(page, 740, 1570);
  await waitForLine(page, 'OnAdTimeOver', after, 15);
}
// From home through the salon menu and a girl into the spa.
async function intoTheSpa(page) {
  const seen = page.lines.length;
  await tap(page, 540, 1620);
  await waitForLine(page, 'Loaded scene SelectMenu', seen);
  await waitSeconds(page, 1);
  await tap(page, 540, 600);
  // The girls' panel opens a second of game time after the salon's tap; a tap that only waited a
  // second raced it and, on a quiet machine, landed on the salon screen.
  await waitSeconds(page, 2.5);
  await tap(page, 290, 660);
  await waitForLine(page, 'Loaded scene SpaSalon', seen);
}
// The menu button at the top right; its first entry, the sound switch, opens to its left.
async function toggleSoundIn(page) {
  await tap(page, 960, 120);
  await waitSeconds(page, 0.5);
  await tap(page, 780, 120);
}
const endCardShown = (page) => page.isVisible('#again');
// A server of its own for a test that stops it or needs an origin (and so a cache) of its own.
async function freePort() {
  const probe = createServer();
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}
async function reloadGame(page) {
  const seen = page.lines.length;
  await page.reload();
  await firstFrame(page);
  return seen;
}
// The values in the game's settings file, read from the page's data folder.
async function storedSettings(page) {
  const text = await page.evaluate(() => FS.readFile('/data/settings.dat', { encoding: 'utf8' }));
  const lines = text.split('\n');
  if (lines[0] !== 'pelmora-settings 1' || !lines[2].startsWith('crc32 ')) throw new Error(`not a whole file: ${text}`);
  return JSON.parse(lines[1]);
}

// The game's reference screen is 1080 x 1920, letterboxed 9:16 into the canvas: a point of it
// in the page's points.
async function screenPoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / 1080, box.height / 1920);
  return { x: box.x + (box.width - 1080 * scale) / 2 + x * scale, y: box.y + (box.height - 1920 * scale) / 2 + y * scale };
}
async function tap(page, x, y) {
  const point = await screenPoint(page, x, y);
  await page.touchscreen.tap(point.x, point.y);
}
// One finger pressed at the first point, slid through the others, lifted at the last.
async function stroke(page, points, stepsBetween = 8) {
  const cdp = await page.context().newCDPSession(page);
  const touch = async (type, point) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 1 }] });
  const onPage = await Promise.all(points.map(([x, y]) => screenPoint(page, x, y)));
  await touch('touchStart', onPage[0]);
  for (let i = 1; i < onPage.length; i += 1) {
    for (let step = 1; step <= stepsBetween; step += 1) {
      const t = step / stepsBetween;
      await touch('touchMove', { x: onPage[i - 1].x + (onPage[i].x - onPage[i - 1].x) * t,
        y: onPage[i - 1].y + (onPage[i].y - onPage[i - 1].y) * t });
      await page.waitForTimeout(16);
    }
  }
  await touch('touchEnd', onPage[onPage.length - 1]);
  await cdp.detach();
}
async function waitSeconds(page, seconds) { await page.waitForTimeout(scaled(seconds) * 1000); }
// The page's screenshot at the canvas's resolution (three pixels a point: the reference screen).
async function screenshot(page, name) {
  const bytes = await page.screenshot({ path: join(shots, name) });
  return decodePng(bytes);
}
const server = await serve(pageFolder);
const origin = `http://127.0.0.1:${server.address().port}`;
// Where openGame goes when not the test's own server (a second one, a plain static host).
let gameOrigin = null;
const browser = await chromium.launch({ executablePath, args, headless: true });
try {
  const errors = [];
  const started = Date.now();
  const page = await openGame(browser, '?log=info', errors);
  const firstFrameSeconds = (Date.now() - started) / 1000;
  pace = Math.min(paceCeiling, Math.max(1, firstFrameSeconds / quietFirstFrameSeconds));
  console.log(`first frame after ${firstFrameSeconds.toFixed(1)} s: waits x${pace.toFixed(1)}`);
  await check('the first frame replaces the progress bar; sound waits for a touch', async () => {
    await waitForLine(page, 'Loaded scene HomeScreen', 0, 40);
    await waitSeconds(page, 1);
    await screenshot(page, '1-agreement.png');
    const states = await page.evaluate(() => window.pelmoraAudioContexts.map((context) => context.state));
    if (!states.length || states.includes('running')) throw new Error(`audio before a touch: ${states}`);
  });
  await check('the agreement panel takes a tap on "I agree"; the sound starts with it', async () => {
    await tap(page, 740, 1570);
    await waitSeconds(page, 1);
    await screenshot(page, '2-home.png');
    const states = await page.evaluate(() => window.pelmoraAudioContexts.map((context) => context.state));
    if (!states.every((state) => state === 'running')) throw new Error(`audio after a touch: ${states}`);
  });
  await check('a hidden page is silent, and its sound comes back with it', async () => {
    const setVisibility = (state) => page.evaluate((wanted) => {
      Object.defineProperty(document, 'visibilityState', { value: wanted, configurable: true });
      Object.defineProperty(document, 'hidden', { value: wanted === 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await setVisibility('hidden');
    await waitSeconds(page, 0.5);
    const hidden = await audioStates(page);
    await setVisibility('visible');
    await waitSeconds(page, 0.5);
    const shown = await audioStates(page);
    if (!hidden.every((state) => state === 'suspended')) throw new Error(`hidden: ${hidden}`);
    if (!shown.every((state) => state === 'running')) throw new Error(`shown again: ${shown}`);
  });
  await check('home, the salon menu and a girl lead into the spa', async () => {
    // The agreement starts the simulated ad SDK, whose splash card shows first.
    await waitForLine(page, 'OnAdTimeOver', 0, 15);
    await intoTheSpa(page);
  });
  await check('a sponge stroke across her face leaves foam where the finger went', async () => {
    await waitSeconds(page, 2);
    // From the sponge in the tool strip up onto her cheeks, then across them.
    const path = [[300, 880], [780, 880], [780, 960], [300, 960]];
    const before = await screenshot(page, '3-spa.png');
    await stroke(page, [[284, 1563], [300, 1100], ...path]);
    await waitSeconds(page, 0.5);
    const after = await screenshot(page, '4-spa-foam.png');
    // Foam is near white: count the stroke's points that turned whiter, and the same under a
    // band of forehead the finger never crossed.
    const whitened = (points) => points.filter(([x, y]) => {
      const [r0, g0, b0] = before.pixel(x, y);
      const [r1, g1, b1] = after.pixel(x, y);
      return r1 + g1 + b1 > r0 + g0 + b0 + 90 && Math.min(r1, g1, b1) > 180;
    }).length / points.length;
    const along = (from, to, count) => Array.from({ length: count }, (_, i) =>
      [Math.round(from[0] + (to[0] - from[0]) * i / (count - 1)), Math.round(from[1] + (to[1] - from[1]) * i / (count - 1))]);
    const onStroke = whitened([...along(path[0], path[1], 40), ...along(path[2], path[3], 40)]);
    const offStroke = whitened(along([380, 560], [700, 560], 40));
    console.log(`foam: ${Math.round(onStroke * 100)}% of the stroke, ${Math.round(offStroke * 100)}% of the forehead`);
    if (onStroke < 0.6 || offStroke > 0.1) throw new Error('no foam under the stroke alone');
  });
  await check('the back key walks back from the spa to the salon menu and home, and there ends on the card', async () => {
    let seen = page.lines.length;
    await page.keyboard.press('Escape');
    await waitForLine(page, 'Loaded scene SelectMenu', seen);
    seen = page.lines.length;
    await waitSeconds(page, 1);
    await page.keyboard.press('Escape');
    await waitForLine(page, 'Loaded scene HomeScreen', seen);
    await waitSeconds(page, 1);
    await screenshot(page, '5-back-home.png');
    // Where the desktop game quits, the page shows its card instead of a frozen frame.
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.pelmoraExitStatus !== undefined, null, { timeout: scaled(20) * 1000 });
    if (!(await endCardShown(page))) throw new Error('no end card after the back key on home');
  });
  await check('no console errors, no wait on a worker, while playing by touch', async () => {
    if (errors.length) throw new Error(errors.join(' | '));
  });
  await check('the threads start once, few, and the game\'s files come over the network once', async () => {
    const workers = await page.evaluate(() => window.pelmoraWorkers);
    if (workers > threadPool) throw new Error(`${workers} workers`);
    const twice = page.fetched.filter((path, index) => page.fetched.indexOf(path) !== index);
    if (twice.length) throw new Error(`fetched again: ${twice.join(', ')}`);
    const before = page.fetched.length;
    const reloaded = await reloadGame(page);
    await waitForLine(page, 'Loaded scene HomeScreen', reloaded, 40);
    const again = page.fetched.slice(before);
    if (again.length) throw new Error(`a second visit fetched ${again.join(', ')}`);
  });
  await check('the browser finds the page installable', async () => {
    // A profile of its own: the test's other contexts are incognito, where nothing installs.
    const profile = mkdtempSync(join(tmpdir(), 'pelmora-install-'));
    const context = await chromium.launchPersistentContext(profile, { executablePath, args, headless: true, ...phone });
    try {
      const visit = await context.newPage();
      await visit.goto(`${origin}/`);
      await firstFrame(visit);
      const cdp = await context.newCDPSession(visit);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      if (installabilityErrors.length) throw new Error(JSON.stringify(installabilityErrors));
    } finally {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    }
    const manifest = await (await fetch(`${origin}/manifest.webmanifest`)).json();
    const maskable = manifest.icons.filter((icon) => icon.purpose === 'maskable').map((icon) => icon.sizes);
    if (maskable.join() !== '192x192,512x512') throw new Error(`maskable icons: ${maskable}`);
    const chinese = await (await fetch(`${origin}/manifest.zh.webmanifest`)).json();
    if (!/[\u4e00-\u9fff]/.test(chinese.name + chinese.short_name)) throw new Error(`Chinese names: ${chinese.name}`);
  });
  await page.context().close();

  await check('the launch counter and the sound switch survive reloads, even one straight after a write', async () => {
    const settingsErrors = [];
    const game = await openGame(browser, '?log=info', settingsErrors);
    const toggleSound = () => toggleSoundIn(game);
    const reload = async () => {
      const seen = game.lines.length;
      await game.reload();
      await firstFrame(game);
      await waitForLine(game, 'OnAdTimeOver', seen, 20);
    };
    await waitForLine(game, 'Loaded scene HomeScreen');
    await tap(game, 740, 1570);
    await waitForLine(game, 'OnAdTimeOver', 0, 15);
    await toggleSound();
    await waitSeconds(game, 1);
    const expect = (values, launches, sounds) => {
      if (values.appStartedNumber !== launches || !sounds.includes(values.SoundOn)) {
        throw new Error(`stored ${JSON.stringify(values)}`);
      }
    };
    expect(await storedSettings(game), 1, [0]);
    await reload();
    expect(await storedSettings(game), 2, [0]);
    // The switch back on, and the page reloaded at once: the old or the new value, whole.
    await toggleSound();
    await reload();
    expect(await storedSettings(game), 3, [0, 1]);
    if (game.lines.some((line) => line.includes('is corrupt'))) throw new Error('a torn settings file');
    if (settingsErrors.length) throw new Error(settingsErrors.join(' | '));
    await game.context().close();
  });
  await check('storage the browser refuses leaves the game playable, with one warning', async () => {
    const refusedErrors = [];
    const game = await openGame(browser, '?log=info', refusedErrors, {
      beforeGame: () => {
        IDBFactory.prototype.open = () => { throw new DOMException('no storage in private mode', 'SecurityError'); };
      },
    });
    await waitForLine(game, 'Loaded scene HomeScreen');
    await tap(game, 740, 1570);
    await waitForLine(game, 'OnAdTimeOver', 0, 15);
    const seen = game.lines.length;
    await tap(game, 540, 1620);
    await waitForLine(game, 'Loaded scene SelectMenu', seen);
    const warnings = game.lines.filter((line) => line.startsWith('pelmora:'));
    if (warnings.length !== 1) throw new Error(`warnings: ${warnings.join(' | ') || 'none'}`);
    if (refusedErrors.length) throw new Error(refusedErrors.join(' | '));
    await game.context().close();
  });
  // A browser that lacks what the game needs: the page says so instead of a blank canvas.
  const missing = [
    ['WebAssembly', () => { delete window.WebAssembly; }, 'no WebAssembly'],
    ['WebGL', () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...options) {
        return /webgl/.test(type) ? null : getContext.call(this, type, ...options);
      };
    }, 'WebGL is turned off or missing'],
  ];
  for (const [feature, removeIt, text] of missing) {
    await check(`a browser without ${feature} is told so in the page`, async () => {
      const context = await browser.newContext(phone);
      const bare = await context.newPage();
      await bare.addInitScript(removeIt);
      await bare.goto(`${origin}/`);
      await bare.waitForFunction((wanted) => document.getElementById('message').textContent.includes(wanted), text,
        { timeout: 10000 });
      if (!(await bare.isVisible('#message'))) throw new Error('the message is hidden');
      await context.close();
    });
  }

  await check('"No thanks" ends on a card whose button starts the game again in the page', async () => {
    const endErrors = [];
    const game = await openGame(browser, '?log=info', endErrors);
    await waitForLine(game, 'Loaded scene HomeScreen', 0, 40);
    await tap(game, 340, 1570);
    await game.waitForFunction(() => window.pelmoraExitStatus !== undefined, null, { timeout: scaled(20) * 1000 });
    if (!(await endCardShown(game))) throw new Error('no end card');
    await screenshot(game, '6-end-card.png');
    const seen = game.lines.length;
    await game.locator('#again').tap();
    await firstFrame(game);
    await waitForLine(game, 'Loaded scene HomeScreen', seen, 40);
    if (await endCardShown(game)) throw new Error('the end card stayed');
    if (endErrors.length) throw new Error(endErrors.join(' | '));
    await game.context().close();
  });
  await check('installed, the back gesture is the game\'s back key, and on home it goes on to the browser', async () => {
    const backErrors = [];
    // Held as an app on the home screen, as far as the page can tell.
    const installed = await openGame(browser, '?log=info', backErrors, { beforeGame: () => {
      const matchMedia = window.matchMedia.bind(window);
      window.matchMedia = (query) => (/display-mode/.test(query) ? { matches: true, media: query } : matchMedia(query));
    } });
    await agree(installed);
    let seen = installed.lines.length;
    await tap(installed, 540, 1620);
    await waitForLine(installed, 'Loaded scene SelectMenu', seen);
    await waitSeconds(installed, 1);
    seen = installed.lines.length;
    await installed.goBack();
    await waitForLine(installed, 'Loaded scene HomeScreen', seen);
    await waitSeconds(installed, 1);
    // On home the back key ends the game, and the press goes on to the browser: back to the
    // page the game was opened from (here the tab's blank first page).
    await installed.goBack();
    await waitForLine(installed, 'the game ended with status 0', seen);
    await installed.waitForURL('about:blank', { timeout: scaled(10) * 1000 });
    if (backErrors.length) throw new Error(backErrors.join(' | '));
    await installed.context().close();
  });

  await check('with the server gone a reload plays to the spa by touch, settings kept', async () => {
    const offlineErrors = [];
    const port = await freePort();
    let own = await serve(pageFolder, port);
    gameOrigin = `http://127.0.0.1:${port}`;
    try {
      const game = await openGame(browser, '?log=info', offlineErrors);
      await agree(game);
      await toggleSoundIn(game);
      await waitSeconds(game, 1);
      own.closeAllConnections();
      await new Promise((resolve) => own.close(resolve));
      own = null;
      const seen = await reloadGame(game);
      await waitForLine(game, 'OnAdTimeOver', seen, 20);
      const stored = await storedSettings(game);
      if (stored.appStartedNumber !== 2 || stored.SoundOn !== 0) throw new Error(`stored ${JSON.stringify(stored)}`);
      await intoTheSpa(game);
      await screenshot(game, '7-offline-spa.png');
      if (offlineErrors.length) throw new Error(offlineErrors.join(' | '));
      await game.context().close();
    } finally {
      gameOrigin = null;
      if (own) own.close();
    }
  });
  await check('from a plain static host the page plays after one reload of its own', async () => {
    const staticErrors = [];
    const port = await freePort();
    const host = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', pageFolder],
      { stdio: 'ignore' });
    gameOrigin = `http://127.0.0.1:${port}`;
    try {
      for (let tries = 0; ; tries += 1) {
        try { await fetch(`${gameOrigin}/`); break; } catch (error) { if (tries > 50) throw error; }
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      const context = await browser.newContext({ ...phone });
      let loads = 0;
      context.on('page', (opened) => opened.on('load', () => { loads += 1; }));
      const game = await openGame(browser, '?log=info', staticErrors, { context });
      if (!(await game.evaluate(() => self.crossOriginIsolated))) throw new Error('not isolated');
      if (loads !== 2) throw new Error(`${loads} page loads`);
      await agree(game);
      if (staticErrors.length) throw new Error(staticErrors.join(' | '));
      await context.close();
    } finally {
      gameOrigin = null;
      host.kill();
    }
  });

  await check('a new build is cached while she plays and takes over at the next start, with a word', async () => {
    const updateErrors = [];
    const copy = mkdtempSync(join(tmpdir(), 'pelmora-update-'));
    cpSync(pageFolder, copy, { recursive: true });
    const port = await freePort();
    const own = await serve(copy, port);
    gameOrigin = `http://127.0.0.1:${port}`;
    try {
      const game = await openGame(browser, '?log=info', updateErrors);
      const [oldCache] = await game.evaluate(() => caches.keys());
      // The next build, finished as the build finishes it.
      appendFileSync(join(copy, 'page.js'), '\n// the next build\n');
      execFileSync('node', [new URL('../finish-page.mjs', import.meta.url).pathname, new URL('..', import.meta.url).pathname, copy]);
      // The browser finds it on a start (this one, or while this visit plays) and caches it; it
      // takes over at that start or the next, before the game begins, never while it plays.
      const word = 'a new version of the game is ready';
      let seen = await reloadGame(game);
      if (!game.lines.slice(seen).some((line) => line.includes(word))) {
        // The browser looks for a new service worker on navigations; asked again here, so the
        // test does not hang on when it chooses to look.
        await game.waitForFunction(async () => {
          const registration = await navigator.serviceWorker.getRegistration();
          if (registration && !registration.waiting && !registration.installing) registration.update().catch(() => {});
          return Boolean(registration?.waiting);
        }, null, { timeout: scaled(90) * 1000, polling: 1000 });
        seen = await reloadGame(game);
      }
      await waitForLine(game, word, seen);
      await waitForLine(game, 'Loaded scene HomeScreen', seen, 40);
      const since = game.lines.slice(seen);
      const playing = since.findIndex((line) => line.startsWith('seed:'));
      if (playing < since.findIndex((line) => line.includes(word))) throw new Error('the word came while the game played');
      const names = await game.evaluate(() => caches.keys());
      if (names.length !== 1 || names[0] === oldCache) throw new Error(`caches ${names} (old ${oldCache})`);
      if (updateErrors.length) throw new Error(updateErrors.join(' | '));
      await game.context().close();
    } finally {
      gameOrigin = null;
      own.close();
      rmSync(copy, { recursive: true, force: true });
    }
  });

  const autoplayErrors = [];
  // A browser that shares files: the stub keeps what it was given, and refuses as a browser
  // does without a tap just before (the autoplay's taps are the game's own), so the download
  // follows.
  const autoplay = await openGame(browser, '?autoplay', autoplayErrors, { beforeGame: () => {
    window.pelmoraShared = [];
    navigator.canShare = (data) => Boolean(data?.files?.length);
    navigator.share = async (data) => {
      for (const file of data.files) {
        const bytes = new Uint8Array(await file.arrayBuffer());
        let text = '';
        for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
        window.pelmoraShared.push({ name: file.name, type: file.type, base64: btoa(text) });
      }
      throw new DOMException('no tap just before', 'NotAllowedError');
    };
  } });
  const downloads = [];
  autoplay.on('download', (download) => downloads.push(download));
  await check('the autoplay plays the whole line and ends well', async () => {
    await autoplay.waitForFunction(() => window.pelmoraExitStatus !== undefined, null,
      { timeout: Math.min(scaled(300), 900) * 1000, polling: 1000 });
    const status = await autoplay.evaluate(() => window.pelmoraExitStatus);
    await autoplay.screenshot({ path: join(shots, '4-autoplay-end.png') });
    if (status !== 0) {
      const said = autoplay.lines.filter((line) => /error|fail|caught/i.test(line)).slice(-5);
      throw new Error(`exit status ${status}: ${said.join(' | ')}`);
    }
  });
  await check('the saved picture arrives as a 1080 x 1920 PNG download', async () => {
    const file = join(shots, 'saved-picture.png');
    if (!downloads.length) throw new Error('no download');
    await downloads[0].saveAs(file);
    const { width, height } = decodePng(readFileSync(file));
    if (width !== 1080 || height !== 1920) throw new Error(`${width} x ${height}`);
  });
  await check('the saved picture is offered to the share sheet once, as the 1080 x 1920 PNG', async () => {
    const shared = await autoplay.evaluate(() => window.pelmoraShared);
    if (shared.length !== 1) throw new Error(`${shared.length} files shared`);
    const { width, height } = decodePng(Buffer.from(shared[0].base64, 'base64'));
    if (shared[0].type !== 'image/png' || width !== 1080 || height !== 1920) {
      throw new Error(`${shared[0].type} ${width} x ${height}`);
    }
  });
  await check('no console errors during the autoplay', async () => {
    if (autoplayErrors.length) throw new Error(autoplayErrors.join(' | '));
  });
  await check('nothing leaves for anywhere but the page\'s own server', async () => {
    if (offsite.length) throw new Error(offsite.join(' | '));
  });
} finally {
  await browser.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
