#pragma once
// Whether a shot stops at the first thing it meets or hits everything on its line.
enum class THROUGH_SHOT_STATE : int { NORMAL = 0, THROUGH = 1 };
