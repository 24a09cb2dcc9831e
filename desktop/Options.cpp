/*
 * Turns the words of the command line into an Options value or an error message, and builds the
 * help text from the same data. One table drives both: an entry pairs a name and its help with a
 * function that checks a value and stores it. The parser walks the words from left to right, looks
 * up the entry, hands it the following word if it takes an argument, and stops at the first
 * failure. Rules that join several options are applied after the last word, so they hold in
 * whatever order the options were given.
 */
#include "desktop/Options.h"

#include <charconv>
#include <functional>
#include <sstream>

#include "core/config/DesignKeys.h"

namespace engine::desktop {

namespace {

// Accepts a whole decimal number and nothing else: from_chars skips no spaces and takes no plus
// sign, and the ptr == end test refuses leftovers, so "12a" and an empty text both fail. After a
// range failure out may already hold the refused number, so use it only when the result is true.
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= lo && out <= hi;
}

// "720x1280" splits at the first x into 720 and 1280. In "720x1280x2" the second part is "1280x2",
// which ParseInt refuses. w and h are written only after both sides pass, so a bad size leaves
// them as they were.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    long long a = 0, b = 0;
    if (!ParseInt(text.substr(0, x), 64, 16384, a) || !ParseInt(text.substr(x + 1), 64, 16384, b))
        return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// Appends in the order given, without sorting or dropping duplicates, so repeating the option adds
// to the earlier list. "10,,20" fails at its empty item, while "10,20," passes because getline
// yields no item after a final comma.
bool ParseFrameList(const std::string& text, std::vector<int>& out) {
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        long long f = 0;
        if (!ParseInt(item, 0, 100000000, f)) return false;
        out.push_back(static_cast<int>(f));
    }
    return !out.empty();
}

struct OptionEntry {
    const char* name;
    const char* argument;  // null: a flag
    const char* help;
    // Writes straight into the Options and returns false to refuse the value. A flag ignores the
    // value, and its assignment of true doubles as the result.
    std::function<bool(Options&, const std::string&)> apply;
};

// Built on the first call and kept for the rest of the run, so pointers to entries stay valid. The
// order here is the order of the help text. Text options without a check of their own store the
// value first and then refuse it if it is empty.
const std::vector<OptionEntry>& OptionTable() {
    static const std::vector<OptionEntry> entries = {
        {"--help", nullptr, "show this list and exit",
         [](Options& o, const std::string&) { return o.help = true; }},
        {"--headless", nullptr, "run without a window (no drawing, no sound); prints a summary at the end",
         [](Options& o, const std::string&) { return o.headless = true; }},
        {"--frames", "N", "stop after N frames (headless default: 600)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             // The upper bound fits an int, so the cast below loses nothing. Zero is a real count,
             // distinct from the default of -1.
             if (!ParseInt(v, 0, 100000000, n)) return false;
             o.frames = static_cast<int>(n);
             return true;
         }},
        {"--screenshot", "FILE", "write the last frame as a PNG (needs a display)",
         [](Options& o, const std::string& v) { return !(o.screenshot = v).empty(); }},
        {"--shot-frames", "A,B,..", "also write <FILE without .png>-<frame>.png after these frames",
         [](Options& o, const std::string& v) { return ParseFrameList(v, o.shotFrames); }},
        {"--data", "DIR", "persistent data folder (save file, screenshots); default: the user's data folder",
         [](Options& o, const std::string& v) { return !(o.dataDir = v).empty(); }},
        {"--resources", "DIR",
         "the game's resource folder (default: $GENOSPRINT_RESOURCES, else ../share/genosprint beside the "
         "program)",
         [](Options& o, const std::string& v) { return !(o.resourceDir = v).empty(); }},
        {"--input", "FILE", "pointer and key script (\"frame 10 down 360 640\", \"time 1.5 key f\")",
         [](Options& o, const std::string& v) { return !(o.inputFile = v).empty(); }},
        {"--audio-out", "FILE",
         "write the mixed sound of the run as a WAV file (the sound device stays closed)",
         [](Options& o, const std::string& v) { return !(o.audioOut = v).empty(); }},
        {"--events", "FILE", "write the analytics events as JSON Lines",
         [](Options& o, const std::string& v) { return !(o.eventsFile = v).empty(); }},
        {"--probe", "FILE", "write every 10th frame's flow state, hint and screen rectangles as JSON Lines",
         [](Options& o, const std::string& v) { return !(o.probeFile = v).empty(); }},
        {"--seed", "N", "seed of the random generator (default: from the clock)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             // The bound is the largest 32-bit unsigned number: 4294967295 is kept, and 4294967296
             // is refused instead of wrapping to 0.
             if (!ParseInt(v, 0, 0xFFFFFFFFll, n)) return false;
             o.seed = static_cast<std::uint32_t>(n);
             return true;
         }},
        {"--fixed-step", nullptr,
         "advance every frame by 1/60 s (implied by --headless, --frames and --input)",
         [](Options& o, const std::string&) { return o.fixedStep = true; }},
        {"--window", "WxH", "window size in pixels (default: 720 x 1280 fitted to the desktop)",
         [](Options& o, const std::string& v) { return ParseSize(v, o.windowWidth, o.windowHeight); }},
        {"--benchmark", nullptr, "print frame time figures and the time to the first frame at the end",
         [](Options& o, const std::string&) { return o.benchmark = true; }},
        {"--benchmark-from", "N", "measure only the frames after frame N (with --benchmark)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseInt(v, 0, 100000000, n)) return false;
             o.benchmarkFrom = static_cast<int>(n);
             return true;
         }},
        {"--phone", "MB", "run as an Android phone with MB megabytes of memory (its quality level)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseInt(v, 256, 1 << 20, n)) return false;
             o.phoneMemoryMb = static_cast<int>(n);
             return true;
         }},
        {"--quiet", nullptr, "no summary at the end",
         [](Options& o, const std::string&) { return o.quiet = true; }},
        {"--verbose", nullptr,
         "every log line on standard error too (default: warnings and errors; all lines go to the data "
         "folder's genosprint.log)",
         [](Options& o, const std::string&) { return o.verbose = true; }},
        {"--design", "KEY=VALUE,..",
         "design keys of the UI: version, uiColorDesign, uiShapeDesign, uiOutline, uiFont, "
         "uiEndPanelDesign, stagePointDesign (e.g. version=Koala)",
         [](Options& o, const std::string& v) { return StandardAssets::IsDesignKeyList(o.design = v); }},
        {"--dev", nullptr, "development keys: F start, G win, H lose, J reload, X next stage, Y three stages",
         [](Options& o, const std::string&) { return o.developmentKeys = true; }},
        {"--course", "FILE",
         "(with --dev) race this course file at once and again whenever it changes, with the checker's "
         "findings on screen; V: the autopilot's verdict. Data folder: <data folder>/course-designer",
         [](Options& o, const std::string& v) { return !(o.course = v).empty(); }},
    };
    return entries;
}

}  // namespace

// After an error the options read so far stay in the result, so look at error first. --help does
// not end the parse: a bad word after it is still reported.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionEntry* option = nullptr;
        // Names must match whole, so "--frames=10" is unknown; the value has to be the next word.
        for (const OptionEntry& s : OptionTable())
            if (args[i] == s.name) option = &s;
        if (!option) {
            result.error = "unknown option '" + args[i] + "' (see --help)";
            return result;
        }
        std::string value;
        if (option->argument) {
            if (i + 1 >= args.size()) {
                result.error = std::string(option->name) + " needs " + option->argument;
                return result;
            }
            // The next word is taken whatever it looks like: "--data --quiet" names a folder
            // "--quiet" and leaves the flag unset. Advancing i keeps the value from being read as
            // an option.
            value = args[++i];
        }
        if (!option->apply(result.options, value)) {
            result.error = "bad value '" + value + "' for " + option->name;
            return result;
        }
    }
    // A negative count means --frames was not given, so "--headless --frames 10" keeps its 10.
    if (result.options.headless && result.options.frames < 0) result.options.frames = 600;
    if (!result.options.course.empty() && !result.options.developmentKeys)
        result.error = "--course needs --dev (it is a development mode)";
    if (!result.options.shotFrames.empty() && result.options.screenshot.empty())
        result.error = "--shot-frames needs --screenshot FILE";
    return result;
}

std::string UsageText() {
    std::string text =
        "Usage: genosprint [options]\n\nGenoSprint, the desktop build. Mouse = touch; keys F G H J X Y "
        "(level flow), f (pause), s (screenshot), Escape (dismiss a dialog).\n\nOptions:\n";
    for (const OptionEntry& s : OptionTable()) {
        std::string left = std::string("  ") + s.name + (s.argument ? std::string(" ") + s.argument : "");
        // The test matters because resize would cut a longer string. "  --frames N" has 12
        // characters and gets 12 spaces, which lines its help up with the other entries.
        if (left.size() < 24) left.resize(24, ' ');
        text += left + " " + s.help + "\n";
    }
    return text;
}

}  // namespace engine::desktop
