#pragma once
// The crosshair's tint.
enum class AIM_COLOR_STATE : int { RED = 0, WHITE = 1 };
