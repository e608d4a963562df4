#pragma once
// What a shot did to the zombies it reached, from the least to the most: the hit marker shows
// the most of one shot (a shotgun's pellets, a piercing round, a blast).
enum class HIT_MARKER_KIND : int { NONE = 0, HIT = 1, HEAD_SHOT = 2, KILL = 3 };
