#pragma once
// Ownership of a weapon as saved; only LOCK and BUY_SUCCESS are ever written.
enum class WEAPON_LOCK_STATE : int { LOCK = -1, UNLOCK = 0, BUY_SUCCESS = 1 };
