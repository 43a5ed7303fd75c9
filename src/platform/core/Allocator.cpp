/*
 * Hands the two fixed limits to glibc's mallopt; with any other C library it does nothing.
 */
#include "platform/core/Allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void SetAllocatorThresholds() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMmapThreshold));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kTrimThreshold));
#endif
}

}  // namespace engine
