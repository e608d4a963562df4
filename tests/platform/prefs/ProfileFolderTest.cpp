/*
 * Checks where profile data lands on disk, first as a plain path computation and then through a
 * real store writing to a scratch folder. Both tests steer the result with environment variables
 * held by ScopedEnv. The second also uses the folder given to SetFolder, which outlives the
 * stores, so it is set again at the end for the tests that follow.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/ProfileFolder.h"
#include "platform/prefs/ScratchFolder.h"
#include "support/ScopedEnv.h"

using namespace vq;
using vq::test::ScopedEnv;

// A relative XDG_DATA_HOME counts as if it were not set: relative/dir with HOME at /home/p gives
// /home/p/.local/share/vantorquill/default.
TEST(ProfileFolder, DefaultFollowsTheDataHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data", "/home/p", "/data/vantorquill/default"},
        {nullptr, "/home/p", "/home/p/.local/share/vantorquill/default"},
        {"", "/home/p", "/home/p/.local/share/vantorquill/default"},
        {"relative/dir", "/home/p", "/home/p/.local/share/vantorquill/default"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(profile::DefaultFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(ProfileFolder, TheStoreCreatesAndUsesTheProfileFolder) {
    test::ScratchFolder scratch;
    ScopedEnv xdg("XDG_DATA_HOME", scratch.Path().c_str());
    profile::SetFolder("");
    {
        PrefStore store;
        EXPECT_EQ(store.Path(), scratch.Path() + "/vantorquill/default/prefs.db");
        store.SetInt("x", 1);
        store.Flush();
        // Waits for the write to finish, up to ten seconds, so that the file check below does not
        // race it.
        EXPECT_TRUE(store.WaitForWrites(std::chrono::seconds(10)));
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(scratch / "vantorquill/default/prefs.db"));

    // Set before the next store is built. The missing key then shows that two folders share no
    // data.
    profile::SetFolder(scratch / "chosen/deep");
    PrefStore chosen;
    EXPECT_EQ(chosen.Path(), scratch.Path() + "/chosen/deep/prefs.db");
    EXPECT_FALSE(chosen.HasKey("x"));
    profile::SetFolder("");
}
