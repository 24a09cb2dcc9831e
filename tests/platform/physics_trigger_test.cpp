#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// Writes "<own object>.<event>:<other object>" for every trigger callback it hears.
struct TriggerLog : Behaviour {
    // Must point at a log before the first contact, since Write uses it without a check. The
    // listener does not own the vector.
    std::vector<std::string>* out = nullptr;
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void Write(const char* what, Collider& other) {
        out->push_back(gameObject().name() + "." + what + ":" + other.gameObject().name());
    }
};

// Passing this to Engine::Step gives a frame with one fixed step; a 0.001 frame gives none.
constexpr float kFixed = 0.02f;

// A wall volume without a body at the origin and a runner with a kinematic body at x -5.
struct TriggerScene {
    // GameObject::Create takes no engine argument, so this member has to be alive before SetUp
    // creates the objects.
    Engine engine;
    std::vector<std::string> log;
    GameObject* wall = nullptr;
    GameObject* runner = nullptr;
    BoxCollider* wallBox = nullptr;
    BoxCollider* runnerBox = nullptr;

    void Build() {
        wall = &GameObject::Create("wall");
        wallBox = &wall->AddComponent<BoxCollider>();
        wallBox->isTrigger = true;
        wallBox->SetSize({2, 2, 2});
        wall->AddComponent<TriggerLog>().out = &log;

        runner = &GameObject::Create("runner");
        runner->transform().SetPosition({-5, 0, 0});
        runner->AddComponent<Rigidbody>().isKinematic = true;
        runnerBox = &runner->AddComponent<BoxCollider>();
        runnerBox->isTrigger = true;
        runner->AddComponent<TriggerLog>().out = &log;
    }

    void Step() {
        // Clearing first means the log holds the events of this step alone. Tests that call
        // engine.Step directly clear the log themselves when they need to.
        log.clear();
        engine.Step(kFixed);
    }
    // Needs the pair apart and no contact left over, otherwise the step reports stay instead of
    // enter. At x 0.5 the runner's box spans 0 to 1, inside the wall's -1 to 1. A failed ASSERT
    // here leaves only this helper, and the calling test runs on.
    void EnterContact() {
        runner->transform().SetPosition({0.5f, 0, 0});
        Step();
        ASSERT_EQ(log, (std::vector<std::string>{"wall.enter:runner", "runner.enter:wall"}));
    }
};

class TriggerContacts : public ::testing::Test, public TriggerScene {
protected:
    void SetUp() override { Build(); }
};

TEST_F(TriggerContacts, EnterThenStayEveryFixedStepThenExitWhenApart) {
    Step();
    EXPECT_TRUE(log.empty());
    EnterContact();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"wall.stay:runner", "runner.stay:wall"}));
    // A frame of two fixed steps reports stay twice.
    log.clear();
    engine.Step(2 * kFixed);
    // Two fixed steps times two listeners.
    EXPECT_EQ(log.size(), 4u);
    runner->transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"wall.exit:runner", "runner.exit:wall"}));
    Step();
    EXPECT_TRUE(log.empty());
}

struct EndingCase {
    const char* name;
    // Gets the fixture as an argument, so the table's lambdas need no captures. It runs while the
    // pair is in contact.
    std::function<void(TriggerContacts&)> end;
    // What the first step after the action must log. Anything logged during the action itself is
    // cleared before that step.
    std::vector<std::string> expected;
};

TEST_F(TriggerContacts, ContactEndsWithExitHowever) {
    const std::vector<std::string> both{"wall.exit:runner", "runner.exit:wall"};
    // One trigger is enough for a pair to report, so the case that makes both solid has to clear
    // both flags.
    const std::vector<EndingCase> cases = {
        {"runner collider disabled", [](TriggerContacts& t) { t.runnerBox->SetEnabled(false); }, both},
        {"wall collider disabled", [](TriggerContacts& t) { t.wallBox->SetEnabled(false); }, both},
        {"no longer a trigger",
         [](TriggerContacts& t) { t.wallBox->isTrigger = t.runnerBox->isTrigger = false; }, both},
        // An inactive object's behaviours hear nothing; the other side still hears the exit.
        {"runner deactivated", [](TriggerContacts& t) { t.runner->SetActive(false); }, {"wall.exit:runner"}},
        {"wall deactivated", [](TriggerContacts& t) { t.wall->SetActive(false); }, {"runner.exit:wall"}},
        {"runner body removed",
         [](TriggerContacts& t) {
             GameObject::Destroy(*t.runner->GetComponent<Rigidbody>());
             // Runs no fixed step, so the contact is still open when the body goes, and its exit
             // is expected in the fixed step that follows.
             t.engine.Step(0.001f);  // gone at the end of this frame
         },
         both},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Each case leaves something switched off or removed, so everything is put back before the
        // next one begins.
        runner->SetActive(true);
        wall->SetActive(true);
        // The case that removes the body stands last in the table, so this adds one only when
        // another case is placed after it.
        if (!runner->GetComponent<Rigidbody>()) runner->AddComponent<Rigidbody>().isKinematic = true;
        wallBox->SetEnabled(true);
        runnerBox->SetEnabled(true);
        wallBox->isTrigger = runnerBox->isTrigger = true;
        runner->transform().SetPosition({-5, 0, 0});
        // A step at x -5 ends any contact that the resets above could have started, so
        // EnterContact sees a fresh enter.
        Step();
        EnterContact();
        c.end(*this);
        Step();
        EXPECT_EQ(log, c.expected);
        // The exit must come once, not on each later step.
        Step();
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(TriggerContacts, DestroyingEitherSideEndsTheContactInTheSameFrame) {
    EnterContact();
    GameObject::Destroy(*wall);
    // Step() would run a fixed step, so the log is cleared here and a shorter frame is used.
    log.clear();
    engine.Step(0.001f);  // no fixed step in this frame: the exit comes before the wall goes
    EXPECT_EQ(log, (std::vector<std::string>{"wall.exit:runner", "runner.exit:wall"}));
    // By the end of that frame the wall is gone, yet both exits could still name it.
    EXPECT_EQ(GameObject::Find("wall"), nullptr);
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContacts, DestroyingTheColliderAloneEndsTheContact) {
    EnterContact();
    GameObject::Destroy(*runnerBox);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"wall.exit:runner", "runner.exit:wall"}));
    Step();
    EXPECT_TRUE(log.empty());
    // The pair must also leave the world's own contact list, not merely fall silent.
    EXPECT_EQ(engine.Service<PhysicsWorld>().contactCount(), 0u);
}

TEST_F(TriggerContacts, VolumesWithoutBodiesNeverReport) {
    GameObject::Destroy(*runner->GetComponent<Rigidbody>());
    // Lets the body go before the volumes are made to overlap.
    engine.Step(0.001f);
    runner->transform().SetPosition({0.5f, 0, 0});
    Step();
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContacts, SolidVolumesDoNotReportButASolidBodyEnteringATriggerDoes) {
    runnerBox->isTrigger = false;
    // The runner is solid now, but the wall is still a trigger, so both sides hear the enter.
    EnterContact();
    wallBox->isTrigger = false;
    Step();
    // The boxes still overlap; the contact ends because neither is a trigger any longer.
    EXPECT_EQ(log, (std::vector<std::string>{"wall.exit:runner", "runner.exit:wall"}));
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContacts, BodyObjectAboveTheColliderHearsTooButDisabledBehavioursDoNot) {
    // Move the runner's volume onto a child; the runner (with the body) still hears its contacts.
    GameObject::Destroy(*runnerBox);
    // Completes the removal of the old box, so only the child's sphere can touch the wall.
    Step();
    GameObject& child = GameObject::Create("runnerVolume", &runner->transform());
    auto& childBox = child.AddComponent<SphereCollider>();
    childBox.isTrigger = true;
    runner->transform().SetPosition({0, 0, 0});
    Step();
    // The wall is told of the collider's own object, the child, while the runner hears because it
    // holds the body. The child has no listener and adds no line.
    EXPECT_EQ(log, (std::vector<std::string>{"wall.enter:runnerVolume", "runner.enter:wall"}));
    // Only the listener is off. The contact goes on, so the runner still gets its stay.
    wall->GetComponent<TriggerLog>()->SetEnabled(false);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"runner.stay:wall"}));
}

TEST_F(TriggerContacts, ColliderOnScaledRotatedObjectUsesItsWorldPlacement) {
    // A 1-unit box scaled 6 along x and turned 90 degrees about y reaches 3 units along z.
    wall->transform().SetLocalScale({6, 1, 1});
    wall->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    wallBox->SetSize(Vector3::one());
    runner->transform().SetPosition({0, 0, 3.2f});  // runner box reaches from z 2.7
    Step();
    EXPECT_EQ(log.size(), 2u);
    runner->transform().SetPosition({3.2f, 0, 0});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"wall.exit:runner", "runner.exit:wall"}));
}

// The body a volume reports for is looked up again when the volume is given another parent, also when the
// volume itself does not move.
TEST_F(TriggerContacts, AVolumeReportsForTheBodyItIsCarriedBy) {
    GameObject& crate = GameObject::Create("crate");
    crate.transform().SetPosition({0.5f, 0, 0});
    auto& crateBox = crate.AddComponent<BoxCollider>();
    crateBox.isTrigger = true;
    Step();
    EXPECT_TRUE(log.empty());  // two volumes without bodies

    crate.transform().SetParent(&runner->transform(), true);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"wall.enter:crate", "runner.enter:wall"}));
    crate.transform().SetParent(nullptr, true);  // let go: the runner no longer hears for it
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"wall.exit:crate"}));
    Step();
    EXPECT_TRUE(log.empty());
}

// A volume without a body is looked at again only when told of a change: each way it can change after it
// settled must still be seen where it stands now. The runner waits at z 6, out of the wall's reach.
struct WallChange {
    const char* name;
    std::function<void(TriggerScene&)> change;
};

TEST(StaticVolumes, AreMetWhereverTheirChangesTakeThem) {
    const Vector3 reach{0, 0, 5.5f};
    const std::vector<WallChange> cases = {
        {"moved", [&](TriggerScene& t) { t.wall->transform().SetPosition(reach); }},
        {"turned and stretched",
         [](TriggerScene& t) {
             t.wall->transform().SetRotation(Quaternion::Euler(0, 90, 0));
             t.wall->transform().SetLocalScale({6, 1, 1});
         }},
        {"grown",
         [](TriggerScene& t) {
             t.wallBox->SetSize({2, 2, 12});
         }},
        {"centre shifted", [&](TriggerScene& t) { t.wallBox->SetCenter(reach); }},
        {"carried by the object above it",
         [&](TriggerScene& t) {
             GameObject& dock = GameObject::Create("dock");
             t.wall->transform().SetParent(&dock.transform(), true);
             t.Step();
             t.Step();
             dock.transform().SetPosition(reach);
         }},
        {"moved while deactivated",
         [&](TriggerScene& t) {
             t.wall->SetActive(false);
             t.Step();
             t.wall->transform().SetPosition(reach);
             t.Step();
             ASSERT_TRUE(t.log.empty());
             t.wall->SetActive(true);
         }},
        {"grown while disabled",
         [](TriggerScene& t) {
             t.wallBox->SetEnabled(false);
             t.Step();
             t.wallBox->SetSize({2, 2, 12});
             t.Step();
             ASSERT_TRUE(t.log.empty());
             t.wallBox->SetEnabled(true);
         }},
    };
    for (const WallChange& c : cases) {
        SCOPED_TRACE(c.name);
        TriggerScene t;  // a fresh engine and scene for each case
        t.Build();
        t.runner->transform().SetPosition({0, 0, 6});
        for (int i = 0; i < 5; ++i) t.Step();  // every volume settled in its grid cells
        ASSERT_TRUE(t.log.empty());
        c.change(t);
        t.Step();
        EXPECT_EQ(t.log, (std::vector<std::string>{"wall.enter:runner", "runner.enter:wall"}));
    }
}

TEST(TriggerShapes, EveryPairOfShapeKindsMeetsAndParts) {
    Engine engine;
    auto makeVolume = [](const char* name, int kind) -> GameObject& {
        GameObject& g = GameObject::Create(name);
        Collider* c = nullptr;
        if (kind == 0) c = &g.AddComponent<BoxCollider>();
        if (kind == 1) c = &g.AddComponent<SphereCollider>();  // radius 0.5
        if (kind == 2) {
            auto& cap = g.AddComponent<CapsuleCollider>();  // radius 0.5, height 2 along y
            cap.SetDirection(0);                            // lying along x: reaches 1 either way
            c = &cap;
        }
        if (kind == 3) {
            auto& mesh = g.AddComponent<MeshBoundsCollider>();
            mesh.SetBounds(Vector3::zero(), Vector3::one());
            c = &mesh;
        }
        c->isTrigger = true;
        return g;
    };
    const float reach[] = {0.5f, 0.5f, 1.0f, 0.5f};  // extent along x of each kind
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(std::to_string(a) + " vs " + std::to_string(b));
            GameObject& fixed = makeVolume("fixed", a);
            GameObject& moving = makeVolume("moving", b);
            moving.AddComponent<Rigidbody>().isKinematic = true;
            std::vector<std::string> log;
            fixed.AddComponent<TriggerLog>().out = &log;
            float touching = reach[a] + reach[b] - 0.05f;
            moving.transform().SetPosition({touching, 0, 0});
            engine.Step(kFixed);
            EXPECT_EQ(log, std::vector<std::string>{"fixed.enter:moving"});
            log.clear();
            moving.transform().SetPosition({touching + 0.1f, 0, 0});
            engine.Step(kFixed);
            EXPECT_EQ(log, std::vector<std::string>{"fixed.exit:moving"});
            GameObject::Destroy(fixed);
            GameObject::Destroy(moving);
            engine.Step(0.001f);
        }
}

}  // namespace
