/*
 * Shows one hit marker at a time and fades it out. Load fills Markers and must run before Awake,
 * which collects the pictures of those objects and hides them. Marker_View then picks a marker,
 * restarts Shown_Time and plays the sound, and Update repaints it from Marker_Alpha until that
 * reaches 0 and Now returns to NONE.
 */
#include "player/HIT_MARKER_Script.h"

#include <algorithm>

#include "app/SoundManager.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/UiImage.h"

VQ_REGISTER_COMPONENT(HIT_MARKER_Script);

HIT_MARKER_Script* HIT_MARKER_Script::Stage_Marker() {
    for (HIT_MARKER_Script* marker : All())
        if (!marker->gameObject().destroyed()) return marker;
    return nullptr;
}

void HIT_MARKER_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    // These arrays must keep the order of HIT_MARKER_KIND from HIT on, because Of takes Kind - 1
    // as the index: HEAD_SHOT, 2, finds entry 1.
    const char* objects[] = {"Hit_OJ", "Head_Shot_OJ", "Kill_OJ"};
    const char* sounds[] = {"Hit_Sound", "Head_Shot_Sound", "Kill_Sound"};
    const int default_sounds[] = {78, 79, 80};
    for (std::size_t i = 0; i < Markers.size(); ++i) {
        Markers[i].Object = context.Object(fields, objects[i]);
        Markers[i].Sound = fields.Get(sounds[i], default_sounds[i]);
    }
    // The member's current value is the fallback, so a field left out keeps its default.
    Hold_Seconds = fields.Get("Hold_Seconds", Hold_Seconds);
    Fade_Seconds = fields.Get("Fade_Seconds", Fade_Seconds);
    Kill_Hold_Seconds = fields.Get("Kill_Hold_Seconds", Kill_Hold_Seconds);
    Pop_Scale = fields.Get("Pop_Scale", Pop_Scale);
    Sound_Volume = fields.Get("Sound_Volume", Sound_Volume);
}

void HIT_MARKER_Script::Awake() {
    for (Marker& marker : Markers) {
        if (!marker.Object) continue;
        // The colours are saved before any fading, so Paint starts from the authored alpha each
        // time and the fading does not build up.
        for (vq::UiImage* picture : marker.Object->GetComponentsInChildren<vq::UiImage>(true)) marker.Pictures.emplace_back(picture, picture->color());
        marker.Object->SetActive(false);
    }
}

void HIT_MARKER_Script::Marker_View(HIT_MARKER_KIND Kind) {
    if (Kind == HIT_MARKER_KIND::NONE) return;
    for (Marker& marker : Markers)
        if (marker.Object) marker.Object->SetActive(false);
    // Set before the call to Paint, which finds its marker through Now.
    Now = Kind;
    Shown_Time = 0;
    Marker& marker = Of(Kind);
    if (marker.Object) marker.Object->SetActive(true);
    Paint(1, Kind == HIT_MARKER_KIND::KILL ? Pop_Scale : 1);
    SoundManager& sounds = SoundManager::i();
    sounds.Sound_One_Play(sounds.Audio_Source_Effect, marker.Sound, Sound_Volume);
}

float HIT_MARKER_Script::Marker_Alpha() const {
    if (Now == HIT_MARKER_KIND::NONE) return 0;
    float hold = Now == HIT_MARKER_KIND::KILL ? Kill_Hold_Seconds : Hold_Seconds;
    if (Shown_Time <= hold) return 1;
    // A plain hit at 0.17 s gives 1 - (0.17 - 0.08) / 0.18 = 0.5. With a fade time of 0 the marker
    // ends right after its hold, without a division.
    return Fade_Seconds > 0 ? std::max(0.0f, 1.0f - (Shown_Time - hold) / Fade_Seconds) : 0.0f;
}

void HIT_MARKER_Script::Update() {
    if (Now == HIT_MARKER_KIND::NONE) return;
    Shown_Time += vq::Time::deltaTime();
    float alpha = Marker_Alpha();
    if (alpha <= 0) {
        if (Of(Now).Object) Of(Now).Object->SetActive(false);
        // The return matters as well: Paint with NONE would index entry -1.
        Now = HIT_MARKER_KIND::NONE;
        return;
    }
    float scale = 1;
    // The pop settles over the first half of the hold: with the defaults it shrinks from 1.5 to 1
    // in 0.15 s and stands at 1.25 after 0.075 s. A hold of 0 skips this, as it would be the
    // divisor.
    if (Now == HIT_MARKER_KIND::KILL && Kill_Hold_Seconds > 0)
        scale = vq::Lerp(Pop_Scale, 1.0f, std::min(1.0f, Shown_Time / (0.5f * Kill_Hold_Seconds)));
    Paint(alpha, scale);
}

void HIT_MARKER_Script::Paint(float Alpha, float Scale) {
    Marker& marker = Of(Now);
    for (auto& [picture, color] : marker.Pictures) {
        vq::Color faded = color;
        // Multiplies rather than replaces, so a picture authored at 0.8 shows 0.4 at half fade.
        faded.a *= Alpha;
        picture->SetColor(faded);
    }
    if (marker.Object) marker.Object->transform().SetLocalScale({Scale, Scale, 1});
}
