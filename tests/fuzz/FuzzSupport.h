#pragma once
// What the fuzz targets share: the input as text or lines, a quiet log, and a folder of the
// process's own for the files a target hands to the reader it fuzzes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// The text cut at every `separator` (the last piece may be empty).
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

/// A fresh folder for this process, removed when it ends; the log only says warnings and errors.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        vq::log::SetQuiet(true);
        auto path = std::filesystem::temp_directory_path() / ("vq-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return path;
    }();
    return folder;
}

inline void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A property of the reader that must hold for every input; a broken one is a finding.
inline void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace fuzz
