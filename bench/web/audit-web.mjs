// How the page arrives: the bytes a first visit transfers before its first frame and in all,
// and what a second visit transfers (the service worker's cache should leave nothing), counted
// at the server, every worker's and the service worker's own fetches included; then Lighthouse
// 12's mobile audits (performance, accessibility, best practices) in Debian's chromium.
// Usage: node audit-web.mjs PAGE_FOLDER [SECTION.md]
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { serve } from '../../web/serve.mjs';

const fromTest = createRequire(new URL('../../web/test/package.json', import.meta.url));
const fromAudit = createRequire(new URL('./lighthouse/package.json', import.meta.url));
const { chromium } = fromTest('playwright-core');
const [pageFolder, sectionFile] = process.argv.slice(2);
const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const gpu = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking', '--no-first-run'];
const megabytes = (bytes) => (bytes / (1024 * 1024)).toFixed(2);

// Every byte the server wrote, headers included, across its connections.
async function countingServer() {
  const server = await serve(pageFolder);
  const sockets = new Set();
  server.on('connection', (socket) => sockets.add(socket));
  server.written = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
  return server;
}

async function visits() {
  const server = await countingServer();
  const browser = await chromium.launch({ executablePath, headless: true, args: gpu });
  try {
    const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 3,
      isMobile: true, hasTouch: true });
    const page = await context.newPage();
    const origin = `http://127.0.0.1:${server.address().port}`;
    const shown = () => page.waitForFunction(() => document.getElementById('loading').style.display === 'none',
      null, { timeout: 300000 });
    await page.goto(`${origin}/`);
    await shown();
    const beforeFirstFrame = server.written();
    // The game settles (its first scenes, the sounds); nothing more should come.
    await page.waitForTimeout(10000);
    const firstVisit = server.written();
    await page.reload();
    await shown();
    await page.waitForTimeout(5000);
    return { beforeFirstFrame, firstVisit, secondVisit: server.written() - firstVisit };
  } finally {
    await browser.close();
    server.close();
  }
}

async function audits() {
  const { default: lighthouse } = await import(fromAudit.resolve('lighthouse'));
  const { launch } = await import(fromAudit.resolve('chrome-launcher'));
  const server = await serve(pageFolder);
  // Chromium refuses to start as root inside its sandbox; the driver of the other visits drops
  // it there the same way.
  const sandbox = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
  const chrome = await launch({ chromePath: executablePath, chromeFlags: ['--headless=new', ...sandbox, ...gpu] });
  try {
    const result = await lighthouse(`http://127.0.0.1:${server.address().port}/`, {
      port: chrome.port, output: 'json', logLevel: 'error',
      onlyCategories: ['performance', 'accessibility', 'best-practices'],
    });
    const { categories, audits: all } = result.lhr;
    const failing = Object.values(categories).flatMap((category) => category.auditRefs
      .filter((ref) => ref.weight > 0 && all[ref.id].score !== null && all[ref.id].score < 0.9)
      .map((ref) => ({ category: category.title, weight: ref.weight, audit: all[ref.id] })))
      .sort((a, b) => b.weight - a.weight);
    // Where the blocking time comes from: each long task's script, summed.
    const byScript = {};
    for (const task of all['long-tasks']?.details?.items ?? []) {
      const script = String(task.url).replace(/^.*\//, '') || 'the page';
      byScript[script] = (byScript[script] ?? { count: 0, ms: 0 });
      byScript[script].count += 1;
      byScript[script].ms += task.duration;
    }
    return { categories, failing, all, byScript, version: result.lhr.lighthouseVersion };
  } finally {
    await chrome.kill();
    server.close();
  }
}

const bytes = await visits();
const report = await audits();
const score = (id) => Math.round(report.categories[id].score * 100);
const met = (value, goal) => (value >= goal ? 'met' : 'missed');
const metric = (id) => report.all[id].displayValue;
const lines = [
  '| Figure | Value | Goal | |', '|---|---|---|---|',
  `| First visit, transferred before the first frame (MB) | ${megabytes(bytes.beforeFirstFrame)} | <= 5 | ${bytes.beforeFirstFrame <= 5 * 1024 * 1024 ? 'met' : 'missed'} |`,
  `| First visit, transferred in all (MB) | ${megabytes(bytes.firstVisit)} |  |  |`,
  `| Second visit, transferred (MB) | ${megabytes(bytes.secondVisit)} | 0 | ${bytes.secondVisit < 64 * 1024 ? 'met' : 'missed'} |`,
  `| Lighthouse ${report.version} performance | ${score('performance')} | >= 80 | ${met(score('performance'), 80)} |`,
  `| Lighthouse accessibility | ${score('accessibility')} | >= 90 | ${met(score('accessibility'), 90)} |`,
  `| Lighthouse best practices | ${score('best-practices')} | >= 90 | ${met(score('best-practices'), 90)} |`,
  '',
  `Metrics: first contentful paint ${metric('first-contentful-paint')}, largest contentful paint `
    + `${metric('largest-contentful-paint')}, total blocking time ${metric('total-blocking-time')}, speed index `
    + `${metric('speed-index')}, cumulative layout shift ${metric('cumulative-layout-shift')}.`,
  '',
  `Long tasks (as throttled): ${Object.entries(report.byScript).sort((a, b) => b[1].ms - a[1].ms)
    .map(([script, { count, ms }]) => `${script} ${count} tasks, ${(ms / 1000).toFixed(1)} s`).join('; ') || 'none'}.`,
  '',
  'Top failing audits (by weight):',
  '',
  ...(report.failing.length ? report.failing.slice(0, 6).map(({ category, audit }) =>
    `- ${category}: ${audit.title}${audit.displayValue ? ` (${audit.displayValue})` : ''}`) : ['- none']),
];
const section = lines.join('\n');
console.log(section);
if (sectionFile && sectionFile !== '-') writeFileSync(sectionFile, `${section}\n`);
