// The in-game consent dialog that draws the consent stand-in's forms: the consent page
// (what is asked, a link to the privacy policy, consent / manage options / do not consent),
// the privacy-options page (personalised ads on or off, opening at the stored choice) and
// the privacy policy, a scrolling page that goes back to the page it was opened from. It
// lives on its own canvas above everything and survives scene changes, so the privacy
// options stay reachable from the game. Built by the consent dialog template; registers
// itself as the presenter.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/sdk/ConsentFormPresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ConsentDialog : public engine::Component, public engine::sdk::ConsentFormPresenter {
 public:
  /// The visible dialog, hidden between forms; the component's own object stays active so
  /// it is the presenter from the start.
  engine::Ref<engine::SceneObject> content;
  engine::Ref<engine::SceneObject> consentPage;
  engine::Ref<engine::SceneObject> optionsPage;
  engine::Ref<engine::SceneObject> policyPage;
  engine::Ref<engine::Button> btnConsent, btnManage, btnDecline, btnPolicy;
  engine::Ref<engine::Button> btnPersonalised, btnSaveChoice, btnClose, btnOptionsPolicy;
  engine::Ref<engine::Button> btnPolicyBack;
  engine::Ref<engine::Text> personalisedLabel;

  void ShowConsentForm(engine::sdk::ConsentFormKind kind, bool personalisedAds, Answered answered) override;
  bool IsShowing() const { return static_cast<bool>(answered_); }
  bool personalisedAds() const { return personalised_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  enum class Page { Consent, Options, Policy };
  void ShowPage(Page page);
  void SetPersonalised(bool on);
  void Answer(engine::sdk::ConsentAnswer answer);
  /// The back button: the policy goes back to the page it came from; the options page goes
  /// back to the consent page, or closes when it was opened on its own; an open dialog keeps
  /// the press from the screens behind it.
  bool OnBack();

  Answered answered_;
  bool personalised_ = true;
  bool optionsOnly_ = false;  // opened as the privacy-options form, not from the consent page
  int backListener_ = 0;
  Page page_ = Page::Consent;
  Page policyReturn_ = Page::Consent;
};
