/*
 * Keeps numbered logs of recent runs and turns a fatal signal into a report on disk. Start rotates
 * the old logs, fills the paths in gCrash, redirects the log, collects the earlier run's pending
 * note and arms the handlers last. On a crash, OnCrash writes the report and then a pending file
 * naming it, which the next Start reads and removes. The handler works from paths prepared in
 * advance, because it must not allocate memory.
 */
#include "platform/core/RunLog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

namespace vq::runlog {
namespace fs = std::filesystem;
namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kTailBytes = 4096;

// What the signal handler needs, made before any crash: it may only use async-signal-safe calls.
struct CrashState {
    std::string reportPath;
    std::string pendingPath;
    std::string logPath;
    // Kept in the order of kCrashSignals; RestorePrevious finds an entry by the same index.
    std::array<struct sigaction, std::size(kCrashSignals)> previous{};
    volatile sig_atomic_t handling = 0;
    // Preallocated here so that reading the log neither allocates nor burdens the small signal
    // stack.
    char tail[kTailBytes];
};
// Global because a signal handler receives no pointer of its own.
CrashState gCrash;

std::string LogName(int run) { return run == 0 ? "vantorquill.log" : "vantorquill." + std::to_string(run) + ".log"; }

// Works from the oldest to the newest so that each rename finds its target free: with five runs
// kept, .4 is removed, then 3 becomes 4, 2 becomes 3, 1 becomes 2 and the unnumbered log becomes
// 1. Gaps are skipped and errors ignored, so a failure does not stop the start.
void Rotate(const fs::path& folder) {
    std::error_code ec;
    fs::remove(folder / LogName(kKeptRuns - 1), ec);
    for (int run = kKeptRuns - 2; run >= 0; --run)
        if (fs::exists(folder / LogName(run), ec)) fs::rename(folder / LogName(run), folder / LogName(run + 1), ec);
}

// write may accept only part of the text, so this loops over the rest and gives up on an error.
void Put(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t n = write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Formats by hand because printf and std::to_string are not async-signal-safe. Digits are filled
// in from the end of the buffer.
void PutNumber(int fd, int value) {
    char digits[16];
    int i = sizeof digits - 1;
    digits[i] = 0;
    bool negative = value < 0;
    // Negating as unsigned also works for INT_MIN, whose positive value does not fit in an int.
    unsigned v = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && i > 1);
    if (negative) digits[--i] = '-';
    Put(fd, digits + i);
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV, a bad memory access";
        case SIGBUS: return "SIGBUS, a bad memory access";
        case SIGFPE: return "SIGFPE, an arithmetic fault";
        case SIGILL: return "SIGILL, an illegal instruction";
        case SIGABRT: return "SIGABRT, the program aborted";
        default: return "a fatal signal";
    }
}

// Reads the log again through its path; if that fails, the report simply goes on without the tail.
void PutLogTail(int out) {
    int in = open(gCrash.logPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return;
    off_t size = lseek(in, 0, SEEK_END);
    off_t from = size > static_cast<off_t>(kTailBytes) ? size - static_cast<off_t>(kTailBytes) : 0;
    ssize_t n = lseek(in, from, SEEK_SET) < 0 ? -1 : read(in, gCrash.tail, kTailBytes - 1);
    close(in);
    if (n <= 0) return;
    gCrash.tail[n] = 0;
    const char* start = gCrash.tail;
    if (from > 0)  // begin at a whole line
        if (const char* newline = std::strchr(start, '\n')) start = newline + 1;
    Put(out, start);
}

void WriteReport(int sig) {
    int fd = open(gCrash.reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    Put(fd, "Vantorquill " VQ_VERSION " stopped on signal ");
    PutNumber(fd, sig);
    Put(fd, " (");
    Put(fd, SignalName(sig));
    Put(fd, ").\n\nThe last lines of its log:\n");
    PutLogTail(fd);
    Put(fd, "\nWhere it stopped:\n");
    void* frames[64];
    // Writes straight to the descriptor; backtrace_symbols would allocate with malloc.
    backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
    close(fd);
    // Written only after the report is closed, so the note does not point to a report that was
    // never opened.
    int pending = open(gCrash.pendingPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (pending < 0) return;
    Put(pending, gCrash.reportPath.c_str());
    close(pending);
}

void RestorePrevious(int sig) {
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        if (kCrashSignals[i] == sig) sigaction(sig, &gCrash.previous[i], nullptr);
}

void OnCrash(int sig, siginfo_t* info, void*) {
    // A different fatal signal raised while the report is being written skips straight to the
    // earlier handler instead of starting over.
    if (!gCrash.handling) {
        gCrash.handling = 1;
        WriteReport(sig);
    }
    // The earlier handler (the system's, or a sanitizer's) takes it from here: a fault happens
    // again when the handler returns, a sent signal is sent again.
    RestorePrevious(sig);
    // A code of 0 or less marks a signal sent by a process. It is blocked while this handler runs,
    // so the raised one waits until the return and then meets the restored action.
    if (info->si_code <= 0) raise(sig);
}

void ArmCrashReport() {
    // Static because the system keeps using this memory after the function returns.
    static std::array<char, 1 << 16> altStack;
    stack_t stack{};
    stack.ss_sp = altStack.data();
    stack.ss_size = altStack.size();
    sigaltstack(&stack, nullptr);  // a stack overflow still gets its report
    void* warmUp[1];
    backtrace(warmUp, 1);  // loads what backtrace needs now, not inside the handler
    struct sigaction action {};
    action.sa_sigaction = OnCrash;
    // SA_SIGINFO supplies the si_code that OnCrash reads; SA_ONSTACK selects the stack set above.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) sigaction(kCrashSignals[i], &action, &gCrash.previous[i]);
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::optional<std::string> TakePendingReport() {
    std::ifstream in(gCrash.pendingPath);
    if (!in) return std::nullopt;
    std::string path;
    std::getline(in, path);
    in.close();
    std::error_code ec;
    // Removed before the path is checked, so a note is used once even if its report has gone.
    fs::remove(gCrash.pendingPath, ec);
    if (path.empty() || !fs::exists(path, ec)) return std::nullopt;
    return path;
}

}  // namespace

std::optional<std::string> Start(const std::string& folder) {
    fs::path dir(folder);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Must come before SetFile, or this run's own log would be moved away.
    Rotate(dir);
    gCrash.logPath = (dir / LogName(0)).string();
    gCrash.pendingPath = (dir / "crash-report.pending").string();
    // The process id separates runs that start within the same second.
    gCrash.reportPath = (dir / ("crash-" + Stamp() + "-" + std::to_string(getpid()) + ".txt")).string();
    log::SetFile(gCrash.logPath);
    std::optional<std::string> earlier = TakePendingReport();
    if (earlier) log::Warning("the last run stopped with a crash; its report is " + *earlier);
    // Last, since the handler reads the paths set above.
    ArmCrashReport();
    return earlier;
}

const std::string& CrashReportPath() { return gCrash.reportPath; }

}  // namespace vq::runlog
