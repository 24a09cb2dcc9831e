#pragma once
// Placement of a scene object: local position, rotation and scale under an optional parent, with the
// world matrix cached and recomputed only when something above changed.
#include <atomic>
#include <string_view>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/object/Component.h"

namespace engine {

class Transform;

// Hears when the world placement of a transform it watches may have changed (the transform or one above it
// moved, turned, scaled or was given another parent). It hears once per change after the placement was last
// read: a placement changed again before anyone reads it tells nobody again.
class TransformWatcher {
public:
    virtual void OnPlacementChanged() = 0;

protected:
    TransformWatcher() = default;
    // A copy is in no transform's list of watchers until it watches one itself.
    TransformWatcher(const TransformWatcher&) {}
    TransformWatcher& operator=(const TransformWatcher&) = delete;
    virtual ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;
};

// Told whenever the local placement of a transform it drives is written with other bits, by anyone: an
// animator that rests on a held pose writes it again only then.
class TransformDriver {
public:
    virtual void OnDrivenPlacementWritten() = 0;

protected:
    TransformDriver() = default;
    TransformDriver(const TransformDriver&) = default;
    TransformDriver& operator=(const TransformDriver&) = default;
    virtual ~TransformDriver() = default;
};

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    // Local placement.
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion r);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World placement.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion r);
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion r);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world placement by default; with worldPositionStays false the local values stay as they are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    // Moves on every change of this placement or one above it; renderers and colliders use it to skip work.
    // Counted on the way to the root, so that a change costs nothing below the node changed.
    unsigned version() const;
    // Moves whenever this object or one above it was given another parent.
    unsigned lineage() const;
    // Moves whenever any transform is given another parent or taken from one: while it stands still, no
    // lineage() anywhere has moved.
    static unsigned lineageEpoch() { return lineageEpoch_.load(std::memory_order_relaxed); }

    // A transform has one driver at most: a second one makes it shared for good, and a shared transform
    // tells nobody (soleDriver() is then none). A driver must be removed before it goes.
    void AddDriver(TransformDriver& driver);
    void RemoveDriver(TransformDriver& driver);
    TransformDriver* soleDriver() const { return sharedDrive_ ? nullptr : driver_; }

    // A watcher stays until removed; it must be removed before it goes.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty();
    void MarkSubtreeDirty();
    unsigned ChainSum(unsigned Transform::*term) const;
    void DetachFromParent();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_;
    mutable Quaternion worldRotation_;
    mutable Matrix4x4 worldInverse_;
    mutable bool inverseStale_ = true;  // worldInverse_ is taken from world_ when first asked for
    // A dirty node's descendants are all dirty: a matrix is only computed after its parent's.
    mutable bool dirty_ = true;
    unsigned changes_ = 0;     // this node's term of version()
    unsigned parentings_ = 0;  // this node's term of lineage()
    TransformWatcher* watchers_ = nullptr;
    TransformDriver* driver_ = nullptr;
    bool sharedDrive_ = false;
    static std::atomic<unsigned> lineageEpoch_;
};

}  // namespace engine
