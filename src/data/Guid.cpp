/*
 * Builds GUID text from two 64-bit draws of one generator, seeded on first use and then kept, and
 * checks text for that same form.
 */
#include "data/Guid.h"

#include <cstdint>
#include <random>

namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  return generator;
}

}  // namespace

std::string NewGuid() {
  std::uint64_t high = Generator()();
  std::uint64_t low = Generator()();
  // These are the top four bits of the third group, so that group starts with 4.
  high = (high & ~0xF000ull) | 0x4000ull;                        // version 4
  // Sets the top two bits to 10, so the fourth group starts with 8, 9, a or b.
  low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);          // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  auto put = [&](std::uint64_t bits, int nibbles) {
    // Writes only the lowest nibbles, highest first, so callers need not mask: put(0x12345, 4)
    // gives "2345".
    for (int i = nibbles - 1; i >= 0; --i) text.push_back(kHex[(bits >> (i * 4)) & 0xF]);
  };
  put(high >> 32, 8);
  text.push_back('-');
  put(high >> 16, 4);
  text.push_back('-');
  put(high, 4);
  text.push_back('-');
  put(low >> 48, 4);
  text.push_back('-');
  put(low, 12);
  return text;
}

bool IsGuidText(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = text[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}
