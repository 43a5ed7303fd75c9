/*
 * The four free functions let the JSON library convert references found inside records, and hand
 * the text work to the converter classes. A null is caught before the text is read.
 */
#include "framework/AssetReferenceJsonConverter.h"

#include <algorithm>

namespace Kova {

AssetReference AssetReferenceJsonConverter::Read(std::string_view text) {
  size_t open = text.find('[');
  if (open == std::string_view::npos) return AssetReference(std::string(text));
  // For "abc[icon_1]" the rest is "icon_1]", and removing the bracket leaves "icon_1" beside the
  // id "abc".
  std::string_view rest = text.substr(open + 1);
  std::string sub(rest.substr(0, rest.find('[')));  // a third "[" part is ignored
  sub.erase(std::remove(sub.begin(), sub.end(), ']'), sub.end());
  return AssetReference(std::string(text.substr(0, open)), std::move(sub));
}

void to_json(Json& json, const AssetReference& reference) { json = AssetReferenceJsonConverter::Write(reference); }

void from_json(const Json& json, AssetReference& reference) {
  // Null is tested first because get<std::string>() throws on any value that is not a string, a
  // number or an object for instance.
  reference = json.is_null() ? AssetReference() : AssetReferenceJsonConverter::Read(json.get<std::string>());
}

void to_json(Json& json, const AssetReferenceTexture2D& reference) {
  json = AssetReferenceTexture2DJsonConverter::Write(reference);
}

void from_json(const Json& json, AssetReferenceTexture2D& reference) {
  reference = json.is_null() ? AssetReferenceTexture2D()
                             : AssetReferenceTexture2DJsonConverter::Read(json.get<std::string>());
}

}  // namespace Kova
