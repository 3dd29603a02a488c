// Serves the web build on 127.0.0.1, with the cross-origin isolation headers that the game's
// threads (SharedArrayBuffer) need, the build's brotli or gzip copy of a file to a browser that
// asks for it, and validators so that a browser's second look costs a 304.
// Usage: node serve.mjs FOLDER [PORT]; prints the address.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// The copy to send: brotli before gzip, each only when the browser takes it and the build wrote it.
async function chooseCopy(file, acceptEncoding) {
  const accepted = new Set(acceptEncoding.split(',').map((part) => part.split(';')[0].trim()));
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!accepted.has(encoding)) continue;
    try {
      return { path: file + suffix, encoding, info: await stat(file + suffix) };
    } catch { /* no such copy */ }
  }
  return { path: file, encoding: null, info: await stat(file) };
}

export function serve(folder, port = 0) {
  const root = normalize(folder) + sep;
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    // Only files inside the folder: "..", absolute or encoded escapes get a 404.
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    const headers = {
      'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp',
      'Cache-Control': 'no-cache', Vary: 'Accept-Encoding',
    };
    if (!file.startsWith(root) || request.method !== 'GET') {
      response.writeHead(404, headers).end();
      return;
    }
    try {
      const copy = await chooseCopy(file, request.headers['accept-encoding'] ?? '');
      if (!copy.info.isFile()) throw new Error('not a file');
      const tag = `"${copy.info.size.toString(16)}-${Math.floor(copy.info.mtimeMs).toString(16)}${copy.encoding ?? ''}"`;
      const fileHeaders = { ...headers, ETag: tag, 'Content-Type': types[extname(file)] ?? 'application/octet-stream' };
      if (copy.encoding) fileHeaders['Content-Encoding'] = copy.encoding;
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, fileHeaders).end();
        return;
      }
      const body = await readFile(copy.path);
      response.writeHead(200, { ...fileHeaders, 'Content-Length': body.length });
      response.end(body);
    } catch {
      response.writeHead(404, headers).end();
    }
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port] = process.argv.slice(2);
  const server = await serve(folder ?? '.', Number(port ?? 8080));
  console.log(`serving ${folder} on http://127.0.0.1:${server.address().port}/`);
}
