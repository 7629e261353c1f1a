// Keeps the page's files of one build, so that the game starts with no network once it has run.
//
// tools/web_pack.py writes the build's name and the digest of every file into this worker, so
// each build has a worker of its own, and the browser, which looks for a changed worker whenever
// the page is opened online, installs the new one beside the old. A worker keeps its build's files
// in a cache of the build's name, takes them only when every digest matches (else it stays
// uninstalled and the old build plays on), and serves a page only from that cache. It neither
// skips the wait nor claims open pages: it takes over once no page of the old build is open, and
// the next page opened is the new build's. So a page never runs a .js of one build with a .wasm
// of another.
'use strict';

const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'rundfang-' + BUILD;
const SCOPE = new URL(self.registration.scope);

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), function (b) {
    return b.toString(16).padStart(2, '0');
  }).join('');
}

// One file of this build from the server: first revalidated, which costs no download where the
// browser has just fetched it; once more straight from the server where the browser's copy is
// stale. The stored response is what was checked, with its type (the wasm compiles while it
// streams only as application/wasm).
async function fetchChecked(name, digest) {
  for (const mode of ['no-cache', 'reload']) {
    const response = await fetch(new Request(name, { cache: mode }));
    if (!response.ok)
      throw new Error(name + ': ' + response.status);
    const body = await response.arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', body)) === digest) {
      return new Response(body, {
        headers: { 'Content-Type': response.headers.get('Content-Type') || 'application/octet-stream' },
      });
    }
  }
  throw new Error(name + ' on the server is not the file of build ' + BUILD);
}

self.addEventListener('install', function (event) {
  event.waitUntil((async function () {
    const names = Object.keys(FILES);
    try {
      const responses = await Promise.all(names.map(function (name) {
        return fetchChecked(name, FILES[name]);
      }));
      const cache = await caches.open(CACHE);
      await Promise.all(names.map(function (name, i) {
        return cache.put(name, responses[i]);
      }));
    } catch (error) {
      // Half a build is never kept: the next visit tries again.
      await caches.delete(CACHE);
      throw error;
    }
  })());
});

// Active means that no page of an older build runs on, so their files can go.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (key) {
      return key.startsWith('rundfang-') && key !== CACHE;
    }).map(function (key) {
      return caches.delete(key);
    }));
  }));
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET')
    return;
  const url = new URL(request.url);
  if (url.origin !== SCOPE.origin || !url.pathname.startsWith(SCOPE.pathname))
    return;
  let name = url.pathname.slice(SCOPE.pathname.length);
  if (name === '' && request.mode === 'navigate')
    name = 'index.html';
  if (!Object.prototype.hasOwnProperty.call(FILES, name))
    return;      // not the page's: the network's as usual
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(name);
  }).then(function (response) {
    return response || fetch(request);
  }));
});
