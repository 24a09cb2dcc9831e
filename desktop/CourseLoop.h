#pragma once
// The course designer's loop (genosprint --dev --course FILE): the game races that course file at every
// level and goes into its race at once; whenever the file changes it is read again, checked and raced
// anew. The checker's findings (coursecheck FILE) are shown on screen and logged; V asks the autopilot for
// its quick verdict (autoplay --verdict FILE), which plays the course once with each lab policy in the
// background. Both tools are looked for beside the program.
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gl/GlRenderer.h"

namespace engine::desktop {

class DialogOverlay;

class CourseLoop : public gl::OverlayPainter {
public:
    CourseLoop(std::string file, std::string toolFolder, DialogOverlay& dialog);
    ~CourseLoop() override;
    CourseLoop(const CourseLoop&) = delete;
    CourseLoop& operator=(const CourseLoop&) = delete;

    /// Reads and checks the file and hands it to the race; before the game starts and on every change.
    void Load();
    /// After each game step: answers the consent dialog, starts the race once the menu is up after a load,
    /// looks at the file twice a second, and asks for the verdict on V.
    void Frame();
    void Paint(gl::ScreenPainter& painter) override;

    /// What the overlay shows, first line first.
    std::vector<std::string> Notes() const;

private:
    bool FileChanged();
    void StartVerdict();
    std::string Tool(const char* name) const;

    std::string file_;
    std::string toolFolder_;
    DialogOverlay& dialog_;
    std::filesystem::file_time_type seenTime_{};
    std::uintmax_t seenSize_ = 0;
    int framesToLook_ = 0;
    int loads_ = 0;
    bool startPending_ = true;  // the race starts once the menu is up
    std::vector<std::string> findings_;

    mutable std::mutex verdictMutex_;
    std::vector<std::string> verdict_;  // the autopilot's lines, or what it is doing
    bool verdictRunning_ = false;
    std::thread verdictThread_;
};

}  // namespace engine::desktop
