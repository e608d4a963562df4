#pragma once
// A weapon's reload routine state; the player turns RELOAD_END back to IDLE.
enum class RELOAD_STATE : int { IDLE = 0, RELOADING = 1, RELOAD_END = 2 };
