/*
 * Checks how an Animator moves between the states of a controller, and how controllers are read
 * from JSON. The Transitions tests share the graph that Dino builds in code: they set parameters
 * or call Play, step frames and look at the current state and its normalized time. Parameters only
 * take effect on the next step, so a Frame call sits between a change and its check. The JSON
 * tests feed text to FromJson or files to LoadFile, then either run the controller or compare the
 * error message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {

// Has neither curves nor events; its length is what matters here, because it sets how fast
// normalized time runs.
ClipPtr Clip(const char* name, float length) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    return c;
}

// Idle <-> Run on bool "run"; any state -> Jump on trigger "jump"; Jump -> Idle at its end; Run -> Fast
// when float "runSpeed" > 1.5; a second layer with a "Wave" state.
ControllerPtr Dino() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("run", ParameterType::Bool);
    c->AddParameter("jump", ParameterType::Trigger);
    // The default of 1 plays Run at normal speed and stays below the 1.5 that leads to Fast. This
    // one parameter both scales Run's playback and decides when to leave it.
    c->AddParameter("runSpeed", ParameterType::Float, 1.0f);
    int base = c->AddLayer("Base");
    // The first state added is the one the layer starts in, as the tests see Idle before any frame
    // has run.
    c->AddState(base, "Idle", Clip("idle", 1), 1, true);
    c->AddState(base, "Run", Clip("run", 1), 1, true, "runSpeed");
    c->AddState(base, "Jump", Clip("jump", 0.5f), 1, false);
    c->AddState(base, "Fast", Clip("fast", 1), 1, true);
    // AddTransition reports whether it succeeded, so a misspelt state or parameter shows up here
    // and not as a puzzling failure in some later test.
    EXPECT_TRUE(c->AddTransition(base, "Idle", "Run", {{"run", ConditionMode::If}}));
    EXPECT_TRUE(c->AddTransition(base, "Run", "Idle", {{"run", ConditionMode::IfNot}}));
    EXPECT_TRUE(c->AddTransition(base, "any", "Jump", {{"jump", ConditionMode::If}}));
    // With no conditions, the exit time alone ends the jump. It is in normalized time, so 1.0
    // means the end of the 0.5 s clip.
    EXPECT_TRUE(c->AddTransition(base, "Jump", "Idle", {}, 1.0f));
    EXPECT_TRUE(c->AddTransition(base, "Run", "Fast", {{"runSpeed", ConditionMode::Greater, 1.5f}}));
    int upper = c->AddLayer("Arms");
    // A state may have no clip at all.
    c->AddState(upper, "Rest", nullptr);
    c->AddState(upper, "Wave", Clip("wave", 2), 1, true);
    return c;
}

class Transitions : public ::testing::Test {
protected:
    Engine engine;
    Animator* animator = nullptr;
    void SetUp() override {
        animator = &GameObject::Create("dino").AddComponent<Animator>();
        animator->SetController(Dino());
    }
    bool In(const char* state, int layer = 0) const {
        return animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
    void Frame(float dt = 0.1f) { engine.Step(dt); }
};

TEST_F(Transitions, BoolParameterSwitchesBothWays) {
    EXPECT_TRUE(In("Idle"));
    animator->SetBool("run", true);
    EXPECT_TRUE(animator->GetBool("run"));
    // Setting the parameter does not switch the state by itself; the transition is taken during
    // the step.
    Frame();
    EXPECT_TRUE(In("Run"));
    Frame();
    EXPECT_TRUE(In("Run"));
    animator->SetBool("run", false);
    Frame();
    EXPECT_TRUE(In("Idle"));
}

TEST_F(Transitions, TriggerIsConsumedOnceFromAnyStateAndReturnsAtTheEndOfTheJump) {
    animator->SetBool("run", true);
    Frame();
    animator->SetTrigger("jump");
    animator->SetTrigger("jump");  // set twice before an update: still one jump
    Frame();
    EXPECT_TRUE(In("Jump"));
    Frame();
    EXPECT_TRUE(In("Jump"));  // consumed: no restart
    // A 0.1 s frame is 0.2 of the 0.5 s clip, so one frame after entering the state the time is
    // about 0.2.
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    for (int i = 0; i < 5; ++i) Frame();  // 0.5 s clip: over, back through Idle into Run
    // Both are accepted because "run" is still true: Idle is left again on the frame after the
    // jump returns to it. The extra frame below settles it in Run.
    EXPECT_TRUE(In("Idle") || In("Run"));
    Frame();
    EXPECT_TRUE(In("Run"));
    animator->SetTrigger("jump");
    // Withdrawing the trigger before a frame has used it must leave no jump behind.
    animator->ResetTrigger("jump");
    Frame();
    EXPECT_TRUE(In("Run"));
}

TEST_F(Transitions, FloatConditionAndSpeedParameter) {
    animator->SetBool("run", true);
    Frame();
    animator->SetFloat("runSpeed", 1.4f);  // scales Run's playback without leaving it
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(In("Run"));
    // Five frames of 0.1 s at speed 1.4 give 0.7. The frame that took the transition adds nothing,
    // so a new state starts at 0 and moves from the next frame on.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5f);
    animator->SetFloat("runSpeed", 1.6f);
    Frame();
    EXPECT_TRUE(In("Fast"));
}

TEST_F(Transitions, PlayWithNormalizedTimeKeepsRestartsAndFindsTheLayer) {
    animator->Play("Run", 0, 0.5f);
    // Needed to stay in Run: with "run" false the transition back to Idle would be taken on the
    // next frame.
    animator->SetBool("run", true);
    Frame(0.1f);
    EXPECT_TRUE(In("Run"));
    // Starts at 0.5 and gains one frame of 0.1, as the clip is 1 s long and "runSpeed" is still 1.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    animator->Play("Run");  // already playing: goes on
    Frame(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5f);
    animator->Play("Run", 0, 0.0f);  // from its beginning
    Frame(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
    animator->Play("Wave");  // layer -1: the first layer that has the state
    // Play takes effect at once, without a frame in between, and leaves the state of the other
    // layer alone.
    EXPECT_TRUE(In("Wave", 1));
    EXPECT_TRUE(In("Run", 0));
    LogCapture capture;
    animator->Play("Nope");
    animator->SetBool("nope", true);
    animator->SetFloat("run", 2.0f);  // wrong type
    // One warning each for the unknown state, the unknown parameter and the float written to a
    // bool. None of these calls may disturb the state that is playing.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(In("Run"));
}

TEST_F(Transitions, DisabledAnimatorKeepsItsStateAndParametersUntilEnabled) {
    animator->SetEnabled(false);
    animator->SetBool("run", true);
    // The parameter is stored while the animator is disabled, but transitions are not evaluated
    // until it is enabled again.
    Frame();
    EXPECT_TRUE(In("Idle"));
    animator->SetEnabled(true);
    Frame();
    EXPECT_TRUE(In("Run"));
}

TEST(ControllerJson, LoadsStatesClipsAndTransitions) {
    Engine engine;
    // The default state is the second in the list, so starting there proves that "default" is read
    // and not just the first entry taken. The condition on "hit" gives no mode, which for a
    // trigger means that it fires once set.
    const char* text = R"({
      "name": "Wall",
      "parameters": [{"name": "hit", "type": "trigger"}, {"name": "open", "type": "bool", "default": true}],
      "clips": [{"name": "shake", "length": 0.5,
                 "curves": [{"path": "Bricks", "property": "localPosition.x", "keys": [[0, 0], [0.5, 1]]}],
                 "events": [{"time": 0.25, "function": "Attack"}]}],
      "layers": [{"name": "Base", "default": "loop", "states": [
                    {"name": "first"}, {"name": "loop", "clip": "shake", "loop": true, "speed": 2}],
                  "transitions": [{"from": "any", "to": "first", "conditions": [{"parameter": "hit"}]}]}]
    })";
    std::string error;
    ControllerPtr c = AnimatorController::FromJson(nlohmann::json::parse(text), "Wall.json", error);
    ASSERT_TRUE(c) << error;
    auto& animator = GameObject::Create("wall").AddComponent<Animator>();
    animator.SetController(c);
    EXPECT_TRUE(animator.GetBool("open"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("loop"));
    // The length is that of the clip in seconds; the state's speed of 2 does not halve it.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.5f);
    animator.SetTrigger("hit");
    engine.Step(0.1f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("first"));
}

// A parameter's default is a float; its whole-number reading stays within the int range however large the
// float, and truncates towards zero within it.
TEST(ControllerJson, HugeDefaultsGiveTheNearestInteger) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"1e38", 2147483647}, {"-1e38", -2147483647 - 1}, {"2.9", 2}, {"-2.9", -2}};
    for (const auto& c : cases) {
        Engine engine;
        const std::string text = std::string(R"({"parameters": [{"name": "n", "type": "int", "default": )") +
                                 c.text + R"(}], "layers": [{"states": [{"name": "idle"}]}]})";
        std::string error;
        ControllerPtr controller = AnimatorController::FromJson(nlohmann::json::parse(text), "N.json", error);
        ASSERT_TRUE(controller) << error;
        auto& animator = GameObject::Create("n").AddComponent<Animator>();
        animator.SetController(controller);
        EXPECT_EQ(animator.GetInteger("n"), c.expected) << c.text;
    }
}

TEST(ControllerJson, MalformedAssetsNameTheFileAndField) {
    // Pairs a document that is valid JSON but a wrong controller with the path of the field that
    // must be blamed.
    struct Case {
        const char* json;
        const char* field;
    };
    // A value of 1e39 is fine for the parser's double but beyond the largest float, about 3.4e38,
    // so the loader has to refuse it itself. A length of 1e6 and a key time of -1e7 do fit a float
    // and are refused too: the accepted ranges are narrower than the type. A transition with
    // neither conditions nor an exit time is also an error.
    const Case cases[] = {
        {R"([1])", "(top)"},
        {R"({"layers": []})", "layers"},
        {R"({"layers": [{"states": [{"clip": "x"}]}]})", "layers[0].states[0].name"},
        {R"({"layers": [{"states": [{"name": "a", "clip": "x"}]}]})", "layers[0].states[0].clip"},
        {R"({"parameters": [{"name": "p", "type": "colour"}], "layers": [{"states": [{"name": "a"}]}]})",
         "parameters[0].type"},
        {R"({"clips": [{"name": "c", "curves": [{"property": "spin", "keys": [[0, 1]]}]}],
            "layers": [{"states": [{"name": "a"}]}]})",
         "clips[0].curves[0].property"},
        {R"({"clips": [{"name": "c", "curves": [{"property": "active", "keys": [[0]]}]}],
            "layers": [{"states": [{"name": "a"}]}]})",
         "clips[0].curves[0].keys[0]"},
        {R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 2, "function": "f"}]}],
            "layers": [{"states": [{"name": "a"}]}]})",
         "clips[0].events[0].time"},
        {R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "exitTime": 1}]}]})",
         "layers[0].transitions[0].to"},
        {R"({"parameters": [{"name": "f", "type": "float"}], "layers": [{"states": [{"name": "a"}],
            "transitions": [{"from": "any", "to": "a", "conditions": [{"parameter": "f", "mode": "if"}]}]}]})",
         "layers[0].transitions[0].conditions[0].mode"},
        {R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]}]})",
         "layers[0].transitions[0].conditions"},
        {R"({"layers": [{"states": [{"name": "a", "speed": "fast"}]}]})", "layers[0].states[0].speed"},
        {R"({"clips": [{"name": "c", "length": 1e39}], "layers": [{"states": [{"name": "a"}]}]})",
         "clips[0].length"},
        {R"({"clips": [{"name": "c", "length": 1e6}], "layers": [{"states": [{"name": "a"}]}]})",
         "clips[0].length"},
        {R"({"clips": [{"name": "c", "curves": [{"property": "active", "keys": [[0, 1], [1e39, 0]]}]}],
            "layers": [{"states": [{"name": "a"}]}]})",
         "clips[0].curves[0].keys[1]"},
        {R"({"clips": [{"name": "c", "curves": [{"property": "active", "keys": [[-1e7, 1]]}]}],
            "layers": [{"states": [{"name": "a"}]}]})",
         "clips[0].curves[0].keys[0]"},
        {R"({"clips": [{"name": "c", "curves": [{"property": "localScale.x", "keys": [[0, -1e39]]}]}],
            "layers": [{"states": [{"name": "a"}]}]})",
         "clips[0].curves[0].keys[0]"},
        {R"({"layers": [{"states": [{"name": "a", "speed": 1e39}]}]})", "layers[0].states[0].speed"},
        {R"({"parameters": [{"name": "f", "type": "float", "default": -1e39}],
            "layers": [{"states": [{"name": "a"}]}]})",
         "parameters[0].default"},
        {R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "exitTime": 1e39}]}]})",
         "layers[0].transitions[0].exitTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture capture;
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(c.json), "Anim/Dino.json", error));
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix. The closing colon matters: "layers:" must not be satisfied by a message about
        // "layers[0].states[0].name".
        EXPECT_EQ(error.rfind(std::string("Anim/Dino.json: ") + c.field + ":", 0), 0u) << error;
        // Each rejected document logs one error, however deep the faulty field is.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }
}

TEST(ControllerJson, UnreadableOrBrokenFileGivesAnErrorNamingIt) {
    LogCapture capture;
    std::string error;
    EXPECT_FALSE(AnimatorController::LoadFile("/nonexistent/Dino.json", error));
    EXPECT_NE(error.find("/nonexistent/Dino.json"), std::string::npos);
    std::string path = std::string(GS_BIN_DIR) + "/broken_controller.json";
    // The temporary stream closes at the end of the statement, so the unfinished JSON is on disk
    // before LoadFile opens it.
    std::ofstream(path) << "{ \"layers\": [ ";
    EXPECT_FALSE(AnimatorController::LoadFile(path, error));
    EXPECT_NE(error.find("broken_controller.json"), std::string::npos);
    // Opening the same path again replaces the old content. 1e500 is too large even for a double,
    // so it fails in the JSON parser, before any field is looked at.
    std::ofstream(path) << "{\"clips\": [{\"name\": \"c\", \"length\": 1e500}]}";
    EXPECT_FALSE(AnimatorController::LoadFile(path, error));
    // Column 40 is the last character of 1e500. Comparing the whole text also shows that the
    // message of the previous failure was replaced and not added to.
    EXPECT_EQ(error, path + ": parse error at line 1, column 40: number overflow parsing '1e500'");
}

}  // namespace
