/*
 * Keeps each node's local placement and works out its world placement on demand. Setters compare
 * bits, count the change, tell a sole driver and mark the subtree dirty, telling watchers on the
 * way; the world matrix is then rebuilt from the parent down at the next read. Version and lineage
 * are sums of per-node counters up to the root, so a change to a parent needs no write to the
 * counters below it. SetParent writes the local fields directly and therefore does the counting,
 * telling and marking itself.
 */
#include "platform/object/Transform.h"

#include <algorithm>

#include "platform/core/Bits.h"
#include "platform/object/GameObject.h"

namespace engine {

std::atomic<unsigned> Transform::lineageEpoch_{0};

Transform& Component::transform() const {
    return gameObject_->transform();
}

// The count goes up even when the node is already dirty, whereas watchers hear only on the change
// from clean to dirty.
void Transform::MarkDirty() {
    ++changes_;
    if (driver_ && !sharedDrive_) driver_->OnDrivenPlacementWritten();
    MarkSubtreeDirty();
}

void Transform::AddDriver(TransformDriver& driver) {
    if (driver_ && driver_ != &driver) sharedDrive_ = true;
    driver_ = &driver;
}

// A driver displaced by a later one is no longer held, so removing it leaves the later one in
// place.
void Transform::RemoveDriver(TransformDriver& driver) {
    if (driver_ == &driver) driver_ = nullptr;
}

void Transform::MarkSubtreeDirty() {
    if (dirty_) return;  // its descendants are dirty already
    dirty_ = true;
    // The next link is read after the call, so a watcher must not take itself off the list from
    // inside OnPlacementChanged.
    for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) w->OnPlacementChanged();
    for (Transform* c : children_) c->MarkSubtreeDirty();
}

// Pushes onto the front of a list linked through the watchers themselves. A watcher has one link,
// so it must not be in a list already when added.
void Transform::AddWatcher(TransformWatcher& watcher) {
    watcher.nextWatcher_ = watchers_;
    watchers_ = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    for (TransformWatcher** at = &watchers_; *at; at = &(*at)->nextWatcher_)
        if (*at == &watcher) {
            *at = watcher.nextWatcher_;
            watcher.nextWatcher_ = nullptr;
            return;
        }
}

// Every change on the path to the root adds one to the sum, so the sum moves with each of them; a new parent
// sets the node's own term so that the sum moves by one as well.
unsigned Transform::ChainSum(unsigned Transform::*term) const {
    unsigned sum = this->*term;
    for (const Transform* p = parent_; p; p = p->parent_) sum += p->*term;
    return sum;
}

unsigned Transform::version() const {
    return ChainSum(&Transform::changes_);
}

unsigned Transform::lineage() const {
    return ChainSum(&Transform::parentings_);
}

// Writing the same bits again changes nothing, so nothing below needs to hear of it.
void Transform::SetLocalPosition(Vector3 p) {
    if (SameBits(localPosition_, p)) return;
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion r) {
    const Quaternion n = r.normalized();
    if (SameBits(localRotation_, n)) return;
    localRotation_ = n;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    if (SameBits(localScale_, s)) return;
    localScale_ = s;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        if (parent_) {
            world_ = parent_->localToWorldMatrix() * local;
            // Renormalised so that rounding does not build up down a deep chain; taken from the
            // rotations rather than the matrix, which also holds scale.
            worldRotation_ = (parent_->rotation() * localRotation_).normalized();
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
        inverseStale_ = true;
    }
    return world_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    const Matrix4x4& world = localToWorldMatrix();
    if (inverseStale_) {
        worldInverse_ = world.inverse();
        inverseStale_ = false;
    }
    return worldInverse_;
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return {m.m[12], m.m[13], m.m[14]};
}

Quaternion Transform::rotation() const {
    localToWorldMatrix();
    return worldRotation_;
}

// Multiplies the scales axis by axis and ignores rotations between the levels, so it is only
// approximate where a turned child sits under an uneven scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion r) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
    SetPosition(p);
    SetRotation(r);
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    if (dir.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // From the back: a tree is torn down last child first, so the search ends at once.
    auto at = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base() lies one element further on, so stepping once first yields the
    // iterator of the match itself.
    if (at != siblings.rend()) siblings.erase(std::next(at).base());
    parent_ = nullptr;
    lineageEpoch_.fetch_add(1, std::memory_order_relaxed);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    const unsigned nextVersion = version() + 1, nextLineage = lineage() + 1;
    DetachFromParent();
    parent_ = newParent;
    lineageEpoch_.fetch_add(1, std::memory_order_relaxed);
    if (newParent) newParent->children_.push_back(this);
    // Makes the sum move by exactly one although the parent's share has changed. With an own term
    // of 2 under an old sum of 5 the target is 8; under a new sum of 1 the own term grows by 5 to
    // 7, and 7 + 1 = 8. A negative difference wraps in unsigned arithmetic and still lands on the
    // target.
    changes_ += nextVersion - version();
    parentings_ += nextLineage - lineage();
    if (worldPositionStays) {
        localPosition_ = newParent ? newParent->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ =
            newParent ? (Quaternion::Inverse(newParent->rotation()) * worldRot).normalized() : worldRot;
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 becomes 3; an axis the parent flattens to 0 gets
        // 0 instead of a division by zero.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
        if (driver_ && !sharedDrive_) driver_->OnDrivenPlacementWritten();
    }
    dirty_ = false;  // force the full walk below
    MarkSubtreeDirty();
    gameObject().OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Taken out first, so the index counts among the remaining siblings: in A, B, C, moving A to 2
    // leaves B, C and inserts at the end.
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount() - 1);
}

// Takes one name per round: "Arm/Hand" looks for Arm here, then Hand below it. The first child
// with a matching name is followed, with no return to a later namesake; an empty path gives this
// transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject().name() == name) {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
