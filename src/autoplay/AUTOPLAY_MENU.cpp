/*
 * Plays the menus one press at a time. Frame finds the front panel and Answer hands it to a
 * handler chosen by the panel's name. True from a handler means that it pressed something or is
 * content to wait; false lets the stuck timer run on toward the back key. The handlers pass what
 * they learn, such as coins and the cheapest price, through Bot, and the stage being played
 * through Stage. Enter has to come first in each stay, to allow a new shop visit and draw.
 */
#include "autoplay/AUTOPLAY_MENU.h"

#include <string>
#include <vector>

#include "autoplay/AUTOPLAY_EYES.h"
#include "autoplay/AUTOPLAY_HANDS.h"
#include "autoplay/AUTOPLAY_STAGE.h"
#include "autoplay/AUTOPLAY_Script.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"

namespace {

constexpr float Read_Seconds = 0.4f;
constexpr float Between_Presses = 0.3f;
constexpr float Stuck_Seconds = 6.0f;
constexpr int Lucky_Draw_Price = 5;
constexpr int Stages_Per_Area = 20;

}  // namespace

void AUTOPLAY_MENU::Enter() {
    // An empty name makes the first panel count as new, so Frame also resets the counters of a
    // single visit. The coins at the last shop visit and the weapons bought are kept.
    Front_Name.clear();
    Wait = 0;
    Stuck = 0;
    Shop_Done = false;
    Draw_Done = false;
}

void AUTOPLAY_MENU::Frame(float dt) {
    Wait -= dt;
    if (Wait > 0) return;
    vq::GameObject* front = AUTOPLAY_HANDS::Front_Panel();
    if (!front) return;
    // Panels are told apart by name alone. The values reset below belong to one visit to a panel.
    if (front->name() != Front_Name) {
        // A new panel: look at it before touching it.
        Front_Name = front->name();
        Stuck = 0;
        Shop_Steps = 0;
        Cheapest_This_Visit = -1;
        Spun = false;
        Wait = Read_Seconds;
        return;
    }
    if (Answer(*front)) {
        Stuck = 0;
        Wait = Between_Presses;
        return;
    }
    // Time counts only while no press is being waited out and no handler succeeds. On an unknown
    // panel the back key thus comes after about 0.4 + 6 seconds.
    Stuck += dt;
    if (Stuck > Stuck_Seconds) {
        // A panel the bot does not know: the back key closes what the player cannot read.
        Hands.Back_Key();
        Stuck = 0;
    }
}

bool AUTOPLAY_MENU::Answer(vq::GameObject& Panel) {
    const std::string& name = Panel.name();
    if (name == "MAINMENU_UI_Panel") return Home(Panel);
    if (name == "STAGE_SELECT_UI_Panel") return Stage_Select(Panel);
    if (name == "WEAPON_SHOP_UI_Panel") return Shop(Panel);
    if (name == "LUCKY_DRAW_UI_Panel") return Lucky_Draw(Panel);
    // Quitting is set only once Home has pressed the quit button at the goal; if the question
    // comes up otherwise, the bot stays in the game.
    if (name == "APP_QUIT_UI_Panel") return Hands.Press_In(Panel, Quitting ? "Yes_Button" : "No_Button");
    if (name == "REVIEW_UI_Panel") return Hands.Press_In(Panel, "Left_Button");
    if (name == "FIREBASE_GIFT_UI_Panel") return Hands.Press_In(Panel, "All_Receive_Result_OK_Button");
    // For panels without a handler of their own, the first of these buttons that can be pressed
    // closes them.
    for (const char* close : {"OK_Button", "Exit_Button", "Compleat_OK_Button"})
        if (Hands.Press_In(Panel, close)) return true;
    return false;
}

bool AUTOPLAY_MENU::Home(vq::GameObject& Panel) {
    int coins = Number_In(Panel, "Coin_Text", 0);
    Bot.Coins_Known = coins;
    // When the label cannot be read, the last known gold stands.
    Gold_Seen = Number_In(Panel, "Gold_Text", Gold_Seen);
    // The shop is worth a visit only with more coins than at the last one. What is kept is the
    // amount on entering, not what was left after buying.
    if (!Shop_Done && coins > Coins_At_Last_Shop && Hands.Press_In(Panel, "Weapon_Button")) {
        Shop_Done = true;
        Coins_At_Last_Shop = coins;
        return true;
    }
    if (!Draw_Done && Gold_Seen >= Lucky_Draw_Price && Hands.Press_In(Panel, "Lucky_Draw_Button")) {
        Draw_Done = true;
        return true;
    }
    // Checked after shop and draw, so these get their turn before the bot quits.
    if (Goal_Reached()) {
        if (!Hands.Press_In(Panel, "APP_QUIT_Button")) return false;
        Quitting = true;
        AUTOPLAY_Script::Say("autoplay: goal reached, " + std::to_string(Stage.Cleared_Count) + " stages cleared, " + std::to_string(Weapons_Bought) +
            " weapons bought, quitting");
        return true;
    }
    return Hands.Press_In(Panel, "Play_Button");
}

bool AUTOPLAY_MENU::Stage_Select(vq::GameObject& Panel) {
    if (Goal_Reached()) return Hands.Press_In(Panel, "Home_Button");
    std::vector<int> cleared;
    int open = 0;
    // Stops at the first open entry, so the cleared list holds only entries before it: with 1 to 3
    // cleared and 4 open, it is 1, 2, 3.
    for (int entry = 1; entry <= Stages_Per_Area && !open; ++entry) {
        std::string button = "List_Button_" + std::to_string(entry);
        if (AUTOPLAY_HANDS::Visible_In(Panel, button + "_Open")) open = entry;
        else if (AUTOPLAY_HANDS::Visible_In(Panel, button + "_Clear")) cleared.push_back(entry);
    }
    // With no open entry on show, the list is moved on first; replaying is considered only when
    // that press fails.
    if (!open && Hands.Press_In(Panel, "Down_Button")) return true;
    // The first stage not cleared yet; or, when coins are wanted (or nothing is left to clear),
    // one cleared already: for coins the hardest on show, which pays most.
    bool again = !open || (Bot.Replays_Wanted > 0 && !cleared.empty());
    // Nothing here can be played, so the stuck timer is left to run.
    if (again && cleared.empty()) return false;
    // With 1 to 3 cleared and 4 open, the bot takes 4, or 3 when replays are wanted. The random
    // pick is for when nothing is open and no replay is wanted.
    int entry = !again ? open : Bot.Replays_Wanted > 0 ? cleared.back()
                                 : cleared[static_cast<std::size_t>(Bot.Random().Range(0, static_cast<int>(cleared.size())))];
    std::string button = "List_Button_" + std::to_string(entry);
    if (!Hands.Press_In(Panel, button)) return false;
    // Used up only after the press has worked, so a covered button costs no replay.
    if (again && Bot.Replays_Wanted > 0) --Bot.Replays_Wanted;
    // The entry is just a place in the list; the stage's real number is read from its label.
    Stage.Last_Stage = Number_In(Panel, (button + "_Num").c_str(), Stage.Last_Stage);
    AUTOPLAY_Script::Say("autoplay: playing stage " + std::to_string(Stage.Last_Stage) + (again ? " again" : " from frame " + std::to_string(vq::Time::frameCount())));
    return true;
}

bool AUTOPLAY_MENU::Shop(vq::GameObject& Panel) {
    // The shop asks before it spends: the bot agrees to the purchase it chose.
    for (const char* answer : {"Buy_Confirm_Yes_Button", "Empty_Coin_OK_Button", "Empty_Gold_OK_Button"})
        if (Hands.Press_In(Panel, answer)) return true;
    int coins = Number_In(Panel, "Coin_Text", 0);
    int gold = Number_In(Panel, "Gold_Text", 0);
    std::string weapon;
    if (vq::GameObject* label = AUTOPLAY_HANDS::Visible_In(Panel, "Weapon_Name_Text"))
        if (vq::UiText* text = label->GetComponent<vq::UiText>()) weapon = text->text();
    // -1 stands for no coin offer on this weapon.
    int coin_price = AUTOPLAY_HANDS::Visible_In(Panel, "Weapon_Coin_Button") ? Number_In(Panel, "Coin_Price_Text", -1) : -1;
    // A negative Cheapest_This_Visit means that no price has been seen yet. Prices the bot cannot
    // pay count too.
    if (coin_price > 0 && (Cheapest_This_Visit < 0 || coin_price < Cheapest_This_Visit)) Cheapest_This_Visit = coin_price;
    if (coin_price >= 0 && coins >= coin_price && AUTOPLAY_HANDS::Visible_In(Panel, "Weapon_Coin_Button")) {
        if (!Hands.Press_In(Panel, "Weapon_Coin_Button")) return false;
        ++Weapons_Bought;
        AUTOPLAY_Script::Say("autoplay: bought " + weapon + " for " + std::to_string(coin_price) + " coins");
        return true;
    }
    // Gold is considered only when coins could not buy the weapon on show.
    int gold_price = Number_In(Panel, "Gold_Price_Text", -1);
    if (gold_price > 0 && gold >= gold_price && AUTOPLAY_HANDS::Visible_In(Panel, "Weapon_Gold_Button")) {
        if (!Hands.Press_In(Panel, "Weapon_Gold_Button")) return false;
        ++Weapons_Bought;
        AUTOPLAY_Script::Say("autoplay: bought " + weapon + " for " + std::to_string(gold_price) + " gold");
        return true;
    }
    // The limit of 32 steps ends the visit even if the list wraps around. At 0.3 seconds a press,
    // browsing takes at least 9.6 seconds when the limit is reached.
    if (Shop_Steps < 32 && Hands.Press_In(Panel, "Right_Button")) {
        ++Shop_Steps;
        return true;
    }
    // Handed over only at the end of browsing; it is -1 when no coin price was shown.
    Bot.Cheapest_Price = Cheapest_This_Visit;
    Bot.Coins_Known = coins;
    return Hands.Press_In(Panel, "Home_Button");
}

bool AUTOPLAY_MENU::Lucky_Draw(vq::GameObject& Panel) {
    if (AUTOPLAY_HANDS::Visible_In(Panel, "Result_OK_Button")) {
        if (vq::GameObject* label = AUTOPLAY_HANDS::Visible_In(Panel, "Get_Num_Text"))
            if (vq::UiText* text = label->GetComponent<vq::UiText>()) AUTOPLAY_Script::Say("autoplay: lucky draw paid " + text->text());
        return Hands.Press_In(Panel, "Result_OK_Button");
    }
    if (Hands.Press_In(Panel, "Empty_Gold_OK_Button")) return true;
    // One spin per visit. The price is taken off Gold_Seen by hand, since the label is read only
    // in Home: 12 gold becomes 7.
    if (!Spun && Gold_Seen >= Lucky_Draw_Price && AUTOPLAY_HANDS::Visible_In(Panel, "Gold_Draw_Button")) {
        Spun = true;
        Gold_Seen -= Lucky_Draw_Price;
        return Hands.Press_In(Panel, "Gold_Draw_Button");
    }
    bool spinning = !AUTOPLAY_HANDS::Visible_In(Panel, "Gold_Draw_Button") && !AUTOPLAY_HANDS::Visible_In(Panel, "AD_Draw_Button");
    // Counting the wait as an answer keeps the stuck timer at zero, so the back key does not cut
    // the spin short.
    if (spinning) return true;  // watching the wheel
    return Hands.Press_In(Panel, "Exit_Button");
}

// A goal of zero or less means there is none, and the bot plays on without quitting.
bool AUTOPLAY_MENU::Goal_Reached() const { return Bot.Goal_Stage > 0 && Stage.Highest_Cleared >= Bot.Goal_Stage; }

// Searches inside the panel, unlike AUTOPLAY_EYES::Number, so a label of the same name on another
// panel is not read by mistake.
int AUTOPLAY_MENU::Number_In(vq::GameObject& Panel, const char* Label, int Fallback) {
    vq::GameObject* label = AUTOPLAY_HANDS::Visible_In(Panel, Label);
    vq::UiText* text = label ? label->GetComponent<vq::UiText>() : nullptr;
    if (!text) return Fallback;
    std::vector<int> numbers = AUTOPLAY_EYES::Numbers(text->text());
    return numbers.empty() ? Fallback : numbers.front();
}
