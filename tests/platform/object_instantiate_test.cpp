/*
 * Checks that Instantiate makes an independent deep copy of an object tree. BuildDino sets up a
 * small hierarchy whose Dino refers to things inside and outside it, and the tests compare the
 * copy with the pointers kept in Original. Copying carries the fields over, then RemapReferences
 * redirects the inner references, and only then does Awake run. Every test creates an Engine
 * before its first object, and those that need frames drive it through a HeadlessHost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/runtime/HeadlessHost.h"

using namespace engine;

namespace {

// Holds references inside its own tree (the part, its transform) and one outside it (the target).
struct Dino : Behaviour {
    int speed = 0;
    int updates = 0;
    // Deliberately not remapped: Awake fills it from part, so in a copy it shows whether remapping
    // had already happened by then.
    Ref<Behaviour> partSeenAtAwake;
    Ref<Behaviour> part;
    Ref<Transform> partTransform;
    Ref<GameObject> target;
    std::vector<Ref<GameObject>> bones;

    void Awake() override { partSeenAtAwake = part; }
    void Update() override { ++updates; }
    // Each reference that may point into the copied tree has to be listed here; one left out would
    // go on pointing at the original's objects. Targets outside the tree pass through the map
    // unchanged.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(part);
        map.Remap(partTransform);
        map.Remap(target);
        map.Remap(bones);
    }
};

struct Part : Behaviour {
    int fixedUpdates = 0;
    void FixedUpdate() override { ++fixedUpdates; }
};

// Plain pointers that own nothing, kept so tests can compare addresses between the original and
// the copy.
struct Original {
    GameObject* root;
    GameObject* head;
    GameObject* tail;
    GameObject* outside;
    Dino* dino;
    Part* part;
};

Original BuildDino() {
    Original o{};
    o.outside = &GameObject::Create("track");
    o.root = &GameObject::Create("dino");
    o.root->SetTag("Player");
    o.root->SetLayer(8);
    // Position and rotation both differ from the defaults, so a copy that lost its placement could
    // not match by chance.
    o.root->transform().SetLocalPosition({1, 2, 3});
    o.root->transform().SetLocalEulerAngles({0, 90, 0});
    o.head = &GameObject::Create("head", &o.root->transform());
    o.head->transform().SetLocalPosition({0, 1, 0.5f});
    o.tail = &GameObject::Create("tail", &o.root->transform());
    // One inactive child shows that a copy keeps each object's own active flag.
    o.tail->SetActive(false);
    o.part = &o.head->AddComponent<Part>();
    o.dino = &o.root->AddComponent<Dino>();
    o.dino->speed = 7;
    o.dino->part = o.part;
    o.dino->partTransform = o.head->transform();
    o.dino->target = o.outside;
    // Two entries inside the tree and one outside, so a single list has to be remapped
    // selectively.
    o.dino->bones = {Ref<GameObject>(o.head), Ref<GameObject>(o.tail), Ref<GameObject>(o.outside)};
    return o;
}

}  // namespace

TEST(Instantiate, CopiesTheTreeWithPlacementActivityTagsAndFields) {
    Engine engine;
    Original o = BuildDino();
    GameObject& copy = GameObject::Instantiate(*o.root);

    EXPECT_NE(&copy, o.root);
    EXPECT_EQ(copy.name(), "dino");
    EXPECT_TRUE(copy.CompareTag("Player"));
    EXPECT_EQ(copy.layer(), 8);
    EXPECT_TRUE(copy.transform().position() == o.root->transform().position());
    EXPECT_TRUE(copy.transform().rotation() == o.root->transform().rotation());
    ASSERT_EQ(copy.transform().childCount(), 2);
    Transform* head = copy.transform().Find("head");
    Transform* tail = copy.transform().Find("tail");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(tail, nullptr);
    // World positions are compared, so the child matches only if the root's placement and its own
    // local one were both copied.
    EXPECT_TRUE(head->position() == o.head->transform().position());
    EXPECT_FALSE(tail->gameObject().activeSelf());
    Dino* dino = copy.GetComponent<Dino>();
    ASSERT_NE(dino, nullptr);
    EXPECT_NE(dino, o.dino);
    EXPECT_EQ(dino->speed, 7);
}

TEST(Instantiate, RemapsReferencesInsideTheTreeAndKeepsThoseOutside) {
    Engine engine;
    Original o = BuildDino();
    GameObject& copy = GameObject::Instantiate(*o.root);
    Dino* dino = copy.GetComponent<Dino>();
    GameObject& head = copy.transform().Find("head")->gameObject();
    GameObject& tail = copy.transform().Find("tail")->gameObject();

    EXPECT_EQ(dino->part.get(), head.GetComponent<Part>());
    EXPECT_EQ(dino->partTransform.get(), &head.transform());
    EXPECT_EQ(dino->target.get(), o.outside);
    ASSERT_EQ(dino->bones.size(), 3u);
    EXPECT_EQ(dino->bones[0].get(), &head);
    EXPECT_EQ(dino->bones[1].get(), &tail);
    EXPECT_EQ(dino->bones[2].get(), o.outside);
    EXPECT_EQ(dino->partSeenAtAwake.get(), head.GetComponent<Part>()) << "Awake must see remapped references";
    EXPECT_EQ(o.dino->part.get(), o.part) << "the original is untouched";
}

TEST(Instantiate, CopiedBehavioursReceiveTheirPerFrameCalls) {
    Engine engine;
    HeadlessHost host(engine);
    Original o = BuildDino();
    GameObject& copy = GameObject::Instantiate(*o.root);
    host.RunFrames(10);
    Dino* dino = copy.GetComponent<Dino>();
    EXPECT_EQ(dino->callbacks(), o.dino->callbacks());
    // The copy is made before the first frame, so both must have counted the same updates. The
    // check below rules out that both counted none.
    EXPECT_EQ(dino->updates, o.dino->updates);
    EXPECT_GT(dino->updates, 0);
    EXPECT_GT(copy.GetComponentInChildren<Part>()->fixedUpdates, 0);
}

TEST(Instantiate, CopyUnderAParentKeepsLocalPlacement) {
    Engine engine;
    Original o = BuildDino();
    GameObject& holder = GameObject::Create("holder");
    holder.transform().SetPosition({10, 0, 0});
    GameObject& copy = GameObject::Instantiate(*o.head, &holder.transform());
    EXPECT_EQ(copy.transform().parent(), &holder.transform());
    EXPECT_TRUE(copy.transform().localPosition() == o.head->transform().localPosition());
    // Only the head is copied, so the dino root's position and turn play no part: the holder's
    // (10, 0, 0) plus the local (0, 1, 0.5).
    EXPECT_TRUE(copy.transform().position() == Vector3(10, 1, 0.5f));
}

TEST(Instantiate, CopyOfAnInactiveObjectStaysAsleep) {
    Engine engine;
    HeadlessHost host(engine);
    GameObject& prefab = GameObject::Create("prefab");
    Dino& d = prefab.AddComponent<Dino>();
    // Switched off before any frame runs, which is why the prefab's own count must still be 0 at
    // the end.
    prefab.SetActive(false);
    host.RunFrames(1);
    GameObject& copy = GameObject::Instantiate(prefab);
    host.RunFrames(3);
    EXPECT_FALSE(copy.activeInHierarchy());
    EXPECT_EQ(copy.GetComponent<Dino>()->updates, 0);
    copy.SetActive(true);
    host.RunFrames(2);
    // Exactly the two frames after waking: the three slept through are not made up for.
    EXPECT_EQ(copy.GetComponent<Dino>()->updates, 2);
    EXPECT_EQ(d.updates, 0);
}
