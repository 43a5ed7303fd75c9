// Something that shows one line of text (a UI label). Lets framework components set a text
// without depending on the UI widgets; the label component implements it.
#pragma once

#include <string_view>

namespace Kova {

class TextTarget {
 public:
  virtual ~TextTarget() = default;
  virtual void SetText(std::string_view text) = 0;
};

}  // namespace Kova
