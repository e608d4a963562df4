#pragma once
// The weapon shop's figures of the weapon on show: damage a shot, shots a minute, magazine and
// reserve rounds, each as a number and a bar measured against the best of the catalogue.
//   {"type": "WEAPON_STATS_UI_Script", "Damage_Bar": ..., "Damage_Text": ..., "Fire_Rate_Bar": ...,
//    "Fire_Rate_Text": ..., "Magazine_Bar": ..., "Magazine_Text": ..., "Reserve_Bar": ..., "Reserve_Text": ...}
#include <array>
#include <map>

#include "platform/scene/Component.h"

namespace vq {
class UiImage;
class UiText;
}  // namespace vq
class WEAPON_Script;

class WEAPON_STATS_UI_Script : public vq::Component {
public:
    enum STAT { DAMAGE, FIRE_RATE, MAGAZINE, RESERVE, STAT_COUNT };

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;

    /// Shows the weapon's figures; the bars are measured against the largest figure of the catalogue.
    void Stats_View(const WEAPON_Script& Weapon, const std::map<int, WEAPON_Script*>& Catalogue);

    /// Damage of one shot (every pellet of a shotgun blast), shots a minute, magazine, reserve.
    static std::array<float, STAT_COUNT> Stats_Of(const WEAPON_Script& Weapon);
    /// The bar's length for a figure out of the largest: the square root of the share, so small
    /// figures still show beside the launchers' huge ones.
    static float Bar_Fill(float Value, float Largest);

    std::array<vq::UiImage*, STAT_COUNT> Bar_Img{};
    std::array<vq::UiText*, STAT_COUNT> Figure_Text{};
};
