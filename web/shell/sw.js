// Keeps the game playable offline: every file of the site is cached when fetched. Online, the network
// answers first so that a new build is picked up; offline, the cache answers.
const CACHE = "genosprint";
const SITE = ["./", "index.html", "page.js", "page.css", "manifest.webmanifest", "icon.svg",
              "genosprint.js", "genosprint.wasm", "genosprint.data"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITE)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, {ignoreSearch: true}).then((hit) => hit || Response.error())));
});
