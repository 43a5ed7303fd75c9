// The privacy consent flow that runs before any ad is requested: refreshes the consent
// information, lets the consent service show its form when the region needs one, passes
// the tracking-permission step and marks the flow completed. The ads manager and the ad
// policy wait for it (WaitConsentFlowComplete). Runs by itself on its first frame, whether
// placed in the scene or created by the first caller of a class-level operation.
// Rule: main thread only; the consent service's callbacks are handed to the main thread.
// Namespace and class share the name: write ConsentFlow::ConsentFlow or use-declare it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/SingletonComponent.h"
#include "platform/routine/Routine.h"
#include "platform/sdk/Consent.h"

namespace Kova::ConsentFlow {

class ConsentFlow : public Utilities::SingletonComponent<ConsentFlow> {
 public:
  using Callback = std::function<void()>;

  /// Polling period of the waiters, seconds of game time.
  float readyCheckInterval = 1;
  bool isCompleted = false;
  /// Start listeners; the flow never raises them.
  std::vector<Callback> onStart;
  /// Raised once, when the flow completes.
  std::vector<Callback> onCompleted;
  /// Raised on the main thread each time the privacy-options form closes without an error:
  /// the player's personalised-ads choice may have changed, and applies from the next request.
  std::vector<Callback> onPrivacyChoice;

  static void AddOnStartListener(Callback callback);
  /// A listener added after completion is never called.
  static void AddOnCompletedListener(Callback callback);
  static bool ConsentFlowCompleted();
  /// Ends once the flow has completed, polling every readyCheckInterval; any number may run.
  static engine::Routine WaitConsentFlowComplete();
  static void AddOnPrivacyChoiceListener(Callback callback);
  static bool IsPrivacyOptionsRequired();
  static void ShowPolicyOptionsForm();
  /// The tracking-permission step: always granted on this platform.
  static bool HasATTTrackingStatus();

  void Start() override;

 protected:
  void OnAwake() override;

 private:
  engine::Routine FirstFrame();
  engine::Routine ShowConsentFlowUI();
  void OnConsentInfoUpdated(const std::optional<engine::sdk::ConsentError>& error);
  void OnConsentFormDismissed(const std::optional<engine::sdk::ConsentError>& formError);
  engine::Routine ShowATTPopup();
  void OnFinish();

  /// The shared wait of readyCheckInterval seconds; empty until the first frame.
  std::optional<engine::WaitForSeconds> wfs;
};

}  // namespace Kova::ConsentFlow
