#pragma once
// Components live on scene objects; behaviours receive the lifecycle callbacks.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/object/Object.h"
#include "platform/runtime/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Component;

// Maps originals to copies while an object tree is instantiated, so that references inside the tree
// can point at the copies.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    template <typename T>
    void Remap(Ref<T>& ref) const {
        if (T* target = ref.get()) {
            auto it = map_.find(target);
            if (it != map_.end()) ref = Ref<T>(static_cast<T*>(it->second));
        }
    }
    template <typename T>
    void Remap(std::vector<Ref<T>>& refs) const {
        for (Ref<T>& r : refs) Remap(r);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // Called on each copy after an object tree was instantiated; override when the component holds
    // references into its own tree.
    virtual void RemapReferences(const CloneMap&) {}

    // Destroy was asked for this component or its object; it goes at the end of the frame.
    bool isDestroying() const;

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);
    GameObject* gameObject_ = nullptr;
    CloneFn clone_ = nullptr;
    bool destroyQueued_ = false;
};

// Which callbacks a behaviour type overrides; only those put it on the engine's call lists.
enum CallbackFlag : std::uint32_t {
    kCallsUpdate = 1u << 0,
    kCallsFixedUpdate = 1u << 1,
    kCallsLateUpdate = 1u << 2,
    kCallsTrigger = 1u << 3,
    kCallsPointer = 1u << 4,
};

class Engine;

namespace detail {
using CallFn = void (*)(Behaviour*);
void ScheduleCall(Behaviour* target, CallFn fn, float delay, float repeatRate);
void CancelCalls(Behaviour* target, CallFn fn);  // fn null: every call of the target
bool HasCalls(const Behaviour* target, CallFn fn);

template <typename>
struct MemberClass;
template <typename C>
struct MemberClass<void (C::*)()> {
    using type = C;
};
template <auto Method>
void CallMember(Behaviour* target) {
    using C = typename MemberClass<decltype(Method)>::type;
    (static_cast<C*>(target)->*Method)();
}
}  // namespace detail

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return running_; }
    std::uint32_t callbacks() const { return callbacks_; }

    // Lifecycle. Overrides must be public so the engine can see them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics: trigger contacts of this object's colliders.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Pointer on a 3D collider of this object: press, drag while held, release, release over the same
    // collider.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

    // Timed sequences owned by this behaviour (see Sequence.h). Starting one on an inactive object is
    // refused.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Delayed calls of one of this behaviour's operations, in game time: Invoke<&Fade::Hide>(0.5f).
    template <auto Method>
    void Invoke(float delay) {
        detail::ScheduleCall(this, &detail::CallMember<Method>, delay, -1.0f);
    }
    template <auto Method>
    void InvokeRepeating(float delay, float repeatRate) {
        detail::ScheduleCall(this, &detail::CallMember<Method>, delay, repeatRate);
    }
    template <auto Method>
    void CancelInvoke() {
        detail::CancelCalls(this, &detail::CallMember<Method>);
    }
    template <auto Method>
    bool IsInvoking() const {
        return detail::HasCalls(this, &detail::CallMember<Method>);
    }
    void CancelInvoke() { detail::CancelCalls(this, nullptr); }
    bool IsInvoking() const { return detail::HasCalls(this, nullptr); }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other)
        : Component(other), enabled_(other.enabled_), callbacks_(other.callbacks_) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class SequenceState;
    template <typename T>
    static std::uint32_t CallbacksOf();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool running_ = false;  // enabled and active in hierarchy, callbacks delivered
    std::uint32_t callbacks_ = 0;
    int listIndex_[3] = {-1, -1, -1};
    std::vector<SequenceState*> sequences_;
};

template <typename T>
std::uint32_t Behaviour::CallbacksOf() {
    std::uint32_t flags = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) flags |= kCallsUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) flags |= kCallsFixedUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) flags |= kCallsLateUpdate;
    if (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Behaviour::*)(Collider&)>) flags |= kCallsTrigger;
    if (!std::is_same_v<decltype(&T::OnTriggerStay), void (Behaviour::*)(Collider&)>) flags |= kCallsTrigger;
    if (!std::is_same_v<decltype(&T::OnTriggerExit), void (Behaviour::*)(Collider&)>) flags |= kCallsTrigger;
    if (!std::is_same_v<decltype(&T::OnMouseDown), void (Behaviour::*)()>) flags |= kCallsPointer;
    if (!std::is_same_v<decltype(&T::OnMouseDrag), void (Behaviour::*)()>) flags |= kCallsPointer;
    if (!std::is_same_v<decltype(&T::OnMouseUp), void (Behaviour::*)()>) flags |= kCallsPointer;
    if (!std::is_same_v<decltype(&T::OnMouseUpAsButton), void (Behaviour::*)()>) flags |= kCallsPointer;
    return flags;
}

}  // namespace engine
