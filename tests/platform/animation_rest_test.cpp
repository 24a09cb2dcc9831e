// An animator held at the end of a one-shot clip rests: nothing it shows may differ from an animator that
// keeps stepping, whatever wakes it.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/Bits.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

ClipPtr Rise(const char* path, float to, bool alsoActive = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 0.5f;
    clip->Curve(path, CurveProperty::LocalPositionY, {{0, 0}, {0.5f, to}});
    // An activity curve keeps an animator stepping: it never rests.
    if (alsoActive) clip->Curve("Lamp", CurveProperty::Active, {{0, 1}, {0.5f, 1}});
    return clip;
}

// "Held" plays once and stays; the trigger "go" leads to "Other", which lifts the leg elsewhere.
ControllerPtr HeldThenOther(ClipPtr held) {
    auto c = std::make_shared<AnimatorController>();
    const int layer = c->AddLayer("Base");
    c->AddParameter("go", ParameterType::Trigger);
    c->AddState(layer, "Held", std::move(held), 1.0f, false);
    c->AddState(layer, "Other", Rise("Leg", 7.0f), 1.0f, false);
    c->AddTransition(layer, "Held", "Other", {{"go", ConditionMode::If, 0.0f}});
    return c;
}

ControllerPtr OnlyHeld(ClipPtr held) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState(c->AddLayer("Base"), "Held", std::move(held), 1.0f, false);
    return c;
}

struct Rig {
    GameObject& root;
    Transform& leg;
    Animator& animator;
};

Rig MakeRig(const char* name, ClipPtr clip) {
    GameObject& root = GameObject::Create(name);
    Transform& leg = GameObject::Create("Leg", &root.transform()).transform();
    GameObject::Create("Lamp", &root.transform());
    Animator& animator = root.AddComponent<Animator>();
    animator.SetController(HeldThenOther(std::move(clip)));
    animator.SetSpeed(1.5f);
    return {root, leg, animator};
}

float TimeOf(const Animator& a) {
    return a.GetCurrentAnimatorStateInfo(0).normalizedTime;
}

}  // namespace

TEST(AnimatorRest, ARestingAnimatorsTimeMovesOnBitForBitLikeOneThatKeepsStepping) {
    Engine engine;
    Rig resting = MakeRig("resting", Rise("Leg", 2.0f));
    Rig stepping = MakeRig("stepping", Rise("Leg", 2.0f, true));
    for (int i = 0; i < 200; ++i) {
        engine.Step(kFrame);
        ASSERT_TRUE(SameBits(TimeOf(resting.animator), TimeOf(stepping.animator))) << "frame " << i;
    }
    EXPECT_TRUE(resting.animator.resting());
    EXPECT_FALSE(stepping.animator.resting());
    EXPECT_FLOAT_EQ(resting.leg.localPosition().y, 2.0f);

    // Slower from now on: the frames after the change add the new speed's steps.
    resting.animator.SetSpeed(0.25f);
    stepping.animator.SetSpeed(0.25f);
    for (int i = 0; i < 30; ++i) {
        engine.Step(kFrame);
        ASSERT_TRUE(SameBits(TimeOf(resting.animator), TimeOf(stepping.animator))) << "frame " << i;
    }
}

TEST(AnimatorRest, AParameterWakesItAndTheTransitionIsTakenOnTheNextFrame) {
    Engine engine;
    Rig rig = MakeRig("rig", Rise("Leg", 2.0f));
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);
    ASSERT_TRUE(rig.animator.resting());
    rig.animator.SetTrigger("go");
    EXPECT_FALSE(rig.animator.resting());
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);
    EXPECT_TRUE(rig.animator.GetCurrentAnimatorStateInfo(0).IsName("Other"));
    EXPECT_FLOAT_EQ(rig.leg.localPosition().y, 7.0f);
}

TEST(AnimatorRest, ItsTimeStandsStillWhileItsObjectIsInactive) {
    Engine engine;
    Rig rig = MakeRig("rig", Rise("Leg", 2.0f));
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);
    ASSERT_TRUE(rig.animator.resting());
    rig.root.SetActive(false);
    const float before = TimeOf(rig.animator);
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_EQ(TimeOf(rig.animator), before);
    rig.root.SetActive(true);
    engine.Step(kFrame);
    EXPECT_GT(TimeOf(rig.animator), before);
}

// Two animators holding poses on one leg: the later one's pose is what the leg shows after every frame, as it
// was before any animator rested; neither may rest on a placement the other writes.
TEST(AnimatorRest, TwoAnimatorsOnOnePlacementNeverRestAndTheLaterOneWins) {
    Engine engine;
    Rig first = MakeRig("first", Rise("Leg", 2.0f));
    Animator& second = first.leg.gameObject().AddComponent<Animator>();
    second.SetController(OnlyHeld(Rise("", 5.0f)));
    for (int i = 0; i < 120; ++i) {
        engine.Step(kFrame);
        if (i > 40) {
            ASSERT_FLOAT_EQ(first.leg.localPosition().y, 5.0f) << "frame " << i;
        }
    }
    EXPECT_FALSE(first.animator.resting());
    EXPECT_FALSE(second.resting());
}
