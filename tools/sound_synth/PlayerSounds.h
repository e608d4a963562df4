#pragma once
// The player's own body: hurt, death, the health kit, steps, landing and the low-health heart.
#include "Signal.h"

namespace vq::synth {

Signal PlayerHurt();
Signal PlayerDeath();
Signal HealthKit();
Signal PlayerStep();
Signal PlayerLand();
Signal Heartbeat();

}  // namespace vq::synth
