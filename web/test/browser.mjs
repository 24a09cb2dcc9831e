// What the browser test and the benchmark share: a static server for the built site, headless Chromium
// from the Debian package with software WebGL, waits on the game's own clock, and pixel checks.
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";

import puppeteer from "puppeteer-core";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript",
  ".css": "text/css", ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".png": "image/png",
};

// Serves the folder on 127.0.0.1 at a free port.
export function serveSite(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(root, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(file);
    response.writeHead(200, {"Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
                             "Content-Length": body.length, "Cache-Control": "no-cache"});
    response.end(body);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => server.close(),
  })));
}

export function chromiumPath() {
  return process.env.CHROMIUM || "/usr/bin/chromium";
}

// A fresh profile every time; the sandbox is left out only where Chromium refuses it (as root).
// `extraArgs`: more of Chromium's switches (the benchmark's).
export async function launchBrowser({width = 720, height = 1280, extraArgs = []} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "genosprint-chromium-"));
  const args = [
    "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-extensions", "--mute-audio",
    // Sound keeps the phones' rule: nothing starts before the first touch.
    "--autoplay-policy=user-gesture-required", `--window-size=${width},${height}`, ...extraArgs,
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, userDataDir: profile, args, protocolTimeout: 120000,
  });
  return {browser, profile};
}

export function gameSeconds(page) {
  return page.evaluate(() => (window.Module && Module._gs_game_seconds ? Module._gs_game_seconds() : 0));
}

// Waits until the game's clock has moved on by this much (a slow software renderer runs fewer frames).
export async function waitForGameSeconds(page, seconds, timeoutMs = 120000) {
  const start = await gameSeconds(page);
  await page.waitForFunction((until) => Module._gs_game_seconds() >= until, {timeout: timeoutMs, polling: 16},
                             start + seconds);
}

// The share of pixels in the area of a PNG that pass the test ([r, g, b] => bool), worked out by the page
// itself (a second tab would hide the game's, and a hidden page stops its frame loop).
export async function pixelStats(page, png, area, test) {
  return page.evaluate(async (base64, a, source) => {
    const pixels = await GenoSprintTestPixels(base64, a);
    const passes = eval(source);
    let hits = 0;
    for (let i = 0; i < pixels.length; i += 4) if (passes([pixels[i], pixels[i + 1], pixels[i + 2]])) ++hits;
    return hits / (pixels.length / 4);
  }, png.toString("base64"), roundArea(area), test.toString());
}

// The share of pixels in the area that differ between two PNGs by more than the threshold in a channel.
export async function pixelChange(page, pngA, pngB, area, threshold = 48) {
  return page.evaluate(async (a64, b64, a, limit) => {
    const [pa, pb] = [await GenoSprintTestPixels(a64, a), await GenoSprintTestPixels(b64, a)];
    let changed = 0;
    for (let i = 0; i < pa.length; i += 4)
      if (Math.max(Math.abs(pa[i] - pb[i]), Math.abs(pa[i + 1] - pb[i + 1]), Math.abs(pa[i + 2] - pb[i + 2])) > limit)
        ++changed;
    return changed / (pa.length / 4);
  }, pngA.toString("base64"), pngB.toString("base64"), roundArea(area), threshold);
}

// Decodes PNGs in the page (installed in every page the test opens).
export async function installPixelReader(page) {
  await page.evaluateOnNewDocument(() => {
    window.GenoSprintTestPixels = async (base64, a) => {
      const image = new Image();
      image.src = "data:image/png;base64," + base64;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return context.getImageData(a.x, a.y, a.width, a.height).data;
    };
  });
}

// A whole-pixel area inside the 720 x 1280 screen.
function roundArea(area) {
  const x = Math.max(0, Math.floor(area.x)), y = Math.max(0, Math.floor(area.y));
  const right = Math.min(720, Math.ceil(area.x + area.width)), bottom = Math.min(1280, Math.ceil(area.y + area.height));
  return {x, y, width: Math.max(1, right - x), height: Math.max(1, bottom - y)};
}
