/*
 * Registers collision volumes with the physics world for their whole lifetime and caches their
 * world shapes. A query for the shape compares the transform's version and the volume's fields
 * with those of the last build, and rebuilds only on a difference. The concrete colliders supply
 * just their fields and the matching shape builder.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() : world_(&PhysicsWorld::Get()) {
    // The derived part does not exist yet, so registration must not ask for params() or a shape.
    world_->Register(*this);
}

// The copy registers itself and starts with its own slot and an empty shape cache; only the
// settings carry over.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), enabled_(other.enabled_), world_(&PhysicsWorld::Get()) {
    world_->Register(*this);
}

Collider::~Collider() {
    if (world_) world_->Unregister(*this);
}

bool Collider::isActive() const {
    return enabled_ && gameObject().activeInHierarchy() && !isDestroying();
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

const shapes::Shape& Collider::worldShape() const {
    const Transform& t = transform();
    Params p = params();
    // Fields such as center are public and have no setters, so comparing their values is what
    // catches an edit.
    if (!built_ || builtVersion_ != t.version() || !(builtFrom_ == p)) {
        shape_ = Build(t.localToWorldMatrix());
        builtFrom_ = p;
        builtVersion_ = t.version();
        built_ = true;
        ++shapeRevision_;
    }
    return shape_;
}

bool Collider::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}
int Collider::layer() const {
    return gameObject().layer();
}

Collider::Params BoxCollider::params() const {
    return {{center.x, center.y, center.z, size.x, size.y, size.z}};
}
shapes::Shape BoxCollider::Build(const Matrix4x4& world) const {
    return shapes::MakeBox(world, center, size);
}

Collider::Params SphereCollider::params() const {
    return {{center.x, center.y, center.z, radius}};
}
shapes::Shape SphereCollider::Build(const Matrix4x4& world) const {
    return shapes::MakeSphere(world, center, radius);
}

Collider::Params CapsuleCollider::params() const {
    // direction is included so that turning the capsule to another axis also forces a rebuild.
    return {{center.x, center.y, center.z, radius, height, static_cast<float>(direction)}};
}
shapes::Shape CapsuleCollider::Build(const Matrix4x4& world) const {
    return shapes::MakeCapsule(world, center, radius, height, direction);
}

Collider::Params MeshBoundsCollider::params() const {
    return {{center.x, center.y, center.z, size.x, size.y, size.z}};
}
shapes::Shape MeshBoundsCollider::Build(const Matrix4x4& world) const {
    return shapes::MakeBox(world, center, size);
}

}  // namespace engine
