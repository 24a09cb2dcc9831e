/*
 * Keeps a running race in step with one course file and draws what is known about that course over
 * the game. Load reads the file into LevelManager::designedCourse, fills findings_ and sets
 * startPending_. Frame, called after each game step, loads again when the file's time or size has
 * changed and presses the start button once the menu is ready. StartVerdict runs the autopilot on
 * a second thread, which shares verdict_ and verdictRunning_ with the game thread under
 * verdictMutex_. Paint takes findings and verdict through Notes, wraps them and draws them at the
 * top of the window.
 */
#include "desktop/CourseLoop.h"

#include <algorithm>
#include <sstream>

#include "app/Scenes.h"
#include "core/SA.h"
#include "core/boot/Fade.h"
#include "core/screens/CanvasChecker.h"
#include "desktop/Overlays.h"
#include "desktop/bench/XvfbSession.h"
#include "lab/StartButton.h"
#include "platform/core/Log.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scene.h"
#include "race/Course.h"
#include "race/LevelManager.h"

namespace engine::desktop {

namespace {

// Counted in calls of Frame, so it is half a second at 60 frames a second and longer when the game
// runs slower.
constexpr int kFramesBetweenLooks = 30;
constexpr int kNoteSize = 20;
constexpr float kNoteLine = 26.0f;
// With 11 findings, Notes lists eight and then "... 3 more in the log".
constexpr std::size_t kMostFindingsShown = 8;

// Empty lines are dropped, so output of nothing but line breaks gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The game scene's menu is up and no fade runs: the race can start.
bool MenuReady() {
    const StandardAssets::CanvasChecker* screens = StandardAssets::CanvasChecker::scr;
    return SceneManager::activeSceneIndex() == GenoSprint::kGameScene && screens && screens->menu &&
           screens->menu->activeSelf() && screens->game && !screens->game->activeSelf() &&
           StandardAssets::Fade::scr && !StandardAssets::Fade::scr->animate;
}

}  // namespace

// The dialog is held by reference and must outlive this object.
CourseLoop::CourseLoop(std::string file, std::string toolFolder, DialogOverlay& dialog)
    : file_(std::move(file)), toolFolder_(std::move(toolFolder)), dialog_(dialog) {
    verdict_ = {"V: the autopilot's verdict"};
}

// Waits for a verdict still being played: the worker writes to this object, and destroying a
// joinable std::thread terminates the program.
CourseLoop::~CourseLoop() {
    if (verdictThread_.joinable()) verdictThread_.join();
}

// Returns an empty string when the tool is absent; callers test for that before running it.
std::string CourseLoop::Tool(const char* name) const {
    const std::string path = toolFolder_ + "/" + name;
    return std::filesystem::exists(path) ? path : std::string();
}

void CourseLoop::Load() {
    std::error_code ec;
    // Time and size are noted before the read, so a save that lands during it still differs from
    // them and is picked up at a later look.
    seenTime_ = std::filesystem::last_write_time(file_, ec);
    seenSize_ = ec ? 0 : std::filesystem::file_size(file_, ec);
    ++loads_;
    findings_.clear();
    std::vector<std::string> errors;
    std::optional<GenoSprint::Course> course = GenoSprint::ReadCourseFile(file_, errors);
    const bool read = course.has_value();
    if (read) {
        GenoSprint::LevelManager::designedCourse = std::move(course);
        // The checker runs on the calling thread, so the frame waits for its output. Lines
        // starting with "coursecheck: " are not kept as findings.
        const std::string checker = Tool("coursecheck");
        if (checker.empty())
            findings_.push_back("coursecheck is not beside the program: build it (scripts/play.sh --tools)");
        else
            for (const std::string& line : Lines(RunProcess({checker, file_}, {}).output))
                if (line.rfind("coursecheck: ", 0) != 0) findings_.push_back(line);
    } else {
        findings_ = errors;
        if (GenoSprint::LevelManager::designedCourse)
            findings_.push_back("the race goes on with the last good read");
    }
    Log::Info("Course: " + file_ + " read (" + std::to_string(loads_) + "), " +
              (findings_.empty() ? std::string("the checker finds nothing")
                                 : std::to_string(findings_.size()) + " finding(s)"));
    for (const std::string& f : findings_) Log::Warning("Course: " + f);
    // A failed read neither asks for a new start nor reloads the scene, so a race under way is
    // left alone.
    if (!read) return;
    startPending_ = true;
    // The first read comes before the game scene; a later one builds the scene again around the new course.
    if (SceneManager::activeSceneIndex() == GenoSprint::kGameScene) StandardAssets::SA::LoadScene(-1);
}

// The counter starts at 0, so the first call looks at once and the next look comes on the 31st
// call.
bool CourseLoop::FileChanged() {
    if (--framesToLook_ > 0) return false;
    framesToLook_ = kFramesBetweenLooks;
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(file_, ec);
    if (ec) return false;  // being replaced by an editor: looked at again next time
    const auto size = std::filesystem::file_size(file_, ec);
    // The size catches a save that leaves the time unchanged. The new values are stored by Load,
    // not here.
    return !ec && (time != seenTime_ || size != seenSize_);
}

void CourseLoop::StartVerdict() {
    const std::string autoplay = Tool("autoplay");
    std::lock_guard lock(verdictMutex_);
    if (autoplay.empty()) {
        verdict_ = {"autoplay is not beside the program: build it (scripts/play.sh --tools)"};
        return;
    }
    if (verdictRunning_) return;
    // Joining with the mutex held cannot deadlock: the worker clears verdictRunning_ in its last
    // locked section, so once the check above passes it needs the lock no more. The join itself is
    // needed because assigning to a joinable std::thread terminates the program.
    if (verdictThread_.joinable()) verdictThread_.join();
    verdictRunning_ = true;
    verdict_ = {"autopilot: playing the course with each lab policy..."};
    verdictThread_ = std::thread([this, autoplay, file = file_] {
        // The tool runs without the lock, so Notes can go on reading verdict_ for each painted
        // frame meanwhile.
        std::vector<std::string> lines = Lines(RunProcess({autoplay, "--verdict", file}, {}).output);
        for (const std::string& line : lines) Log::Info("Verdict: " + line);
        std::lock_guard done(verdictMutex_);
        verdict_ = lines.empty() ? std::vector<std::string>{"autopilot: no verdict (see the log)"} : lines;
        verdictRunning_ = false;
    });
}

void CourseLoop::Frame() {
    if (dialog_.isShowing()) dialog_.Answer(DialogAnswer::Positive);  // a designer's own data folder
    if (FileChanged()) Load();
    // The start pad pressed for the designer: the race begins with the dinosaur as the lab has it.
    if (startPending_ && MenuReady() && GenoSprint::StartButton::scr) {
        // Cleared before the press, so one load starts one race.
        startPending_ = false;
        GenoSprint::StartButton::scr->ready = true;  // the designer's race needs no transfer first
        GenoSprint::StartButton::scr->OnMouseUpAsButton();
    }
    if (Input::GetKeyDown("v")) StartVerdict();
}

std::vector<std::string> CourseLoop::Notes() const {
    std::vector<std::string> notes = {"Course " + std::filesystem::path(file_).filename().string() +
                                      ", read " + std::to_string(loads_) +
                                      "x (saving the file races it again)"};
    if (findings_.empty()) notes.push_back("checker: nothing found");
    // A finding that opens with the course file's path is shown without it, to save width.
    const std::string prefix = file_ + ": ";
    for (std::size_t i = 0; i < findings_.size() && i < kMostFindingsShown; ++i)
        notes.push_back("checker: " + (findings_[i].rfind(prefix, 0) == 0 ? findings_[i].substr(prefix.size())
                                                                          : findings_[i]));
    if (findings_.size() > kMostFindingsShown)
        notes.push_back("checker: ... " + std::to_string(findings_.size() - kMostFindingsShown) +
                        " more in the log");
    std::lock_guard lock(verdictMutex_);
    notes.insert(notes.end(), verdict_.begin(), verdict_.end());
    return notes;
}

namespace {

// Splits each note at spaces into lines of at most `columns` characters (a finding is often wider than the
// window); continuation lines are indented.
std::vector<std::string> Wrapped(const std::vector<std::string>& notes, std::size_t columns) {
    std::vector<std::string> lines;
    for (std::string rest : notes) {
        // Each pass must remove more than the four spaces it puts back, or the loop would not end.
        // Paint asks for at least 20 columns, so ten or more characters go each time.
        while (rest.size() > columns) {
            std::size_t cut = rest.rfind(' ', columns);
            // A space in the first half would leave a very short line, so the text is cut mid-word
            // instead: with 20 columns and the last space at 7, the cut is at 20.
            if (cut == std::string::npos || cut < columns / 2) cut = columns;
            lines.push_back(rest.substr(0, cut));
            rest = "    " + rest.substr(cut + (rest[cut] == ' ' ? 1 : 0));
        }
        lines.push_back(rest);
    }
    return lines;
}

}  // namespace

// A window 1280 wide gives (1280 - 16) / 12, so 105 columns; a very narrow one still gets 20.
void CourseLoop::Paint(gl::ScreenPainter& painter) {
    // About 0.6 of the pixel size per character of the bold face.
    const auto columns =
        static_cast<std::size_t>(std::max(20.0f, (painter.width() - 16.0f) / (0.6f * kNoteSize)));
    const std::vector<std::string> notes = Wrapped(Notes(), columns);
    const float width = static_cast<float>(painter.width());
    // Five lines take 5 * 26 + 12 = 142 pixels, the 12 being a margin of 6 above and below.
    const float height = kNoteLine * static_cast<float>(notes.size()) + 12.0f;
    const float top = static_cast<float>(painter.height());
    painter.Panel({0.0f, top - height, width, height}, 0.0f, {0.0f, 0.0f, 0.0f, 0.6f});
    bool finding = false;  // a continuation line keeps its note's colour
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Colour is chosen from the text alone, so these prefixes must match what Notes writes and
        // the indent Wrapped adds.
        if (notes[i].rfind("checker: ", 0) == 0)
            finding = notes[i] != "checker: nothing found";
        else if (notes[i].rfind("    ", 0) != 0)
            finding = false;
        // y grows upwards here: in a window 720 high the first line's box starts at 720 - 6 - 26 =
        // 688 and later ones lie below it.
        const Rect line{8.0f, top - 6.0f - kNoteLine * static_cast<float>(i + 1), width - 16.0f, kNoteLine};
        painter.Label(line, notes[i], kNoteSize,
                      finding ? Color(1.0f, 0.55f, 0.45f) : Color(1.0f, 1.0f, 1.0f), TextAnchor::MiddleLeft,
                      false);
    }
}

}  // namespace engine::desktop
