/*
 * Keeps each gift as three preference values per slot: an occupied flag, a kind and an amount. The
 * flag alone decides whether a slot counts, so the other two may keep old values after a gift is
 * taken. One load hands out one gift, so a caller repeats it until Gift_Check is false.
 */
#include "services/analytics/FIREBASE_GIFT_Script.h"

#include <string>

#include "data/SAVE_Script.h"

namespace {

// Slot 7 gives "FIREBASE_Gift_Index_7"; changing a prefix would leave stored gifts unfound.
std::string Slot_Key(const char* name, int slot) { return name + std::to_string(slot); }
std::string Occupied_Key(int slot) { return Slot_Key("FIREBASE_Gift_Save_Count_", slot); }
std::string Index_Key(int slot) { return Slot_Key("FIREBASE_Gift_Index_", slot); }
std::string Value_Key(int slot) { return Slot_Key("FIREBASE_Gift_Value_", slot); }

// Writes the gift into the lowest free slot, without flushing.
void Store_Gift(int Gift_Index, int Gift_Value) {
    for (int slot = 0; slot < FIREBASE_GIFT_Script::Gift_Save_MAX; ++slot) {
        if (SAVE_Script::LoadData_Get_Bool(Occupied_Key(slot))) continue;
        SAVE_Script::SaveData(Occupied_Key(slot), true);
        SAVE_Script::SaveData(Index_Key(slot), Gift_Index);
        SAVE_Script::SaveData(Value_Key(slot), Gift_Value);
        return;
    }
}

}  // namespace

void FIREBASE_GIFT_Script::Firebase_Gift_Save(int Gift_Index, int Gift_Value) { Firebase_Gift_Save({{Gift_Index, Gift_Value}}); }

void FIREBASE_GIFT_Script::Firebase_Gift_Save(const std::vector<std::pair<int, int>>& Gifts) {
    // Each gift must see the flags set by the one before it, though nothing is flushed yet, or two
    // gifts would share a slot.
    for (const auto& [kind, amount] : Gifts) Store_Gift(kind, amount);
    SAVE_Script::SaveData_Record();
}

FIREBASE_GIFT_DATA FIREBASE_GIFT_Script::Firebase_Gift_Load() {
    FIREBASE_GIFT_DATA gift;
    for (int slot = 0; slot < Gift_Save_MAX; ++slot) {
        if (!SAVE_Script::LoadData_Get_Bool(Occupied_Key(slot))) continue;
        // The slot is freed and flushed before the gift is returned, so a later run does not find
        // it again.
        SAVE_Script::SaveData(Occupied_Key(slot), false);
        gift.Gift_Index = SAVE_Script::LoadData_Get_Int(Index_Key(slot));
        gift.Gift_Value = SAVE_Script::LoadData_Get_Int(Value_Key(slot));
        SAVE_Script::SaveData_Record();
        gift.Gift_Check = true;
        break;
    }
    return gift;
}
