/*
 * Checks that JSON templates turn into live objects and that bad input is refused with an exact
 * message. Resources finds a file under its root and keeps the loaded template, Template::Parse
 * checks the text against the component registry, and Instantiate builds the objects with their
 * fields set before Awake runs. A null result means nothing usable was read, and the reason goes
 * back to the caller. The registry and the resource root are global, so the fixture sets them up
 * for each test and resets them afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/content/EngineComponents.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/runtime/HeadlessHost.h"

using namespace engine;

namespace {

enum class Kind { Climb, Swim };

// Awake copies length into lengthAtAwake, which tells three cases apart: -1 means Awake has not
// run, 0 that it ran before the field was set, and 42.5 that it ran after.
struct Track : Behaviour {
    float length = 0.0f;
    Kind kind = Kind::Climb;
    Color tint;
    std::vector<int> laps;
    float lengthAtAwake = -1.0f;
    void Awake() override { lengthAtAwake = length; }
};

struct Course : Behaviour {
    Ref<Track> first;
    Track* firstRaw = nullptr;
    Ref<GameObject> finish;
    Ref<GameObject> root;
    std::vector<Ref<Track>> tracks;
};

// Carries one field per value type, which lets the bad-value cases aim each message at a single
// field.
struct Probe : Component {
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string label;
    Vector2 size;
    Vector3 offset;
    Color tint;
    Kind kind = Kind::Climb;
    std::vector<float> weights;
    Ref<Track> track;
};

// The strings given here are the type names and keys a template must use; a different spelling,
// such as "sped" for "speed", is reported as an unknown field. lengthAtAwake is not registered, so
// a template cannot set it and its value comes from Awake alone.
void RegisterTestTypes(ComponentRegistry& r) {
    r.Enum<Kind>({{"Climb", Kind::Climb}, {"Swim", Kind::Swim}});
    r.Register<Track>("Track")
        .Field("length", &Track::length)
        .Field("kind", &Track::kind)
        .Field("tint", &Track::tint)
        .Field("laps", &Track::laps);
    r.Register<Course>("Course")
        .Field("first", &Course::first)
        .Field("firstRaw", &Course::firstRaw)
        .Field("finish", &Course::finish)
        .Field("root", &Course::root)
        .Field("tracks", &Course::tracks);
    r.Register<Probe>("Probe")
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("kind", &Probe::kind)
        .Field("weights", &Probe::weights)
        .Field("track", &Probe::track);
}

struct ContentTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        RegisterTestTypes(ComponentRegistry::Global());
        Resources::SetRoot(std::string(GS_TEST_DATA_DIR) + "/content");
    }
    // Cached templates go before the registry is emptied, so none stays in the cache after the
    // types it was parsed with are gone. Clearing the registry also drops the engine components
    // that one test adds.
    void TearDown() override {
        Resources::UnloadAll();
        ComponentRegistry::Global().Clear();
        Resources::SetRoot(std::string(GS_SOURCE_DIR) + "/resources");
    }
};

}  // namespace

TEST_F(ContentTest, ATemplateWithChildrenAndReferencesIsBuiltWithEveryFieldSetBeforeAwake) {
    std::string error;
    std::shared_ptr<const Template> level = Resources::Load("Levels/L4", &error);
    ASSERT_NE(level, nullptr) << error;
    EXPECT_EQ(Resources::Load("Levels/L4"), level);  // kept once loaded

    GameObject& parent = GameObject::Create("Level Holder");
    GameObject& root = level->Instantiate(&parent.transform());
    EXPECT_EQ(root.name(), "Level 4");
    EXPECT_EQ(root.transform().parent(), &parent.transform());

    Transform* start = root.transform().Find("Tracks/Start");
    Transform* bridge = root.transform().Find("Tracks/Bridge");
    ASSERT_TRUE(start && bridge);
    Track* startTrack = start->gameObject().GetComponent<Track>();
    ASSERT_NE(startTrack, nullptr);
    EXPECT_FLOAT_EQ(startTrack->lengthAtAwake, 42.5f);
    EXPECT_EQ(start->localPosition(), Vector3(0, 0, 10));

    GameObject& b = bridge->gameObject();
    EXPECT_FALSE(b.activeSelf());
    EXPECT_EQ(b.tag(), "Jump");
    EXPECT_EQ(b.layer(), 8);
    EXPECT_EQ(bridge->localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(bridge->localEulerAngles().y, 90.0f, 1e-3f);
    Track* bridgeTrack = b.GetComponent<Track>();
    EXPECT_EQ(bridgeTrack->kind, Kind::Swim);
    EXPECT_EQ(bridgeTrack->laps, (std::vector<int>{1, 2, 3}));
    EXPECT_NEAR(bridgeTrack->tint.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(bridgeTrack->tint.a, 128.0f / 255.0f, 1e-6f);

    Course* course = root.GetComponent<Course>();
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(course->first.get(), startTrack);
    EXPECT_EQ(course->firstRaw, nullptr);  // not given
    EXPECT_EQ(course->finish.get(), &root.transform().Find("Finish")->gameObject());
    EXPECT_EQ(course->root.get(), &root);
    // Stops the test on a wrong size, since tracks[1] would read past the end of a shorter list.
    ASSERT_EQ(course->tracks.size(), 2u);
    EXPECT_EQ(course->tracks[1].get(), bridgeTrack);

    // A second instance refers to its own objects.
    GameObject& again = level->Instantiate();
    EXPECT_EQ(again.GetComponent<Course>()->first.get(),
              again.transform().Find("Tracks/Start")->gameObject().GetComponent<Track>());
}

TEST_F(ContentTest, MissingAndBrokenFilesGiveNothingAndNameTheFileAndField) {
    LogCapture log;
    std::string error;
    // Load adds the .json extension to the name it is given, and the messages show the completed
    // name relative to the root.
    EXPECT_EQ(Resources::Load("Levels/L99", &error), nullptr);
    EXPECT_EQ(error, "Levels/L99.json: no such resource");
    EXPECT_EQ(Resources::Load("Levels/L5", &error), nullptr);
    EXPECT_EQ(error,
              "Levels/L5.json: parse error at line 2, column 16: syntax error while parsing object key - "
              "unexpected '}'; expected string literal");
    EXPECT_EQ(Resources::Load("Levels/L6", &error), nullptr);
    // The place is a path with indexes counted from 0: the length field of the first component of
    // the third child.
    EXPECT_EQ(error, "Levels/L6.json: children[2].components[0].length: expected a number");
    EXPECT_TRUE(
        log.Contains("Resources: Levels/L6.json: children[2].components[0].length: expected a number"));
    // Names that climb out of the root or start at the top of the file system give null, like a
    // missing resource.
    EXPECT_EQ(Resources::Load("../secrets", &error), nullptr);
    EXPECT_EQ(Resources::Load("/etc/passwd", &error), nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("Sounds/None", &error), nullptr);
}

TEST_F(ContentTest, EveryKindOfBadValueIsReportedWithItsPlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each text yields a single message. Layer 32 is one past the highest, 3000000000 exceeds the
    // 2147483647 of a 32-bit int, and "#12345" is one digit short. 1e39 fits a double but not a
    // float, whose limit is about 3.4e38, so the field reports it. 1e500 fits neither, so the
    // parser stops first and gives a line and column instead of a field path. That column is the
    // number's last digit: the final 0 of 1e500 is character 11.
    const Case cases[] = {
        {R"([1, 2])", "T.json: expected an object"},
        {R"({"nmae": "x"})",
         "T.json: nmae: unknown key (name, tag, layer, active, transform, components, children)"},
        {R"({"layer": 32})", "T.json: layer: a layer is 0 to 31"},
        {R"({"active": 1})", "T.json: active: expected true or false"},
        {R"({"transform": {"position": [1, 2]}})", "T.json: transform.position: expected [x, y, z]"},
        {R"({"transform": {"rotation": [1, 2, 3]}})",
         "T.json: transform.rotation: unknown key (position, euler, scale)"},
        {R"({"components": {}})", "T.json: components: expected an array"},
        {R"({"components": [{"speed": 1}]})",
         "T.json: components[0].type: expected the name of a component type"},
        {R"({"components": [{"type": "Rocket"}]})",
         "T.json: components[0].type: unknown component type \"Rocket\""},
        {R"({"components": [{"type": "Probe", "sped": 1}]})",
         "T.json: components[0].sped: unknown field of Probe"},
        {R"({"components": [{"type": "Probe", "flag": "yes"}]})",
         "T.json: components[0].flag: expected true or false"},
        {R"({"components": [{"type": "Probe", "count": 1.5}]})",
         "T.json: components[0].count: expected an integer"},
        {R"({"components": [{"type": "Probe", "count": 3000000000}]})",
         "T.json: components[0].count: integer out of range"},
        {R"({"components": [{"type": "Probe", "speed": "fast"}]})",
         "T.json: components[0].speed: expected a number"},
        {R"({"components": [{"type": "Probe", "label": 5}]})",
         "T.json: components[0].label: expected a string"},
        {R"({"components": [{"type": "Probe", "size": [1, "2"]}]})",
         "T.json: components[0].size: expected [x, y]"},
        {R"({"components": [{"type": "Probe", "tint": "#12345"}]})",
         "T.json: components[0].tint: expected [r, g, b], [r, g, b, a] or \"#rrggbb\""},
        {R"({"components": [{"type": "Probe", "kind": "Fly"}]})",
         "T.json: components[0].kind: unknown value \"Fly\" (one of Climb, Swim)"},
        {R"({"components": [{"type": "Probe", "weights": [1, true]}]})",
         "T.json: components[0].weights[1]: expected a number"},
        {R"({"components": [{"type": "Probe", "track": "Nowhere"}]})",
         "T.json: components[0].track: no object at path \"Nowhere\" in this template"},
        {R"({"children": [{}, {"children": [{"components": [{"type": "Probe", "offset": 0}]}]}]})",
         "T.json: children[1].children[0].components[0].offset: expected [x, y, z]"},
        {R"({"children": [{"name": "A"}, {"name": "B"}, {"components": [{"type": "Probe", "speed": "x"}]}]})",
         "T.json: children[2].components[0].speed: expected a number"},
        {R"({"a": 1e500})", "T.json: parse error at line 1, column 11: number overflow parsing '1e500'"},
        {"{\n  \"layer\": -1e400\n}",
         "T.json: parse error at line 2, column 17: number overflow parsing '-1e400'"},
        {R"({"components": [{"type": "Probe", "speed": 1e39}]})",
         "T.json: components[0].speed: a number beyond the range of a float"},
        {R"({"transform": {"scale": [1, -3.5e38, 1]}})",
         "T.json: transform.scale: a number beyond the range of a float"},
        {R"({"components": [{"type": "Probe", "weights": [1, 1e300]}]})",
         "T.json: components[0].weights[1]: a number beyond the range of a float"},
    };
    ComponentRegistry& registry = ComponentRegistry::Global();
    for (const Case& c : cases) {
        // A fresh list per case; comparing the whole vector also fails when one mistake produces a
        // second message.
        std::vector<std::string> errors;
        EXPECT_EQ(Template::Parse(c.json, "T.json", registry, &errors), nullptr) << c.json;
        EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.json;
    }
}

TEST_F(ContentTest, DeepNestingIsRefusedNotFollowed) {
    // Opens 200 objects, each inside the children list of the one before, puts an empty object in
    // the middle and closes them in turn. The text is valid JSON, so the refusal comes from the
    // template's own limit of 64 levels and not from a syntax error.
    std::string json;
    for (int i = 0; i < 200; ++i) json += R"({"children": [)";
    json += "{}";
    for (int i = 0; i < 200; ++i) json += "]}";
    std::vector<std::string> errors;
    EXPECT_EQ(Template::Parse(json, "Deep.json", ComponentRegistry::Global(), &errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("children nested deeper than 64 levels"), std::string::npos);
}

TEST_F(ContentTest, AReferenceToAnObjectWithoutTheComponentStaysEmptyAndIsLogged) {
    std::vector<std::string> errors;
    // A path that leads nowhere fails the parse, but a path to an object lacking the component
    // does not: that is found when the template is instantiated, where the field is left null and
    // the object is still built.
    auto t =
        Template::Parse(R"({"components": [{"type": "Probe", "track": "A"}], "children": [{"name": "A"}]})",
                        "Levels/T.json", ComponentRegistry::Global(), &errors);
    ASSERT_NE(t, nullptr);
    // Capturing starts after the parse, so the message must come from Instantiate.
    LogCapture log;
    GameObject& root = t->Instantiate();
    EXPECT_EQ(root.GetComponent<Probe>()->track.get(), nullptr);
    EXPECT_TRUE(log.Contains(
        "Levels/T.json: components[0].track: the object at \"A\" has no component of the field's type"));
}

TEST_F(ContentTest, AudioSourcesInTemplatesLoadTheirClipsFromResources) {
    // The fixture registers just the test types, so AudioSource has to be added before a template
    // can name it.
    RegisterEngineComponents(ComponentRegistry::Global());
    std::vector<std::string> errors;
    auto t = Template::Parse(R"({"components": [{"type": "AudioSource", "clip": "Sounds/Hit", "volume": 0.3,
                                 "playOnAwake": false}]})",
                             "Sound.json", ComponentRegistry::Global(), &errors);
    // The condition keeps errors[0] from being read when the list is empty.
    ASSERT_NE(t, nullptr) << (errors.empty() ? "" : errors[0]);
    AudioSource* source = t->Instantiate().GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->samplesPerChannel(), 4);
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    EXPECT_FALSE(source->isPlaying());
    // A missing sound is found during parsing, so the whole template is refused rather than built
    // with an empty clip. The clip name gets .wav appended, as the message shows.
    EXPECT_EQ(Template::Parse(R"({"components": [{"type": "AudioSource", "clip": "Sounds/Gone"}]})", "S.json",
                              ComponentRegistry::Global(), &errors),
              nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"S.json: components[0].clip: no sound Sounds/Gone.wav"});
}
