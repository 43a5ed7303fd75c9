// The C library allocator's thresholds, fixed for the whole run. glibc adapts them as the
// program runs, and the GL software rasteriser allocates and frees a block of about 64 KB per
// texture change every frame: with the adaptive values those blocks may be handed back to
// the kernel and faulted in again each frame (hundreds of heap resizes and thousands of page
// faults a frame), depending on what happened to be freed earlier. Fixed thresholds keep
// them in the heap. Called first thing by the `pinafore` executable and the benchmarks.
// Rule: call it once, before SDL or the GL library allocate anything.
#pragma once

#include <cstddef>

namespace engine {

/// Blocks below this come from the heap, never from a mapping of their own.
inline constexpr std::size_t kMmapThreshold = 4u << 20;
/// The heap's free top is handed back to the kernel only beyond this.
inline constexpr std::size_t kTrimThreshold = 64u << 20;

/// Sets both thresholds (and so turns glibc's adaptive adjustment off).
void SetAllocatorThresholds();

}  // namespace engine
