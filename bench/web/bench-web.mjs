// The web build's figures in Debian's Chromium on swiftshader, held as a phone: download size,
// page load to first drawn frame, the game's frame time over the page's autoplay at real time,
// and the peak WebAssembly memory. Usage: node bench-web.mjs PAGE_FOLDER [TABLE.md] [PIXEL_RATIO]
// (device pixels per point, 3 by default: the canvas is then the game's 1080 x 1920).
import { execFileSync } from 'node:child_process';
import { statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { serve } from '../../web/serve.mjs';

// The browser driver the web test installs (scripts/setup-web).
const { chromium } = createRequire(new URL('../../web/test/package.json', import.meta.url))('playwright-core');

const [pageFolder, tableFile, pixelRatio = '3'] = process.argv.slice(2);
const files = ['index.html', 'page.js', 'pelmora.js', 'pelmora.worker.js', 'pelmora.wasm', 'pelmora.data'];
const megabytes = (bytes) => bytes / (1024 * 1024);
const sizes = Object.fromEntries(files.map((file) => [file, statSync(join(pageFolder, file)).size]));
const download = Object.values(sizes).reduce((sum, size) => sum + size, 0);

const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const server = await serve(pageFolder);
const browser = await chromium.launch({ executablePath, headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking', '--no-first-run'] });
let figures;
try {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: Number(pixelRatio),
    isMobile: true, hasTouch: true, acceptDownloads: true });
  const page = await context.newPage();
  // The page's Module as it is handed to the game: each main-loop turn is timed on the page's
  // clock, and the memory read after it (it only grows, so the last reading is the peak).
  await page.addInitScript(() => {
    const bench = { frames: [], firstFrame: null, memory: 0 };
    window.pelmoraBench = bench;
    let module;
    let started = 0;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set(value) {
        module = value;
        const onFirstFrame = value.onFirstFrame;
        value.onFirstFrame = () => { bench.firstFrame = performance.now(); onFirstFrame(); };
        value.preMainLoop = () => { started = performance.now(); };
        value.postMainLoop = () => {
          bench.frames.push(performance.now() - started);
          if (value.HEAP8) bench.memory = value.HEAP8.buffer.byteLength;
        };
      },
    });
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  await page.goto(`${origin}/?autoplay`);
  await page.waitForFunction(() => window.pelmoraExitStatus !== undefined, null, { timeout: 900000, polling: 1000 });
  const run = await page.evaluate(() => window.pelmoraBench);
  const status = await page.evaluate(() => window.pelmoraExitStatus);
  const canvas = await page.evaluate(() => `${document.getElementById('canvas').width} x ${document.getElementById('canvas').height}`);
  if (status !== 0) throw new Error(`the autoplay ended with status ${status}`);
  // The first frame is the page's load; the autoplay's frames are the rest.
  const frames = run.frames.slice(1);
  const sorted = [...frames].sort((a, b) => a - b);
  figures = {
    download: megabytes(download),
    firstFrame: run.firstFrame / 1000,
    frames: frames.length,
    mean: frames.reduce((sum, time) => sum + time, 0) / frames.length,
    p99: sorted[Math.floor(sorted.length * 0.99)],
    worst: sorted[sorted.length - 1],
    over33: frames.filter((time) => time > 33).length,
    memory: megabytes(run.memory),
    canvas,
  };
} finally {
  await browser.close();
  server.close();
}

const goal = (value, limit) => (value <= limit ? 'met' : 'missed');
const rows = [
  ['Download: wasm + data + scripts (MB)', figures.download.toFixed(2), '<= 15', goal(figures.download, 15)],
  ['Page load to first drawn frame (s)', figures.firstFrame.toFixed(2), '<= 3', goal(figures.firstFrame, 3)],
  ['Frame time, mean (ms)', figures.mean.toFixed(2), '<= 8', goal(figures.mean, 8)],
  ['Frame time, worst (ms)', figures.worst.toFixed(1), '<= 33', goal(figures.worst, 33)],
  ['Frame time, 99th percentile (ms)', figures.p99.toFixed(1), '', ''],
  ['Frames over 33 ms', `${figures.over33} of ${figures.frames}`, '', ''],
  ['Peak wasm memory (MB)', figures.memory.toFixed(0), '<= 256', goal(figures.memory, 256)],
];
const table = ['| Figure | Value | Goal | |', '|---|---|---|---|', ...rows.map((row) => `| ${row.join(' | ')} |`)].join('\n');
const detail = files.map((file) => `${file} ${megabytes(sizes[file]).toFixed(2)} MB`).join(', ');
console.log(table);
console.log(detail);
console.log(`canvas ${figures.canvas}`);
if (tableFile && tableFile !== '-') writeFileSync(tableFile, `${table}\n\nFiles: ${detail}. Canvas: ${figures.canvas}.\n`);
