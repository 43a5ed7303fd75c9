// The consent dialog answers each form exactly once, with the player's choice.
#include <gtest/gtest.h>

#include <optional>

#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/Sdk.h"
#include "scenes/Scenes.h"
#include "startup/ConsentDialog.h"
#include "support/TestEngine.h"

namespace {

using engine::sdk::ConsentAnswer;
using engine::sdk::ConsentFormKind;

// Presses the consent dialog's buttons and the application's back button, and checks which page
// shows and which answer the caller receives. Show opens a form whose callback keeps the latest
// answer and counts the calls, so a second answer to one form is noticed. The engine is declared
// before the scene objects because members are initialised in that order and the dialog is built
// by an initialiser.
struct ConsentDialogTest : ::testing::Test {
  testing_support::TestEngine test;
  engine::SceneObject* root = scenes::CreateConsentDialog();
  ConsentDialog* dialog = root->GetComponent<ConsentDialog>();
  std::optional<ConsentAnswer> answer;
  int answers = 0;

  // One frame lets the new scene's components start before a test uses them.
  void SetUp() override { test.Frames(1); }
  void Show(ConsentFormKind kind, bool personalised = true) {
    dialog->ShowConsentForm(kind, personalised, [this](ConsentAnswer a) {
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
  // Invoke reaches the button although its page is hidden, so the dialog itself must ignore a
  // press once the form is answered.
  dialog->btnConsent->onClick.Invoke();
  EXPECT_EQ(answers, 1) << "a closed form answers nothing more";
}

// Show passes personalised as true, so a single press turns it off. Saving that choice gives the
// same answer as the decline button.
TEST_F(ConsentDialogTest, ManageOptionsSwitchesPersonalisedAdsOff) {
  Show(ConsentFormKind::Consent);
  dialog->btnManage->onClick.Invoke();
  EXPECT_TRUE(dialog->optionsPage->activeSelf());
  dialog->btnPersonalised->onClick.Invoke();
  EXPECT_EQ(dialog->personalisedLabel->text, "Personalised ads: OFF");
  dialog->btnSaveChoice->onClick.Invoke();
  EXPECT_EQ(answer, ConsentAnswer::Declined);
}

TEST_F(ConsentDialogTest, PrivacyOptionsShowTheStoredChoiceAndSavingKeepsIt) {
  // Both values run on the same dialog, so the second pass also shows that the choice is set anew
  // for each form.
  for (bool stored : {false, true}) {
    Show(ConsentFormKind::PrivacyOptions, stored);
    EXPECT_EQ(dialog->personalisedLabel->text, stored ? "Personalised ads: ON" : "Personalised ads: OFF");
    dialog->btnSaveChoice->onClick.Invoke();
    EXPECT_EQ(answer, stored ? ConsentAnswer::Accepted : ConsentAnswer::Declined);
  }
}

TEST_F(ConsentDialogTest, PrivacyOptionsOpenOnTheirPageAndCloseAsDismissed) {
  Show(ConsentFormKind::PrivacyOptions);
  EXPECT_TRUE(dialog->optionsPage->activeSelf());
  dialog->btnClose->onClick.Invoke();
  EXPECT_EQ(answer, ConsentAnswer::Dismissed);
}

TEST_F(ConsentDialogTest, TheBackButtonLeavesTheOptionsPage) {
  // The result tells whether someone took the press.
  EXPECT_FALSE(engine::Application::NotifyBack()) << "a closed dialog leaves the press to others";
  Show(ConsentFormKind::Consent);
  dialog->btnManage->onClick.Invoke();
  EXPECT_TRUE(engine::Application::NotifyBack());
  EXPECT_TRUE(dialog->consentPage->activeSelf()) << "back from the options to the consent page";
  EXPECT_FALSE(dialog->optionsPage->activeSelf());
  // The press is taken but changes nothing, so it can neither close the form nor pass to another
  // listener.
  EXPECT_TRUE(engine::Application::NotifyBack());
  EXPECT_TRUE(dialog->consentPage->activeSelf()) << "the consent page itself must be answered";
  EXPECT_EQ(answers, 0);

  // The consent form is still open here. Showing another one first answers the old callback with
  // Dismissed.
  Show(ConsentFormKind::PrivacyOptions);
  EXPECT_EQ(answer, ConsentAnswer::Dismissed) << "the replaced form heard it was closed";
  // Cleared because the next expected answer is Dismissed too; a leftover value would hide a
  // missing one.
  answer.reset();
  EXPECT_TRUE(engine::Application::NotifyBack());
  EXPECT_EQ(answer, ConsentAnswer::Dismissed) << "privacy options opened alone close";
  EXPECT_FALSE(dialog->content->activeSelf());
}

// The policy can be opened from two pages, so the dialog must remember which one to return to.
// Both routes are tried, the second also with the back button.
TEST_F(ConsentDialogTest, ThePolicyPageGoesBackToThePageItWasOpenedFrom) {
  Show(ConsentFormKind::Consent);
  dialog->btnPolicy->onClick.Invoke();
  EXPECT_TRUE(dialog->policyPage->activeSelf());
  EXPECT_FALSE(dialog->consentPage->activeSelf());
  dialog->btnPolicyBack->onClick.Invoke();
  EXPECT_TRUE(dialog->consentPage->activeSelf());
  dialog->btnManage->onClick.Invoke();
  dialog->btnOptionsPolicy->onClick.Invoke();
  dialog->btnPolicyBack->onClick.Invoke();
  EXPECT_TRUE(dialog->optionsPage->activeSelf());
  EXPECT_FALSE(dialog->policyPage->activeSelf());
  EXPECT_EQ(answers, 0) << "reading the policy answers nothing";
  dialog->btnOptionsPolicy->onClick.Invoke();
  EXPECT_TRUE(engine::Application::NotifyBack());
  EXPECT_TRUE(dialog->optionsPage->activeSelf()) << "the back button leaves the policy the same way";
}

TEST_F(ConsentDialogTest, AnOpenFormIsDismissedWhenTheDialogGoes) {
  Show(ConsentFormKind::Consent);
  // The dialog answers on its way out, so the caller is not left waiting, and it withdraws as
  // presenter. After this frame `root` and `dialog` point to destroyed objects and must not be
  // used.
  engine::Destroy(root);
  test.Frames(1);
  EXPECT_EQ(answer, ConsentAnswer::Dismissed);
  EXPECT_EQ(engine::sdk::GetConsentFormPresenter(), nullptr);
  EXPECT_FALSE(engine::Application::NotifyBack()) << "a destroyed dialog listens no more";
}

}  // namespace
