/*
 * Turns a course's JSON text into checked sections, or into a list of faults that each name the
 * file and the field. The file loaders all end in ParseCourse, which walks the document with one
 * Reader; that Reader appends to the caller's error list and can tell whether anything was added
 * since it was made. Reading goes on past a bad field so that one pass can report several faults,
 * and the course's total size and section order are checked only once the fields are clean.
 */
#include "race/Course.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/content/JsonText.h"
#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace GenoSprint {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxCourseBytes = 1u << 20;

struct KindName {
    const char* name;
    SectionKind kind;
};
// A kind added here needs its name in ReadKind's message too, which spells the list out by hand.
constexpr KindName kKinds[] = {
    {"run", SectionKind::Run},         {"swim", SectionKind::Swim},   {"treadmill", SectionKind::Treadmill},
    {"balance", SectionKind::Balance}, {"climb", SectionKind::Climb}, {"fork", SectionKind::Fork},
    {"finish", SectionKind::Finish}};

// Collects faults with the file and the field path they belong to.
class Reader {
public:
    Reader(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}

    // The result is false in every case, so a caller can record a fault and fail in one
    // expression, as Required does with ||.
    bool Fail(const std::string& where, const std::string& what) {
        errors_.push_back(file_ + ": " + where + ": " + what);
        return false;
    }
    // Compares with the count at construction, so faults the caller's list already held do not
    // spoil this course.
    bool ok() const { return errors_.size() == start_; }

    // Reports each unknown key instead of stopping at the first; a misspelt optional field would
    // otherwise be ignored and its default used unnoticed.
    bool KnownKeys(const Json& j, const std::string& where, std::initializer_list<const char*> keys) {
        bool good = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) good = Fail(Join(where, it.key()), "unknown field");
        }
        return good;
    }
    // An optional number; `min` and `max` bound it (inclusive).
    void Number(const Json& j, const std::string& where, const char* key, float& out, float min, float max) {
        // An absent key is no fault: `out` keeps the default it came with. Fields that must be
        // there go through Required first.
        auto it = j.find(key);
        if (it != j.end()) Value(*it, Join(where, key), out, min, max);
    }
    // A number within [min, max] once it is a float; one beyond any float is out of range too.
    bool Value(const Json& v, const std::string& where, float& out, float min, float max) {
        if (!v.is_number() || !std::isfinite(v.get<double>())) return Fail(where, "expected a number");
        const double d = v.get<double>();
        const bool fits = std::fabs(d) <= std::numeric_limits<float>::max();
        // Converting a double beyond the float range is undefined, so 1e300 becomes 0 here and is
        // refused by `fits` below. The bounds are compared after rounding: 20.0000001 becomes 20
        // and passes a maximum of 20.
        const float f = fits ? static_cast<float>(d) : 0.0f;
        if (!fits || f < min || f > max)
            return Fail(where, "must lie between " + Text(min) + " and " + Text(max));
        out = f;
        return true;
    }
    // Tests presence only; the type is left to whoever reads the value.
    bool Required(const Json& j, const std::string& where, const char* key) {
        return j.contains(key) || Fail(Join(where, key), "missing");
    }

    // Top-level fields have an empty `where` and stand alone, as in "sections"; deeper ones build
    // up with Item to paths like "sections[1].walls[0].at".
    static std::string Join(const std::string& where, const std::string& key) {
        return where.empty() ? key : where + "." + key;
    }
    static std::string Item(const std::string& where, std::size_t i) {
        return where + "[" + std::to_string(i) + "]";
    }

private:
    static std::string Text(float v) {
        // to_string writes six decimals: 2.5 comes as "2.500000" and is cut to "2.5", 1000 as
        // "1000.000000" and is cut to "1000." and then "1000". The point stops the loop before it
        // eats the zeros of the whole number.
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    std::string file_;
    std::vector<std::string>& errors_;
    // Must stay declared after errors_: members are initialised in declaration order and this one
    // reads that reference.
    std::size_t start_ = errors_.size();
};

// Bounds a single section; kLongestCourse bounds their sum.
constexpr float kLongest = 1000.0f;
// How far from the origin a course may start: floats still resolve millimetres there.
constexpr float kFarthestStart = 10000.0f;
// What a phone draws and holds of one course: about eight times the longest shipped course, with every
// section (branches included) a track, markers and meshes of its own.
constexpr float kLongestCourse = 2000.0f;
// Applies twice: to one list before it is read, and to the whole course with its branches in
// CheckSize.
constexpr std::size_t kMostSections = 100;
constexpr std::size_t kMostThingsPerList = 100;

// Reads one optional list of things into `out`. `length` bounds each "at", so the section's length
// has to be read before this is called.
void ReadThings(Reader& r, const Json& section, const std::string& where, const char* key, float length,
                bool walls, std::vector<CourseThing>& out) {
    auto it = section.find(key);
    if (it == section.end()) return;
    const std::string list = Reader::Join(where, key);
    // The cast to void drops Fail's result, so a function without a result can report and leave in
    // one statement.
    if (!it->is_array()) return void(r.Fail(list, "expected a list"));
    if (it->size() > kMostThingsPerList)
        return void(r.Fail(list, "has " + std::to_string(it->size()) + " entries, more than the " +
                                     std::to_string(kMostThingsPerList) + " a section may hold"));
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& j = (*it)[i];
        const std::string at = Reader::Item(list, i);
        if (!j.is_object()) {
            r.Fail(at, "expected an object like {\"at\": 5}");
            continue;
        }
        if (walls)
            r.KnownKeys(j, at, {"at", "x", "width"});
        else
            r.KnownKeys(j, at, {"at", "x"});
        CourseThing thing;
        if (r.Required(j, at, "at")) r.Number(j, at, "at", thing.at, 0.0f, length);
        r.Number(j, at, "x", thing.x, -kTrackHalfWidth, kTrackHalfWidth);
        if (walls) r.Number(j, at, "width", thing.width, 0.0f, 2.0f * kTrackHalfWidth);
        // An entry with a bad field is still added, with defaults in place of what failed; the
        // recorded fault makes ParseCourse drop the whole course anyway.
        out.push_back(thing);
    }
}

// Leaves `kind` untouched on failure. The caller then gives up on the section, since the kind
// decides which fields it may have.
bool ReadKind(Reader& r, const Json& j, const std::string& where, SectionKind& kind) {
    if (!r.Required(j, where, "kind")) return false;
    const Json& k = j["kind"];
    // get<std::string>() throws on other types, so a number or list must skip the loop and reach
    // the fault below.
    if (k.is_string())
        for (const KindName& entry : kKinds)
            if (k.get<std::string>() == entry.name) {
                kind = entry.kind;
                return true;
            }
    return r.Fail(Reader::Join(where, "kind"),
                  "expected one of run, swim, treadmill, balance, climb, fork, finish");
}

// Declared ahead because lists and sections read each other: a fork's sides are lists again.
// `branch` ends the recursion at that second level.
std::vector<CourseSection> ReadSections(Reader& r, const Json& list, const std::string& where, bool branch);

// A returned section may still have faulty fields; nothing comes back only when it is no object,
// has no usable kind or is a fork inside a branch. Validity is the Reader's to tell.
std::optional<CourseSection> ReadSection(Reader& r, const Json& j, const std::string& where, bool branch) {
    if (!j.is_object()) {
        r.Fail(where, "expected an object like {\"kind\": \"run\", \"length\": 10}");
        return std::nullopt;
    }
    CourseSection s;
    if (!ReadKind(r, j, where, s.kind)) return std::nullopt;
    if (s.kind == SectionKind::Fork) {
        r.KnownKeys(j, where, {"kind", "left", "right"});
        // Its branches are not read: forks nested in forks would take the reader as deep as the file goes,
        // with one fault per level.
        if (branch) {
            r.Fail(Reader::Join(where, "kind"), "a fork cannot stand inside a branch");
            return std::nullopt;
        }
        for (const char* side : {"left", "right"}) {
            if (!r.Required(j, where, side)) continue;
            (side[0] == 'l' ? s.left : s.right) = ReadSections(r, j[side], Reader::Join(where, side), true);
        }
        // Runners take one side, so the fork covers the length of one branch, here the left.
        s.length = LengthOf(s.left);
        // An empty side has been reported already and is not compared. The tolerance absorbs float
        // rounding in the sums: 14 against 8 + 6 passes, 14 against 13.9 does not.
        if (!s.left.empty() && !s.right.empty() && std::fabs(LengthOf(s.right) - s.length) > 1e-3f)
            r.Fail(Reader::Join(where, "right"), "must be as long as the left branch");
        return s;
    }
    // "rise" and "height" are accepted here for all these kinds so that a misplaced one gets its
    // own explanation below rather than "unknown field".
    r.KnownKeys(j, where, {"kind", "length", "rise", "height", "walls", "mines", "obstacles", "jumps"});
    if (r.Required(j, where, "length")) r.Number(j, where, "length", s.length, 1.0f, kLongest);
    if (j.contains("rise") && (s.kind != SectionKind::Run || branch))
        r.Fail(Reader::Join(where, "rise"), branch ? "branches stay level" : "only run sections rise");
    r.Number(j, where, "rise", s.rise, -20.0f, 20.0f);
    if (s.kind == SectionKind::Climb) {
        if (branch) r.Fail(Reader::Join(where, "kind"), "a climb cannot stand inside a branch");
        if (r.Required(j, where, "height")) r.Number(j, where, "height", s.height, 0.5f, 20.0f);
    } else if (j.contains("height")) {
        r.Fail(Reader::Join(where, "height"), "only climb sections have a height");
    }
    if (branch && s.kind == SectionKind::Finish)
        r.Fail(Reader::Join(where, "kind"), "the finish cannot be in a branch");
    ReadThings(r, j, where, "walls", s.length, true, s.walls);
    ReadThings(r, j, where, "mines", s.length, false, s.mines);
    ReadThings(r, j, where, "obstacles", s.length, false, s.obstacles);
    ReadThings(r, j, where, "jumps", s.length, false, s.jumps);
    return s;
}

std::vector<CourseSection> ReadSections(Reader& r, const Json& list, const std::string& where, bool branch) {
    std::vector<CourseSection> out;
    // Empty lists are refused here because CheckOrder's loop would run zero times on one and miss
    // the absent finish.
    if (!list.is_array() || list.empty()) {
        r.Fail(where, "expected a list of sections");
        return out;
    }
    // Refused before any entry is read, so an oversized list costs one fault and no parsing of its
    // sections.
    if (list.size() > kMostSections) {
        r.Fail(where, "has " + std::to_string(list.size()) + " sections, more than the " +
                          std::to_string(kMostSections) + " a course may have");
        return out;
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto s = ReadSection(r, list[i], Reader::Item(where, i), branch)) out.push_back(std::move(*s));
    return out;
}

// A fork counts itself and both sides: one section on each side makes three. The example course in
// the header comes to 7.
std::size_t CountSections(const std::vector<CourseSection>& sections) {
    std::size_t count = 0;
    for (const CourseSection& s : sections) count += 1 + CountSections(s.left) + CountSections(s.right);
    return count;
}

// What the whole course takes: its length along the way and its sections, the branches' included.
void CheckSize(Reader& r, const std::vector<CourseSection>& sections) {
    const float length = LengthOf(sections);
    if (length > kLongestCourse)
        r.Fail("sections", "the course is " + std::to_string(static_cast<long long>(length)) +
                               " units long, more than the " +
                               std::to_string(static_cast<int>(kLongestCourse)) + " a course may have");
    // The limit on each list does not cover this: a run, 33 forks with one section per side and a
    // finish are a list of only 35, but count 1 + 99 + 1 = 101 and are refused.
    const std::size_t count = CountSections(sections);
    if (count > kMostSections)
        r.Fail("sections", "the course has " + std::to_string(count) +
                               " sections with its branches, more than the " + std::to_string(kMostSections) +
                               " a course may have");
}

// Where sections may stand: a finish only at the end, no fork first or right after a climb, the climb's
// next section a plain track.
void CheckOrder(Reader& r, const std::vector<CourseSection>& sections) {
    // Looks at the main list only; ReadSection has already kept forks, climbs and finishes out of
    // branches.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string at = Reader::Item("sections", i);
        const SectionKind kind = sections[i].kind;
        const bool last = i + 1 == sections.size();
        if (kind == SectionKind::Finish && !last)
            r.Fail(Reader::Join(at, "kind"), "the finish must be the last section");
        if (last && kind != SectionKind::Finish)
            r.Fail(Reader::Join(at, "kind"), "the last section must be the finish");
        if (kind == SectionKind::Fork && i == 0)
            r.Fail(Reader::Join(at, "kind"), "a course cannot begin with a fork");
        if (kind == SectionKind::Fork && i > 0 && sections[i - 1].kind == SectionKind::Climb)
            r.Fail(Reader::Join(at, "kind"), "a climb must lead onto a single track, not a fork");
    }
}

}  // namespace

// Does not descend into branches: a fork's own length already stands for them, and adding them
// would count that stretch again. An empty list gives 0.
float LengthOf(const std::vector<CourseSection>& sections) {
    float total = 0.0f;
    for (const CourseSection& s : sections) total += s.length;
    return total;
}

std::optional<Course> ParseCourse(std::string_view text, const std::string& file,
                                  std::vector<std::string>& errors) {
    Reader r(file, errors);
    Json doc;
    // Without a JSON object there are no fields to go on with, so these first two faults end the
    // reading at once.
    if (std::string why; !engine::ParseJsonText(text, doc, why)) {
        r.Fail("file", why);
        return std::nullopt;
    }
    if (!doc.is_object()) {
        r.Fail("file", "not a JSON object");
        return std::nullopt;
    }
    Course course;
    course.file = file;
    r.KnownKeys(doc, "", {"name", "start", "sections"});
    if (auto it = doc.find("name"); it != doc.end()) {
        if (it->is_string())
            course.name = it->get<std::string>();
        else
            r.Fail("name", "expected a text");
    }
    if (auto it = doc.find("start"); it != doc.end()) {
        float xyz[3] = {};
        bool good = it->is_array() && it->size() == 3;
        if (!good) r.Fail("start", "expected [x, y, z]");
        // `good` is tested before the element is touched, so a value that is not a list of three
        // is never indexed, and the first bad coordinate ends the loop. The default start stays
        // unless all three are good.
        for (std::size_t i = 0; good && i < 3; ++i)
            good = r.Value((*it)[i], Reader::Item("start", i), xyz[i], -kFarthestStart, kFarthestStart);
        if (good) course.start = {xyz[0], xyz[1], xyz[2]};
    }
    if (r.Required(doc, "", "sections"))
        course.sections = ReadSections(r, doc["sections"], "sections", false);
    // Sections that could not be read are left out of the list, which would shift the indices and
    // falsify the totals. Both checks therefore wait for a clean reading, where "sections[3]" is
    // the fourth entry in the file too.
    if (r.ok()) CheckSize(r, course.sections);
    if (r.ok()) CheckOrder(r, course.sections);
    if (!r.ok()) return std::nullopt;
    return course;
}

namespace {

// Reads the file at `diskPath`; its faults name it `file`.
std::optional<Course> ReadCourseAt(const std::string& diskPath, const std::string& file,
                                   std::vector<std::string>& errors) {
    engine::FileSystem::ReadResult read = engine::FileSystem::ReadAll(diskPath, kMaxCourseBytes);
    if (read.status != engine::FileSystem::ReadStatus::Ok) {
        errors.push_back(
            file + ": file: " +
            (read.status == engine::FileSystem::ReadStatus::NotFound ? "missing" : "cannot be read"));
        return std::nullopt;
    }
    // The view borrows read.bytes, which lives until this call has returned.
    return ParseCourse(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()),
                       file, errors);
}

}  // namespace

std::optional<Course> ReadCourse(std::string_view path, std::vector<std::string>& errors) {
    // Faults carry this path relative to the resources, not the full path on disk.
    const std::string file = std::string(path) + ".json";
    return ReadCourseAt(engine::Resources::root() + "/" + file, file, errors);
}

std::optional<Course> ReadCourseFile(const std::string& filePath, std::vector<std::string>& errors) {
    return ReadCourseAt(filePath, filePath, errors);
}

std::optional<Course> LoadCourse(std::string_view path) {
    // Asked first because ReadCourse reports a missing file as a fault, which would then be
    // logged.
    if (!engine::FileSystem::Exists(engine::Resources::root() + "/" + std::string(path) + ".json"))
        return std::nullopt;
    std::vector<std::string> errors;
    std::optional<Course> course = ReadCourse(path, errors);
    for (const std::string& e : errors) engine::Log::Error("Course " + e);
    return course;
}

}  // namespace GenoSprint
