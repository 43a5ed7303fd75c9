/*
 * Words the reason given when a JSON value is of the wrong kind for its field.
 */
#include "framework/JsonFields.h"


namespace Kova {
namespace json_fields {

std::string KindMisfit(std::string_view expected, const Json& json) {
  return "expected " + std::string(expected) + ", got " + json.type_name();
}

}  // namespace json_fields

}  // namespace Kova
