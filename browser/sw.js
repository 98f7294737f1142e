// The game offline: one cache per build, named after it (browser/pagina.py writes
// the build's name below). A new build's worker installs beside the running one
// and takes over only when the page asks (the player agreed, or nothing ran yet).
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'labirinto-' + VERSION;
const BUILD_FILES = ['labirinto.js', 'labirinto.wasm', 'labirinto.data'].map((f) => f + '?v=' + VERSION);
const PAGE_FILES = ['./', 'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(PAGE_FILES.map((f) => new Request(f, { cache: 'reload' })).concat(BUILD_FILES))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('labirinto-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  const ask = event.data && event.data.ask;
  if (ask === 'version' && event.ports[0]) event.ports[0].postMessage({ version: VERSION });
  if (ask === 'activate') self.skipWaiting();
});

// The page itself from the network when it answers soon (so a new build is
// seen), else from the cache; everything else from the cache first.
const PAGE_WAIT_MS = 4000;

function fromCache(request) {
  return caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: false }));
}

function pageFirstFromNetwork(request) {
  // Not kept: a newer page belongs to the newer build's own cache.
  const network = fetch(request);
  const cached = new Promise((resolve) => setTimeout(resolve, PAGE_WAIT_MS)).then(() => fromCache('./'));
  // Whichever gives a page first; the network's failure falls back at once.
  return new Promise((resolve, reject) => {
    let settled = false;
    const take = (r) => { if (r && !settled) { settled = true; resolve(r); } };
    network.then(take, () => fromCache('./').then((r) => (r ? take(r) : reject(new Error('offline')))));
    cached.then(take);
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(pageFirstFromNetwork(request));
    return;
  }
  event.respondWith(fromCache(request).then((hit) => hit || fetch(request).then((response) => {
    // A file of this build that was not cached yet joins the cache.
    if (response.ok && url.searchParams.get('v') === VERSION) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy));
    }
    return response;
  })));
});
