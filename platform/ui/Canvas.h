#pragma once
// A canvas draws the UI objects below it. A root canvas fits itself to the screen: as an overlay it
// covers the screen in pixels (world units = pixels), in camera mode it stands planeDistance in front of
// its camera filling the view; either way its size is the screen divided by the scale factor.
// Canvases draw in order: camera and world-space canvases by camera depth then sorting order, overlays on
// top of them by sorting order; equal orders draw in creation order. Taps go to the topmost.
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Registry.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    Canvas() {
        Registry<Canvas>::Add(this);
        ++census_;
    }
    Canvas(const Canvas& other);
    ~Canvas() override {
        Registry<Canvas>::Remove(this);
        ++census_;
    }
    static const std::vector<Canvas*>& all() { return Registry<Canvas>::all(); }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // A nested canvas with its own sorting order sorts as a canvas of its own.
    bool overrideSorting = false;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    // Used when no enabled CanvasScaler sits beside a root canvas.
    float manualScaleFactor = 1.0f;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The root's factor: its CanvasScaler's, else manualScaleFactor.
    float scaleFactor() const;
    // The camera that shows this canvas (null for an overlay, or camera mode without a camera).
    Camera* eventCamera() const;
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }

    // Screen pixel of a world point on this canvas.
    Vector2 WorldToScreen(Vector3 world) const;

    // Graphics this canvas draws, back to front; nested canvases that sort on their own are left out.
    void CollectGraphics(std::vector<Graphic*>& out) const;
    // Active and enabled canvases that sort on their own, back to front.
    static void CollectSorted(std::vector<Canvas*>& out);
    // Fits every root canvas to the current screen, scaler and camera; nothing is written when nothing
    // changed.
    static void UpdateCanvases();
    void Refresh();

    void OnEnable() override;

private:
    template <typename F>
    void Visit(const GameObject& object, F&& f) const;
    // The first canvas of each object above, nearest first; looked up again only when the parents or the
    // set of canvases changed.
    const std::vector<Canvas*>& CanvasesAbove() const;

    static inline unsigned census_ = 0;  // moves whenever a canvas comes or goes
    mutable std::vector<Canvas*> above_;
    mutable unsigned aboveLineage_ = 0;
    mutable unsigned aboveEpoch_ = 0;  // Transform::lineageEpoch() when the list was last found right
    mutable unsigned aboveCensus_ = 0;
    mutable bool aboveKnown_ = false;

    // What the last fit was made for.
    int fitWidth_ = -1;
    int fitHeight_ = -1;
    float fitScale_ = -1.0f;
    RenderMode fitMode_ = RenderMode::WorldSpace;
    const Camera* fitCamera_ = nullptr;
    unsigned fitCameraVersion_ = 0;
};

}  // namespace engine
