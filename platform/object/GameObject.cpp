/*
 * Runs the life of scene objects: creating, attaching components, switching on and off, moving
 * between scenes, copying and destroying. A scene owns its objects and an object owns its
 * components, while the Engine is asked to wake, stop and finally remove them. activeSelf_ is an
 * object's own switch; activeInHierarchy_ is the stored result of that switch and its parent's
 * state, brought up to date by RefreshActivity. While the engine is building, objects are queued
 * for waking instead of being activated at once.
 */
#include "platform/object/GameObject.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {
    // The transform is a member and does not pass through Attach, so its owner is set here.
    transform_.gameObject_ = this;
}

GameObject::~GameObject() {
    ComponentsChanged();
    // Cleared by hand so that component destructors run while the object's other members still
    // exist.
    components_.clear();
    // Children are not destroyed here; they lose their parent pointer, which would otherwise
    // dangle.
    for (Transform* child : transform_.children_) child->parent_ = nullptr;
    if (!transform_.children_.empty()) Transform::lineageEpoch_.fetch_add(1, std::memory_order_relaxed);
    transform_.DetachFromParent();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Get();
    // Taking the parent's scene means the new object needs no move between scenes when it is
    // parented.
    Scene& scene = parent ? parent->gameObject().scene() : engine.targetScene();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
    GameObject& g = *owned;
    scene.Adopt(std::move(owned));
    if (parent) g.transform_.SetParent(parent, false);
    // Set directly, without telling anyone: a new object has no components to call yet.
    g.activeInHierarchy_ = g.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (engine.building()) engine.QueueAwake(g);
    return g;
}

void GameObject::SetTag(std::string t) {
    // Hashed first, because the move on the next line empties t.
    tagHash_ = HashName(t);
    tag_ = std::move(t);
}

// Takes ownership and links the component to its object before any activation, since callbacks may
// ask for gameObject(). On an inactive object nothing is called now; Activate reaches the
// component when the object is switched on.
void GameObject::Attach(std::unique_ptr<Component> c, Component::CloneFn clone) {
    c->gameObject_ = this;
    c->clone_ = clone;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    ComponentsChanged();
    auto* b = dynamic_cast<Behaviour*>(raw);
    if (!b || !activeInHierarchy_ || destroying_) return;
    Engine& engine = Engine::Get();
    if (engine.building())
        engine.QueueAwake(*this);
    else
        engine.ActivateBehaviour(*b);
}

void GameObject::Activate() {
    Engine& engine = Engine::Get();
    // Goes by index and rereads the size, because a callback may attach a component and make the
    // vector reallocate.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!activeInHierarchy_ || destroying_) return;  // a callback switched the object off again
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) engine.ActivateBehaviour(*b);
    }
}

void GameObject::Deactivate() {
    Engine& engine = Engine::Get();
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) {
            engine.DeactivateBehaviour(*b);
            // Switching an object off also stops its sequences, whereas SetEnabled(false) asks
            // only for the deactivation.
            engine.StopSequences(*b);
        }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // The switch may have no effect yet: under an inactive parent activeInHierarchy_ stays false
    // and no behaviour is told.
    RefreshActivity();
}

void GameObject::OnParentChanged() {
    Transform* p = transform_.parent();
    if (p && &p->gameObject().scene() != scene_) {
        // Joins the scene of its new parent, with everything below it.
        Scene& target = p->gameObject().scene();
        ForEachInTree(true, [&](const GameObject& cg) {
            auto& g = const_cast<GameObject&>(cg);
            // Ownership passes straight from the old scene to the new one. scene_ changes
            // afterwards, since it is still needed to find the old owner.
            target.Adopt(g.scene_->Release(g));
            g.scene_ = &target;
        });
    }
    // Needed even within one scene, as the new parent may be active where the old one was not.
    RefreshActivity();
}

namespace {

// The lists of objects whose activity flips, one per nesting level (a behaviour told of its switch may switch
// other objects), kept between calls: showing and hiding objects allocates nothing once they have grown.
class FlippedLists {
public:
    FlippedLists() {
        // Each list sits behind its own pointer, so growing lists_ for a deeper level does not
        // move the list an outer level is still walking. A SetActive at depth 0 uses lists_[0];
        // one made from its callbacks uses lists_[1].
        if (lists_.size() <= depth_) lists_.push_back(std::make_unique<std::vector<Ref<GameObject>>>());
        list_ = lists_[depth_].get();
        list_->clear();
        ++depth_;
    }
    ~FlippedLists() {
        list_->clear();
        --depth_;
    }
    FlippedLists(const FlippedLists&) = delete;
    FlippedLists& operator=(const FlippedLists&) = delete;
    std::vector<Ref<GameObject>>& list() { return *list_; }

private:
    static inline std::vector<std::unique_ptr<std::vector<Ref<GameObject>>>> lists_;
    static inline std::size_t depth_ = 0;
    std::vector<Ref<GameObject>>* list_;
};

}  // namespace

void GameObject::RefreshActivity() {
    // Collect every object whose activity flips, parent before child, then tell their behaviours.
    FlippedLists lists;
    std::vector<Ref<GameObject>>& flipped = lists.list();
    auto visit = [&](auto& self, GameObject& g) -> void {
        Transform* p = g.transform_.parent();
        bool now = g.activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
        // An unchanged object ends the descent: its children depend only on their own switches and
        // on this flag, so nothing below can flip.
        if (now == g.activeInHierarchy_) return;
        // Written before the descent, because the children read it as their parent's state.
        g.activeInHierarchy_ = now;
        flipped.push_back(Ref<GameObject>(g));
        for (Transform* child : g.transform_.children()) self(self, child->gameObject());
    };
    visit(visit, *this);
    Engine* engine = Engine::Current();
    // Without an engine the flags are still right, but no behaviour is called.
    if (!engine) return;
    for (Ref<GameObject>& r : flipped) {
        GameObject* g = r.get();
        // A callback earlier in this loop may have removed the object; the Ref then gives null.
        if (!g) continue;
        // Reads the flag as it is now, not as it was when collected, since an earlier callback may
        // have flipped it again.
        if (g->activeInHierarchy_) {
            if (engine->building())
                engine->QueueAwake(*g);
            else
                g->Activate();
        } else {
            g->Deactivate();
        }
    }
}

// Copies in three passes: the tree of objects, then their components, then the references between
// them. The map fills during the first two, so a reference to any copied object or component in
// the tree can be redirected in the third.
GameObject& GameObject::Instantiate(const GameObject& original, Transform* parent) {
    Engine& engine = Engine::Get();
    CloneMap map;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    // From here to EndBuild, Create and Attach queue objects rather than activate behaviours, so
    // none is activated by them with references still pointing at the original.
    engine.BeginBuild();
    auto copyTree = [&](auto& self, const GameObject& src, Transform* under) -> GameObject& {
        GameObject& dst = Create(src.name_, under);
        dst.SetTag(src.tag_);
        dst.layer_ = src.layer_;
        dst.activeSelf_ = src.activeSelf_;
        // Create worked this out before the original's own switch was copied, so it is done again.
        dst.activeInHierarchy_ = dst.activeSelf_ && (!under || under->gameObject().activeInHierarchy_);
        dst.transform_.localPosition_ = src.transform_.localPosition_;
        dst.transform_.localRotation_ = src.transform_.localRotation_;
        dst.transform_.localScale_ = src.transform_.localScale_;
        dst.transform_.MarkDirty();
        map.Add(&src, &dst);
        // Transforms are not in components_, so the component pass below would miss them.
        map.Add(&src.transform_, &dst.transform_);
        pairs.emplace_back(&src, &dst);
        for (Transform* child : src.transform_.children()) self(self, child->gameObject(), &dst.transform_);
        return dst;
    };
    GameObject& copy = copyTree(copyTree, original, parent);
    if (!parent) {
        // With no parent, local values are world values. An original at local x 2 under an
        // unrotated, unscaled parent at x 10 gives a copy at x 12.
        copy.transform_.localPosition_ = original.transform_.position();
        copy.transform_.localRotation_ = original.transform_.rotation();
        copy.transform_.localScale_ = original.transform_.lossyScale();
        copy.transform_.MarkDirty();
    }
    std::vector<Component*> copies;
    for (auto& [src, dst] : pairs)
        for (const auto& c : src->components_) {
            // References to a component left out here find no entry in the map and keep pointing
            // at the original.
            if (!c->clone_) {
                Log::Error("Instantiate: a component of '" + src->name_ +
                           "' cannot be copied and was left out");
                continue;
            }
            std::unique_ptr<Component> cc = c->clone_(*c);
            map.Add(c.get(), cc.get());
            copies.push_back(cc.get());
            dst->Attach(std::move(cc), c->clone_);
        }
    // Runs after all components are copied, because one may refer to another that comes later in
    // the tree.
    for (Component* c : copies) c->RemapReferences(map);
    engine.EndBuild();
    return copy;
}

void GameObject::Destroy(GameObject& object) {
    if (object.destroying_) return;
    // The whole tree is marked at once, so Find skips it and Activate stops early, though only the
    // top object is queued for removal.
    object.ForEachInTree(true, [](const GameObject& g) { const_cast<GameObject&>(g).destroying_ = true; });
    Engine::Get().QueueDestroy(object);
}

void GameObject::Destroy(Component& component) {
    // The transform is part of the object and cannot go alone, so destroying it destroys the
    // object.
    if (&component == &component.gameObject().transform()) {
        Destroy(component.gameObject());
        return;
    }
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    Engine::Get().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    Engine& engine = Engine::Get();
    // Works on the root, so asking for a child keeps its whole tree.
    GameObject& root = object.transform_.root().gameObject();
    Scene& keep = engine.persistentScene();
    if (root.scene_ == &keep) return;
    root.ForEachInTree(true, [&](const GameObject& cg) {
        auto& g = const_cast<GameObject&>(cg);
        keep.Adopt(g.scene_->Release(g));
        g.scene_ = &keep;
    });
}

GameObject* GameObject::Find(std::string_view name) {
    Engine& engine = Engine::Get();
    // The active scene is searched first and wins when both hold the name. Inactive objects are
    // found too; empty slots and objects being destroyed are skipped.
    for (Scene* s : {&engine.activeScene(), &engine.persistentScene()})
        for (const auto& g : s->objects_)
            if (g && g->name_ == name && !g->destroying_) return g.get();
    return nullptr;
}

bool Component::isDestroying() const {
    // The component must already be attached, as its object is read without a null check.
    return destroyQueued_ || gameObject_->isDestroying();
}

// ------------------------------------------------------------------------------------------ Behaviour

Behaviour::~Behaviour() {
    // The derived part is already gone here, so a virtual callback would reach only Behaviour's
    // empty version. The engine may be gone as well, hence Current() and the test.
    if (Engine* e = Engine::Current()) {
        e->DeactivateBehaviour(*this);
        e->StopSequences(*this);
        e->CancelCalls(this, nullptr);
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Engine* e = Engine::Current();
    if (!e || !awoken_) {
        // Enabling a behaviour that has not woken yet activates it only on an active object
        // outside a build; otherwise just the flag changes.
        if (e && value && gameObject().activeInHierarchy() && !e->building()) e->ActivateBehaviour(*this);
        return;
    }
    if (value)
        e->ActivateBehaviour(*this);
    else
        e->DeactivateBehaviour(*this);
}

Coroutine Behaviour::StartCoroutine(Task task) {
    return Engine::Get().StartSequence(*this, std::move(task));
}
void Behaviour::StopCoroutine(Coroutine coroutine) {
    Engine::Get().StopSequence(*this, coroutine);
}
void Behaviour::StopAllCoroutines() {
    Engine::Get().StopSequences(*this);
}

}  // namespace engine
