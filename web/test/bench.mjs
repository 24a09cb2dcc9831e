// Benchmark of the browser build (not a test): the download size compressed as a server would send it,
// the time from the navigation to the first interactive frame (the median of several loads, each in a fresh
// profile, with the start's steps on the way; in a running browser and in one just launched), and the frame time at 720 x 1280 in headless Chromium with
// software WebGL, in the lab after the consent.
//   node bench.mjs SITE_DIR [--seconds N] [--loads N]
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import {launchBrowser, serveSite, waitForGameSeconds} from "./browser.mjs";
import {gpuSplit, installGpuTimers} from "./gpu_split.mjs";

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
}
const siteDir = process.argv[2];
const seconds = option("--seconds", 5);
const loads = Math.max(1, option("--loads", 5));
if (!siteDir || !(seconds > 0)) {
  console.error("usage: node bench.mjs SITE_DIR [--seconds N] [--loads N]");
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

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// The page's own marks of the start, and when each download had arrived (ms since the navigation began).
function startSteps(page) {
  return page.evaluate(() => {
    const steps = {...GenoSprintPage.startMarks};
    for (const entry of performance.getEntriesByType("resource")) {
      const file = entry.name.split("/").pop().split("?")[0];
      if (/^genosprint\.(wasm|data|js)$/.test(file)) steps[file + " arrived"] = entry.responseEnd;
    }
    return steps;
  });
}

// Frame intervals over some seconds of the lab behind the consent dialog.
async function frameIntervals(page) {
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
  return frames;
}

// A browser someone already has open has its graphics process up; one just launched starts it for the first
// WebGL context it is asked for, which then takes several times as long.
async function startGraphics(browser) {
  const blank = await browser.newPage();
  await blank.evaluate(() => document.createElement("canvas").getContext("webgl2"));
  await blank.close();
}

// A mid-range phone as the page sees it: an Android browser on a device of 2 GB (the quality level a phone of
// that memory gets, as the desktop's --phone 2000 plays it).
const PHONE_AGENT = "Mozilla/5.0 (Linux; Android 13; Pixel 6a) AppleWebKit/537.36 (KHTML, like Gecko) " +
                    "Chrome/120.0 Mobile Safari/537.36";
async function actAsMidRangePhone(page) {
  await page.setUserAgent(PHONE_AGENT);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(Navigator.prototype, "deviceMemory", {get: () => 2, configurable: true});
  });
}

// The frames of the lab on a mid-range phone, in a running browser.
async function midRangeFrames(site) {
  const {browser, profile} = await launchBrowser();
  try {
    await startGraphics(browser);
    const page = await browser.newPage();
    await page.setViewport({width: 720, height: 1280, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
    await actAsMidRangePhone(page);
    await page.goto(site.url + "?seed=1&nosw", {waitUntil: "load"});
    return await frameIntervals(page);
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

function frameFigures(frames) {
  const sorted = [...frames].sort((a, b) => a - b);
  const mean = sorted.reduce((a, b) => a + b, 0) / sorted.length;
  const p95 = sorted[Math.min(sorted.length - 1, Math.floor(0.95 * (sorted.length - 1)))];
  return `mean ${mean.toFixed(2)} ms, p95 ${p95.toFixed(2)} ms, ${(1000 / mean).toFixed(1)} fps over ` +
         `${sorted.length} frames`;
}
const frameMean = (frames) => frames.reduce((a, b) => a + b, 0) / frames.length;

// One load of the game in a fresh browser (nothing cached, no stored data), running already or just
// launched; the last one also times the frames.
async function load(site, {running, withFrames}) {
  const {browser, profile} = await launchBrowser();
  try {
    if (running) await startGraphics(browser);
    const page = await browser.newPage();
    await page.setViewport({width: 720, height: 1280, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
    // Off (a test per call) until the frames have been timed.
    if (withFrames) await page.evaluateOnNewDocument(installGpuTimers);
    await page.goto(site.url + "?seed=1&nosw", {waitUntil: "load"});
    await page.waitForFunction(() => window.GenoSprintPage && GenoSprintPage.firstFrameMs >= 0,
                               {timeout: 120000});
    const steps = await startSteps(page);
    if (!withFrames) return {steps, frames: [], split: null};
    const frames = await frameIntervals(page);
    return {steps, frames, split: await gpuSplit(page, 2)};
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

const site = await serveSite(siteDir);
try {
  // Loads in a running browser and in one just launched, alternately.
  const running = [], launched = [];
  for (let i = 0; i < loads; ++i) {
    launched.push(await load(site, {running: false, withFrames: false}));
    running.push(await load(site, {running: true, withFrames: i === loads - 1}));
  }
  const inSeconds = (ms) => (ms / 1000).toFixed(3);
  const firstFrames = (runs) => runs.map((run) => run.steps.firstFrame);
  const spread = (values) => `median of ${values.length} loads (${inSeconds(Math.min(...values))}-${inSeconds(Math.max(...values))})`;
  const firstFrame = median(firstFrames(running)) / 1000;
  console.log(`web first interactive frame: ${firstFrame.toFixed(3)} s after the navigation began in a running ` +
              `browser, ${spread(firstFrames(running))}; goal <= 0.35 s: ${firstFrame <= 0.35 ? "met" : "NOT met"}`);
  const names = Object.keys(running[0].steps).filter((name) => running.every((run) => name in run.steps));
  const steps = names.map((name) => [name, median(running.map((run) => run.steps[name]))]).sort((a, b) => a[1] - b[1]);
  console.log(`  on the way (s from navigation, medians): ` +
              steps.map(([name, ms]) => `${name} ${inSeconds(ms)}`).join(", "));
  const launchedFirst = median(firstFrames(launched));
  const launchedContext = median(launched.map((run) => run.steps.context - run.steps.script));
  console.log(`  in a browser just launched: ${inSeconds(launchedFirst)} s, ${spread(firstFrames(launched))}; its ` +
              `graphics process starts with the page's context, which takes ${inSeconds(launchedContext)} s`);

  const frames = running[running.length - 1].frames;
  console.log(`web frame time at 720 x 1280 (lab, SwiftShader WebGL 2): ${frameFigures(frames)}`);
  const phoneFrames = await midRangeFrames(site);
  console.log(`web frame time on a mid-range phone (Android, 2 GB: no multisampling): ${frameFigures(phoneFrames)}`);
  const split = running[running.length - 1].split;
  if (split) {
    const total = split.reduce((sum, part) => sum + part.ms, 0);
    console.log("  the graphics process's time by kind (each call timed alone, so the sum is above the frame " +
                `time): ` + split.map((part) => `${part.kind} ${(100 * part.ms / total).toFixed(0)}% ` +
                                               `(${part.calls.toFixed(0)} calls)`).join(", "));
  }
  console.log(`web_frame_mean_ms=${frameMean(frames).toFixed(3)}`);
  console.log(`web_phone_frame_mean_ms=${frameMean(phoneFrames).toFixed(3)}`);
} finally {
  site.close();
}
