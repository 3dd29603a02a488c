// Keeps the whole game in one cache per build, so it starts and plays without the network, and
// re-serves every response with the cross-origin isolation headers the game's threads need,
// which most static hosts do not send. The build writes the version (a hash of every file) and
// the file list in place of the two markers below (web/finish-page.mjs).
'use strict';
const version = '@PELMORA_VERSION@';
// [path, bytes, later] of every file the game needs, the smallest first; `later` files (the
// salons' art) the page fetches after its first frame.
const files = /* @PELMORA_FILES@ */[];
const cacheName = `pelmora-${version}`;
const isolation = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
  'Cross-Origin-Resource-Policy': 'same-origin',
};
// A host that knows no .wasm or .webmanifest type would stop the browser's streaming compile.
const types = { wasm: 'application/wasm', webmanifest: 'application/manifest+json', js: 'text/javascript' };

async function tellPages(message) {
  for (const client of await self.clients.matchAll({ includeUncontrolled: true, type: 'window' })) {
    client.postMessage(message);
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // The first build a browser sees caches what the first frame needs, and the rest as the
    // page fetches it; a later one, installed while the last plays, caches everything before it
    // takes over, so the game never depends on the network after its first visit.
    const isUpdate = Boolean(self.registration.active);
    const wanted = files.filter(([, , later]) => isUpdate || !later);
    const total = wanted.reduce((sum, [, bytes]) => sum + bytes, 0);
    let done = 0;
    let told = 0;
    for (const [file] of wanted) {
      const response = await fetch(new Request(file, { cache: 'no-cache' }));
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      // Read here, counting, so the page's bar moves through the large files too.
      const chunks = [];
      for (const reader = response.body.getReader(); ;) {
        const { done: finished, value } = await reader.read();
        if (finished) break;
        chunks.push(value);
        done += value.length;
        if (done - told > total / 50) { told = done; await tellPages({ type: 'pelmora-caching', done, total }); }
      }
      await cache.put(file, new Response(new Blob(chunks), { headers: response.headers }));
    }
    // The first build a browser sees starts at once; a later one waits for the next start,
    // so a game being played never changes under the child's fingers.
    if (!isUpdate) await self.skipWaiting();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data?.type === 'pelmora-activate') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('pelmora-') && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

function withIsolation(response, path) {
  if (response.type === 'opaque' || response.status === 0) return response;
  const headers = new Headers(response.headers);
  // The body is decoded already; its length and encoding are the browser's business now.
  headers.delete('Content-Encoding');
  headers.delete('Content-Length');
  for (const [name, value] of Object.entries(isolation)) headers.set(name, value);
  const type = types[path.substring(path.lastIndexOf('.') + 1)];
  if (type) headers.set('Content-Type', type);
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

async function answer(request) {
  const scope = new URL(self.registration.scope);
  const url = new URL(request.url);
  let path = url.pathname.startsWith(scope.pathname) ? url.pathname.substring(scope.pathname.length) : null;
  // Every page address of the game (its query says how to start) is the one page.
  if (request.mode === 'navigate' && path !== null && !path.includes('/')) path = 'index.html';
  const cache = await caches.open(cacheName);
  const cached = path !== null ? await cache.match(path) : undefined;
  if (cached) return withIsolation(cached, path);
  const response = await fetch(request);
  if (response.ok && files.some(([file]) => file === path)) await cache.put(path, response.clone());
  return withIsolation(response, url.pathname);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(answer(event.request));
});
