// The device's number culture as far as the game needs it: the decimal separator used when
// vectors are written as text. Used by Vector3JsonConverter. Main thread only; set it once
// at start-up (or in a test) before anything is written.
#pragma once

namespace Kova {

class NumberCulture {
 public:
  /// The separator of the C library's current locale until SetDecimalSeparator is called.
  static char DecimalSeparator();
  static void SetDecimalSeparator(char separator);
};

}  // namespace Kova
