/*
 * Runs text input scripts through ScriptedInput and checks what the static Input queries report
 * frame by frame. A script is parsed first, then handed to a HeadlessHost, which steps the engine
 * while the tests read Input between frames. Events are placed by frame number or by time. The
 * malformed cases cover the parser alone: it has to refuse the text, name the bad line and leave
 * no event that could fire early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/HeadlessHost.h"
#include "tests/support/CaseNames.h"

using namespace engine;

namespace {

struct PointerFrame {
    bool down, held, up;
    // Equality lets whole vectors of frames be compared at once, and the stream operator below
    // makes a mismatch readable in the test output.
    friend bool operator==(const PointerFrame&, const PointerFrame&) = default;
    friend std::ostream& operator<<(std::ostream& os, const PointerFrame& f) {
        return os << "{down " << f.down << ", held " << f.held << ", up " << f.up << "}";
    }
};

PointerFrame PointerNow() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
}

// Steps the engine over the script and records the pointer flags seen after each frame.
std::vector<PointerFrame> RunScript(const std::string& text, int frames) {
    Engine engine;
    // Declared before the host and so destroyed after it, because the host is given only the
    // address of the script.
    ScriptedInput script;
    std::string error;
    // The function returns a value, so a fatal ASSERT, which returns nothing, cannot be used here.
    EXPECT_TRUE(script.Parse(text, &error)) << error;
    HeadlessHost host(engine);
    host.SetInput(&script);
    std::vector<PointerFrame> seen;
    for (int i = 0; i < frames; ++i) {
        // One frame at a time, because the down and up flags last a single frame and a longer run
        // would skip past them.
        host.RunFrames(1);
        seen.push_back(PointerNow());
    }
    return seen;
}

constexpr PointerFrame kNone{false, false, false};
constexpr PointerFrame kDown{true, true, false};
constexpr PointerFrame kHeld{false, true, false};
constexpr PointerFrame kUp{false, false, true};
// Down and up are both reported, yet held is false because the pointer is already released when
// the frame is read.
constexpr PointerFrame kTap{true, false, true};

}  // namespace

TEST(ScriptedInput, PointerIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    // Entry i of the result is frame i + 1. The press in frame 2 gives kDown, frames 3 and 4 are
    // held whether or not the pointer moves, frame 5 gives kUp and frame 6 is quiet again.
    EXPECT_EQ(RunScript("frame 2 down 360 640\nframe 4 move 370 600\nframe 5 up 380 600\n", 6),
              (std::vector<PointerFrame>{kNone, kDown, kHeld, kHeld, kUp, kNone}));
}

TEST(ScriptedInput, PressAndReleaseInOneFrameIsATap) {
    EXPECT_EQ(RunScript("frame 2 down 1 1\nframe 2 up 1 1\n", 3),
              (std::vector<PointerFrame>{kNone, kTap, kNone}));
}

TEST(ScriptedInput, TimedEventsFallOnTheFirstFrameAtOrAfterTheirTime) {
    // Frames end at 1/60, 2/60, ...: 0.05 s is reached in frame 3.
    EXPECT_EQ(RunScript("time 0.05 down 10 10\ntime 0.07 up 10 10\n", 6),
              (std::vector<PointerFrame>{kNone, kNone, kDown, kHeld, kUp, kNone}));
}

TEST(ScriptedInput, PositionAndKeysFollowTheScript) {
    Engine engine;
    ScriptedInput script;
    ASSERT_TRUE(
        script.Parse("# a comment line\n\nframe 1 down 100 200\nframe 2 move 150 250  # trailing\n"
                     "frame 3 key F\nframe 3 key escape\n"));
    // Only the four events count. The comment line and the blank line add nothing, and the
    // trailing comment is cut from its event.
    EXPECT_EQ(script.size(), 4u);
    HeadlessHost host(engine);
    host.SetInput(&script);
    host.RunFrames(1);
    EXPECT_TRUE(Input::mousePosition() == Vector3(100, 200, 0));
    EXPECT_EQ(Input::touchCount(), 1);
    host.RunFrames(1);
    EXPECT_TRUE(Input::mousePosition() == Vector3(150, 250, 0));
    // The pointer is still held in this frame, which does not count as a key press.
    EXPECT_FALSE(Input::anyKeyDown());
    host.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown("f"));
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_FALSE(Input::GetKeyDown("s"));
    host.RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown("f")) << "a key press lasts one frame";
    // The last events were due in frame 3, so nothing is left after frame 4.
    EXPECT_TRUE(script.finished());
}

struct MalformedCase {
    const char* text;
    int badLine;
};

class MalformedScript : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedScript, IsRejectedNamingTheLine) {
    ScriptedInput script;
    std::string error;
    EXPECT_FALSE(script.Parse(GetParam().text, &error));
    EXPECT_NE(error.find("line " + std::to_string(GetParam().badLine)), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedScript,
    ::testing::Values(
        MalformedCase{"frame 1 down 1 1\nframe x down 1 1\n", 2}, MalformedCase{"frame 1 jump 1 1\n", 1},
        MalformedCase{"# ok\nframe 1 down 1\n", 2}, MalformedCase{"at 3 down 1 1\n", 1},
        MalformedCase{"frame 1 up 1 1\n\n\ntime 2 key\n", 4}, MalformedCase{"frame 1 down one two\n", 1},
        MalformedCase{"frame\n", 1}, MalformedCase{"frame 1 key a\nframe 1e19 key x\n", 2},
        MalformedCase{"frame 3 key a\nframe -1 key x\n", 2}, MalformedCase{"frame 2.5 key x\n", 1},
        MalformedCase{"frame 99999999999 key x\n", 1}, MalformedCase{"time 1e400 key x\n", 1},
        MalformedCase{"time -0.5 down 1 1\n", 1}, MalformedCase{"time 1e300 down 1 1\n", 1},
        MalformedCase{"time 1 down 1e39 1\n", 1}, MalformedCase{"frame 1 down 1 1 extra\n", 1}),
    [](const ::testing::TestParamInfo<MalformedCase>& p) { return CaseNames::Word(p.param.text); });

// A line that fails to parse must not leave a stray event behind: nothing fires before its frame.
TEST(ScriptedInput, HugeFrameNumbersNeverWrapIntoEarlyEvents) {
    ScriptedInput script;
    // The number is 2^64, one more than a 64-bit unsigned integer can hold. Wrapped around it
    // would become frame 0, the very frame polled below.
    EXPECT_FALSE(script.Parse("frame 18446744073709551616 key x\n"));
    InputState state;
    script.Poll(state, 0, 0.0);
    EXPECT_TRUE(state.keysDown.empty());
}
