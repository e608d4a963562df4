#pragma once
// A weapon's firing and zoom routine state.
enum class SHOT_STATE : int { IDLE = 0, SHOTTING = 1, ZOOM_IN_ANI = 2, ZOOM_OUT_ANI = 3 };
