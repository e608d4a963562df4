// The feel half of the player: the view's kick of each action, the hands' rumble, the hit marker.
#include "app/Link_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/components/CameraComponent.h"
#include "platform/input/Input.h"
#include "platform/input/PadRumble.h"
#include "player/CAMERA_EFFECT_Script.h"
#include "player/HIT_MARKER_Script.h"
#include "player/PLAYER_Script.h"
#include "player/WEAPON_FEEL.h"

void PLAYER_Script::View_Kick_Start(WEAPON_TYPE Weapon_Type) {
    if (!Camera_Effect_Script) return;
    // Under a zoom the same kick would throw the narrowed view far: it moves the view by the
    // share of the screen it moves it unzoomed.
    float zoom = Main_Camera && Main_Camera_FOV > 0 ? Main_Camera->fieldOfView() / Main_Camera_FOV : 1.0f;
    Camera_Effect_Script->Kick_Start(WEAPON_FEEL_TABLE::Shared().Of(Weapon_Type).Kick, zoom);
}

void PLAYER_Script::Vibration_Start(const PAD_RUMBLE& Rumble, float Phone_Seconds) {
    if (vq::Input::deviceInUse() != vq::InputDevice::Pad) {
        if (Phone_Seconds > 0) Link_Script::i().Vibration_Start(Phone_Seconds);
        return;
    }
    if (USER_SAVE_DATA_Script::i().Option_Vibration) vq::PadRumble::Play(Rumble.Low, Rumble.High, Rumble.Milliseconds);
}

void PLAYER_Script::Hurt_Feel_Start() { Vibration_Start(WEAPON_FEEL_TABLE::Shared().Hurt_Rumble, 0); }

void PLAYER_Script::Hit_Marker_Show() {
    HIT_MARKER_KIND kind = Shot_Hit_Marker;
    Shot_Hit_Marker = HIT_MARKER_KIND::NONE;
    if (kind == HIT_MARKER_KIND::NONE) return;
    if (HIT_MARKER_Script* marker = HIT_MARKER_Script::Stage_Marker()) marker->Marker_View(kind);
}
