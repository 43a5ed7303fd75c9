/*
 * Decides whether ads may be requested and personalised from a region flag and one stored player
 * answer, and obtains that answer through a presenter. RequestConsentInfoUpdate has to succeed
 * first, because it sets the status and privacy requirement that the two form calls test. Both
 * forms end in ShowForm, which stores an accepted or declined answer and moves the status to
 * Obtained. Results go back to callers through MainQueue.
 */
#include "platform/sdk/LocalConsent.h"

#include <utility>

#include "platform/core/MainQueue.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/Prefs.h"

namespace engine::sdk {
namespace {

// Error codes of the local stand-in, in the ranges a phone consent SDK uses.
constexpr int kNetworkError = 2;
constexpr int kNoPresenter = 5;
constexpr int kFormNotRequired = 6;

void Answer(const Consent::Done& done, std::optional<ConsentError> error) {
  MainQueue::Post([done, error = std::move(error)] { done(error); });
}

// Runs `action` on the first frame at or after `due` (real time), looking once a frame.
void RunAt(double due, std::function<void()> action) {
  // Each check that comes too early posts the next one, so the wait never blocks the main thread.
  MainQueue::Post([due, action = std::move(action)]() mutable {
    if (Time::unscaledTime() >= due) {
      action();
    } else {
      RunAt(due, std::move(action));
    }
  });
}

}  // namespace

std::string_view ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return "Unknown";
}

void LocalConsent::RequestConsentInfoUpdate(const ConsentRequestParameters&, Done done) {
  // Being offline leaves status_ and privacy_ untouched, so an earlier successful update still
  // governs ads.
  if (Reachability::ForcedOffline()) {
    Answer(done, ConsentError{kNetworkError, "Error making request: the network is offline."});
    return;
  }
  if (!formRequired_) {
    status_ = ConsentStatus::NotRequired;
    privacy_ = PrivacyOptionsRequirementStatus::NotRequired;
  } else {
    status_ = Prefs::Main().HasKey(kChoiceKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    privacy_ = PrivacyOptionsRequirementStatus::Required;
  }
  Answer(done, std::nullopt);
}

bool LocalConsent::CanRequestAds() const {
  return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
}

bool LocalConsent::CanShowPersonalizedAds() const {
  // A refusal stays a refusal even where the region asks for no form.
  auto stored = Prefs::Main().GetString(kChoiceKey);
  if (stored == "declined") return false;
  if (stored == "accepted") return true;
  // With no stored answer, Unknown and Required both refuse personalisation.
  return status_ == ConsentStatus::NotRequired;
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Done dismissed) {
  // Unknown also ends here without an error, so calling this before an information update shows no
  // form.
  if (status_ != ConsentStatus::Required) {
    Answer(dismissed, std::nullopt);
    return;
  }
  if (formLoadSeconds_ <= 0) {
    ShowForm(ConsentFormKind::Consent, std::move(dismissed));
    return;
  }
  // The token is tested before `this` is used; once the object is gone, neither the form nor
  // `dismissed` runs.
  std::weak_ptr<bool> alive = alive_;
  RunAt(Time::unscaledTime() + formLoadSeconds_, [this, alive, dismissed = std::move(dismissed)]() mutable {
    if (!alive.expired()) ShowForm(ConsentFormKind::Consent, std::move(dismissed));
  });
}

void LocalConsent::ShowPrivacyOptionsForm(Done done) {
  if (privacy_ != PrivacyOptionsRequirementStatus::Required) {
    Answer(done, ConsentError{kFormNotRequired, "Privacy options form is not required."});
    return;
  }
  ShowForm(ConsentFormKind::PrivacyOptions, std::move(done));
}

void LocalConsent::ShowForm(ConsentFormKind kind, Done done) {
  ConsentFormPresenter* presenter = GetConsentFormPresenter();
  if (!presenter) {
    Answer(done, ConsentError{kNoPresenter, "No consent form is available to show."});
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  presenter->ShowConsentForm(kind, CanShowPersonalizedAds(), [this, alive, done = std::move(done)](ConsentAnswer answer) {
    if (alive.expired()) return;
    // Dismissing keeps the previous status and stored answer, yet still completes without an
    // error. After a first form, that leaves Required, and CanRequestAds stays false.
    if (answer != ConsentAnswer::Dismissed) {
      Store(answer);
      status_ = ConsentStatus::Obtained;
    }
    Answer(done, std::nullopt);
  });
}

void LocalConsent::Store(ConsentAnswer answer) {
  auto& prefs = Prefs::Main();
  // Everything but Accepted is written as a refusal, so callers must filter out Dismissed first.
  prefs.SetString(kChoiceKey, answer == ConsentAnswer::Accepted ? "accepted" : "declined");
  prefs.Save();
}

}  // namespace engine::sdk
