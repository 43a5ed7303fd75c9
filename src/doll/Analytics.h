// The analytics calls the dress-up buttons share: a log counter bumped with its user property,
// and the first-picks checkpoints. Used by the category, item and random-dress buttons.
// Rule: counters live in the player's log; nothing here saves.
#pragma once

#include <cstdint>
#include <string_view>

#include "services/analytics/GAManager.h"

namespace dress_analytics {

/// Adds 1 to `counter` and reports it as the user property `name`.
inline void Count(std::int32_t& counter, std::string_view name) {
  counter += 1;
  Kova::Firebase::Analytics::GAManager::SetUserProperty(name, counter);
}

}  // namespace dress_analytics
