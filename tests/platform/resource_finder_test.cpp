// Finding the resource folder and the font faces at run time, as an installed copy does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/content/ResourceFinder.h"
#include "tests/support/ScopedEnv.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A scratch install: <root>/usr/bin/genosprint beside <root>/usr/share/genosprint/lab/dna.json.
struct InstallTree : ::testing::Test {
    // Where the tree of the running test starts. SetUp sets it and TearDown removes everything
    // below it.
    fs::path root;
    void SetUp() override {
        // The process id keeps two runs of the test program apart and the test name keeps two
        // tests of one run apart, so neither deletes the other's files.
        root = fs::temp_directory_path() / ("gs_finder_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a tree left by a run that crashed before TearDown may have
        // this very name. Its old files could make a lookup succeed by accident.
        fs::remove_all(root);
        Touch("usr/bin/genosprint");
        Touch("usr/share/genosprint/lab/dna.json");
        Touch("elsewhere/lab/dna.json");
        // A folder that exists but holds no marker file. The cases also use "nowhere", which is
        // not created at all; both must count as a miss.
        fs::create_directories(root / "empty");
    }
    void TearDown() override { fs::remove_all(root); }
    // An output stream does not create missing folders, so the parents come first. The stream is a
    // temporary that closes at the end of its statement, so the file is complete before the next
    // lookup.
    void Touch(const std::string& relative) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << "{}";
    }
    std::string At(const std::string& relative) const { return (root / relative).string(); }
};

}  // namespace

TEST_F(InstallTree, TheFolderChosenFirstIsTheOnlyOneLookedAt) {
    const std::string program = At("usr/bin/genosprint");
    const std::string installed = At("usr/share/genosprint");
    // An empty input means that source says nothing, and an empty `found` means the search failed.
    // When the program's place is used, the candidate is share/genosprint beside the program's
    // folder: <root>/usr/bin/genosprint gives <root>/usr/share/genosprint, and
    // <root>/empty/genosprint gives <root>/share/genosprint.
    struct Case {
        const char* what;
        std::string option, environment, executable;
        std::string found;
        std::vector<std::string> tried;
    } cases[] = {
        {"installed beside the program", "", "", program, installed, {installed}},
        {"the option wins over the others",
         At("elsewhere"),
         At("empty"),
         program,
         At("elsewhere"),
         {At("elsewhere")}},
        {"a wrong option does not fall back", At("empty"), At("elsewhere"), program, "", {At("empty")}},
        {"the environment wins over the program's place",
         "",
         At("elsewhere"),
         program,
         At("elsewhere"),
         {At("elsewhere")}},
        {"a wrong environment does not fall back", "", At("nowhere"), program, "", {At("nowhere")}},
        {"a program elsewhere finds nothing", "", "", At("empty/genosprint"), "", {At("share/genosprint")}},
        {"no program path, nowhere to look", "", "", "", "", {}},
    };
    for (const Case& c : cases) {
        const FoundPath found =
            ResourceFinder::FindResources({c.option, c.environment, c.executable, "lab/dna.json"});
        EXPECT_EQ(found.path, c.found) << c.what;
        // The path alone would not show a search that went on to other folders, so the list of
        // tried places is compared as well.
        EXPECT_EQ(found.tried, c.tried) << c.what;
    }
}

TEST_F(InstallTree, AFolderWithoutTheMarkerIsNotTheResourceFolder) {
    // The folder itself stays, so the lookup must test for the marker and not just for the folder.
    fs::remove(root / "usr/share/genosprint/lab/dna.json");
    const FoundPath found = ResourceFinder::FindResources({"", "", At("usr/bin/genosprint"), "lab/dna.json"});
    EXPECT_FALSE(found.found());
    EXPECT_EQ(found.tried, std::vector<std::string>{At("usr/share/genosprint")});
}

TEST(ResourceFinder, TheErrorNamesEveryPlaceTriedAndHowToPointElsewhere) {
    // The result is built by hand, with an empty path and two tried places, so the message is
    // checked without touching the disk.
    const std::string message = ResourceFinder::NotFoundMessage({"", {"/opt/a/share/genosprint", "/srv/b"}});
    EXPECT_NE(message.find("/opt/a/share/genosprint"), std::string::npos) << message;
    EXPECT_NE(message.find("/srv/b"), std::string::npos) << message;
    EXPECT_NE(message.find("--resources"), std::string::npos) << message;
    EXPECT_NE(message.find(ResourceFinder::kEnvironmentVariable), std::string::npos) << message;
}

TEST(ResourceFinder, TheTestProgramFindsTheBuildFoldersResourcesAsAnInstalledGameWould) {
    // A value set in the developer's shell would win over the program's own place and change what
    // is tested.
    ScopedEnv unset(ResourceFinder::kEnvironmentVariable, nullptr);
    const FoundPath found =
        ResourceFinder::FindResources(ResourceFinder::FromEnvironment({}, "lab/dna.json"));
    // Stops here on a miss, because fs::equivalent reports an error for a path that does not
    // exist.
    ASSERT_TRUE(found.found()) << ResourceFinder::NotFoundMessage(found);
    // Compares the folders on disk and not their spelling, so a symbolic link or ".." in the found
    // path does no harm.
    EXPECT_TRUE(fs::equivalent(found.path, fs::path(GS_SOURCE_DIR) / "resources")) << found.path;
}

TEST_F(InstallTree, AFaceIsTakenFromTheResourceFolderFirstThenTheDataFolders) {
    const FontFace face{"Face-Bold.ttf", "face", "fonts-face"};
    const std::string resources = At("usr/share/genosprint");
    ScopedEnv dataHome("XDG_DATA_HOME", At("home").c_str());
    // The list is split at colons. Its second entry is a relative path, which the search must
    // skip.
    ScopedEnv dataDirs("XDG_DATA_DIRS", (At("system") + ":relative/ignored").c_str());

    FoundPath found = ResourceFinder::FindFont(face, resources);
    EXPECT_FALSE(found.found());
    const std::string message = ResourceFinder::FontNotFoundMessage("Title", face.package, found.tried);
    for (const char* place : {"usr/share/genosprint/fonts/Face-Bold.ttf",
                              "home/fonts/truetype/face/Face-Bold.ttf", "system/fonts/face/Face-Bold.ttf"})
        EXPECT_NE(message.find(At(place)), std::string::npos) << place << " missing from\n" << message;
    EXPECT_EQ(message.find("relative/ignored"), std::string::npos) << message;
    EXPECT_NE(message.find("fonts-face"), std::string::npos) << message;

    // The files are added from the last place searched to the first, and the earlier ones stay, so
    // each new file must win over those already there.
    Touch("system/fonts/truetype/face/Face-Bold.ttf");
    EXPECT_EQ(ResourceFinder::FindFont(face, resources).path, At("system/fonts/truetype/face/Face-Bold.ttf"));
    Touch("home/fonts/face/Face-Bold.ttf");
    EXPECT_EQ(ResourceFinder::FindFont(face, resources).path, At("home/fonts/face/Face-Bold.ttf"));
    Touch("usr/share/genosprint/fonts/Face-Bold.ttf");
    found = ResourceFinder::FindFont(face, resources);
    EXPECT_EQ(found.path, At("usr/share/genosprint/fonts/Face-Bold.ttf"));
    // The search stops at its first hit, so the data folders are not listed.
    EXPECT_EQ(found.tried.size(), 1u);
}
