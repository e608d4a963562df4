#pragma once
// Zombie cues: groans per kind, the attack, the claw and the spit, hits, deaths and steps.
#include "Signal.h"

namespace vq::synth {

Signal WalkerGroan();
Signal RunnerGroan();
Signal CrawlerGroan();
Signal BruteGroan();
Signal SpitterGroan();
Signal ZombieRoar();
Signal ClawSwipe();
Signal ZombieSpit();
Signal SpitSplash();
Signal BodyHit();
Signal HeavyBodyHit();
Signal HeadShotHit();
Signal ZombieDeath();
Signal BruteDeath();
Signal BodyFall();
Signal ZombieStep();

}  // namespace vq::synth
