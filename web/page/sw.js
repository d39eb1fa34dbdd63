// The offline copy of the game. The page and its code are kept at install and refreshed from the network
// when it answers (so a new build is picked up on the next visit); the data files the page fetched are
// served from the cache the page keeps them in (see pre.js), the network only for those never fetched.
const shellCache = 'vorkal-shell-v1';
// Named after the data's version (scripts/web fills it in): the page asks for the files of its own version.
const dataCache = 'vorkal-data-@VORKAL_DATA_VERSION@';
const shell = ['./', 'index.html', 'vorkal.js', 'vorkal.wasm', 'vorkal.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(shellCache).then((cache) => cache.addAll(shell)).then(() => self.skipWaiting()));
});

// The data of older versions goes once this version is in charge.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('vorkal-data-') && name !== dataCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

function isData(url) {
  return new URL(url).pathname.includes('/res/');
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (isData(request.url)) {
    event.respondWith(caches.open(dataCache).then((cache) => cache.match(request).then((hit) =>
      hit || fetch(request).then((response) => {
        if (response.ok) cache.put(request, response.clone());
        return response;
      }))));
    return;
  }
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(shellCache).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => caches.open(shellCache).then((cache) => cache.match(request, {ignoreSearch: true}))
    .then((hit) => hit || Response.error())));
});
