// Plays the browser build in headless Chromium as a person would, by touches on the screen: the consent
// dialog, the lab (tap the first container, aim the syringe, inject), the start, the countdown, the race
// (steering where its hint asks) up to the podium, the win panel and its reward offer's ad in the page's
// overlay. It asks the game where things are on the screen (the page's screenRect) and what the level flow
// is doing (flowState), taps there and checks the screenshots at those points; it checks that no error (nor
// a refused WebGL call) reached the console, that after a reload the save file still holds the level and
// the consent, and that the page still opens offline.
//
//   node play_test.mjs SITE_DIR SAVEFILE_TOOL [--keep DIR]
// SITE_DIR is the built site (build-web/site), SAVEFILE_TOOL the native savefile tool (build/bin/savefile).
// Screenshots go to a fresh temporary folder, kept (and named) when the test fails or with --keep.
// GS_WEB_TEST_LOG=1 echoes the page's console.
import {spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import {installPixelReader, launchBrowser, pixelChange, pixelStats, serveSite, waitForGameSeconds}
  from "./browser.mjs";

const [siteDir, savefileTool] = process.argv.slice(2);
const keepIndex = process.argv.indexOf("--keep");
if (!siteDir || !savefileTool) {
  console.error("usage: node play_test.mjs SITE_DIR SAVEFILE_TOOL [--keep DIR]");
  process.exit(2);
}
const shots = keepIndex > 0 ? process.argv[keepIndex + 1] : fs.mkdtempSync(path.join(os.tmpdir(), "genosprint-web-"));
fs.mkdirSync(shots, {recursive: true});

// The page plays at a few fixed game steps per drawn frame where the test touches the screen, and at many
// more where it only waits (the race, an ad running), so that a software renderer's few frames a second
// still reach the podium soon; either way the game runs its own fixed steps.
const LAB_STEPS = 4;
const FAST_STEPS = 30;
// The aim follows the finger's movement: a swipe to the left by half the screen's width brings the
// syringe onto the dinosaur (as in the game's own level test).
const AIM_SWIPE = 0.5;
// Game seconds the race may take to put the player on the podium and show the win panel.
const RACE_SECONDS = 150;

const failures = [];
const consoleErrors = [];
const consoleInfoLines = [];
function check(ok, what) {
  console.log((ok ? "ok   " : "FAIL ") + what);
  if (!ok) failures.push(what);
  return ok;
}

const isSky = ([r, g, b]) => b > 220 && g > 200 && r > 110 && r < 210;
const isOrange = ([r, g, b]) => r > 230 && g > 130 && g < 190 && b < 60;
const isWhite = ([r, g, b]) => r > 235 && g > 235 && b > 235;
// A label's deep shade of its face's own hue, where white would not read (the start hint on its orange).
const isDeepInk = ([r, g, b]) => r < 110 && g < 80 && b < 40;

async function shot(page, name) {
  const file = path.join(shots, name + ".png");
  await page.screenshot({path: file});
  return fs.readFileSync(file);
}

const screenRect = (page, name) => page.evaluate((n) => GenoSprintPage.screenRect(n), name);
const flowState = (page) => page.evaluate(() => GenoSprintPage.flowState());
const centre = (r) => ({x: r.x + r.width / 2, y: r.y + r.height / 2});
const fmt = (n) => n.toFixed(3);

// Waits (on the game's clock) until the level flow's state passes the test; the last state seen, or null.
async function waitForFlow(page, test, gameSeconds) {
  for (let waited = 0; waited < gameSeconds; waited += 0.25) {
    const state = await flowState(page);
    if (test(state)) return state;
    await waitForGameSeconds(page, 0.25);
  }
  return null;
}

// Runs the wait with many game steps per drawn frame.
async function fastForward(page, wait) {
  await page.evaluate((n) => GenoSprintPage.setStepsPerFrame(n), FAST_STEPS);
  try {
    return await wait();
  } finally {
    await page.evaluate((n) => GenoSprintPage.setStepsPerFrame(n), LAB_STEPS);
  }
}

async function readSave(page) {
  const bytes = await page.evaluate(() => {
    try {
      return Array.from(Module.FS.readFile("/data/data.dat"));
    } catch (e) {
      return null;
    }
  });
  if (!bytes) return null;
  const file = path.join(shots, "data.dat");
  fs.writeFileSync(file, Buffer.from(bytes));
  const dump = spawnSync(savefileTool, ["dump", file], {encoding: "utf8"});
  if (dump.status !== 0) {
    console.log("savefile: " + dump.stderr.trim());
    return null;
  }
  return JSON.parse(dump.stdout);
}

// The analytics events an events file of the page's data folder holds, one object a line.
async function readEvents(page, file) {
  const text = await page.evaluate((f) => {
    try {
      return Module.FS.readFile("/data/" + f, {encoding: "utf8"});
    } catch (e) {
      return "";
    }
  }, file);
  return text.split("\n").filter((line) => line.trim() !== "").map((line) => JSON.parse(line));
}

// A finger down for a few frames, then up, as a person taps.
async function touchTap(page, at) {
  await page.touchscreen.touchStart(at.x, at.y);
  await waitForGameSeconds(page, 0.05);
  await page.touchscreen.touchEnd();
  await waitForGameSeconds(page, 0.05);
}

async function touchDrag(page, from, to, steps) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    await waitForGameSeconds(page, 1 / 30);
  }
  await waitForGameSeconds(page, 0.15);
  await page.touchscreen.touchEnd();
}

async function openGame(page, url) {
  await page.goto(url, {waitUntil: "load"});
  await page.waitForFunction(() => window.GenoSprintPage && GenoSprintPage.firstFrameMs >= 0, {timeout: 90000});
}

async function share(page, png, area, test) {
  return area ? pixelStats(page, png, area, test) : 0;
}

const audioState = (page) => page.evaluate(() => GenoSprintPage.audio.state());
const realSeconds = (s) => new Promise((done) => setTimeout(done, s * 1000));

// Waits (on the clock: a hidden page's game stands still) until the page's sound passes the test; the last
// state seen.
async function waitForAudio(page, test, seconds) {
  let state = await audioState(page);
  for (let waited = 0; waited < seconds && !test(state); waited += 0.25) {
    await realSeconds(0.25);
    state = await audioState(page);
  }
  return state;
}

// The page pretends to be hidden (or shown again) as a phone's browser does when the player leaves it.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, "hidden", {configurable: true, get: () => h});
    Object.defineProperty(document, "visibilityState", {configurable: true, get: () => (h ? "hidden" : "visible")});
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

// The lab's music through the page's audio graph: running and sounding after the first touch, silent and
// standing still while the page is hidden, running again once it is back.
async function checkSound(page) {
  const playing = await waitForAudio(page, (a) => a.state === "running" && a.peak > 0.01, 10);
  check(playing.state === "running" && playing.peak > 0.01,
        `after the first touch the page's audio graph runs and sounds (${JSON.stringify(playing)})`);
  await setHidden(page, true);
  const hidden = await waitForAudio(page, (a) => a.state === "suspended", 5);
  await realSeconds(1);
  const later = await audioState(page);
  check(hidden.state === "suspended" && later.pulls === hidden.pulls,
        `hidden, the page's sound stops (${hidden.state}, ${later.pulls - hidden.pulls} pulls of the mix in 1 s)`);
  await setHidden(page, false);
  const back = await waitForAudio(page, (a) => a.state === "running" && a.pulls > later.pulls && a.peak > 0.01, 10);
  check(back.state === "running" && back.pulls > later.pulls && back.peak > 0.01,
        `shown again, the page's sound goes on (${JSON.stringify(back)})`);
}

// Consent, then the lab: the first container's DNA injected into the dinosaur, which grows its part.
async function playLab(page) {
  await page.waitForSelector("#dialog:not([hidden])", {timeout: 30000});
  await shot(page, "1-consent");
  // A phone's browser holds sound back until the first touch (headless Chromium may not): held back here
  // as a phone would, the touch on OK must start it.
  await page.evaluate(() => GenoSprintPage.audio.context && GenoSprintPage.audio.context.suspend());
  const before = await waitForAudio(page, (a) => a.state === "suspended", 5);
  check(before.state === "suspended", `before the first touch the page's sound waits (${before.state})`);
  const ok = await page.$eval("#dialog-positive", (b) => {
    const r = b.getBoundingClientRect();
    return {x: r.x + r.width / 2, y: r.y + r.height / 2, text: b.textContent};
  });
  check(ok.text === "OK", "the consent dialog offers OK (" + ok.text + ")");
  await touchTap(page, ok);
  check(await page.$eval("#dialog", (d) => d.hidden), "the dialog closes on OK");
  check(await page.$eval("#events", (b) => b.hidden), "without ?dev the page shows no developer button");
  check(await waitForFlow(page, (s) => s.scene === 1 && s.menu, 60), "the game scene opens its menu");
  await waitForGameSeconds(page, 2.5);  // the fade

  const dinosaur = await screenRect(page, "dinosaur");
  const container = await screenRect(page, "container 0");
  check(dinosaur && container, "the game shows the dinosaur and the first container");
  check(await screenRect(page, "StartCondition") === null, "the start hint waits until the pad is ready");
  const lab = await shot(page, "2-lab");
  check((await share(page, lab, dinosaur, isSky)) < 0.7, "the dinosaur stands in front of the lab's backdrop");
  check(await screenRect(page, "part 0") === null, "the dinosaur has not grown the first container's part yet");
  if (!container || !dinosaur) return null;

  // Tap the container: the syringe draws its DNA; aim onto the dinosaur and let go: it injects.
  await touchTap(page, centre(container));
  await waitForGameSeconds(page, 2.7);
  const from = {x: 360, y: dinosaur.y - 0.25 * dinosaur.height};
  await touchDrag(page, from, {x: from.x - AIM_SWIPE * 720, y: from.y}, 12);
  await waitForGameSeconds(page, 3.5);
  const part = await screenRect(page, "part 0");
  const grown = await shot(page, "3-injected");
  check(part !== null, "the dinosaur shows the part of the first container");
  const change = part ? await pixelChange(page, lab, grown, part) : 0;
  check(change > 0.15, `the screen shows the grown part where the game says it is (${fmt(change)} changed)`);
  const hint = await screenRect(page, "StartCondition");
  check(hint !== null, "the start hint shows once the pad is ready");
  if (hint) {
    check((await share(page, grown, hint, isOrange)) > 0.3, "the start hint shows in its orange");
    check((await share(page, grown, hint, isDeepInk)) > 0.03,
          "the start hint's text shows in the deep ink that reads on its orange");
  }
  await checkSound(page);
  return hint;
}

// The start pad: the menu goes, the countdown runs, "GO!" starts the race; then the podium and the win
// panel.
async function playRace(page, hint) {
  const pad = await screenRect(page, "start pad");
  check(pad !== null, "the game shows the start pad");
  if (!pad) return false;
  await touchTap(page, centre(pad));
  const counting = await waitForFlow(page, (s) => s.countdown, 10);
  check(counting && !counting.menu, "the countdown runs after a tap on the start pad, the menu is gone");
  // The narrowest number, "1", whitens under 2 % of its box; nothing shown is 0.
  const numberShown = 0.01;
  let countdown = 0;
  for (let i = 0; i < 12 && counting && countdown < numberShown; ++i) {
    const area = await screenRect(page, "Countdown");
    const png = await shot(page, "4-countdown");
    countdown = Math.max(countdown, await share(page, png, area, isWhite));
    await waitForGameSeconds(page, 0.3);
  }
  check(countdown >= numberShown, `the countdown's number shows (${fmt(countdown)} white)`);

  const racing = await waitForFlow(page, (s) => s.race, 10);
  check(racing, "the race starts after the countdown");
  if (!racing) return false;
  const raceStart = await shot(page, "5-race");
  check((await share(page, raceStart, hint, isOrange)) < 0.05, "the start hint is gone in the race");
  // Level 1's last hint: a hand swinging sideways under the runners until the player steers.
  await waitForGameSeconds(page, 0.3);
  const hand = await screenRect(page, "hint hand");
  check(hand !== null, "the race shows the hand that asks the player to steer");
  if (hand) {
    await shot(page, "5-steer-hint");
    const from = {x: hand.x + 0.45 * hand.width, y: hand.y};
    await touchDrag(page, from, {x: from.x + 160, y: from.y}, 12);
    await waitForGameSeconds(page, 0.5);
    check(await screenRect(page, "hint hand") === null, "a drag along the hand's swing steers and the hand goes");
  }
  await waitForGameSeconds(page, 3);
  const raceOn = await shot(page, "6-race-on");
  const moved = await pixelChange(page, raceStart, raceOn, {x: 0, y: 0, width: 720, height: 1280});
  check(moved > 0.02, `the race runs on the screen (${fmt(moved)} changed in 3 s)`);

  const finished = await fastForward(page, () => waitForFlow(page, (s) => s.winPanel || s.finished === false,
                                                               RACE_SECONDS));
  check(finished && finished.finished === true, "the player rises on the podium and wins the level");
  if (!finished || !finished.winPanel) return false;
  await waitForGameSeconds(page, 1);  // the panel's popup
  const panel = await screenRect(page, "WinPanel");
  const won = await shot(page, "7-win");
  const shown = panel ? await pixelChange(page, raceOn, won, panel) : 0;
  check(shown > 0.3, `the win panel shows where the game says it is (${fmt(shown)} changed)`);
  return true;
}

// The win panel's reward offer plays a rewarded ad in the page's overlay, which the player closes once it
// has run.
async function playRewardedAd(page) {
  const offer = await screenRect(page, "OfferButton");
  check(offer !== null, "the win panel offers the reward multiplier");
  if (!offer) return;
  await touchTap(page, centre(offer));
  const shown = await page.waitForSelector("#ad:not([hidden])", {timeout: 60000}).catch(() => null);
  check(shown !== null, "the offer shows an ad over the page");
  if (!shown) return;
  await shot(page, "8-ad");
  const format = await page.$eval("#ad-format", (e) => e.textContent);
  check(/reward/i.test(format), `the ad is a rewarded one (${format})`);
  const close = await fastForward(
    page, () => page.waitForSelector("#ad-close:not([hidden])", {timeout: 60000}).catch(() => null));
  check(close !== null, "the ad offers its close button once it has run");
  if (!close) return;
  const at = await page.$eval("#ad-close", (b) => {
    const r = b.getBoundingClientRect();
    return {x: r.x + r.width / 2, y: r.y + r.height / 2};
  });
  await touchTap(page, at);
  check(await page.waitForSelector("#ad", {hidden: true, timeout: 30000}).then(() => true, () => false),
        "the ad closes on its close button");
  await waitForGameSeconds(page, 1);
  await shot(page, "9-rewarded");
}

const site = await serveSite(siteDir);
const {browser, profile} = await launchBrowser();
try {
  const page = await browser.newPage();
  await installPixelReader(page);
  await page.setViewport({width: 720, height: 1280, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
  page.on("console", (m) => {
    // WebGL reports a refused call (GL_INVALID_...) as a warning; it is a fault all the same.
    if (m.type() === "error" || /GL_INVALID|CONTEXT_LOST/.test(m.text())) consoleErrors.push(m.text());
    // The game's info lines stay in the page's log; the console gets only warnings and errors.
    if (m.type() === "log" || m.type() === "info") consoleInfoLines.push(m.text());
    if (process.env.GS_WEB_TEST_LOG === "1") console.log("  console: " + m.text());
  });
  page.on("pageerror", (e) => consoleErrors.push("page error: " + e.message));
  const url = site.url + "?seed=1&steps=" + LAB_STEPS;

  await openGame(page, url);
  const hint = await playLab(page);
  const won = hint !== null && await playRace(page, hint);
  if (won) await playRewardedAd(page);

  const gameLog = await page.evaluate(() => GenoSprintPage.log.join("\n"));
  check(/Scene: 1 \(Game\)/.test(gameLog), "the page keeps the game's log lines (GenoSprintPage.log)");

  const saved = await readSave(page);
  check(saved !== null, "the save file is in the data folder");
  check(saved && saved.privacyPolicyAccepted === true, "the save holds the consent");
  if (won) check(saved && saved.currentLevel === 1, `the won level is saved (level ${saved && saved.currentLevel})`);
  // The first session of a fresh page: its events are written once, to the session's file, and there is no
  // session before whose file could hold any of them.
  const events = [...await readEvents(page, "events.jsonl"), ...await readEvents(page, "events.previous.jsonl")];
  const starts = events.filter((e) => e.name === "levelStart" && e.service === "device_analytics").length;
  check(starts === 1, `the data folder's events files hold the level's start once (${starts} times)`);

  // Reload: the consent is remembered, and the save comes back from the page's storage.
  await waitForGameSeconds(page, 0.5);  // the storage write after the last save
  await page.evaluate(() => new Promise((done) => Module.FS.syncfs(false, done)));
  await openGame(page, url);
  const reloaded = await readSave(page);
  check(reloaded !== null, "the save file is back after a reload");
  check(reloaded && reloaded.privacyPolicyAccepted === true, "after a reload the save still holds the consent");
  check(reloaded && saved && reloaded.currentLevel === saved.currentLevel,
        `after a reload the save still holds the level (${saved && saved.currentLevel})`);
  check(await waitForFlow(page, (s) => s.scene === 1 && s.menu, 60), "the game scene opens without asking again");
  check(await page.$eval("#dialog", (d) => d.hidden), "no consent dialog after the reload");
  await shot(page, "10-reloaded");

  // Offline: the service worker has the site; the page opens and plays without the network.
  const cached = await page.evaluate(() => navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller));
  check(cached, "the service worker controls the page");
  await page.setOfflineMode(true);
  await openGame(page, url);
  check(await waitForFlow(page, (s) => s.scene === 1 && s.menu, 60), "offline, the page opens the game from its cache");
  await shot(page, "11-offline");
  await page.setOfflineMode(false);
} finally {
  await browser.close();
  site.close();
  fs.rmSync(profile, {recursive: true, force: true});
}

check(consoleErrors.length === 0, "no errors in the browser's console" +
      (consoleErrors.length ? ":\n  " + consoleErrors.join("\n  ") : ""));
check(consoleInfoLines.length === 0, "the browser's console shows warnings and errors only" +
      (consoleInfoLines.length ? ":\n  " + consoleInfoLines.slice(0, 5).join("\n  ") : ""));
if (failures.length) {
  console.log(`browser test: ${failures.length} check(s) failed; screenshots in ${shots}`);
  process.exit(1);
}
if (keepIndex < 0) fs.rmSync(shots, {recursive: true, force: true});
console.log("browser test: passed");
