#include "services/consent/ConsentFlow.h"

#include <string>
#include <utility>

#include "framework/MainThreadDispatcher.h"
#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"

namespace Kova::ConsentFlow {

using engine::Log;
using engine::sdk::ConsentError;

namespace {

using Done = engine::sdk::Consent::Done;

// Wraps a consent-service callback so that it runs on the main thread with the flow, if the
// flow is still there by then.
template <class Step>
Done OnMainThread(engine::Ref<ConsentFlow> self, Step step) {
  return [self, step](const std::optional<ConsentError>& error) {
    Utilities::MainThreadDispatcher::RunOnMainThread([self, step, error] {
      if (auto* flow = self.get()) step(*flow, error);
    });
  };
}

std::string StatusName() {
  return std::string(engine::sdk::ConsentStatusName(engine::sdk::GetConsent().GetConsentStatus()));
}

}  // namespace

void ConsentFlow::OnAwake() {
  // The consent service's answers come back through the dispatcher, which must exist by then.
  Utilities::MainThreadDispatcher::Instance();
}

void ConsentFlow::Start() { StartRoutine(FirstFrame()); }

void ConsentFlow::AddOnStartListener(Callback callback) { Instance()->onStart.push_back(std::move(callback)); }

void ConsentFlow::AddOnCompletedListener(Callback callback) {
  Instance()->onCompleted.push_back(std::move(callback));
}

void ConsentFlow::AddOnPrivacyChoiceListener(Callback callback) {
  Instance()->onPrivacyChoice.push_back(std::move(callback));
}

bool ConsentFlow::ConsentFlowCompleted() { return Instance()->isCompleted; }

engine::Routine ConsentFlow::WaitConsentFlowComplete() {
  while (true) {
    // Looked up at every poll: a flow destroyed meanwhile is replaced by one that runs again.
    ConsentFlow* flow = Instance();
    if (flow->isCompleted) {
      Log::Info("ConsentFlow:WaitConsentFlowComplete: completed");
      co_return;
    }
    if (flow->wfs) {
      co_await engine::WaitForSeconds{flow->wfs->seconds};
    } else {
      co_await engine::NextFrame{};
    }
  }
}

bool ConsentFlow::IsPrivacyOptionsRequired() {
  return engine::sdk::GetConsent().GetPrivacyOptionsRequirementStatus() ==
         engine::sdk::PrivacyOptionsRequirementStatus::Required;
}

void ConsentFlow::ShowPolicyOptionsForm() {
  Log::Info("ConsentFlow: Showing privacy options form.");
  Utilities::MainThreadDispatcher::Instance();  // the answer comes back through it
  engine::sdk::GetConsent().ShowPrivacyOptionsForm([](const std::optional<ConsentError>& error) {
    Utilities::MainThreadDispatcher::RunOnMainThread([error] {
      if (error) {
        Log::Error("ConsentFlow: Error showing privacy options form with error: " + error->message);
        return;
      }
      // Copied: a listener may add another.
      const std::vector<Callback> listeners = Instance()->onPrivacyChoice;
      for (const Callback& listener : listeners)
        if (listener) listener();
    });
  });
}

bool ConsentFlow::HasATTTrackingStatus() {
  Log::Info("ConsentFlow:HasATTTrackingStatus");
  return true;
}

engine::Routine ConsentFlow::FirstFrame() {
  wfs = engine::WaitForSeconds{readyCheckInterval};
  co_await ShowConsentFlowUI();
}

engine::Routine ConsentFlow::ShowConsentFlowUI() {
  Log::Info("ConsentFlow:ShowConsentFlowUI");
  engine::sdk::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  engine::sdk::GetConsent().RequestConsentInfoUpdate(
      parameters, OnMainThread(this, [](ConsentFlow& flow, const std::optional<ConsentError>& error) {
        flow.OnConsentInfoUpdated(error);
      }));
  co_await WaitConsentFlowComplete();
}

void ConsentFlow::OnConsentInfoUpdated(const std::optional<ConsentError>& error) {
  if (error) {
    Log::Error("ConsentFlow:OnConsentInfoUpdated: " + error->Text());
    StartRoutine(ShowATTPopup());
    return;
  }
  Log::Info("ConsentFlow:OnConsentInfoUpdated: " + StatusName());
  engine::sdk::GetConsent().LoadAndShowConsentFormIfRequired(
      OnMainThread(this, [](ConsentFlow& flow, const std::optional<ConsentError>& formError) {
        flow.OnConsentFormDismissed(formError);
      }));
}

void ConsentFlow::OnConsentFormDismissed(const std::optional<ConsentError>& formError) {
  if (formError) {
    Log::Error("ConsentFlow:OnConsentInfoUpdated: " + formError->Text());
    StartRoutine(ShowATTPopup());
    return;
  }
  // Closed while the service still forbids ads: the flow stays incomplete for this run.
  if (!engine::sdk::GetConsent().CanRequestAds()) return;
  Log::Info("ConsentFlow:OnConsentInfoUpdated: Completed");
  Log::Info("ConsentFlow:OnConsentInfoUpdated: " + StatusName());
  StartRoutine(ShowATTPopup());
}

engine::Routine ConsentFlow::ShowATTPopup() {
  HasATTTrackingStatus();
  Log::Info("ConsentFlow:ShowATTPopup: done");
  OnFinish();
  co_return;
}

void ConsentFlow::OnFinish() {
  Log::Info("ConsentFlow:OnFinish");
  isCompleted = true;
  // A listener may add listeners; those join for a later raise (which never comes).
  auto listeners = onCompleted;
  for (auto& listener : listeners)
    if (listener) listener();
}

}  // namespace Kova::ConsentFlow
