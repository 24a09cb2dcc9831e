#pragma once
// The OpenGL back end of the runtime's rendering and UI model: cameras with sky, lit meshes, fog, blob
// shadows under moving bodies and particle billboards, then the UI canvases in order. Only what a camera
// can see is drawn; the 3D view has clean edges from multisampling (when the quality level asks for it), from
// being filtered up to the screen (when the quality level draws it at a lower resolution), or from a cheaper
// edge-smoothing pass, or else is drawn straight into the window at full size; the UI draws its own smooth
// edges at full resolution.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "gl/FontAtlas.h"
#include "gl/GlApi.h"
#include "gl/GlProgram.h"
#include "gl/RgbaImage.h"
#include "gl/TextLayout.h"
#include "gl/UiBatch.h"
#include "platform/render/BlobShadows.h"
#include "platform/render/RendererBackend.h"

namespace engine {
class Mesh;
class Texture;
class VectorArt;
class Material;
class Image;
class RawImage;
class Text;
class Shadow;
class Transform;
}  // namespace engine

namespace engine::gl {

class ScreenPainter;

// Draws on top of the finished scene in screen pixels (the dialog and ad overlays).
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;
    virtual void Paint(ScreenPainter& painter) = 0;
};

class GlRenderer : public RendererBackend {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current GL context; false (logged) when the interface's plain-shape program does not build.
    // The other interface programs are built when a frame first draws their kind of quad, the programs of
    // the 3D view and its sky when a frame first draws a world or a sky.
    bool Init();
    // Optional, before Init: hands the programs of the plain shapes, images and texts that the first screens
    // draw to the driver without waiting for them. A driver in another process (a browser's) then compiles
    // them while the host does other work before Init and the first frame, which only ask how it went.
    void StartPrograms();
    void SetOverlay(OverlayPainter* overlay) { overlay_ = overlay; }

    void BeginFrame(const FrameInfo& frame) override;
    void DrawScene(const SceneView& view) override;
    void EndFrame() override;

    // The frame just drawn, top row first; call it before the window presents the frame.
    bool Capture(RgbaImage& out);
    // What the last frame drew: draw calls and triangles.
    int drawCalls() const { return drawCalls_; }
    std::int64_t triangles() const { return triangles_; }
    // Where the last frame drew its 3D view (the window when it had none): pixels, the multisamples the
    // driver gave and those the quality level asked for (0 when single-sampled). A benchmark runs a
    // comparable scene at the same size.
    struct ViewSize {
        int width = 0, height = 0, samples = 0, samplesAsked = 0;
    };
    ViewSize lastView() const { return {viewWidth_, viewHeight_, viewSamples_, viewSamplesAsked_}; }
    // Waits until the GPU has finished everything submitted (benchmarks tell drawing from presenting).
    void Finish() { glFinish(); }

    // Used by ScreenPainter.
    UiBatch& batch() { return batch_; }
    FontAtlas& atlas() { return atlas_; }
    TextLayout& scratchLayout() { return layout_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void UploadAtlas();

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        const void* data = nullptr;
        unsigned version = 0;
        int vertexCount = 0;
        std::int64_t lastUsed = 0;
    };
    struct GpuTexture {
        GLuint id = 0;
        const void* data = nullptr;
        unsigned version = 0;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
    };
    struct SpriteVertex {
        float position[3];
        float uv[2];
        float color[4];
    };
    bool BuildWorldPrograms();
    // Builds the world's programs the first time; false when they cannot be built (logged once).
    bool WorldProgramsReady();
    // The scene target at the quality level's size.
    void PrepareTarget();
    // Whether the 3D view goes straight into the window: full size, single-sampled, no edge smoothing, and
    // a window with a depth buffer.
    bool DrawsStraight() const;
    void EnsureTarget(int width, int height, int samples);
    void DestroyTarget();
    void DrawCamera(const Camera& camera, const SceneView& view);
    void DrawSky(const Matrix4x4& viewProjection);
    void PresentScene();
    void DrawRenderers(const Camera& camera, const SceneView& view, const Matrix4x4& viewProjection,
                       bool transparent);
    // Draws one renderer's opaque or blended sub-meshes, `pixelsAcross` at most on screen; `used` is the mesh
    // program in use (0 plain, 1 textured).
    void DrawRenderer(Renderer& renderer, float pixelsAcross, bool transparent, int& used);
    void DrawBlobShadows(const Camera& camera, const SceneView& view, const Matrix4x4& viewProjection);
    void DrawParticles(const Camera& camera, const SceneView& view, const Matrix4x4& viewProjection);
    enum class SpriteShape { Textured, Disc, Blob, Count };
    void FlushSprites(const Matrix4x4& viewProjection, GLuint texture, SpriteShape shape);
    Matrix4x4 CanvasToClip(const Canvas& canvas) const;
    void DrawInterface(const SceneView& view, bool world);
    void LayOutInterface(const SceneView& view, bool world);
    void DrawCanvas(const CanvasView& canvas);
    void DrawWorldCanvases(const SceneView& view);
    static bool StandsInWorld(const CanvasView& view);
    // Whether the cameras have more than their background to draw.
    static bool HasContent(const SceneView& view);
    void DrawGraphic(Graphic& graphic, const Matrix4x4& canvasToClip, float screenScale);
    void DrawImage(const Image& image, const Rect& rect, Color color, float pixelsPerUnit);
    void DrawRawImage(const RawImage& image, const Rect& rect, Color color);
    void DrawText(const Text& text, const Rect& rect, Color color, float pixelsPerUnit);
    void DrawIcon(NameHash icon, const Rect& rect, Color color, float pixelsPerUnit);
    void DrawWithEffects(Graphic& graphic, const Rect& rect, Color color, float pixelsPerUnit,
                         const Matrix4x4& localToClip);
    void DrawBody(Graphic& graphic, const Rect& rect, Color color, float pixelsPerUnit);
    const GpuMesh* MeshFor(const Mesh& mesh);
    GLuint TextureFor(const Texture* texture);
    // The artwork rasterised at the size it covers on screen (kept for later frames at that size).
    const Texture* ArtTexture(const VectorArt& art, const Rect& rect, float pixelsPerUnit);
    void PurgeUnused();

    GlProgram meshPrograms_[2];  // without and with a texture
    GlProgram skyProgram_, edgeProgram_;
    GlProgram spritePrograms_[static_cast<int>(SpriteShape::Count)];  // by SpriteShape
    GlProgram uiPrograms_[kUiShaderCount];                            // by UiShader
    enum class ProgramState { NotBuilt, Built, Failed };
    // Each kind of UI quad's program is built when a frame first draws one (the first frame needs only a
    // few).
    ProgramState uiProgramStates_[kUiShaderCount] = {};
    void StartUiProgram(UiShader shader);
    bool BuildUiProgram(UiShader shader);
    // Rows of the atlas texture that hold the atlas's pixels: [0, atlasRowsUploaded_). The texture starts
    // without contents and grows downwards with the glyphs, so the first frame uploads only what it uses.
    int atlasRowsUploaded_ = 0;
    bool interfaceLaidOut_ = false;  // the first frame's texts are in the atlas (LayOutInterface)
    ProgramState worldPrograms_ = ProgramState::NotBuilt;
    UiBatch batch_;
    FontAtlas atlas_;
    TextLayout layout_;
    GLuint atlasTexture_ = 0;
    GLuint whiteTexture_ = 0;
    GLuint emptyVao_ = 0;
    GLuint spriteVao_ = 0, spriteVbo_ = 0;
    std::vector<SpriteVertex> sprites_;
    struct VisibleRenderer {
        Renderer* renderer;
        float distance;      // squared, from the camera to the centre of its bounds
        float pixelsAcross;  // the most its bounds span on screen
    };
    std::vector<VisibleRenderer> visible_;
    std::vector<BlobShadow> bodies_;
    std::vector<Shadow*> effects_;

    // Uniform locations, looked up once when the programs are built.
    struct MeshUniforms {
        GLint model, viewProjection, texST, texture, color, emission, lightDirection, lightColor, ambient,
            cameraPosition, fogColor, fog;
    };
    MeshUniforms mesh_[2]{};
    struct SkyUniforms {
        GLint inverseViewProjection, top, bottom;
    } sky_{};
    struct SpriteUniforms {
        GLint viewProjection, texture;
    } sprite_[static_cast<int>(SpriteShape::Count)]{};
    struct EdgeUniforms {
        GLint scene;
    } edge_{};

    // The 3D view is drawn straight into the window at full size when the quality level asks for neither
    // multisampling, nor a lower resolution, nor edge smoothing (and the window has a depth buffer).
    // Otherwise it is drawn into the scene target: multisampled and resolved into the window; or
    // single-sampled, at the quality level's resolution scale, and filtered up into the window (or, at full
    // resolution, copied by the edge-smoothing pass). The UI is drawn straight into the window after it.
    GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    bool sceneTexture_ = false;  // sceneColor_ is a texture (single-sampled), else a renderbuffer
    int targetWidth_ = 0, targetHeight_ = 0, targetSamples_ = -1;
    GLint givenSamples_ = 0;  // the driver's samples of the multisampled colour (may exceed those asked)
    int viewWidth_ = 1, viewHeight_ = 1;  // where this frame's 3D view is drawn: the target or the window
    int viewSamples_ = 0, viewSamplesAsked_ = 0;
    bool frameReady_ = false;
    bool windowDepth_ = false;  // the window's framebuffer has a depth buffer

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    std::map<std::tuple<const VectorArt*, int, int>, std::shared_ptr<Texture>> artTextures_;
    std::unordered_map<const void*, std::unique_ptr<Mesh>> skinned_;
    OverlayPainter* overlay_ = nullptr;
    int width_ = 1, height_ = 1;
    int maxTargetSize_ = 4096;  // the driver's limit once Init has asked
    bool reportedTargetLimit_ = false;
    std::int64_t frame_ = 0;
    int drawCalls_ = 0;
    std::int64_t triangles_ = 0;
};

// Pixel-space drawing for overlays: origin bottom left.
class ScreenPainter {
public:
    explicit ScreenPainter(GlRenderer& renderer);
    int width() const { return renderer_.width(); }
    int height() const { return renderer_.height(); }
    void Panel(const Rect& rect, float radius, Color color);
    void Label(const Rect& rect, std::string_view text, int pixelSize, Color color,
               TextAnchor anchor = TextAnchor::MiddleCenter, bool wrap = true);
    // Labels from here on use this face (not owned, must outlive the labels); null is the fallback face.
    void UseFont(const Font* font) { chosen_ = font; }

private:
    GlRenderer& renderer_;
    Font font_;
    const Font* chosen_ = nullptr;
};

}  // namespace engine::gl
