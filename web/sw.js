// Keeps the page's files for offline play, all of one build together: a new build (a new
// sw.js) is kept whole before it takes over, and its old files go. A page of another build gets
// none of this build's files, so no build ever runs with another's data.
'use strict';
const BUILD = 'dev';  // stamped by web/page-files.js
const FILES = [];  // the page's files, by name in its folder
const CACHE = 'quivela-' + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map(async (name) => {
      const address = (name === 'index.html' ? './' : name) + '?v=' + BUILD;
      const response = await fetch(address, { cache: 'no-cache' });
      if (!response.ok) throw new Error(name + ': ' + response.status);
      await cache.put(name, response);
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('quivela-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  const scope = new URL(self.registration.scope);
  if (event.request.method !== 'GET' || url.origin !== scope.origin ||
      !url.pathname.startsWith(scope.pathname))
    return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!FILES.includes(name)) return;
  const asked = url.searchParams.get('v');
  if (name !== 'index.html' && asked && asked !== BUILD) {
    event.respondWith(new Response('another build', { status: 410 }));
    return;
  }
  event.respondWith((async () => {
    const kept = await caches.match(name, { cacheName: CACHE });
    return kept || fetch(event.request);
  })());
});
