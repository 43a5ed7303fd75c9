// A colour as four channels 0..1 (red, green, blue, alpha). Used for tints of sprites,
// UI widgets and the doll's recolourable parts.
#pragma once

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  friend bool operator==(const Color&, const Color&) = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
