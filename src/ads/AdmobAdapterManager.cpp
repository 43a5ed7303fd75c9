/*
 * Starts the mobile-ads service from the loader routine and carries its answer to the main thread,
 * where it becomes the static flag and the manager's finished status. A failed start finishes the
 * manager too, so whoever waits for the status must then read the flag to learn the outcome.
 */
#include "ads/AdmobAdapterManager.h"

#include "framework/MainThreadDispatcher.h"
#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"

namespace Kova::AdsManager {

using engine::Log;

engine::Routine AdmobAdapterManager::Loader() {
  IsInitialized = false;
  engine::DontDestroyOnLoad(&sceneObject());
  engine::Ref<AdmobAdapterManager> self(this);
  engine::sdk::GetMobileAds().Initialize([self](std::optional<engine::sdk::MobileAds::Statuses> statuses) {
    Utilities::MainThreadDispatcher::RunOnMainThread([self, statuses] {
      AdmobAdapterManager* manager = self.get();
      if (!manager) return;
      if (!statuses) {
        Log::Error("AdmobAdapterManager: Google Mobile Ads initialization failed.");
        manager->OnFinished();
        return;
      }
      for (const auto& [name, status] : *statuses)
        Log::Info("AdmobAdapterManager: Adapter " + name + " is " +
                  std::string(engine::sdk::AdapterStateName(status.initializationState)));
      Log::Info("AdmobAdapterManager: Google Mobile Ads initialization complete.");
      // Set before OnFinished, so whoever sees the finished status already finds the right flag.
      IsInitialized = true;
      manager->OnFinished();
    });
  });
  co_return;
}

}  // namespace Kova::AdsManager
