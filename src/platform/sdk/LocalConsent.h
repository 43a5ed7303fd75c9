// The desktop stand-in of the consent service. Whether the user's region needs a form comes
// from the services file (consent.form_required); the player's answer is kept in the
// preferences store under kChoiceKey, so the form is asked for once per installation. The
// consent form can take a while to load (consent.form_load_seconds), as a phone's does over
// the network, so the loading screen is seen before the question.
// Rule: main thread only; the form is drawn by the registered ConsentFormPresenter.
#pragma once

#include <memory>
#include <string_view>

#include "platform/sdk/Consent.h"
#include "platform/sdk/ConsentFormPresenter.h"

namespace engine::sdk {

class LocalConsent : public Consent {
 public:
  /// Preferences key of the stored answer: "accepted" or "declined".
  static constexpr std::string_view kChoiceKey = "Consent.Choice";

  /// The information update fails while Reachability is forced offline.
  explicit LocalConsent(bool formRequired, double formLoadSeconds = 0)
      : formRequired_(formRequired), formLoadSeconds_(formLoadSeconds) {}

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) override;
  ConsentStatus GetConsentStatus() const override { return status_; }
  bool CanRequestAds() const override;
  bool CanShowPersonalizedAds() const override;
  void LoadAndShowConsentFormIfRequired(Done dismissed) override;
  PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override { return privacy_; }
  void ShowPrivacyOptionsForm(Done done) override;

 private:
  void ShowForm(ConsentFormKind kind, Done done);
  static void Store(ConsentAnswer answer);

  bool formRequired_;
  double formLoadSeconds_;
  // A form answered after this stand-in was replaced must not touch it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  ConsentStatus status_ = ConsentStatus::Unknown;
  PrivacyOptionsRequirementStatus privacy_ = PrivacyOptionsRequirementStatus::Unknown;
};

}  // namespace engine::sdk
