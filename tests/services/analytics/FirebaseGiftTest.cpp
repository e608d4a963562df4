/*
 * Exercises gifts from storage to display: saving puts a gift in the lowest free numbered slot,
 * and loading hands out the lowest occupied slot and frees it. Each slot is spread over several
 * saved keys that share its number, so the tests read those keys directly as well as going through
 * the load call. The panel tests then place the gift panel from its template, initialise it with a
 * kind and an amount, and follow its rows, its buttons and its closing callback.
 */
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiText.h"
#include "services/analytics/FIREBASE_GIFT_Script.h"
#include "services/analytics/FIREBASE_GIFT_UI_Script.h"

namespace {

// Loading frees the slot, so each call uses up one gift. On an empty store the expectation fails
// without stopping the test, and the pair comes back as zeros.
std::pair<int, int> Take() {
    FIREBASE_GIFT_DATA gift = FIREBASE_GIFT_Script::Firebase_Gift_Load();
    EXPECT_TRUE(gift.Gift_Check);
    return {gift.Gift_Index, gift.Gift_Value};
}

bool Occupied(int slot) { return SAVE_Script::LoadData_Get_Bool("FIREBASE_Gift_Save_Count_" + std::to_string(slot)); }

}  // namespace

class FirebaseGift : public AnalyticsFixture {};

TEST_F(FirebaseGift, AnEmptyStoreGivesAnEmptyRecord) {
    FIREBASE_GIFT_DATA gift = FIREBASE_GIFT_Script::Firebase_Gift_Load();
    EXPECT_FALSE(gift.Gift_Check);
    EXPECT_EQ(gift.Gift_Index, 0);
    EXPECT_EQ(gift.Gift_Value, 0);
}

// Slot 0 gets (1, 300) and slot 1 gets (3, 5). Taking one frees slot 0, so (4, 2) lands there and
// comes out before the older (3, 5).
TEST_F(FirebaseGift, AFreedLowSlotIsUsedAgainAndDeliveredFirst) {
    FIREBASE_GIFT_Script::Firebase_Gift_Save(1, 300);
    FIREBASE_GIFT_Script::Firebase_Gift_Save(3, 5);
    EXPECT_TRUE(Occupied(0));
    EXPECT_TRUE(Occupied(1));
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int("FIREBASE_Gift_Index_1"), 3);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int("FIREBASE_Gift_Value_1"), 5);

    EXPECT_EQ(Take(), std::make_pair(1, 300));
    EXPECT_FALSE(Occupied(0));
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int("FIREBASE_Gift_Value_0"), 300) << "freeing clears only the first key";

    FIREBASE_GIFT_Script::Firebase_Gift_Save(4, 2);
    EXPECT_EQ(Take(), std::make_pair(4, 2)) << "slot order, not arrival order";
    EXPECT_EQ(Take(), std::make_pair(3, 5));
    EXPECT_FALSE(FIREBASE_GIFT_Script::Firebase_Gift_Load().Gift_Check);
}

TEST_F(FirebaseGift, AFullStoreDropsTheNextGift) {
    for (int n = 0; n < FIREBASE_GIFT_Script::Gift_Save_MAX; ++n) FIREBASE_GIFT_Script::Firebase_Gift_Save(2, n);
    FIREBASE_GIFT_Script::Firebase_Gift_Save(1, 9999);
    EXPECT_FALSE(SAVE_Script::LoadData_Get_Int("FIREBASE_Gift_Value_100") == 9999);
    // The amounts 0, 1, 2 and so on differ from each other, so a lost, overwritten or reordered
    // gift shows up at once, and the 9999 gift would be left over for the check after the loop.
    for (int n = 0; n < FIREBASE_GIFT_Script::Gift_Save_MAX; ++n) ASSERT_EQ(Take(), std::make_pair(2, n));
    EXPECT_FALSE(FIREBASE_GIFT_Script::Firebase_Gift_Load().Gift_Check);
}

TEST_F(FirebaseGift, GiftsOutliveTheRun) {
    FIREBASE_GIFT_Script::Firebase_Gift_Save(2, 50);
    // Reopening the preferences from the same folder means the gift has to come from what was
    // written there.
    vq::prefs::Close();
    vq::prefs::Open(folder.string());
    EXPECT_EQ(Take(), std::make_pair(2, 50));
}

class FirebaseGiftPanel : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        Boot_Hub();
    }

    // Returns null when the template or its script is missing, so callers assert on the result
    // before using it.
    FIREBASE_GIFT_UI_Script* Place() {
        vq::GameObject* panel = Link_Script::i().Template_Load(Link_Script::MainMenu_Prefab, "FIREBASE_GIFT_UI_Panel");
        EXPECT_NE(panel, nullptr);
        return panel ? panel->GetComponent<FIREBASE_GIFT_UI_Script>() : nullptr;
    }
    int closed = 0;
};

TEST_F(FirebaseGiftPanel, ShowsOnlyTheGiftsRowWithItsAmount) {
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        FIREBASE_GIFT_UI_Script* panel = Place();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->Result_List_OJ.size(), 4u);
        ASSERT_EQ(panel->Reward_Num_Text.size(), 4u);
        panel->UI_Init(kind, 5 * kind, nullptr);
        // Kinds count from 1 and rows from 0: kind 3 must show row 2 alone, with the text "x15".
        for (int row = 0; row < 4; ++row) EXPECT_EQ(panel->Result_List_OJ[row]->activeSelf(), row == kind - 1) << "row " << row;
        ASSERT_NE(panel->Reward_Num_Text[kind - 1], nullptr);
        EXPECT_EQ(panel->Reward_Num_Text[kind - 1]->text(), "x" + std::to_string(5 * kind));
        vq::World::Main().Destroy(&panel->gameObject());
        Frames(1);
    }
}

TEST_F(FirebaseGiftPanel, AnUnknownKindShowsNoRowAndDoesNotCrash) {
    FIREBASE_GIFT_UI_Script* panel = Place();
    ASSERT_NE(panel, nullptr);
    panel->UI_Init(9, 1000, nullptr);
    for (vq::GameObject* row : panel->Result_List_OJ) EXPECT_FALSE(row->activeSelf());
}

TEST_F(FirebaseGiftPanel, OkAndTheBackKeyCloseItOnceOtherButtonsDoNothing) {
    FIREBASE_GIFT_UI_Script* panel = Place();
    ASSERT_NE(panel, nullptr);
    // The reference turns false once the panel is destroyed, so closing can be observed without
    // touching the raw pointer.
    vq::Ref<vq::GameObject> ref(&panel->gameObject());
    panel->UI_Init(2, 50, [this] { ++closed; });
    panel->Button_Up_Event("Exit_Button");
    panel->Button_Down_Event("All_Receive_Result_OK_Button");
    Frames(1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(closed, 0);
    panel->Button_Up_Event("All_Receive_Result_OK_Button");
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(closed, 1);

    panel = Place();
    ASSERT_NE(panel, nullptr);
    vq::Ref<vq::GameObject> second(&panel->gameObject());
    panel->UI_Init(1, 300, [this] { ++closed; });
    Frames(1);
    vq::Input::PushKey(vq::Key::Escape, true);
    Frames(2);
    EXPECT_FALSE(second);
    // One call per closed panel: the first panel brought the count to 1, the back key brings it to
    // 2.
    EXPECT_EQ(closed, 2);
}
