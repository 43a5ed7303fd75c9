// Runs the service dependency check on its first frame and announces the outcome on the
// default center ("OnFirebaseAvailable" / "OnFirebaseUnavailable"). Placed in the start-up
// scene; analytics reads IsInitialized before sending. Main thread only.
#pragma once

#include "framework/SingletonManager.h"
#include "platform/sdk/DependencyCheck.h"

namespace Kova::Firebase {

class FirebaseManager : public Utilities::SingletonManager<FirebaseManager> {
 public:
  /// True once the dependency check passed; analytics sends nothing while it is false.
  static inline bool IsInitialized = false;

 protected:
  engine::Routine Loader() override;

 private:
  void OnDependencyStatus(engine::sdk::DependencyStatus status);
};

}  // namespace Kova::Firebase
