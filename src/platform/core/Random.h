// The game's random numbers: one seeded generator (the `--seed` option), so a run can
// be replayed. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  /// The seed given to the last InitState (services that draw their own numbers from it).
  static std::uint64_t Seed();
  /// Whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// Number in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  /// Number in [0, 1].
  static float Value();
};

}  // namespace engine
