/*
 * Plays a controller's state machines on a game object and writes the resulting pose into the
 * objects below it. A step moves a layer's normalized time on, sends the clip events it passed,
 * then looks for a transition; once the layers are done, the pose is written and the animator may
 * come to rest. Clip curves are resolved to target objects lazily, on the first step after the
 * controller or the bindings were reset. Event handlers can call back into the animator in
 * mid-step, so a serial number for state changes tells the running step when to stop. Counters for
 * value changes and for binding rounds let later steps skip searches whose outcome cannot have
 * changed.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationBindings.h"
#include "platform/animation/AnimatorBinding.h"
#include "platform/core/Bits.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
constexpr float kEmptyStateLength = 1.0f;  // a state without a clip waits one second per loop
// Caps how many loops of events one step replays, so that a huge time step or speed cannot stall
// the frame.
constexpr float kMaxLoopsPerStep = 1000.0f;

TargetKind KindOf(CurveProperty p) {
    switch (p) {
        case CurveProperty::LocalPositionX:
        case CurveProperty::LocalPositionY:
        case CurveProperty::LocalPositionZ:
            return TargetKind::Position;
        case CurveProperty::LocalEulerX:
        case CurveProperty::LocalEulerY:
        case CurveProperty::LocalEulerZ:
            return TargetKind::Euler;
        case CurveProperty::LocalScaleX:
        case CurveProperty::LocalScaleY:
        case CurveProperty::LocalScaleZ:
            return TargetKind::Scale;
        case CurveProperty::Active:
            return TargetKind::Active;
        default:
            return TargetKind::Registered;
    }
}

// Gives the slot in Binding::axes. Active and Registered curves have a single value and fall to
// slot 0, which is where Apply reads them.
int AxisOf(CurveProperty p) {
    switch (p) {
        case CurveProperty::LocalPositionY:
        case CurveProperty::LocalEulerY:
        case CurveProperty::LocalScaleY:
            return 1;
        case CurveProperty::LocalPositionZ:
        case CurveProperty::LocalEulerZ:
        case CurveProperty::LocalScaleZ:
            return 2;
        default:
            return 0;
    }
}

float StateLength(const AnimatorState& s) {
    return s.clip ? s.clip->length : kEmptyStateLength;
}

void SetAxis(Vector3& v, int axis, float value) {
    if (axis == 0)
        v.x = value;
    else if (axis == 1)
        v.y = value;
    else
        v.z = value;
}
}  // namespace

Animator::Animator() : system_(&AnimationSystem::Get()) {
    system_->Add(*this);
}

// Takes over the controller, the parameter values and the place in each state, but not the
// bindings, as those point at the objects that the other animator drives.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      system_(&AnimationSystem::Get()),
      speed_(other.speed_),
      updateMode_(other.updateMode_),
      controller_(other.controller_),
      values_(other.values_),
      layers_(other.layers_) {
    system_->Add(*this);
}

// Removal from the system comes first because a resting entry points into layers_. The driven
// transforms must then forget this animator as their driver, or they would keep a pointer to a
// dead object.
Animator::~Animator() {
    system_->Remove(*this);
    ClearBindings();
}

// True the first time a key is seen, false from then on, so that a problem met on each frame is
// logged once per animator.
bool Animator::WarnOnce(NameHash key) const {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return false;
    warned_.push_back(key);
    return true;
}

void Animator::SetController(ControllerPtr controller) {
    // Waking must come before layers_ is cleared: while resting, the system adds time straight
    // through a pointer into the first layer. The bindings go before the controller because they
    // point to curves inside its clips.
    Wake();
    ClearBindings();
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    bound_ = false;
    if (!controller_) return;
    // values_ runs parallel to the controller's parameters, so an index found by Param, or stored
    // in a condition, fits both.
    for (const AnimatorParameter& p : controller_->parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorLayer& l : controller_->layers()) {
        layers_.push_back({l.defaultState, 0.0f, true});
        CopyStateFigures(layerCount() - 1);
    }
    // A clip event may have called this in the middle of a step; the new serial makes that step
    // return before it touches the old clip or layer again.
    ++stateSerial_;
}

// -------------------------------------------------------------------------------------- parameters

int Animator::Param(NameHash name, ParameterType type) const {
    // Gives the index into values_, or -1 without a controller or when name and type do not both
    // match. SetBool on a trigger is therefore refused with a warning, although both kinds keep
    // their value in the same field.
    if (!controller_) return -1;
    int i = controller_->FindParameter(name);
    if (i >= 0 && controller_->parameters()[static_cast<std::size_t>(i)].type == type) return i;
    if (WarnOnce(name))
        Log::Warning("Animator on '" + gameObject().name() + "': no parameter of that type with hash " +
                     std::to_string(name));
    return -1;
}

template <typename T>
void Animator::Store(T& field, T value) {
    // Storing an equal value must change nothing: it would otherwise wake a resting animator and
    // force the transitions to be checked again, even if a script just sets the same bool on each
    // frame.
    if (SameBits(field, value)) return;
    field = value;
    // The new count invalidates quietValues, so TryTransitions evaluates the conditions again on
    // the next step.
    ++valuesChanged_;
    Wake();
}

void Animator::SetBool(NameHash name, bool value) {
    if (int i = Param(name, ParameterType::Bool); i >= 0)
        Store(values_[static_cast<std::size_t>(i)].b, value);
}
bool Animator::GetBool(NameHash name) const {
    int i = Param(name, ParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
void Animator::SetFloat(NameHash name, float value) {
    if (int i = Param(name, ParameterType::Float); i >= 0)
        Store(values_[static_cast<std::size_t>(i)].f, value);
}
float Animator::GetFloat(NameHash name) const {
    int i = Param(name, ParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(NameHash name, int value) {
    if (int i = Param(name, ParameterType::Int); i >= 0) Store(values_[static_cast<std::size_t>(i)].i, value);
}
int Animator::GetInteger(NameHash name) const {
    int i = Param(name, ParameterType::Int);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
// The trigger stays set until a transition that names it is taken or ResetTrigger clears it, so it
// may be set well before a state that reacts to it is entered.
void Animator::SetTrigger(NameHash name) {
    if (int i = Param(name, ParameterType::Trigger); i >= 0)
        Store(values_[static_cast<std::size_t>(i)].b, true);
}
void Animator::ResetTrigger(NameHash name) {
    if (int i = Param(name, ParameterType::Trigger); i >= 0)
        Store(values_[static_cast<std::size_t>(i)].b, false);
}

// ------------------------------------------------------------------------------------------ states

void Animator::Play(NameHash state, int layer, float normalizedTime) {
    if (!controller_) return;
    int l = layer, s = -1;
    // A negative layer means the first layer that has a state of this name.
    if (layer < 0) {
        for (l = 0; l < layerCount() && s < 0; ++l) s = controller_->FindState(l, state);
        // The loop increments l once more after the hit, before it tests s. A state found on layer
        // 0 leaves l at 1, and this takes it back to 0.
        --l;
    } else {
        s = controller_->FindState(layer, state);
    }
    if (s < 0) {
        // The XOR keeps this key apart from the one Param uses, so a parameter warning for the
        // same hash does not silence this one.
        if (WarnOnce(state ^ 0x9E3779B9u))
            Log::Warning("Animator.Play on '" + gameObject().name() + "': no state with hash " +
                         std::to_string(state) + " on layer " + std::to_string(layer));
        return;
    }
    LayerState& ls = layers_[static_cast<std::size_t>(l)];
    // Negative infinity stands for "no start time given": a state that is already playing then
    // goes on undisturbed, and another one starts at 0. A finite time restarts the state even if
    // it is the current one.
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
        if (ls.state != s) Enter(l, s, 0.0f);
        return;
    }
    Enter(l, s, normalizedTime);
}

// The one way into a state after SetController. The time is in clip lengths, so 2.5 in a looping
// state is the middle of its third pass.
void Animator::Enter(int layer, int state, float normalizedTime) {
    LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    ls.state = state;
    ls.normalizedTime = normalizedTime;
    // Lets the first step also send events that lie exactly at the start time, which the test for
    // passed events would otherwise leave out.
    ls.fresh = true;
    CopyStateFigures(layer);
    ++stateSerial_;
    Wake();
}

// Copies what stepping needs from the state into the layer, to save the lookup on each frame. It
// must run whenever ls.state changes. The clip is a bare pointer, kept alive by the controller's
// state.
void Animator::CopyStateFigures(int layer) {
    LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& s = CurrentState(layer);
    ls.clip = s.clip.get();
    ls.length = StateLength(s);
    ls.stateSpeed = s.speed;
    ls.speedParameter = s.speedParameter;
    ls.loop = s.loop;
    ls.hasEvents = s.clip && !s.clip->events.empty();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // Without a controller or for a layer out of range, the caller gets a default-constructed
    // info.
    if (!controller_ || layer < 0 || layer >= layerCount()) return info;
    const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& s =
        controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(ls.state)];
    info.shortNameHash = s.hash;
    info.normalizedTime = ls.normalizedTime;
    info.length = StateLength(s);
    // This is the state's own speed, without the animator's speed or the speed parameter that
    // EffectiveSpeed multiplies in.
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

// The three factors multiply: animator speed 2, state speed 0.5 and a parameter value of 3 give 3.
// A negative speedParameter means the state has none, and the factor is 1.
float Animator::EffectiveSpeed(const LayerState& ls) const {
    float multiplier = ls.speedParameter >= 0 ? values_[static_cast<std::size_t>(ls.speedParameter)].f : 1.0f;
    return speed_ * ls.stateSpeed * multiplier;
}

// ------------------------------------------------------------------------------------------ stepping

void Animator::Advance(float dt) {
    if (!controller_ || !isActiveAndEnabled()) return;
    // Ends the resting entry for the time of the step; RestIfSteady sets it up again at the end if
    // nothing stands against it.
    Wake();
    if (!bound_) Bind();
    for (int l = 0; l < layerCount(); ++l) {
        AdvanceLayer(l, dt);
        if (!isActiveAndEnabled() || !controller_) return;  // an event switched it off
    }
    // The pose follows after the layers have moved, in layer order, so where two layers drive the
    // same property the later one wins. RestIfSteady has to come after it because it checks the
    // times that the pose was written for.
    ApplyPose();
    RestIfSteady();
}

const AnimatorState& Animator::CurrentState(int layer) const {
    const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    return controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(ls.state)];
}

void Animator::AdvanceLayer(int layer, float dt) {
    LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    float length = ls.length;
    float previous = ls.normalizedTime;
    float step = dt * EffectiveSpeed(ls);
    // Half a second at speed 2 on a 4 second clip adds 0.25. A state of length 0 cannot be divided
    // by; if it does not loop it jumps to its end, so that exit times up to 1 are reached.
    if (length > 0.0f)
        ls.normalizedTime += step / length;
    else if (!ls.loop && step > 0.0f)
        ls.normalizedTime = std::max(ls.normalizedTime, 1.0f);
    // Read and cleared before the events go out, as a handler that calls Play sets the flag again
    // for the state it enters.
    bool fresh = ls.fresh;
    ls.fresh = false;
    unsigned serial = stateSerial_;
    if (ls.hasEvents) FireEvents(layer, CurrentState(layer), previous, ls.normalizedTime, fresh);
    // After a handler has changed the state, "previous" belongs to the old one, and after
    // SetController ls no longer refers to a live layer. Transitions wait for the next step.
    if (serial != stateSerial_ || !isActiveAndEnabled()) return;
    TryTransitions(layer, previous);
}

void Animator::FireEvents(int layer, const AnimatorState& s, float from, float to, bool includeFrom) {
    // Sends the events in the span after "from" up to and including "to", so that two adjoining
    // steps do not both send an event on their border.
    if (!std::isfinite(from) || !std::isfinite(to) || to < from) return;  // events fire when playing forwards
    const AnimationClip& clip = *s.clip;
    float length = clip.length;
    // A step from 0 to 5000 loops is cut to 4000 to 5000; the events of the earlier loops are
    // dropped.
    if (s.loop && to - from > kMaxLoopsPerStep) from = to - kMaxLoopsPerStep;
    // A state that does not loop has the single cycle 0, so its events are not repeated once the
    // time runs past 1.
    float firstCycle = s.loop ? std::floor(from) : 0.0f;
    float lastCycle = s.loop ? std::floor(to) : 0.0f;
    unsigned serial = stateSerial_;
    // Counted in integers: far into a loop, adding 1 to a float cycle can round back to the same value.
    const int cycles = static_cast<int>(lastCycle - firstCycle);
    for (int k = 0; k <= cycles; ++k) {
        const float cycle = firstCycle + static_cast<float>(k);
        for (const AnimationEvent& e : clip.events) {
            // With a looping 2 second clip, an event at 0.5 s lies at 0.25 of a cycle. A step from
            // 0.9 to 1.3 covers cycles 0 and 1: 0.25 is behind it, 1.25 is sent.
            float at = cycle + (length > 0.0f ? e.time / length : 0.0f);
            bool passed = (at > from || (includeFrom && at == from)) && at <= to;
            if (!passed) continue;
            if (!AnimationEvents::Send(gameObject(), e.functionHash) && WarnOnce(e.functionHash))
                Log::Warning("Animation event '" + e.function + "' of clip '" + clip.name + "' on '" +
                             gameObject().name() + "' has no receiver");
            // The handler may have changed the state, replaced the controller or switched the
            // object off. The clip and state references may then be dead, so the rest of this
            // step's events are dropped.
            if (serial != stateSerial_ || !isActiveAndEnabled() ||
                layers_.size() <= static_cast<std::size_t>(layer))
                return;
        }
    }
}

// The conditions are joined by "and"; a transition without conditions holds at once and depends on
// its exit time alone, if it has one.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[static_cast<std::size_t>(c.parameter)];
        ParameterType type = controller_->parameters()[static_cast<std::size_t>(c.parameter)].type;
        // Integers are compared as floats, which are exact up to 16777216; 16777217 would compare
        // equal to it.
        float number = type == ParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v.b;
                break;
            case ConditionMode::IfNot:
                ok = !v.b;
                break;
            case ConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case ConditionMode::Less:
                ok = number < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = number == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = number != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, const AnimatorState& s, float previous,
                               float now) const {
    // Here the exit time counts as reached from that moment on, so a condition that comes true
    // later still lets the transition through.
    if (!s.loop || t.exitTime >= 1.0f) return now >= t.exitTime;
    // A looping state passes an exit time below 1 once per loop.
    float occurrence = std::floor(now - t.exitTime) + t.exitTime;
    // The occurrence is the latest pass at or before now. With exit time 0.75, a step from 1.6 to
    // 1.8 gives floor(1.05) + 0.75 = 1.75, which lies inside the step. The next step, to 1.9,
    // gives 1.75 again, now behind it, so the transition has to wait for 2.75.
    return occurrence >= 0.0f && occurrence > previous && occurrence <= now;
}

// Takes the first transition in the controller's order whose exit time and conditions hold, at
// most one per call, so that order is a priority.
bool Animator::TryTransitions(int layer, float previousTime) {
    const AnimatorLayer& def = controller_->layers()[static_cast<std::size_t>(layer)];
    LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    // The last search in this state found nothing, and since no exit time was involved and no
    // value has changed, it would find nothing again.
    if (ls.quietState == ls.state && ls.quietValues == valuesChanged_) return false;
    const AnimatorState& current = def.states[static_cast<std::size_t>(ls.state)];
    bool timed = false;
    for (const AnimatorTransition& t : def.transitions) {
        if (t.from == AnimatorTransition::kAnyState) {
            // Without this, a bool that stays true would restart the state on each step.
            if (t.to == ls.state && !t.canTransitionToSelf) continue;
        } else if (t.from != ls.state) {
            continue;
        }
        // Noted before the tests that may skip the transition: an exit time can open it through
        // the passing of time alone, so the state must not be marked quiet.
        timed = timed || t.hasExitTime;
        if (t.hasExitTime && !ExitTimeReached(t, current, previousTime, ls.normalizedTime)) continue;
        if (!ConditionsHold(t)) continue;
        // Triggers are used up only by the transition that is taken. One that failed on another
        // condition leaves them set for later steps.
        for (const AnimatorCondition& c : t.conditions)
            if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type ==
                ParameterType::Trigger)
                Store(values_[static_cast<std::size_t>(c.parameter)].b, false);
        // The new state starts at 0; time by which the step overshot the exit time is not carried
        // over.
        Enter(layer, t.to, 0.0f);
        return true;
    }
    if (!timed) {
        ls.quietState = ls.state;
        ls.quietValues = valuesChanged_;
    }
    return false;
}

// --------------------------------------------------------------------------------------------- pose

void Animator::Rebind() {
    // Drops the resolved targets so that the next step looks them up again, as is needed after
    // objects below the animator were added, moved or renamed. The playing state and its time stay
    // as they are.
    Wake();
    ClearBindings();
    bound_ = false;
    ++bindGeneration_;
}

void Animator::ClearBindings() {
    for (const Binding& b : bindings_)
        if (GameObject* g = b.object.get()) g->transform().RemoveDriver(*this);
    bindings_.clear();
    clipBindings_.clear();
}

void Animator::Bind() {
    bound_ = true;
    // Makes the binding ranges remembered in the layers stale, since the indices into bindings_
    // are about to be dealt out anew.
    ++bindGeneration_;
    ClearBindings();
    for (const AnimatorLayer& l : controller_->layers())
        for (const AnimatorState& s : l.states) {
            const AnimationClip* clip = s.clip.get();
            // Clips of all states are bound up front, not just the playing ones, and a clip shared
            // by several states is bound once.
            if (!clip || BindingsOf(clip)) continue;
            // A clip's bindings lie side by side as the range from begin up to end. The range
            // starts empty, so a clip whose targets are all missing simply drives nothing.
            clipBindings_.push_back({clip, bindings_.size(), bindings_.size()});
            for (const AnimationCurve& c : clip->curves) {
                Transform* target = c.path.empty() ? &transform() : transform().Find(c.path);
                if (!target) {
                    if (WarnOnce(HashName(c.path)))
                        Log::Warning("Animator on '" + gameObject().name() + "': clip '" + clip->name +
                                     "' animates '" + c.path + "', which is not below it");
                    continue;
                }
                TargetKind kind = KindOf(c.property);
                if (kind == TargetKind::Registered) {
                    const AnimatedProperties::Entry* entry = AnimatedProperties::Lookup(c.registeredHash);
                    Component* component = entry ? entry->find(target->gameObject()) : nullptr;
                    if (!component) {
                        // The path is part of the key, so the same property missing on two
                        // different objects is reported for both.
                        if (WarnOnce(c.registeredHash ^ HashName(c.path)))
                            Log::Warning("Animator on '" + gameObject().name() + "': clip '" + clip->name +
                                         "' animates '" + c.registeredName + "', not found on '" +
                                         target->gameObject().name() + "'");
                        continue;
                    }
                    Binding b;
                    b.clip = clip;
                    b.kind = kind;
                    b.object = Ref<GameObject>(target->gameObject());
                    b.component = Ref<Component>(component);
                    b.set = entry->set;
                    // Points into the clip's own curve list, so a binding must not outlive the
                    // controller that holds the clip.
                    b.axes[0] = &c;
                    bindings_.push_back(b);
                    continue;
                }
                // Curves for x, y and z of one placement share a binding, so the transform is
                // written once per pose. Curves for localPosition.x and .y of one object fill axes
                // 0 and 1 and leave axis 2 null, which keeps its value.
                auto same = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
                    return b.clip == clip && b.kind == kind && b.object.get() == &target->gameObject();
                });
                if (same == bindings_.end() || kind == TargetKind::Active) {
                    Binding b;
                    b.clip = clip;
                    b.kind = kind;
                    b.object = Ref<GameObject>(target->gameObject());
                    bindings_.push_back(b);
                    // The push may have moved the vector's storage, so the iterator has to be
                    // taken afresh.
                    same = bindings_.end() - 1;
                    // Steady relies on this registration to see whether another driver shares the
                    // transform. Active and Registered bindings do not write the placement, and
                    // they keep the animator from resting anyway.
                    if (kind != TargetKind::Active) target->AddDriver(*this);
                }
                same->axes[AxisOf(c.property)] = &c;
            }
            clipBindings_.back().end = bindings_.size();
        }
}

const Animator::ClipBindings* Animator::BindingsOf(const AnimationClip* clip) const {
    for (const ClipBindings& c : clipBindings_)
        if (c.clip == clip) return &c;
    return nullptr;
}

void Animator::FindLayerBindings(LayerState& ls) {
    // The remembered range holds while both the state and the binding round are the same, which
    // saves the search on most frames.
    if (ls.boundState == ls.state && ls.boundGeneration == bindGeneration_) return;
    const ClipBindings* range = BindingsOf(ls.clip);
    ls.boundState = ls.state;
    ls.boundGeneration = bindGeneration_;
    ls.bindingsBegin = range ? range->begin : 0;
    ls.bindingsEnd = range ? range->end : 0;
}

void Animator::ApplyPose() {
    for (int l = 0; l < layerCount(); ++l) {
        LayerState& ls = layers_[static_cast<std::size_t>(l)];
        if (!ls.clip) continue;
        // A looping time of 2.25 shows the pose at 0.25, and -0.25 the one at 0.75. Without
        // looping, the time is held at the first or last key's end of the clip.
        float t =
            ls.loop ? ls.normalizedTime - std::floor(ls.normalizedTime) : Mathf::Clamp01(ls.normalizedTime);
        float time = t * ls.length;
        FindLayerBindings(ls);
        for (std::size_t i = ls.bindingsBegin; i < ls.bindingsEnd; ++i) Apply(bindings_[i], time);
    }
}

void Animator::Apply(Binding& b, float time) {
    GameObject* g = b.object.get();
    // Targets may be destroyed while the clip runs; their curves are then passed over without a
    // warning.
    if (!g) return;
    switch (b.kind) {
        case TargetKind::Active:
            g->SetActive(b.axes[0]->Evaluate(time) > 0.5f);
            break;
        case TargetKind::Registered:
            if (Component* c = b.component.get()) b.set(*c, b.axes[0]->Evaluate(time));
            break;
        case TargetKind::Euler:
            ApplyRotation(b, g->transform(), time);
            break;
        default:
            ApplyVector(b, g->transform(), time);
    }
}

void Animator::ApplyVector(Binding& b, Transform& tr, float time) {
    const bool position = b.kind == TargetKind::Position;
    Vector3 v = position ? tr.localPosition() : tr.localScale();
    // On a held pose nothing is written as long as the transform still has the value left here. A
    // write from elsewhere makes the values differ, and the pose is put back.
    if (b.applied && SameBits(b.appliedTime, time) && SameBits(b.appliedValue, v)) return;
    for (int a = 0; a < 3; ++a)
        if (b.axes[a]) SetAxis(v, a, b.axes[a]->Evaluate(time));
    if (position)
        tr.SetLocalPosition(v);
    else
        tr.SetLocalScale(v);
    b.applied = true;
    b.appliedTime = time;
    b.appliedValue = v;
}

// Axes left out keep what the rotation reads as now (read back from the rotation, which need not give the
// same angles that were written).
void Animator::ApplyRotation(Binding& b, Transform& tr, float time) {
    const Quaternion before = tr.localRotation();
    if (b.applied && SameBits(b.appliedTime, time) && SameBits(b.appliedRotation, before)) return;
    // Something put back the rotation that the last write started from. The result depends on that
    // rotation and the time alone, so the remembered one is written without evaluating curves or
    // converting angles.
    if (b.remembered && SameBits(b.appliedTime, time) && SameBits(b.foundRotation, before)) {
        tr.SetLocalRotation(b.writtenRotation);
        return;
    }
    Vector3 v = tr.localEulerAngles();
    for (int a = 0; a < 3; ++a)
        if (b.axes[a]) SetAxis(v, a, b.axes[a]->Evaluate(time));
    b.writtenRotation = Quaternion::Euler(v);
    tr.SetLocalRotation(b.writtenRotation);
    b.appliedTime = time;
    // Read back rather than copied from writtenRotation, because the next call compares it with
    // what the transform reports.
    b.appliedRotation = tr.localRotation();
    b.remembered = true;
    b.foundRotation = before;
    // A repeat is the same write when the value depends on the time alone, or when this write from the
    // rotation it found gave that rotation back.
    b.applied = (b.axes[0] && b.axes[1] && b.axes[2]) || SameBits(before, b.appliedRotation);
}

}  // namespace engine
