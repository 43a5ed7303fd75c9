// Starts the mobile-ads service once and records whether it came up; the native-ad adapter
// waits for it. Rule: main thread; the service's answer is handed to the main thread.
#pragma once

#include "framework/SingletonManager.h"

namespace Kova::AdsManager {

class AdmobAdapterManager : public Utilities::SingletonManager<AdmobAdapterManager> {
 public:
  /// The mobile-ads service reported a successful start.
  static inline bool IsInitialized = false;

 protected:
  engine::Routine Loader() override;
};

}  // namespace Kova::AdsManager
