#pragma once
// Gifts from push messages wait in the preference store, in 100 numbered slots, until the main
// menu pays them: stored in the lowest free slot, taken from the lowest occupied one.
#include <utility>
#include <vector>

#include "services/analytics/FIREBASE_GIFT_DATA.h"

class FIREBASE_GIFT_Script {
public:
    static inline int Gift_Save_MAX = 100;

    /// Stores the gift in the lowest free slot; dropped silently when all are taken.
    static void Firebase_Gift_Save(int Gift_Index, int Gift_Value);
    /// The gifts of one message (kind, amount), in order, saved with one flush: all or none.
    static void Firebase_Gift_Save(const std::vector<std::pair<int, int>>& Gifts);
    /// Takes the gift of the lowest occupied slot out of the store; Gift_Check false when empty.
    static FIREBASE_GIFT_DATA Firebase_Gift_Load();
};
