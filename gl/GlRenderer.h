#pragma once
// The OpenGL back end of the runtime's rendering and UI model: cameras with sky, lit meshes, fog, blob
// shadows under moving bodies and particle billboards, then the UI canvases in order. Frames are drawn
// into an off-screen target (multisampled when the quality settings ask for it), so the last frame can be
// read back for screenshots at any time, then copied to the window.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gl/FontAtlas.h"
#include "gl/GlApi.h"
#include "gl/GlProgram.h"
#include "gl/RgbaImage.h"
#include "gl/TextLayout.h"
#include "gl/UiBatch.h"
#include "platform/render/RendererBackend.h"

namespace engine {
class Mesh;
class Texture;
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

    // Needs a current GL context; false (logged) when a shader does not build.
    bool Init();
    void SetOverlay(OverlayPainter* overlay) { overlay_ = overlay; }

    void BeginFrame(const FrameInfo& frame) override;
    void DrawScene(const SceneView& view) override;
    void EndFrame() override;

    // The last finished frame, top row first.
    bool Capture(RgbaImage& out);
    int drawCalls() const { return drawCalls_; }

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
    struct Body {
        const Transform* root;
        float minX, minY, minZ, maxX, maxZ;
    };

    void EnsureTarget(int width, int height, int samples);
    void DestroyTarget();
    void DrawCamera(const Camera& camera, const SceneView& view);
    void DrawSky(const Matrix4x4& viewProjection);
    void DrawRenderers(const Camera& camera, const SceneView& view, const Matrix4x4& viewProjection,
                       bool transparent);
    void DrawBlobShadows(const Camera& camera, const SceneView& view, const Matrix4x4& viewProjection);
    void DrawParticles(const Camera& camera, const SceneView& view, const Matrix4x4& viewProjection);
    void FlushSprites(const Matrix4x4& viewProjection, GLuint texture, int shape);
    void DrawCanvas(const CanvasView& canvas);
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
    void PurgeUnused();

    GlProgram meshProgram_, skyProgram_, spriteProgram_, uiProgram_;
    UiBatch batch_;
    FontAtlas atlas_;
    TextLayout layout_;
    GLuint atlasTexture_ = 0;
    GLuint whiteTexture_ = 0;
    GLuint emptyVao_ = 0;
    GLuint spriteVao_ = 0, spriteVbo_ = 0;
    std::vector<SpriteVertex> sprites_;
    std::vector<Body> bodies_;
    std::vector<Shadow*> effects_;

    GLuint fbo_ = 0, colorTexture_ = 0, depthBuffer_ = 0;
    GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0, targetSamples_ = 0;
    bool frameReady_ = false;

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    std::unordered_map<const void*, std::unique_ptr<Mesh>> skinned_;
    OverlayPainter* overlay_ = nullptr;
    int width_ = 1, height_ = 1;
    std::int64_t frame_ = 0;
    int drawCalls_ = 0;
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

private:
    GlRenderer& renderer_;
    Font font_;
};

}  // namespace engine::gl
