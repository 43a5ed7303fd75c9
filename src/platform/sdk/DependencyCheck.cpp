/*
 * Translates dependency statuses to and from text through one table, and posts a preset status to
 * the main queue as the result of the check.
 */
#include "platform/sdk/DependencyCheck.h"

#include <array>
#include <utility>

#include "platform/core/MainQueue.h"

namespace engine::sdk {
namespace {

struct StatusNames {
  DependencyStatus status;
  std::string_view name;
  std::string_view config;
};

// One row serves both lookups, so a new status needs a row here; without one its name comes out as
// "UnavailableOther" and no configuration text selects it.
constexpr std::array<StatusNames, 8> kNames{{
    {DependencyStatus::Available, "Available", "available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled", "unavailable_disabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid", "unavailable_invalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing", "unavailable_missing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission", "unavailable_permission"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired", "unavailable_update_required"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating", "unavailable_updating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther", "unavailable_other"},
}};

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  for (const auto& entry : kNames)
    if (entry.status == status) return entry.name;
  return "UnavailableOther";
}

std::optional<DependencyStatus> DependencyStatusFromConfig(std::string_view text) {
  for (const auto& entry : kNames)
    if (entry.config == text) return entry.status;
  // The match is exact: "available" is found, "Available" is not and gives nullopt.
  return std::nullopt;
}

void LocalDependencyCheck::CheckAndFixDependencies(Done done) {
  // The status is copied and the callback moved into the task, so the task doesn't need this
  // object when it runs.
  MainQueue::Post([done = std::move(done), status = answer_] { done(status); });
}

}  // namespace engine::sdk
