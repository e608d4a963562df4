/*
 * Hands web and store addresses to the desktop's opener as a separate process. OpenUrl first
 * refuses addresses that are not acceptable, then stops at a log line if the setting asks for
 * that. For a store address it asks the desktop whether a program handles the scheme, and if not,
 * rewrites the address to the store's web page. What remains goes to xdg-open, which is started
 * without waiting for it to finish. The handler query, by contrast, is waited for on the calling
 * thread.
 */
#include "platform/os/UrlOpener.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

// POSIX leaves this declaration to the program. It is passed on so that the started programs
// inherit our environment, including the PATH and the desktop session's variables.
extern char** environ;

namespace vq::os {
namespace {

constexpr std::string_view kMarket = "market://";
constexpr int kQueryMilliseconds = 2000;

bool StartsWithScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

// Spaces, control characters and DEL are refused wherever they stand. Bytes from 0x80 up pass, so
// UTF-8 text is allowed; the cast keeps them from comparing as negative where char is signed.
bool Acceptable(std::string_view url) {
    if (!StartsWithScheme(url, "https://") && !StartsWithScheme(url, kMarket)) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

// Starts a program by name with these arguments, never through a shell; its standard input
// is empty and its standard output goes to `output` (or nowhere). 0 when it cannot start.
pid_t Start(std::vector<std::string> args, int output, int* error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    else posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // These pointers lead into the strings of args, which must stay alive and unchanged until the
    // spawn call returns.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    // The spawned program finds the end of its arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    *error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return *error == 0 ? pid : 0;
}

// Whether the desktop names a program for addresses of this scheme (xdg-mime). A desktop that
// cannot be asked, or does not answer within two seconds, has none.
bool HasSchemeHandler(const std::string& scheme) {
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy made by dup2 as its standard
    // output does not carry that flag and stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    int error = 0;
    const pid_t pid = Start({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme}, pipeEnds[1], &error);
    // Our copy of the write end has to go, or the read below would never see the end of the
    // output.
    close(pipeEnds[1]);
    std::string answer;
    // One deadline for the whole answer: after a first piece that took 1500 ms, the next poll
    // waits at most 500 ms.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kQueryMilliseconds);
    while (pid != 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        pollfd readable{pipeEnds[0], POLLIN, 0};
        if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        char buffer[256];
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        // Zero means the output has ended, which is the normal way out of the loop.
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    // Collects the child after a kill as well, so no zombie is left behind.
    if (pid != 0) waitpid(pid, nullptr, 0);
    // The query prints the handler's name, or nothing when there is none, so blank output counts
    // as no handler.
    for (char c : answer)
        if (!std::isspace(static_cast<unsigned char>(c))) return true;
    return false;
}

}  // namespace

std::string StoreWebPage(std::string_view marketUrl) {
    const std::string host = settings::Get("store.web_host");
    if (host.empty() || !StartsWithScheme(marketUrl, kMarket)) return {};
    return "https://" + host + "/store/apps/" + std::string(marketUrl.substr(kMarket.size()));
}

bool OpenUrl(std::string_view url) {
    std::string address(url);
    if (!Acceptable(url)) {
        log::Error("refused to open the address \"" + address + "\": only https:// and market:// are opened");
        return false;
    }
    // Comes after the address check, so a refused address fails in this mode too, and before the
    // handler query, so no process is started.
    if (settings::GetBool("os.open_url_log_only", false)) {
        log::Info("open address: " + address);
        return true;
    }
    // An https address skips the query, and with it a wait of up to two seconds.
    if (StartsWithScheme(address, kMarket) && !HasSchemeHandler("market")) {
        std::string page = StoreWebPage(address);
        if (page.empty()) {
            log::Error("cannot open " + address + ": nothing here opens store addresses and no store web host is set");
            return false;
        }
        log::Info("nothing here opens store addresses; the store's web page instead");
        address = std::move(page);
    }
    int error = 0;
    const pid_t pid = Start({"xdg-open", address}, -1, &error);
    if (pid == 0) {
        // The spawn call returns its error code instead of setting errno, hence the value carried
        // out through Start.
        log::Error("cannot start xdg-open for " + address + ": " + std::strerror(error));
        return false;
    }
    // Reaped in the background so the frame never waits for the browser to start.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    log::Info("opened address: " + address);
    // True means that xdg-open was started; its exit status is not looked at.
    return true;
}

}  // namespace vq::os
