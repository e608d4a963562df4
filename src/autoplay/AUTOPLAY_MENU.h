#pragma once
// The bot in the main menu: it reads the panel on top and answers it as a player would. It
// visits the shop whenever it has earned coins since the last visit and buys what it can
// afford, spins the lucky draw when it has the gold, picks the first playable stage, closes
// dialogs, and quits through the quit dialog once the goal stage is cleared.
#include <string>

namespace vq {
class GameObject;
}
class AUTOPLAY_HANDS;
class AUTOPLAY_Script;
class AUTOPLAY_STAGE;

class AUTOPLAY_MENU {
public:
    AUTOPLAY_MENU(AUTOPLAY_Script& Bot, AUTOPLAY_HANDS& Hands, AUTOPLAY_STAGE& Stage) : Bot(Bot), Hands(Hands), Stage(Stage) {}

    /// The menu scene has just been shown.
    void Enter();
    void Frame(float dt);

    int Weapons_Bought = 0;

private:
    /// One answer to the panel on top; false when it had nothing to press.
    bool Answer(vq::GameObject& Panel);
    bool Home(vq::GameObject& Panel);
    bool Stage_Select(vq::GameObject& Panel);
    bool Shop(vq::GameObject& Panel);
    bool Lucky_Draw(vq::GameObject& Panel);
    bool Goal_Reached() const;
    static int Number_In(vq::GameObject& Panel, const char* Label, int Fallback);

    AUTOPLAY_Script& Bot;
    AUTOPLAY_HANDS& Hands;
    AUTOPLAY_STAGE& Stage;

    std::string Front_Name;
    float Wait = 0;
    float Stuck = 0;
    bool Shop_Done = false;
    bool Draw_Done = false;
    bool Spun = false;
    int Shop_Steps = 0;
    int Cheapest_This_Visit = -1;  // the cheapest coin price seen on this walk through the shop
    int Coins_At_Last_Shop = 0;
    int Gold_Seen = 0;
    bool Quitting = false;
};
