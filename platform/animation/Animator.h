#pragma once
// Plays an animator controller on its object: parameters, the current state of every layer, clip curves
// applied to the object and the objects below it, and clip events. Stepped by the AnimationSystem after
// sequences each frame; a disabled animator (or one on an inactive object) neither advances nor fires events.
#include <limits>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Engine.h"

namespace engine {

class AnimationSystem;

struct AnimatorStateInfo {
    NameHash shortNameHash = 0;
    float normalizedTime = 0.0f;  // whole loops done plus the fraction of the current one
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return shortNameHash == HashName(stateName); }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// An animator whose single layer holds a clip at its end, with no transition or event left until something
// changes, rests: its time still moves on every frame, but it writes its pose again only when a parameter,
// its state, its activity or a driven placement changes.
class Animator : public Behaviour, public TransformDriver {
public:
    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    float speed() const { return speed_; }
    void SetSpeed(float value);
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode);

    void SetController(ControllerPtr controller);
    const ControllerPtr& runtimeAnimatorController() const { return controller_; }

    static NameHash StringToHash(std::string_view name) { return HashName(name); }

    void SetBool(std::string_view name, bool value) { SetBool(HashName(name), value); }
    void SetBool(NameHash name, bool value);
    bool GetBool(std::string_view name) const { return GetBool(HashName(name)); }
    bool GetBool(NameHash name) const;
    void SetFloat(std::string_view name, float value) { SetFloat(HashName(name), value); }
    void SetFloat(NameHash name, float value);
    float GetFloat(std::string_view name) const { return GetFloat(HashName(name)); }
    float GetFloat(NameHash name) const;
    void SetInteger(std::string_view name, int value) { SetInteger(HashName(name), value); }
    void SetInteger(NameHash name, int value);
    int GetInteger(std::string_view name) const { return GetInteger(HashName(name)); }
    int GetInteger(NameHash name) const;
    void SetTrigger(std::string_view name) { SetTrigger(HashName(name)); }
    void SetTrigger(NameHash name);
    void ResetTrigger(std::string_view name) { ResetTrigger(HashName(name)); }
    void ResetTrigger(NameHash name);

    // Plays a state on a layer (-1: the first layer that has it). With the default normalizedTime a state
    // that is already playing goes on where it is; otherwise it starts at that point of its clip.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime) {
        Play(HashName(state), layer, normalizedTime);
    }
    void Play(NameHash state, int layer = -1, float normalizedTime = kKeepTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Advances by dt at once (what the animation system does every frame), also while the engine is paused.
    void Advance(float dt);
    // Finds the objects the curves drive again, after the hierarchy below changed.
    void Rebind();
    bool resting() const { return resting_; }

    void OnDisable() override { Wake(); }
    void OnDrivenPlacementWritten() override { Wake(); }

private:
    friend class AnimationSystem;
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = 0;
        float normalizedTime = 0.0f;
        bool fresh = true;  // just entered: an event at the entry time still fires
        // A state none of whose transitions waits for an exit time, found with no transition to take at
        // these parameter values: nothing can be taken until the state or a value changes.
        int quietState = -1;
        unsigned quietValues = 0;
        // The current state's figures, copied on entering it: a frame reads this layer's own record.
        const AnimationClip* clip = nullptr;
        float length = 1.0f;
        float stateSpeed = 1.0f;
        int speedParameter = -1;
        bool loop = false;
        bool hasEvents = false;
        // Where the current state's clip bindings lie in bindings_, found once per state and binding.
        int boundState = -1;
        unsigned boundGeneration = 0;
        std::size_t bindingsBegin = 0, bindingsEnd = 0;
    };
    struct Binding;
    struct ClipBindings;

    int Param(NameHash name, ParameterType type) const;
    template <typename T>
    void Store(T& field, T value);
    void Enter(int layer, int state, float normalizedTime);
    void AdvanceLayer(int layer, float dt);
    void FireEvents(int layer, const AnimatorState& state, float from, float to, bool includeFrom);
    bool TryTransitions(int layer, float previousTime);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, const AnimatorState& s, float previous,
                         float now) const;
    void ApplyPose();
    const ClipBindings* BindingsOf(const AnimationClip* clip) const;
    void FindLayerBindings(LayerState& ls);
    const AnimatorState& CurrentState(int layer) const;
    void CopyStateFigures(int layer);
    float EffectiveSpeed(const LayerState& ls) const;
    static void Apply(Binding& b, float time);
    static void ApplyVector(Binding& b, Transform& tr, float time);
    static void ApplyRotation(Binding& b, Transform& tr, float time);
    void Bind();
    void ClearBindings();
    bool Steady() const;
    void RestIfSteady();
    void Wake();

    AnimationSystem* system_ = nullptr;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool resting_ = false;
    std::size_t slot_ = 0;  // where it stands in its system's list
    ControllerPtr controller_;
    std::vector<Value> values_;
    unsigned valuesChanged_ = 0;  // bumped whenever a parameter takes another value
    std::vector<LayerState> layers_;
    std::vector<Binding> bindings_;
    std::vector<ClipBindings> clipBindings_;  // where each clip's bindings lie in bindings_
    bool bound_ = false;
    unsigned bindGeneration_ = 0;  // bumped whenever bindings_ is built anew
    unsigned stateSerial_ = 0;  // bumped on every state change, so events stop when a callback plays another
    mutable std::vector<NameHash> warned_;
    bool WarnOnce(NameHash key) const;
};

// The animation service of an engine: steps every animator in the Animate phase of each frame, in the
// order they were made. A resting animator's time moves on from its entry here, without reading it.
class AnimationSystem : public EngineSystem {
public:
    static AnimationSystem& Get() { return Engine::Get().Service<AnimationSystem>(); }
    void Animate() override;
    void Add(Animator& a);
    void Remove(Animator& a);

private:
    friend class Animator;
    struct Entry {
        Animator* animator = nullptr;
        // While it rests: its layer's time and what a frame adds to it (the same sums Advance makes).
        float* restingTime = nullptr;
        float restingSpeed = 0.0f;
        float restingLength = 1.0f;
        bool unscaled = false;
    };
    std::vector<Entry> entries_;
    bool dirty_ = false;
};

}  // namespace engine
