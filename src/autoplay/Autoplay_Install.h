#pragma once
// Puts the autoplay bot on a surviving object, so that it plays every scene of the run.
// The main program calls it once, before the first frame, when --autoplay is given.
void Autoplay_Install();
