/*
 * Holds the next scene back behind a gauge until the hub's services run and the gauge is full.
 * Update waits for the hub, then starts one loading routine. Each frame that routine passes the
 * engine's progress through Gauge_Step into Loading_Value, which Gauge_View draws and which
 * decides when the scene may appear.
 */
#include "app/FIRST_Script.h"

#include <algorithm>

#include "app/Link_Script.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(FIRST_Script);

namespace {

// From this progress on the gauge aims for 1, and the routine waits for the gauge instead of the
// load.
constexpr float kHeldProgress = 0.9f;

// a + (b - a) t with t clamped to 0..1; exactly b once t reaches 1.
float Lerp_Clamped(float a, float b, float t) {
    if (t >= 1) return b;
    return a + (b - a) * std::max(0.0f, t);
}

}  // namespace

void FIRST_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Title_UI_Panel_OJ = context.Object(fields, "Title_UI_Panel_OJ");
    // An object or component that is not found leaves its pointer null, and Gauge_View skips it.
    vq::GameObject* text = context.Object(fields, "Loading_Gauge_Text");
    Loading_Gauge_Text = text ? text->GetComponent<vq::UiText>() : nullptr;
    vq::GameObject* image = context.Object(fields, "Loading_Gauge_Img");
    Loading_Gauge_Img = image ? image->GetComponent<vq::UiImage>() : nullptr;
}

void FIRST_Script::Awake() { Link_Script::i().Link_Script_Start(); }

void FIRST_Script::Start() {
    if (Title_UI_Panel_OJ) Title_UI_Panel_OJ->SetActive(true);
    Loading_Value = 0;
    Gauge_View();
    First_State = FIRST_STATE::IDLE;
}

void FIRST_Script::Update() {
    switch (First_State) {
        case FIRST_STATE::IDLE:
            // The hub raises this flag as the last act of starting its services, so the menu does
            // not begin to load before player data and options are read.
            if (Link_Script::i().Service_Start_Check) First_State = FIRST_STATE::SCENE_MOVE_INIT;
            break;
        case FIRST_STATE::SCENE_MOVE_INIT:
            Scene_Move_Start(Main_Menu_Scene);
            // Leaving this state at once matters: staying would start another loading routine
            // every frame.
            First_State = FIRST_STATE::SCENE_MOVE;
            break;
        case FIRST_STATE::SCENE_MOVE: break;
    }
}

void FIRST_Script::Scene_Move_Start(const std::string& Scene_Name) {
    Loading_Value = 0;
    Gauge_View();
    transform().SetAsLastSibling();
    StartRoutine(Scene_Load_Routine(Scene_Name));
}

std::string FIRST_Script::Gauge_Text(float value) {
    // The cast drops the fraction, so 0.379 gives "37%" and 0.999 still gives "99%".
    return std::to_string(static_cast<int>(value * 100.0f)) + "%";
}

float FIRST_Script::Gauge_Step(float Loading_Value, float progress, float Progress_Time) {
    // Progress_Time is the share of the remaining way to go: from 0.2 toward 0.6 at 0.25 the gauge
    // moves to 0.2 + 0.4 * 0.25 = 0.3.
    return Lerp_Clamped(Loading_Value, progress >= kHeldProgress ? 1.0f : progress, Progress_Time);
}

void FIRST_Script::Gauge_View() {
    if (Loading_Gauge_Text) Loading_Gauge_Text->SetText(Gauge_Text(Loading_Value));
    if (Loading_Gauge_Img) Loading_Gauge_Img->SetFillAmount(Loading_Value);
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first co_await.
vq::Routine FIRST_Script::Scene_Load_Routine(std::string Scene_Name) {
    vq::log::Info("FIRST_Script: loading " + Scene_Name);
    Async_Load = vq::SceneManager::LoadSceneAsync(Scene_Name);
    // Set before the first wait, so that a quick load cannot show the scene ahead of the gauge.
    Async_Load->allowSceneActivation = false;
    Progress_Time = 0;
    co_await vq::NextFrame();
    while (!Async_Load->isDone()) {
        if (Async_Load->failed()) {
            vq::log::Error("FIRST_Script: scene " + Scene_Name + " did not load");
            co_return;
        }
        Progress_Time += vq::Time::deltaTime();
        float progress = Async_Load->progress();
        Loading_Value = Gauge_Step(Loading_Value, progress, Progress_Time);
        Gauge_View();
        if (progress >= kHeldProgress) {
            // The exact comparison is reached because Lerp_Clamped returns its target itself once
            // Progress_Time is 1 or more.
            if (Loading_Value == 1.0f && !Async_Load->allowSceneActivation) {
                vq::log::Info("FIRST_Script: gauge at 100%, " + Scene_Name + " appears");
                Async_Load->allowSceneActivation = true;
            }
        } else if (Loading_Value >= progress) {
            // The gauge has caught up with the load, so the next stretch eases in from a slow
            // start again.
            Progress_Time = 0;
        }
        co_await vq::NextFrame();
    }
}
