/*
 * Draws a frame with OpenGL: the cameras' 3D views, then the canvases, then an overlay. After
 * Init, a frame runs BeginFrame, DrawScene and EndFrame, and Capture works once EndFrame has run.
 * The 3D view goes through an offscreen target when it has content, and PresentScene brings it to
 * the window. Interface graphics become quads in batch_, which share its current transform and
 * must be flushed before the target or depth state changes. GPU copies of meshes and textures are
 * made at first use, stamped with the frame number and dropped when long unused.
 */
#include "gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "gl/Shaders.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/VectorArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

namespace engine::gl {

namespace {

// EndFrame purges in frames divisible by 60, so with numbers rising by one an entry goes 121 to
// 180 frames after its last use.
constexpr int kPurgeAfterFrames = 120;

// Sent without transposing, so m.m has to hold the matrix column by column.
void SetMatrix(GLint location, const Matrix4x4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
}
void SetColor3(GLint location, Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}
void SetColor4(GLint location, Color c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

// Meshes are wound clockwise seen from outside; a mirroring transform (negative determinant) turns that
// round on screen.
GLenum FrontFace(const Matrix4x4& m) {
    // The determinant of the upper-left 3 x 3 part. A scale of (-1, 1, 1) gives -1 and so
    // counter-clockwise fronts; two mirrored axes cancel out and stay clockwise.
    const float det = m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
                      m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
                      m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
    return det < 0.0f ? GL_CCW : GL_CW;
}

// Alpha is left alone, because k is a strength of light and not an opacity.
Color Scaled(Color c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}
Color Times(Color a, Color b) {
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// Each level half the one before, down to one texel, box-filtered here: the driver's own mipmap
// generation builds a shader for it, which costs a software GPU more on the first frame than the filtering.
void UploadWithMipmaps(int width, int height, std::vector<std::uint8_t> level) {
    // Needs the texture bound and width * height * 4 bytes in level. A 5 x 3 image gives the
    // levels 5 x 3, 2 x 1 and 1 x 1.
    std::vector<std::uint8_t> next;
    for (int index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
        // The chain has to reach 1 x 1: a texture with a mipmap filter and missing levels is
        // incomplete and cannot be sampled properly.
        if (width == 1 && height == 1) return;
        const int w = std::max(1, width / 2), h = std::max(1, height / 2);
        next.assign(static_cast<std::size_t>(w) * h * 4, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            // The clamp matters once a side is down to one texel, where the second
                            // sample repeats the first. An odd last column or row is left out: at
                            // width 5 the two new texels read columns 0 to 3.
                            const int sx = std::min(2 * x + dx, width - 1),
                                      sy = std::min(2 * y + dy, height - 1);
                            sum += level[(static_cast<std::size_t>(sy) * width + sx) * 4 + c];
                        }
                    // Adding 2 rounds to nearest: a sum of 10 gives 3, where plain division would
                    // give 2.
                    next[(static_cast<std::size_t>(y) * w + x) * 4 + c] =
                        static_cast<std::uint8_t>((sum + 2) / 4);
                }
        level.swap(next);
        width = w;
        height = h;
    }
}

// Screen-space UI is flat: depth is dropped, so an element tilted in its canvas (its corners in front of and
// behind the canvas plane by many pixels) is drawn whole rather than clipped at the depth range.
Matrix4x4 PixelOrtho(int width, int height) {
    Matrix4x4 m;
    // Maps x from 0..width and y from 0..height to -1..1, with the origin at the lower left. At a
    // width of 800, x = 400 lands on 0.
    m.at(0, 0) = 2.0f / static_cast<float>(width);
    m.at(1, 1) = 2.0f / static_cast<float>(height);
    m.at(2, 2) = 0.0f;
    m.at(0, 3) = -1.0f;
    m.at(1, 3) = -1.0f;
    return m;
}

// Screen pixels per local unit at the rect's centre, for crisp glyphs and anti-aliasing widths.
float PixelsPerUnit(const Matrix4x4& toClip, Vector2 at, int width, int height) {
    // Projects a point of the z = 0 plane to window pixels. The origin is left at the centre,
    // since only differences between points are used.
    auto project = [&](float x, float y) {
        float cx = toClip.at(0, 0) * x + toClip.at(0, 1) * y + toClip.at(0, 3);
        float cy = toClip.at(1, 0) * x + toClip.at(1, 1) * y + toClip.at(1, 3);
        float cw = toClip.at(3, 0) * x + toClip.at(3, 1) * y + toClip.at(3, 3);
        // Keeps the division below finite for a point level with the camera.
        if (std::fabs(cw) < 1e-6f) cw = 1e-6f;
        return Vector2(cx / cw * 0.5f * static_cast<float>(width),
                       cy / cw * 0.5f * static_cast<float>(height));
    };
    Vector2 o = project(at.x, at.y), dx = project(at.x + 1.0f, at.y), dy = project(at.x, at.y + 1.0f);
    float sx = (dx - o).magnitude(), sy = (dy - o).magnitude();
    // The mean length of one unit step along x and along y. Under PixelOrtho both are one pixel,
    // which gives 1. The floor keeps the result above zero for elements seen edge-on or scaled to
    // nothing.
    return std::max(0.01f, 0.5f * (sx + sy));
}

// Whether the rectangle (with a margin for drop shadows and outlines) lies wholly beside the screen. A
// rectangle reaching behind the camera counts as on screen.
bool OffScreen(const Matrix4x4& toClip, const Rect& rect) {
    // In the rectangle's own units, so it grows and shrinks on screen with the element.
    constexpr float kMargin = 16.0f;
    const float xs[2] = {rect.xMin() - kMargin, rect.xMax() + kMargin};
    const float ys[2] = {rect.yMin() - kMargin, rect.yMax() + kMargin};
    // Counts the corners beyond each edge; the rectangle is out only when all four are beyond the
    // same one. One wider than the screen has two corners beyond the left and two beyond the
    // right, and is drawn.
    int left = 0, right = 0, below = 0, above = 0;
    for (float x : xs)
        for (float y : ys) {
            const float cx = toClip.at(0, 0) * x + toClip.at(0, 1) * y + toClip.at(0, 3);
            const float cy = toClip.at(1, 0) * x + toClip.at(1, 1) * y + toClip.at(1, 3);
            const float cw = toClip.at(3, 0) * x + toClip.at(3, 1) * y + toClip.at(3, 3);
            // Behind the camera the comparisons below would turn round. With cw above zero they
            // test the clip position without dividing.
            if (cw <= 0.0f) return false;
            left += cx < -cw;
            right += cx > cw;
            below += cy < -cw;
            above += cy > cw;
        }
    return left == 4 || right == 4 || below == 4 || above == 4;
}

// Icons drawn from font glyphs: the first code point the face has, else the letters.
struct IconGlyphs {
    // The name without Sprite::kIconPrefix, which DrawIcon puts in front before hashing.
    const char* id;
    // In order of preference; 0 marks an unused slot.
    char32_t codePoints[3];
    const char* fallback;
};
constexpr IconGlyphs kIcons[] = {
    {"Lock", {0x1F512, 0x26BF, 0}, "L"}, {"Ad", {0, 0, 0}, "AD"},
    {"Shop", {0x1F6D2, 0x20AC, 0}, "$"}, {"Settings", {0x2699, 0x2731, 0}, "S"},
    {"Sound", {0x266B, 0x266A, 0}, "~"}, {"Haptic", {0x2248, 0x224B, 0}, "~"},
    {"Back", {0x25C0, 0x2190, 0}, "<"},  {"Restart", {0x21BB, 0x27F3, 0}, "R"},
    {"Alert", {0x26A0, 0x0021, 0}, "!"}, {"x", {0x2716, 0x2715, 0}, "X"},
    {"Timer", {0x231A, 0x23F1, 0}, "T"},
};

// Copies the laid-out glyphs into the batch under its current transform, so SetTransform comes
// first. The layout can be reused as soon as this returns.
void AddGlyphs(UiBatch& batch, const TextLayout& layout, Color color) {
    for (const PlacedGlyph& g : layout.glyphs()) {
        UiQuad q;
        q.mode = UiMode::Glyph;
        q.local = q.shape = Rect(g.x0, g.y0, g.x1 - g.x0, g.y1 - g.y0);
        q.uv = Rect(g.u0, g.v0, g.u1 - g.u0, g.v1 - g.v0);
        q.color = color;
        batch.Add(q);
    }
}

}  // namespace

GlRenderer::GlRenderer() = default;

// Deletes GL objects, so the context must still be current when the renderer goes.
GlRenderer::~GlRenderer() {
    DestroyTarget();
    for (auto& [mesh, gpu] : meshes_) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ibo);
    }
    for (auto& [tex, gpu] : textures_) glDeleteTextures(1, &gpu.id);
    if (atlasTexture_) glDeleteTextures(1, &atlasTexture_);
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
}

// The programs of the 3D view and its sky. They are built the first time a frame draws a world or a sky,
// which keeps them (and the driver's work behind them) off the loading screen's first frame.
bool GlRenderer::BuildWorldPrograms() {
    const std::string skyGrid = "#define SKY_COLUMNS " + std::to_string(shaders::kSkyColumns) +
                                "\n#define SKY_ROWS " + std::to_string(shaders::kSkyRows) + "\n";
    if (!skyProgram_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, skyGrid)) return false;
    // Locations belong to the linked program, so they are looked up after Build. The braces fill
    // the struct by position: its fields and this list must keep the same order.
    sky_ = {skyProgram_.Uniform("uInverseViewProjection"), skyProgram_.Uniform("uTop"),
            skyProgram_.Uniform("uBottom")};
    // Meshes without a texture skip the texture read: one program each way.
    if (!meshPrograms_[0].Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment) ||
        !meshPrograms_[1].Build("textured mesh", shaders::kMeshVertex, shaders::kMeshFragment,
                                "#define TEXTURED\n") ||
        !edgeProgram_.Build("edge", shaders::kEdgeVertex, shaders::kEdgeFragment))
        return false;
    // Index 0 is the plain program and 1 the textured one; DrawRenderer picks by the same numbers.
    for (int variant = 0; variant < 2; ++variant) {
        const GlProgram& m = meshPrograms_[variant];
        mesh_[variant] = {m.Uniform("uModel"),          m.Uniform("uViewProjection"), m.Uniform("uTexST"),
                          m.Uniform("uTexture"),        m.Uniform("uColor"),          m.Uniform("uEmission"),
                          m.Uniform("uLightDirection"), m.Uniform("uLightColor"),     m.Uniform("uAmbient"),
                          m.Uniform("uCameraPosition"), m.Uniform("uFogColor"),       m.Uniform("uFog")};
    }
    // The shape's value indexes the programs, the shader variants and the uniforms alike, so a new
    // shape needs its entry in kSpriteVariants.
    for (int shape = 0; shape < static_cast<int>(SpriteShape::Count); ++shape) {
        GlProgram& program = spritePrograms_[shape];
        if (!program.Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment,
                           shaders::kSpriteVariants[shape]))
            return false;
        sprite_[shape] = {program.Uniform("uViewProjection"), program.Uniform("uTexture")};
    }
    edge_ = {edgeProgram_.Uniform("uScene")};
    return true;
}

// Builds at the first call and remembers the outcome. A failure is final: later calls return false
// at once, without building or logging again.
bool GlRenderer::WorldProgramsReady() {
    if (worldPrograms_ == ProgramState::NotBuilt) {
        worldPrograms_ = BuildWorldPrograms() ? ProgramState::Built : ProgramState::Failed;
        if (worldPrograms_ == ProgramState::Failed)
            Log::Error("Renderer: the 3D view cannot be drawn; only the interface is shown");
    }
    return worldPrograms_ == ProgramState::Built;
}

// Sizes the offscreen target from the quality settings, which are read anew each time, so a change
// shows in the next 3D frame. At a scale of 0.5 a 1920 x 1080 window gets a 960 x 540 target.
bool GlRenderer::PrepareWorld() {
    if (!WorldProgramsReady()) return false;
    // Both 0 and 1 mean no multisampling and become 0, so that EnsureTarget does not take them for
    // different targets.
    const int samples = QualitySettings::antiAliasing > 1 ? QualitySettings::antiAliasing : 0;
    // A lower resolution is for the single-sampled path; a multisampled view is resolved at full size.
    const float scale = samples > 1 ? 1.0f : std::clamp(QualitySettings::renderScale, 0.25f, 1.0f);
    EnsureTarget(std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale))),
                 std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale))), samples);
    return true;
}

// Needs a current context. It gives up only when an interface program does not build; the world's
// programs wait for WorldProgramsReady, and a missing font is just a warning.
bool GlRenderer::Init() {
    for (int kind = 0; kind < kUiShaderCount; ++kind)
        if (!uiPrograms_[kind].Build("ui", shaders::kUiVertex, shaders::kUiFragment,
                                     shaders::kUiVariants[kind]))
            return false;
    // The core profile draws nothing without a vertex array bound, even when no attribute is read.
    // DrawSky and PresentScene bind this one.
    glGenVertexArrays(1, &emptyVao_);
    // The offscreen target is a texture and renderbuffers: it can be no larger than either allows.
    GLint maxTexture = 0, maxRenderbuffer = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    // If the driver reports nothing useful, maxTargetSize_ keeps its initial value.
    if (maxTexture > 0 && maxRenderbuffer > 0) maxTargetSize_ = std::min(maxTexture, maxRenderbuffer);

    // Stands in wherever there is no texture, since multiplying by white changes nothing.
    // DrawRenderer also compares against it to choose the untextured program.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and with its single level the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The full atlas goes up once, which gives the texture its storage. After MarkClean,
    // UploadAtlas sends just the changed rows into it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kSize, FontAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas_.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlas_.MarkClean();

    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    // Position, texture coordinate and colour, starting at floats 0, 3 and 5. SpriteVertex must
    // keep this order, and a change there has to be repeated here.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    sprites_.reserve(4096);
    visible_.reserve(1024);

    batch_.Init();
    // Takes the ids and uniform locations of the programs built at the top, so it cannot move
    // above them.
    for (int kind = 0; kind < kUiShaderCount; ++kind)
        batch_.SetProgram(static_cast<UiShader>(kind),
                          {uiPrograms_[kind].id(), uiPrograms_[kind].Uniform("uTexture"),
                           uiPrograms_[kind].Uniform("uAtlas")});
    batch_.SetAtlas(atlasTexture_);
    batch_.SetWhiteTexture(whiteTexture_);
    // Glyphs are rasterised while quads are still being collected; uploading just before the draw
    // makes sure the texture holds them. The callback keeps this pointer, so the renderer must
    // stay where it is in memory.
    batch_.SetBeforeFlush([this] { UploadAtlas(); });
    // Opens the default face, which DrawIcon uses too, so that a missing font is reported at
    // start.
    if (atlas_.FaceFor(nullptr, FontStyle::Bold) < 0)
        Log::Warning("Renderer: no font face; texts are not drawn");
    return true;
}

// [SECTION] frame and target

void GlRenderer::EnsureTarget(int width, int height, int samples) {
    // Cheap to call each frame: the target is rebuilt only when its size or sample count differs.
    if (sceneFbo_ && width == targetWidth_ && height == targetHeight_ && samples == targetSamples_) return;
    DestroyTarget();
    targetWidth_ = width;
    targetHeight_ = height;
    targetSamples_ = samples;
    glGenFramebuffers(1, &sceneFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glGenRenderbuffers(1, &sceneDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    // A multisampled colour buffer is a renderbuffer, which PresentScene resolves with a blit. The
    // single-sampled one is a texture, because the edge pass reads it in a shader.
    if (samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glGenRenderbuffers(1, &sceneColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glGenTextures(1, &sceneColor_);
        glBindTexture(GL_TEXTURE_2D, sceneColor_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
        // Tells DestroyTarget which kind of object sceneColor_ names, and PresentScene whether it
        // can be sampled.
        sceneTexture_ = true;
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete && samples > 1) {
        Log::Warning("Renderer: multisampling unavailable; smoothing edges without it");
        // Goes one level deep at most, since the retry asks for 0 samples and cannot enter this
        // branch. It also deletes the incomplete target.
        EnsureTarget(width, height, 0);
        targetSamples_ = samples;  // asked for again only when the quality level changes
    }
}

void GlRenderer::DestroyTarget() {
    if (sceneFbo_) glDeleteFramebuffers(1, &sceneFbo_);
    if (sceneDepth_) glDeleteRenderbuffers(1, &sceneDepth_);
    // Textures and renderbuffers are numbered separately, so the wrong delete call could hit an
    // unrelated object with the same number.
    if (sceneColor_ && sceneTexture_) glDeleteTextures(1, &sceneColor_);
    if (sceneColor_ && !sceneTexture_) glDeleteRenderbuffers(1, &sceneColor_);
    // Zeroed handles make a second call harmless and let EnsureTarget see that there is no target.
    sceneFbo_ = sceneColor_ = sceneDepth_ = 0;
    sceneTexture_ = false;
}

void GlRenderer::BeginFrame(const FrameInfo& frame) {
    // At least one pixel each way, because DrawCamera and PixelOrtho divide by these, and no more
    // than the offscreen target can hold.
    width_ = std::clamp(frame.screenWidth, 1, maxTargetSize_);
    height_ = std::clamp(frame.screenHeight, 1, maxTargetSize_);
    if ((width_ != frame.screenWidth || height_ != frame.screenHeight) && !reportedTargetLimit_) {
        // Set once and not cleared here, so the warning does not repeat every frame.
        reportedTargetLimit_ = true;
        Log::Warning("Renderer: a screen of " + std::to_string(frame.screenWidth) + " x " +
                     std::to_string(frame.screenHeight) + " is beyond the driver's limit of " +
                     std::to_string(maxTargetSize_) + "; drawing " + std::to_string(width_) + " x " +
                     std::to_string(height_));
    }
    frame_ = frame.frame;
    drawCalls_ = 0;
    triangles_ = 0;
    // Capture refuses to read until EndFrame sets this again, which keeps half-drawn frames out.
    frameReady_ = false;
    batch_.ResetCounters();
    // glClear obeys the scissor rectangle, and one left on would limit the clear in DrawScene.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
}

// The order here is the picture's layering: cameras, canvases standing in the world, the step to
// the window, the other canvases, the overlay.
void GlRenderer::DrawScene(const SceneView& view) {
    // A 3D view with something in it goes through the scene target. Without a camera, or when the cameras
    // have nothing to draw but their background (no edges to smooth), the window gets it straight.
    const bool world = !view.cameras.empty() && HasContent(view) && PrepareWorld();
    // Framebuffer 0 is the window. DrawCamera scales its rectangle by viewWidth_ and viewHeight_,
    // so they must match what is bound here.
    glBindFramebuffer(GL_FRAMEBUFFER, world ? sceneFbo_ : 0);
    viewWidth_ = world ? targetWidth_ : width_;
    viewHeight_ = world ? targetHeight_ : height_;
    glViewport(0, 0, viewWidth_, viewHeight_);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // glClear leaves depth alone while depth writes are off, and the interface part below ends the
    // previous frame with them off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : view.cameras) DrawCamera(*camera, view);
    // Must come before PresentScene, while the target and its depth buffer are still there to hide
    // what stands behind meshes.
    if (world) DrawWorldCanvases(view);
    if (world) PresentScene();
    // The cameras and PresentScene leave their own viewport, depth and blend state, so the
    // interface sets everything it relies on.
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // World-space canvases are already in the picture when the target was used. Without it, for
    // example when the world programs failed, they are drawn here with the rest and no mesh hides
    // them.
    for (std::size_t i = 0; i < view.canvasCount; ++i)
        if (!world || !StandsInWorld(view.canvases[i])) DrawCanvas(view.canvases[i]);
    if (overlay_) {
        // The overlay is painted in window pixels, whatever transform the last canvas left in the
        // batch.
        batch_.SetTransform(PixelOrtho(width_, height_));
        ScreenPainter painter(*this);
        overlay_->Paint(painter);
    }
    // Draws what is still collected. The batch's counters are read afterwards so that they include
    // these last quads.
    batch_.Flush();
    drawCalls_ += batch_.drawCalls();
    triangles_ += batch_.triangles();
}

// The 3D view into the window: resolved when multisampled, filtered up when drawn at a lower resolution
// (which softens its edges on the way), else through the edge-smoothing pass.
void GlRenderer::PresentScene() {
    // After EnsureTarget has fallen back from multisampling, sceneTexture_ is true and the edge
    // pass below takes over.
    const bool scaled = targetWidth_ != width_ || targetHeight_ != height_;
    if (!sceneTexture_ || scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // A multisampled blit needs equal sizes on both sides; PrepareWorld sees to that by using
        // the full size whenever it asks for samples.
        glBlitFramebuffer(0, 0, targetWidth_, targetHeight_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          scaled ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ++drawCalls_;
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    edgeProgram_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    glUniform1i(edge_.scene, 0);
    glBindVertexArray(emptyVao_);
    // A single triangle without vertex data; the shader has to place its corners.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++drawCalls_;
    ++triangles_;
}

void GlRenderer::EndFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    frameReady_ = true;
    // Looking through the whole cache once in 60 frames is enough, as entries live much longer
    // than that.
    if (frame_ % 60 == 0) PurgeUnused();
}

// Reads the back buffer, whose content is undefined after a swap, so call it between EndFrame and
// the swap. The image comes out with its top row first.
bool GlRenderer::Capture(RgbaImage& out) {
    if (!frameReady_) return false;
    out.width = width_;
    out.height = height_;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    std::vector<std::uint8_t> rows(out.pixels.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Asks for rows without padding, to match the stride used below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const std::size_t stride = static_cast<std::size_t>(out.width) * 4;
    // GL hands over the bottom row first, so the rows are turned round: with a height of 3, row 0
    // comes from row 2.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.pixels[y * stride], &rows[(out.height - 1 - y) * stride], stride);
    // Blending leaves arbitrary alpha in the window; the saved image should be opaque.
    for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return true;
}

// Sends whole rows, because the atlas tracks changes by row and not by column. It runs before each
// batch flush and leaves atlasTexture_ bound on the active texture unit.
void GlRenderer::UploadAtlas() {
    if (!atlas_.dirty()) return;
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int top = atlas_.dirtyTop(), rows = atlas_.dirtyBottom() - atlas_.dirtyTop();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, FontAtlas::kSize, rows, GL_RED, GL_UNSIGNED_BYTE,
                    atlas_.pixels().data() + static_cast<std::size_t>(top) * FontAtlas::kSize);
    atlas_.MarkClean();
}

// Entries are keyed by address and may outlive their mesh or texture, so this looks at their age
// and does not touch the key's object. Each erase hands back the next iterator, which replaces the
// increment.
void GlRenderer::PurgeUnused() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsed > kPurgeAfterFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kPurgeAfterFrames) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// [SECTION] uploads

const GlRenderer::GpuMesh* GlRenderer::MeshFor(const Mesh& mesh) {
    // A mesh with nothing to draw gets no entry, and DrawRenderer skips it on null.
    if (mesh.vertexCount() == 0 || mesh.triangles().empty()) return nullptr;
    GpuMesh& gpu = meshes_[&mesh];
    gpu.lastUsed = frame_;
    // The address, the vertex buffer and the version together tell a changed or replaced mesh.
    if (gpu.vao && gpu.data == mesh.vertices().data() && gpu.version == mesh.version() &&
        gpu.vertexCount == mesh.vertexCount())
        return &gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    const int n = mesh.vertexCount();
    // An array counts only when it has one entry per vertex. Otherwise the normal points up, the
    // texture coordinate is zero and the colour is white, so the shader's inputs stay the same for
    // every mesh.
    const bool hasNormals = static_cast<int>(mesh.normals().size()) == n;
    const bool hasUv = static_cast<int>(mesh.uv().size()) == n;
    const bool hasColors = static_cast<int>(mesh.colors().size()) == n;
    // Twelve floats a vertex: position 3, normal 3, texture coordinate 2, colour 4.
    std::vector<float> data(static_cast<std::size_t>(n) * 12);
    for (int i = 0; i < n; ++i) {
        float* v = &data[static_cast<std::size_t>(i) * 12];
        Vector3 p = mesh.vertices()[i];
        Vector3 nn = hasNormals ? mesh.normals()[i] : Vector3(0, 1, 0);
        Vector2 uv = hasUv ? mesh.uv()[i] : Vector2(0, 0);
        Color c = hasColors ? mesh.colors()[i] : Color::white();
        const float values[12] = {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
        std::memcpy(v, values, sizeof values);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound first. That is why DrawRenderer
    // can draw after binding just the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    std::uintptr_t offset = 0;
    // The byte offsets come out as 0, 12, 24 and 32 in a stride of 48. The sizes must match the
    // order of the values packed above.
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += static_cast<std::uintptr_t>(sizes[a]) * sizeof(float);
    }
    // Unbound so that a later index buffer binding does not end up in this mesh's vertex array.
    glBindVertexArray(0);
    // Remembers what was uploaded, for the comparison at the next call.
    gpu.indexCount = static_cast<GLsizei>(mesh.triangles().size());
    gpu.data = mesh.vertices().data();
    gpu.version = mesh.version();
    gpu.vertexCount = n;
    return &gpu;
}

// Gives the GL texture for an image, uploading it when it is new or changed. Null and textures
// without pixels give the white one, so callers get something they can bind.
GLuint GlRenderer::TextureFor(const Texture* texture) {
    if (!texture || !texture->hasPixels()) return whiteTexture_;
    GpuTexture& gpu = textures_[texture];
    gpu.lastUsed = frame_;
    // Size is compared as well as address and version, because a different texture may later live
    // at the same address.
    if (gpu.id && gpu.data == texture->pixels().data() && gpu.version == texture->version() &&
        gpu.width == texture->width() && gpu.height == texture->height())
        return gpu.id;
    if (!gpu.id) glGenTextures(1, &gpu.id);
    std::vector<std::uint8_t> bytes(texture->pixels().size() * 4);
    // Colours are clamped to 0..1 before scaling, since a larger value would wrap round in a byte.
    // 0.25 becomes 63.75 and is stored as 64.
    for (std::size_t i = 0; i < texture->pixels().size(); ++i) {
        const Color& c = texture->pixels()[i];
        const float ch[4] = {c.r, c.g, c.b, c.a};
        for (int k = 0; k < 4; ++k)
            bytes[i * 4 + k] = static_cast<std::uint8_t>(std::lround(std::clamp(ch[k], 0.0f, 1.0f) * 255.0f));
    }
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool point = texture->filterMode == FilterMode::Point;
    const bool mips = texture->filterMode == FilterMode::Trilinear;
    if (mips)
        UploadWithMipmaps(texture->width(), texture->height(), std::move(bytes));
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bytes.data());
    // The mipmap filter goes only with the trilinear mode, the one that uploaded every level; on a
    // single level it would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point  ? GL_NEAREST
                    : mips ? GL_LINEAR_MIPMAP_LINEAR
                           : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    // Any mode other than clamp and mirror repeats.
    GLint wrap = texture->wrapMode == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                 : texture->wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu.data = texture->pixels().data();
    gpu.version = texture->version();
    gpu.width = texture->width();
    gpu.height = texture->height();
    return gpu.id;
}

// [SECTION] 3D

void GlRenderer::DrawCamera(const Camera& camera, const SceneView& view) {
    // The camera's screen rectangle where the view is drawn (the scene target may have a lower resolution).
    const float sx = static_cast<float>(viewWidth_) / static_cast<float>(width_),
                sy = static_cast<float>(viewHeight_) / static_cast<float>(height_);
    // With a target at half the window's size, a camera rectangle of 800 x 600 becomes 400 x 300.
    const Rect screen = camera.pixelRect();
    const Rect px(screen.x * sx, screen.y * sy, screen.width * sx, screen.height * sy);
    int x = static_cast<int>(std::lround(px.x)), y = static_cast<int>(std::lround(px.y));
    int w = std::max(1, static_cast<int>(std::lround(px.width))),
        h = std::max(1, static_cast<int>(std::lround(px.height)));
    glViewport(x, y, w, h);
    // The viewport does not limit glClear. Without the scissor, a camera with a small rectangle
    // would wipe what other cameras drew around it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);  // the sky fills what the opaque meshes leave, below
            break;
        case CameraClearFlags::SolidColor:
            glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the colours of earlier cameras but forgets their depth, so this camera's meshes
        // are drawn over them. With Nothing, the earlier depth can still hide them.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // Equal depth has to pass: the sky lies at the far plane, which is the very value the depth
    // buffer was cleared to.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Opaque meshes show only their outsides: faces turned away are not drawn (about half of every closed
    // mesh). Blended ones keep both sides, which shows through them.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Opaque meshes come first because they write the depth that the sky and everything blended
    // are then tested against.
    DrawRenderers(camera, view, viewProjection, false);
    glDisable(GL_CULL_FACE);
    if (camera.clearFlags == CameraClearFlags::Skybox) DrawSky(viewProjection);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended things are hidden by opaque meshes but must not hide one another, so they test depth
    // without writing it.
    glDepthMask(GL_FALSE);
    DrawBlobShadows(camera, view, viewProjection);
    DrawRenderers(camera, view, viewProjection, true);
    DrawParticles(camera, view, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void GlRenderer::DrawSky(const Matrix4x4& viewProjection) {
    // A frame with a sky and nothing else has not gone through PrepareWorld, so the programs may
    // still have to be built here.
    if (!WorldProgramsReady()) return;
    Color top = RenderSettings::skyTopColor, bottom = RenderSettings::skyBottomColor;
    // A skybox material replaces both colours; if it has no bottom colour, the one from the
    // settings stays.
    if (const auto& sky = RenderSettings::skybox) {
        top = sky->color;
        bottom = sky->GetColor(Material::kBottomColor, bottom);
    }
    // At the far plane, after the opaque meshes: the depth test leaves only the pixels nothing covers.
    glDepthMask(GL_FALSE);
    skyProgram_.Use();
    SetMatrix(sky_.inverseViewProjection, viewProjection.inverse());
    SetColor4(sky_.top, top);
    SetColor4(sky_.bottom, bottom);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, shaders::kSkyVertexCount);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++drawCalls_;
    triangles_ += shaders::kSkyVertexCount / 3;
}

void GlRenderer::DrawRenderers(const Camera& camera, const SceneView& view, const Matrix4x4& viewProjection,
                               bool transparent) {
    // Also skips setting up uniforms, which makes the call cheap for cameras that show just a sky
    // or particles.
    if (view.renderers.empty()) return;
    // A direction that can be normalised even without a light. Its colour starts black, so such a
    // scene gets no directional light.
    Vector3 toLight(0.3f, 0.85f, -0.45f);
    Color lightColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The first directional light in the list is the one used; further ones and other kinds are
    // passed over.
    for (const Light* light : view.lights) {
        if (light->type != LightType::Directional) continue;
        // The light shines along its forward axis, and the shader gets the opposite direction,
        // towards the light.
        toLight = -light->transform().forward();
        lightColor = Scaled(light->color, light->intensity);
        break;
    }
    toLight = toLight.normalized();
    Color ambient = Scaled(RenderSettings::ambientLight, RenderSettings::ambientIntensity);
    // The trilight mode is reduced to one colour, the mean of the ambient and equator colours: 0.4
    // and 0.2 give 0.3.
    if (RenderSettings::ambientMode == AmbientMode::Trilight)
        ambient = Scaled(Color((ambient.r + RenderSettings::ambientEquatorColor.r) * 0.5f,
                               (ambient.g + RenderSettings::ambientEquatorColor.g) * 0.5f,
                               (ambient.b + RenderSettings::ambientEquatorColor.b) * 0.5f, 1.0f),
                         1.0f);
    const Vector3 eye = camera.transform().position();
    // The mode travels as a number in the first component of the fog vector: 0 off, 1 linear, 2
    // exponential, 3 for any other mode.
    const float fogMode = !RenderSettings::fog                              ? 0.0f
                          : RenderSettings::fogMode == FogMode::Linear      ? 1.0f
                          : RenderSettings::fogMode == FogMode::Exponential ? 2.0f
                                                                            : 3.0f;
    // Uniform values belong to a program, so both need them. The loop ends with program 1 in use,
    // which the starting value of used relies on.
    for (int variant = 0; variant < 2; ++variant) {
        const MeshUniforms& u = mesh_[variant];
        meshPrograms_[variant].Use();
        SetMatrix(u.viewProjection, viewProjection);
        glUniform3f(u.lightDirection, toLight.x, toLight.y, toLight.z);
        SetColor3(u.lightColor, lightColor);
        SetColor3(u.ambient, ambient);
        glUniform3f(u.cameraPosition, eye.x, eye.y, eye.z);
        SetColor4(u.fogColor, RenderSettings::fogColor);
        glUniform4f(u.fog, fogMode, RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                    RenderSettings::fogEndDistance);
        glUniform1i(u.texture, 0);
    }
    glActiveTexture(GL_TEXTURE0);

    int used = 1;  // the textured program is the one in use
    const Frustum frustum(viewProjection);
    visible_.clear();
    for (Renderer* renderer : view.renderers) {
        // The layer picks one bit of the mask: layer 5 tests 0x20. Masking with 31 keeps the shift
        // within the width of the integer.
        if ((camera.cullingMask & (1u << (renderer->gameObject().layer() & 31))) == 0) continue;
        if (renderer->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        // A renderer without exact bounds is not culled, as it might be visible after all. It gets
        // distance 0 and so sorts to the front of the opaque pass.
        const bool exact = renderer->boundsAreExact();
        const Bounds bounds = exact ? renderer->bounds() : Bounds{};
        if (exact && !frustum.Intersects(bounds)) continue;
        // Squared distance orders the same way as distance and saves a square root.
        visible_.push_back({renderer, exact ? (bounds.center - eye).sqrMagnitude() : 0.0f});
    }
    // Opaque meshes nearest first, so the depth test spares the pixels they hide; blended ones keep the
    // scene's order.
    if (!transparent)
        std::stable_sort(
            visible_.begin(), visible_.end(),
            [](const VisibleRenderer& a, const VisibleRenderer& b) { return a.distance < b.distance; });
    for (const VisibleRenderer& item : visible_) DrawRenderer(*item.renderer, transparent, used);
    glBindVertexArray(0);
}

// Draws the mesh once for each material that belongs to this pass. used carries the program in use
// from one renderer to the next and must match the GL state on entry.
void GlRenderer::DrawRenderer(Renderer& renderer, bool transparent, int& used) {
    const Mesh* mesh = renderer.drawnMesh();
    if (!mesh) return;
    // Skinned meshes are posed on the CPU each frame and drawn in the renderer's local space.
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer);
    if (skinned && !skinned->bones.empty()) {
        // One posed mesh is kept per renderer and reused, so its GPU buffers are refilled instead
        // of created anew.
        auto& posed = skinned_[&renderer];
        if (!posed) posed = std::make_unique<Mesh>();
        // Posed in the opaque pass alone; the blended pass reuses the result, so DrawCamera has to
        // run the opaque pass first.
        if (!transparent) skinned->BakeMesh(*posed, true);
        mesh = posed.get();
    }
    const GpuMesh* gpu = MeshFor(*mesh);
    if (!gpu) return;
    const Matrix4x4& model = renderer.transform().localToWorldMatrix();
    // The winding matters only while back faces are culled, which DrawCamera does for the opaque
    // pass.
    if (!transparent) glFrontFace(FrontFace(model));
    glBindVertexArray(gpu->vao);
    const auto& materials = renderer.sharedMaterials();
    // A renderer without materials still gets one pass, in light grey. Each pass draws all the
    // triangles of the mesh.
    const std::size_t passes = std::max<std::size_t>(1, materials.size());
    for (std::size_t i = 0; i < passes; ++i) {
        const Material* material = i < materials.size() ? materials[i].get() : nullptr;
        Color color = material ? material->color : Color(0.8f, 0.8f, 0.8f, 1.0f);
        // Sends each material to exactly one of the two passes: alpha 1 to the opaque one, alpha
        // 0.5 to the blended one. The threshold leaves room for rounding just below 1.
        if ((color.a < 0.999f) != transparent) continue;
        const GLuint texture = TextureFor(material ? material->mainTexture.get() : nullptr);
        const int variant = texture == whiteTexture_ ? 0 : 1;
        // Switches programs only when the variant changes, and records the new one for the
        // renderers that follow.
        if (variant != used) meshPrograms_[used = variant].Use();
        const MeshUniforms& u = mesh_[variant];
        SetMatrix(u.model, model);
        SetColor4(u.color, color);
        Color emission =
            material ? material->GetColor(Material::kEmissionColor, Color(0, 0, 0, 1)) : Color(0, 0, 0, 1);
        SetColor3(u.emission, emission);
        if (material)
            glUniform4f(u.texST, material->mainTextureScale.x, material->mainTextureScale.y,
                        material->mainTextureOffset.x, material->mainTextureOffset.y);
        else
            glUniform4f(u.texST, 1, 1, 0, 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Null is an offset into the index buffer held by the bound vertex array, not a missing
        // pointer.
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
        triangles_ += gpu->indexCount / 3;
    }
}

// A body is an object that moves on its own: one with a rigid body or an animator. Its renderers below it
// share one round shadow on the ground under it.
void GlRenderer::DrawBlobShadows(const Camera& camera, const SceneView& view,
                                 const Matrix4x4& viewProjection) {
    // Collects one footprint per body first, then turns them all into squares that go out in a
    // single draw.
    bodies_.clear();
    for (Renderer* renderer : view.renderers) {
        if (renderer->shadowCastingMode == ShadowCastingMode::Off) continue;
        if ((camera.cullingMask & (1u << (renderer->gameObject().layer() & 31))) == 0) continue;
        const Transform* root = nullptr;
        // Climbs from the renderer itself to the nearest object with a body or an animator, so the
        // parts of a figure meet at the same root.
        for (const Transform* t = &renderer->transform(); t; t = t->parent()) {
            const GameObject& go = t->gameObject();
            if (go.GetComponent<Rigidbody>() || go.GetComponent<Animator>()) {
                root = t;
                break;
            }
        }
        // Fixed scenery has no such root and gets no blob.
        if (!root) continue;
        Bounds b = renderer->bounds();
        Vector3 mn = b.min(), mx = b.max();
        auto it =
            std::find_if(bodies_.begin(), bodies_.end(), [&](const Body& body) { return body.root == root; });
        if (it == bodies_.end()) {
            // The top of the bounds is not kept, because the shadow needs just the footprint and
            // the lowest height.
            bodies_.push_back({root, mn.x, mn.y, mn.z, mx.x, mx.z});
        } else {
            // Widens the footprint to take in this renderer as well.
            it->minX = std::min(it->minX, mn.x);
            it->minY = std::min(it->minY, mn.y);
            it->minZ = std::min(it->minZ, mn.z);
            it->maxX = std::max(it->maxX, mx.x);
            it->maxZ = std::max(it->maxZ, mx.z);
        }
    }
    sprites_.clear();
    for (const Body& body : bodies_) {
        float cx = (body.minX + body.maxX) * 0.5f, cz = (body.minZ + body.maxZ) * 0.5f;
        // 0.6 of the longer side, where 0.5 would just reach the edges. A footprint of 2 x 1 gives
        // 1.2, a square 2.4 across.
        float r = std::max(body.maxX - body.minX, body.maxZ - body.minZ) * 0.6f;
        // Lifted slightly, since a square level with the ground would flicker against it in the
        // depth test.
        float y = body.minY + 0.02f;
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // Two triangles, 0 1 2 and 0 2 3, share the diagonal. The corner signs also give the
        // texture coordinates: -1 becomes 0 and 1 stays 1.
        for (int k : {0, 1, 2, 0, 2, 3})
            sprites_.push_back({{cx + corners[k][0] * r, y, cz + corners[k][1] * r},
                                {corners[k][0] * 0.5f + 0.5f, corners[k][1] * 0.5f + 0.5f},
                                {0.0f, 0.0f, 0.0f, 0.35f}});
    }
    FlushSprites(viewProjection, whiteTexture_, SpriteShape::Blob);
}

void GlRenderer::DrawParticles(const Camera& camera, const SceneView& view, const Matrix4x4& viewProjection) {
    // Squares spanned by the camera's own right and up axes face it from wherever it looks.
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    for (ParticleSystem* system : view.particleSystems) {
        if ((camera.cullingMask & (1u << (system->gameObject().layer() & 31))) == 0) continue;
        const Material* material = system->material.get();
        Color tint = material ? material->color : Color::white();
        const Texture* texture = material ? material->mainTexture.get() : nullptr;
        // Each system is flushed separately, because its material decides the texture and the
        // shape.
        sprites_.clear();
        for (const Particle& p : system->particles()) {
            Vector3 c = system->WorldPosition(p);
            float half = p.size * 0.5f;
            Color color = Times(p.color, tint);
            const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k : {0, 1, 2, 0, 2, 3}) {
                Vector3 at = c + right * (corners[k][0] * half) + up * (corners[k][1] * half);
                sprites_.push_back({{at.x, at.y, at.z},
                                    {corners[k][0] * 0.5f + 0.5f, corners[k][1] * 0.5f + 0.5f},
                                    {color.r, color.g, color.b, color.a}});
            }
        }
        // A texture without pixels is treated like none: the particles become discs in their own
        // colour.
        FlushSprites(viewProjection, texture && texture->hasPixels() ? TextureFor(texture) : whiteTexture_,
                     texture && texture->hasPixels() ? SpriteShape::Textured : SpriteShape::Disc);
    }
}

// Draws and empties sprites_, which the shadows and particles share. Depth and blending stay as
// the caller set them.
void GlRenderer::FlushSprites(const Matrix4x4& viewProjection, GLuint texture, SpriteShape shape) {
    if (sprites_.empty()) return;
    const int kind = static_cast<int>(shape);
    spritePrograms_[kind].Use();
    SetMatrix(sprite_[kind].viewProjection, viewProjection);
    glUniform1i(sprite_[kind].texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    // Gives the buffer fresh contents at every flush, so the driver need not wait for an earlier
    // draw that still reads the old ones.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites_.size() * sizeof(SpriteVertex)),
                 sprites_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sprites_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
    triangles_ += static_cast<std::int64_t>(sprites_.size() / 3);
    // Leaves the vector's capacity in place for the next user.
    sprites_.clear();
}

// [SECTION] UI

Matrix4x4 GlRenderer::CanvasToClip(const Canvas& canvas) const {
    // Without a camera the canvas is laid out in window pixels. That covers the remaining render
    // modes, and also a camera canvas whose camera is missing.
    const Camera* camera = nullptr;
    if (canvas.renderMode == RenderMode::ScreenSpaceCamera) camera = canvas.eventCamera();
    if (canvas.renderMode == RenderMode::WorldSpace)
        camera = canvas.worldCamera ? canvas.worldCamera.get() : Camera::main();
    return camera ? camera->projectionMatrix() * camera->worldToCameraMatrix() : PixelOrtho(width_, height_);
}

void GlRenderer::DrawCanvas(const CanvasView& view) {
    if (!view.canvas) return;
    const Matrix4x4 toClip = CanvasToClip(*view.canvas);
    // List order is drawing order: depth is not written, so a later graphic covers an earlier one.
    for (Graphic* graphic : view.graphics) DrawGraphic(*graphic, toClip, 1.0f);
}

// Decides whether the offscreen target is worth using. It asks for presence and not visibility, so
// renderers outside every camera's view count too.
bool GlRenderer::HasContent(const SceneView& view) {
    if (!view.renderers.empty() || !view.particleSystems.empty()) return true;
    for (std::size_t i = 0; i < view.canvasCount; ++i)
        if (StandsInWorld(view.canvases[i])) return true;
    return false;
}

bool GlRenderer::StandsInWorld(const CanvasView& view) {
    return view.canvas && view.canvas->renderMode == RenderMode::WorldSpace;
}

// Canvases standing in the world go into the 3D view, where the meshes in front of them hide them as the
// meshes hide each other.
void GlRenderer::DrawWorldCanvases(const SceneView& view) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Graphics of a canvas lie in one plane and would fight over depth if they wrote it; testing
    // alone lets meshes in front hide them.
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (std::size_t i = 0; i < view.canvasCount; ++i)
        if (StandsInWorld(view.canvases[i])) DrawCanvas(view.canvases[i]);
    // Must happen here, while the target is bound and the depth test is on. Quads left in the
    // batch would come out later in the window, in front of everything.
    batch_.Flush();
    glDisable(GL_DEPTH_TEST);
}

void GlRenderer::DrawGraphic(Graphic& graphic, const Matrix4x4& canvasToClip, float) {
    RectTransform* rt = graphic.rectTransform();
    if (!rt) return;
    Color color = graphic.color;
    // InheritedAlpha replaces the colour's own alpha instead of multiplying it.
    color.a = graphic.InheritedAlpha();
    // The tint reaches only the graphic the button names as its target, not others on the same
    // object.
    if (const Button* button = graphic.gameObject().GetComponent<Button>();
        button && button->targetGraphic.get() == &graphic) {
        Color tint = button->currentTint();
        color = Times(color, tint);
    }
    if (color.a <= 0.001f) return;
    const Rect rect = rt->rect();
    // An empty rectangle shows nothing, and DrawImage divides by the height when it keeps an
    // aspect.
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    const Matrix4x4 localToClip = canvasToClip * graphic.transform().localToWorldMatrix();
    if (OffScreen(localToClip, rect)) return;
    batch_.SetTransform(localToClip);
    // Measured at the rectangle's centre, so an element tilted in perspective gets one scale for
    // its whole area.
    float ppu = PixelsPerUnit(localToClip, rect.center(), width_, height_);
    DrawWithEffects(graphic, rect, color, ppu, localToClip);
}

// Drop shadows and outlines draw the graphic again, offset and recoloured, below it.
void GlRenderer::DrawWithEffects(Graphic& graphic, const Rect& rect, Color color, float ppu,
                                 const Matrix4x4& localToClip) {
    effects_.clear();  // GetComponents appends
    graphic.gameObject().GetComponents<Shadow>(effects_);
    for (const Shadow* effect : effects_) {
        if (!effect->isActiveAndEnabled()) continue;
        Color shadow = effect->effectColor;
        // With a graphic at alpha 0.5, a shadow at 0.8 is drawn at 0.4, so the two fade together.
        if (effect->useGraphicAlpha) shadow.a *= color.a;
        const Vector2 d = effect->effectDistance;
        const bool outline = dynamic_cast<const Outline*>(effect) != nullptr;
        // A plain shadow uses the first offset only. An outline draws all four diagonals, which
        // together surround the graphic.
        const Vector2 offsets[4] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
        for (int i = 0; i < (outline ? 4 : 1); ++i) {
            // Moves the origin along the graphic's own axes before projection, so the offset turns
            // and scales with the graphic and no quad needs changing.
            Matrix4x4 shifted = localToClip;
            for (int r = 0; r < 4; ++r)
                shifted.at(r, 3) += localToClip.at(r, 0) * offsets[i].x + localToClip.at(r, 1) * offsets[i].y;
            batch_.SetTransform(shifted);
            DrawBody(graphic, rect, shadow, ppu);
        }
    }
    // Back to the unshifted transform. The graphic itself comes last so that it covers its
    // effects.
    batch_.SetTransform(localToClip);
    DrawBody(graphic, rect, color, ppu);
}

void GlRenderer::DrawBody(Graphic& graphic, const Rect& rect, Color color, float ppu) {
    // The kind decides how it is drawn; a graphic of none of these three kinds adds nothing to the
    // batch.
    if (auto* text = dynamic_cast<Text*>(&graphic))
        DrawText(*text, rect, color, ppu);
    else if (auto* raw = dynamic_cast<RawImage*>(&graphic))
        DrawRawImage(*raw, rect, color);
    else if (auto* image = dynamic_cast<Image*>(&graphic))
        DrawImage(*image, rect, color, ppu);
}

void GlRenderer::DrawImage(const Image& image, const Rect& rect, Color color, float ppu) {
    UiQuad q;
    q.local = rect;
    q.shape = rect;
    q.color = color;
    if (image.type == Image::Type::Filled) {
        q.fillAmount = image.fillAmount();
        q.fillMethod = static_cast<int>(image.fillMethod);
        q.fillOrigin = image.fillOrigin;
        q.fillClockwise = image.fillClockwise;
        // An empty fill shows nothing at all, not even an icon.
        if (q.fillAmount <= 0.0f) return;
    }
    const Sprite* sprite = image.sprite.get();
    if (auto* rounded = dynamic_cast<const RoundedImage*>(&image))
        q.radii = rounded->FittedRadii(rect.width, rect.height);
    if (sprite && sprite->isBuiltIn()) {
        // Half the shorter side rounds a square into a circle and a longer rectangle into a pill.
        if (sprite->IsBuiltIn(Sprite::kCircle)) {
            float r = std::min(rect.width, rect.height) * 0.5f;
            q.radii = {r, r, r, r};
        } else if (sprite->IsBuiltIn(Sprite::kRoundedRect) && !dynamic_cast<const RoundedImage*>(&image)) {
            // A quarter of the shorter side: 80 x 40 gives 10. A RoundedImage is left out because
            // its own radii are already set.
            float r = std::min(rect.width, rect.height) * 0.25f;
            q.radii = {r, r, r, r};
        } else if (!sprite->IsBuiltIn(Sprite::kRoundedRect)) {
            // Any other built-in name is an icon, made of glyph quads, so the quad prepared here
            // is dropped.
            DrawIcon(sprite->builtInName(), rect, color, ppu);
            return;
        }
    } else if (sprite && sprite->art) {
        // Artwork is drawn on a square; a kept aspect centres that square in the rectangle.
        Rect fitted = rect;
        if (image.preserveAspect) {
            const float side = std::min(rect.width, rect.height);
            fitted =
                Rect(rect.x + (rect.width - side) * 0.5f, rect.y + (rect.height - side) * 0.5f, side, side);
        }
        q.local = q.shape = fitted;
        q.mode = UiMode::Textured;
        // The raster is made for the fitted square at its size on screen, and the quad's colour
        // tints it.
        q.texture = TextureFor(ArtTexture(*sprite->art, fitted, ppu));
    } else if (sprite && sprite->texture) {
        q.mode = UiMode::Textured;
        q.texture = TextureFor(sprite->texture.get());
        const float tw = static_cast<float>(sprite->texture->width()),
                    th = static_cast<float>(sprite->texture->height());
        // Turns the sprite's pixels into a fraction of the texture: (64, 0, 32, 32) on 128 x 64
        // gives (0.5, 0, 0.25, 0.5).
        q.uv =
            Rect(sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.width / tw, sprite->rect.height / th);
        if (image.preserveAspect && sprite->rect.height > 0.0f) {
            float aspect = sprite->rect.width / sprite->rect.height;
            Rect fitted = rect;
            // Shrinks the side that is too long and centres it. A square sprite in 200 x 100
            // becomes 100 wide, moved in by 50.
            if (rect.width / rect.height > aspect) {
                fitted.width = rect.height * aspect;
                fitted.x = rect.x + (rect.width - fitted.width) * 0.5f;
            } else {
                fitted.height = rect.width / aspect;
                fitted.y = rect.y + (rect.height - fitted.height) * 0.5f;
            }
            q.local = q.shape = fitted;
        }
    }
    // An image without a sprite arrives here with no texture set and is drawn as a plain shape in
    // its colour.
    batch_.Add(q);
}

const Texture* GlRenderer::ArtTexture(const VectorArt& art, const Rect& rect, float ppu) {
    // Sizes step by 8 pixels so that a popping or shrinking element reuses a few rasters.
    auto pixels = [ppu](float units) {
        // 45 units at 1.5 pixels each are 67.5 pixels, which rounds up to 72. The clamp gives tiny
        // art 8 pixels and keeps huge art at 1024.
        const int n = static_cast<int>(std::ceil(units * ppu / 8.0f)) * 8;
        return std::clamp(n, 8, 1024);
    };
    const int w = pixels(rect.width), h = pixels(rect.height);
    // The key holds the art's address and both pixel sizes. The map shares ownership, so the
    // returned pointer stays good while the entry does.
    std::shared_ptr<Texture>& texture = artTextures_[{&art, w, h}];
    if (texture) return texture.get();
    std::vector<std::uint8_t> coverage;
    // One byte of coverage per pixel comes back and becomes the alpha of a white texture, which
    // leaves the colour to the quad.
    art.Rasterize(w, h, coverage);
    texture = std::make_shared<Texture>(w, h);
    // Repeating would let linear filtering blend in the opposite edge along the border.
    texture->wrapMode = TextureWrapMode::Clamp;
    texture->filterMode = FilterMode::Bilinear;
    std::vector<Color> colors(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i)
        colors[i] = Color(1.0f, 1.0f, 1.0f, static_cast<float>(coverage[i]) / 255.0f);
    texture->SetPixels(colors);
    texture->Apply();
    return texture.get();
}

void GlRenderer::DrawIcon(NameHash icon, const Rect& rect, Color color, float ppu) {
    // Built at the first call and kept, in the order of kIcons, so one index serves both lists. A
    // name not in the table draws nothing.
    static const std::vector<NameHash> hashes = [] {
        std::vector<NameHash> out;
        for (const IconGlyphs& entry : kIcons)
            out.push_back(HashName(std::string(Sprite::kIconPrefix) + entry.id));
        return out;
    }();
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        const IconGlyphs& entry = kIcons[i];
        if (hashes[i] != icon) continue;
        int face = atlas_.FaceFor(nullptr, FontStyle::Bold);
        std::string text = entry.fallback;
        for (char32_t cp : entry.codePoints) {
            // HasGlyph is false for a negative face, so with no font the fallback letters stay.
            // The first code point found ends the search.
            if (cp != 0 && atlas_.HasGlyph(face, cp)) {
                text.clear();
                // UTF-8 of the code point.
                if (cp < 0x800) {
                    text += static_cast<char>(0xC0 | (cp >> 6));
                    text += static_cast<char>(0x80 | (cp & 0x3F));
                } else if (cp < 0x10000) {
                    // 0x2699 becomes E2 9A 99: four bits in the first byte and six in each of the
                    // others.
                    text += static_cast<char>(0xE0 | (cp >> 12));
                    text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    text += static_cast<char>(0x80 | (cp & 0x3F));
                } else {
                    text += static_cast<char>(0xF0 | (cp >> 18));
                    text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                    text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    text += static_cast<char>(0x80 | (cp & 0x3F));
                }
                break;
            }
        }
        TextLook look;
        look.text = text;
        look.style = FontStyle::Bold;
        look.alignment = TextAnchor::MiddleCenter;
        look.wrap = false;
        look.truncate = false;
        look.bestFit = true;
        look.minSize = 4;
        // Nine tenths of the shorter side, so a 40 x 60 rectangle allows up to 36. The fitting
        // starts no lower than 4.
        look.maxSize = static_cast<int>(std::min(rect.width, rect.height) * 0.9f);
        // layout_ is shared by icons and texts and is overwritten each time, so its glyphs go into
        // the batch straight away.
        layout_.Layout(atlas_, look, rect, ppu);
        AddGlyphs(batch_, layout_, color);
        return;
    }
}

void GlRenderer::DrawRawImage(const RawImage& image, const Rect& rect, Color color) {
    UiQuad q;
    q.local = q.shape = rect;
    q.color = color;
    q.mode = UiMode::Textured;
    // Without a texture this is the white one, and the rectangle is filled with the plain colour.
    q.texture = TextureFor(image.texture.get());
    q.uv = image.uvRect;
    batch_.Add(q);
}

void GlRenderer::DrawText(const Text& text, const Rect& rect, Color color, float ppu) {
    // Laid out anew at each call, so a shadow or outline repeats the layout for every copy it
    // draws.
    layout_.Layout(atlas_, LookOf(text), rect, ppu);
    AddGlyphs(batch_, layout_, color);
}

// [SECTION] overlay painting

ScreenPainter::ScreenPainter(GlRenderer& renderer) : renderer_(renderer) {
    // DejaVuFileFor recognises this name. Label asks for bold, so the DejaVu fallback is the bold
    // face.
    font_.name = "DejaVu Sans";
}

// Rectangles are in window pixels, y up, because DrawScene sets the pixel transform just before
// painting.
void ScreenPainter::Panel(const Rect& rect, float radius, Color color) {
    UiQuad q;
    q.local = q.shape = rect;
    q.radii = {radius, radius, radius, radius};
    q.color = color;
    renderer_.batch().Add(q);
}

void ScreenPainter::Label(const Rect& rect, std::string_view text, int pixelSize, Color color,
                          TextAnchor anchor, bool wrap) {
    TextLook look;
    look.text = text;
    // The look just points to font_, which belongs to the painter and outlives the layout call
    // below.
    look.font = &font_;
    look.style = FontStyle::Bold;
    look.fontSize = pixelSize;
    look.alignment = anchor;
    look.wrap = wrap;
    look.truncate = false;
    TextLayout& layout = renderer_.scratchLayout();
    // One unit is one pixel under the overlay's transform, hence the scale of 1. The layout is the
    // one DrawText uses too, so its glyphs are copied out at once.
    layout.Layout(renderer_.atlas(), look, rect, 1.0f);
    AddGlyphs(renderer_.batch(), layout, color);
}

}  // namespace engine::gl
