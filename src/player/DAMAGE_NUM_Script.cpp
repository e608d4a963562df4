/*
 * Starts a damage figure near a hit point and moves and fades it frame by frame. Damage_Num_Init
 * sets the text, colour, start and target and turns on Operation_Check; until then Update returns
 * at once. Target_Pos and the positions passed between the methods are in screen pixels, while the
 * figure itself is placed in canvas units, so reading and writing its position both go through the
 * canvas scale.
 */
#include "player/DAMAGE_NUM_Script.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(DAMAGE_NUM_Script);

namespace {

// In interface units: the figure starts above the hit markers round the crosshair (their ticks
// reach about 24 units out; the figure's box is 64 high), so a hit at the centre shows both.
constexpr float Start_Rise = 60.0f;
// Greatest random shift to either side, so figures started at one point spread over up to 40
// units.
constexpr float Side_Spread = 20.0f;
// The figure does not get all the way: easing by the frame time covers about 78% of this in its
// 1.5 seconds, some 155 units.
constexpr float Drift_Height = 200.0f;

/// Pixels per interface unit of the canvas above `object` (1 without one).
float Pixels_Per_Unit(vq::GameObject& object) {
    vq::Canvas* canvas = object.GetComponentInParent<vq::Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Set_Screen_Position divides by this value, so a zero or negative scale is replaced by 1.
    return scale > 0 ? scale : 1.0f;
}

}  // namespace

void DAMAGE_NUM_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    if (vq::GameObject* text = context.Object(fields, "Damage_Num")) Damage_Num = text->GetComponent<vq::UiText>();
}

void DAMAGE_NUM_Script::Damage_Num_Init(vq::Vec3 Start_Pos, int _Damage_Num, bool _Critical_Check) {
    if (!Damage_Num) Damage_Num = gameObject().GetComponentInChildren<vq::UiText>(true);
    const float scale = Pixels_Per_Unit(gameObject());
    // The offsets are in interface units and Start_Pos in pixels, hence the scale: at 2 the figure
    // starts 120 pixels up and at most 40 to the side.
    vq::Vec3 start = Start_Pos + vq::Vec3{0, Start_Rise * scale, 0} +
                     vq::Vec3{-1, 0, 0} * (vq::Random::Shared().Range(-1.0f, 1.0f) * Side_Spread * scale);
    Set_Screen_Position(start);
    // Measured from the shifted start, not from Start_Pos, so the figure rises straight up.
    Target_Pos = start + vq::Vec3{0, Drift_Height * scale, 0};
    if (Damage_Num) Damage_Num->SetText(std::to_string(_Damage_Num));
    Critical_Check = _Critical_Check;
    Color_Alpha = 1;
    Operation_Check = true;
    if (Damage_Num) Damage_Num->SetColor(Critical_Check ? vq::Color{1, 0, 0, 1} : vq::Color{1, 1, 1, 1});
    // The alpha reaches 0 after 1 / 1.5 = 0.67 seconds, so the object is already invisible when
    // this timer removes it.
    vq::Destroy(&gameObject(), Life_Seconds);
}

vq::Vec3 DAMAGE_NUM_Script::Screen_Position() const {
    float scale = Pixels_Per_Unit(gameObject());
    const vq::UiRect* rect = gameObject().GetComponent<vq::UiRect>();
    // Mirrors the two branches of Set_Screen_Position. The anchored position equals a screen
    // position only once that method has pinned the anchors to the corner.
    vq::Vec2 anchored = rect ? rect->anchoredPosition() : vq::Vec2{transform().localPosition().x, transform().localPosition().y};
    return {anchored.x * scale, anchored.y * scale, 0};
}

void DAMAGE_NUM_Script::Set_Screen_Position(vq::Vec3 Position) {
    float scale = Pixels_Per_Unit(gameObject());
    vq::Vec2 anchored{Position.x / scale, Position.y / scale};
    if (vq::UiRect* rect = gameObject().GetComponent<vq::UiRect>()) {
        // Screen pixels count from the bottom-left corner: pin the figure there.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetAnchoredPosition(anchored);
    } else {
        transform().SetLocalPosition({anchored.x, anchored.y, 0});
    }
}

void DAMAGE_NUM_Script::Update() {
    if (!Operation_Check) return;
    float dt = vq::Time::deltaTime();
    // Moves by a fraction of the distance left, so the rise slows down: a frame of 0.016 s covers
    // 1.6% of it. The clamp keeps a frame longer than a second from overshooting the target.
    Set_Screen_Position(vq::Lerp(Screen_Position(), Target_Pos, std::clamp(dt, 0.0f, 1.0f)));
    Color_Alpha = std::max(0.0f, Color_Alpha - Fade_Per_Second * dt);
    if (Damage_Num) Damage_Num->SetColor(Critical_Check ? vq::Color{1, 0, 0, Color_Alpha} : vq::Color{1, 1, 1, Color_Alpha});
}
