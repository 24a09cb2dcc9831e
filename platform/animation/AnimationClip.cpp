/*
 * Evaluates animation curves, builds clips, and keeps the two registries through which clips reach
 * component properties and behaviour methods. The builder keeps keys and events sorted by time,
 * which Evaluate's search relies on, and hashes names once so that playback compares numbers
 * instead of strings. Registration fills the tables; Animator looks properties up when it binds a
 * clip and sends events while it plays.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/animation/AnimationBindings.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // NaN compares false with everything: it takes the first key's value like any time before it.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly after `time`. The two checks above ensure that it exists and
    // has a key before it, so `next - 1` is valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float u = span > 0.0f ? (time - a.time) / span : 1.0f;
    // Flat at both ends: a quarter of the way, 0.25 becomes 0.0625 * 2.5 = 0.156.
    if (interpolation == Interpolation::Smooth) u = u * u * (3.0f - 2.0f * u);
    return a.value + (b.value - a.value) * u;
}

namespace {
// Stable, so two keys at the same time keep their given order and form a step: the curve runs up
// to the first and goes on from the second.
void SortKeys(std::vector<Keyframe>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}
}  // namespace

AnimationClip& AnimationClip::Curve(std::string path, CurveProperty property, std::vector<Keyframe> keys,
                                    Interpolation interpolation) {
    AnimationCurve c;
    c.path = std::move(path);
    c.property = property;
    c.interpolation = interpolation;
    c.keys = std::move(keys);
    SortKeys(c.keys);
    curves.push_back(std::move(c));
    return *this;
}

AnimationClip& AnimationClip::RegisteredCurve(std::string path, std::string typeAndProperty,
                                              std::vector<Keyframe> keys, Interpolation interpolation) {
    Curve(std::move(path), CurveProperty::Registered, std::move(keys), interpolation);
    // Relies on Curve having just appended its curve at the back. The hash is taken before the
    // name is moved away.
    curves.back().registeredHash = HashName(typeAndProperty);
    curves.back().registeredName = std::move(typeAndProperty);
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string function) {
    AnimationEvent e;
    e.time = time;
    e.functionHash = HashName(function);
    e.function = std::move(function);
    // Inserts behind events of equal time, so these fire in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

// On false, `property` is left unchanged.
bool AnimationClip::ParseProperty(const std::string& text, CurveProperty& property) {
    static const std::pair<const char*, CurveProperty> table[] = {
        {"localPosition.x", CurveProperty::LocalPositionX},
        {"localPosition.y", CurveProperty::LocalPositionY},
        {"localPosition.z", CurveProperty::LocalPositionZ},
        {"localEulerAngles.x", CurveProperty::LocalEulerX},
        {"localEulerAngles.y", CurveProperty::LocalEulerY},
        {"localEulerAngles.z", CurveProperty::LocalEulerZ},
        {"localScale.x", CurveProperty::LocalScaleX},
        {"localScale.y", CurveProperty::LocalScaleY},
        {"localScale.z", CurveProperty::LocalScaleZ},
        {"active", CurveProperty::Active},
    };
    for (const auto& [name, p] : table)
        if (text == name) {
            property = p;
            return true;
        }
    // "Type.property" of a registered component property.
    auto dot = text.find('.');
    // Needs text on both sides of the dot. The registry is not asked, so an unregistered name also
    // parses and is only noticed when Animator binds the clip.
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) return false;
    property = CurveProperty::Registered;
    return true;
}

// ------------------------------------------------------------------------------------- registries

namespace {
// Created on first use, so modules can register during static initialisation in whatever order
// that runs.
std::vector<AnimatedProperties::Entry>& PropertyTable() {
    static std::vector<AnimatedProperties::Entry> table;
    return table;
}
struct EventHandler {
    NameHash name;
    AnimationEvents::Call call;
};
std::vector<EventHandler>& EventTable() {
    static std::vector<EventHandler> table;
    return table;
}
}  // namespace

// One entry per key: registering a name again replaces its functions.
void AnimatedProperties::Add(NameHash key, Find find, Set set) {
    for (Entry& e : PropertyTable())
        if (e.key == key) {
            e.find = find;
            e.set = set;
            return;
        }
    PropertyTable().push_back({key, find, set});
}

// The pointer leads into the table and may dangle after a later Add, so copy what is needed, as
// Animator::Bind does.
const AnimatedProperties::Entry* AnimatedProperties::Lookup(NameHash key) {
    for (const Entry& e : PropertyTable())
        if (e.key == key) return &e;
    return nullptr;
}

// One name may have several calls, one per behaviour type; only an exact repeat is dropped, which
// would otherwise run the method twice.
void AnimationEvents::Add(NameHash name, Call call) {
    for (const EventHandler& h : EventTable())
        if (h.name == name && h.call == call) return;
    EventTable().push_back({name, call});
}

bool AnimationEvents::Send(GameObject& receiver, NameHash name) {
    bool heard = false;
    const auto& components = receiver.components();
    // Indices with the size read anew, here and for the table, because a called method may add
    // components or handlers.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components[i].get());
        if (!b) continue;
        const auto& table = EventTable();
        for (std::size_t k = 0; k < table.size(); ++k)
            if (table[k].name == name && table[k].call(*b)) heard = true;
    }
    return heard;
}

}  // namespace engine
