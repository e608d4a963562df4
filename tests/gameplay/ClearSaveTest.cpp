// A clear reaches the saved data whole: killed at any moment, the store holds the coins of
// exactly the stages it holds cleared, and the stage after the last of them is open.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include "app/AppFixture.h"
#include "app/Link_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/ScratchFolder.h"
#include "platform/scene/World.h"

namespace {

int Stage_State(const vq::PrefStore& store, int stage) { return store.GetInt(USER_SAVE_DATA_Script::Stage_Key(stage)); }

// Clears the stages after the last cleared one, one by one, until killed.
[[noreturn]] void Clear_Stages_Until_Killed(const std::string& folder, int started_pipe) {
    vq::prefs::Open(folder);
    USER_SAVE_DATA_Script& save = USER_SAVE_DATA_Script::i();
    save.Player_Data_Load();
    // The folder outlives each child, so a later round goes on where the saved data ends: with
    // stages 1 to 12 cleared it starts at 13.
    int stage = 1;
    while (stage <= 200 && save.Stage_Clear_Check(stage) == static_cast<int>(STAGE_SAVE_STATE::CLEAR)) ++stage;
    GAMEPLAY_Script* gameplay = vq::World::Main().CreateObject("GamePlay")->AddComponent<GAMEPLAY_Script>();
    // The byte goes out only once the store is loaded and the object stands, so the parent's
    // random delay is counted from the clears and not from the setup.
    if (write(started_pipe, "s", 1) != 1) _exit(1);
    for (; stage <= 200; ++stage) {
        Link_Script::i().Now_Stage_Index = stage;
        gameplay->Stage_Mode_Clear_Reward_Init();
        // Each clear gets up to ten seconds to be written before the next one begins.
        vq::prefs::Store().WaitForWrites(std::chrono::seconds(10));
    }
    // With every stage cleared the child stays alive, since the parent ends it by signal in any
    // case.
    for (;;) pause();
}

}  // namespace

TEST(ClearSave, AKillAtAnyMomentLeavesEveryClearWholeOrAbsent) {
    vq::test::ScratchFolder folder;
    vq::prefs::Close();  // a child must not inherit a store whose writer thread it lacks
    std::mt19937 random(2024);
    int cleared_before = 0;
    for (int round = 0; round < 25 && cleared_before < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(started[0]);
            Clear_Stages_Until_Killed(folder.Path(), started[1]);
        }
        // With the parent's copy of the write end closed, a child that dies before its byte makes
        // the read return 0 and fail the check instead of blocking for good.
        close(started[1]);
        char byte = 0;
        ASSERT_EQ(read(started[0], &byte, 1), 1);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
        kill(pid, SIGKILL);
        // The child must be gone before its folder is opened here, or two processes would hold the
        // same store.
        waitpid(pid, nullptr, 0);

        vq::PrefStore store(folder.Path());
        int cleared = 0;
        while (cleared < 200 && Stage_State(store, cleared + 1) == static_cast<int>(STAGE_SAVE_STATE::CLEAR)) ++cleared;
        EXPECT_GE(cleared, cleared_before) << "a saved clear went missing";
        int coins = 0;
        // The coins must equal the rewards of the cleared stages exactly: a clear saved without
        // its coins, or coins without their clear, breaks the sum.
        for (int stage = 1; stage <= cleared; ++stage) coins += static_cast<int>(GAMEPLAY_Script::Stage_Clear_Coin(stage));
        EXPECT_EQ(store.GetInt("User_Coin"), coins) << cleared << " stages cleared";
        if (cleared < 200)
            EXPECT_EQ(Stage_State(store, cleared + 1), static_cast<int>(STAGE_SAVE_STATE::UNLOCK)) << "after stage " << cleared;
        // The bound keeps the stage asked for within 200: 198 cleared looks at stage 200, while
        // 199 would look at 201.
        if (cleared < 199) EXPECT_EQ(Stage_State(store, cleared + 2), static_cast<int>(STAGE_SAVE_STATE::LOCK));
        cleared_before = cleared;
    }
    EXPECT_GT(cleared_before, 0) << "no clear reached the file: the kills proved nothing";
}

class ClearOnAFullPurse : public AppFixture {};

TEST_F(ClearOnAFullPurse, TheCoinsStopAtTheLargestSum) {
    USER_SAVE_DATA_Script& save = USER_SAVE_DATA_Script::i();
    save.Player_Data_Load();
    // This is 47 below the largest int, 2147483647, so a reward of 48 or more would overflow a
    // plain addition.
    save.User_Coin = 2147483600;
    Link_Script::i().Now_Stage_Index = 7;
    GAMEPLAY_Script* gameplay = vq::World::Main().CreateObject("GamePlay")->AddComponent<GAMEPLAY_Script>();
    gameplay->Stage_Mode_Clear_Reward_Init();
    EXPECT_EQ(save.User_Coin, std::numeric_limits<int>::max());
    // The stage still counts as cleared although the purse could not take the whole reward.
    EXPECT_EQ(save.Stage_Clear_Check(7), static_cast<int>(STAGE_SAVE_STATE::CLEAR));
}
