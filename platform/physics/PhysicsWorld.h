#pragma once
// The physics service of an engine (Engine::Get().Service<PhysicsWorld>()): moves rigid bodies and reports
// trigger contacts in every fixed step, and answers ray casts and sphere overlaps.
//
// Which pairs report: two active colliders on different bodies report enter / stay / exit when at least one
// of them is a trigger and at least one has a rigid body (kinematic or not) on its object or above it. Two
// volumes without bodies never report, so a course of static trigger volumes costs only the queries of the
// few moving bodies against a uniform grid. A volume without a body is looked at again only after it was
// told of a change (its transform or one above it moved, a setter changed its volume): volumes that never
// move cost nothing per step. Solid pairs (no trigger) do not report and do not push each other.
//
// Who hears: every enabled behaviour on an active object that overrides a trigger callback, on the
// collider's object and, if the body sits higher up, on the body's object. Both sides hear each event.
// Stay comes every fixed step while the pair overlaps. Exit comes when the volumes part, when either
// collider is disabled, its object deactivated, its body removed or it stops being a trigger (all seen at the
// next fixed step), and when either is destroyed (just before the end-of-frame destruction). Contacts of
// objects removed with their scene end silently.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/runtime/Engine.h"

namespace engine {

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Get() { return Engine::Get().Service<PhysicsWorld>(); }

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Edge of the broad-phase grid cells in world units; suits volumes of about this size.
    void SetCellSize(float size);

    void FixedStep() override;
    void EndOfFrame() override;

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, bool hitTriggers);
    void OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& out, LayerMask mask);

    std::size_t contactCount() const { return contacts_.size(); }

    // Bookkeeping of colliders and bodies.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& b);
    void Unregister(Rigidbody& b);
    // The collider in this slot may have moved or changed its volume: looked at again in the next step.
    void Touch(int slot);

private:
    struct CellRange {
        int x0 = 0, y0 = 0, z0 = 0, x1 = -1, y1 = -1, z1 = -1;
        bool empty() const { return x1 < x0; }
        friend bool operator==(const CellRange&, const CellRange&) = default;
    };
    struct Slot {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;  // looked up again when the parents or the set of bodies changed
        std::uint32_t bodyRevision = 0;
        unsigned bodyLineage = 0;
        unsigned bodyEpoch = 0;    // Transform::lineageEpoch() when the body was last looked up
        std::uint32_t serial = 0;  // tells this collider's entries in touched_ from a former occupant's
        bool bodyKnown = false;
        bool touched = false;  // listed in touched_: to be looked at again
        bool bodied = false;   // listed in bodied_
        bool inGrid = false;
        bool oversize = false;
        CellRange cells;
        unsigned gridRevision = 0;  // shape revision the grid cells were taken from
        std::uint32_t stamp = 0;
    };
    struct TouchedSlot {
        int slot;
        std::uint32_t serial;
    };
    enum class Event { Enter, Stay, Exit };

    static std::uint64_t PairKey(int a, int b);
    static int First(std::uint64_t key) { return static_cast<int>(key >> 32); }
    static int Second(std::uint64_t key) { return static_cast<int>(key & 0xFFFFFFFFu); }

    void IntegrateBodies(float dt);
    void RefreshSlots();
    void TouchAll();
    bool LookUpBody(Slot& s);
    void PollBodies();
    void SortTouched();
    void GridTouched();
    void SetBodied(int slot, bool bodied);
    void UpdateGrid(int slot);
    void RemoveFromGrid(int slot);
    CellRange CellsOf(const shapes::Aabb& box) const;
    static std::uint64_t CellKey(int x, int y, int z);
    void FindContacts();
    void QueryStatics(int dynamicSlot);
    void ConsiderPair(int a, int b);
    void DeliverChanges();
    void DeliverPair(Event e, int a, int b);
    static void Deliver(Event e, Collider& self, Collider& other);
    static void DeliverTo(Event e, GameObject& receiver, Collider& other);
    void DropContactsOf(int slot);

    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::vector<Rigidbody*> bodies_;
    std::uint32_t bodyRevision_ = 1;  // bumped whenever a body comes or goes
    std::uint32_t bodiesSeen_ = 0;    // bodyRevision_ when every slot was last looked at
    unsigned polledEpoch_ = 0;        // Transform::lineageEpoch() when bodied_ was last polled
    bool polled_ = false;
    std::uint32_t nextSerial_ = 0;
    std::vector<int> bodied_;           // slots whose collider has a body
    std::vector<TouchedSlot> touched_;  // slots told of a change since they were last looked at
    std::vector<int> dynamic_;          // slots with a body, active this step
    std::vector<int> oversize_;         // static slots too large for the grid
    std::unordered_map<std::uint64_t, std::vector<int>> grid_;
    float cellSize_ = 4.0f;
    std::uint32_t stamp_ = 0;

    std::vector<std::uint64_t> contacts_;  // sorted pair keys of the last fixed step
    std::vector<std::uint64_t> found_;     // pair keys found in this fixed step
    std::vector<std::uint64_t> leaving_;   // contacts of colliders being destroyed
    std::vector<std::pair<Event, std::uint64_t>> events_;
};

}  // namespace engine
