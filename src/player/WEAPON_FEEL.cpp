/*
 * Turns the weapon feel resource into a table of view kicks and pad rumbles, one entry per weapon
 * class. Shared loads the text once and hands it to Parse, which finds each class by name and
 * reads its figures through Kick_From, Rumble_From and, under both, Figure. Once the text is a
 * JSON object, a fault costs only the figure, kick, rumble or class it sits in, because the
 * defaults are zero and reading goes on. Of then looks entries up by weapon type.
 */
#include "player/WEAPON_FEEL.h"

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"
#include "weapons/WEAPON_ENUM_NAMES.h"

namespace {

// A figure of the file: a number within its range, or the default with an error.
float Figure(const vq::Json& fields, const char* key, float low, float high, const std::string& where) {
    const vq::Json* value = fields.Find(key);
    // An absent key is zero without an error; only a value that is present and bad gets logged.
    if (!value) return 0;
    // The fallback lies just below the range, -21 for Pitch, so it cannot pass as a good figure. A
    // Pitch of 25 is rejected as well and becomes 0, not the limit of 20.
    float figure = value->AsFloat(low - 1);
    if (!value->IsNumber() || figure < low || figure > high) {
        vq::log::Error("weapon feel: " + where + "." + key + " is " + value->Dump() + ", not a number from " +
                       std::to_string(low) + " to " + std::to_string(high) + "; taken as 0");
        return 0;
    }
    return figure;
}

VIEW_KICK Kick_From(const vq::Json& fields, const std::string& where) {
    VIEW_KICK kick;
    kick.Pitch = Figure(fields, "Pitch", -20, 20, where);
    kick.Pitch_Spread = Figure(fields, "Pitch_Spread", 0, 1, where);
    kick.Yaw = Figure(fields, "Yaw", 0, 20, where);
    kick.Climb_Max = Figure(fields, "Climb_Max", 0, 30, where);
    kick.Yaw_Max = Figure(fields, "Yaw_Max", 0, 30, where);
    kick.Rise_Seconds = Figure(fields, "Rise_Seconds", 0, 1, where);
    kick.Recover_Delay = Figure(fields, "Recover_Delay", 0, 2, where);
    kick.Recover_Per_Second = Figure(fields, "Recover_Per_Second", 0, 100, where);
    return kick;
}

PAD_RUMBLE Rumble_From(const vq::Json* fields, const std::string& where) {
    PAD_RUMBLE rumble;
    if (!fields || !fields->IsObject()) {
        vq::log::Error("weapon feel: no " + where + ", it does not rumble");
        return rumble;
    }
    rumble.Low = Figure(*fields, "Low", 0, 1, where);
    rumble.High = Figure(*fields, "High", 0, 1, where);
    rumble.Milliseconds = static_cast<int>(Figure(*fields, "Milliseconds", 0, 2000, where));
    return rumble;
}

}  // namespace

const WEAPON_FEEL_TABLE& WEAPON_FEEL_TABLE::Shared() {
    // A missing resource gives the all-zero table, and that result is kept too: later calls do not
    // load the text again.
    static const WEAPON_FEEL_TABLE table = [] {
        std::optional<std::string> text = vq::resources::LoadText(Resource_Path);
        return text ? Parse(*text) : WEAPON_FEEL_TABLE{};
    }();
    return table;
}

WEAPON_FEEL_TABLE WEAPON_FEEL_TABLE::Parse(std::string_view Text) {
    WEAPON_FEEL_TABLE table;
    std::optional<vq::Json> file = vq::Json::Parse(Text);
    if (!file || !file->IsObject()) {
        vq::log::Error(std::string("weapon feel: ") + Resource_Path + " is not a JSON object; nothing kicks or rumbles");
        return table;
    }
    const vq::Json* classes = file->Find("classes");
    for (std::size_t i = 0; i < table.Classes.size(); ++i) {
        // The enum's number is the slot in Classes, so the order of the classes in the file does
        // not matter.
        const std::string name = Weapon_Type_Name(static_cast<WEAPON_TYPE>(i));
        const vq::Json* fields = classes ? classes->Find(name) : nullptr;
        if (!fields || !fields->IsObject()) {
            vq::log::Error("weapon feel: no class " + name + ", it neither kicks nor rumbles");
            continue;
        }
        if (const vq::Json* kick = fields->Find("Kick"); kick && kick->IsObject()) table.Classes[i].Kick = Kick_From(*kick, name + ".Kick");
        else vq::log::Error("weapon feel: " + name + " has no Kick, it does not kick");
        table.Classes[i].Rumble = Rumble_From(fields->Find("Rumble"), name + ".Rumble");
    }
    table.Hurt_Rumble = Rumble_From(file->Find("Hurt_Rumble"), "Hurt_Rumble");
    table.Explosion_Rumble = Rumble_From(file->Find("Explosion_Rumble"), "Explosion_Rumble");
    return table;
}

const WEAPON_FEEL& WEAPON_FEEL_TABLE::Of(WEAPON_TYPE Weapon_Type) const {
    static const WEAPON_FEEL none{};
    // A negative type becomes a huge unsigned index, so this one comparison rejects both ends. The
    // static none keeps the returned reference valid.
    auto index = static_cast<std::size_t>(Weapon_Type);
    return index < Classes.size() ? Classes[index] : none;
}
