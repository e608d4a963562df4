/*
 * Hides a scene change behind a coloured image. Awake builds the canvas and image, and Fade_Load
 * starts Fade_Routine, which covers the screen, loads and uncovers over many frames. Fading_Check
 * stays set throughout and turns away overlapping requests.
 */
#include "app/SCENE_FADE_Script.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SingleComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

SCENE_FADE_Script& SCENE_FADE_Script::i() { return vq::SingleComponent<SCENE_FADE_Script>("Scene_Fade"); }

void SCENE_FADE_Script::Awake() {
    vq::Canvas* canvas = gameObject().AddComponent<vq::Canvas>();
    canvas->SetSortOrder(Fade_Sort_Order);
    Fade_Img_OJ = vq::World::Main().CreateObject("Scene_Fade_Img", &transform());
    vq::UiRect* rect = Fade_Img_OJ->AddComponent<vq::UiRect>();
    // Corner-to-corner anchors with a zero size delta stretch the image over the whole canvas.
    rect->SetAnchors(vq::Vec2{0, 0}, vq::Vec2{1, 1});
    rect->SetSizeDelta(vq::Vec2{0, 0});
    Fade_Img = Fade_Img_OJ->AddComponent<vq::UiImage>();
    Set_Cover(0);
}

float SCENE_FADE_Script::Cover() const { return Fade_Img_OJ->activeSelf() ? Fade_Img->color().a : 0.0f; }

void SCENE_FADE_Script::Set_Cover(float amount) {
    vq::Color c = Fade_Color;
    c.a = std::clamp(amount, 0.0f, 1.0f);
    Fade_Img->SetColor(c);
    // Switched off at zero cover, since a transparent image would still catch touches.
    Fade_Img_OJ->SetActive(c.a > 0);
}

void SCENE_FADE_Script::Fade_Load(const std::string& Scene_Name, float seconds, vq::Color color) {
    if (Fading_Check) {
        vq::log::Warning("Scene_Move_Fade: already changing scenes, " + Scene_Name + " ignored");
        return;
    }
    Fading_Check = true;
    Fade_Color = color;
    vq::log::Info("Scene_Move_Fade: " + Scene_Name);
    StartRoutine(Fade_Routine(Scene_Name, seconds));
}

vq::Routine SCENE_FADE_Script::Fade_To(float from, float to, float seconds) {
    // Real time, so that a paused stage can still be left.
    float elapsed = 0;
    Set_Cover(from);
    // Zero seconds skips the loop, and with it the division; the end value is set below.
    while (elapsed < seconds) {
        co_await vq::NextFrame();
        elapsed += vq::Time::unscaledDeltaTime();
        // The cap stops an overshoot: 0.9 s plus a 0.2 s frame of a 1 s fade gives 1, not 1.1.
        Set_Cover(vq::Lerp(from, to, std::min(1.0f, elapsed / seconds)));
    }
    Set_Cover(to);
}

// Scene_Name is taken by value because the routine outlives the caller's string.
vq::Routine SCENE_FADE_Script::Fade_Routine(std::string Scene_Name, float seconds) {
    co_await Fade_To(0, 1, seconds);
    auto load = vq::SceneManager::LoadSceneAsync(Scene_Name);
    while (!load->isDone() && !load->failed()) co_await vq::NextFrame();
    // A failed load still fades back and clears Fading_Check, so the screen is not left covered.
    if (load->failed()) vq::log::Error("Scene_Move_Fade: scene " + Scene_Name + " did not load");
    co_await Fade_To(1, 0, seconds);
    Fading_Check = false;
}
