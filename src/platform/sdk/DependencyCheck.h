// The service dependency check: whether the analytics and remote-configuration services can
// run on this device. Used by FirebaseManager on its first frame. The local stand-in answers
// what the services file's "dependency_check" says.
// Rule: the answer is delivered on the main thread, never inside the call.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine::sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

/// "Available", "UnavailableMissing", ... (the names the game logs).
std::string_view DependencyStatusName(DependencyStatus status);
/// The services-file form: "available", "unavailable_missing", ...
std::optional<DependencyStatus> DependencyStatusFromConfig(std::string_view text);

class DependencyCheck {
 public:
  using Done = std::function<void(DependencyStatus)>;
  virtual ~DependencyCheck() = default;
  virtual void CheckAndFixDependencies(Done done) = 0;
};

/// Answers a fixed status at the next main-queue drain.
class LocalDependencyCheck : public DependencyCheck {
 public:
  explicit LocalDependencyCheck(DependencyStatus answer) : answer_(answer) {}
  void CheckAndFixDependencies(Done done) override;

 private:
  DependencyStatus answer_;
};

}  // namespace engine::sdk
