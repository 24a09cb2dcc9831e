#pragma once
// A scene object: name, tag, layer, activity, a transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Hash.h"
#include "platform/object/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Creates an object in the active scene (or the scene being built), optionally under a parent.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // Copies an object tree (components, children, activity) under the given parent, or at the top of the
    // scene.
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    // Destroys the object and everything below it at the end of the frame.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    // Keeps a top-level object across scene loads.
    static void DontDestroyOnLoad(GameObject& object);
    // First object with this name in the loaded scenes, active or not; for tests and tools.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    NameHash tagHash() const { return tagHash_; }
    void SetTag(std::string t);
    bool CompareTag(std::string_view t) const { return tagHash_ == HashName(t); }
    bool CompareTag(NameHash h) const { return tagHash_ == h; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool isDestroying() const { return destroying_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    // Searches this object, then its children depth first. Inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Searches this object, then each parent up to the top.
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    explicit GameObject(std::string name, Scene& scene);

    void Attach(std::unique_ptr<Component> c, Component::CloneFn clone);
    void OnParentChanged();
    void RefreshActivity();
    void Activate();
    void Deactivate();
    template <typename F>
    void ForEachInTree(bool includeInactive, F&& f) const;
    // Forgets the remembered lookups; every change of the component list calls it.
    void ComponentsChanged() const { lookups_[0] = lookups_[1] = Lookup{}; }

    // The last two GetComponent answers (the component as the type asked for, or none), so that asking
    // again the same question, as layouts and queries do every frame, costs no cast.
    struct Lookup {
        const void* type = nullptr;
        void* found = nullptr;
    };
    mutable Lookup lookups_[2];
    mutable unsigned char nextLookup_ = 0;

    std::string name_;
    std::string tag_ = "Untagged";
    NameHash tagHash_ = HashName("Untagged");
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set once the object joins its scene
    bool destroying_ = false;
    Scene* scene_;
    std::size_t sceneSlot_ = 0;  // index in the scene's object list
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    if constexpr (std::is_base_of_v<Behaviour, T>)
        static_cast<Behaviour&>(ref).callbacks_ = Behaviour::CallbacksOf<T>();
    Component::CloneFn clone = nullptr;
    if constexpr (std::is_copy_constructible_v<T>)
        clone = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    Attach(std::move(c), clone);
    return ref;
}

namespace detail {
// One address per type asked for: the key of a remembered lookup.
template <typename T>
inline const char componentTypeKey = 0;
}  // namespace detail

template <typename T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return const_cast<Transform*>(&transform_);
    } else {
        const void* key = &detail::componentTypeKey<T>;
        for (const Lookup& l : lookups_)
            if (l.type == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        lookups_[nextLookup_] = {key, found};
        nextLookup_ ^= 1u;
        return found;
    }
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <typename F>
void GameObject::ForEachInTree(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy_) return;
    f(*this);
    for (Transform* child : transform_.children()) child->gameObject().ForEachInTree(includeInactive, f);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInTree(includeInactive, [&](const GameObject& g) {
        if (!found) found = g.GetComponent<T>();
    });
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    ForEachInTree(includeInactive, [&](const GameObject& g) { g.GetComponents(out); });
}

}  // namespace engine
