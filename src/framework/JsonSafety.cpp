#include "framework/JsonSafety.h"

namespace Kova {
namespace {

// Thrown from the parser callback to stop at the first too-deep value; caught below.
struct TooDeep {};

}  // namespace

JsonParseResult ParseJsonLimited(std::string_view text, int maxDepth) {
  JsonParseResult result;
  auto limit = [maxDepth](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // `depth` counts the containers already open around this one.
    if (opens && depth + 1 > maxDepth) throw TooDeep{};
    return true;
  };
  try {
    result.value = Json::parse(text.begin(), text.end(), limit);
  } catch (const Json::exception& e) {  // parse_error, and out_of_range for a number like 1e999
    result.error = e.what();
  } catch (const TooDeep&) {
    result.error = "nesting deeper than " + std::to_string(maxDepth) + " levels";
  }
  return result;
}

}  // namespace Kova
