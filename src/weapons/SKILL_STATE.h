#pragma once
// The knife and grenade routine state; the player sets ACTION_END after acting and IDLE after END.
enum class SKILL_STATE : int { IDLE = 0, START = 1, ACTION_START = 2, ACTION_END = 3, END = 4 };
