#pragma once
// Each map's quiet bed of sound, and the low music under play: loops that wrap without a seam
// (every slow swell divides the loop, every filter runs warm across the wrap).
#include "Signal.h"

namespace vq::synth {

Signal StreetAmbience();     // wind, distant sirens
Signal WarehouseAmbience();  // mains hum, drips in a big room
Signal GraveyardAmbience();  // gusting wind, crows
Signal LaboratoryAmbience(); // electrical buzz, the odd crackle
Signal RooftopAmbience();    // the city below, wind, a far horn
Signal PlayMusicBed();       // a low, slow drone for play

}  // namespace vq::synth
