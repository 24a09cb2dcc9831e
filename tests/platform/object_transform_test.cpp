/*
 * Checks how a Transform converts between local and world placement and how its parent and child
 * links behave. Most tests share one fixture with three unparented objects, which each test links
 * as it needs. World values are cached, so several tests read a value, change something higher in
 * the chain and read again to prove that the cache follows. The rest cover sibling order, lookup
 * by path and removal of destroyed children.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Engine.h"
#include "tests/platform/math_print.h"

using namespace engine;

namespace {

// Compares by the length of the difference, so the tolerance bounds the whole vector and not each
// axis on its own.
void ExpectCloseTo(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_LT((actual - expected).magnitude(), tolerance) << "got " << actual << ", want " << expected;
}

// A parent that is moved, turned and scaled, and a child placed under it.
class Hierarchy : public ::testing::Test {
protected:
    // Nothing has a parent yet, so these world positions and rotations are the local ones too.
    void SetUp() override {
        parent.transform().SetPosition({10, 0, 0});
        parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
        parent.transform().SetLocalScale({2, 2, 2});
        other.transform().SetPosition({0, 5, 0});
        child.transform().SetPosition({1, 2, 3});
        child.transform().SetRotation(Quaternion::Euler(10, 20, 30));
    }
    // Members are built in the order of their declaration, so the engine exists before the Create
    // calls below run.
    Engine engine;
    GameObject& parent = GameObject::Create("parent");
    GameObject& other = GameObject::Create("other");
    GameObject& child = GameObject::Create("child");
};

}  // namespace

TEST_F(Hierarchy, SetParentKeepsTheWorldPlacementByDefault) {
    Transform& t = child.transform();
    t.SetParent(&parent.transform());
    ExpectCloseTo(t.position(), {1, 2, 3});
    EXPECT_TRUE(t.rotation() == Quaternion::Euler(10, 20, 30));
    // The world scale stays 1 under a parent scaled by 2, so the local scale has to become 0.5.
    ExpectCloseTo(t.lossyScale(), {1, 1, 1});
    ExpectCloseTo(t.localScale(), {0.5f, 0.5f, 0.5f});
    // (1,2,3) seen from a parent at (10,0,0) turned 90 degrees about y and scaled 2.
    ExpectCloseTo(t.localPosition(), {-1.5f, 1, -4.5f});
}

TEST_F(Hierarchy, SetParentWithoutKeepingMovesTheObjectWithItsLocalValues) {
    Transform& t = child.transform();
    t.SetParent(&parent.transform(), false);
    ExpectCloseTo(t.localPosition(), {1, 2, 3});
    // Local (1,2,3) is scaled to (2,4,6), turned 90 degrees about y to (6,4,-2) and moved by
    // (10,0,0), which gives (16,4,-2).
    ExpectCloseTo(t.position(), {10 + 2 * 3, 4, -2 * 1});
    EXPECT_TRUE(t.rotation() == Quaternion::Euler(0, 90, 0) * Quaternion::Euler(10, 20, 30));
}

TEST_F(Hierarchy, MovingToAnotherParentOrTheTopKeepsTheWorldPlacement) {
    Transform& t = child.transform();
    t.SetParent(&parent.transform());
    t.SetParent(&other.transform());
    ExpectCloseTo(t.position(), {1, 2, 3});
    // The new parent is neither turned nor scaled, so the local position is just (1,2,3) minus
    // (0,5,0).
    ExpectCloseTo(t.localPosition(), {1, -3, 3});
    t.SetParent(nullptr);
    ExpectCloseTo(t.position(), {1, 2, 3});
    // Each former parent must have dropped the child from its list, or the child would be counted
    // in two places.
    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_EQ(other.transform().childCount(), 0);
}

TEST_F(Hierarchy, ParentingUnderADescendantIsRefused) {
    child.transform().SetParent(&parent.transform());
    // Accepting this would close a loop in which a walk up the parents never ends; the call leaves
    // the parent at the top.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    parent.transform().SetParent(&parent.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
}

TEST_F(Hierarchy, CachedWorldPlacementFollowsEveryAncestor) {
    Transform& t = child.transform();
    t.SetParent(&parent.transform(), false);
    // The chain is now other, parent, child. Keeping the world placement here leaves the child at
    // (16,4,-2).
    parent.transform().SetParent(&other.transform(), true);
    Vector3 before = t.position();  // caches the world matrices
    unsigned version = t.version();

    other.transform().SetPosition({0, 6, 0});
    EXPECT_NE(t.version(), version);
    ExpectCloseTo(t.position(), before + Vector3{0, 1, 0});

    other.transform().SetRotation(Quaternion::Euler(0, 180, 0));
    // The turn pivots on the top object: the offset from its old position (0,5,0) is (16,-1,-2),
    // which turns to (-16,-1,2) and lands at (-16,5,2) once the new position is added.
    ExpectCloseTo(t.position(),
                  Quaternion::Euler(0, 180, 0) * (before - Vector3{0, 5, 0}) + Vector3{0, 6, 0});
    // Rotations multiply from the topmost ancestor down to the object's own.
    ExpectCloseTo(t.forward(), Quaternion::Euler(0, 180, 0) * Quaternion::Euler(0, 90, 0) *
                                   Quaternion::Euler(10, 20, 30) * Vector3::forward());

    parent.transform().SetLocalScale({1, 1, 1});
    ExpectCloseTo(t.TransformPoint(Vector3::zero()), t.position());
    // The inverse is kept as well, and must follow the same changes.
    const Vector3 local{1, -2, 0.5f};
    ExpectCloseTo(t.InverseTransformPoint(t.TransformPoint(local)), local);
    other.transform().SetPosition({3, 6, 0});
    const Vector3 world = t.TransformPoint(local);
    ExpectCloseTo(t.InverseTransformPoint(world), local);
    t.SetPosition(world);  // placed through the parent's inverse
    ExpectCloseTo(t.position(), world);
}

// Each change above a node moves its version, however many come before its world placement is read again;
// only a change of parents moves its lineage.
TEST_F(Hierarchy, VersionMovesWithEveryChangeAboveAndLineageWithEveryNewParent) {
    Transform& t = child.transform();
    t.SetParent(&parent.transform(), false);
    t.position();
    // The list starts with the version read after caching, so back() has a value on the first pass
    // of the loop.
    std::vector<unsigned> versions{t.version()};
    const unsigned lineage = t.lineage();
    for (int i = 1; i <= 3; ++i) {
        // No position is read inside the loop. A version that moved only when a clean cache became
        // stale would stop after the first change.
        parent.transform().SetLocalPosition({0, static_cast<float>(i), 0});
        EXPECT_NE(t.version(), versions.back()) << "change " << i;
        versions.push_back(t.version());
    }
    // The object's own scale counts as a change of its version but not of its lineage.
    t.SetLocalScale({2, 2, 2});
    EXPECT_NE(t.version(), versions.back());
    EXPECT_EQ(t.lineage(), lineage);
    const unsigned parentVersion = parent.transform().version();
    // Changes travel down the tree, so a child's move must leave its parent's version alone.
    t.SetLocalPosition({4, 0, 0});
    EXPECT_EQ(parent.transform().version(), parentVersion);

    // The child keeps its direct parent here; its lineage must move because an ancestor got a new
    // one.
    parent.transform().SetParent(&other.transform(), true);
    EXPECT_NE(t.lineage(), lineage);
    ExpectCloseTo(t.position(), parent.transform().TransformPoint({4, 0, 0}));
}

TEST_F(Hierarchy, TransformPointRoundTrips) {
    child.transform().SetParent(&parent.transform());
    // The child is tested as well because its matrices combine two levels of placement.
    for (const Transform* t : {&parent.transform(), &child.transform()})
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, -2, 3}, Vector3{-7.5f, 0.25f, 12}}) {
            ExpectCloseTo(t->InverseTransformPoint(t->TransformPoint(p)), p);
            ExpectCloseTo(t->TransformPoint(t->InverseTransformPoint(p)), p);
            ExpectCloseTo(t->InverseTransformDirection(t->TransformDirection(p)), p);
        }
    // The point (0,0,1) doubles to (0,0,2), turns to (2,0,0) and moves to (12,0,0). A direction is
    // turned but neither scaled nor moved, so forward comes out as right with length 1.
    ExpectCloseTo(parent.transform().TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectCloseTo(parent.transform().TransformDirection(Vector3::forward()), Vector3::right());
}

TEST_F(Hierarchy, SiblingOrderCanBeChanged) {
    Transform& p = parent.transform();
    std::vector<GameObject*> kids;
    // The fixture's child is not under this parent, so these four are its complete child list.
    for (const char* n : {"k0", "k1", "k2", "k3"}) kids.push_back(&GameObject::Create(n, &p));
    auto names = [&] {
        std::string s;
        for (int i = 0; i < p.childCount(); ++i) s += p.GetChild(i)->gameObject().name() + " ";
        return s;
    };
    kids[3]->transform().SetSiblingIndex(0);
    EXPECT_EQ(names(), "k3 k0 k1 k2 ");
    kids[3]->transform().SetAsLastSibling();
    EXPECT_EQ(names(), "k0 k1 k2 k3 ");
    // The index counts places after the object is taken out: removing k0 leaves k1 k2 k3, and
    // inserting at 2 puts it between k2 and k3.
    kids[0]->transform().SetSiblingIndex(2);
    EXPECT_EQ(names(), "k1 k2 k0 k3 ");
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 2);
    // An index past the end places the object last.
    kids[1]->transform().SetSiblingIndex(99);
    EXPECT_EQ(names(), "k2 k0 k3 k1 ");
    // With four children the valid indices are 0 to 3; one step outside at either end gives null.
    EXPECT_EQ(p.GetChild(4), nullptr);
    EXPECT_EQ(p.GetChild(-1), nullptr);
}

TEST_F(Hierarchy, FindFollowsAPathOfChildNames) {
    GameObject& arm = GameObject::Create("arm", &parent.transform());
    GameObject& hand = GameObject::Create("hand", &arm.transform());
    EXPECT_EQ(parent.transform().Find("arm/hand"), &hand.transform());
    EXPECT_EQ(parent.transform().Find("arm"), &arm.transform());
    // Each part of the path is matched against direct children, so a grandchild is not found by
    // its bare name.
    EXPECT_EQ(parent.transform().Find("hand"), nullptr);
    EXPECT_EQ(parent.transform().Find("arm/leg"), nullptr);
}

TEST_F(Hierarchy, DestroyedChildLeavesItsParentsChildList) {
    GameObject& arm = GameObject::Create("arm", &parent.transform());
    GameObject::Create("leg", &parent.transform());
    GameObject::Destroy(arm);
    engine.Step(1.0f / 60.0f);
    // Asserted and not just expected, because the next line dereferences the first child.
    ASSERT_EQ(parent.transform().childCount(), 1);
    EXPECT_EQ(parent.transform().GetChild(0)->gameObject().name(), "leg");
}
