#pragma once
// The seam to a drawing back end. After each engine step a host with a window calls RenderPipeline::Render,
// which gathers what is visible into a SceneView and hands it to the back end; a host without one gathers
// nothing. The view's lists are reused from frame to frame (no allocation once they have grown).
#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class Light;
class ParticleSystem;
class Canvas;
class Graphic;

struct FrameInfo {
    int screenWidth = 0;
    int screenHeight = 0;
    std::int64_t frame = 0;
    float unscaledTime = 0.0f;
};

struct CanvasView {
    Canvas* canvas = nullptr;
    std::vector<Graphic*> graphics;  // back to front
};

struct SceneView {
    std::vector<Camera*> cameras;                  // active and enabled, in increasing depth
    std::vector<Renderer*> renderers;              // active and enabled, with something to draw
    std::vector<Light*> lights;                    // active and enabled
    std::vector<ParticleSystem*> particleSystems;  // active, with live particles
    std::vector<CanvasView> canvases;              // back to front; only the first `canvasCount` are in use
    std::size_t canvasCount = 0;
};

class RendererBackend {
public:
    virtual ~RendererBackend() = default;
    virtual void BeginFrame(const FrameInfo& frame) = 0;
    // Scene-wide settings are read from RenderSettings and QualitySettings.
    virtual void DrawScene(const SceneView& view) = 0;
    virtual void EndFrame() = 0;
};

// Draws nothing; counts frames so tests can see the seam is driven.
class HeadlessRenderer : public RendererBackend {
public:
    void BeginFrame(const FrameInfo&) override { ++frames_; }
    void DrawScene(const SceneView& view) override { lastCanvasCount_ = view.canvasCount; }
    void EndFrame() override {}
    std::int64_t frames() const { return frames_; }
    std::size_t lastCanvasCount() const { return lastCanvasCount_; }

private:
    std::int64_t frames_ = 0;
    std::size_t lastCanvasCount_ = 0;
};

class RenderPipeline {
public:
    // Fills the view with what the back end should draw now.
    void Collect();
    // Collects and draws one frame.
    void Render(RendererBackend& backend);
    const SceneView& view() const { return view_; }

private:
    SceneView view_;
    std::vector<Canvas*> sorted_;
};

}  // namespace engine
