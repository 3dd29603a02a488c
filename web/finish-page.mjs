// Finishes the page folder after the link: the manifests (English, and Chinese for browsers set
// to it), the icons, the service worker stamped with a hash of every file it keeps, and brotli
// and gzip copies that web/serve.mjs sends to browsers asking for them.
// Usage: node finish-page.mjs WEB_SOURCE_FOLDER PAGE_FOLDER
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [source, page] = process.argv.slice(2);

const manifest = JSON.parse(readFileSync(join(source, 'manifest.json'), 'utf8'));
const { translations, ...english } = manifest;
writeFileSync(join(page, 'manifest.webmanifest'), JSON.stringify(manifest, null, 1));
writeFileSync(join(page, 'manifest.zh.webmanifest'),
  JSON.stringify({ ...english, ...translations.zh, lang: 'zh' }, null, 1));

mkdirSync(join(page, 'icons'), { recursive: true });
const icons = readdirSync(join(source, 'icons')).filter((name) => name.endsWith('.png')).sort();
for (const icon of icons) copyFileSync(join(source, 'icons', icon), join(page, 'icons', icon));

// What the first frame needs, then what the page fetches after it (the salons' art).
const first = ['index.html', 'page.js', 'manifest.webmanifest', 'manifest.zh.webmanifest',
  ...icons.map((icon) => `icons/${icon}`), 'pelmora.js', 'pelmora.worker.js', 'pelmora.wasm', 'pelmora.data'];
const later = ['later.js', 'later.data'];
const kept = [...first, ...later];
// Smallest first: the service worker caches them in this order and the page's bar follows it.
kept.sort((a, b) => statSync(join(page, a)).size - statSync(join(page, b)).size);
const hash = createHash('sha256');
for (const file of kept) hash.update(`${file}\0`).update(readFileSync(join(page, file)));
const version = hash.digest('hex').substring(0, 16);
const worker = readFileSync(join(source, 'sw.js'), 'utf8')
  .replace('@PELMORA_VERSION@', version)
  .replace('/* @PELMORA_FILES@ */[]',
    JSON.stringify(kept.map((file) => [file, statSync(join(page, file)).size, later.includes(file)])));
writeFileSync(join(page, 'sw.js'), worker);

// PNGs are compressed already; a copy is written only where it saves something.
for (const file of [...kept, 'sw.js'].filter((name) => !name.endsWith('.png'))) {
  const bytes = readFileSync(join(page, file));
  const brotli = brotliCompressSync(bytes, { params: {
    [constants.BROTLI_PARAM_QUALITY]: bytes.length > 4e6 ? 9 : 11,
    [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
  const gzip = gzipSync(bytes, { level: 9 });
  for (const [suffix, packed] of [['br', brotli], ['gz', gzip]]) {
    if (packed.length < bytes.length) writeFileSync(join(page, `${file}.${suffix}`), packed);
    else rmSync(join(page, `${file}.${suffix}`), { force: true });
  }
}
console.log(`page: version ${version}, ${kept.length} files kept offline`);
