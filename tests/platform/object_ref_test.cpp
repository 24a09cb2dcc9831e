/*
 * Checks that a Ref handle reads as empty once its object or component is gone, and that component
 * lookups by type give the right answer as the object tree changes. Every test builds an Engine
 * before it creates objects. GameObject::Destroy leaves its target usable until engine.Step
 * finishes the frame, so the tests look at handles or lookups after that step. Loading another
 * scene is the second way for objects to go, and it needs no step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/HeadlessHost.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Wing derives from Body, so a lookup for Body can be answered by a Wing; Tail is related to
// neither.
struct Body : Behaviour {};
struct Wing : Body {};
struct Tail : Behaviour {};

}  // namespace

TEST(WeakRef, ReadsEmptyOnceItsObjectIsDestroyedAtTheEndOfTheFrame) {
    Engine engine;
    GameObject& g = GameObject::Create("g");
    GameObject& child = GameObject::Create("child", &g.transform());
    Wing& wing = child.AddComponent<Wing>();
    Ref<GameObject> refG = g;
    Ref<GameObject> refChild = child;
    Ref<Wing> refWing = wing;
    // A handle to a derived type converts to one of its base, and the copy must turn empty
    // together with the first.
    Ref<Body> refBody = refWing;
    Ref<Transform> refTransform = child.transform();

    // Destroying the parent alone must take the child along, with the child's component and
    // transform.
    GameObject::Destroy(g);
    EXPECT_TRUE(refG && refChild && refWing && refBody && refTransform) << "alive until the frame ends";
    engine.Step(kFrame);
    EXPECT_FALSE(refG);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refWing);
    EXPECT_FALSE(refBody);
    EXPECT_FALSE(refTransform);
    EXPECT_EQ(refWing.get(), nullptr);
    EXPECT_TRUE(refWing == nullptr);
}

TEST(WeakRef, StaysEmptyWhenANewObjectTakesTheSameMemoryAndSlot) {
    Engine engine;
    std::vector<Ref<GameObject>> old;
    old.reserve(20);
    for (int i = 0; i < 20; ++i) old.emplace_back(GameObject::Create("old"));
    // Dereferencing each handle works here because nothing is removed before the step below.
    for (auto& r : old) GameObject::Destroy(*r);
    engine.Step(kFrame);
    std::vector<Ref<GameObject>> fresh;
    fresh.reserve(20);
    // As many objects are made as were removed, so freed storage is likely to be used again; an
    // old handle must not come alive for the newcomer.
    for (int i = 0; i < 20; ++i) fresh.emplace_back(GameObject::Create("new"));
    for (auto& r : old) EXPECT_FALSE(r);
    for (auto& r : fresh) EXPECT_TRUE(r);
}

TEST(WeakRef, DestroyedComponentEmptiesOnlyItsOwnHandles) {
    Engine engine;
    GameObject& g = GameObject::Create("g");
    Ref<Body> body = g.AddComponent<Body>();
    Ref<Wing> wing = g.AddComponent<Wing>();
    GameObject::Destroy(*body);
    engine.Step(kFrame);
    EXPECT_FALSE(body);
    EXPECT_TRUE(wing);
    // With the plain Body gone, the lookup falls through to the Wing that was added second.
    EXPECT_EQ(g.GetComponent<Body>(), wing.get()) << "a Wing is a Body too";
}

TEST(WeakRef, EmptiesWhenItsSceneUnloads) {
    Engine engine;
    SceneManager::Register(1, "a", [](Scene&) { GameObject::Create("x"); });
    SceneManager::Register(2, "b", [](Scene&) {});
    engine.LoadSceneNow(1);
    Ref<GameObject> x = GameObject::Find("x");
    ASSERT_TRUE(x);
    engine.LoadSceneNow(2);
    EXPECT_FALSE(x);
}

TEST(ComponentQueries, FindInChildrenAndParentsWithAndWithoutInactive) {
    Engine engine;
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", &root.transform());
    GameObject& b = GameObject::Create("b", &a.transform());
    GameObject& off = GameObject::Create("off", &root.transform());
    Wing& deep = b.AddComponent<Wing>();
    Body& hidden = off.AddComponent<Body>();
    off.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Wing>(), &deep);
    // The inactive object's Body is left out by default, which leaves the one Wing; passing true
    // counts both.
    EXPECT_EQ(root.GetComponentsInChildren<Body>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Body>(true).size(), 2u);
    EXPECT_EQ(off.GetComponentInChildren<Body>(), nullptr);
    EXPECT_EQ(off.GetComponentInChildren<Body>(true), &hidden);
    // The search upwards starts at the object itself, so b finds its own Wing. From a it passes a
    // and root and never looks down at b.
    EXPECT_EQ(b.GetComponentInParent<Wing>(), &deep);
    EXPECT_EQ(a.GetComponentInParent<Wing>(), nullptr);
    EXPECT_EQ(b.GetComponent<Transform>(), &b.transform());
}

// Lookups are remembered per object; every change of its components must be seen by the next one.
TEST(ComponentQueries, ALookupSeesComponentsAddedAndDestroyedSinceItWasLastAsked) {
    Engine engine;
    GameObject& g = GameObject::Create("g");
    // Asking before anything is added lets an empty answer be remembered, which the next
    // AddComponent must undo.
    EXPECT_EQ(g.GetComponent<Body>(), nullptr);
    Wing& wing = g.AddComponent<Wing>();
    EXPECT_EQ(g.GetComponent<Body>(), &wing);
    Body& body = g.AddComponent<Body>();
    EXPECT_EQ(g.GetComponent<Body>(), &wing) << "the first that fits";
    EXPECT_EQ(g.GetComponent<Wing>(), &wing);
    EXPECT_EQ(g.GetComponent<Tail>(), nullptr);  // a third question pushes out an older answer
    GameObject::Destroy(wing);
    engine.Step(kFrame);
    // Once the Wing is removed, the remembered answer has to move on to the Body added after it.
    EXPECT_EQ(g.GetComponent<Body>(), &body);
    EXPECT_EQ(g.GetComponent<Wing>(), nullptr);
}
