/*
 * Keeps each collider registered with the physics world and builds its world shape lazily. Moves
 * and field changes only touch the collider's slot in the world; the shape is rebuilt when
 * worldShape() next finds the transform's version or the local parameters changed. The concrete
 * colliders supply those parameters and the build step.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() : world_(&PhysicsWorld::Get()) {
    world_->Register(*this);
}

// The copy registers itself and starts with no built shape and no watch, since those members are
// not taken over.
Collider::Collider(const Collider& other)
    : Component(other),
      TransformWatcher(other),
      isTrigger(other.isTrigger),
      enabled_(other.enabled_),
      world_(&PhysicsWorld::Get()) {
    world_->Register(*this);
}

Collider::~Collider() {
    // The transform's list holds a plain pointer to this collider, so it must be unlinked before
    // the memory goes.
    if (watching_) transform().RemoveWatcher(*this);
    if (world_) world_->Unregister(*this);
}

void Collider::Watch() {
    if (watching_) return;
    watching_ = true;
    transform().AddWatcher(*this);
}

void Collider::OnPlacementChanged() {
    if (world_) world_->Touch(slot_);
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
    if (!built_ || builtVersion_ != t.version() || !(builtFrom_ == p)) {
        // Reading the matrix also clears the transform's dirty flag, so that the next move reaches
        // OnPlacementChanged again.
        shape_ = Build(t.localToWorldMatrix());
        builtFrom_ = p;
        builtVersion_ = t.version();
        built_ = true;
        ++shapeRevision_;
    }
    return shape_;
}

void Collider::ShapeChanged() {
    built_ = false;
    if (world_) world_->Touch(slot_);
}

bool Collider::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}
int Collider::layer() const {
    return gameObject().layer();
}

Collider::Params BoxCollider::params() const {
    return {{center_.x, center_.y, center_.z, size_.x, size_.y, size_.z}};
}
shapes::Shape BoxCollider::Build(const Matrix4x4& world) const {
    return shapes::MakeBox(world, center_, size_);
}

Collider::Params SphereCollider::params() const {
    // The four places left over are zero, so whole Params can be compared.
    return {{center_.x, center_.y, center_.z, radius_}};
}
shapes::Shape SphereCollider::Build(const Matrix4x4& world) const {
    return shapes::MakeSphere(world, center_, radius_);
}

Collider::Params CapsuleCollider::params() const {
    return {{center_.x, center_.y, center_.z, radius_, height_, static_cast<float>(direction_)}};
}
shapes::Shape CapsuleCollider::Build(const Matrix4x4& world) const {
    return shapes::MakeCapsule(world, center_, radius_, height_, direction_);
}

Collider::Params MeshBoundsCollider::params() const {
    return {{center_.x, center_.y, center_.z, size_.x, size_.y, size_.z}};
}
shapes::Shape MeshBoundsCollider::Build(const Matrix4x4& world) const {
    return shapes::MakeBox(world, center_, size_);
}

}  // namespace engine
