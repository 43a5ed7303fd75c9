/*
 * Starts the dependency check and turns its answer into the IsInitialized flag and a notification.
 * Loader brings up analytics, hands over a callback and ends without waiting; OnDependencyStatus
 * completes the manager when the answer arrives, whether the check passed or failed.
 */
#include "services/firebase/FirebaseManager.h"

#include <string>

#include "framework/NotificationCenter.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/Sdk.h"
#include "services/analytics/GAManager.h"
#include "services/firebase/IFirebaseObserver.h"

namespace Kova::Firebase {

using engine::Log;
using engine::sdk::DependencyStatus;

engine::Routine FirebaseManager::Loader() {
  Log::Info("FirebaseManager: Init GAManager");
  // As a child of this manager the analytics manager lives exactly as long.
  Analytics::GAManager::Instance()->sceneObject().SetParent(&sceneObject());
  Log::Info("FirebaseManager: Firebase dependencies checking starting...");
  // The answer may come after this manager is gone; the callback then gets null from the Ref and
  // does nothing.
  engine::Ref<FirebaseManager> self(this);
  engine::sdk::GetDependencyCheck().CheckAndFixDependencies([self](DependencyStatus status) {
    if (auto* manager = self.get()) manager->OnDependencyStatus(status);
  });
  co_return;
}

void FirebaseManager::OnDependencyStatus(DependencyStatus status) {
  auto* center = Utilities::NotificationCenter::DefaultCenter();
  if (status == DependencyStatus::Available) {
    Log::Info("FirebaseManager: Firebase dependencies checking done");
    // Set before the notification, so an observer that reports to analytics from its handler
    // already finds the flag true.
    IsInitialized = true;
    center->PostNotification(this, IFirebaseObserver::Events::OnFirebaseAvailable);
  } else {
    IsInitialized = false;
    center->PostNotification(this, IFirebaseObserver::Events::OnFirebaseUnavailable, status);
    Log::Error("FirebaseManager: Could not resolve all Firebase dependencies: " +
               std::string(engine::sdk::DependencyStatusName(status)));
  }
  OnFinished();
}

}  // namespace Kova::Firebase
