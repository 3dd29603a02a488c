// The web build's figures in Debian's Chromium on swiftshader, held as a phone: download size,
// page load to first drawn frame, the game's frame time over the page's autoplay at real time,
// the peak WebAssembly memory, and per scene the WebGL calls a frame (counted by
// gl-counter.js), the frame times and memory. In the same run the floor page (floor/) draws each
// scene's number of sprites from one texture in the same canvas and context, and a second play
// is traced to find how long the main thread waits for the GPU process.
// Usage: node bench-web.mjs PAGE_FOLDER [TABLE.md] [PIXEL_RATIO]
// (device pixels per point, 3 by default: the canvas is then the game's 1080 x 1920).
import { execFileSync } from 'node:child_process';
import { statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';
import { floorScenes, goalTable, sceneTables, spread, summarise } from './scene-table.mjs';
import { blockedOnGpu } from './trace.mjs';

// The browser driver the web test installs (scripts/setup-web).
const { chromium } = createRequire(new URL('../../web/test/package.json', import.meta.url))('playwright-core');

const [pageFolder, tableFile, pixelRatio = '3'] = process.argv.slice(2);
const files = ['index.html', 'page.js', 'pelmora.js', 'pelmora.worker.js', 'pelmora.wasm', 'pelmora.data'];
const megabytes = (bytes) => bytes / (1024 * 1024);
const sizes = Object.fromEntries(files.map((file) => [file, statSync(join(pageFolder, file)).size]));
const download = Object.values(sizes).reduce((sum, size) => sum + size, 0);
const counterScript = fileURLToPath(new URL('./gl-counter.js', import.meta.url));
const floorFolder = fileURLToPath(new URL('./floor', import.meta.url));
const floorFrames = 240;

// The page's Module as it is handed to the game: each main-loop turn is timed on the page's
// clock, with the WebGL calls it made and the memory after it (it only grows, so the last reading
// is the peak). The autoplay prints a line as each visit ends; the frames since the last such
// line are that scene's, and a performance mark puts the same boundary into a trace.
function watchGame() {
  const bench = { frames: [], pending: [], firstFrame: null, memory: 0, context: null };
  window.pelmoraBench = bench;
  // The game's context, so that the floor page asks for the same one.
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    const made = getContext.call(this, type, attributes);
    if (this.id === 'canvas' && made && /webgl/.test(type)) bench.context = { type, attributes: attributes ?? {} };
    return made;
  };
  let module;
  let started = 0;
  let lastStarted = null;
  let endedVisit = null;
  let last = null;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set(value) {
      module = value;
      const onFirstFrame = value.onFirstFrame;
      value.onFirstFrame = () => {
        bench.firstFrame = performance.now();
        performance.mark('pelmora-first-frame');
        onFirstFrame();
      };
      const print = value.print ?? ((text) => console.log(text));
      value.print = (text) => {
        const visit = /^scene (\S+) +at /.exec(text);
        if (visit) {
          endedVisit = visit[1];
          performance.mark(`pelmora-visit:${visit[1]}`);
        }
        print(text);
      };
      value.preMainLoop = () => { started = performance.now(); };
      value.postMainLoop = () => {
        const milliseconds = performance.now() - started;
        window.pelmoraGl.endFrame();
        const now = window.pelmoraGl.snapshot();
        const calls = Object.fromEntries(Object.keys(now).map((key) => [key, now[key] - (last ? last[key] : 0)]));
        last = now;
        if (value.HEAP8) bench.memory = value.HEAP8.buffer.byteLength;
        bench.pending.push({ milliseconds, interval: lastStarted === null ? 0 : started - lastStarted, calls, memory: bench.memory });
        lastStarted = started;
        if (endedVisit) {
          bench.pending.forEach((frame, index) => Object.assign(frame, { scene: endedVisit, isFirstOfVisit: index === 0 }));
          bench.frames.push(...bench.pending);
          bench.pending = [];
          endedVisit = null;
        }
      };
    },
  });
}

const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const server = await serve(pageFolder);
const floorServer = await serve(floorFolder);
const browser = await chromium.launch({ executablePath, headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking', '--no-first-run'] });
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: Number(pixelRatio), isMobile: true, hasTouch: true,
  acceptDownloads: true };

// One play of the page's autoplay; traced, it also returns the trace's events.
async function playGame({ traced }) {
  const context = await browser.newContext(phone);
  try {
    const page = await context.newPage();
    await page.addInitScript({ path: counterScript });
    await page.addInitScript(watchGame);
    if (traced) await browser.startTracing(page, { categories: ['gpu', 'blink.user_timing', 'toplevel'] });
    await page.goto(`http://127.0.0.1:${server.address().port}/?autoplay`);
    await page.waitForFunction(() => window.pelmoraExitStatus !== undefined, null, { timeout: 900000, polling: 1000 });
    const run = await page.evaluate(() => window.pelmoraBench);
    const status = await page.evaluate(() => window.pelmoraExitStatus);
    const canvas = await page.evaluate(() => `${document.getElementById('canvas').width} x ${document.getElementById('canvas').height}`);
    const trace = traced ? JSON.parse((await browser.stopTracing()).toString()) : null;
    if (status !== 0) throw new Error(`the autoplay ended with status ${status}`);
    return { run, canvas, traceEvents: trace ? (trace.traceEvents ?? trace) : null };
  } finally {
    await context.close();
  }
}

async function playFloor(summaries, gameContext) {
  const context = await browser.newContext(phone);
  try {
    const page = await context.newPage();
    await page.addInitScript({ path: counterScript });
    const query = new URLSearchParams({
      scenes: floorScenes(summaries), frames: String(floorFrames), context: gameContext?.type ?? 'webgl',
      attributes: JSON.stringify(gameContext?.attributes ?? {}),
    });
    await page.goto(`http://127.0.0.1:${floorServer.address().port}/index.html?${query}`);
    await page.waitForFunction(() => window.floorResult && window.floorResult.done, null, { timeout: 600000, polling: 500 });
    return await page.evaluate(() => window.floorResult);
  } finally {
    await context.close();
  }
}

let figures;
let summaries;
let floor;
let blocked;
try {
  const { run, canvas } = await playGame({ traced: false });
  // The page's first frame is its load; the autoplay's frames are the rest.
  const played = run.frames.slice(1);
  if (played.length > 0 && !played[0].isFirstOfVisit && played[0].scene === run.frames[0].scene) played[0].isFirstOfVisit = true;
  const times = played.map((frame) => frame.milliseconds);
  summaries = summarise(played);
  floor = await playFloor(summaries, run.context);
  const { traceEvents } = await playGame({ traced: true });
  blocked = blockedOnGpu(traceEvents);
  figures = {
    download: megabytes(download),
    firstFrame: run.firstFrame / 1000,
    frames: times.length,
    ...spread(times),
    over33: times.filter((time) => time > 33).length,
    memory: megabytes(run.memory),
    canvas,
    context: run.context,
  };
} finally {
  await browser.close();
  server.close();
  floorServer.close();
}

const goal = (value, limit) => (value <= limit ? 'met' : 'missed');
const rows = [
  ['Download: wasm + data + scripts (MB)', figures.download.toFixed(2), '<= 15', goal(figures.download, 15)],
  ['Page load to first drawn frame (s)', figures.firstFrame.toFixed(2), '<= 3', goal(figures.firstFrame, 3)],
  ['Frame time, mean (ms)', figures.mean.toFixed(2), '<= 8', goal(figures.mean, 8)],
  ['Frame time, worst (ms)', figures.worst.toFixed(1), '<= 33', goal(figures.worst, 33)],
  ['Frame time, 99th percentile (ms)', figures.p99.toFixed(1), '', ''],
  ['Frames over 33 ms', `${figures.over33} of ${figures.frames}`, '', ''],
  ['Peak wasm memory (MB)', figures.memory.toFixed(0), '<= 160', goal(figures.memory, 160)],
];
const table = ['| Figure | Value | Goal | |', '|---|---|---|---|', ...rows.map((row) => `| ${row.join(' | ')} |`)].join('\n');
const detail = files.map((file) => `${file} ${megabytes(sizes[file]).toFixed(2)} MB`).join(', ');
const causes = blocked
  ? Object.entries(blocked.causes).sort((a, b) => b[1] - a[1]).slice(0, 5).map(([name, seconds]) => `${name} ${seconds.toFixed(1)} s`).join(', ')
  : 'no trace';
const contextLine = figures.context ? `${figures.context.type} ${JSON.stringify(figures.context.attributes)}` : 'unknown';
const text = [
  table, '',
  `Files: ${detail}. Canvas: ${figures.canvas}. Context: ${contextLine}.`, '',
  sceneTables(summaries, floor, blocked), '',
  goalTable({ summaries, floor, overall: figures, blocked, peakMemory: figures.memory }), '',
  `Where the main thread waited for the GPU process (traced play): ${causes}.`, '',
].join('\n');
console.log(text);
if (tableFile && tableFile !== '-') writeFileSync(tableFile, text);
