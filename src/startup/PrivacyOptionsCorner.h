// The "Privacy" button in a corner of the loading screen: opens the privacy options through
// ConsentFlow::ShowPolicyOptionsForm, the one way in, so the consent dialog's promise ("You can
// change your choice at any time") holds until the home screen has a settings button.
// Rule: the button shows only while the consent service offers privacy options.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class PrivacyOptionsCorner : public engine::Component {
 public:
  /// A child object holding the button; hidden while there are no options to offer.
  engine::Ref<engine::Button> button;

  void Start() override;
  void Update() override;
};
