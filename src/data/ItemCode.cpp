/*
 * Pads the id's magnitude and puts any minus sign before the padding, so "Body" with -7 becomes
 * "Body_-00007".
 */
#include "data/ItemCode.h"

#include <cstdlib>

std::string MakeItemCode(std::string_view typeName, int id) {
  // Widened first because the magnitude of the smallest int does not fit an int.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(id)));
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return std::string(typeName) + "_" + (id < 0 ? "-" : "") + digits;
}
