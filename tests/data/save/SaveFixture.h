#pragma once
// A fresh preference store in a temporary profile folder for each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/scene/World.h"

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("vq-save-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        vq::prefs::Open(folder.string());
    }
    void TearDown() override {
        vq::World::Main().Clear();
        vq::prefs::Close();
        std::filesystem::remove_all(folder);
    }
    /// Closes and reopens the store, as a restart would.
    void Reopen() {
        vq::prefs::Close();
        vq::prefs::Open(folder.string());
    }
    std::filesystem::path folder;
};
