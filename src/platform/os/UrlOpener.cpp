#include "platform/os/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

extern char** environ;

namespace vq::os {
namespace {

bool StartsWithScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

bool Acceptable(std::string_view url) {
    if (!StartsWithScheme(url, "https://") && !StartsWithScheme(url, "market://")) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

// The address as it may appear in the log: control characters shown as \xNN.
std::string Printable(std::string_view url) {
    std::string out;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool OpenUrl(std::string_view url) {
    std::string address(url);
    if (!Acceptable(url)) {
        log::Error("refused to open the address \"" + Printable(url) + "\": only https:// and market:// are opened");
        return false;
    }
    if (settings::GetBool("os.open_url_log_only", false)) {
        log::Info("open address: " + address);
        return true;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        log::Error("cannot start xdg-open for " + address + ": " + std::strerror(rc));
        return false;
    }
    // Reaped in the background so the frame never waits for the browser to start.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    log::Info("opened address: " + address);
    return true;
}

}  // namespace vq::os
