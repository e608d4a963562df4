#pragma once
// How the C heap holds memory, tuned once at start.
namespace vq::os {

/// One arena for every thread (the drawing threads allocate little; each arena more held several
/// MiB of its own) and blocks of 128 KiB or more mapped alone, so that they go back to the system
/// when freed instead of staying in the heap. Call before any thread starts.
void TuneHeap();

}  // namespace vq::os
