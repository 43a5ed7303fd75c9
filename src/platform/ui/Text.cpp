/*
 * Gives the label's raw text, or strips its markup when richText is on.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RichText.h"

namespace engine {

std::string Text::PlainText() const { return richText ? RichText::Strip(text) : text; }

}  // namespace engine
