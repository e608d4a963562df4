#pragma once
// A fresh game frame for each test: a temporary profile and store, silent sound, the interface
// and tween systems in the frame loop, the build settings back at their shipped values, and the
// log kept for inspection.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/DEFINE_Script.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/os/JavaClass.h"
#include "platform/outside/AnalyticsClient.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/ProfileFolder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

class AppFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        vq::Audio::Init(true);
        static bool systemsAdded = false;
        if (!systemsAdded) {
            vq::Engine::Main().AddSystem(&vq::UiSystem::Instance());
            vq::Engine::Main().AddSystem(&vq::TweenSystem::Instance());
            systemsAdded = true;
        }
        vq::SceneManager::SetWaitForReads(true);
    }

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("vq-app-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        vq::profile::SetFolder(folder.string());
        vq::prefs::Open(folder.string());
        vq::settings::Clear();
        vq::settings::Set("os.language", "en_US");
        vq::settings::Set("os.open_url_log_only", "true");
        DEFINE_Script::Define_OS = DEFINE_OS::ANDROID;
        DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::DEVICE;
        Plugin_Answers_Country("us");
        vq::Time::Reset();
        vq::Input::Reset();
        vq::log::SetTestSink([](std::string_view line, void* user) { static_cast<AppFixture*>(user)->logLines.emplace_back(line); }, this);
    }

    void TearDown() override {
        vq::log::SetTestSink(nullptr, nullptr);
        vq::World::Main().Clear();
        vq::TweenSystem::Instance().Clear();
        vq::Input::Reset();
        vq::prefs::Close();
        // The analytics store writes on its own thread: it ends before the profile goes, and the
        // next test's client opens the next test's profile.
        vq::AnalyticsClient::Install(nullptr);
        vq::profile::SetFolder("");
        vq::settings::Clear();
        std::filesystem::remove_all(folder);
    }

    /// The maker's plugin as the Java bridge offers it, answering this country code.
    static void Plugin_Answers_Country(std::string code) {
        vq::JavaClass& plugin = vq::java::DefineClass("com.example.vkl_plugin.VKL_Plugin_Class");
        plugin.DefineStaticString("Get_Country", [code](std::string_view) { return code; });
    }

    static void Frames(int count, float dt = 1.0f / 60) {
        for (int n = 0; n < count; ++n) vq::Engine::Main().Frame(dt);
    }
    /// A key, or a game controller's button, down for one frame and up the next.
    static void Tap(vq::Key key) {
        vq::Input::PushKey(key, true);
        Frames(1);
        vq::Input::PushKey(key, false);
        Frames(1);
    }
    static void Tap(vq::PadButton button) {
        vq::Input::PushPadButton(0, button, true);
        Frames(1);
        vq::Input::PushPadButton(0, button, false);
        Frames(1);
    }

    int Log_Count(std::string_view text) const {
        int count = 0;
        for (const auto& line : logLines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    std::filesystem::path folder;
    std::vector<std::string> logLines;
};
