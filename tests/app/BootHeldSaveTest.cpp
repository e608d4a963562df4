// A save that another program holds when the game starts: the first screen waits, frames going
// on, and the game starts on the saved progress as soon as it can read it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/AppFixture.h"
#include "app/Link_Script.h"
#include "data/SAVE_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/prefs/LockHolder.h"

namespace {

class BootHeldSave : public AppFixture {};

TEST_F(BootHeldSave, TheFirstScreenWaitsForTheSaveAndTheGameStartsOnIt) {
    SAVE_Script::SaveData("Player_Data_Check", true);
    SAVE_Script::SaveData("User_Coin", 777);
    SAVE_Script::SaveData(USER_SAVE_DATA_Script::Stage_Key(1), static_cast<int>(STAGE_SAVE_STATE::CLEAR));
    SAVE_Script::SaveData(USER_SAVE_DATA_Script::Stage_Key(2), static_cast<int>(STAGE_SAVE_STATE::UNLOCK));
    // The test's own connection closes first so the holder can take its exclusive lock, and the
    // reopening below then meets a save already held.
    vq::prefs::Close();
    // The DELETE names a key this test never writes, so the holder's transaction leaves the saved
    // progress as it was.
    vq::test::LockHolder holder((folder / "prefs.db").string(), "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM prefs WHERE key = 'none';");
    ASSERT_TRUE(holder.Held());
    vq::prefs::Open(folder.string());

    vq::SceneManager::LoadScene("0_First_Scene");
    // 120 frames at the default 1/60 are two game seconds, and the waiting line must still appear
    // in the log just once.
    Frames(120);
    EXPECT_EQ(vq::SceneManager::activeSceneName(), "0_First_Scene");
    EXPECT_FALSE(Link_Script::i().Service_Start_Check);
    EXPECT_EQ(Log_Count("player data loaded"), 0);
    EXPECT_EQ(Log_Count("waiting for it"), 1);

    holder.Release();
    // The limit is 20 seconds of real time, not a frame count, and the short sleep lets other
    // threads run between frames.
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         vq::SceneManager::activeSceneName() != "1_MainMenu_Scene" && std::chrono::steady_clock::now() < end;) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(vq::SceneManager::activeSceneName(), "1_MainMenu_Scene");
    EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Coin, 777);
    EXPECT_EQ(USER_SAVE_DATA_Script::i().Stage_Clear_Check(2), static_cast<int>(STAGE_SAVE_STATE::UNLOCK));
    // Reopening makes the last check read the stored value, not one held by the running game.
    vq::prefs::Close();
    vq::prefs::Open(folder.string());
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int("User_Coin"), 777) << "the save was not written over";
}

}  // namespace
