/*
 * Turns names into objects of the running scene, and those into pixel rectangles counted from the
 * lower left or lines of JSON. A name goes from ScreenRectOf through Named to its object; RectOf
 * then projects a UI object through its canvas and another object through the main camera, while
 * the HUD is measured by what it draws. ProbeLine adds the level flow, the hint's gesture and the
 * rectangles for one frame. Nothing is cached: each call reads the scene's current objects, and
 * one that is absent gives an empty result, which ProbeLine leaves out of its list.
 */
#include "app/ScreenProbe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "core/Values.h"
#include "core/screens/CanvasChecker.h"
#include "core/screens/CountdownScript.h"
#include "lab/ContainerHolder.h"
#include "lab/ContainerScript.h"
#include "lab/LabPlayer.h"
#include "lab/StartButton.h"
#include "lab/SyringScript.h"
#include "lab/TutorialScript.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/EndMechanic.h"
#include "race/GameResources.h"
#include "race/PlayerScript.h"

namespace GenoSprint::Probe {

using namespace engine;

namespace {

// Collects screen points (y up, as the game has them) into a rectangle.
class ScreenBox {
public:
    void Add(Vector2 p) {
        lo_ = Vector2(std::min(lo_.x, p.x), std::min(lo_.y, p.y));
        hi_ = Vector2(std::max(hi_.x, p.x), std::max(hi_.y, p.y));
        any_ = true;
    }
    // Empty when no point was added, which callers must tell apart from a rectangle of zero size:
    // a single point gives width and height 0.
    std::optional<Rect> rect() const {
        if (!any_) return std::nullopt;
        return Rect(lo_.x, lo_.y, hi_.x - lo_.x, hi_.y - lo_.y);
    }
    // Two opposite corners are enough, because the rectangle is upright and the box only tracks
    // the extremes of x and y.
    void Add(const Rect& r) {
        Add(r.min());
        Add(r.max());
    }

private:
    // The box starts inside out, so the first point replaces all four limits. It needs max() and
    // its negative, since min() of a float is the smallest positive value.
    static constexpr float kFar = std::numeric_limits<float>::max();
    Vector2 lo_{kFar, kFar}, hi_{-kFar, -kFar};
    bool any_ = false;
};

// All the corners are projected, so a turned element gives the upright box around it. Without a
// canvas above it there is no mapping to the screen and no result.
std::optional<Rect> UiRect(GameObject& object, const RectTransform& rect) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    ScreenBox box;
    for (const Vector3& corner : rect.GetWorldCorners()) box.Add(canvas->WorldToScreen(corner));
    return box.rect();
}

// Joins the projected bounds of the enabled renderers under the object. The box of a turned or
// deep object can be somewhat larger than its visible outline, because the corners of the bounds
// are measured and not the mesh.
std::optional<Rect> DrawnRect(const GameObject& object) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    ScreenBox box;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const Bounds bounds = renderer->bounds();
        const Vector3 lo = bounds.min(), hi = bounds.max();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the counter choose low or high for x, y and z: corner 5 is binary
            // 101, so it takes hi.x, lo.y and hi.z.
            const Vector3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
            const Vector3 s = camera->WorldToScreenPoint(p);
            // A corner without positive depth has no usable screen position and is left out. An
            // object with no corner in front of the camera therefore gives no rectangle.
            if (s.z > 0.0f) box.Add({s.x, s.y});
        }
    }
    return box.rect();
}

// What a UI group draws: the union of its visible graphics (a bare holder draws nothing itself).
std::optional<Rect> DrawnUiRect(GameObject& group) {
    ScreenBox box;
    for (Graphic* graphic : group.GetComponentsInChildren<Graphic>()) {
        // A graphic faded out by itself or by its parents is still active, so the alpha is tested
        // too; otherwise invisible panels would widen the box.
        if (!graphic->isActiveAndEnabled() || graphic->InheritedAlpha() <= 0.0f) continue;
        if (RectTransform* rect = graphic->gameObject().GetComponent<RectTransform>())
            if (auto r = UiRect(graphic->gameObject(), *rect)) box.Add(*r);
    }
    return box.rect();
}

// The one place where a missing object and a hidden one become the same empty answer, so the
// finders above Named may return either. A RectTransform decides which projection applies.
std::optional<Rect> RectOf(GameObject* object) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    if (RectTransform* rect = object->GetComponent<RectTransform>()) return UiRect(*object, *rect);
    return DrawnRect(*object);
}

// "container 2" -> 2; nothing when the name is not the prefix followed by a number.
std::optional<std::size_t> Numbered(std::string_view name, std::string_view prefix) {
    // A name shorter than the prefix already fails here, so the substr below never starts past the
    // end.
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    std::size_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The number must fill the rest of the name: "container 2x" stops at the x and is refused, as
    // are "container ", "container -1" and a number too large for size_t.
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

GenoSprint::ContainerScript* Container(std::size_t index) {
    const GenoSprint::ContainerHolder* carousel = GenoSprint::ContainerHolder::scr;
    if (!carousel || index >= carousel->containers.size()) return nullptr;
    return carousel->containers[index];
}

// The index counts containers, not parts: the container's dna gives the name to look up under the
// dinosaur's shapes. The part counts only once the dinosaur has that dna, and two containers with
// equal dna lead to the same part.
GameObject* GrownPart(std::size_t containerIndex) {
    const GenoSprint::ContainerScript* container = Container(containerIndex);
    const GenoSprint::LabPlayer* dinosaur = GenoSprint::LabPlayer::scr;
    if (!container || !dinosaur || !dinosaur->shapes || !dinosaur->HaveDNA(container->dna)) return nullptr;
    Transform* part = dinosaur->shapes->Find("Part " + std::string(GenoSprint::ToString(container->dna)));
    return part ? &part->gameObject() : nullptr;
}

GameObject* HintPart(bool hand) {
    const GenoSprint::TutorialScript* hint = GenoSprint::TutorialScript::scr;
    if (!hint || !hint->Showing()) return nullptr;
    if (hand) return hint->objFinger.get();
    Text* text = hint->txt.get();
    return text ? &text->gameObject() : nullptr;
}

GameObject* PodiumPlace(std::size_t place) {
    const GenoSprint::EndMechanic* podium = GenoSprint::EndMechanic::scrEnd;
    // Places start at 1, and 0 is refused before place - 1 could wrap around. The counter limits
    // which are filled: at 2, places 1 and 2 can be found and 3 gives nothing.
    if (!podium || place < 1 || place > podium->dinos.size() || static_cast<int>(place) > podium->counter)
        return nullptr;
    Transform* body = podium->dinos[place - 1].get();
    return body ? &body->gameObject() : nullptr;
}

// The player's body in the race (its marker and crown apart).
GameObject* RunnerBody() {
    const GenoSprint::PlayerScript* runner = GenoSprint::PlayerScript::scr;
    // Until the handover the runner is reported as absent, even if the script already exists.
    if (!runner || !runner->handedOver()) return nullptr;
    Transform* body = runner->links.trMesh.get();
    return body ? &body->gameObject() : nullptr;
}

template <typename T>
GameObject* ObjectOf(T* component) {
    return component ? &component->gameObject() : nullptr;
}

// A numbered name whose object is missing ends with null and does not reach the search by name at
// the end. A name that fails to parse, such as "part x", does go on to that search.
GameObject* Named(std::string_view name) {
    if (auto index = Numbered(name, "container ")) {
        GenoSprint::ContainerScript* container = Container(*index);
        return container ? &container->gameObject() : nullptr;
    }
    if (auto index = Numbered(name, "part ")) return GrownPart(*index);
    if (auto place = Numbered(name, "podium ")) return PodiumPlace(*place);
    if (name == "dinosaur") return ObjectOf(GenoSprint::LabPlayer::scr.get());
    if (name == "start pad") return ObjectOf(GenoSprint::StartButton::scr.get());
    if (name == "syringe") return ObjectOf(GenoSprint::SyringScript::scr.get());
    if (name == "hint text" || name == "hint hand") return HintPart(name == "hint hand");
    if (name == "runner") return RunnerBody();
    if (name == "marker") return GameObject::Find("PlayerMarker");
    return GameObject::Find(name);
}

const char* Flag(bool on) {
    return on ? "true" : "false";
}

bool Shown(const Ref<GameObject>& screen) {
    return screen && screen->activeInHierarchy();
}

}  // namespace

std::optional<Rect> ScreenRectOf(std::string_view name) {
    // The HUD's holder is measured by its graphics, so it bypasses RectOf and has to make the
    // active check itself.
    if (name == "hud") {
        GameObject* hud = GameObject::Find("LevelHud");
        return hud && hud->activeInHierarchy() ? DrawnUiRect(*hud) : std::nullopt;
    }
    return RectOf(Named(name));
}

// The flipped y is the distance from the screen's top to the rectangle's upper edge: at height
// 1280, y 100 and height 50 give 1280 - 150 = 1130. Applying it twice at the same screen height
// returns the original.
Rect FromTop(Rect rect) {
    return Rect(rect.x, static_cast<float>(Screen::height()) - rect.yMax(), rect.width, rect.height);
}

// Every key is written in every scene; an object that does not exist counts as false, so a reader
// need not handle missing keys.
std::string FlowState() {
    using StandardAssets::Values;
    const StandardAssets::CanvasChecker* screens = StandardAssets::CanvasChecker::scr;
    const StandardAssets::CountdownScript* countdown = StandardAssets::CountdownScript::scr;
    const GenoSprint::GameResources* race = GenoSprint::GameResources::scr;
    const GameObject* winPanel = GameObject::Find("WinPanel");
    std::string line = "{\"scene\":" + std::to_string(SceneManager::activeSceneIndex());
    line += ",\"level\":" + std::to_string(Values::currentLevel);
    line += std::string(",\"menu\":") + Flag(screens && Shown(screens->menu));
    line += std::string(",\"countdown\":") + Flag(countdown && countdown->isCountdown);
    line += std::string(",\"race\":") + Flag(race && race->isGame);
    // Three outcomes: null while no result is set, then true or false.
    line += std::string(",\"finished\":") + (Values::levelCompleted ? Flag(*Values::levelCompleted) : "null");
    line += std::string(",\"winPanel\":") + Flag(winPanel && winPanel->activeInHierarchy()) + "}";
    return line;
}

namespace {

// Whole pixels are finer than any test needs and keep the lines short and stable.
std::string Pixels(float v) {
    // lround takes halves away from zero, so 10.5 becomes 11, and the integer type keeps "-0" out
    // of the text.
    return std::to_string(static_cast<long>(std::lround(v)));
}

std::string Point(Vector2 p) {
    return "[" + Pixels(p.x) + "," + Pixels(p.y) + "]";
}

std::string Hint() {
    using Gesture = GenoSprint::TutorialScript::Gesture;
    const GenoSprint::TutorialScript* hint = GenoSprint::TutorialScript::scr;
    if (!hint || !hint->Showing() || hint->gesture == Gesture::None) return "null";
    const bool drag = hint->gesture == Gesture::Drag;
    // A tap repeats its start as "to", so a reader finds both points for either gesture.
    return std::string("{\"gesture\":\"") + (drag ? "drag" : "tap") +
           "\",\"from\":" + Point(hint->gestureFrom) +
           ",\"to\":" + Point(drag ? hint->gestureTo : hint->gestureFrom) + "}";
}

// Appends one entry to an object that is already open, or nothing when the thing is not shown. The
// name is written without escaping, so it must hold no quote or backslash.
void AddRect(std::string& out, std::string_view name) {
    const std::optional<Rect> r = ScreenRectOf(name);
    if (!r) return;
    // An open brace at the end means this is the first entry. Testing the text instead of an index
    // keeps the commas right when earlier names were skipped.
    if (out.back() != '{') out += ',';
    out += '"';
    out += name;
    out +=
        "\":[" + Pixels(r->x) + "," + Pixels(r->y) + "," + Pixels(r->width) + "," + Pixels(r->height) + "]";
}

}  // namespace

std::string ProbeLine(std::int64_t frame) {
    std::string line =
        "{\"frame\":" + std::to_string(frame) + ",\"flow\":" + FlowState() + ",\"hint\":" + Hint();
    line += ",\"rects\":{";
    for (std::string_view name : {"hint text", "hint hand", "dinosaur", "syringe", "start pad", "runner",
                                  "marker", "hud", "podium 1", "podium 2", "podium 3"})
        AddRect(line, name);
    const GenoSprint::ContainerHolder* carousel = GenoSprint::ContainerHolder::scr;
    // The carousel is tested in the loop's condition, so a scene without one adds no container
    // entries.
    for (std::size_t i = 0; carousel && i < carousel->containers.size(); ++i)
        AddRect(line, "container " + std::to_string(i));
    return line + "}}";
}

}  // namespace GenoSprint::Probe
