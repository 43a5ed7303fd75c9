/*
 * Builds the store page address from the configured one and reads and writes that setting as JSON.
 */
#include "screens/StoreSettings.h"

std::string StoreSettings::DetailsUrl(std::string_view appId) const {
  std::string address = StoreAddress;
  while (!address.empty() && address.back() == '/') address.pop_back();
  // An address made only of slashes ends up here too.
  if (address.empty()) return {};
  return address + "/store/apps/details?id=" + std::string(appId);
}

void to_json(Kova::Json& json, const StoreSettings& s) {
  json = Kova::Json::object();
  json["StoreAddress"] = s.StoreAddress;
}

void from_json(const Kova::Json& json, StoreSettings& s) {
  Kova::JsonUtils::ReadField(json, "StoreAddress", s.StoreAddress);
}
