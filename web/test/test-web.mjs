// The game in Debian's Chromium, held like a phone: touches, the back key, then the page's own
// autoplay to a saved picture. Usage: node test-web.mjs PAGE_FOLDER SCREENSHOT_FOLDER
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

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
  }
}

async function openGame(browser, query, consoleErrors) {
  const context = await browser.newContext({ ...phone, acceptDownloads: true });
  const page = await context.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(String(error)));
  page.on('response', (response) => {
    if (response.status() >= 400) consoleErrors.push(`${response.status()} for ${response.url()}`);
  });
  await page.goto(`${origin}/${query}`);
  await page.waitForFunction(() => document.getElementById('loading').style.display === 'none', null,
    { timeout: 60000 });
  return page;
}

// Width and height of a PNG whose image data inflates to exactly its rows (8-bit RGBA or RGB).
function decodePng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8;
  let header;
  const data = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), colour: body[9] };
    if (type === 'IDAT') data.push(body);
    offset += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[header.colour];
  const rows = inflateSync(Buffer.concat(data));
  if (rows.length !== header.height * (1 + header.width * channels)) throw new Error('image data of the wrong size');
  return header;
}

// A point of the game's 1080 x 1920 screen, in the page's points.
const at = (x, y) => ({ x: x / 3, y: y / 3 });
async function tap(page, x, y) {
  const point = at(x, y);
  await page.touchscreen.tap(point.x, point.y);
}
async function waitSeconds(page, seconds) { await page.waitForTimeout(seconds * 1000); }

const server = await serve(pageFolder);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({ executablePath, args, headless: true });
try {
  const errors = [];
  const page = await openGame(browser, '', errors);
  await check('the first frame replaces the progress bar', async () => {
    await waitSeconds(page, 4);
    await page.screenshot({ path: join(shots, '1-agreement.png') });
  });
  await check('the agreement panel takes a tap on "I agree"', async () => {
    await tap(page, 740, 1570);
    await waitSeconds(page, 2);
    await page.screenshot({ path: join(shots, '2-home.png') });
  });
  await check('the back key reaches the game', async () => {
    await page.keyboard.press('Escape');
    await waitSeconds(page, 1);
    await page.screenshot({ path: join(shots, '3-back.png') });
  });
  await check('no console errors while playing by touch', async () => {
    if (errors.length) throw new Error(errors.join(' | '));
  });
  await page.context().close();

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
} finally {
  await browser.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
