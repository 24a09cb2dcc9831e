// The page around the game module: fits the portrait stage to the window, shows the download progress,
// mounts the persistent data folder before the game starts, draws the dialog and ad overlays the game asks
// for, plays the game's mix through Web Audio, and offers the analytics events as a download.
"use strict";

(function () {
  // Milliseconds since the navigation began at each step of the start (for the benchmark).
  const early = window.GenoSprintEarly;
  const startMarks = {early: early.started, script: performance.now()};
  const mark = (name) => { if (!(name in startMarks)) startMarks[name] = performance.now(); };
  const REFERENCE_WIDTH = 720, REFERENCE_HEIGHT = 1280;
  const DATA_FOLDER = "/data";
  const params = new URLSearchParams(location.search);
  const $ = (id) => document.getElementById(id);
  const stage = $("stage"), canvas = $("canvas");

  // [SECTION] stage

  function fitStage() {
    const w = window.innerWidth, h = window.innerHeight;
    const scale = Math.min(w / REFERENCE_WIDTH, h / REFERENCE_HEIGHT);
    const cssWidth = Math.max(1, Math.floor(REFERENCE_WIDTH * scale));
    const cssHeight = Math.max(1, Math.floor(REFERENCE_HEIGHT * scale));
    stage.style.width = cssWidth + "px";
    stage.style.height = cssHeight + "px";
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(cssWidth * ratio);
    canvas.height = Math.round(cssHeight * ratio);
  }
  window.addEventListener("resize", fitStage);
  fitStage();

  function fatal(text) {
    $("loading").hidden = true;
    $("fatal-text").textContent = text;
    $("fatal").hidden = false;
  }

  // [SECTION] loading

  const progress = {wasm: [0, 1], data: [0, 1]};
  function showProgress() {
    const done = progress.wasm[0] + progress.data[0];
    const total = progress.wasm[1] + progress.data[1];
    $("progress").style.width = Math.min(100, (100 * done) / Math.max(1, total)).toFixed(1) + "%";
  }

  // [SECTION] storage

  let syncing = false, syncAgain = false;
  function persist() {
    const FS = Module.FS;
    if (!FS) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn("Storage: the data folder was not saved to the page's storage:", error);
      if (syncAgain) { syncAgain = false; persist(); }
    });
  }

  // The data folder's database, opened as the page began (index.html) and handed to the file system when it
  // is what that expects; otherwise it opens its own.
  function mountDataFolder() {
    const FS = Module.FS, IDBFS = FS.filesystems.IDBFS;
    FS.mkdir(DATA_FOLDER);
    FS.mount(IDBFS, {}, DATA_FOLDER);
    Module.addRunDependency("data-folder");
    early.storage.then((db) => {
      const fits = db && db.version === IDBFS.DB_VERSION && db.objectStoreNames.contains(IDBFS.DB_STORE_NAME);
      if (fits && !IDBFS.dbs[DATA_FOLDER]) IDBFS.dbs[DATA_FOLDER] = db;
      else if (db) db.close();
      mark("storageOpen");
      FS.syncfs(true, (error) => {
        mark("storageRead");
        if (error) console.warn("Storage: the page's storage could not be read; starting without it:", error);
        Module.removeRunDependency("data-folder");
      });
    });
  }

  function downloadEvents() {
    const path = DATA_FOLDER + "/events.jsonl";
    let bytes = new Uint8Array(0);
    try { bytes = Module.FS.readFile(path); } catch (e) { /* no events yet */ }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type: "application/x-ndjson"}));
    link.download = "genosprint-events.jsonl";
    document.body.appendChild(link);
    link.click();
    setTimeout(() => { URL.revokeObjectURL(link.href); link.remove(); }, 1000);
  }
  // A development aid, like the keys ?dev turns on: players never see it.
  $("events").hidden = !params.has("dev");
  $("events").addEventListener("click", downloadEvents);

  // [SECTION] overlays

  // The kit's faces, read from the module's file system (where the game reads them) the first time the
  // dialog asks for one; a family name per face file.
  const kitFaces = new Map();
  function kitFamily(file) {
    if (!file) return "";
    if (!kitFaces.has(file)) {
      let family = "";
      try {
        family = "GenoSprintKit" + kitFaces.size;
        const face = new FontFace(family, Module.FS.readFile(file));
        document.fonts.add(face);
        face.load().catch(() => console.warn("Dialog: the kit's face " + file + " does not load"));
      } catch (e) {
        console.warn("Dialog: the kit's face " + file + " is not readable (" + e + ")");
        family = "";
      }
      kitFaces.set(file, family);
    }
    const family = kitFaces.get(file);
    return family ? '"' + family + '"' : "";
  }

  let dialogOpen = false;
  function answerDialog(answer) {
    if (!dialogOpen) return;
    dialogOpen = false;
    $("dialog").hidden = true;
    Module._gs_dialog_answer(answer);
  }
  $("dialog-positive").addEventListener("click", () => answerDialog(0));
  $("dialog-neutral").addEventListener("click", () => answerDialog(1));
  window.addEventListener("keydown", (e) => { if (e.key === "Escape" && dialogOpen) answerDialog(2); });

  let adTimer = 0;
  function hideAd() {
    clearInterval(adTimer);
    $("ad").hidden = true;
  }
  // The ad's countdown runs on the game's clock, which decides when the ad may be closed (a slow device's
  // game time lags the wall clock, and it stands still while the page is hidden).
  function showAd(format, seconds) {
    const ends = Module._gs_game_seconds() + seconds;
    $("ad-format").textContent = format + " ad";
    $("ad-close").hidden = true;
    $("ad-countdown").hidden = false;
    const tick = () => {
      const left = Math.ceil(ends - Module._gs_game_seconds());
      $("ad-countdown").textContent = String(Math.max(0, left));
      if (left <= 0) {
        clearInterval(adTimer);
        $("ad-countdown").hidden = true;
        $("ad-close").hidden = false;
      }
    };
    clearInterval(adTimer);
    adTimer = setInterval(tick, 100);
    tick();
    $("ad").hidden = false;
  }
  $("ad-body").addEventListener("click", () => Module._gs_ad_tap(0));
  $("ad-close").addEventListener("click", () => Module._gs_ad_tap(1));

  // [SECTION] sound

  // The game mixes its effects and music itself; the page's graph pulls the mix through a script node,
  // an analyser (which tests read) and the speakers. Browsers start it only after a touch or a key.
  const MIX_FRAMES = 2048;
  const MIX_RATE = 48000;
  const audio = {
    context: null, node: null, analyser: null, pulls: 0, probe: null, wanted: false,
    // The game's side: the rate it mixes at (0 without Web Audio). The graph itself is made after the
    // first frame (making a context takes a while), and nothing is pulled before it is there.
    open() {
      if (!(window.AudioContext || window.webkitAudioContext)) return 0;
      this.wanted = true;
      return MIX_RATE;
    },
    start() {
      if (!this.wanted || this.context) return;
      const Context = window.AudioContext || window.webkitAudioContext;
      try {
        this.context = new Context({sampleRate: MIX_RATE});
      } catch (e) {
        this.context = new Context();  // a browser that takes no options: the game follows its rate
      }
      if (this.context.sampleRate !== MIX_RATE) Module._gs_audio_rate(this.context.sampleRate);
      this.node = this.context.createScriptProcessor(MIX_FRAMES, 0, 2);
      this.node.onaudioprocess = (e) => this.pull(e.outputBuffer);
      this.analyser = this.context.createAnalyser();
      this.analyser.fftSize = 2048;
      this.node.connect(this.analyser).connect(this.context.destination);
      if (document.hidden) this.context.suspend();
    },
    pull(buffer) {
      const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
      const at = Module._gs_audio_mix ? Module._gs_audio_mix(buffer.length) >> 2 : 0;
      if (!at) { left.fill(0); right.fill(0); return; }
      const mix = Module.HEAPF32;
      for (let i = 0; i < buffer.length; ++i) {
        left[i] = mix[at + 2 * i];
        right[i] = mix[at + 2 * i + 1];
      }
      ++this.pulls;
    },
    // For tests: the context's state, how often the mix was pulled, and the loudest sample the analyser
    // holds now.
    state() {
      if (!this.context) return {state: "none", pulls: 0, peak: 0};
      if (!this.probe) this.probe = new Float32Array(this.analyser.fftSize);
      this.analyser.getFloatTimeDomainData(this.probe);
      let peak = 0;
      for (const x of this.probe) peak = Math.max(peak, Math.abs(x));
      return {state: this.context.state, pulls: this.pulls, peak};
    },
    resume() { if (this.context && this.context.state === "suspended" && !document.hidden) this.context.resume(); },
  };
  for (const type of ["touchend", "mouseup", "keydown"]) window.addEventListener(type, () => audio.resume(), true);
  // Hidden, the page falls silent: a suspended context pulls no mix, so the game's sound stands still too.
  document.addEventListener("visibilitychange", () => {
    if (document.hidden) persist();
    if (!audio.context) return;
    if (document.hidden) audio.context.suspend(); else audio.resume();
  });
  window.addEventListener("pagehide", persist);

  // [SECTION] the page's side of the game

  window.GenoSprintPage = {
    audio,
    vibrate(ms) { if (navigator.vibrate) navigator.vibrate(ms); },
    persist,
    fatal,
    showDialog(title, message, positive, neutral, look, fontFile) {
      $("dialog").style.cssText = look || "";
      const family = kitFamily(fontFile);
      if (family) $("dialog").style.setProperty("--kit-font", family);
      $("dialog-title").textContent = title;
      $("dialog-message").textContent = message;
      $("dialog-positive-label").textContent = positive;
      $("dialog-neutral").textContent = neutral;
      $("dialog-neutral").hidden = neutral.length === 0;
      $("dialog").hidden = false;
      dialogOpen = true;
    },
    hideDialog() { dialogOpen = false; $("dialog").hidden = true; },
    showAd,
    hideAd,
    openUrl(url) { window.open(url, "_blank", "noopener"); },
    firstFrame() {
      $("loading").hidden = true;
      clearInterval(progressTimer);
      mark("firstFrame");
      setTimeout(() => audio.start(), 0);  // once this frame is on its way to the screen
      window.GenoSprintPage.firstFrameMs = startMarks.firstFrame;  // since the page's navigation began
    },
    startMarks,
    mark,
    firstFrameMs: -1,
    log: [],  // the game's log lines, newest last
    // For tests: where a named thing of the game is on the page (CSS pixels), or null when not shown.
    screenRect(name) {
      const at = Module.ccall("gs_screen_rect", "number", ["string"], [name]);
      if (!at) return null;
      const [x, y, width, height] = Module.HEAPF32.subarray(at >> 2, (at >> 2) + 4);
      const box = canvas.getBoundingClientRect();
      const sx = box.width / canvas.width, sy = box.height / canvas.height;
      return {x: box.left + x * sx, y: box.top + y * sy, width: width * sx, height: height * sy};
    },
    // For tests: the level flow (scene, menu, countdown, race, finished, winPanel).
    flowState() { return JSON.parse(Module.ccall("gs_flow_state", "string", [], [])); },
    setStepsPerFrame(steps) { Module._gs_set_steps_per_frame(steps); },
  };

  // The console shows warnings and errors; every line is kept in GenoSprintPage.log (the last ones), and
  // ?verbose prints the info lines as well.
  const kLogLines = 500;
  function routeLog(text) {
    const log = window.GenoSprintPage.log;
    log.push(text);
    if (log.length > kLogLines) log.splice(0, log.length - kLogLines);
    if (text.startsWith("error: ")) console.error(text);
    else if (text.startsWith("warning: ")) console.warn(text);
    else if (params.has("verbose")) console.log(text);
  }

  // [SECTION] start

  if (typeof WebGL2RenderingContext === "undefined" || !early.module) {
    fatal("This browser cannot show the game: it has no WebGL 2. Try a current Chrome, Firefox or Safari.");
    return;
  }

  // The module compiles (index.html started it) while the canvas's context is made below, which holds the
  // page's thread for a while on some machines; the game's start then only instantiates it.
  const compiled = early.module.then(({compiled, bytes, at}) => {
    startMarks.moduleCompiled = at;
    progress.wasm = [bytes, bytes];
    showProgress();
    return compiled;
  });
  window.Module = {
    canvas,
    arguments: [...(params.has("dev") ? ["--dev"] : []), ...(params.has("seed") ? ["--seed", params.get("seed")] : []),
                ...(params.has("steps") ? ["--steps", params.get("steps")] : [])],
    preRun: [mountDataFolder],
    print: routeLog,
    printErr: routeLog,
    instantiateWasm(imports, receive) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => {
        mark("moduleReady");
        receive(instance, module);
      })).catch((error) => { console.error("Module:", error); fatal("The game could not be loaded: " + error); });
      return {};
    },
    onAbort(what) { fatal("The game stopped: " + what); },
    monitorRunDependencies(left) { if (left === 0) mark("filesReady"); },
    onRuntimeInitialized() { mark("main"); },
  };
  // The data file's download as the module's file packager counts it, looked at a few times a second until
  // the first frame. (A setStatus hook would hear of it too, but with one the module waits two timer turns
  // before it starts the game.)
  const progressTimer = setInterval(() => {
    const downloads = Object.values(Module.dataFileDownloads || {});
    if (downloads.length) {
      progress.data = downloads.reduce((sum, d) => [sum[0] + d.loaded, sum[1] + d.total], [0, 0]);
      showProgress();
    }
  }, 100);
  const script = document.createElement("script");
  script.src = "genosprint.js";
  script.onerror = () => fatal("The game could not be loaded. Check the connection and reload the page.");
  document.body.appendChild(script);

  // The canvas's drawing context, made now with the attributes the game asks for (web/WebHost.cpp): the
  // browser starts its graphics process while the module and the data arrive and compile, instead of
  // after them, and the game takes this context over.
  const context = canvas.getContext("webgl2", {
    alpha: true, premultipliedAlpha: false, depth: true, stencil: false, antialias: false,
    powerPreference: "high-performance",
  });
  mark("context");
  if (!context) {
    fatal("This browser cannot show the game: it has no WebGL 2. Try a current Chrome, Firefox or Safari.");
    return;
  }

  if ("serviceWorker" in navigator && !params.has("nosw")) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((e) => console.warn("Offline cache not available:", e.message));
    });
  }
})();
