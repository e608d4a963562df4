/*
 * Spins the lucky draw wheel and checks the odds, the course of a spin, the prizes, the price and
 * the free spin. A spin starts from the gold or the advertisement button, goes through the ROTATE,
 * SLOW and END states, and then shows its result; Drawing() stays true until that result is up.
 * Force fixes the outcome through static cheat fields, which makes each prize testable without
 * chance. The goods live in the user data, so several tests load it again to prove that a change
 * was saved. The hour between free spins is kept by the LUCKY_DRAW_TIME_Script singleton.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/CHEAT_Script.h"
#include "app/DEFINE_Script.h"
#include "data/ALLDATA.h"
#include "menus/LUCKY_DRAW_TIME_Script.h"
#include "menus/LUCKY_DRAW_UI_Script.h"
#include "menus/MAINMENU_UI_Script.h"
#include "menus/MenuFixture.h"
#include "menus/NETWORK_ERROR_Script.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "player/PLAYER_Script.h"
#include "weapons/WEAPON_Script.h"

namespace {

// Long enough for the wheel to make one fast step in each frame, which lets the tests count steps
// by counting frames.
constexpr float Spin_Frame = 0.05f;

class LuckyDraw : public MenuFixture {
protected:
    // The cheat fields are static and outlive the test, so a forced slot left in them would decide
    // the spins of the tests that follow.
    void TearDown() override {
        CHEAT_Script::Cheat_Data_Use = false;
        CHEAT_Script::Cheat_Lucky_Draw_Result = 0;
        MenuFixture::TearDown();
    }

    LUCKY_DRAW_UI_Script& Open() {
        Open_Menu();
        Release(*Find<MAINMENU_UI_Script>(), "Lucky_Draw_Button");
        LUCKY_DRAW_UI_Script* draw = Find<LUCKY_DRAW_UI_Script>();
        EXPECT_NE(draw, nullptr);
        return *draw;
    }

    /// The next spin lands on this slot (the developer override of an editor build).
    static void Force(int slot) {
        DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::EDITOR;
        CHEAT_Script::Cheat_Data_Use = true;
        // Stored one higher than the slot: slot 0 becomes 1 and slot 9 becomes 10, which keeps
        // them apart from the 0 that TearDown puts back.
        CHEAT_Script::Cheat_Lucky_Draw_Result = slot + 1;
    }

    /// Runs the wheel until the result shows and the wheel rests again.
    static void Spin_To_Result(LUCKY_DRAW_UI_Script& draw) {
        // The limit of 2000 frames, 100 seconds of play, ends the loop even if the wheel never
        // comes to rest.
        for (int frame = 0; frame < 2000 && draw.Drawing(); ++frame) vq::Engine::Main().Frame(Spin_Frame);
        Frames(1);
    }

    /// The picture an object or its first picture below shows.
    static std::string Picture(vq::GameObject* object) {
        // A null object or one without an image gives an empty string, so the callers need no
        // check of their own.
        vq::UiImage* image = object ? object->GetComponentInChildren<vq::UiImage>(true) : nullptr;
        return image ? image->atlas() + "#" + image->sprite() : "";
    }

    static WEAPON_Script& Weapon(int index) { return *Find<MAINMENU_Script>()->Player_Script->Weapon_Script.at(index); }
};

TEST_F(LuckyDraw, TheDrawPicksTheFirstSlotWhoseRunningChanceExceedsIt) {
    LUCKY_DRAW_UI_Script& draw = Open();
    struct Case { int r, slot; };
    // The running chances are 3, 8, 26, 37, 55, 56, 64, 80, 84 and 100. The cases sit on both
    // sides of a border: 2 is below 3 and stays in slot 0, while 3 is not and goes on to slot 1;
    // likewise 83 falls in slot 8 and 84 in slot 9.
    for (Case c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{7, 1}, Case{8, 2}, Case{83, 8}, Case{84, 9}, Case{99, 9}})
        EXPECT_EQ(draw.Result_Index_Of(c.r), c.slot) << "r = " << c.r;
    std::vector<int> hits(10, 0);
    // Goes through each possible draw from 0 to 99 once, so the hits are exact percentages and
    // need no random sampling.
    for (int r = 0; r < 100; ++r) ++hits[draw.Result_Index_Of(r)];
    EXPECT_EQ(hits, (std::vector<int>{3, 5, 18, 11, 18, 1, 8, 16, 4, 16})) << "each slot's share is its chance";
}

TEST_F(LuckyDraw, TheWheelRunsFiveFastTurnsThenSlowsAndStopsOnTheDrawnSlot) {
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        LUCKY_DRAW_UI_Script& draw = Open();
        Force(slot);
        User().User_Gold = 5;
        Release(draw, "Gold_Draw_Button");
        ASSERT_TRUE(draw.Drawing());
        std::vector<int> lit;
        // The state is read before each frame, so the frame that leaves ROTATE is still recorded:
        // 5 turns of 10 slots give 50 entries.
        while (draw.State() == LUCKY_DRAW_STATE::ROTATE) {
            vq::Engine::Main().Frame(Spin_Frame);
            lit.push_back(draw.Lit_Slot());
        }
        ASSERT_EQ(lit.size(), 50u) << "one fast step a frame";
        for (int k = 0; k < 50; ++k) ASSERT_EQ(lit[k], k % 10);
        // The fast turns end on slot 9, since 49 % 10 = 9, and the slow steps carry on from there.
        int slow_steps = 0, last = 9;
        while (draw.State() == LUCKY_DRAW_STATE::SLOW) {
            vq::Engine::Main().Frame(Spin_Frame);
            // A slow step may last several frames, so only a change of the lit slot counts as one.
            if (draw.Lit_Slot() != last) {
                ++slow_steps;
                EXPECT_EQ(draw.Lit_Slot(), (last + 1) % 10) << "the highlight moves one slot a step";
                last = draw.Lit_Slot();
            }
        }
        // From slot 9 the wheel needs a number of steps that ends on the drawn slot. The range 15
        // to 24 holds one such number for each slot: slot 4 takes 15, as (9 + 15) % 10 = 4, slot 9
        // takes 20 and slot 3 takes 24.
        EXPECT_GE(slow_steps, 15);
        EXPECT_LE(slow_steps, 24);
        EXPECT_EQ(draw.Lit_Slot(), slot);
        EXPECT_EQ(draw.State(), LUCKY_DRAW_STATE::END);
        EXPECT_FALSE(Shown(draw.Result_Panel_OJ)) << "the result waits a moment";
        Frames(100);
        EXPECT_TRUE(Shown(draw.Result_Panel_OJ));
        EXPECT_FALSE(draw.Drawing());
    }
}

TEST_F(LuckyDraw, EachPrizeIsAddedToTheGoods) {
    struct Case { int slot; int coins, grenades, hp; const char* text; };
    // Slots 0 and 5 are left out because they hold the weapons, which have a test of their own
    // below.
    const Case cases[] = {{1, 500, 0, 0, "x500"}, {2, 0, 5, 0, "x5"}, {3, 15000, 0, 0, "x15,000"}, {4, 0, 0, 5, "x5"},
                          {6, 25000, 0, 0, "x25,000"}, {7, 0, 10, 0, "x10"}, {8, 50000, 0, 0, "x50,000"}, {9, 0, 0, 10, "x10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        LUCKY_DRAW_UI_Script& draw = Open();
        // Read anew for each case, because the prizes of the earlier cases are still in the goods.
        const int coins = User().User_Coin, grenades = User().User_Grenade, hp = User().User_HP_Plus;
        Force(c.slot);
        User().User_Gold = 5;
        Release(draw, "Gold_Draw_Button");
        Spin_To_Result(draw);
        EXPECT_EQ(User().User_Coin, coins + c.coins);
        EXPECT_EQ(User().User_Grenade, grenades + c.grenades);
        EXPECT_EQ(User().User_HP_Plus, hp + c.hp);
        EXPECT_EQ(draw.Get_Num_Text->text(), c.text);
        EXPECT_EQ(Shown(draw.Icon_Coin_Img_OJ), c.coins > 0);
        EXPECT_EQ(Shown(draw.Icon_Grenade_Img_OJ), c.grenades > 0);
        EXPECT_EQ(Shown(draw.Icon_HP_Img_OJ), c.hp > 0);
        if (c.coins > 0) {
            const std::string slot = "Slot_" + std::to_string(c.slot);
            vq::GameObject& face = draw.transform().Find("Roulette_Card/Wheel/" + slot + "/" + slot + "_Face")->gameObject();
            EXPECT_EQ(Picture(draw.Icon_Coin_Img_OJ), Picture(&face)) << "the coins won look as they did on their tile";
        }
        const int saved_coins = User().User_Coin;
        // Loading replaces the live values with the stored ones, so coins that were only added in
        // memory would be lost here.
        User().Player_Data_Load();
        EXPECT_EQ(User().User_Coin, saved_coins) << "saved";
    }
}

TEST_F(LuckyDraw, ALuckyWeaponIsWonOnceThenPaysCoins) {
    struct Case { int slot, weapon, coins; const char* name; const char* coin_text; };
    for (Case c : {Case{5, ALLDATA::LUCKY_2_WEAPON_INDEX, 200000, "Super 90", "x200,000"},
                   Case{0, ALLDATA::LUCKY_1_WEAPON_INDEX, 70000, "AK 74", "x70,000"}}) {
        SCOPED_TRACE(c.name);
        LUCKY_DRAW_UI_Script& draw = Open();
        vq::GameObject* weapon_face = c.slot == 5 ? draw.List_Weapon_2_UI_OJ : draw.List_Weapon_1_UI_OJ;
        vq::GameObject* coin_face = c.slot == 5 ? draw.List_Coin_2_UI_OJ : draw.List_Coin_1_UI_OJ;
        vq::GameObject* weapon_icon = c.slot == 5 ? draw.Icon_Weapon_2_Img_OJ : draw.Icon_Weapon_1_Img_OJ;
        // The weapon must start out locked (-1), or the first spin would already pay the coins.
        ASSERT_EQ(Weapon(c.weapon).Weapon_Unlock_State, -1);
        EXPECT_TRUE(Shown(weapon_face));
        EXPECT_FALSE(Shown(coin_face));

        Force(c.slot);
        // Enough for two spins: the first wins the weapon and the second meets it already owned.
        User().User_Gold = 10;
        const int coins = User().User_Coin;
        Release(draw, "Gold_Draw_Button");
        // Read after the press, so that saving the price is not counted; the one flush that
        // follows belongs to the prize.
        const std::uint64_t flushes = vq::prefs::Store().Flushes();
        Spin_To_Result(draw);
        EXPECT_EQ(vq::prefs::Store().Flushes(), flushes + 1) << "the weapon won reaches the file in one step";
        EXPECT_EQ(Weapon(c.weapon).Weapon_Unlock_State, 1);
        EXPECT_EQ(User().Now_Weapon_Index, c.weapon);
        EXPECT_TRUE(Shown(weapon_icon));
        EXPECT_EQ(draw.Get_Num_Text->text(), c.name);
        EXPECT_FALSE(Shown(weapon_face));
        EXPECT_TRUE(Shown(coin_face));
        EXPECT_EQ(User().User_Coin, coins);

        Release(draw, "Result_OK_Button");
        // The forced slot is still set, so this spin lands on the same tile, which now pays coins.
        Release(draw, "Gold_Draw_Button");
        Spin_To_Result(draw);
        EXPECT_EQ(User().User_Coin, coins + c.coins);
        EXPECT_EQ(draw.Get_Num_Text->text(), c.coin_text) << "grouped as on the slot";
        EXPECT_TRUE(Shown(draw.Icon_Coin_Img_OJ));
        EXPECT_EQ(Picture(draw.Icon_Coin_Img_OJ), Picture(coin_face)) << "the coins won look as they did on their tile";
        EXPECT_FALSE(Shown(weapon_icon));
    }
}

TEST_F(LuckyDraw, AGoldSpinCostsFiveGold) {
    LUCKY_DRAW_UI_Script& draw = Open();
    // One short of the price: the notice appears, nothing is taken and the wheel stays still.
    User().User_Gold = 4;
    Release(draw, "Gold_Draw_Button");
    EXPECT_TRUE(Shown(draw.Empty_Gold_Panel_OJ));
    EXPECT_EQ(User().User_Gold, 4);
    EXPECT_FALSE(draw.Drawing());
    Release(draw, "Empty_Gold_OK_Button");
    EXPECT_EQ(Find<LUCKY_DRAW_UI_Script>(), nullptr) << "the notice's OK closes the lucky draw";

    LUCKY_DRAW_UI_Script& again = Open();
    User().User_Gold = 5;
    Release(again, "Gold_Draw_Button");
    EXPECT_EQ(User().User_Gold, 0);
    EXPECT_TRUE(again.Drawing());
    // Loaded while the wheel still turns, so a price saved only with the result would come back as
    // 5.
    User().Player_Data_Load();
    EXPECT_EQ(User().User_Gold, 0) << "the price is saved before the wheel turns";
}

TEST_F(LuckyDraw, ButtonsAndTheBackKeyWaitWhileTheWheelTurns) {
    LUCKY_DRAW_UI_Script& draw = Open();
    User().User_Gold = 10;
    Release(draw, "Gold_Draw_Button");
    for (const char* button : {"Exit_Button", "Gold_Draw_Button", "AD_Draw_Button", "Empty_Gold_OK_Button"}) {
        Release(draw, button);
        EXPECT_NE(Find<LUCKY_DRAW_UI_Script>(), nullptr) << button;
    }
    // The 5 gold left would pay for another spin, so the second press was ignored because of the
    // turning wheel and not for want of gold.
    EXPECT_EQ(User().User_Gold, 5) << "no second spin";
    Back_Key();
    EXPECT_NE(Find<LUCKY_DRAW_UI_Script>(), nullptr);
    Spin_To_Result(draw);
    Back_Key();
    EXPECT_FALSE(Shown(draw.Result_Panel_OJ)) << "the back key closes the result first";
    EXPECT_NE(Find<LUCKY_DRAW_UI_Script>(), nullptr);
    Back_Key();
    EXPECT_EQ(Find<LUCKY_DRAW_UI_Script>(), nullptr);
}

TEST_F(LuckyDraw, TheFreeSpinNeedsALoadedAdvertisementAndThenWaitsAnHour) {
    LUCKY_DRAW_UI_Script& draw = Open();
    MAINMENU_UI_Script* home = Find<MAINMENU_UI_Script>();
    ASSERT_TRUE(LUCKY_DRAW_TIME_Script::i().AD_Lucky_Draw_Time_Complete) << "due at once on a fresh installation";
    // The free spin is due, but without an advertisement to show the gold button keeps its place;
    // the two buttons are not offered together.
    EXPECT_TRUE(Shown(draw.Gold_Draw_Button_OJ)) << "no advertisement loaded";
    EXPECT_FALSE(Shown(draw.AD_Draw_Button_OJ));
    EXPECT_FALSE(Shown(home->New_Icon_Img_OJ));

    services->Reward_Loaded = true;
    // The panel and the home icon notice the loaded advertisement in the next frame, without being
    // opened again.
    Frames(1);
    EXPECT_TRUE(Shown(draw.AD_Draw_Button_OJ));
    EXPECT_FALSE(Shown(draw.Gold_Draw_Button_OJ));
    EXPECT_TRUE(Shown(home->New_Icon_Img_OJ));

    const int gold = User().User_Gold;
    Release(draw, "AD_Draw_Button");
    ASSERT_EQ(services->Shown_Ads, std::vector<AD_KIND>{AD_KIND::REWARD});
    EXPECT_TRUE(Link_Script::i().Loading_Rotate_Check());
    services->Pending_Ad(AD_RECEIVE_RESULT::REWORD);
    services->Pending_Ad(AD_RECEIVE_RESULT::END);
    EXPECT_TRUE(draw.Drawing());
    EXPECT_EQ(User().User_Gold, gold) << "the free spin costs nothing";
    EXPECT_EQ(services->Events, std::vector<std::string>{"AD_Lucky_Draw"});
    Frames(1);
    EXPECT_FALSE(Link_Script::i().Loading_Rotate_Check());
    // The spin uses up the free one at its start, before the result is known.
    EXPECT_FALSE(LUCKY_DRAW_TIME_Script::i().AD_Lucky_Draw_Time_Complete);
    EXPECT_FALSE(Shown(home->New_Icon_Img_OJ));
    Spin_To_Result(draw);
    EXPECT_TRUE(Shown(draw.Gold_Draw_Button_OJ)) << "the next free spin waits an hour";
    const TimeSpan left{LUCKY_DRAW_TIME_Script::i().AD_Lucky_Draw_Remain_Date_View.Ticks};
    EXPECT_GT(left.TotalMinutes(), 59.0);
    EXPECT_LE(left.TotalMinutes(), 60.0);
}

TEST_F(LuckyDraw, AnAdvertisementClosedEarlyOrFailingGivesNoSpin) {
    services->Reward_Loaded = true;
    LUCKY_DRAW_UI_Script& draw = Open();
    Release(draw, "AD_Draw_Button");
    services->Pending_Ad(AD_RECEIVE_RESULT::END);
    EXPECT_FALSE(draw.Drawing());
    // Closing early does not use up the free spin, which is why the button works again below.
    EXPECT_TRUE(LUCKY_DRAW_TIME_Script::i().AD_Lucky_Draw_Time_Complete);

    Release(draw, "AD_Draw_Button");
    services->Pending_Ad(AD_RECEIVE_RESULT::ERROR);
    Frames(1);
    EXPECT_FALSE(draw.Drawing());
    EXPECT_EQ(Count<NETWORK_ERROR_Script>(), 1);
    EXPECT_FALSE(Link_Script::i().Loading_Rotate_Check());
}

}  // namespace
