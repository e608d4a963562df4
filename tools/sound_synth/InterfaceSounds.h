#pragma once
// Menu and interface sounds: clicks, panels, money, the roulette, the stage stings and the hit
// markers of a fight.
#include "Signal.h"

namespace vq::synth {

Signal ButtonClick();
Signal BackClick();
Signal PanelOpen();
Signal PanelClose();
Signal Denied();
Signal Purchase();
Signal CoinTick();
Signal RewardCollect();
Signal RouletteTick();
Signal RoulettePrize();
Signal StageClear();
Signal GameOver();
Signal StageStart();
Signal WeaponUpgrade();
Signal HitMarker();
Signal HeadShotMarker();
Signal KillMarker();

}  // namespace vq::synth
