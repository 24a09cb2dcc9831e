// Where the browser's graphics process spends a frame: the page's WebGL calls are wrapped, and while it is
// switched on every draw, clear and copy between framebuffers is timed by a timer query of its own
// (EXT_disjoint_timer_query_webgl2), summed by kind: the 3D view's meshes, sky and sprites, the interface,
// clears, and the copy of the 3D view into the canvas. Queries around every call keep the driver from
// overlapping calls, so the sum runs above the frame time; the shares are what it tells.

// Runs in the page before its scripts (page.evaluateOnNewDocument).
export function installGpuTimers() {
  const proto = WebGL2RenderingContext.prototype;
  const original = {};
  const stats = {on: false, pending: [], ms: {}, calls: {}};
  window.GenoSprintGpuTimers = stats;
  const kinds = new Map();
  let program = "none";
  // The kind of a program, from the defines and names of its fragment stage (gl/Shaders.h).
  function kindOf(gl, p) {
    if (!kinds.has(p)) {
      let kind = "meshes";
      for (const shader of gl.getAttachedShaders(p) || []) {
        if (gl.getShaderParameter(shader, gl.SHADER_TYPE) !== gl.FRAGMENT_SHADER) continue;
        const source = gl.getShaderSource(shader) || "";
        if (/SKY_/.test(source)) kind = "sky";
        else if (/SPRITE_/.test(source)) kind = "sprites";
        else if (/vRadii/.test(source)) kind = "interface";
        else if (/uScene/.test(source)) kind = "edge pass";
      }
      kinds.set(p, kind);
    }
    return kinds.get(p);
  }
  original.useProgram = proto.useProgram;
  proto.useProgram = function (p) {
    program = p ? kindOf(this, p) : "none";
    return original.useProgram.call(this, p);
  };
  function time(name, kind) {
    original[name] = proto[name];
    proto[name] = function (...args) {
      if (!stats.on) return original[name].apply(this, args);
      const timer = this.getExtension("EXT_disjoint_timer_query_webgl2");
      if (!timer) return original[name].apply(this, args);
      const query = this.createQuery();
      this.beginQuery(timer.TIME_ELAPSED_EXT, query);
      const result = original[name].apply(this, args);
      this.endQuery(timer.TIME_ELAPSED_EXT);
      stats.pending.push({query, kind: kind(), gl: this});
      return result;
    };
  }
  time("drawElements", () => program);
  time("drawArrays", () => program);
  time("clear", () => "clears");
  time("blitFramebuffer", () => "copy into the canvas");
  // Adds up the queries whose answer is in; the number still waiting.
  window.GenoSprintGpuCollect = () => {
    stats.pending = stats.pending.filter(({query, kind, gl}) => {
      if (!gl.getQueryParameter(query, gl.QUERY_RESULT_AVAILABLE)) return true;
      stats.ms[kind] = (stats.ms[kind] || 0) + gl.getQueryParameter(query, gl.QUERY_RESULT) / 1e6;
      stats.calls[kind] = (stats.calls[kind] || 0) + 1;
      gl.deleteQuery(query);
      return false;
    });
    return stats.pending.length;
  };
}

// Times some seconds of frames; per frame: milliseconds and calls by kind (null without timer queries).
export async function gpuSplit(page, seconds) {
  const start = await page.evaluate(() => {
    GenoSprintGpuTimers.on = true;
    return Module._gs_frame_count();
  });
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const frames = (await page.evaluate(() => {
    GenoSprintGpuTimers.on = false;
    return Module._gs_frame_count();
  })) - start;
  for (let i = 0; i < 100 && (await page.evaluate(() => GenoSprintGpuCollect())) > 0; ++i)
    await new Promise((done) => setTimeout(done, 50));
  const {ms, calls} = await page.evaluate(() => GenoSprintGpuTimers);
  if (!frames || !Object.keys(ms).length) return null;
  return Object.keys(ms).sort((a, b) => ms[b] - ms[a])
    .map((kind) => ({kind, ms: ms[kind] / frames, calls: calls[kind] / frames}));
}
