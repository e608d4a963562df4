#pragma once
// A bot that plays the game the way a person does: it only looks at the screen and the world
// (active objects, the view camera, the interface's texts) and only acts through the input
// layer (touches, keys and presses of buttons by their object names). Deterministic for a
// given --seed. It lives on a surviving object and picks its job from the scene on show.
//
// Settings that steer it (--set NAME=VALUE):
//   autoplay.goal_stage   after clearing this stage it goes home, shops and quits (0: never)
//   autoplay.fight        false: stands still and never shoots (to lose on purpose)
//   autoplay.retry_limit  game overs in a row before it goes home instead of retrying
//   autoplay.hands_off    true: only watches, and logs each panel that comes on top
#include <memory>
#include <string>

#include "platform/core/Random.h"
#include "platform/scene/Component.h"

class AUTOPLAY_HANDS;
class AUTOPLAY_STAGE;
class AUTOPLAY_MENU;

class AUTOPLAY_Script : public vq::Component {
public:
    /// Starts counting scene activations; once, before the first scene.
    static void Count_Scenes();

    AUTOPLAY_Script();
    ~AUTOPLAY_Script() override;

    void Awake() override;
    void Update() override;

    /// A line for the log and for standard output, where scripts and tests read the run.
    static void Say(const std::string& line);

    /// The bot's own random source, seeded from --seed.
    vq::Random& Random() { return Bot_Random; }

    int Goal_Stage = 0;
    bool Fight = true;
    int Retry_Limit = 3;
    bool Hands_Off = false;

    /// What the player remembers between screens: the coins last seen (plus what was won since)
    /// and the cheapest coin price seen in the shop (-1: not looked yet).
    int Coins_Known = 0;
    int Cheapest_Price = -1;
    /// Cleared stages to play again for their coins before the next new one.
    int Replays_Wanted = 0;

private:
    /// An advertisement over the game: watched to its end as a player would, then closed with a
    /// tap on its close button. True while it is on screen (nothing else is played then).
    bool Advertisement_Operation();
    void Tell_Front_Panel();

    /// The finger that taps an advertisement's close button.
    static constexpr int Close_Finger = 9;
    bool Close_Tapped = false;

    static inline long Scenes_Shown = 0;

    vq::Random Bot_Random;
    std::string Front_Panel_Name;
    std::unique_ptr<AUTOPLAY_HANDS> Hands;
    std::unique_ptr<AUTOPLAY_STAGE> Stage;
    std::unique_ptr<AUTOPLAY_MENU> Menu;
    long Scene_Seen = -1;  // which of the scenes shown the bot last set out in
};
