/*
 * Turns authored JSON values into weapon enumerations and a weapon type back into text. Both
 * readers pass their name table to one template, which logs a value it cannot match and returns
 * the caller's fallback.
 */
#include "weapons/WEAPON_ENUM_NAMES.h"

#include <array>
#include <string_view>

#include "platform/core/Log.h"

namespace {

// A name's position is its enumerator's number, so the order here must follow the enum.
constexpr std::array<const char*, 9> Weapon_Type_Names{"RIFLE",  "GRENADE_LAUNCHER", "HAND_GUN", "ROCKET_LAUNCHER", "SHOTGUN",
                                                       "SUB_MACHINE_GUN", "SNIPER", "GRENADE", "KNIFE"};
constexpr std::array<const char*, 4> Reload_Type_Names{"MAGAZINE", "ROCKET_LAUNCHER_BULLET", "SHOTGUN_BULLET", "SNIPER_BULLET"};

// An absent value returns the fallback without a log entry. For reload types, "SHOTGUN_BULLET" and
// 2 give the same result, while 4 is out of range and falls through to the error.
template <typename E, std::size_t N>
E Enum_From(const vq::Json* value, E fallback, const std::array<const char*, N>& names, const char* what) {
    if (!value) return fallback;
    if (value->IsInt()) {
        auto number = value->AsInt();
        if (number >= 0 && number < static_cast<std::int64_t>(N)) return static_cast<E>(number);
    } else if (value->IsString()) {
        for (std::size_t i = 0; i < N; ++i)
            if (value->AsString() == names[i]) return static_cast<E>(i);
    }
    vq::log::Error(std::string("weapon: unknown ") + what + " " + value->Dump() + ", kept the default");
    return fallback;
}

}  // namespace

WEAPON_TYPE Weapon_Type_From(const vq::Json* value, WEAPON_TYPE fallback) {
    return Enum_From(value, fallback, Weapon_Type_Names, "Weapon_Type");
}

RELOAD_TYPE Reload_Type_From(const vq::Json* value, RELOAD_TYPE fallback) {
    return Enum_From(value, fallback, Reload_Type_Names, "Reload_Type");
}

const char* Weapon_Type_Name(WEAPON_TYPE type) {
    auto index = static_cast<std::size_t>(type);
    return index < Weapon_Type_Names.size() ? Weapon_Type_Names[index] : "?";
}
