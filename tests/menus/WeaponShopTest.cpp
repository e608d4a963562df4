/*
 * Checks the weapon shop as reached from the main menu: paging, what each weapon offers, buying
 * with coins or gold, the figures and the ways out. The shop pages by position in the display's
 * list, while weapons are known by an index such as 10001, and Weapon_OJ_Index turns the one into
 * the other. Tests read the result from the panel, the user's balance and the save, and change
 * weapons and balances directly to set a scene. Such changes last from one case of a loop to the
 * next, so a loop that buys has to undo them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "data/ALLDATA.h"
#include "data/SAVE_Script.h"
#include "menus/APP_QUIT_Script.h"
#include "menus/GUN_SHOP_Script.h"
#include "menus/LUCKY_DRAW_UI_Script.h"
#include "menus/MAINMENU_UI_Script.h"
#include "menus/MenuFixture.h"
#include "menus/WEAPON_STATS_UI_Script.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "player/PLAYER_Script.h"
#include "weapons/WEAPON_OJ_Script.h"
#include "weapons/WEAPON_Script.h"

namespace {

class WeaponShop : public MenuFixture {
protected:
    // Builds the menu anew and goes in through the weapon button, so a reference from an earlier
    // call should not be used after the next one.
    GUN_SHOP_Script& Open() {
        Open_Menu();
        Release(*Find<MAINMENU_UI_Script>(), "Weapon_Button");
        GUN_SHOP_Script* shop = Find<GUN_SHOP_Script>();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }

    static MAINMENU_Script& Menu() { return *Find<MAINMENU_Script>(); }
    static WEAPON_Script& Weapon(int index) { return *Menu().Player_Script->Weapon_Script.at(index); }
    // Searches by Weapon_Index because the models are not looked up by position here. It returns a
    // reference and so has nothing to give back for an unknown index, hence the exception, which
    // fails the test.
    static vq::GameObject& Weapon_Display_Model(int index) {
        for (vq::GameObject* model : Menu().Weapon_OJ_Script->Weapon_OJ)
            if (model->GetComponent<WEAPON_Script>()->Weapon_Index == index) return *model;
        throw std::runtime_error("no display model");
    }

    /// Pages right until the weapon with that index is on show.
    static void Page_To(GUN_SHOP_Script& shop, int index) {
        // Only pages to the right, so a test has to visit its weapons in display order. The second
        // condition ends the loop on the last page; without it an index that is not in the list
        // would loop forever, and now the ASSERT_ reports it.
        while (Menu().Weapon_OJ_Script->Weapon_OJ_Index(shop.Now_List()) != index && shop.Now_List() < ALLDATA::WEAPON_MAX - 1)
            Release(shop, "Right_Button");
        ASSERT_EQ(Menu().Weapon_OJ_Script->Weapon_OJ_Index(shop.Now_List()), index);
    }

    /// Which of the three buttons the weapon on show offers: "coin+gold", "lucky" or "none".
    static std::string Offer(const GUN_SHOP_Script& shop) {
        // Coins and gold are offered together or not at all, and never beside the lucky draw. Any
        // other combination gives "mixed", which no test expects.
        const bool coin = Shown(shop.Weapon_Coin_Button_OJ), gold = Shown(shop.Weapon_Gold_Button_OJ), lucky = Shown(shop.Lucky_Draw_Button_OJ);
        if (coin && gold && !lucky) return "coin+gold";
        if (lucky && !coin && !gold) return "lucky";
        if (!coin && !gold && !lucky) return "none";
        return "mixed";
    }
};

TEST_F(WeaponShop, PagesTheWholeCatalogueAndStopsAtBothEnds) {
    GUN_SHOP_Script& shop = Open();
    EXPECT_EQ(shop.Now_List(), 0);
    EXPECT_FALSE(Shown(shop.Left_Button_OJ));
    EXPECT_TRUE(Shown(shop.Right_Button_OJ));
    // The hidden button is pressed all the same: the limit has to hold in the handler and not only
    // through the button's visibility.
    Release(shop, "Left_Button");
    EXPECT_EQ(shop.Now_List(), 0);
    // Sixteen presses from position 0 visit positions 1 to 16, so the catalogue has 17 weapons.
    for (int n = 1; n <= 16; ++n) {
        Release(shop, "Right_Button");
        ASSERT_EQ(shop.Now_List(), n);
        const int index = Menu().Weapon_OJ_Script->Weapon_OJ_Index(n);
        EXPECT_EQ(shop.Weapon_Name_Text->text(), Weapon(index).Weapon_Name);
        // The weapon's index is also the key of its description among the texts.
        EXPECT_EQ(shop.Weapon_Info_Text->text(), Link_Script::i().Text_Data(index));
        EXPECT_TRUE(Shown(&Weapon_Display_Model(index))) << "the display turns the weapon on show";
    }
    EXPECT_FALSE(Shown(shop.Right_Button_OJ));
    EXPECT_TRUE(Shown(shop.Left_Button_OJ));
    Release(shop, "Right_Button");
    EXPECT_EQ(shop.Now_List(), 16);
}

TEST_F(WeaponShop, EachWeaponOffersWhatItsStateAllows) {
    GUN_SHOP_Script& shop = Open();
    EXPECT_EQ(Offer(shop), "none") << "the starting weapon is owned";
    Page_To(shop, 10001);
    EXPECT_EQ(Offer(shop), "coin+gold");
    // Coins are written with thousands separators and gold as a plain number.
    EXPECT_EQ(shop.Coin_Price_Text->text(), Link_Script::i().String_Format(STRING_FORMAT::INTEGER_COMMA, Weapon(10001).Coin_Buy_Price));
    EXPECT_EQ(shop.Gold_Price_Text->text(), std::to_string(Weapon(10001).Gold_Buy_Price));
    Page_To(shop, ALLDATA::LUCKY_1_WEAPON_INDEX);
    EXPECT_EQ(Offer(shop), "lucky");
    Page_To(shop, ALLDATA::LUCKY_2_WEAPON_INDEX);
    EXPECT_EQ(Offer(shop), "lucky");
}

TEST_F(WeaponShop, TheExactBalanceBuysAndEquipsTheWeapon) {
    struct Case { const char* button; bool coins; };
    for (Case c : {Case{"Weapon_Coin_Button", true}, Case{"Weapon_Gold_Button", false}}) {
        SCOPED_TRACE(c.button);
        GUN_SHOP_Script& shop = Open();
        Page_To(shop, 10001);
        WEAPON_Script& weapon = Weapon(10001);
        // Prices are set after the page is drawn, so the question and the charge must go by the
        // weapon's values at the press.
        weapon.Coin_Buy_Price = 3000;
        weapon.Gold_Buy_Price = 30;
        // The balance matches the price exactly, which shows that equal is enough. The other
        // currency is zero, so a charge to the wrong one could not go unseen.
        User().User_Coin = c.coins ? 3000 : 0;
        User().User_Gold = c.coins ? 0 : 30;
        services->Events.clear();
        Release(shop, c.button);
        ASSERT_TRUE(Shown(shop.Buy_Confirm_Panel_OJ)) << "the purchase asks first";
        EXPECT_EQ(shop.Buy_Confirm_Text->text(), c.coins ? "Buy Desert Eagle for 3,000 coins?" : "Buy Desert Eagle for 30 gold?");
        EXPECT_EQ(User().User_Coin + User().User_Gold, c.coins ? 3000 : 30) << "nothing is spent before the answer";
        // Read just before the answer, so that only the flushes of the purchase count. One flush
        // means the file can't hold the payment without the weapon, or the weapon without the
        // payment, if the game ends in between.
        const std::uint64_t flushes = vq::prefs::Store().Flushes();
        Release(shop, "Buy_Confirm_Yes_Button");
        EXPECT_EQ(vq::prefs::Store().Flushes(), flushes + 1) << "the price and the weapon reach the file in one step";
        EXPECT_FALSE(Shown(shop.Buy_Confirm_Panel_OJ));
        EXPECT_EQ(User().User_Coin, 0);
        EXPECT_EQ(User().User_Gold, 0);
        EXPECT_EQ(User().Now_Weapon_Index, 10001);
        EXPECT_EQ(weapon.Weapon_Unlock_State, 1);
        // Asks the save itself, as the field above only proves the change in memory.
        EXPECT_EQ(SAVE_Script::LoadData_Get_Int(WEAPON_Script::Unlock_State_Key(10001)), 1);
        EXPECT_EQ(Offer(shop), "none");
        // Comparing the whole list also rules out a second event for the same purchase.
        EXPECT_EQ(services->Events, std::vector<std::string>{std::string(c.coins ? "Weapon_Buy_Coin_" : "Weapon_Buy_Gold_") + "Desert Eagle"});
        User().Player_Data_Load();
        EXPECT_EQ(User().Now_Weapon_Index, 10001) << "saved";
        // Undoes the purchase for the second case: the weapon is locked again and 10000, the
        // starting weapon, is back in hand and saved. Otherwise the gold case would open on an
        // owned weapon with nothing to buy.
        weapon.Weapon_Data_Reset();
        User().Now_Weapon_Index = 10000;
        User().Player_Data_Save();
    }
}

TEST_F(WeaponShop, DecliningThePurchaseSpendsNothing) {
    struct Case { const char* answer; };
    for (Case c : {Case{"Buy_Confirm_No_Button"}, Case{"back key"}}) {
        SCOPED_TRACE(c.answer);
        GUN_SHOP_Script& shop = Open();
        Page_To(shop, 10001);
        // There is enough money, so only the answer can stop the purchase.
        User().User_Coin = Weapon(10001).Coin_Buy_Price;
        Release(shop, "Weapon_Coin_Button");
        ASSERT_TRUE(Shown(shop.Buy_Confirm_Panel_OJ));
        if (std::string(c.answer) == "back key") Back_Key();
        else Release(shop, c.answer);
        EXPECT_FALSE(Shown(shop.Buy_Confirm_Panel_OJ));
        EXPECT_EQ(User().User_Coin, Weapon(10001).Coin_Buy_Price);
        // -1 marks a weapon that is not owned; buying sets it to 1.
        EXPECT_EQ(Weapon(10001).Weapon_Unlock_State, -1);
        EXPECT_EQ(Offer(shop), "coin+gold");
        EXPECT_EQ(Find<APP_QUIT_Script>(), nullptr) << "the back key answered the question, not the shop";
    }
}

TEST_F(WeaponShop, TheWeaponOnShowSaysWhetherItIsOwnedOrEquipped) {
    GUN_SHOP_Script& shop = Open();
    // An equipped weapon is owned too but shows only the equipped label, so "both" counts as a
    // failure.
    auto label = [&shop] {
        const bool owned = Shown(shop.Owned_Label_OJ), equipped = Shown(shop.Equipped_Label_OJ);
        return owned && equipped ? "both" : owned ? "owned" : equipped ? "equipped" : "none";
    };
    EXPECT_STREQ(label(), "equipped") << "the starting weapon is in hand";
    Page_To(shop, 10001);
    EXPECT_STREQ(label(), "none") << "not bought yet";
    User().User_Coin = Weapon(10001).Coin_Buy_Price;
    Release(shop, "Weapon_Coin_Button");
    Release(shop, "Buy_Confirm_Yes_Button");
    EXPECT_STREQ(label(), "equipped") << "a weapon bought is equipped";
    // One page back is the starting weapon, still owned but no longer in hand since the purchase.
    Release(shop, "Left_Button");
    EXPECT_STREQ(label(), "owned");
}

TEST_F(WeaponShop, FiguresShowTheWeaponAgainstTheBestOfTheCatalogue) {
    GUN_SHOP_Script& shop = Open();
    ASSERT_NE(shop.Weapon_Stats_Script, nullptr);
    const WEAPON_STATS_UI_Script& stats = *shop.Weapon_Stats_Script;
    struct Case { int weapon; const char* damage; const char* rate; const char* magazine; const char* reserve; };
    // Damage is for a whole shot: the 800 of 10007 is eight pellets of 100. The rows are in
    // display order, as Page_To can't go back.
    const Case cases[] = {
        {10000, "25", "200/min", "7", "105"},
        {10007, "800", "71/min", "6", "54"},  // a shotgun blast is eight pellets
        {10012, "140", "750/min", "100", "600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        Page_To(shop, c.weapon);
        EXPECT_EQ(stats.Figure_Text[WEAPON_STATS_UI_Script::DAMAGE]->text(), c.damage);
        EXPECT_EQ(stats.Figure_Text[WEAPON_STATS_UI_Script::FIRE_RATE]->text(), c.rate);
        EXPECT_EQ(stats.Figure_Text[WEAPON_STATS_UI_Script::MAGAZINE]->text(), c.magazine);
        EXPECT_EQ(stats.Figure_Text[WEAPON_STATS_UI_Script::RESERVE]->text(), c.reserve);
    }
    // The loop ends on 10012, so these bars are its own. A bar is the weapon's figure against the
    // best in the catalogue, and its 100 rounds are that best, hence exactly 1.
    EXPECT_FLOAT_EQ(stats.Bar_Img[WEAPON_STATS_UI_Script::MAGAZINE]->fillAmount(), 1.0f) << "the M249 holds the most rounds";
    EXPECT_FLOAT_EQ(stats.Bar_Img[WEAPON_STATS_UI_Script::RESERVE]->fillAmount(), 1.0f);
    const float rate = stats.Bar_Img[WEAPON_STATS_UI_Script::FIRE_RATE]->fillAmount();
    // More than half and less than full: 750 shots a minute are beaten by another weapon, but by
    // less than double.
    EXPECT_GT(rate, 0.5f);
    EXPECT_LT(rate, 1.0f) << "the P90 fires faster";
    Page_To(shop, 10015);
    EXPECT_FLOAT_EQ(stats.Bar_Img[WEAPON_STATS_UI_Script::DAMAGE]->fillAmount(), 1.0f) << "the rocket hits hardest";
    // One round against a best of 100 is a very short bar, but it must not vanish.
    EXPECT_GT(stats.Bar_Img[WEAPON_STATS_UI_Script::MAGAZINE]->fillAmount(), 0.0f) << "one round still shows";
}

TEST_F(WeaponShop, OneShortShowsTheNoticeWhichTheBackKeyCloses) {
    struct Case { const char* button; bool coins; };
    for (Case c : {Case{"Weapon_Coin_Button", true}, Case{"Weapon_Gold_Button", false}}) {
        SCOPED_TRACE(c.button);
        GUN_SHOP_Script& shop = Open();
        Page_To(shop, 10001);
        Weapon(10001).Coin_Buy_Price = 3000;
        Weapon(10001).Gold_Buy_Price = 30;
        // Each balance is one below its price, 2999 against 3000 and 29 against 30, the closest
        // miss there is.
        User().User_Coin = 2999;
        User().User_Gold = 29;
        Release(shop, c.button);
        // Each currency has its own notice, so the coin button must not bring up the one for gold.
        vq::GameObject* notice = c.coins ? shop.Empty_Coin_Panel_OJ : shop.Empty_Gold_Panel_OJ;
        EXPECT_TRUE(Shown(notice));
        EXPECT_EQ(User().User_Coin, 2999);
        EXPECT_EQ(User().User_Gold, 29);
        EXPECT_EQ(Weapon(10001).Weapon_Unlock_State, -1);
        EXPECT_TRUE(services->Events.empty());
        Back_Key();
        EXPECT_FALSE(Shown(notice));
        EXPECT_EQ(Find<APP_QUIT_Script>(), nullptr) << "the back key closed the notice, not the shop";
        // With the notice gone the same key reaches the shop again and opens the quit dialog.
        Back_Key();
        EXPECT_EQ(Count<APP_QUIT_Script>(), 1);
    }
}

TEST_F(WeaponShop, ALuckyDrawWeaponWonThereShowsOwnedOnReturn) {
    GUN_SHOP_Script& shop = Open();
    Page_To(shop, ALLDATA::LUCKY_2_WEAPON_INDEX);
    Release(shop, "Lucky_Draw_Button");
    LUCKY_DRAW_UI_Script* draw = Find<LUCKY_DRAW_UI_Script>();
    ASSERT_NE(draw, nullptr) << "the lucky draw lies over the shop";
    EXPECT_NE(Find<GUN_SHOP_Script>(), nullptr);
    // Stands in for a win, as a real draw would depend on chance. Nothing tells the shop about it;
    // it has to look again when the draw closes, and the offer goes from "lucky" to "none".
    Weapon(ALLDATA::LUCKY_2_WEAPON_INDEX).Weapon_Unlock_State = 1;
    Release(*draw, "Exit_Button");
    EXPECT_EQ(Find<LUCKY_DRAW_UI_Script>(), nullptr);
    EXPECT_EQ(Offer(shop), "none");
}

TEST_F(WeaponShop, TheNavigationButtonsReplaceTheShop) {
    struct Case { const char* button; bool stays; };
    // The weapon button leads to the screen already open, so the shop stays. "Other" is no button
    // the shop knows and must be ignored.
    for (Case c : {Case{"Home_Button", false}, Case{"Play_Button", false}, Case{"Weapon_Button", true}, Case{"Other", true}}) {
        Release(Open(), c.button);
        EXPECT_EQ(Find<GUN_SHOP_Script>() != nullptr, c.stays) << c.button;
    }
}

}  // namespace
