/*
 * Runs the bot from the engine's callbacks and decides each frame who gets to act. A listener
 * counts scene activations, and when Update sees a new count it sets up the stage or menu player
 * for that scene. An advertisement on screen comes before both players, and with Hands_Off set
 * neither acts. Stage and menu share one set of hands and reach the settings and remembered coins
 * through this object.
 */
#include "autoplay/AUTOPLAY_Script.h"

#include <algorithm>
#include <cstdio>

#include "autoplay/AUTOPLAY_HANDS.h"
#include "autoplay/AUTOPLAY_MENU.h"
#include "autoplay/AUTOPLAY_STAGE.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/outside/AdNetwork.h"
#include "platform/outside/AdOverlay.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace {

// Its own stream, apart from the game's: the bot's choices never shift the game's draws.
constexpr std::uint64_t Bot_Stream = 0x5eedb07ULL;

}  // namespace

// Stage refers to Hands, and Menu to both, so the members must stay declared in this order in the
// class.
AUTOPLAY_Script::AUTOPLAY_Script()
    : Hands(std::make_unique<AUTOPLAY_HANDS>()),
      Stage(std::make_unique<AUTOPLAY_STAGE>(*this, *Hands)),
      Menu(std::make_unique<AUTOPLAY_MENU>(*this, *Hands, *Stage)) {}

// Defined here because the header only declares the three classes, and unique_ptr needs their full
// types to delete them.
AUTOPLAY_Script::~AUTOPLAY_Script() = default;

// Flushed line by line, so a program reading the output through a pipe gets each line at once.
void AUTOPLAY_Script::Say(const std::string& line) {
    vq::log::Info(line);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Each call adds another listener, so a second call would count every scene twice.
void AUTOPLAY_Script::Count_Scenes() {
    vq::SceneManager::AddSceneActivatedListener([](const std::string&, const vq::Json&) { ++Scenes_Shown; });
}

void AUTOPLAY_Script::Awake() {
    Goal_Stage = vq::settings::GetInt("autoplay.goal_stage", 0);
    Fight = vq::settings::GetBool("autoplay.fight", true);
    Retry_Limit = vq::settings::GetInt("autoplay.retry_limit", 3);
    Hands_Off = vq::settings::GetBool("autoplay.hands_off", false);
    vq::log::Info("autoplay: playing, goal stage " + std::to_string(Goal_Stage) + (Fight ? "" : ", not fighting"));
}

// The scene check comes before the early return, so a new scene is still set up while an
// advertisement is showing.
void AUTOPLAY_Script::Update() {
    Hands->Frame();
    const std::string& scene = vq::SceneManager::activeSceneName();
    bool in_map = scene.rfind("Map_Scene_", 0) == 0;
    // A scene shown anew (a retry loads the same one again).
    if (Scenes_Shown != Scene_Seen) {
        // The run's seed and the stage a map opened from the command line plays: the command
        // line reaches the engine only once it runs, after this component woke.
        if (Scene_Seen < 0) {
            const vq::EngineOptions& options = vq::Engine::Main().options();
            Bot_Random.Seed(options.seed.value_or(1) ^ Bot_Stream);
            Stage->Last_Stage = std::max(1, options.stage);
        }
        Scene_Seen = Scenes_Shown;
        if (in_map) Stage->Enter();
        else Menu->Enter();
        Hands->Lift_All();
    }
    Tell_Front_Panel();
    if (Hands_Off || Advertisement_Operation()) return;
    float dt = vq::Time::unscaledDeltaTime();
    if (in_map) Stage->Frame(dt);
    else if (scene == "1_MainMenu_Scene") Menu->Frame(dt);
}

// A tap takes two frames: one call touches, the next lifts. Close_Tapped then prevents a second
// tap until no advertisement is showing.
bool AUTOPLAY_Script::Advertisement_Operation() {
    std::optional<vq::ShowingAd> ad = vq::AdNetwork::Shared().Showing();
    if (Hands->Down(Close_Finger)) {
        Hands->Lift(Close_Finger);
        return ad.has_value();
    }
    if (!ad) {
        Close_Tapped = false;
        return false;
    }
    // A rewarded video pays only when played through, and an interstitial closes only then.
    if (Close_Tapped || !ad->canClose || ad->secondsLeft > 0) return true;
    Close_Tapped = true;
    vq::Rect close = vq::AdOverlay::CloseButton(static_cast<float>(vq::Screen::width()), static_cast<float>(vq::Screen::height()));
    Say("autoplay: closes the " + std::string(vq::AdKindName(ad->kind)) + " advertisement at frame " + std::to_string(vq::Time::frameCount()));
    Hands->Touch(Close_Finger, {close.x + close.width / 2, close.y + close.height / 2});
    return true;
}

// Logs only when the name changes. No panel counts as an empty name, so one that goes and comes
// back is logged again.
void AUTOPLAY_Script::Tell_Front_Panel() {
    vq::GameObject* front = AUTOPLAY_HANDS::Front_Panel();
    std::string name = front ? front->name() : "";
    if (name == Front_Panel_Name) return;
    Front_Panel_Name = name;
    if (!name.empty()) vq::log::Info("autoplay: on top " + name + " at frame " + std::to_string(vq::Time::frameCount()));
}
