// autoplay: plays every level many times through the real game, headless, and reports the game's balance.
//   autoplay [--levels A-B] [--plays N] [--jobs J] [--out DIR]
// Each level is played N times (default 16) by every lab policy; the plays run in J worker
// processes (default: every core) with the progress on standard error. Prints the report as a table and
// writes DIR/autoplay.json, the chart DIR/autoplay.png and the page DIR/autoplay.html (default DIR:
// build/autoplay).
//   autoplay --worker QUEUE RESULTS   plays the "level policy seed" lines of QUEUE, one result line each
//   autoplay --record LEVEL POLICY FILE
//                                     plays once and writes the touches as an input script for genosprint
//   autoplay --verdict COURSE.json [LEVEL]
//                                     the quick verdict on a course file: plays it once with each lab policy
//                                     at LEVEL (default: the n of its name L<n>.json, else 0), one line each
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "race/Course.h"
#include "race/LevelManager.h"
#include "race/RaceScene.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autoplay/Report.h"
#include "tools/autoplay/Stakes.h"

namespace {

constexpr int kUsageError = 1;

// An untouched `last` of -1 means that no range was given; main then replaces it with the last
// shipped level, which is why ParseRange refuses negative numbers.
struct Options {
    int first = 0;
    int last = -1;
    int plays = 16;
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    std::string out = "build/autoplay";
};

int Usage() {
    std::cerr << "usage: autoplay [--levels A-B] [--plays N] [--jobs J] [--out DIR]\n"
                 "       autoplay --worker QUEUE RESULTS\n"
                 "       autoplay --record LEVEL POLICY FILE\n"
                 "       autoplay --verdict COURSE.json [LEVEL]\n";
    return kUsageError;
}

// Drops everything logged through engine::Log for the rest of the process. Text written straight
// to std::cout or std::cerr still comes out.
void Quiet() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
}

// The saves of a worker's or a verdict's plays are scratch, thrown away with the run: their writes need
// not wait for the device.
void ScratchSaves() {
    engine::FileSystem::SetFlushToDevice(false);
}

constexpr int kWorkerFailed = 3;

// Fails (kWorkerFailed) when its queue cannot be read or a result cannot be written: the run counts on every
// line of the queue coming back.
int Worker(const std::string& queue, const std::string& results) {
    Quiet();
    ScratchSaves();
    std::ifstream in(queue);
    std::ofstream out(results, std::ios::app);
    if (!in || !out) return kWorkerFailed;
    const std::string folder = results + ".data";
    Autopilot::PlayRequest request;
    while (in >> request.level >> request.policy >> request.seed) {
        out << Autopilot::ToJsonLine(Autopilot::Play(request, folder)) << std::endl;
        if (!out) return kWorkerFailed;
    }
    return in.eof() ? 0 : kWorkerFailed;
}

// One play written as an input script, to watch it in the desktop build started from the same save and seed.
int Record(const std::string& level, const std::string& policy, const std::string& file) {
    Quiet();
    Autopilot::PlayRequest request;
    try {
        request.level = std::stoi(level);
    } catch (const std::exception&) {
        return Usage();
    }
    request.policy = policy;
    const Autopilot::PlayResult r = Autopilot::Play(request, file + ".data");
    std::ofstream(file) << r.script;
    // The play moved the save on to the next level; the replay starts where the play did.
    Autopilot::WriteStartSave(request, file + ".data");
    std::cout << Autopilot::ToJsonLine(r) << "\n"
              << "replay: genosprint --data " << file << ".data --input " << file << " --seed "
              << request.seed << "\n";
    // Gives 2 when the play got stuck, so a calling script can tell that from a wrong command
    // line, which gives 1. The script and the start save are written in both cases.
    return r.stuck.empty() ? 0 : 2;
}

// The level a course file stands for: the n of its name L<n>.json, else 0.
int LevelOfCourseFile(const std::string& file) {
    const std::string name = std::filesystem::path(file).stem().string();
    if (name.size() < 2 || name[0] != 'L') return 0;
    try {
        return std::stoi(name.substr(1));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string Place(int place) {
    static const char* const kPlaces[] = {"no finish", "1st", "2nd", "3rd"};
    return kPlaces[place >= 1 && place <= 3 ? place : 0];
}

// Each lab policy plays the course once, in this process; a line per play, then the verdict.
int Verdict(const std::string& file, const std::string& levelText) {
    Quiet();
    ScratchSaves();
    std::vector<std::string> errors;
    Autopilot::PlayRequest request;
    request.course = GenoSprint::ReadCourseFile(file, errors);
    for (const std::string& e : errors) std::cout << e << "\n";
    if (!request.course) return 2;
    try {
        request.level = levelText.empty() ? LevelOfCourseFile(file) : std::stoi(levelText);
    } catch (const std::exception&) {
        return Usage();
    }
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("autoplay-verdict-" + std::to_string(::getpid())))
            .string();
    std::vector<double> times;
    int firsts = 0, stuck = 0;
    for (const std::string& policy : Autopilot::PolicyNames()) {
        request.policy = policy;
        std::filesystem::remove_all(folder);
        const Autopilot::PlayResult r = Autopilot::Play(request, folder);
        char line[160];
        std::snprintf(line, sizeof line, "%-8s %-9s %5.1f s%s%s", policy.c_str(), Place(r.place).c_str(),
                      r.time, r.stuck.empty() ? "" : "  stuck: ", r.stuck.c_str());
        std::cout << line << "\n";
        if (r.finished) times.push_back(r.time);
        firsts += r.place == 1 ? 1 : 0;
        stuck += r.stuck.empty() ? 0 : 1;
    }
    std::filesystem::remove_all(folder);
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0.0 : times[times.size() / 2];
    const std::size_t policies = Autopilot::PolicyNames().size();
    std::cout << "verdict: " << times.size() << " of " << policies << " policies finish, " << firsts
              << " first, median " << std::fixed << std::setprecision(1) << median << " s (aim 25-45 s)"
              << (stuck ? ", " + std::to_string(stuck) + " stuck" : "") << "\n";
    return 0;
}

// Accepts "A-B" or a single "A": "3-7" gives 3 and 7, "5" gives 5 and 5. "7-3" fails the final
// check, and "-3" fails because the text before the dash is empty and std::stoi throws. The
// outputs may already be changed when this returns false, so the caller must not go on with them.
bool ParseRange(const std::string& text, int& first, int& last) {
    const std::size_t dash = text.find('-');
    try {
        first = std::stoi(text.substr(0, dash));
        last = dash == std::string::npos ? first : std::stoi(text.substr(dash + 1));
    } catch (const std::exception&) {
        return false;
    }
    return first >= 0 && last >= first;
}

// A file that does not exist yet counts as 0 lines, which is the normal state until a worker has
// opened its results.
std::size_t CountLines(const std::string& path) {
    std::ifstream in(path);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

// The link names the running binary whatever the current directory is, so the workers run the same
// program as the parent. Where it cannot be read, the name the program was started with has to do.
std::string SelfPath(const char* argv0) {
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0) : p.string();
}

// Runs `self --worker QUEUE RESULTS` without a shell (paths are passed as they are, whatever they hold), its
// output to /dev/null; true when it exits with 0.
bool RunWorker(const std::string& self, const std::string& queue, const std::string& results) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {self, "--worker", queue, results};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct WorkerRun {
    std::vector<Autopilot::PlayResult> plays;
    std::size_t asked = 0;
    int failedWorkers = 0;
};

WorkerRun RunWorkers(const Options& o, const std::string& self) {
    const auto& policies = Autopilot::PolicyNames();
    std::vector<std::ostringstream> shards(static_cast<std::size_t>(std::max(1, o.jobs)));
    std::size_t total = 0;
    for (int level = o.first; level <= o.last; ++level)
        for (std::size_t p = 0; p < policies.size(); ++p)
            for (int i = 0; i < o.plays; ++i)
                shards[total++ % shards.size()]
                    << level << ' ' << policies[p] << ' '
                    << (level * 7919 +
                        (i * static_cast<int>(policies.size()) + static_cast<int>(p)) * 104729 + 1)
                    << '\n';
    std::filesystem::create_directories(o.out + "/work");
    std::vector<std::string> results;
    std::vector<std::thread> threads;
    // The progress is shown every half second, and the run ends as soon as the last worker does.
    std::mutex lock;
    std::condition_variable finished;
    int running = 0;
    std::atomic<int> failed{0};
    for (std::size_t k = 0; k < shards.size(); ++k) {
        const std::string base = o.out + "/work/shard" + std::to_string(k);
        std::ofstream(base + ".queue") << shards[k].str();
        std::error_code ignored;
        std::filesystem::remove(base + ".results", ignored);
        results.push_back(base + ".results");
        {
            const std::lock_guard<std::mutex> held(lock);
            ++running;
        }
        threads.emplace_back([self, base, &lock, &finished, &running, &failed] {
            if (!RunWorker(self, base + ".queue", base + ".results")) {
                std::cerr << "\nautoplay: the worker of " << base << ".queue failed\n";
                ++failed;
            }
            const std::lock_guard<std::mutex> held(lock);
            if (--running == 0) finished.notify_all();
        });
    }
    std::size_t shown = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> held(lock);
            if (finished.wait_for(held, std::chrono::milliseconds(500), [&running] { return running == 0; }))
                break;
        }
        std::size_t done = 0;
        for (const std::string& r : results) done += CountLines(r);
        if (done == shown) continue;
        shown = done;
        std::cerr << "\rautoplay: " << done << " / " << total << " plays" << std::flush;
    }
    for (std::thread& t : threads) t.join();
    std::cerr << "\n";
    WorkerRun run;
    run.asked = total;
    run.failedWorkers = failed;
    for (const std::string& r : results) {
        std::ifstream in(r);
        for (std::string line; std::getline(in, line);) {
            Autopilot::PlayResult p;
            if (Autopilot::FromJsonLine(line, p)) run.plays.push_back(std::move(p));
        }
    }
    return run;
}

// Processor time of every worker waited for so far, user and system.
double WorkersCpuSeconds() {
    rusage use{};
    if (::getrusage(RUSAGE_CHILDREN, &use) != 0) return 0.0;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// A level whose course does not load gets no entry in the map, so a lookup by level number must
// allow for a missing name.
std::map<int, std::string> CourseNames(int first, int last) {
    std::map<int, std::string> names;
    for (int n = first; n <= last; ++n)
        if (auto course = GenoSprint::LoadCourse(GenoSprint::LevelManager::TemplatePath(n)))
            names[n] = course->name;
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--worker") return Worker(args[1], args[2]);
    if (args.size() == 4 && args[0] == "--record") return Record(args[1], args[2], args[3]);
    if ((args.size() == 2 || args.size() == 3) && args[0] == "--verdict")
        return Verdict(args[1], args.size() == 3 ? args[2] : "");
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool value = i + 1 < args.size();
        try {
            if (args[i] == "--levels" && value && ParseRange(args[i + 1], o.first, o.last))
                ++i;
            else if (args[i] == "--plays" && value)
                o.plays = std::stoi(args[++i]);
            else if (args[i] == "--jobs" && value)
                o.jobs = std::stoi(args[++i]);
            else if (args[i] == "--out" && value)
                o.out = args[++i];
            else
                return Usage();
        } catch (const std::exception&) {
            return Usage();
        }
    }
    if (o.plays < 1 || o.jobs < 1) return Usage();
    if (o.last < 0) o.last = GenoSprint::CountShippedLevels() - 1;
    const auto start = std::chrono::steady_clock::now();
    const WorkerRun run = RunWorkers(o, SelfPath(argv[0]));
    if (run.failedWorkers > 0 || run.plays.size() != run.asked) {
        std::cerr << "autoplay: " << run.failedWorkers << " worker(s) failed; " << run.plays.size() << " of "
                  << run.asked << " plays came back, so no report is written\n";
        return kWorkerFailed;
    }
    const std::vector<Autopilot::PlayResult>& plays = run.plays;
    Autoplay::Report report = Autoplay::Summarise(plays, CourseNames(o.first, o.last));
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report.cpuSeconds = WorkersCpuSeconds();
    std::cout << Autoplay::ToText(report);
    const Autoplay::Stakes stakes = Autoplay::JudgeStakes(plays);
    std::cout << Autoplay::StakesText(stakes);
    std::ofstream(o.out + "/stakes.json") << Autoplay::StakesJson(stakes) << "\n";
    std::ofstream(o.out + "/autoplay.json") << Autoplay::ToJson(report) << "\n";
    const std::vector<std::uint8_t> png = Autoplay::ChartPng(report);
    std::ofstream(o.out + "/autoplay.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(o.out + "/autoplay.html") << Autoplay::ToHtml(report, png);
    std::cerr << "autoplay: wrote " << o.out << "/autoplay.json, autoplay.png and autoplay.html\n";
    return 0;
}
