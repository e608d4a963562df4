#include "platform/os/Heap.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's own headers
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vq::os {

void TuneHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 4);  // one alone makes the model read-ahead threads queue for it
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // fixed: glibc otherwise raises it as big blocks are freed
#endif
}

}  // namespace vq::os
