// The consent flow's completion paths over a scripted consent service whose callbacks come
// from a worker thread, and the whole flow over the local stand-in with a consent dialog.
#include "services/consent/ConsentFlow.h"

#include "ServicesFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/LocalConsent.h"
#include "support/FakeServiceSdks.h"

using Kova::ConsentFlow::ConsentFlow;
using engine::sdk::ConsentError;

namespace {

// Waits for the flow, as the ads manager does.
class Waiter : public engine::Component {
 public:
  // The wait runs as a routine, so the component stays alive across frames while the flow is still
  // open.
  void Start() override { StartRoutine(Wait()); }
  engine::Routine Wait() {
    co_await ConsentFlow::WaitConsentFlowComplete();
    // Reached when the wait ends, so done stays false for as long as the flow has not completed.
    done = true;
  }
  bool done = false;
};

// Puts a fake consent service in place that holds the flow's callbacks as pendingUpdate,
// pendingForm and pendingPrivacy. A test answers them one at a time and runs a frame in between,
// which lets it stop the flow at any step.
class ConsentFlowTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    auto fake = std::make_unique<testing_support::FakeConsent>();
    consent = fake.get();
    engine::sdk::SetConsent(std::move(fake));
  }
  // The listener is added before the first frame, since one added after completion is not called.
  // On return the flow is waiting for the answer to its first request.
  void StartFlow() {
    ConsentFlow::AddOnCompletedListener([this] { ++completions; });
    waiter = engine::SceneObject::Create("AdsManager")->AddComponent<Waiter>();
    test.Frames(1);
    ASSERT_TRUE(consent->pendingUpdate) << "the flow asks for the consent information on its first frame";
    EXPECT_FALSE(consent->lastParameters->tagForUnderAgeOfConsent);
  }

  testing_support::FakeConsent* consent = nullptr;
  Waiter* waiter = nullptr;
  int completions = 0;
};

TEST_F(ConsentFlowTest, CompletesWhenNoFormIsNeededAndWaitersEndAtTheirNextPoll) {
  StartFlow();
  // The answer arrives on a worker thread. The flow must not act on it there, so nothing is logged
  // until the next frame runs on the main thread.
  testing_support::FakeConsent::Answer(consent->pendingUpdate, std::nullopt);
  EXPECT_FALSE(log.Contains("ConsentFlow:OnConsentInfoUpdated")) << "handed to the main thread first";
  test.Frames(1);
  EXPECT_TRUE(log.Contains("ConsentFlow:OnConsentInfoUpdated: NotRequired"));
  // The form request exists once the update has been handled, so it has to be checked before it is
  // answered.
  ASSERT_TRUE(consent->pendingForm);
  testing_support::FakeConsent::Answer(consent->pendingForm, std::nullopt);
  test.Frames(1);
  EXPECT_TRUE(ConsentFlow::ConsentFlowCompleted());
  EXPECT_EQ(completions, 1);
  const std::vector<std::string> expected{"ConsentFlow:ShowConsentFlowUI",
                                          "ConsentFlow:OnConsentInfoUpdated: NotRequired",
                                          "ConsentFlow:OnConsentInfoUpdated: Completed",
                                          "ConsentFlow:OnConsentInfoUpdated: NotRequired",
                                          "ConsentFlow:HasATTTrackingStatus",
                                          "ConsentFlow:ShowATTPopup: done",
                                          "ConsentFlow:OnFinish"};
  std::vector<std::string> flowLines;
  for (auto& line : log.Texts())
    if (line.starts_with("ConsentFlow")) flowLines.push_back(line);
  // The exact list fixes the order of the steps. It is collected before the clock moves on, so the
  // lines of the ended waits are not in it yet.
  EXPECT_EQ(flowLines, expected);

  // Completion does not wake the waiter. It looks again at intervals, so it is still waiting here
  // and ends within the next second.
  EXPECT_FALSE(waiter->done);
  test.Seconds(1.0);
  EXPECT_TRUE(waiter->done);
  EXPECT_EQ(log.Count("ConsentFlow:WaitConsentFlowComplete: completed"), 2) << "the flow's own wait and the waiter";
}

TEST_F(ConsentFlowTest, AnUpdateErrorOrAFormErrorStillCompletes) {
  for (bool formError : {false, true}) {
    SCOPED_TRACE(formError ? "form error" : "update error");
    // The fixture's own steps are repeated by hand so that the second pass gets a new fake and
    // fresh services within one test.
    TearDown();
    SetUp();
    log.Clear();
    // SetUp does not reset this counter, so without this line the second pass would count the
    // first one's completion as well.
    completions = 0;
    StartFlow();
    const ConsentError error{3, "no region"};
    if (formError) {
      testing_support::FakeConsent::Answer(consent->pendingUpdate, std::nullopt);
      test.Frames(1);
      testing_support::FakeConsent::Answer(consent->pendingForm, error);
    } else {
      testing_support::FakeConsent::Answer(consent->pendingUpdate, error);
    }
    test.Frames(1);
    EXPECT_EQ(log.Count("ConsentFlow:OnConsentInfoUpdated: Code: 3, Message: no region"), 1);
    EXPECT_TRUE(log.Contains("ConsentFlow:ShowATTPopup: done"));
    EXPECT_TRUE(log.Contains("ConsentFlow:OnFinish"));
    // This line marks a consent round without errors. Both error paths skip it and still reach
    // OnFinish, so a failing service cannot hold up the waiters.
    EXPECT_FALSE(log.Contains("ConsentFlow:OnConsentInfoUpdated: Completed"));
    EXPECT_TRUE(ConsentFlow::ConsentFlowCompleted());
    EXPECT_EQ(completions, 1);
    // The flow is reached through a static instance, so it has to go before the next pass, or that
    // pass would meet one already completed. The frame below lets the removal take effect.
    engine::Destroy(&ConsentFlow::Instance()->sceneObject());
    engine::Destroy(&waiter->sceneObject());
    test.Frames(1);
  }
}

TEST_F(ConsentFlowTest, AFormDismissedWhileAdsStayForbiddenNeverCompletes) {
  consent->status = engine::sdk::ConsentStatus::Required;
  // The form closes without an error, but ads may still not be requested, and that decides that
  // the flow stays open.
  consent->canRequestAds = false;
  StartFlow();
  testing_support::FakeConsent::Answer(consent->pendingUpdate, std::nullopt);
  test.Frames(1);
  testing_support::FakeConsent::Answer(consent->pendingForm, std::nullopt);
  // Five seconds are well past the waiter's one-second poll, so a late completion would have been
  // noticed.
  test.Seconds(5);
  EXPECT_FALSE(ConsentFlow::ConsentFlowCompleted());
  EXPECT_FALSE(waiter->done);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(log.Contains("ConsentFlow:OnFinish"));
}

TEST_F(ConsentFlowTest, AfterCompletionWaitsEndAtOnceAndNewListenersAreNeverCalled) {
  StartFlow();
  testing_support::FakeConsent::Answer(consent->pendingUpdate, std::nullopt);
  test.Frames(1);
  testing_support::FakeConsent::Answer(consent->pendingForm, std::nullopt);
  test.Frames(1);
  ASSERT_TRUE(ConsentFlow::ConsentFlowCompleted());

  bool late = false;
  ConsentFlow::AddOnCompletedListener([&] { late = true; });
  auto* second = engine::SceneObject::Create("AdPolicy")->AddComponent<Waiter>();
  // A single frame is enough here, while a waiter that began before completion needed its next
  // poll.
  test.Frames(1);
  EXPECT_TRUE(second->done) << "a wait started after completion ends in its first step";
  test.Seconds(2);
  EXPECT_FALSE(late);
}

TEST_F(ConsentFlowTest, PrivacyOptions) {
  consent->privacy = engine::sdk::PrivacyOptionsRequirementStatus::Required;
  EXPECT_TRUE(ConsentFlow::IsPrivacyOptionsRequired());
  consent->privacy = engine::sdk::PrivacyOptionsRequirementStatus::NotRequired;
  EXPECT_FALSE(ConsentFlow::IsPrivacyOptionsRequired());

  ConsentFlow::ShowPolicyOptionsForm();
  EXPECT_TRUE(log.Contains("ConsentFlow: Showing privacy options form."));
  // The log line expected below carries the error's message without its code, unlike the lines for
  // update and form errors.
  testing_support::FakeConsent::Answer(consent->pendingPrivacy, ConsentError{6, "not required"});
  test.Frames(1);
  EXPECT_EQ(log.Count("ConsentFlow: Error showing privacy options form with error: not required"), 1);
}

// The local stand-in with a dialog that the test answers: form required by the region.
class ScriptedDialog : public engine::sdk::ConsentFormPresenter {
 public:
  // Keeps the callback and returns without answering, so the form stays open until the test
  // decides.
  void ShowConsentForm(engine::sdk::ConsentFormKind, bool, Answered a) override { answered = std::move(a); }
  Answered answered;
};

TEST_F(ConsentFlowTest, OverTheLocalServiceTheDialogDecides) {
  for (auto answer : {engine::sdk::ConsentAnswer::Dismissed, engine::sdk::ConsentAnswer::Accepted}) {
    TearDown();
    // The base version is called on purpose: this class's own SetUp would install the fake service
    // again.
    ServicesFixture::SetUp();
    engine::sdk::SetConsent(std::make_unique<engine::sdk::LocalConsent>(true));
    ScriptedDialog dialog;
    // The dialog is a local variable passed by address, so it is unregistered below before the
    // pass ends and it goes out of scope.
    engine::sdk::SetConsentFormPresenter(&dialog);
    auto* flow = engine::SceneObject::Create("ConsentFlow")->AddComponent<ConsentFlow>();
    test.Frames(3);
    ASSERT_TRUE(dialog.answered);
    // The stored callback is emptied before it is called, so one form gets one answer.
    std::exchange(dialog.answered, nullptr)(answer);
    test.Seconds(2);
    bool accepted = answer == engine::sdk::ConsentAnswer::Accepted;
    EXPECT_EQ(flow->isCompleted, accepted);
    // Acceptance is stored, while a dismissal leaves the key empty and the flow open. The
    // dismissed case runs first.
    EXPECT_EQ(engine::Prefs::Main().GetString(engine::sdk::LocalConsent::kChoiceKey), accepted ? "accepted" : "");
    engine::sdk::SetConsentFormPresenter(nullptr);
    engine::Destroy(&flow->sceneObject());
    test.Frames(1);
  }
}

}  // namespace
