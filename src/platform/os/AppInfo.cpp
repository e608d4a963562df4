/*
 * Reports the version and a persistent device identifier. DeviceId first tries the id stored in
 * the profile folder, and falls back to a new random one when there is no readable file or its
 * text lacks the UUID shape. A new id is written to a temporary file and renamed over the real
 * one, so the stored form has to be one that LooksLikeUuid accepts on the next run.
 */
#include "platform/os/AppInfo.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/prefs/ProfileFolder.h"
#include "platform/resources/Resources.h"

namespace vq::os {
namespace {

std::string RandomUuid() {
    std::random_device entropy;
    unsigned char bytes[16];
    for (auto& b : bytes) b = static_cast<unsigned char>(entropy());
    // The version sits in the high half of byte 6, so 0xff becomes 0x4f and the third group starts
    // with 4.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    // The top two bits become 10: 0xff turns into 0xbf, and the fourth group starts with 8, 9, a
    // or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    // 32 hex digits, 4 dashes and the closing zero.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

// Checks the 8-4-4-4-12 shape alone; upper-case digits pass, and the version and variant bits are
// not looked at.
bool LooksLikeUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace

std::string ApplicationVersion() { return settings::Get("app.version", VQ_VERSION); }

std::string DeviceId(const std::string& profileFolder) {
    namespace fs = std::filesystem;
    std::string folder = profileFolder.empty() ? profile::Folder() : profileFolder;
    std::string path = folder + "/device_id";
    if (auto stored = resources::ReadFile(path)) {
        while (!stored->empty() && std::isspace(static_cast<unsigned char>(stored->back()))) stored->pop_back();
        if (LooksLikeUuid(*stored)) return *stored;
        log::Warning("device id file " + path + " is damaged; making a new id");
    }
    std::string id = RandomUuid();
    // Written beside and renamed, so a crash never leaves half an id.
    std::string temporary = path + ".new";
    std::ofstream(temporary) << id << '\n';
    std::error_code ec;
    if (profile::EnsureFolder(folder)) fs::rename(temporary, path, ec);
    if (ec || !fs::is_regular_file(path, ec)) log::Error("cannot keep the device id in " + path);
    // The id is returned even when it could not be kept; a later call that finds no stored id then
    // makes a different one.
    return id;
}

}  // namespace vq::os
