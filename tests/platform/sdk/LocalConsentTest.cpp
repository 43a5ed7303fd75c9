#include "platform/sdk/LocalConsent.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/Prefs.h"
#include "support/TestEngine.h"

using engine::sdk::ConsentAnswer;
using engine::sdk::ConsentError;
using engine::sdk::ConsentFormKind;
using engine::sdk::ConsentStatus;
using engine::sdk::LocalConsent;
using engine::sdk::PrivacyOptionsRequirementStatus;

namespace {

// What a callback that ran without an error got.
const std::optional<std::optional<ConsentError>> kNoError{std::in_place, std::nullopt};

// Answers each form with the next scripted answer, later (as a dialog would).
class ScriptedPresenter : public engine::sdk::ConsentFormPresenter {
 public:
  // Holds one form at a time: showing another before Answer replaces the waiting callback. The
  // personalised flag is kept to show which state each form started from.
  void ShowConsentForm(ConsentFormKind kind, bool personalisedAds, Answered answered) override {
    shown.push_back(kind);
    startedPersonalised.push_back(personalisedAds);
    pending = std::move(answered);
  }
  // Empties the slot before calling, so a callback that opens another form does not have its new
  // entry wiped.
  void Answer(ConsentAnswer answer) { std::exchange(pending, nullptr)(answer); }
  std::vector<ConsentFormKind> shown;
  std::vector<bool> startedPersonalised;
  Answered pending;
};

class LocalConsentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    // New preferences for each test mean that no choice is stored at the start.
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    engine::sdk::SetConsentFormPresenter(&presenter);
  }
  void TearDown() override {
    // The presenter is a member of the fixture, so the global pointer to it must not outlive the
    // test. Going back online here also covers a test that stopped at a failed assertion.
    engine::sdk::SetConsentFormPresenter(nullptr);
    engine::Reachability::SetForcedOffline(false);
    engine::Log::SetEchoToStderr(true);
  }

  // Runs one request and returns what its callback got; the callback never runs inside the call.
  template <class Call>
  std::optional<std::optional<ConsentError>> Answered(Call call) {
    // The outer optional tells whether the callback ran, the inner one whether it got an error.
    // Empty means not called, and a value holding nothing means success.
    std::optional<std::optional<ConsentError>> got;
    call([&](const std::optional<ConsentError>& e) { got = e; });
    // The callback must wait for the next frame even when the result is already known, so callers
    // can rely on one order of events.
    EXPECT_FALSE(got.has_value());
    test.Frames(1);
    return got;
  }
  std::optional<std::optional<ConsentError>> Update(LocalConsent& consent) {
    return Answered([&](auto done) { consent.RequestConsentInfoUpdate({}, done); });
  }

  testing_support::TestEngine test;
  ScriptedPresenter presenter;
};

}  // namespace

TEST_F(LocalConsentTest, WithoutARegionRuleNoFormIsShownAndAdsMayBeRequested) {
  LocalConsent consent(false);
  // The status stays unknown until an update has finished, even when no form will be needed.
  EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Unknown);
  ASSERT_EQ(Update(consent), kNoError);
  EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::NotRequired);
  EXPECT_TRUE(consent.CanRequestAds());
  EXPECT_EQ(Answered([&](auto d) { consent.LoadAndShowConsentFormIfRequired(d); }),
            kNoError);
  EXPECT_TRUE(presenter.shown.empty());
  EXPECT_EQ(consent.GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::NotRequired);
  auto privacy = Answered([&](auto d) { consent.ShowPrivacyOptionsForm(d); });
  // Asking for the privacy form where none is required is an error, unlike the consent form above,
  // which succeeds without showing anything.
  ASSERT_TRUE(privacy && *privacy);
}

TEST_F(LocalConsentTest, TheAnswerIsStoredAndAskedOnce) {
  LocalConsent consent(true);
  Update(consent);
  EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Required);
  EXPECT_FALSE(consent.CanRequestAds());

  std::optional<std::optional<ConsentError>> dismissed;
  consent.LoadAndShowConsentFormIfRequired([&](const auto& e) { dismissed = e; });
  // The form opens within the call itself, while its callback waits for the answer and one more
  // frame.
  ASSERT_EQ(presenter.shown, std::vector<ConsentFormKind>{ConsentFormKind::Consent});
  presenter.Answer(ConsentAnswer::Declined);
  test.Frames(1);
  ASSERT_TRUE(dismissed.has_value());
  EXPECT_FALSE(dismissed->has_value());
  EXPECT_TRUE(consent.CanRequestAds()) << "a declined consent is still an answer";
  EXPECT_EQ(engine::Prefs::Main().GetString(LocalConsent::kChoiceKey), "declined");
  // The choice is saved at once, so it would survive the game being killed right after the dialog.
  EXPECT_FALSE(engine::Prefs::Main().HasPendingChanges());

  // A new object over the same preferences. It still needs its own update before the stored answer
  // counts as obtained.
  LocalConsent nextLaunch(true);
  Update(nextLaunch);
  EXPECT_EQ(nextLaunch.GetConsentStatus(), ConsentStatus::Obtained);
  Answered([&](auto d) { nextLaunch.LoadAndShowConsentFormIfRequired(d); });
  // The count stays at one: the second launch completes without asking again, though the privacy
  // options remain required so the choice can be changed.
  EXPECT_EQ(presenter.shown.size(), 1u);
  EXPECT_EQ(nextLaunch.GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
}

// The loading screen is seen before the question: the form shows once it has loaded.
TEST_F(LocalConsentTest, AFormThatTakesTimeToLoadShowsOnceLoaded) {
  LocalConsent consent(true, 1.0);
  Update(consent);
  consent.LoadAndShowConsentFormIfRequired([](const auto&) {});
  test.Seconds(0.9);
  EXPECT_TRUE(presenter.shown.empty());
  test.Seconds(0.2);
  EXPECT_EQ(presenter.shown, std::vector<ConsentFormKind>{ConsentFormKind::Consent});
}

TEST_F(LocalConsentTest, AFormClosedWithoutAnAnswerKeepsAdsForbidden) {
  LocalConsent consent(true);
  Update(consent);
  consent.LoadAndShowConsentFormIfRequired([](const auto&) {});
  presenter.Answer(ConsentAnswer::Dismissed);
  test.Frames(1);
  EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Required);
  EXPECT_FALSE(consent.CanRequestAds());
  // Nothing is stored for a dismissal, so the status stays required and the question is still
  // open.
  EXPECT_FALSE(engine::Prefs::Main().HasKey(LocalConsent::kChoiceKey));
}

TEST_F(LocalConsentTest, FailuresAreErrors) {
  engine::Reachability::SetForcedOffline(true);
  LocalConsent offline(true);
  auto update = Update(offline);
  // Both levels are checked: the callback ran, and it carried an error.
  ASSERT_TRUE(update && *update);
  EXPECT_NE((*update)->Text().find("offline"), std::string::npos);
  engine::Reachability::SetForcedOffline(false);

  engine::sdk::SetConsentFormPresenter(nullptr);
  LocalConsent noDialog(true);
  Update(noDialog);
  auto form = Answered([&](auto d) { noDialog.LoadAndShowConsentFormIfRequired(d); });
  ASSERT_TRUE(form && *form);
  // A form that could not be shown counts as no answer, so ads stay forbidden.
  EXPECT_FALSE(noDialog.CanRequestAds());
}

// A stored choice decides in both regions. With nothing stored, the region does: personalised ads
// are off where a form is required and on where it is not.
TEST_F(LocalConsentTest, PersonalisedAdsFollowTheStoredChoice) {
  struct Case {
    bool formRequired;
    const char* stored;  // nullptr: nothing stored
    bool personalised;
  };
  const Case cases[] = {
      {true, nullptr, false},    {true, "accepted", true},    {true, "declined", false},
      {false, nullptr, true},    {false, "declined", false},  {false, "accepted", true},
  };
  for (const Case& c : cases) {
    // Starts each case without the choice stored by the one before.
    engine::Prefs::SetMain(engine::Prefs::InMemory());
    if (c.stored) engine::Prefs::Main().SetString(LocalConsent::kChoiceKey, c.stored);
    LocalConsent consent(c.formRequired);
    Update(consent);
    EXPECT_EQ(consent.CanShowPersonalizedAds(), c.personalised)
        << "form required " << c.formRequired << ", stored " << (c.stored ? c.stored : "nothing");
  }
}

TEST_F(LocalConsentTest, ARefusalInThePrivacyOptionsTurnsPersonalisedAdsOff) {
  LocalConsent consent(true);
  Update(consent);
  consent.LoadAndShowConsentFormIfRequired([](const auto&) {});
  presenter.Answer(ConsentAnswer::Accepted);
  test.Frames(1);
  EXPECT_TRUE(consent.CanShowPersonalizedAds());
  consent.ShowPrivacyOptionsForm([](const auto&) {});
  presenter.Answer(ConsentAnswer::Declined);
  test.Frames(1);
  EXPECT_FALSE(consent.CanShowPersonalizedAds());
  EXPECT_TRUE(consent.CanRequestAds());
  // This form is opened to record its starting state and is left unanswered. The three flags are
  // false with nothing stored, true after the acceptance and false after the refusal.
  consent.ShowPrivacyOptionsForm([](const auto&) {});
  EXPECT_EQ(presenter.startedPersonalised, (std::vector<bool>{false, true, false}))
      << "each form starts from the stored choice; nothing stored is not a consent";
}
