/*
 * Answers with the separator once one is set; until then it asks the C locale again on every call.
 */
#include "framework/NumberCulture.h"

#include <clocale>
#include <optional>

namespace Kova {
namespace {

std::optional<char>& Chosen() {
  static std::optional<char> chosen;
  return chosen;
}

}  // namespace

char NumberCulture::DecimalSeparator() {
  if (Chosen()) return *Chosen();
  // A C program starts in the "C" locale, which gives '.'.
  const char* point = std::localeconv()->decimal_point;
  return point && point[0] ? point[0] : '.';
}

void NumberCulture::SetDecimalSeparator(char separator) { Chosen() = separator; }

}  // namespace Kova
