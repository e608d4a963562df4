#pragma once
// Whether the player looks through the scope.
enum class ZOOM_STATE : int { ZOOM_OUT_IDLE = 0, ZOOM_IN_IDLE = 1 };
