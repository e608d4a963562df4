#pragma once
// Test helpers: a fresh folder removed at the end, the damaged stores moved aside in it, and a
// record of what was logged.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace vq::test {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

/// How many damaged stores were moved aside in `folder` ("prefs.db.damaged-<time>").
inline int DamagedFiles(const std::string& folder) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("prefs.db.damaged-")) ++n;
    return n;
}

class LogRecord {
public:
    LogRecord() { log::SetTestSink(&LogRecord::Keep, this); }
    ~LogRecord() { log::SetTestSink(nullptr, nullptr); }
    LogRecord(const LogRecord&) = delete;
    LogRecord& operator=(const LogRecord&) = delete;
    /// How many lines start with the level tag (e.g. "[error]") and contain the text.
    int Count(std::string_view level, std::string_view text = "") const {
        int n = 0;
        for (const auto& line : lines_)
            if (line.starts_with(level) && line.find(text) != std::string::npos) ++n;
        return n;
    }

private:
    static void Keep(std::string_view line, void* self) { static_cast<LogRecord*>(self)->lines_.emplace_back(line); }
    std::vector<std::string> lines_;
};

}  // namespace vq::test
