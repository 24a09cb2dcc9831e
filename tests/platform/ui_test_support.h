#pragma once
// Shared set-up of the UI tests: an engine with an event system, a pointer the test moves frame by
// frame, and builders of canvases and elements on the 720 x 1280 screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

using namespace engine;

// Applies the queued pointer changes at the next frame.
class PointerScript : public InputSource {
public:
    void Queue(std::function<void(InputState&)> change) { pending_.push_back(std::move(change)); }
    void Poll(InputState& state, std::int64_t, double) override {
        for (auto& change : pending_) change(state);
        pending_.clear();
    }

private:
    std::vector<std::function<void(InputState&)>> pending_;
};

struct UiWorld {
    UiWorld() {
        Screen::SetSize(720, 1280);
        engine.SetInputSource(&pointer);
    }
    ~UiWorld() { Screen::SetSize(720, 1280); }

    void Step() { engine.Step(1.0f / 60.0f); }
    void Down(Vector2 at) {
        pointer.Queue([at](InputState& s) { s.Press(at); });
        Step();
    }
    void Move(Vector2 to) {
        pointer.Queue([to](InputState& s) { s.Move(to); });
        Step();
    }
    void Up(Vector2 at) {
        pointer.Queue([at](InputState& s) { s.Release(at); });
        Step();
    }
    void Tap(Vector2 at) {
        Down(at);
        Up(at);
    }

    // A full-screen overlay canvas.
    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        RectTransform& rt = RectTransform::CreateObject(name);
        Canvas& canvas = rt.gameObject().AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }
    // An element of the given size centred at a screen pixel (canvas scale 1), catching taps with an image.
    template <typename Graphic = Image>
    GameObject& MakeElement(const std::string& name, Transform& parent, Vector2 centre, Vector2 size) {
        RectTransform& rt = RectTransform::CreateObject(name, &parent);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(centre);
        rt.gameObject().AddComponent<Graphic>();
        return rt.gameObject();
    }

    Engine engine;
    PointerScript pointer;
};

}  // namespace uitest
