/*
 * Shot opens a flag that the first Shot_Hit closes, so hits cannot outnumber shots.
 */
#include "gameplay/STAGE_RECORD.h"

void STAGE_RECORD::Shot() {
    ++Shot_Count;
    Shot_Hit_Counted = false;
}

void STAGE_RECORD::Shot_Hit() {
    if (Shot_Hit_Counted) return;
    Shot_Hit_Counted = true;
    ++Shot_Hit_Count;
}

int STAGE_RECORD::Accuracy_Percent() const {
    if (Shot_Count <= 0) return -1;
    // Whole-number division drops the fraction: 2 of 3 gives 66.
    return Shot_Hit_Count * 100 / Shot_Count;
}
