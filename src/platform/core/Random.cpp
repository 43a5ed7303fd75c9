/*
 * Draws its numbers from one shared generator, so a run repeats only with the same seed and the
 * same order of calls.
 */
#include "platform/core/Random.h"

#include <random>

namespace engine {

namespace {
constexpr std::uint64_t kDefaultSeed = 0x5eed;
std::uint64_t& LastSeed() {
  static std::uint64_t seed = kDefaultSeed;
  return seed;
}
std::mt19937_64& Generator() {
  static std::mt19937_64 gen(kDefaultSeed);
  return gen;
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
  LastSeed() = seed;
  Generator().seed(seed);
}

std::uint64_t Random::Seed() { return LastSeed(); }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing, so the generator does not advance; the test also keeps
  // maxExclusive - 1 from overflowing.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Generator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
