#pragma once
// One gift taken out of the push-gift store.

struct FIREBASE_GIFT_DATA {
    bool Gift_Check = false;  ///< a gift was found
    int Gift_Index = 0;       ///< its kind: 1 coins, 2 gold, 3 grenades, 4 health boosts
    int Gift_Value = 0;       ///< its amount
};
