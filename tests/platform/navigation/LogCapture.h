#pragma once
// Collects what the engine logs while it lives, so a test can see that a fault was reported.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

class LogCapture {
public:
    LogCapture() { vq::log::SetTestSink(&LogCapture::Collect, this); }
    ~LogCapture() { vq::log::SetTestSink(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (const std::string& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    static void Collect(std::string_view line, void* user) {
        static_cast<LogCapture*>(user)->lines_.emplace_back(line);
    }
    std::vector<std::string> lines_;
};
