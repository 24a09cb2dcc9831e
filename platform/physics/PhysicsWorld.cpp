/*
 * Keeps each registered collider in a slot, moves the rigid bodies and works out which trigger
 * pairs began, kept or stopped overlapping. A fixed step has a set order: bodies move, touched
 * slots are sorted by whether they have a body, pairs are tested, and the new pair list is merged
 * with the last one to give enter, stay and exit callbacks. Colliders without a body sit in a hash
 * grid that the moving ones search. Slot indices serve as list entries, grid entries and halves of
 * pair keys, so a slot must be cleared out of them before it is reused.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A static volume spanning more cells than this is checked against every moving body instead.
constexpr int kMaxCellsPerVolume = 64;
}  // namespace

// Starting capacities, not limits: the lists grow past them when needed.
PhysicsWorld::PhysicsWorld() {
    slots_.reserve(512);
    dynamic_.reserve(64);
    contacts_.reserve(256);
    found_.reserve(256);
    leaving_.reserve(64);
    events_.reserve(512);
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies may outlive the world, so their back pointers are cleared rather than
    // left dangling.
    for (Slot& s : slots_)
        if (s.collider) s.collider->world_ = nullptr;
    for (Rigidbody* b : bodies_) b->world_ = nullptr;
}

void PhysicsWorld::SetCellSize(float size) {
    // Written as a negation so that NaN is refused along with zero and negative sizes; CellsOf
    // divides by this value.
    if (!(size > 0.0f)) return;
    cellSize_ = size;
    // RemoveFromGrid works from the cell range stored in the slot, not from cellSize_, so the old
    // entries are still found after the size has changed. Touching everything then has the volumes
    // entered again under the new size.
    for (std::size_t i = 0; i < slots_.size(); ++i) RemoveFromGrid(static_cast<int>(i));
    TouchAll();
}

// ------------------------------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider& c) {
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    s = Slot{};
    s.collider = &c;
    // A reused slot may still have an entry in touched_ from its former collider. The new serial
    // makes SortTouched drop that entry, while the Touch below adds a valid one.
    s.serial = ++nextSerial_;
    c.slot_ = slot;
    Touch(slot);
}

void PhysicsWorld::Unregister(Collider& c) {
    int slot = c.slot_;
    // A collider that holds no slot is ignored, so a second call does nothing.
    if (slot < 0) return;
    DropContactsOf(slot);
    // These calls read the slot's cells and flags, so they must run before the slot is reset.
    // Otherwise its index would stay behind in the grid and in bodied_ and would later lead to an
    // empty slot or to a different collider.
    RemoveFromGrid(slot);
    SetBodied(slot, false);
    slots_[static_cast<std::size_t>(slot)] = Slot{};
    freeSlots_.push_back(slot);
    dynamic_.erase(std::remove(dynamic_.begin(), dynamic_.end(), slot), dynamic_.end());
    c.slot_ = -1;
}

void PhysicsWorld::Register(Rigidbody& b) {
    bodies_.push_back(&b);
    ++bodyRevision_;
}

// The raised revision makes LookUpBody search again, which may find another body higher up. Until
// then the cached pointers would dangle, so they are cleared here.
void PhysicsWorld::Unregister(Rigidbody& b) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
    ++bodyRevision_;
    for (Slot& s : slots_)
        if (s.body == &b) s.body = nullptr;
}

void PhysicsWorld::Touch(int slot) {
    if (slot < 0) return;
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    // The flag keeps a slot from being listed twice, however many changes it is told of between
    // steps.
    if (s.touched || !s.collider) return;
    s.touched = true;
    touched_.push_back({slot, s.serial});
}

void PhysicsWorld::TouchAll() {
    for (std::size_t i = 0; i < slots_.size(); ++i) Touch(static_cast<int>(i));
}

void PhysicsWorld::SetBodied(int slot, bool bodied) {
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    if (s.bodied == bodied) return;
    s.bodied = bodied;
    // bodied_ is kept sorted by slot, so a binary search finds the place and dynamic_, which is
    // filled from it, has the same order.
    auto at = std::lower_bound(bodied_.begin(), bodied_.end(), slot);
    if (bodied)
        bodied_.insert(at, slot);
    else if (at != bodied_.end() && *at == slot)
        bodied_.erase(at);
}

void PhysicsWorld::DropContactsOf(int slot) {
    auto involves = [slot](std::uint64_t key) { return First(key) == slot || Second(key) == slot; };
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), involves), contacts_.end());
    leaving_.erase(std::remove_if(leaving_.begin(), leaving_.end(), involves), leaving_.end());
    // DeliverChanges may be walking events_ by index when a callback leads here, so entries are
    // overwritten, not erased. FindContacts never pairs a slot with itself, which leaves such a
    // key free to serve as the mark DeliverPair looks for.
    for (auto& e : events_)
        if (involves(e.second)) e.second = PairKey(slot, slot);  // marks the event void
}

// Puts the lower slot in the upper half, so both orders of a pair give one key and keys sort by
// lower slot, then higher. Slots 7 and 3 give 3 << 32 | 7, which First and Second split into 3 and
// 7.
std::uint64_t PhysicsWorld::PairKey(int a, int b) {
    auto lo = static_cast<std::uint64_t>(std::min(a, b)), hi = static_cast<std::uint64_t>(std::max(a, b));
    return lo << 32 | hi;
}

// ---------------------------------------------------------------------------------------- fixed step

void PhysicsWorld::FixedStep() {
    // Moving comes first so that contacts are judged at the new positions. Callbacks come last,
    // when the slot lists are no longer being walked, because they may add, remove or touch
    // colliders.
    IntegrateBodies(Time::fixedDeltaTime());
    RefreshSlots();
    FindContacts();
    DeliverChanges();
}

void PhysicsWorld::IntegrateBodies(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* b = bodies_[i];
        if (b->gameObject().activeInHierarchy() && !b->isDestroying()) b->Integrate(dt, gravity);
    }
}

// Colliders with a body are looked at every step; those without only after they were touched, and their
// grid cells only while some body could meet them.
void PhysicsWorld::RefreshSlots() {
    // A body that came or went can change the owner of any collider below it, so every slot is
    // looked at again. The two counters start out different, which makes the first step do this
    // too.
    if (bodiesSeen_ != bodyRevision_) {
        bodiesSeen_ = bodyRevision_;
        TouchAll();
    }
    // Must run before SortTouched, or a collider moved to another parent would keep its former
    // body for this step.
    PollBodies();
    SortTouched();
    dynamic_.clear();
    for (int i : bodied_) {
        Slot& s = slots_[static_cast<std::size_t>(i)];
        if (!s.collider->isActive()) continue;
        s.collider->worldShape();
        dynamic_.push_back(i);
    }
    // Without an active moving collider nothing can meet the static volumes, so they stay listed
    // and their grid work waits for a later step.
    if (!dynamic_.empty()) GridTouched();
}

// Answers from the cache in two stages. If neither the set of bodies nor the global lineage epoch
// changed, the stored body stands. If only the epoch moved, some transform changed parents, and
// the collider's own lineage tells whether it was affected; the search through attachedRigidbody
// runs only when it was, or when the set of bodies changed.
bool PhysicsWorld::LookUpBody(Slot& s) {
    const unsigned epoch = Transform::lineageEpoch();
    if (s.bodyKnown && s.bodyRevision == bodyRevision_ && s.bodyEpoch == epoch) return s.body != nullptr;
    const unsigned lineage = s.collider->transform().lineage();
    if (!s.bodyKnown || s.bodyRevision != bodyRevision_ || s.bodyLineage != lineage) {
        s.body = s.collider->attachedRigidbody();
        s.bodyRevision = bodyRevision_;
        s.bodyLineage = lineage;
        s.bodyKnown = true;
    }
    s.bodyEpoch = epoch;
    return s.body != nullptr;
}

// A collider with a body loses it when it or one above it is given another parent; it is then sorted again
// with the touched ones. Nothing to look at while no transform anywhere changed parents.
void PhysicsWorld::PollBodies() {
    const unsigned epoch = Transform::lineageEpoch();
    // The polled_ flag makes the first call go through whatever the epoch is.
    if (polled_ && epoch == polledEpoch_) return;
    polled_ = true;
    polledEpoch_ = epoch;
    for (int i : bodied_) {
        Slot& s = slots_[static_cast<std::size_t>(i)];
        if (s.bodyLineage != s.collider->transform().lineage()) Touch(i);
    }
}

// Touched colliders that have a body join bodied_; those without stay listed until their grid cells are
// brought up to date.
void PhysicsWorld::SortTouched() {
    // Compacts the list in place: kept never runs ahead of k, so only entries already read are
    // overwritten.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < touched_.size(); ++k) {
        const TouchedSlot t = touched_[k];
        Slot& s = slots_[static_cast<std::size_t>(t.slot)];
        if (!s.touched || s.serial != t.serial) continue;  // left over from a collider since gone
        s.collider->Watch();
        const bool bodied = LookUpBody(s);
        SetBodied(t.slot, bodied);
        if (bodied) {
            s.touched = false;
            // A collider that gained a body must leave the grid. If it stayed, FindContacts would
            // meet it both there and in dynamic_, and its pairs would be listed twice.
            RemoveFromGrid(t.slot);
            continue;
        }
        touched_[kept++] = t;
    }
    touched_.resize(kept);
}

// An inactive volume keeps its old cells (queries pass over it) and stays listed until it is active again.
void PhysicsWorld::GridTouched() {
    std::size_t kept = 0;
    for (std::size_t k = 0; k < touched_.size(); ++k) {
        const TouchedSlot t = touched_[k];
        Slot& s = slots_[static_cast<std::size_t>(t.slot)];
        if (!s.collider->isActive()) {
            // The touched flag stays set together with the entry, so a further Touch does not list
            // the slot again.
            touched_[kept++] = t;
            continue;
        }
        s.touched = false;
        // The result is not used here; the call comes before UpdateGrid reads the shape revision
        // and the bounds.
        s.collider->worldShape();
        UpdateGrid(t.slot);
    }
    touched_.resize(kept);
}

std::uint64_t PhysicsWorld::CellKey(int x, int y, int z) {
    // Keeps the low 21 bits of each coordinate, 63 bits in all. CellsOf limits cells to a million
    // either way, which fits in 21 signed bits, so different cells get different keys; cell -1
    // becomes 2097151.
    auto part = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v) & 0x1FFFFFu); };
    return part(x) << 42 | part(y) << 21 | part(z);
}

PhysicsWorld::CellRange PhysicsWorld::CellsOf(const shapes::Aabb& box) const {
    auto cell = [this](float v) {
        // Rounds down, not towards zero: with cells of 4 units, -0.5 belongs to cell -1 while 0.5
        // belongs to cell 0. The clamp keeps huge or infinite bounds within what an int and
        // CellKey can hold.
        float c = std::floor(v / cellSize_);
        return static_cast<int>(Mathf::Clamp(c, -1.0e6f, 1.0e6f));
    };
    CellRange r;
    r.x0 = cell(box.min.x);
    r.y0 = cell(box.min.y);
    r.z0 = cell(box.min.z);
    r.x1 = cell(box.max.x);
    r.y1 = cell(box.max.y);
    r.z1 = cell(box.max.z);
    return r;
}

namespace {
// Both ends are included, so -1 to 1 counts as three cells. The product needs 64 bits: at the
// clamped limits it is about 8e18, which still fits.
long long CellCount(int x0, int y0, int z0, int x1, int y1, int z1) {
    return (static_cast<long long>(x1) - x0 + 1) * (static_cast<long long>(y1) - y0 + 1) *
           (static_cast<long long>(z1) - z0 + 1);
}
}  // namespace

void PhysicsWorld::UpdateGrid(int slot) {
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    unsigned revision = s.collider->shapeRevision();
    if (s.inGrid && s.gridRevision == revision) return;
    CellRange cells = CellsOf(s.collider->bounds());
    s.gridRevision = revision;
    // The volume changed but covers the same cells, so noting the new revision is enough.
    if (s.inGrid && cells == s.cells) return;
    RemoveFromGrid(slot);
    s.inGrid = true;
    s.cells = cells;
    // A block of 4 by 4 by 4 cells is just within the limit; 5 by 4 by 4 makes 80 and goes to
    // oversize_. Such a slot still counts as inGrid, which QueryStatics and RemoveFromGrid rely
    // on.
    if (CellCount(cells.x0, cells.y0, cells.z0, cells.x1, cells.y1, cells.z1) > kMaxCellsPerVolume) {
        s.oversize = true;
        oversize_.push_back(slot);
        return;
    }
    for (int x = cells.x0; x <= cells.x1; ++x)
        for (int y = cells.y0; y <= cells.y1; ++y)
            for (int z = cells.z0; z <= cells.z1; ++z) grid_[CellKey(x, y, z)].push_back(slot);
}

void PhysicsWorld::RemoveFromGrid(int slot) {
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    if (!s.inGrid) return;
    s.inGrid = false;
    if (s.oversize) {
        s.oversize = false;
        oversize_.erase(std::remove(oversize_.begin(), oversize_.end(), slot), oversize_.end());
        return;
    }
    // Uses the range recorded on entry, since the collider may have moved since. Emptied cells
    // stay in the map with no slots in them.
    const CellRange& c = s.cells;
    for (int x = c.x0; x <= c.x1; ++x)
        for (int y = c.y0; y <= c.y1; ++y)
            for (int z = c.z0; z <= c.z1; ++z) {
                auto it = grid_.find(CellKey(x, y, z));
                if (it == grid_.end()) continue;
                auto& v = it->second;
                v.erase(std::remove(v.begin(), v.end(), slot), v.end());
            }
}

void PhysicsWorld::FindContacts() {
    found_.clear();
    // Moving colliders are not in the grid, so each is checked against the static ones there and
    // against the moving ones after it in the list. That way a pair is tested once, and sorting
    // readies the keys for the merge in DeliverChanges.
    for (std::size_t i = 0; i < dynamic_.size(); ++i) {
        QueryStatics(dynamic_[i]);
        for (std::size_t j = i + 1; j < dynamic_.size(); ++j) ConsiderPair(dynamic_[i], dynamic_[j]);
    }
    std::sort(found_.begin(), found_.end());
}

void PhysicsWorld::QueryStatics(int dynamicSlot) {
    // A static volume can be listed in several of the cells searched. Marking it with this query's
    // stamp lets visit skip repeats without a set to clear, so a pair is found once.
    ++stamp_;
    CellRange r = CellsOf(slots_[static_cast<std::size_t>(dynamicSlot)].collider->bounds());
    auto visit = [&](int s) {
        Slot& other = slots_[static_cast<std::size_t>(s)];
        if (other.stamp == stamp_) return;
        other.stamp = stamp_;
        if (other.collider->isActive()) ConsiderPair(dynamicSlot, s);
    };
    // For a very large mover, walking the slots replaces looking up thousands of cells. Oversize
    // volumes are covered as well because they also have inGrid set, hence the early return.
    if (CellCount(r.x0, r.y0, r.z0, r.x1, r.y1, r.z1) > kMaxCellsPerVolume) {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].inGrid) visit(static_cast<int>(i));
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int z = r.z0; z <= r.z1; ++z) {
                auto it = grid_.find(CellKey(x, y, z));
                if (it == grid_.end()) continue;
                for (int s : it->second) visit(s);
            }
    for (int s : oversize_) visit(s);
}

void PhysicsWorld::ConsiderPair(int a, int b) {
    const Slot& A = slots_[static_cast<std::size_t>(a)];
    const Slot& B = slots_[static_cast<std::size_t>(b)];
    if (A.body && A.body == B.body) return;  // parts of one body
    // The cheap flag test comes before the overlap test, so solid pairs cost almost nothing.
    if (!A.collider->isTrigger && !B.collider->isTrigger) return;
    if (shapes::Overlap(A.collider->worldShape(), B.collider->worldShape())) found_.push_back(PairKey(a, b));
}

void PhysicsWorld::DeliverChanges() {
    events_.clear();
    std::size_t i = 0, j = 0;
    // Merges two sorted lists. With old contacts 3 and 5 and found pairs 5 and 8, key 3 gives an
    // exit, 5 a stay and 8 an enter.
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && contacts_[i] < found_[j])) {
            events_.emplace_back(Event::Exit, contacts_[i++]);
        } else if (i == contacts_.size() || found_[j] < contacts_[i]) {
            events_.emplace_back(Event::Enter, found_[j++]);
        } else {
            events_.emplace_back(Event::Stay, found_[j++]);
            ++i;
        }
    }
    // Done before any callback, so a collider unregistered by one is dropped from the current
    // contacts and not from the outdated list.
    contacts_.swap(found_);
    for (std::size_t k = 0; k < events_.size(); ++k) {
        // Copies the event, and reads it only when its turn comes, so an event voided by an
        // earlier callback is seen as void.
        auto [e, key] = events_[k];
        DeliverPair(e, First(key), Second(key));
    }
    events_.clear();
}

void PhysicsWorld::DeliverPair(Event e, int a, int b) {
    if (a == b) return;  // voided by a collider that went away meanwhile
    Collider* A = slots_[static_cast<std::size_t>(a)].collider;
    Collider* B = slots_[static_cast<std::size_t>(b)].collider;
    if (!A || !B) return;
    Deliver(e, *A, *B);
    Deliver(e, *B, *A);
}

void PhysicsWorld::Deliver(Event e, Collider& self, Collider& other) {
    GameObject& own = self.gameObject();
    DeliverTo(e, own, other);
    // The body is looked up afresh at delivery. When it sits on the collider's own object that
    // object has already been told, and is not told twice.
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &own)
        DeliverTo(e, body->gameObject(), other);
}

void PhysicsWorld::DeliverTo(Event e, GameObject& receiver, Collider& other) {
    const auto& components = receiver.components();
    // The size is read again on each pass, so components added by a callback do not upset the
    // walk.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components[i].get());
        if (!b || !(b->callbacks() & kCallsTrigger) || !b->isActiveAndEnabled()) continue;
        switch (e) {
            case Event::Enter:
                b->OnTriggerEnter(other);
                break;
            case Event::Stay:
                b->OnTriggerStay(other);
                break;
            case Event::Exit:
                b->OnTriggerExit(other);
                break;
        }
    }
}

// ------------------------------------------------------------------------------------- end of frame

void PhysicsWorld::EndOfFrame() {
    // Contacts of colliders about to be destroyed end now, while both objects are still whole. An exit
    // callback may destroy more, so repeat until nothing is left.
    for (int round = 0; round < 8; ++round) {
        // Rounds are limited to eight, which bounds the work when exit callbacks keep destroying
        // further objects.
        leaving_.clear();
        auto dying = [this](std::uint64_t key) {
            Collider* a = slots_[static_cast<std::size_t>(First(key))].collider;
            Collider* b = slots_[static_cast<std::size_t>(Second(key))].collider;
            return a->isDestroying() || b->isDestroying();
        };
        for (std::uint64_t key : contacts_)
            if (dying(key)) leaving_.push_back(key);
        if (leaving_.empty()) return;
        // Taken out before the callbacks run, so neither the next round nor the next fixed step
        // reports the same exit again.
        contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), dying), contacts_.end());
        for (std::size_t k = 0; k < leaving_.size(); ++k) {
            std::uint64_t key = leaving_[k];
            DeliverPair(Event::Exit, First(key), Second(key));
        }
    }
}

// ------------------------------------------------------------------------------------------ queries

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                           bool hitTriggers) {
    // The shape tests take the direction to be of unit length; a zero or much too short one is
    // refused, as is a distance that is NaN or not positive.
    if (!(maxDistance > 0.0f) || ray.direction.sqrMagnitude() < 0.5f) return false;
    float best = maxDistance;
    bool found = false;
    for (Slot& s : slots_) {
        Collider* c = s.collider;
        if (!c || !c->isActive() || (c->isTrigger && !hitTriggers) || !mask.Contains(c->layer())) continue;
        shapes::RayHit h;
        // Passing the best distance so far lets the shape test turn down anything farther away.
        if (!shapes::Raycast(c->worldShape(), ray, best, h)) continue;
        // Only a strictly nearer collider replaces the current one, so on a tie the lower slot
        // wins.
        if (found && h.distance >= best) continue;
        found = true;
        best = h.distance;
        hit.distance = h.distance;
        hit.normal = h.normal;
        hit.point = ray.GetPoint(h.distance);
        hit.collider = c;
    }
    return found;
}

void PhysicsWorld::OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& out, LayerMask mask) {
    out.clear();
    // A radius of zero is allowed and tests a single point.
    if (radius < 0.0f) return;
    for (Slot& s : slots_) {
        Collider* c = s.collider;
        if (!c || !c->isActive() || !mask.Contains(c->layer())) continue;
        if (shapes::OverlapsSphere(c->worldShape(), centre, radius)) out.push_back(c);
    }
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, bool hitTriggers) {
    return PhysicsWorld::Get().Raycast(ray, hit, maxDistance, mask, hitTriggers);
}

void Physics::OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& out, LayerMask mask) {
    PhysicsWorld::Get().OverlapSphere(centre, radius, out, mask);
}

}  // namespace engine
