#pragma once
// Steps and impacts on the surfaces the maps are made of, and the gaits of the heavier and
// the crawling zombies.
#include "Signal.h"

namespace vq::synth {

Signal StepOnAsphalt();
Signal StepOnConcrete();
Signal StepOnDirt();
Signal StepOnTile();
Signal StepOnMetal();
Signal CrawlerDrag();
Signal BruteStomp();
Signal BulletHitsMetal();
Signal BulletHitsWood();
Signal BulletHitsDirt();

}  // namespace vq::synth
