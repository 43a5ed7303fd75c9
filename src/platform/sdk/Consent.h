// The consent service: refreshes what the user's region needs, shows the consent form when
// it is required, says whether ads may be requested, and offers the privacy-options form.
// Used by ConsentFlow. The local stand-in is LocalConsent.h.
// Rule: every callback comes later than the call that asked for it; the flow still hands
// each one to the main thread itself, since a phone SDK may call back on its own thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
/// "Unknown", "NotRequired", "Required", "Obtained".
std::string_view ConsentStatusName(ConsentStatus status);

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct ConsentError {
  int code = 0;
  std::string message;
  /// "Code: N, Message: ..." (the form the flow logs).
  std::string Text() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
  bool operator==(const ConsentError&) const = default;
};

class Consent {
 public:
  using Done = std::function<void(const std::optional<ConsentError>&)>;
  virtual ~Consent() = default;

  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) = 0;
  virtual ConsentStatus GetConsentStatus() const = 0;
  virtual bool CanRequestAds() const = 0;
  /// Whether ads may be chosen from what is known about the player, from the stored choice:
  /// false after a refusal and while a required choice is missing.
  virtual bool CanShowPersonalizedAds() const = 0;
  /// Shows the consent form when the status is Required; `dismissed` runs when it closes
  /// (at once, later, when no form is needed).
  virtual void LoadAndShowConsentFormIfRequired(Done dismissed) = 0;
  virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
  virtual void ShowPrivacyOptionsForm(Done done) = 0;
};

}  // namespace engine::sdk
