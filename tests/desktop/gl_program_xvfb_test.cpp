// A program is built in two halves (handed to the driver, then asked about once): a stage that does not
// compile, or stages that do not link, still come back as a failed build that names the part at fault and
// carries the compiler's words, in a real OpenGL context (Xvfb, Mesa).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "desktop/SdlWindow.h"
#include "desktop/bench/XvfbSession.h"
#include "gl/GlProgram.h"
#include "platform/core/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::desktop::SdlWindow;
using engine::desktop::XvfbSession;
using engine::gl::GlProgram;

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() { vUv = aPosition; gl_Position = vec4(aPosition, 0.0, 1.0); }
)";
constexpr const char* kFragment = R"(
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(vUv, 0.0, 1.0); }
)";
// The vertex stage's output read as another type: both stages compile, the link does not.
constexpr const char* kFragmentOfAnotherType = R"(
in vec4 vUv;
out vec4 fragColor;
void main() { fragColor = vUv; }
)";
constexpr const char* kBroken = "void main() { this is not GLSL }\n";

class GlProgramBuild : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb_.running()) GTEST_SKIP() << "no Xvfb: " << xvfb_.error();
        setenv("DISPLAY", xvfb_.display().c_str(), 1);
        std::string error;
#if defined(__SANITIZE_ADDRESS__)
        // The display's libraries (D-Bus, the GL driver) keep what they allocate here for the life of the
        // process: not leaks of the code under test.
        __lsan::ScopedDisabler displayLibraries;
#endif
        if (!window_.Open("programs", 64, 64, error)) GTEST_SKIP() << "no OpenGL window: " << error;
    }
    XvfbSession xvfb_{256, 256};
    SdlWindow window_;
};

struct BuildCase {
    const char* name;
    const char* vertex;
    const char* fragment;
    const char* errorStart;  // nullptr: it builds
};

TEST_F(GlProgramBuild, EachFaultIsReportedByTheStageOrTheLinkAtFault) {
    const BuildCase cases[] = {
        {"fine", kVertex, kFragment, nullptr},
        {"broken vertex", kBroken, kFragment, "broken vertex vertex shader: "},
        {"broken fragment", kVertex, kBroken, "broken fragment fragment shader: "},
        {"mismatch", kVertex, kFragmentOfAnotherType, "mismatch program: "},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        GlProgram program;
        program.Start(c.name, c.vertex, c.fragment);
        EXPECT_TRUE(program.started());
        const bool built = program.Finish();
        EXPECT_EQ(built, c.errorStart == nullptr) << program.error();
        EXPECT_EQ(program.Finish(), built) << "asked again, the answer is the same";
        if (built) {
            EXPECT_NE(program.id(), 0u);
            EXPECT_TRUE(program.error().empty()) << program.error();
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
            continue;
        }
        EXPECT_EQ(program.id(), 0u);
        EXPECT_EQ(program.error().rfind(c.errorStart, 0), 0u) << program.error();
        EXPECT_GT(program.error().size(), std::string(c.errorStart).size()) << "the compiler's words follow";
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.errorStart));
    }
}

TEST_F(GlProgramBuild, ProgramsStartedTogetherAreEachAnsweredForThemselves) {
    GlProgram first, broken, last;
    first.Start("first", kVertex, kFragment);
    broken.Start("broken", kVertex, kBroken);
    last.Start("last", kVertex, kFragment, "#define UNUSED 1\n");
    LogCapture log;
    EXPECT_TRUE(last.Finish()) << last.error();
    EXPECT_FALSE(broken.Finish());
    EXPECT_TRUE(first.Finish()) << first.error();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(first.id(), last.id());
}

TEST_F(GlProgramBuild, AFailedProgramBuildsWhenStartedAgainWithSoundStages) {
    LogCapture log;
    GlProgram program;
    EXPECT_FALSE(program.Build("again", kVertex, kBroken));
    program.Start("again", kVertex, kFragment);
    EXPECT_TRUE(program.Finish()) << program.error();
    EXPECT_TRUE(program.error().empty()) << "the old failure is forgotten: " << program.error();
    EXPECT_NE(program.id(), 0u);
}

}  // namespace
