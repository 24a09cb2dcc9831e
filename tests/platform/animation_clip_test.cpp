/*
 * Steps an Engine frame by frame and checks what an Animator's clip does to the world around it. A
 * test builds a clip from events or curves, wraps it in a one-state controller with OneState and
 * hands that to the Animator; engine.Step or Advance then moves the state's time. Events reach
 * scripts through names registered in AnimationEvents, and curves reach their targets through
 * child paths or names registered in AnimatedProperties. The curve evaluation test needs neither
 * engine nor animator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "platform/animation/AnimationBindings.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {

// Counts the calls that arrive, so a test can tell a missed event from a doubled one.
struct Syringe : Behaviour {
    int drawn = 0;
    void GetDNAOff() { ++drawn; }
};

struct Fader : Component {
    float alpha = 1.0f;
};
// Passed to Register as a template argument, which is how a curve can reach a field the engine
// knows nothing about.
void SetFaderAlpha(Fader& f, float a) {
    f.alpha = a;
}

// A controller with one state playing the given clip.
ControllerPtr OneState(ClipPtr clip, bool loop) {
    // Looping belongs to the state and not to the clip, so the same clip can serve both kinds of
    // test.
    auto c = std::make_shared<AnimatorController>();
    int layer = c->AddLayer("Base");
    c->AddState(layer, "Play", std::move(clip), 1.0f, loop);
    return c;
}

class ClipEvents : public ::testing::Test {
protected:
    Engine engine;
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    Syringe* syringe = nullptr;

    void SetUp() override {
        // This text must match the event name in Use, because the string is the only link between
        // the clip and the method.
        AnimationEvents::Register<&Syringe::GetDNAOff>("GetDNAOff");
        object = &GameObject::Create("syringe");
        syringe = &object->AddComponent<Syringe>();
        animator = &object->AddComponent<Animator>();
    }
    void Use(float eventTime, bool loop) {
        auto clip = std::make_shared<AnimationClip>();
        // With a length of one second at speed 1, seconds and normalized time are the same number
        // in the tests that call Use.
        clip->length = 1.0f;
        clip->Event(eventTime, "GetDNAOff");
        animator->SetController(OneState(clip, loop));
    }
    // Steps whole frames until the seconds are covered. The default of 0.125 is exact in binary,
    // so sums land precisely on event times; the small tolerance stops rounding from adding a
    // frame. Run(0.375f) steps at t = 0, 0.125 and 0.25, which makes three frames.
    void Run(float seconds, float frame = 0.125f) {
        for (float t = 0; t + 1e-6f < seconds; t += frame) engine.Step(frame);
    }
};

TEST_F(ClipEvents, LoopingClipFiresOncePerPassAlsoOnExactFrameTimesAndLargeSteps) {
    Use(0.5f, true);
    Run(0.375f);
    EXPECT_EQ(syringe->drawn, 0);
    Run(0.125f);  // lands exactly on 0.5
    EXPECT_EQ(syringe->drawn, 1);
    Run(0.875f);  // up to 1.375
    EXPECT_EQ(syringe->drawn, 1);
    Run(0.25f);  // passes 1.5
    EXPECT_EQ(syringe->drawn, 2);
    animator->Advance(3.0f);  // 1.625 -> 4.625 passes 2.5, 3.5 and 4.5
    EXPECT_EQ(syringe->drawn, 5);
}

TEST_F(ClipEvents, ALoopingClipFarIntoItsPlayStillAdvancesAndFires) {
    Use(0.5f, true);
    animator->Play("Play", 0, 3.0e7f);  // past the point where a float cycle count + 1 rounds back to itself
    // Near 3.0e7 neighbouring floats are 2 apart, so an advance of 2 still changes the stored
    // time. It spans two passes, but the check asks only for at least one call.
    animator->Advance(2.0f);
    EXPECT_GE(syringe->drawn, 1);
}

TEST_F(ClipEvents, OneShotClipFiresOnceAndAnEventAtTheStartFiresOnEntry) {
    Use(0.0f, false);
    engine.Step(0.125f);
    EXPECT_EQ(syringe->drawn, 1);
    // Well past the end of the clip: a state that does not loop must not meet its event at 0
    // again.
    Run(3.0f);
    EXPECT_EQ(syringe->drawn, 1);
    animator->Play("Play", 0, 0.0f);  // played again from the start: one more pass
    Run(1.0f);
    EXPECT_EQ(syringe->drawn, 2);
}

TEST_F(ClipEvents, DisabledAnimatorNeitherAdvancesNorFiresButItsDisabledScriptStillHears) {
    Use(0.5f, false);
    Run(0.25f);
    animator->SetEnabled(false);
    Run(1.0f);
    EXPECT_EQ(syringe->drawn, 0);
    // Two frames of 0.125 ran before the switch-off, and the eight after it added nothing.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    animator->Advance(1.0f);  // a manual step of a disabled animator does nothing either
    EXPECT_EQ(syringe->drawn, 0);
    // Deactivating the object before enabling the animator leaves no moment in which it could
    // advance, so its time is still 0.25.
    object->SetActive(false);
    animator->SetEnabled(true);
    Run(1.0f);
    EXPECT_EQ(syringe->drawn, 0);
    object->SetActive(true);
    syringe->SetEnabled(false);  // the owner switched its script off; the clip still reaches it
    // The time goes from 0.25 to 0.625 and passes the event at 0.5 once.
    Run(0.375f);
    EXPECT_EQ(syringe->drawn, 1);
}

TEST_F(ClipEvents, EventWithoutReceiverWarnsOnce) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Event(0.1f, "Nobody");
    animator->SetController(OneState(clip, true));
    // Created after the controller is set, so the count covers only what the 24 frames of Run log.
    LogCapture capture;
    Run(3.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("Nobody"));
}

TEST(ClipCurves, DriveChildrenByPathAndRegisteredProperties) {
    Engine engine;
    AnimatedProperties::Register<Fader, &SetFaderAlpha>("Fader.alpha");
    GameObject& root = GameObject::Create("dino");
    GameObject& arm = GameObject::Create("Arm", &root.transform());
    GameObject& hand = GameObject::Create("Hand", &arm.transform());
    GameObject& badge = GameObject::Create("Badge", &root.transform());
    Fader& fader = root.AddComponent<Fader>();
    // Values other than zero on x and z would reveal a position curve that overwrites the whole
    // vector.
    hand.transform().SetLocalPosition({5, 0, 7});

    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    // Paths start below the animator's object, and the empty path is that object itself. The
    // Active curve stays at 1 until 0.45 and is 0 at 0.5, so the badge is on after the first step
    // of 0.25 and off after the second.
    clip->Curve("Arm/Hand", CurveProperty::LocalPositionY, {{0, 0}, {1, 2}})
        .Curve("Arm", CurveProperty::LocalEulerZ, {{0, 0}, {1, 90}}, Interpolation::Smooth)
        .Curve("Arm", CurveProperty::LocalScaleX, {{0, 1}, {1, 3}})
        .Curve("Badge", CurveProperty::Active, {{0, 1}, {0.45f, 1}, {0.5f, 0}})
        .RegisteredCurve("", "Fader.alpha", {{0, 0}, {1, 1}})
        .Curve("Missing/Child", CurveProperty::LocalPositionX, {{0, 1}});
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(OneState(clip, false));
    {
        LogCapture capture;
        engine.Step(0.25f);
        // The unresolved path is reported during the step, and the checks below show that the
        // other curves are applied all the same.
        EXPECT_TRUE(capture.Contains("Missing/Child"));
    }
    EXPECT_FLOAT_EQ(hand.transform().localPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(hand.transform().localPosition().x, 5.0f);  // axes without a curve are left alone
    EXPECT_FLOAT_EQ(hand.transform().localPosition().z, 7.0f);
    // The smooth step is 3t² - 2t³: for t = 0.25 that is 0.1875 - 0.03125 = 0.15625 of the 90
    // degrees.
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 90 * 0.15625f, 1e-3f);  // smooth step of 0.25
    EXPECT_FLOAT_EQ(arm.transform().localScale().x, 1.5f);
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_FLOAT_EQ(fader.alpha, 0.25f);
    engine.Step(0.25f);
    EXPECT_FALSE(badge.activeSelf());
    for (int i = 0; i < 4; ++i) engine.Step(0.25f);  // a one-shot clip holds its last pose
    EXPECT_FLOAT_EQ(hand.transform().localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(fader.alpha, 1.0f);
    // Curves are read from the hierarchy once; a destroyed target is skipped, not a crash.
    GameObject::Destroy(arm);
    engine.Step(0.1f);
    // Replaying from the start makes the surviving curve on the root move again: 0.1 s into the
    // clip, alpha must be back at 0.1.
    animator.Play("Play", 0, 0.0f);
    engine.Step(0.1f);
    EXPECT_NEAR(fader.alpha, 0.1f, 1e-5f);
}

TEST(ClipCurves, EvaluationAnswersEveryFloatWithAValueOfTheCurve) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One key, two keys, and two keys sharing time 0. In the last curve the first of the twins
    // answers for anything before the start, so 4 is expected and not 6.
    const std::vector<std::vector<Keyframe>> curves = {
        {{0, 4}},
        {{0, 4}, {1, 8}},
        {{0, 4}, {0, 6}, {0.5f, 7}, {1, 8}},
    };
    for (const auto& keys : curves) {
        AnimationCurve curve;
        curve.keys = keys;
        for (Interpolation mode : {Interpolation::Linear, Interpolation::Smooth}) {
            curve.interpolation = mode;
            // NaN compares false with everything, so a search by key time has no natural answer
            // for it; the rule is that it gives the first key's value.
            EXPECT_EQ(curve.Evaluate(nan), 4.0f) << keys.size();
            EXPECT_EQ(curve.Evaluate(-inf), 4.0f) << keys.size();
            EXPECT_EQ(curve.Evaluate(inf), keys.back().value) << keys.size();
            EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::max()), keys.back().value) << keys.size();
        }
    }
}

}  // namespace

// A one-shot clip held at its end writes the same pose every frame, which the animator may skip; whatever
// moved its target in between must still be overridden on the next frame, for each kind of curve.
struct HeldPoseCase {
    const char* name;
    CurveProperty property;
    // Writes the whole vector with a 9 or a 90 on the driven axis, far from the held value of 2,
    // so the tolerance cannot hide a skipped write.
    std::function<void(Transform&)> disturb;
    std::function<float(const Transform&)> read;
};

TEST(ClipCurves, AHeldPoseIsWrittenAgainOnceSomethingElseMovedItsTarget) {
    const std::vector<HeldPoseCase> cases = {
        {"position", CurveProperty::LocalPositionY,
         [](Transform& t) {
             t.SetLocalPosition({0, 9, 0});
         },
         [](const Transform& t) { return t.localPosition().y; }},
        {"scale", CurveProperty::LocalScaleY,
         [](Transform& t) {
             t.SetLocalScale({1, 9, 1});
         },
         [](const Transform& t) { return t.localScale().y; }},
        {"one angle", CurveProperty::LocalEulerY,
         [](Transform& t) {
             t.SetLocalEulerAngles({0, 90, 0});
         },
         [](const Transform& t) { return t.localEulerAngles().y; }},
    };
    for (const HeldPoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject& root = GameObject::Create("root");
        Transform& leg = GameObject::Create("Leg", &root.transform()).transform();
        auto clip = std::make_shared<AnimationClip>();
        clip->length = 0.5f;
        clip->Curve("Leg", c.property, {{0, 0}, {0.5f, 2}});
        root.AddComponent<Animator>().SetController(OneState(clip, false));
        for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);  // long past the clip's end
        // The pose must have arrived before it is disturbed, otherwise the final check would say
        // nothing about holding.
        ASSERT_NEAR(c.read(leg), 2.0f, 1e-4f);
        c.disturb(leg);
        // A single frame has to be enough to restore the value.
        engine.Step(1.0f / 60.0f);
        EXPECT_NEAR(c.read(leg), 2.0f, 1e-4f);
    }
}
