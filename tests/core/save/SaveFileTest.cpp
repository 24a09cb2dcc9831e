/*
 * Drives SaveFile::Load and SaveFile::Save against real files in a temporary folder and checks the
 * live values in Values and EndItemState, the bytes on disk and the log. The live values are
 * static, so the fixture resets them around each test and points SaveFile at a folder of its own.
 * Several tests plant bytes at the save's path, load them, save again and then decode the result
 * directly, so that a wrong load cannot hide a wrong save. Others provoke failures, such as a size
 * limit or a missing folder, and check that the previous file survives.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>

#include "core/Values.h"
#include "core/save/EndItemState.h"
#include "core/save/NrbfReader.h"
#include "core/save/NrbfWriter.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRecord.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "tests/core/save/SaveTestSupport.h"

namespace {

using GenoSprint::EndItemState;
using StandardAssets::Data;
using StandardAssets::LoadOutcome;
using StandardAssets::SaveFile;
using StandardAssets::Values;

class SaveFileTest : public testing::Test {
protected:
    void SetUp() override {
        Values::ResetToDefaults();
        EndItemState::ResetToDefaults();
        StandardAssets::KeptMembers::members.clear();
        // A test that plants a file before any save creates this folder itself with
        // CreateDirectories; the tests that begin with a save leave that to SaveFile.
        SaveFile::SetFolder(folder_ / "persistent");
    }
    void TearDown() override {
        Values::ResetToDefaults();
        EndItemState::ResetToDefaults();
        StandardAssets::KeptMembers::members.clear();
        SaveFile::AcknowledgeNotice();
        // gtest destroys the fixture, and folder_ with it, only after TearDown returns. Setting
        // the empty name last keeps later code from saving into the folder of a finished test.
        SaveFile::SetFolder("");
    }

    std::string SavePath() const { return SaveFile::Path(); }

    // Decodes the file without going through SaveFile::Load, so the live values stay as they are.
    // The check is an EXPECT because an ASSERT cannot stand in a function that returns a value.
    Data OnDisk() const {
        Data data;
        StandardAssets::Nrbf::DecodeError error;
        EXPECT_TRUE(StandardAssets::DecodeData(SaveTest::ReadBytes(SavePath()), data, error))
            << error.Describe();
        return data;
    }

    SaveTest::TempFolder folder_;
};

TEST_F(SaveFileTest, FirstLaunchFindsNoFileAndTheFirstSaveWritesTheDefaults) {
    EXPECT_EQ(SaveFile::Load(), LoadOutcome::NoFile);
    // A load that finds nothing leaves the live values as SetUp reset them; this also holds the
    // defaults of Values and EndItemState equal to those of a fresh Data.
    EXPECT_EQ(StandardAssets::CaptureData(), Data{});
    ASSERT_TRUE(SaveFile::Save());
    EXPECT_EQ(SavePath(), folder_ / "persistent/data.dat");
    EXPECT_EQ(OnDisk(), Data{});
}

TEST_F(SaveFileTest, LoadRestoresWhatTheLastSaveWrote) {
    const Data typical = SaveTest::SampleRecords()[1].data;
    StandardAssets::ApplyData(typical);
    // The repeated name makes the check below fail if the list comes back without its duplicate or
    // in another order.
    EndItemState::haveItems = {"Horn", "Horn", "Wing"};
    ASSERT_TRUE(SaveFile::Save());
    // Without these resets the checks would pass on values still in memory, even if Load did
    // nothing.
    Values::ResetToDefaults();
    EndItemState::ResetToDefaults();

    EXPECT_EQ(SaveFile::Load(), LoadOutcome::Loaded);
    EXPECT_EQ(Values::currentLevel, 41);
    EXPECT_EQ(Values::money, 1234);
    EXPECT_FALSE(Values::soundOn);
    EXPECT_FALSE(Values::firstStart);
    EXPECT_EQ(EndItemState::haveItems, (std::vector<std::string>{"Horn", "Horn", "Wing"}));
    EXPECT_EQ(EndItemState::saveNextID, 5);
}

// The bytes are both what is planted as the save and what has to turn up unchanged beside the new
// one. The name becomes part of the test's name, so gtest allows only letters, digits and
// underscores in it.
struct UnreadableCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

std::vector<UnreadableCase> UnreadableFiles() {
    std::vector<std::uint8_t> truncated = StandardAssets::EncodeData(SaveTest::SampleRecords()[1].data);
    truncated.resize(truncated.size() / 2);
    std::vector<std::uint8_t> oversized = StandardAssets::EncodeData(Data{});
    // The front of this file is a complete, valid record; the padding after it takes the file ten
    // bytes past kMaxFileBytes.
    oversized.resize(SaveFile::kMaxFileBytes + 10, 0xee);
    return {{"Empty", {}},
            {"Garbage", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}},
            {"Truncated", truncated},
            {"Oversized", oversized}};
}

// SaveFileTest already brings in testing::Test, so WithParamInterface adds just the parameter;
// TestWithParam would bring in a second testing::Test base.
class SaveFileUnreadable : public SaveFileTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(SaveFileUnreadable, KeepsTheDefaultsLogsOnceAndKeepsTheFileBesideTheNewSave) {
    ASSERT_TRUE(engine::FileSystem::CreateDirectories(SaveFile::Folder()));
    SaveTest::WriteBytes(SavePath(), GetParam().bytes);
    {
        // The capture ends with this block, so the count of one covers the load alone and not what
        // the save may log later.
        engine::LogCapture log;
        EXPECT_EQ(SaveFile::Load(), LoadOutcome::Unreadable);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find("SA: save file '" + SavePath() + "' is unreadable"),
                  std::string::npos)
            << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(SavePath() + ".unreadable"), std::string::npos);
    }
    EXPECT_EQ(StandardAssets::CaptureData(), Data{});
    EXPECT_EQ(SaveTest::ReadBytes(SavePath()), GetParam().bytes) << "nothing is touched before the save";

    Values::privacyPolicyAccepted = true;  // the consent given at boot
    // It is the save, not the load, that sets the old file aside: until this call its bytes are
    // still at SavePath().
    ASSERT_TRUE(SaveFile::Save());
    EXPECT_EQ(SaveTest::ReadBytes(SavePath() + ".unreadable"), GetParam().bytes);
    EXPECT_TRUE(OnDisk().privacyPolicyAccepted);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFileUnreadable, testing::ValuesIn(UnreadableFiles()),
                         [](const auto& param) { return std::string(param.param.name); });

// A pipe at the save's name has no writer: the load must not wait for one. It is an unreadable save, kept
// aside by the next save like any other.
TEST_F(SaveFileTest, APipeAsTheSaveIsUnreadableWithoutWaiting) {
    ASSERT_TRUE(engine::FileSystem::CreateDirectories(SaveFile::Folder()));
    ASSERT_EQ(::mkfifo(SavePath().c_str(), 0644), 0);
    engine::LogCapture log;
    // Opening a pipe for reading normally blocks until a writer opens it, so the load runs on its
    // own thread and the test can give up after five seconds instead of hanging.
    std::future<LoadOutcome> load = std::async(std::launch::async, [] { return SaveFile::Load(); });
    if (load.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // The failure is recorded without leaving the test, since the future of std::async waits
        // for its thread when destroyed. Opening the write end frees the blocked reader and
        // closing it at once gives it end of file, so load.get() can return.
        ADD_FAILURE() << "the load waits on the pipe";
        ::close(::open(SavePath().c_str(), O_WRONLY | O_NONBLOCK));  // lets the waiting open go on
    }
    EXPECT_EQ(load.get(), LoadOutcome::Unreadable);
    EXPECT_TRUE(log.Contains("is not a readable file"));
    ASSERT_TRUE(SaveFile::Save());
    // The pipe itself stands under the new name, so the save renamed it rather than copying what
    // could be read from it.
    EXPECT_TRUE(std::filesystem::is_fifo(SavePath() + ".unreadable"));
    EXPECT_EQ(OnDisk(), Data{});
}

// Numbers a save may hold but the game cannot raise or add to without overflowing are held to bounds when
// the save is read, each with a warning naming the member; the other members load as they are.
TEST_F(SaveFileTest, SavedNumbersBeyondWhatTheGameCountsToAreBoundedOnLoad) {
    // `field` picks the member to spoil in the record and `live` the static that Load fills, so
    // one loop serves Values and EndItemState alike. The upper bound of 1,000,000,000 leaves
    // 1,147,483,647 of room below INT32_MAX; the negative numbers INT32_MIN and -5 both become 0.
    const struct {
        const char* member;
        std::int32_t Data::*field;
        std::int32_t saved;
        std::int32_t loaded;
        const std::int32_t* live;
    } cases[] = {
        {"currentLevel", &Data::currentLevel, INT32_MAX, 1'000'000, &Values::currentLevel},
        {"allLevels", &Data::allLevels, INT32_MAX, 1'000'000'000, &Values::allLevels},
        {"money", &Data::money, INT32_MAX, 1'000'000'000, &Values::money},
        {"counter", &Data::counter, INT32_MIN, 0, &EndItemState::counter},
        {"currentLevel", &Data::currentLevel, -5, 0, &Values::currentLevel},
    };
    ASSERT_TRUE(engine::FileSystem::CreateDirectories(SaveFile::Folder()));
    for (const auto& c : cases) {
        Data saved = SaveTest::SampleRecords()[1].data;
        saved.*c.field = c.saved;
        SaveTest::WriteBytes(SavePath(), StandardAssets::EncodeData(saved));
        engine::LogCapture log;
        ASSERT_EQ(SaveFile::Load(), LoadOutcome::Loaded) << c.member;
        EXPECT_EQ(*c.live, c.loaded) << c.member << " " << c.saved;
        // The warning quotes the number as saved, for example "save member currentLevel is -5",
        // not the 0 it was bounded to.
        EXPECT_TRUE(log.Contains(std::string("save member ") + c.member + " is " + std::to_string(c.saved)))
            << c.member;
        EXPECT_EQ(EndItemState::haveItems, saved.haveItems) << c.member;
    }
}

// A later version's members that this version does not know travel through a load and a save unchanged;
// one that holds an object of its own cannot be written back and is named in a warning.
TEST_F(SaveFileTest, MembersOfALaterVersionAreKeptThroughALoadAndASave) {
    using namespace StandardAssets::Nrbf;
    NrbfWriter w;
    w.Header(1);
    w.Library(2, "Lib");
    // The values after this class record carry no names, so the writes below follow the order of
    // this list: 12 for currentLevel, "Rexy" for nickname, and so on to the array for friends.
    w.ClassWithMembersAndTypes(
        1, "StandardAssets.Data",
        {MemberInfo::Primitive("currentLevel", PrimitiveType::Int32),
         MemberInfo::Of("nickname", BinaryType::String), MemberInfo::Primitive("gems", PrimitiveType::Int64),
         MemberInfo::Primitive("volume", PrimitiveType::Single),
         MemberInfo::Primitive("lastPlayed", PrimitiveType::DateTime),
         MemberInfo::Of("title", BinaryType::Object), MemberInfo::Of("friends", BinaryType::StringArray)},
        2);
    w.Int32(12);
    w.ObjectString(10, "Rexy");
    // Little-endian, this is 0x010000000000002a. The lowest and the highest byte are set, so a
    // reader that keeps 32 bits or swaps the order loses or misplaces one.
    for (std::uint8_t b : {0x2a, 0, 0, 0, 0, 0, 0, 0x01}) w.Byte(b);
    for (std::uint8_t b : {0x00, 0x00, 0x00, 0x3f}) w.Byte(b);  // 0.5f
    for (std::uint8_t b : {1, 2, 3, 4, 5, 6, 7, 8}) w.Byte(b);
    w.ObjectNull();
    w.ArraySingleString(11, 1);
    w.ObjectString(12, "Ann");
    w.MessageEnd();
    ASSERT_TRUE(engine::FileSystem::CreateDirectories(SaveFile::Folder()));
    SaveTest::WriteBytes(SavePath(), w.bytes());
    engine::LogCapture log;
    ASSERT_EQ(SaveFile::Load(), LoadOutcome::Loaded);
    EXPECT_TRUE(log.Contains("save member friends holds an object"));
    // Known members are written from the live values, so 13 has to win over the 12 in the file
    // while the unknown members pass through.
    Values::currentLevel = 13;  // a level won
    ASSERT_TRUE(SaveFile::Save());

    Graph graph;
    DecodeError error;
    ASSERT_TRUE(ReadGraph(SaveTest::ReadBytes(SavePath()), graph, error)) << error.Describe();
    const Object& root = *graph.Root();
    // Looks a member up by name, so the checks do not depend on the order in which the save wrote
    // them. A missing name fails the test and yields an empty Value, which is static because the
    // lambda returns a reference.
    const auto value = [&](const char* name) -> const Value& {
        const int index = root.metadata->MemberIndex(name);
        EXPECT_GE(index, 0) << name;
        static const Value none;
        return index < 0 ? none : root.values[static_cast<std::size_t>(index)];
    };
    EXPECT_EQ(value("currentLevel").integer, 13);
    const Object* nickname = graph.Find(value("nickname").id);
    ASSERT_NE(nickname, nullptr);
    EXPECT_EQ(nickname->text, "Rexy");
    EXPECT_EQ(value("gems").integer, 0x010000000000002a);
    EXPECT_EQ(value("volume").real, 0.5);
    EXPECT_EQ(value("lastPlayed").integer, 0x0807060504030201);
    EXPECT_EQ(value("title").kind, Value::Kind::Null);
    EXPECT_EQ(root.metadata->MemberIndex("friends"), -1);

    // friends is gone by now, so another round has nothing left to drop; kept members that doubled
    // or changed place would show as different bytes.
    const std::vector<std::uint8_t> first = SaveTest::ReadBytes(SavePath());
    ASSERT_EQ(SaveFile::Load(), LoadOutcome::Loaded);
    ASSERT_TRUE(SaveFile::Save());
    EXPECT_EQ(SaveTest::ReadBytes(SavePath()), first) << "a second round changes nothing";
}

TEST_F(SaveFileTest, ALaterUnreadableFileDoesNotReplaceTheOneKeptBefore) {
    ASSERT_TRUE(engine::FileSystem::CreateDirectories(SaveFile::Folder()));
    SaveTest::WriteText(SavePath() + ".unreadable", "first");
    SaveTest::WriteText(SavePath(), "second");
    engine::LogCapture log;
    EXPECT_EQ(SaveFile::Load(), LoadOutcome::Unreadable);
    ASSERT_TRUE(SaveFile::Save());
    EXPECT_EQ(SaveTest::ReadText(SavePath() + ".unreadable"), "first");
    EXPECT_EQ(SaveTest::ReadText(SavePath() + ".unreadable.2"), "second");
    EXPECT_EQ(OnDisk(), Data{});
}

// A file size limit (ulimit -f) as the kernel enforces it: a signal that kills the process by default, then
// a failed write. The save must survive the signal, log the failure, report it, and leave the previous file
// exactly as it was, with no temporary file left behind.
TEST_F(SaveFileTest, ASaveOverTheFileSizeLimitFailsCleanlyAndLeavesThePreviousFileIntact) {
    EndItemState::haveItems = {"Horn"};
    ASSERT_TRUE(SaveFile::Save());
    const std::vector<std::uint8_t> before = SaveTest::ReadBytes(SavePath());

    // The limit is set in a child process, because an ordinary process cannot raise a lowered hard
    // limit again and later writes of the test run would fail. The extra items stay in the child's
    // memory too.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        // The limit is 64 bytes above the size of the good save, while the names of the 2000 items
        // alone come to 14,890 bytes.
        const rlimit limit{before.size() + 64, before.size() + 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        for (int i = 0; i < 2000; ++i) EndItemState::haveItems.push_back("Item" + std::to_string(i));
        engine::LogCapture log;
        // The exit code carries the result to the parent: 0 if the save reports success, 3 if it
        // fails and logs so, 4 if it fails without that message. _exit skips the exit handlers and
        // stdio buffers copied from the parent.
        const bool saved = SaveFile::Save();
        ::_exit(saved ? 0 : log.Contains("SA: save failed, the previous save file is unchanged") ? 3 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the save must report the failure in the log and to the caller";
    EXPECT_EQ(SaveTest::ReadBytes(SavePath()), before);
    EXPECT_FALSE(engine::FileSystem::Exists(SavePath() + ".tmp"));
    EXPECT_EQ(SaveFile::Load(), LoadOutcome::Loaded);
    EXPECT_EQ(EndItemState::haveItems, std::vector<std::string>{"Horn"});
}

TEST_F(SaveFileTest, ATemporaryFileLeftByACrashIsIgnoredAndReplaced) {
    Values::currentLevel = 8;
    ASSERT_TRUE(SaveFile::Save());
    SaveTest::WriteText(SavePath() + ".tmp", "half a save");
    // Moves the live value away from 8, so that the 8 checked below can come only from the saved
    // file.
    Values::currentLevel = 0;
    EXPECT_EQ(SaveFile::Load(), LoadOutcome::Loaded);
    EXPECT_EQ(Values::currentLevel, 8);
    ASSERT_TRUE(SaveFile::Save());
    EXPECT_FALSE(engine::FileSystem::Exists(SavePath() + ".tmp"));
}

// Whatever sits at the temporary name (a link planted to a file elsewhere, a stale file) is never written
// through: the save replaces the link itself and the linked file keeps its bytes.
TEST_F(SaveFileTest, ALinkAtTheTemporaryNameIsNotFollowed) {
    ASSERT_TRUE(SaveFile::Save());
    const std::string victim = folder_ / "victim.txt";
    SaveTest::WriteText(victim, "not yours");
    // Following the first link would overwrite victim.txt, and following the second would create
    // absent.txt. symlink fails if the name is taken, so the second round also needs the first
    // save to have left nothing at the temporary name.
    for (const std::string& target : {victim, std::string(folder_ / "absent.txt")}) {
        ASSERT_EQ(::symlink(target.c_str(), (SavePath() + ".tmp").c_str()), 0);
        Values::currentLevel = 5;
        EXPECT_TRUE(SaveFile::Save());
        EXPECT_EQ(SaveTest::ReadText(victim), "not yours");
        EXPECT_FALSE(engine::FileSystem::Exists(folder_ / "absent.txt"));
        EXPECT_EQ(OnDisk().currentLevel, 5);
        EXPECT_FALSE(std::filesystem::is_symlink(SavePath()));
        EXPECT_FALSE(std::filesystem::is_symlink(SavePath() + ".tmp"));
    }
}

// The reader refuses lists of more than 65,536 items and files over 1 MiB; the writer must not write such a
// file, or the next start would throw the player's progress aside.
TEST_F(SaveFileTest, ASaveBeyondWhatTheReaderAcceptsIsRefusedAndThePreviousFileKept) {
    Values::currentLevel = 7;
    ASSERT_TRUE(SaveFile::Save());
    const std::vector<std::uint8_t> before = SaveTest::ReadBytes(SavePath());
    // The first list breaks the item limit alone: 70,000 records of "Horn" at ten bytes each stay
    // under 1 MiB. The second has just 20 items but 1,200,000 bytes of text, past 1,048,576.
    const std::vector<std::vector<std::string>> tooMuch = {
        std::vector<std::string>(70'000, "Horn"),
        std::vector<std::string>(20, std::string(60'000, 'x')),
    };
    for (const auto& items : tooMuch) {
        EndItemState::haveItems = items;
        engine::LogCapture log;
        EXPECT_FALSE(SaveFile::Save());
        EXPECT_TRUE(log.Contains("SA: save failed, the previous save file is unchanged: the record"))
            << (log.lines().empty() ? "" : log.lines()[0].text);
        EXPECT_EQ(SaveTest::ReadBytes(SavePath()), before);
    }
    // Exactly at the limit, a save has to be both written and read back.
    EndItemState::haveItems = std::vector<std::string>(65'536, "Horn");
    ASSERT_TRUE(SaveFile::Save());
    EndItemState::ResetToDefaults();
    EXPECT_EQ(SaveFile::Load(), LoadOutcome::Loaded);
    EXPECT_EQ(EndItemState::haveItems.size(), 65'536u);
}

TEST_F(SaveFileTest, WithoutAFolderNothingIsReadOrWritten) {
    SaveFile::SetFolder("");
    engine::LogCapture log;
    EXPECT_EQ(SaveFile::Load(), LoadOutcome::NoFolder);
    EXPECT_FALSE(SaveFile::Save());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("SA: no persistent data folder is set"));
    // An empty folder joined with the file name gives a path in the root directory, which is where
    // a save that went on regardless would put its temporary file.
    EXPECT_FALSE(engine::FileSystem::Exists("/data.dat.tmp"));
}

}  // namespace
