// Lets the page open with no network after one visit: the service worker keeps the site's
// files. Where there is none (a page opened from a file, an old browser) the page works online.
"use strict";

if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
        navigator.serviceWorker.register("service_worker.js").catch(() => {});
    });
}
