#pragma once
// Shared set-up for the outside-service tests: a scratch profile folder and push inbox, fresh
// settings and input, the log captured, and a way to wait on work handed to the main thread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/input/Input.h"
#include "platform/outside/MainThreadQueue.h"
#include "platform/prefs/ProfileFolder.h"

namespace vq::test {

class OutsideFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-outside-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        settings::Clear();
        settings::Set("push.inbox", (root_ / "push.db").string());
        profile::SetFolder((root_ / "profile").string());
        Input::Reset();
        log::SetQuiet(true);
        log::SetTestSink(
            [](std::string_view line, void* user) {
                auto* self = static_cast<OutsideFixture*>(user);
                std::lock_guard lock(self->logMutex_);
                self->logLines_.emplace_back(line);
            },
            this);
    }

    void TearDown() override {
        log::SetTestSink(nullptr, nullptr);
        MainThreadQueue::Shared().Drain();
        Input::Reset();
        profile::SetFolder("");
        settings::Clear();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path Folder(const std::string& name) const { return root_ / name; }

    /// Drains the main-thread queue, as the game's frame does, until `done` holds or 5 s pass.
    static bool DrainUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            MainThreadQueue::Shared().Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    bool Logged(std::string_view part) {
        std::lock_guard lock(logMutex_);
        for (const auto& line : logLines_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::filesystem::path root_;
    std::mutex logMutex_;
    std::vector<std::string> logLines_;
};

}  // namespace vq::test
