/*
 * Creates a row of stage points by copying one template, and switches them on in creation order.
 * Awake registers the row and picks the template, Initialize copies it once per stage, lays the
 * row out and starts the points' appearance, and ActivateNextStage turns on the point at
 * currentStage. The templates therefore have to be assigned before Awake runs, and Initialize has
 * to come before the first activation.
 */
#include "hud/StageScript.h"

#include "core/Config.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "uikit/Animations.h"

namespace StandardAssets {

namespace {

// A full circle at any practical point size.
constexpr float kRoundRadius = 1000.0f;
// The tilt of a diagonal point.
constexpr engine::Vector3 kDiagonalTilt{33.75f, 11.25f, 0.0f};

void SetRadiusOf(engine::GameObject& object, float radius) {
    if (auto* image = object.GetComponent<engine::RoundedImage>()) image->SetRadius(radius);
}

}  // namespace

// [SECTION] StagePointScript

void StagePointScript::RemapReferences(const engine::CloneMap& map) {
    // Without this, a copied point could keep referring to the template's plates and switch those
    // instead of its own.
    map.Remap(stageON);
    map.Remap(stageOFF);
}

void StagePointScript::ChangeStagePoint(bool turnOn) {
    // Off and on again restarts the point's appearance animation.
    gameObject().SetActive(false);
    gameObject().SetActive(true);
    if (engine::GameObject* on = stageON.get()) on->SetActive(turnOn);
    if (engine::GameObject* off = stageOFF.get()) off->SetActive(!turnOn);
}

void StagePointScript::SetDesign() {
    float radius = 0.0f;
    engine::Vector3 rotation = engine::Vector3::zero();
    switch (Config::DesignSettings.stagePointDesign) {
        case StagePointDesign::round:
            radius = kRoundRadius;
            break;
        case StagePointDesign::diagonal:
            rotation = kDiagonalTilt;
            break;
        // Other designs keep the corner radii and rotation the template came with.
        default:
            return;
    }
    SetRadiusOf(gameObject(), radius);
    // Only direct children are shaped, so the on and off plates have to sit right under the point.
    for (engine::Transform* child : transform().children()) SetRadiusOf(child->gameObject(), radius);
    transform().SetLocalEulerAngles(rotation);
}

// [SECTION] StageScript

void StageScript::Awake() {
    scr = this;
    SetDesign();
    parent = &transform();
    currentStage = 0;
    stagePointScripts.clear();
}

void StageScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void StageScript::SetDesign() {
    switch (Config::DesignSettings.version) {
        case Version::Koala:
            stagePoint = stagePointK;
            break;
        case Version::Viper:
            stagePoint = stagePointV;
            break;
        case Version::Cat:
            stagePoint = stagePointL;
            break;
        default:
            stagePoint = stagePointB;
            break;
    }
}

void StageScript::Initialize(int stages) {
    auto* popups = gameObject().GetComponent<AnimationPopupList>();
    // Emptied so that the list holds only the points created by this call.
    if (popups != nullptr) popups->parentList.childList.clear();
    const engine::GameObject* point = stagePoint.get();
    engine::Transform* under = parent.get();
    // Zero or fewer stages need no template: the loop is skipped without a warning, and the layout
    // still runs.
    if (stages > 0 && (point == nullptr || under == nullptr)) {
        engine::Log::Warning("SA: StageScript has no stage point template or no parent; no stage is shown");
        stages = 0;
    }
    for (int i = 0; i < stages; ++i) {
        engine::GameObject& copy = engine::GameObject::Instantiate(*point, under);
        engine::Transform* first = copy.transform().GetChild(0);
        StagePointScript* script = first ? first->gameObject().GetComponent<StagePointScript>() : nullptr;
        if (script == nullptr) {
            engine::Log::Warning("SA: the stage point template's first child has no StagePointScript");
            engine::GameObject::Destroy(copy);
            continue;
        }
        if (popups != nullptr) popups->parentList.childList.push_back({{engine::Ref(&first->gameObject())}});
        stagePointScripts.emplace_back(script);
        // Hidden here so that the pop-up list, or the loop below when there is none, decides when
        // it appears.
        first->gameObject().SetActive(false);
    }
    LayOutPoints();
    if (popups != nullptr)
        popups->Init();
    else
        for (auto& script : stagePointScripts)
            if (StagePointScript* s = script.get()) s->gameObject().SetActive(true);
}

void StageScript::ActivateNextStage() {
    // With 3 points, calls one to three switch on indices 0, 1 and 2, and the fourth stops here.
    if (currentStage < 0 || static_cast<std::size_t>(currentStage) >= stagePointScripts.size()) {
        engine::Log::Warning("Nächste Stage aktivieren nicht möglich ");
        return;
    }
    if (StagePointScript* point = stagePointScripts[static_cast<std::size_t>(currentStage)].get())
        point->ChangeStagePoint(true);
    // Advances even when the reference is empty, so a missing point does not block those after it.
    ++currentStage;
}

void StageScript::LayOutPoints() {
    engine::Transform* row = parent.get();
    if (row == nullptr || pointSpacing <= 0.0f) return;
    int count = 0;
    // Points of earlier calls count too, so the whole row is centred again; copies rejected by
    // Initialize are left out.
    for (engine::Transform* child : row->children())
        if (!child->gameObject().isDestroying()) ++count;
    // Four points at spacing 52 start at -78 and go on at -26, 26 and 78; a single point sits at
    // 0.
    float x = -0.5f * pointSpacing * static_cast<float>(count - 1);
    for (engine::Transform* child : row->children()) {
        if (child->gameObject().isDestroying()) continue;
        engine::RectTransform::Of(child->gameObject()).SetAnchoredPosition({x, 0.0f});
        x += pointSpacing;
    }
}

}  // namespace StandardAssets
