// Draws the consent and privacy-options forms for the local consent stand-in. The start-up
// scene's consent dialog implements it; tests answer it directly.
// Rule: call `answered` exactly once, on the main thread, when the player has chosen or
// closed the form; clear the presenter (SetConsentFormPresenter(nullptr)) before it goes.
#pragma once

#include <functional>

namespace engine::sdk {

enum class ConsentAnswer {
  Accepted,   // agreed: personalised ads
  Declined,   // refused: the choice is stored, ads may be requested (non-personalised)
  Dismissed,  // closed without a choice: nothing is stored
};

enum class ConsentFormKind { Consent, PrivacyOptions };

class ConsentFormPresenter {
 public:
  using Answered = std::function<void(ConsentAnswer)>;
  virtual ~ConsentFormPresenter() = default;
  /// `personalisedAds` is the stored choice: where the privacy-options switch starts.
  virtual void ShowConsentForm(ConsentFormKind kind, bool personalisedAds, Answered answered) = 0;
};

}  // namespace engine::sdk
