#pragma once
// How the C heap holds memory, tuned once at start.
namespace vq::os {

/// At most four arenas for all threads (the drawing threads allocate little, and each arena more
/// held several MiB of its own; a single one made the threads that read models at start wait on
/// each other) and blocks of 128 KiB or more mapped alone, so that they go back to the system when
/// freed instead of staying in the heap. Call before any thread starts.
void TuneHeap();

}  // namespace vq::os
