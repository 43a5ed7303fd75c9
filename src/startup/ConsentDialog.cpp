#include "startup/ConsentDialog.h"

#include <utility>

#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/Sdk.h"

using engine::sdk::ConsentAnswer;

void ConsentDialog::Awake() {
  engine::DontDestroyOnLoad(&sceneObject());
  engine::sdk::SetConsentFormPresenter(this);
  backListener_ = engine::Application::AddBackListener([this] { return OnBack(); });
}

void ConsentDialog::OnDestroy() {
  engine::Application::RemoveBackListener(backListener_);
  if (engine::sdk::GetConsentFormPresenter() == this) engine::sdk::SetConsentFormPresenter(nullptr);
  // A form closed by the app going away counts as dismissed, so the flow is never left waiting.
  if (answered_) std::exchange(answered_, nullptr)(ConsentAnswer::Dismissed);
}

void ConsentDialog::Start() {
  auto listen = [](const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (auto* b = button.get()) b->onClick.AddListener(std::move(action));
  };
  listen(btnConsent, [this] { Answer(ConsentAnswer::Accepted); });
  listen(btnDecline, [this] { Answer(ConsentAnswer::Declined); });
  listen(btnManage, [this] { ShowPage(Page::Options); });
  // The policy ships with the game, so it reads the same offline and in every build.
  auto showPolicy = [this] {
    policyReturn_ = page_;
    ShowPage(Page::Policy);
  };
  listen(btnPolicy, showPolicy);
  listen(btnOptionsPolicy, showPolicy);
  listen(btnPolicyBack, [this] { ShowPage(policyReturn_); });
  listen(btnPersonalised, [this] { SetPersonalised(!personalised_); });
  listen(btnSaveChoice, [this] { Answer(personalised_ ? ConsentAnswer::Accepted : ConsentAnswer::Declined); });
  listen(btnClose, [this] { Answer(ConsentAnswer::Dismissed); });
}

void ConsentDialog::ShowConsentForm(engine::sdk::ConsentFormKind kind, bool personalisedAds, Answered answered) {
  // A form asked for while one is open replaces it; the first asker hears it was closed.
  if (answered_) std::exchange(answered_, nullptr)(ConsentAnswer::Dismissed);
  answered_ = std::move(answered);
  optionsOnly_ = kind == engine::sdk::ConsentFormKind::PrivacyOptions;
  // Opening the options and saving must keep a refusal a refusal.
  SetPersonalised(personalisedAds);
  if (auto* shown = content.get()) shown->SetActive(true);
  ShowPage(kind == engine::sdk::ConsentFormKind::PrivacyOptions ? Page::Options : Page::Consent);
}

void ConsentDialog::ShowPage(Page shown) {
  page_ = shown;
  if (auto* page = consentPage.get()) page->SetActive(shown == Page::Consent);
  if (auto* page = optionsPage.get()) page->SetActive(shown == Page::Options);
  if (auto* page = policyPage.get()) page->SetActive(shown == Page::Policy);
}

bool ConsentDialog::OnBack() {
  if (!IsShowing()) return false;
  if (page_ == Page::Policy)
    ShowPage(policyReturn_);
  else if (page_ == Page::Options && optionsOnly_)
    Answer(ConsentAnswer::Dismissed);
  else if (page_ == Page::Options)
    ShowPage(Page::Consent);
  return true;
}

void ConsentDialog::SetPersonalised(bool on) {
  personalised_ = on;
  if (auto* label = personalisedLabel.get()) label->text = on ? "Personalised ads: ON" : "Personalised ads: OFF";
}

void ConsentDialog::Answer(ConsentAnswer answer) {
  if (!answered_) return;
  auto answered = std::exchange(answered_, nullptr);
  if (auto* shown = content.get()) shown->SetActive(false);
  answered(answer);
}
