/*
 * Picks the profile folder, a chosen one before one derived from the environment, and creates it
 * on request.
 */
#include "platform/prefs/ProfileFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"

namespace vq::profile {
namespace {

std::string& ChosenFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

std::string DefaultFolder() {
    std::string base;
    // Only an absolute path counts: XDG_DATA_HOME set to "data" falls through to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        base = ".";
    }
    return base + "/vantorquill/default";
}

std::string Folder() {
    std::string folder = ChosenFolder().empty() ? DefaultFolder() : ChosenFolder();
    EnsureFolder(folder);
    return folder;
}

void SetFolder(std::string folder) { ChosenFolder() = std::move(folder); }

bool EnsureFolder(const std::string& folder) {
    std::error_code ec;
    // The return value is no test of success, since it is false for a folder that already exists;
    // the error code and the directory check decide.
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        log::Error("cannot create the profile folder " + folder + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace vq::profile
