/*
 * Checks that recorded analytics events reach a JSON-lines file and that the Sdk accessors serve
 * whichever implementation is installed. Recorders for three services share one
 * AnalyticsEventFile, and each event is stamped with the engine's scaled time, real time and frame
 * number. The recorders work independently of the file: they still record when it cannot be
 * opened, and can be told to write and count without keeping events in memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/EventFile.h"
#include "platform/sdk/Sdk.h"

using namespace engine;

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The process id keeps test processes running at the same time from sharing a file. A name
// containing a slash gives a path inside its own prefixed directory.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("gs_sdk_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

}  // namespace

TEST(AnalyticsEventFile, WritesOneObjectPerLineWithTypesTimesAndFrames) {
    Engine engine;
    HeadlessHost host(engine, 0.25f);
    const std::string path = TempPath("events/session.jsonl");
    // The parent here is the prefixed events directory, so removing it whole is fine, and opening
    // the file must then create it again. With a name without a slash the parent would be the
    // system's temp directory, which is why the test with kept.jsonl removes just its file.
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    AnalyticsEventFile file(path, AnalyticsEventFile::Mode::Truncate);
    ASSERT_TRUE(file.isOpen());

    RecordingSocialSdk social;
    RecordingGameAnalytics game;
    RecordingDeviceAnalytics device;
    // The list type is spelled out because the three addresses have different pointer types, from
    // which no common element type could be deduced.
    for (AnalyticsRecorder* r : std::initializer_list<AnalyticsRecorder*>{&social, &game, &device})
        r->SetEventFile(&file);

    host.RunFrames(2);
    ParameterMap start;
    start.Set("level_number", 7).Set("level_random", "False");
    device.ReportEvent("levelStart", start);
    // Sends the one device event buffered so far; the checks below expect one send and an empty
    // buffer. The event's line in the file is there regardless.
    device.SendEventsBuffer();
    social.LogAppEvent("levelStart", std::nullopt, start);
    game.NewProgressionEvent(ProgressionStatus::Start, "levelStart_0007");
    host.RunFrames(1);
    // Separates the two clocks. Three frames of 0.25 s give 0.75 on both; the fourth adds 0.125 to
    // the scaled time and 0.25 to the real time, hence 0.875 and 1.0 at frame 4.
    Time::SetTimeScale(0.5f);
    host.RunFrames(1);
    ParameterMap data;
    // An optional without a value must still be written, with its type and a null, instead of
    // being dropped.
    data.Set("level", 0).Set("neededtime", 0.1f).Set("completed", std::optional<bool>{});
    social.LogAppEvent("LevelData", 1.0f, data);
    // The empty third part is left out of both the progression list and the name, which joins the
    // remaining parts with a colon.
    game.NewProgressionEvent(ProgressionStatus::Fail, "world", "levelFail_0007", {}, 3);
    game.NewDesignEvent("video_ads_watch", ParameterMap().Set("connection", false));

    // The match is exact, so key order, number formatting and the newline after the last event all
    // count. Fields that were not given, such as valueToSum or score, are absent, while an empty
    // parameter list is still written.
    const std::string expected =
        R"({"name":"levelStart","service":"device_analytics","parameters":[{"key":"level_number","type":"int32","value":7},{"key":"level_random","type":"string","value":"False"}],"time":0.5,"realTime":0.5,"frame":2})"
        "\n"
        R"({"name":"levelStart","service":"social","parameters":[{"key":"level_number","type":"int32","value":7},{"key":"level_random","type":"string","value":"False"}],"time":0.5,"realTime":0.5,"frame":2})"
        "\n"
        R"({"name":"levelStart_0007","service":"game_analytics","status":"start","progression":["levelStart_0007"],"parameters":[],"time":0.5,"realTime":0.5,"frame":2})"
        "\n"
        R"({"name":"LevelData","service":"social","valueToSum":1.0,"parameters":[{"key":"level","type":"int32","value":0},{"key":"neededtime","type":"float","value":0.1},{"key":"completed","type":"optional_bool","value":null}],"time":0.875,"realTime":1.0,"frame":4})"
        "\n"
        R"({"name":"world:levelFail_0007","service":"game_analytics","status":"fail","progression":["world","levelFail_0007"],"score":3,"parameters":[],"time":0.875,"realTime":1.0,"frame":4})"
        "\n"
        R"({"name":"video_ads_watch","service":"game_analytics","parameters":[{"key":"connection","type":"bool","value":false}],"time":0.875,"realTime":1.0,"frame":4})"
        "\n";
    // The file is still open here, so events must be readable on disk without waiting for Close.
    EXPECT_EQ(ReadText(path), expected);
    EXPECT_EQ(device.sends(), 1);
    EXPECT_EQ(device.buffered(), 0u);
    EXPECT_EQ(social.events().size(), 2u);

    // Append mode keeps what is there; truncate starts over.
    file.Close();
    AnalyticsEventFile again(path, AnalyticsEventFile::Mode::Append);
    device.SetEventFile(&again);
    device.ReportEvent("x", {});
    again.Close();
    // Searching backwards from position 0 can match nowhere but at the start, so a result of 0
    // means the old content is still the beginning of the file.
    EXPECT_EQ(ReadText(path).rfind(expected, 0), 0u);
    AnalyticsEventFile fresh(path, AnalyticsEventFile::Mode::Truncate);
    fresh.Close();
    EXPECT_EQ(ReadText(path), "");
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

TEST(AnalyticsEventFile, AnUnwritablePathIsLoggedAndEventsStillRecorded) {
    LogCapture log;
    // Directories cannot be created under /proc, whatever rights the test runs with, so opening
    // fails reliably.
    AnalyticsEventFile file("/proc/definitely/not/here.jsonl", AnalyticsEventFile::Mode::Truncate);
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(log.Contains("cannot open the event file"));
    RecordingSocialSdk social;
    social.SetEventFile(&file);
    social.LogAppEvent("FIRST", std::nullopt, {});
    EXPECT_EQ(social.events().size(), 1u);
}

// A running game plays for hours: its recorders count and write every event but hold none of them.
TEST(AnalyticsEventFile, RecordersOfARunningGameWriteAndCountEventsButKeepNone) {
    Engine engine;
    HeadlessSdks sdks(engine);
    const std::string path = TempPath("kept.jsonl");
    AnalyticsEventFile file(path, AnalyticsEventFile::Mode::Truncate);
    sdks.SetEventFile(&file);
    sdks.KeepNoEvents();
    for (int level = 0; level < 200; ++level) {
        sdks.deviceAnalytics.ReportEvent("levelStart", ParameterMap().Set("level_number", level));
        sdks.gameAnalytics.NewProgressionEvent(ProgressionStatus::Complete, "levelEnd");
        sdks.social.LogAppEvent("LevelData", 1.0f, {});
    }
    // Close before reading, so that the line count covers everything written.
    file.Close();
    for (const AnalyticsRecorder* r : std::initializer_list<const AnalyticsRecorder*>{
             &sdks.social, &sdks.gameAnalytics, &sdks.deviceAnalytics}) {
        EXPECT_TRUE(r->events().empty());
        EXPECT_EQ(r->recordedCount(), 200u);
    }
    const std::string written = ReadText(path);
    // Three services with 200 events each, one line per event, make 600 lines.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 600);
    std::filesystem::remove(path);
}

TEST(Sdk, InstalledImplementationsServeUntilUninstalled) {
    Engine engine;
    {
        HeadlessSdks sdks(engine);
        Sdk::haptics().Impact(HapticImpact::Medium);
        // The callback reaches the service through the accessor again, so the single activation
        // counted below shows that it ran exactly once.
        Sdk::social().Init([] { Sdk::social().ActivateApp(); });
        ASSERT_EQ(sdks.haptics.pulses().size(), 1u);
        EXPECT_EQ(sdks.haptics.pulses()[0].kind, RecordingHaptics::Kind::Medium);
        EXPECT_TRUE(sdks.social.IsInitialized());
        EXPECT_EQ(sdks.social.activations(), 1);
        // Compared as interface pointers, since a base class can sit at a different address than
        // the whole object.
        EXPECT_EQ(&Sdk::ads(), static_cast<AdMediation*>(&sdks.ads));
    }
    RecordingSocialSdk failing;
    failing.SetInitSucceeds(false);
    // The cast selects the service interface under which the recorder is installed, as the class
    // is an AnalyticsRecorder too.
    Sdk::Install(static_cast<SocialSdk*>(&failing));
    bool completed = false;
    Sdk::social().Init([&] { completed = true; });
    // Completion is reported even when initialization fails, so callers have to ask IsInitialized
    // for the outcome.
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Sdk::social().IsInitialized());
    // The installed object is a local, so it has to be uninstalled before it goes out of scope.
    Sdk::UninstallAll();
    EXPECT_NE(&Sdk::social(), static_cast<SocialSdk*>(&failing));
}
