#pragma once
// Collision volumes of a scene object. Tag and layer are the object's; the world placement follows its
// transform, scale included. A trigger volume reports enter / stay / exit to the behaviours of both objects
// (see PhysicsWorld.h for when a pair reports); solid volumes are hit by ray casts and sphere overlaps.
#include <string_view>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Shapes.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component, private TransformWatcher {
public:
    ~Collider() override;

    bool isTrigger = false;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    // Enabled, on an active object, and not being destroyed: takes part in contacts and queries.
    bool isActive() const;

    // The rigid body on this object or the nearest one above it; none for a static volume.
    Rigidbody* attachedRigidbody() const;
    // World placement of the volume, brought up to date with the transform and the fields.
    const shapes::Shape& worldShape() const;
    const shapes::Aabb& bounds() const { return worldShape().bounds; }
    // Bumped whenever the world shape was rebuilt.
    unsigned shapeRevision() const { return shapeRevision_; }

    bool CompareTag(std::string_view tag) const;
    int layer() const;

protected:
    Collider();
    Collider(const Collider& other);

    // The fields that define the local volume, so that a change is noticed without setters.
    struct Params {
        float v[8] = {};
        friend bool operator==(const Params&, const Params&) = default;
    };
    virtual Params params() const = 0;
    virtual shapes::Shape Build(const Matrix4x4& world) const = 0;

    // Every change of the local volume goes through here, so that the world hears of it.
    template <typename T>
    void Reshape(T& field, const T& value) {
        field = value;
        ShapeChanged();
    }
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void OnPlacementChanged() override;
    void Watch();

    bool enabled_ = true;
    bool watching_ = false;  // told by its transform of every move
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
    mutable shapes::Shape shape_;
    mutable Params builtFrom_;
    mutable unsigned builtVersion_ = 0;
    mutable bool built_ = false;
    mutable unsigned shapeRevision_ = 0;
};

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    Vector3 size() const { return size_; }
    void SetCenter(Vector3 value) { Reshape(center_, value); }
    void SetSize(Vector3 value) { Reshape(size_, value); }

protected:
    Params params() const override;
    shapes::Shape Build(const Matrix4x4& world) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    float radius() const { return radius_; }
    void SetCenter(Vector3 value) { Reshape(center_, value); }
    void SetRadius(float value) { Reshape(radius_, value); }

protected:
    Params params() const override;
    shapes::Shape Build(const Matrix4x4& world) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void SetCenter(Vector3 value) { Reshape(center_, value); }
    void SetRadius(float value) { Reshape(radius_, value); }
    void SetHeight(float value) { Reshape(height_, value); }
    void SetDirection(int axis) { Reshape(direction_, axis); }  // 0 = x, 1 = y, 2 = z

protected:
    Params params() const override;
    shapes::Shape Build(const Matrix4x4& world) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// A mesh's collision volume approximated by the mesh's local bounds (as an oriented box). Whoever sets the
// mesh (a baked pose, an imported model) sets its bounds here.
class MeshBoundsCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    Vector3 size() const { return size_; }
    void SetBounds(Vector3 boundsCenter, Vector3 boundsSize) {
        Reshape(center_, boundsCenter);
        Reshape(size_, boundsSize);
    }

protected:
    Params params() const override;
    shapes::Shape Build(const Matrix4x4& world) const override;

private:
    Vector3 center_;
    Vector3 size_;
};

}  // namespace engine
