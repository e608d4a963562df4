#pragma once
// The tag each animation state of a zombie's controller carries; only attacks are acted on.

enum class STATE_MACHINE : int { IDLE_STATE = 0, MOVE_STATE = 1, ATTACK_STATE = 2, DAMAGE_STATE = 3 };
