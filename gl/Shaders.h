#pragma once
// Shader sources of the renderer, in the GLSL subset shared by desktop 3.30 and ES 3.00
// (the version line is added by GlProgram).
namespace engine::gl::shaders {

// Lit meshes: one directional light, flat ambient, material colour and texture with offset, vertex
// colours, emission and distance fog. Light and fog are worked out per vertex: the primitives are small
// and smoothly curved, so per-pixel light looks the same at a fraction of the cost. Without a texture the
// whole colour is finished per vertex and the pixel only takes it over.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uTexST;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDirection;   // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec4 uFog;              // mode (0 off, 1 linear, 2 exp, 3 exp2), density, start, end
uniform vec4 uFogColor;
#ifdef TEXTURED
out vec3 vLight;
out float vFog;
out vec2 vUv;
#endif
out vec4 vColor;
float FogFactor(float d) {
    if (uFog.x < 0.5) return 1.0;
    if (uFog.x < 1.5) return clamp((uFog.w - d) / max(uFog.w - uFog.z, 0.001), 0.0, 1.0);
    if (uFog.x < 2.5) return clamp(exp(-uFog.y * d), 0.0, 1.0);
    float e = uFog.y * d;
    return clamp(exp(-e * e), 0.0, 1.0);
}
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(uModel) * aNormal);
    float facing = dot(n, uLightDirection);
    // A soft wrap keeps the unlit side readable, as casual games like it.
    float wrapped = max(facing, 0.0) * 0.8 + 0.2 * (facing * 0.5 + 0.5);
    vec3 light = uAmbient + uLightColor * wrapped;
    float fog = FogFactor(distance(world.xyz, uCameraPosition));
#ifdef TEXTURED
    vLight = light;
    vFog = fog;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor;
#else
    vec4 albedo = uColor * aColor;
    vColor = vec4(mix(uFogColor.rgb, albedo.rgb * light + uEmission, fog), albedo.a);
#endif
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
#ifdef TEXTURED
in vec3 vLight;
in float vFog;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec4 uFogColor;
#endif
in vec4 vColor;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 albedo = texture(uTexture, vUv) * uColor * vColor;
    vec3 lit = albedo.rgb * vLight + uEmission;
    fragColor = vec4(mix(uFogColor.rgb, lit, vFog), albedo.a);
#else
    fragColor = vColor;
#endif
}
)";

// The sky: a grid over the screen at the far plane, coloured per vertex by the height of the view ray
// through it. The gradient changes slowly enough that the grid's straight steps between rows do not show,
// and the pixels only take the colour over. The grid's size comes in as SKY_COLUMNS and SKY_ROWS. Only the
// rows above the gradient's lower edge are drawn (gl/SkyGrid.h); below it the camera's clear has put the
// bottom colour.
inline constexpr int kSkyColumns = 4;
inline constexpr int kSkyRows = 32;
inline constexpr int kSkyVertexCount = kSkyColumns * kSkyRows * 6;
// The gradient runs from the bottom colour, for view rays whose direction's height is at most kSkyFadeLow,
// to the top colour at kSkyFadeHigh (as SKY_FADE_LOW and SKY_FADE_HIGH).
inline constexpr float kSkyFadeLow = -0.05f;
inline constexpr float kSkyFadeHigh = 0.65f;
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 vColor;
const int kColumns = SKY_COLUMNS;
const int kRows = SKY_ROWS;
void main() {
    int cell = gl_VertexID / 6;
    // Two triangles per cell: corners 0 1 2 and 0 2 3 of the cell's square, counted from its lower left.
    int k = int[6](0, 1, 2, 0, 2, 3)[gl_VertexID % 6];
    vec2 offset = vec2(k == 1 || k == 2 ? 1.0 : 0.0, k >= 2 ? 1.0 : 0.0);
    vec2 grid = vec2(float(cell % kColumns), float(cell / kColumns)) + offset;
    vec2 p = grid / vec2(float(kColumns), float(kRows)) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float t = smoothstep(SKY_FADE_LOW, SKY_FADE_HIGH, dir.y);
    vColor = vec4(mix(uBottom.rgb, uTop.rgb, t), 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Camera-facing particles and ground blobs: world-space quads with a colour; textured, or a soft disc.
inline constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#if defined(SPRITE_TEXTURED)
    fragColor = texture(uTexture, vUv) * vColor;
#else
    float r = length(vUv * 2.0 - 1.0);
#if defined(SPRITE_DISC)
    float a = 1.0 - smoothstep(0.55, 1.0, r);
#else
    float a = 1.0 - smoothstep(0.35, 1.0, r);
#endif
    if (a <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * a);
#endif
}
)";

// The sprite program is built once per shape, for the same reason as the UI's below. Indexed by
// SpriteShape.
inline constexpr const char* kSpriteVariants[] = {"#define SPRITE_TEXTURED\n", "#define SPRITE_DISC\n",
                                                  "#define SPRITE_BLOB\n"};

// UI: one quad per graphic (or glyph) in clip space with its local rectangle, corner radii, fill and mode.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec4 aLocal;    // xy: point relative to the rect centre; zw: half size
layout(location = 2) in vec4 aRadii;    // top left, top right, bottom right, bottom left
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aUv;       // xy: texture coordinate; z: fill amount; w: fill origin
layout(location = 5) in vec4 aMode;     // x: mode, y: fill method, z: clockwise, w: edge softness
// What is the same at every corner of a quad is passed flat: nothing to interpolate per pixel.
out vec4 vLocal;
out vec2 vUv;
flat out vec4 vRadii;
flat out vec4 vColor;
flat out vec2 vFill;
flat out vec4 vMode;
void main() {
    vLocal = aLocal;
    vUv = aUv.xy;
    vRadii = aRadii;
    vColor = aColor;
    vFill = aUv.zw;
    vMode = aMode;
    gl_Position = aClip;
}
)";

inline constexpr const char* kUiFragment = R"(
in vec4 vLocal;
in vec2 vUv;
flat in vec4 vRadii;
flat in vec4 vColor;
flat in vec2 vFill;
flat in vec4 vMode;
uniform sampler2D uTexture;  // the image's texture
uniform sampler2D uAtlas;    // glyph coverage in the red channel
out vec4 fragColor;

float RoundedBox(vec2 p, vec2 halfSize, vec4 r) {
    float radius = p.x < 0.0 ? (p.y > 0.0 ? r.x : r.w) : (p.y > 0.0 ? r.y : r.z);
    radius = min(radius, min(halfSize.x, halfSize.y));
    vec2 q = abs(p) - halfSize + radius;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - radius;
}

// Filled images: keeps the part of the rectangle that the fill amount covers.
bool InsideFill(vec2 t) {
    float amount = vFill.x;
    if (amount >= 1.0) return true;
    if (amount <= 0.0) return false;
    int method = int(vMode.y + 0.5);
    int origin = int(vFill.y + 0.5);
    if (method == 0) return origin == 1 ? t.x >= 1.0 - amount : t.x <= amount;
    if (method == 1) return origin == 1 ? t.y >= 1.0 - amount : t.y <= amount;
    vec2 d = t - 0.5;
    // Angle from the origin side (0 bottom, 1 right, 2 top, 3 left), turning clockwise or not.
    float start = origin == 0 ? -1.5707963 : origin == 1 ? 0.0 : origin == 2 ? 1.5707963 : 3.1415926;
    float a = atan(d.y, d.x) - start;
    if (vMode.z > 0.5) a = -a;
    a = mod(a, 6.2831853);
    float span = method == 2 ? 1.5707963 : method == 3 ? 3.1415926 : 6.2831853;
    return a <= amount * span;
}

// Every kind of quad reads all of its inputs (the test never passes: no input is that far below zero). The
// software rasteriser compiles a triangle set-up for each set of inputs a program reads, the first time it
// draws with it; with one set, the first frame compiles one set-up instead of one per kind of quad.
void ReadEveryInput() {
    if (dot(vLocal + vRadii + vColor + vMode, vec4(1.0)) + vUv.x + vUv.y + vFill.x + vFill.y < -1e30) discard;
}

void main() {
    ReadEveryInput();
#if defined(UI_GLYPH)
    float coverage = texture(uAtlas, vUv.xy).r;
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
#else
    vec2 halfSize = vLocal.zw;
#if defined(UI_FILLED)
    vec2 t = vLocal.xy / max(halfSize * 2.0, vec2(1e-5)) + 0.5;
    if (!InsideFill(t)) discard;
#endif
    float d = RoundedBox(vLocal.xy, halfSize, vRadii);
    float edge = max(fwidth(d), 1e-4) * vMode.w;
    float shape = clamp(0.5 - d / edge, 0.0, 1.0);
#if defined(UI_TEXTURED)
    vec4 base = texture(uTexture, vUv.xy) * vColor;
#elif defined(UI_FILLED)
    vec4 base = int(vMode.x + 0.5) == 1 ? texture(uTexture, vUv.xy) * vColor : vColor;
#else
    vec4 base = vColor;
#endif
    fragColor = vec4(base.rgb, base.a * shape);
#endif
    if (fragColor.a <= 0.0) discard;
}
)";

// The UI fragment program is built once per kind of quad (the software rasteriser runs every branch of a
// shader, so each kind pays only for its own work): glyphs, plain shapes, textured shapes, and filled
// images of either sort. Indexed by UiShader.
inline constexpr const char* kUiVariants[] = {"#define UI_GLYPH\n", "", "#define UI_TEXTURED\n",
                                              "#define UI_FILLED\n"};

// Edge smoothing of the single-sampled 3D view on its way into the window, where multisampling is off. A
// pixel is blended with its two neighbours across the steepest change of brightness (up and down, or left
// and right), by as much as that change stands out, at most half way; where the picture is even it is copied.
// Five texel reads (no filtering) and a few sums per pixel: brightness is green plus half the red, which
// tells the scene's colours apart well enough, and there is no branch (the software rasteriser runs both
// sides of one).
inline constexpr const char* kEdgeVertex = R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kEdgeFragment = R"(
uniform sampler2D uScene;
out vec4 fragColor;
float Brightness(vec3 c) { return c.g + 0.5 * c.r; }
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uScene, 0) - 1;
    vec3 middle = texelFetch(uScene, p, 0).rgb;
    vec3 up = texelFetch(uScene, min(p + ivec2(0, 1), last), 0).rgb;
    vec3 down = texelFetch(uScene, max(p - ivec2(0, 1), ivec2(0)), 0).rgb;
    vec3 right = texelFetch(uScene, min(p + ivec2(1, 0), last), 0).rgb;
    vec3 left = texelFetch(uScene, max(p - ivec2(1, 0), ivec2(0)), 0).rgb;
    float m = 2.0 * Brightness(middle);
    float across = abs(Brightness(up) + Brightness(down) - m);
    float along = abs(Brightness(left) + Brightness(right) - m);
    vec3 side = across >= along ? (up + down) * 0.5 : (left + right) * 0.5;
    float amount = clamp((max(across, along) - 0.06) * 1.5, 0.0, 0.5);
    fragColor = vec4(mix(middle, side, amount), 1.0);
}
)";

}  // namespace engine::gl::shaders
