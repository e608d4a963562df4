/*
 * Turns a weapon into four figures and shows each as a number and a bar. Stats_View runs Stats_Of
 * over the whole catalogue to find the largest value of each stat, then over the weapon on show,
 * and Bar_Fill scales one against the other. The STAT order ties the names, widgets and figures
 * together, so they must change together.
 */
#include "menus/WEAPON_STATS_UI_Script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Link_Script.h"
#include "menus/MENU_UI.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "player/PLAYER_Script.h"
#include "weapons/WEAPON_Script.h"

VQ_REGISTER_COMPONENT(WEAPON_STATS_UI_Script);

namespace {

// In STAT order; Load adds "_Bar" and "_Text" to these to get the field names.
constexpr const char* Stat_Names[WEAPON_STATS_UI_Script::STAT_COUNT] = {"Damage", "Fire_Rate", "Magazine", "Reserve"};
constexpr int Per_Minute_Text = 20402;  // "{0}/min"

}  // namespace

void WEAPON_STATS_UI_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        const std::string name = Stat_Names[stat];
        Bar_Img[stat] = context.Component<vq::UiImage>(fields, name + "_Bar");
        Figure_Text[stat] = context.Component<vq::UiText>(fields, name + "_Text");
    }
}

std::array<float, WEAPON_STATS_UI_Script::STAT_COUNT> WEAPON_STATS_UI_Script::Stats_Of(const WEAPON_Script& Weapon) {
    const float pellets = Weapon.Weapon_Type == WEAPON_TYPE::SHOTGUN ? static_cast<float>(PLAYER_Script::Shotgun_Pellets) : 1.0f;
    // Fire_Speed divides a minute, so a smaller value is faster: 0.5 gives 120. Zero or less gives
    // 0 instead of a division by zero.
    const float per_minute = Weapon.Fire_Speed > 0 ? 60.0f / Weapon.Fire_Speed : 0.0f;
    return {Weapon.Power_Reuslt() * pellets, per_minute, static_cast<float>(Weapon.Magazine_MAX),
            static_cast<float>(Weapon.Beginning_Totoal_Bullet)};
}

float WEAPON_STATS_UI_Script::Bar_Fill(float Value, float Largest) {
    if (Largest <= 0 || Value <= 0) return 0;
    // A quarter of the largest fills half the bar. The cap matters for a weapon outside the
    // catalogue that beats its best.
    return std::sqrt(std::min(Value / Largest, 1.0f));
}

void WEAPON_STATS_UI_Script::Stats_View(const WEAPON_Script& Weapon, const std::map<int, WEAPON_Script*>& Catalogue) {
    // Starts at zero, so an empty catalogue gives empty bars.
    std::array<float, STAT_COUNT> largest{};
    for (const auto& [index, listed] : Catalogue) {
        if (!listed) continue;
        const auto stats = Stats_Of(*listed);
        for (int stat = 0; stat < STAT_COUNT; ++stat) largest[stat] = std::max(largest[stat], stats[stat]);
    }
    const auto stats = Stats_Of(Weapon);
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        if (Bar_Img[stat]) Bar_Img[stat]->SetFillAmount(Bar_Fill(stats[stat], largest[stat]));
        const int figure = static_cast<int>(std::lround(stats[stat]));
        std::string text = MENU_UI::Comma(figure);
        // Only the fire rate needs a unit around its already formatted number.
        if (stat == FIRE_RATE) text = Link_Script::i().String_Format(Link_Script::i().Text_Data(Per_Minute_Text), text);
        MENU_UI::Set_Text(Figure_Text[stat], text);
    }
}
