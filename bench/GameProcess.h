#pragma once
// Runs the real game program as a child process in a throwaway profile: times how long until
// its log says a given line, and reads its peak resident memory when it ends.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

/// The game program: $VQ_PROGRAM, else `vantorquill` in the build folder above this benchmark.
inline std::string GameProgram() {
    if (const char* given = std::getenv("VQ_PROGRAM"); given && *given) return given;
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    for (std::filesystem::path dir = self.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::filesystem::exists(dir / "vantorquill", ec)) return (dir / "vantorquill").string();
    return "";
}

inline bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

struct ProcessRun {
    bool started = false;
    double markerMs = -1;  // wall milliseconds from start to the (first) marker line; -1: never seen
    std::vector<double> markersMs;  // the same for each marker asked for, in the order asked
    double totalMs = 0;    // wall milliseconds until the program ended
    int exitCode = -1;     // 128 + signal when it was killed
    double peakResidentMiB = 0;
    std::string output;
};

/// Runs the game with `args` (after --profile DIR, a fresh folder unless `profile` is given).
/// When each of `markers` is first seen in its output the clock is read, and with `stopAtLast`
/// the program is stopped once the last one is seen. `timeoutSeconds` bounds the run.
inline ProcessRun RunGameMarks(const std::vector<std::string>& args, const std::vector<std::string>& markers, bool stopAtLast,
                               double timeoutSeconds, std::string profile = "") {
    using Clock = std::chrono::steady_clock;
    ProcessRun run;
    std::string program = GameProgram();
    if (program.empty()) return run;
    bool ownProfile = profile.empty();
    if (ownProfile) {
        char pattern[] = "/tmp/vq-bench-run-XXXXXX";
        if (const char* made = mkdtemp(pattern)) profile = made;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    std::vector<std::string> words{program, "--profile", profile};
    words.insert(words.end(), args.begin(), args.end());
    auto start = Clock::now();
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        // The navigation cache sits beside the profile, so a fresh profile bakes afresh.
        setenv("XDG_DATA_HOME", profile.c_str(), 1);
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        std::_Exit(127);
    }
    close(pipeFds[1]);
    if (child < 0) {
        close(pipeFds[0]);
        return run;
    }
    run.started = true;
    run.markersMs.assign(markers.size(), -1);
    auto elapsed = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    char buffer[4096];
    bool open = true;
    while (open) {
        if (elapsed() > timeoutSeconds * 1000) {
            kill(child, SIGKILL);
            break;
        }
        pollfd fd{pipeFds[0], POLLIN, 0};
        if (poll(&fd, 1, 50) <= 0) continue;
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.output.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t m = 0; m < markers.size(); ++m)
            if (run.markersMs[m] < 0 && run.output.find(markers[m]) != std::string::npos) run.markersMs[m] = elapsed();
        if (stopAtLast && !markers.empty() && run.markersMs.back() >= 0) {
            kill(child, SIGTERM);
            open = false;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.totalMs = elapsed();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peakResidentMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    if (!run.markersMs.empty()) run.markerMs = run.markersMs.front();
    if (ownProfile) {
        std::error_code ignored;
        std::filesystem::remove_all(profile, ignored);
    }
    return run;
}

/// RunGameMarks with one marker.
inline ProcessRun RunGame(const std::vector<std::string>& args, const std::string& marker, bool stopAtMarker,
                          double timeoutSeconds, std::string profile = "") {
    return RunGameMarks(args, marker.empty() ? std::vector<std::string>{} : std::vector<std::string>{marker}, stopAtMarker,
                        timeoutSeconds, std::move(profile));
}

}  // namespace bench
