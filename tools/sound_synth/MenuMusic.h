#pragma once
// The main-menu music: a calm A-minor loop (pad, bass, arpeggio and a sparse melody) that
// wraps around without a seam.
#include "Signal.h"

namespace vq::synth {

Signal MenuMusic();

}  // namespace vq::synth
