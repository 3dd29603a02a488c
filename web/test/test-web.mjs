// The game in Debian's Chromium, held like a phone: touches into the spa, a sponge stroke, the back
// key, settings over reloads, refused storage and missing features, then the page's own
// autoplay to a saved picture. Usage: node test-web.mjs PAGE_FOLDER SCREENSHOT_FOLDER
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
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
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(String(error)));
  page.on('request', (request) => {
    if (!request.url().startsWith(`${origin}/`) && !/^(data|blob):/.test(request.url())) offsite.push(request.url());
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
  });
  if (beforeGame) await page.addInitScript(beforeGame);
  await page.goto(`${origin}/${query}`);
  await firstFrame(page);
  return page;
}
async function firstFrame(page) {
  await page.waitForFunction(() => document.getElementById('loading').style.display === 'none', null,
    { timeout: 60000 });
}
// Resolves once a console line holds `text`, counting only lines after the first `after` ones.
async function waitForLine(page, text, after = 0, seconds = 30) {
  for (let waited = 0; waited < seconds * 10; waited += 1) {
    if (page.lines.slice(after).some((line) => line.includes(text))) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`no console line "${text}" within ${seconds} s`);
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
async function waitSeconds(page, seconds) { await page.waitForTimeout(seconds * 1000); }
// The page's screenshot at the canvas's resolution (three pixels a point: the reference screen).
async function screenshot(page, name) {
  const bytes = await page.screenshot({ path: join(shots, name) });
  return decodePng(bytes);
}
const server = await serve(pageFolder);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({ executablePath, args, headless: true });
try {
  const errors = [];
  const page = await openGame(browser, '?log=info', errors);
  await check('the first frame replaces the progress bar; sound waits for a touch', async () => {
    await waitForLine(page, 'Loaded scene HomeScreen');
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
  await check('home, the salon menu and a girl lead into the spa', async () => {
    // The agreement starts the simulated ad SDK, whose splash card shows first.
    await waitForLine(page, 'OnAdTimeOver', 0, 15);
    const seen = page.lines.length;
    await tap(page, 540, 1620);
    await waitForLine(page, 'Loaded scene SelectMenu', seen);
    await waitSeconds(page, 1);
    await tap(page, 540, 600);
    await waitSeconds(page, 1);
    await tap(page, 290, 660);
    await waitForLine(page, 'Loaded scene SpaSalon', seen);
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
  await check('the back key walks back from the spa to the salon menu and home', async () => {
    let seen = page.lines.length;
    await page.keyboard.press('Escape');
    await waitForLine(page, 'Loaded scene SelectMenu', seen);
    seen = page.lines.length;
    await waitSeconds(page, 1);
    await page.keyboard.press('Escape');
    await waitForLine(page, 'Loaded scene HomeScreen', seen);
    await waitSeconds(page, 1);
    await screenshot(page, '5-back-home.png');
  });
  await check('no console errors while playing by touch', async () => {
    if (errors.length) throw new Error(errors.join(' | '));
  });
  await page.context().close();

  await check('the launch counter and the sound switch survive reloads, even one straight after a write', async () => {
    const settingsErrors = [];
    const game = await openGame(browser, '?log=info', settingsErrors);
    const toggleSound = async () => {
      await tap(game, 960, 120);
      await waitSeconds(game, 0.5);
      await tap(game, 960, 300);
    };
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

  const autoplayErrors = [];
  const autoplay = await openGame(browser, '?autoplay', autoplayErrors);
  const download = autoplay.waitForEvent('download', { timeout: 600000 });
  await check('the autoplay plays the whole line and ends well', async () => {
    await autoplay.waitForFunction(() => window.pelmoraExitStatus !== undefined, null, { timeout: 600000 });
    const status = await autoplay.evaluate(() => window.pelmoraExitStatus);
    await autoplay.screenshot({ path: join(shots, '4-autoplay-end.png') });
    if (status !== 0) throw new Error(`exit status ${status}`);
  });
  await check('the saved picture arrives as a 1080 x 1920 PNG download', async () => {
    const file = join(shots, 'saved-picture.png');
    await (await download).saveAs(file);
    const { width, height } = decodePng(readFileSync(file));
    if (width !== 1080 || height !== 1920) throw new Error(`${width} x ${height}`);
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
