// The lab's two-position switch: held while pressed, moved by its animation's "right" bool unless the syringe
// carries a container. (Its own file: the animation controller header cannot share a unit with the SDK
// headers.)
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/runtime/HeadlessHost.h"
#include "uikit/Buttons.h"

namespace {

class SwitchTest : public ::testing::Test {
protected:
    ~SwitchTest() override {
        ButtonSwitch::syringeCarrying = nullptr;
        ButtonSwitch::press = false;
    }
    ButtonSwitch& Make() {
        engine::GameObject& go = engine::GameObject::Create("Switch");
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter("right", engine::ParameterType::Bool);
        controller->AddState(controller->AddLayer("Base"), "idle", nullptr);
        go.AddComponent<engine::Animator>().SetController(controller);
        auto& s = go.AddComponent<ButtonSwitch>();
        host.RunFrames(1);
        return s;
    }
    engine::Engine engine;
    engine::HeadlessHost host{engine};
};

TEST_F(SwitchTest, HeldWhilePressedAndMovesUnlessTheSyringeCarries) {
    ButtonSwitch& s = Make();
    s.Press();
    EXPECT_TRUE(ButtonSwitch::press);
    s.SetBool(true);
    EXPECT_FALSE(ButtonSwitch::press);
    EXPECT_TRUE(s.anim->GetBool("right"));
    ButtonSwitch::syringeCarrying = [] { return true; };
    s.Press();
    s.SetBool(false);
    EXPECT_FALSE(ButtonSwitch::press);
    EXPECT_FALSE(s.test);
    EXPECT_TRUE(s.anim->GetBool("right")) << "the switch does not move while the syringe carries";
    s.Press();
    engine::GameObject::Destroy(s.gameObject());
    host.RunFrames(1);
    EXPECT_FALSE(ButtonSwitch::press) << "a destroyed switch is not held";
}

}  // namespace
