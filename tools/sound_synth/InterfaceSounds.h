#pragma once
// Menu and interface sounds: clicks, panels, money, the roulette and the stage stings.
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

}  // namespace vq::synth
