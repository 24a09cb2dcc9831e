// The renderer's core: its programs, the scene target, the frame from start to capture, and the view drawn
// into the window (resolved, filtered up or edge-smoothed).
#include "gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "gl/DrawMath.h"
#include "gl/Shaders.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Texture.h"
#include "platform/render/VectorArt.h"

namespace engine::gl {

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
                                "\n#define SKY_ROWS " + std::to_string(shaders::kSkyRows) +
                                "\n#define SKY_FADE_LOW " + std::to_string(shaders::kSkyFadeLow) +
                                "\n#define SKY_FADE_HIGH " + std::to_string(shaders::kSkyFadeHigh) + "\n";
    if (!skyProgram_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, skyGrid)) return false;
    sky_ = {skyProgram_.Uniform("uInverseViewProjection"), skyProgram_.Uniform("uTop"),
            skyProgram_.Uniform("uBottom")};
    // Meshes without a texture skip the texture read: one program each way.
    if (!meshPrograms_[0].Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment) ||
        !meshPrograms_[1].Build("textured mesh", shaders::kMeshVertex, shaders::kMeshFragment,
                                "#define TEXTURED\n") ||
        !edgeProgram_.Build("edge", shaders::kEdgeVertex, shaders::kEdgeFragment))
        return false;
    for (int variant = 0; variant < 2; ++variant) {
        const GlProgram& m = meshPrograms_[variant];
        mesh_[variant] = {m.Uniform("uModel"),          m.Uniform("uViewProjection"), m.Uniform("uTexST"),
                          m.Uniform("uTexture"),        m.Uniform("uColor"),          m.Uniform("uEmission"),
                          m.Uniform("uLightDirection"), m.Uniform("uLightColor"),     m.Uniform("uAmbient"),
                          m.Uniform("uCameraPosition"), m.Uniform("uFogColor"),       m.Uniform("uFog")};
    }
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

void GlRenderer::PrepareTarget() {
    const int samples = QualitySettings::antiAliasing > 1 ? QualitySettings::antiAliasing : 0;
    // A lower resolution is for the single-sampled path; a multisampled view is resolved at full size.
    const float scale = samples > 1 ? 1.0f : std::clamp(QualitySettings::renderScale, 0.25f, 1.0f);
    EnsureTarget(std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale))),
                 std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale))), samples);
}

void GlRenderer::StartUiProgram(UiShader shader) {
    GlProgram& program = uiPrograms_[static_cast<int>(shader)];
    if (!program.started())
        program.Start("ui", shaders::kUiVertex, shaders::kUiFragment,
                      shaders::kUiVariants[static_cast<int>(shader)]);
}

void GlRenderer::StartPrograms() {
    for (UiShader shader : {UiShader::Shape, UiShader::Textured, UiShader::Glyph}) StartUiProgram(shader);
    glFlush();  // on its way to the driver now, not at the next question
}

bool GlRenderer::BuildUiProgram(UiShader shader) {
    const int kind = static_cast<int>(shader);
    if (uiProgramStates_[kind] == ProgramState::NotBuilt) {
        GlProgram& program = uiPrograms_[kind];
        StartUiProgram(shader);
        const bool built = program.Finish();
        uiProgramStates_[kind] = built ? ProgramState::Built : ProgramState::Failed;
        if (built)
            batch_.SetProgram(shader, {program.id(), program.Uniform("uTexture"), program.Uniform("uAtlas")});
        else
            Log::Error("Renderer: one kind of interface quad cannot be drawn; it is left out");
    }
    return uiProgramStates_[kind] == ProgramState::Built;
}

bool GlRenderer::DrawsStraight() const {
    return windowDepth_ && QualitySettings::antiAliasing <= 1 && QualitySettings::renderScale >= 1.0f &&
           !QualitySettings::edgeSmoothing;
}

namespace {

// Whether the window's framebuffer has a depth buffer (the browser's canvas may not).
bool WindowHasDepth() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint type = GL_NONE, bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &type);
    if (type != GL_NONE)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                              &bits);
    while (glGetError() != GL_NO_ERROR) {
    }
    return bits >= 16;
}

}  // namespace

bool GlRenderer::Init() {
    // One interface program tells whether this driver builds them at all; the others follow on first use.
    if (!BuildUiProgram(UiShader::Shape)) return false;
    glGenVertexArrays(1, &emptyVao_);
    windowDepth_ = WindowHasDepth();
    // The offscreen target is a texture and renderbuffers: it can be no larger than either allows.
    GLint maxTexture = 0, maxRenderbuffer = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    if (maxTexture > 0 && maxRenderbuffer > 0) maxTargetSize_ = std::min(maxTexture, maxRenderbuffer);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kSize, FontAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlasRowsUploaded_ = 0;

    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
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
    batch_.SetAtlas(atlasTexture_);
    batch_.SetWhiteTexture(whiteTexture_);
    batch_.SetBeforeFlush([this](UiShader shader) {
        BuildUiProgram(shader);
        UploadAtlas();
    });
    if (atlas_.FaceFor(nullptr, FontStyle::Bold) < 0)
        Log::Warning("Renderer: no font face; texts are not drawn");
    return true;
}

// [SECTION] frame and target

namespace {
constexpr GLenum kSceneDepthFormat = GL_DEPTH_COMPONENT24;
}  // namespace

void GlRenderer::EnsureTarget(int width, int height, int samples) {
    if (sceneFbo_ && width == targetWidth_ && height == targetHeight_ && samples == targetSamples_) return;
    DestroyTarget();
    targetWidth_ = width;
    targetHeight_ = height;
    targetSamples_ = samples;
    glGenFramebuffers(1, &sceneFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    // Depth without stencil (nothing draws with stencil): a combined depth-stencil word would have its
    // stencil bits kept at every depth clear and depth write, which a software rasteriser pays per sample.
    glGenRenderbuffers(1, &sceneDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    if (samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, kSceneDepthFormat, width, height);
        glGenRenderbuffers(1, &sceneColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        // A driver may give more samples than asked: llvmpipe has only 4, which costs about twice as much
        // as 2 would.
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &givenSamples_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, kSceneDepthFormat, width, height);
        glGenTextures(1, &sceneColor_);
        glBindTexture(GL_TEXTURE_2D, sceneColor_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
        sceneTexture_ = true;
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete && samples > 1) {
        Log::Warning("Renderer: multisampling unavailable; smoothing edges without it");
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

void GlRenderer::DrawScene(const SceneView& view) {
    // A 3D view with something in it is drawn straight into the window when the quality level and the
    // window allow it, else through the scene target. Without a camera, or when the cameras have nothing to
    // draw but their background (no edges to smooth), the window gets it straight.
    const bool world = !view.cameras.empty() && HasContent(view) && WorldProgramsReady();
    if (!interfaceLaidOut_) LayOutInterface(view, world);
    const bool throughTarget = world && !DrawsStraight();
    if (throughTarget) PrepareTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, throughTarget ? sceneFbo_ : 0);
    viewWidth_ = throughTarget ? targetWidth_ : width_;
    viewHeight_ = throughTarget ? targetHeight_ : height_;
    viewSamples_ = throughTarget && !sceneTexture_ ? givenSamples_ : 0;
    viewSamplesAsked_ = throughTarget && !sceneTexture_ ? targetSamples_ : 0;
    glViewport(0, 0, viewWidth_, viewHeight_);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : view.cameras) DrawCamera(*camera, view);
    if (world) DrawWorldCanvases(view);
    if (throughTarget) PresentScene();
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawInterface(view, world);
    drawCalls_ += batch_.drawCalls();
    triangles_ += batch_.triangles();
}

// The screen's canvases (those standing in the 3D view are drawn with it), then the overlay.
void GlRenderer::DrawInterface(const SceneView& view, bool world) {
    for (std::size_t i = 0; i < view.canvasCount; ++i)
        if (!world || !StandsInWorld(view.canvases[i])) DrawCanvas(view.canvases[i]);
    if (overlay_) {
        batch_.SetTransform(PixelOrtho(width_, height_));
        ScreenPainter painter(*this);
        overlay_->Paint(painter);
    }
    batch_.Flush();
}

// The first frame goes through its interface once without drawing, so that the glyphs of all its texts are
// in the atlas and uploaded before anything is drawn. Glyphs uploaded between draws that read the atlas make
// the software rasteriser finish those draws first, on the boot screen three times over.
void GlRenderer::LayOutInterface(const SceneView& view, bool world) {
    interfaceLaidOut_ = true;
    batch_.SetDiscarding(true);
    DrawInterface(view, world);
    batch_.SetDiscarding(false);
    UploadAtlas();
}

// The 3D view into the window: resolved when multisampled, filtered up when drawn at a lower resolution
// (which softens its edges on the way), through the edge-smoothing pass when the quality level asks for it,
// else copied.
void GlRenderer::PresentScene() {
    const bool scaled = targetWidth_ != width_ || targetHeight_ != height_;
    if (!sceneTexture_ || scaled || !QualitySettings::edgeSmoothing) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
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

// The changed rows, every row between them and those uploaded before (still empty in the atlas, without
// contents in the texture) and one row below them, which a glyph's filtering reaches at its lower edge.
void GlRenderer::UploadAtlas() {
    if (!atlas_.dirty()) return;
    const int top = std::min(atlas_.dirtyTop(), atlasRowsUploaded_);
    const int bottom = std::min(FontAtlas::kSize, atlas_.dirtyBottom() + 1);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, FontAtlas::kSize, bottom - top, GL_RED, GL_UNSIGNED_BYTE,
                    atlas_.pixels().data() + static_cast<std::size_t>(top) * FontAtlas::kSize);
    atlasRowsUploaded_ = std::max(atlasRowsUploaded_, bottom);
    atlas_.MarkClean();
}

}  // namespace engine::gl
