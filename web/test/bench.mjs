// Benchmark of the browser build (not a test): the download size compressed as a server would send it,
// the time from page load to the first interactive frame, and the frame time at 720 x 1280 in headless
// Chromium with software WebGL, in the lab after the consent.
//   node bench.mjs SITE_DIR [--seconds N]
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import {launchBrowser, serveSite, waitForGameSeconds} from "./browser.mjs";

const siteDir = process.argv[2];
const secondsIndex = process.argv.indexOf("--seconds");
const seconds = secondsIndex > 0 ? Number(process.argv[secondsIndex + 1]) : 5;
if (!siteDir) {
  console.error("usage: node bench.mjs SITE_DIR [--seconds N]");
  process.exit(2);
}

const MiB = 1024 * 1024;
let raw = 0, gzip = 0, brotli = 0;
for (const name of fs.readdirSync(siteDir)) {
  const bytes = fs.readFileSync(path.join(siteDir, name));
  raw += bytes.length;
  gzip += zlib.gzipSync(bytes, {level: 9}).length;
  brotli += zlib.brotliCompressSync(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11}}).length;
}
console.log(`web download: ${(raw / MiB).toFixed(2)} MiB raw, ${(gzip / MiB).toFixed(2)} MiB gzip -9, ` +
            `${(brotli / MiB).toFixed(2)} MiB brotli (goal: 5 MiB compressed)`);

const site = await serveSite(siteDir);
const {browser, profile} = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.setViewport({width: 720, height: 1280, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
  await page.goto(site.url + "?seed=1&nosw", {waitUntil: "load"});
  await page.waitForFunction(() => window.GenoSprintPage && GenoSprintPage.firstFrameMs >= 0, {timeout: 120000});
  const firstFrame = await page.evaluate(() => GenoSprintPage.firstFrameMs);
  const marks = await page.evaluate(() => GenoSprintPage.startMarks);
  await page.waitForSelector("#dialog:not([hidden])", {timeout: 60000});
  await page.click("#dialog-positive");
  await waitForGameSeconds(page, 3);  // into the lab behind the menu
  const frames = await page.evaluate((s) => new Promise((done) => {
    const intervals = [];
    let last = performance.now();
    const until = last + s * 1000;
    const tick = (now) => {
      intervals.push(now - last);
      last = now;
      if (now < until) requestAnimationFrame(tick); else done(intervals);
    };
    requestAnimationFrame(tick);
  }), seconds);
  frames.shift();
  frames.sort((a, b) => a - b);
  const mean = frames.reduce((a, b) => a + b, 0) / frames.length;
  const p95 = frames[Math.min(frames.length - 1, Math.floor(0.95 * (frames.length - 1)))];
  console.log(`web first interactive frame: ${(firstFrame / 1000).toFixed(3)} s after the page load began ` +
              "(goal: 0.35 s)");
  const steps = Object.entries(marks).sort((a, b) => a[1] - b[1]).map(([name, ms]) => `${name} ${(ms / 1000).toFixed(3)}`);
  console.log(`  on the way (s from navigation): ${steps.join(", ")}`);
  console.log(`web frame time at 720 x 1280 (lab, SwiftShader WebGL 2): mean ${mean.toFixed(2)} ms, ` +
              `p95 ${p95.toFixed(2)} ms, ${(1000 / mean).toFixed(1)} fps over ${frames.length} frames`);
  console.log(`web_frame_mean_ms=${mean.toFixed(3)}`);
} finally {
  await browser.close();
  site.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
