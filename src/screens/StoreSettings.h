// Where the app's page in the store lives: the store's address (scheme and host) as a
// settings asset loaded from "StoreSettings", read by the rating prompt. It is shipped empty
// and set at release to the store the game is published in; while it is empty (or missing)
// there is no page to open, and nothing is opened.
// Rule: only the scheme and host are stored here; the details path and the query key belong
// to the store and are fixed in the code that builds the address.
#pragma once

#include <string>
#include <string_view>

#include "framework/SingletonSettingsAsset.h"

class StoreSettings : public Kova::Utilities::SingletonSettingsAsset<StoreSettings> {
 public:
  static constexpr std::string_view kTypeName = "StoreSettings";

  std::string StoreAddress;

  /// The store's details page of the app called `appId`; empty while no store address is set.
  std::string DetailsUrl(std::string_view appId) const;
};

void to_json(Kova::Json& json, const StoreSettings& settings);
void from_json(const Kova::Json& json, StoreSettings& settings);
