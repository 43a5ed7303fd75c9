/*
 * Tracks the open lenient reads of each thread as a chain, with the innermost one receiving
 * warnings and left-out elements.
 */
#include "framework/JsonReadContext.h"

#include "platform/core/Log.h"
#include "platform/core/LogText.h"

namespace Kova {
namespace {

thread_local JsonReadContext* innermost = nullptr;

}  // namespace

JsonReadContext::JsonReadContext(std::string who, std::string source, ElementHandler onUnreadableElement)
    : who_(std::move(who)), source_(std::move(source)), onUnreadableElement_(std::move(onUnreadableElement)),
      outer_(innermost) {
  // The initialiser list has already saved the previous context in `outer_`; the destructor
  // restores it, so contexts must close in reverse order of opening.
  innermost = this;
}

JsonReadContext::~JsonReadContext() { innermost = outer_; }

JsonReadContext& JsonReadContext::Current() {
  if (innermost) return *innermost;
  // Constructing this fallback also makes it the thread's innermost context, so later reads nest
  // inside it.
  thread_local JsonReadContext loose("JSON", "record");
  return loose;
}

void JsonReadContext::WarnDefaulted(std::string_view why, std::string_view consequence) {
  engine::Log::Warning(who_ + ": " + engine::LogText(Path()) + ": " + engine::LogText(why) + "; " +
                       std::string(consequence));
}

void JsonReadContext::LeaveOut(const Json& element, const std::string& why) {
  // Counted whether or not a handler takes the element; a handler replaces the warning.
  ++leftOut_;
  if (onUnreadableElement_) {
    onUnreadableElement_(Path(), element, why);
    return;
  }
  engine::Log::Warning(who_ + ": " + engine::LogText(Path()) + " cannot be read (" + engine::LogText(why) +
                       "); left out");
}

JsonReadContext::Step::Step(JsonReadContext& context, std::string_view step)
    : context_(context), length_(context.path_.size()) {
  // The old length was saved first, so the destructor can cut the path back: ".dolls" grows to
  // ".dolls[3]" and returns to 6 characters.
  context_.path_ += step;
}

JsonReadContext::Step::~Step() { context_.path_.resize(length_); }

}  // namespace Kova
