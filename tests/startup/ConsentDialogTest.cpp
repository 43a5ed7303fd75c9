// The consent dialog answers each form exactly once, with the player's choice.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/sdk/Sdk.h"
#include "scenes/Scenes.h"
#include "startup/ConsentDialog.h"
#include "support/TestEngine.h"

namespace {

using engine::sdk::ConsentAnswer;
using engine::sdk::ConsentFormKind;

struct ConsentDialogTest : ::testing::Test {
  testing_support::TestEngine test;
  engine::SceneObject* root = scenes::CreateConsentDialog();
  ConsentDialog* dialog = root->GetComponent<ConsentDialog>();
  std::optional<ConsentAnswer> answer;
  int answers = 0;

  void SetUp() override { test.Frames(1); }
  void Show(ConsentFormKind kind) {
    dialog->ShowConsentForm(kind, [this](ConsentAnswer a) {
      answer = a;
      ++answers;
    });
  }
};

TEST_F(ConsentDialogTest, RegistersItselfAndAnswersTheConsentPage) {
  EXPECT_EQ(engine::sdk::GetConsentFormPresenter(), dialog);
  EXPECT_FALSE(dialog->content->activeSelf());
  Show(ConsentFormKind::Consent);
  EXPECT_TRUE(dialog->content->activeSelf());
  EXPECT_TRUE(dialog->consentPage->activeSelf());
  EXPECT_FALSE(dialog->optionsPage->activeSelf());
  dialog->btnDecline->onClick.Invoke();
  EXPECT_EQ(answer, ConsentAnswer::Declined);
  EXPECT_FALSE(dialog->content->activeSelf());
  dialog->btnConsent->onClick.Invoke();
  EXPECT_EQ(answers, 1) << "a closed form answers nothing more";
}

TEST_F(ConsentDialogTest, ManageOptionsSwitchesPersonalisedAdsOff) {
  Show(ConsentFormKind::Consent);
  dialog->btnManage->onClick.Invoke();
  EXPECT_TRUE(dialog->optionsPage->activeSelf());
  dialog->btnPersonalised->onClick.Invoke();
  EXPECT_EQ(dialog->personalisedLabel->text, "Personalised ads: OFF");
  dialog->btnSaveChoice->onClick.Invoke();
  EXPECT_EQ(answer, ConsentAnswer::Declined);
}

TEST_F(ConsentDialogTest, PrivacyOptionsOpenOnTheirPageAndCloseAsDismissed) {
  Show(ConsentFormKind::PrivacyOptions);
  EXPECT_TRUE(dialog->optionsPage->activeSelf());
  dialog->btnClose->onClick.Invoke();
  EXPECT_EQ(answer, ConsentAnswer::Dismissed);
}

TEST_F(ConsentDialogTest, AnOpenFormIsDismissedWhenTheDialogGoes) {
  Show(ConsentFormKind::Consent);
  engine::Destroy(root);
  test.Frames(1);
  EXPECT_EQ(answer, ConsentAnswer::Dismissed);
  EXPECT_EQ(engine::sdk::GetConsentFormPresenter(), nullptr);
}

}  // namespace
