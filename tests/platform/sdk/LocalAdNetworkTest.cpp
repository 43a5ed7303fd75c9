// The house-ad network: its services-file settings, fill and latency, the full-screen card
// with its close delay and its first half second deaf to taps, the rewarded countdown that
// grants only at its end, clicks that lead into the game,
// consent on every request, events that come from a worker thread, and the banner and MREC
// views where they were created.
#include "platform/sdk/LocalAdNetwork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

using engine::sdk::LocalAdNetwork;
using engine::sdk::MediationAdInfo;
using engine::sdk::MediationErrorInfo;

namespace {

// Drives the house-ad network through loading, showing, tapping and closing ads, and checks the
// events it raises and the scene objects it builds. Start creates a network, subscribes recorders
// and then initializes it; each recorded event becomes one string in a list that the worker thread
// and the test share under a mutex. Tests move engine time on with Seconds or Frames, press
// buttons through Tap, and read the list through Heard, which waits in real time for the worker.
// TearDown destroys the network before the members its callbacks use.
class LocalAdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    // The opener holds a pointer to this fixture, so TearDown must clear it before the fixture
    // goes.
    engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    // Members are destroyed in reverse order, which would take the mutex and the list away before
    // the network. Resetting it here ends the network while its callbacks still have both.
    network.reset();
    engine::Application::SetUrlOpener({});
    engine::Log::SetEchoToStderr(true);
  }

  void Start(LocalAdNetwork::Settings settings = {}) {
    // On a second Start the new network is constructed before the assignment destroys the old one.
    network = std::make_unique<LocalAdNetwork>(settings, 42);
    // Runs on whichever thread raises the event, so the list and the thread flag are touched only
    // under the lock.
    auto record = [this](std::string what) {
      std::lock_guard lock(mutex);
      heard.push_back(std::move(what));
      if (std::this_thread::get_id() == mainThread) onMainThread = true;
    };
    network->OnSdkInitializedEvent.Add([record](const auto& c) { record(c.isSuccessfullyInitialized ? "init ok" : "init failed"); });
    // Only the two full-screen formats tested for events are recorded here. Banner events need
    // their own listeners, as the views test adds.
    for (auto* events : {&network->Interstitial, &network->Rewarded}) {
      events->OnAdLoadedEvent.Add([record](const std::string& u, const MediationAdInfo&) { record("loaded " + u); });
      events->OnAdLoadFailedEvent.Add([record](const std::string& u, const MediationErrorInfo& e) {
        record("load failed " + u + " " + std::to_string(e.code));
      });
      events->OnAdDisplayedEvent.Add([record](const std::string& u, const MediationAdInfo&) { record("displayed " + u); });
      events->OnAdDisplayFailedEvent.Add([record](const std::string& u, const MediationErrorInfo& e, const MediationAdInfo&) {
        record("display failed " + u + " " + std::to_string(e.code));
      });
      events->OnAdRevenuePaidEvent.Add([record](const std::string& u, const MediationAdInfo& a) {
        record("revenue " + u + " " + a.networkName + " " + a.adFormat);
      });
      events->OnAdClickedEvent.Add([record](const std::string& u, const MediationAdInfo&) { record("clicked " + u); });
      events->OnAdHiddenEvent.Add([record](const std::string& u, const MediationAdInfo&) { record("hidden " + u); });
    }
    network->Rewarded.OnAdReceivedRewardEvent.Add(
        [record](const std::string& u, const auto& r, const MediationAdInfo&) { record("reward " + u + " " + std::to_string(r.amount)); });
    // Comes after the subscriptions, so that the initialization event itself is recorded.
    network->InitializeSdk();
  }

  // The events come from the network's worker thread: wait (bounded) until `count` arrived.
  std::vector<std::string> Heard(size_t count) {
    // The limit is real time, not engine time. When it runs out the list is returned as it stands,
    // so a missing event fails the caller's comparison instead of hanging the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
      {
        std::lock_guard lock(mutex);
        // Returns a copy of the whole list, which may be longer than count, so comparing it also
        // catches extra events that have already arrived.
        if (heard.size() >= count || std::chrono::steady_clock::now() > deadline) return heard;
      }
      // Sleeps with the lock released; otherwise the worker could not add the event being waited
      // for.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void Forget() {
    // Clears only the recorded strings; onMainThread keeps its value.
    std::lock_guard lock(mutex);
    heard.clear();
  }

  engine::SceneObject* Find(std::string_view path) { return test.engine().Scenes().Find(path); }
  // Calls the button's handler directly, without pointer input or hit testing. The path must name
  // an existing object that has a Button.
  void Tap(std::string_view path) { Find(path)->GetComponent<engine::Button>()->onClick.Invoke(); }

  testing_support::TestEngine test;
  std::unique_ptr<LocalAdNetwork> network;
  std::mutex mutex;
  std::vector<std::string> heard;
  std::vector<std::string> opened;
  // Taken while the fixture is constructed, on the test's own thread and before any network
  // exists.
  std::thread::id mainThread = std::this_thread::get_id();
  bool onMainThread = false;
};

TEST_F(LocalAdNetworkTest, SettingsComeFromTheServicesFileAndBadValuesKeepTheirDefault) {
  auto settings = LocalAdNetwork::Settings::FromConfig(engine::ServicesConfig::Parse(
      R"({"ads":{"init":"never","fill_rate":0.25,"load_latency_seconds":0,"load_error_code":-1,
               "show_failure_rate":1,"ad_seconds":7,"close_after_seconds":3}})", "t"));
  EXPECT_EQ(settings.init, LocalAdNetwork::Settings::Init::Never);
  EXPECT_DOUBLE_EQ(settings.fillRate, 0.25);
  EXPECT_DOUBLE_EQ(settings.loadLatencySeconds, 0);
  EXPECT_EQ(settings.loadErrorCode, -1);
  EXPECT_DOUBLE_EQ(settings.showFailureRate, 1);
  EXPECT_DOUBLE_EQ(settings.adSeconds, 7);
  EXPECT_DOUBLE_EQ(settings.closeAfterSeconds, 3);

  engine::LogCapture log;
  // Each value is wrong in its own way: an unknown word, a number out of range, a string for a
  // number and a fraction for a whole number. Each must be logged once, hence the count of 4.
  auto bad = LocalAdNetwork::Settings::FromConfig(engine::ServicesConfig::Parse(
      R"({"ads":{"init":"maybe","fill_rate":2,"load_latency_seconds":"1","load_error_code":2.5}})", "t"));
  LocalAdNetwork::Settings defaults;
  EXPECT_EQ(bad.init, defaults.init);
  EXPECT_DOUBLE_EQ(bad.fillRate, defaults.fillRate);
  EXPECT_DOUBLE_EQ(bad.loadLatencySeconds, defaults.loadLatencySeconds);
  EXPECT_EQ(bad.loadErrorCode, defaults.loadErrorCode);
  EXPECT_EQ(log.Count("has the wrong type or range"), 4);
}

TEST_F(LocalAdNetworkTest, LoadsAnswerAfterTheLatencyOnTheWorkerThread) {
  Start();
  EXPECT_EQ(Heard(1), std::vector<std::string>{"init ok"});
  network->LoadInterstitial("inter");
  network->LoadInterstitial("inter");  // already loading: one answer
  // The default latency lies between the two checks: no answer at 0.9 s, an answer by 1.1 s.
  test.Seconds(0.9);
  // "init ok" is already in the list, so this does not wait; it shows that neither load has
  // answered yet.
  EXPECT_EQ(Heard(1).size(), 1u);
  EXPECT_FALSE(network->IsInterstitialReady("inter"));
  test.Seconds(0.2);
  EXPECT_EQ(Heard(2).back(), "loaded inter");
  EXPECT_TRUE(network->IsInterstitialReady("inter"));
  // The worker writes the flag under this lock. Heard takes the same non-recursive mutex, so it
  // must not be called from here on.
  std::lock_guard lock(mutex);
  EXPECT_FALSE(onMainThread) << "events come from the network's own thread";
}

TEST_F(LocalAdNetworkTest, AnUnfilledOrFailedStartLoadFailsWithItsCode) {
  struct Case {
    LocalAdNetwork::Settings settings;
    const char* expected;
  };
  LocalAdNetwork::Settings empty;
  empty.fillRate = 0;
  empty.loadErrorCode = 777;
  LocalAdNetwork::Settings failed;
  failed.init = LocalAdNetwork::Settings::Init::Fail;
  // The first case must report the 777 from its settings; the second leaves loadErrorCode at its
  // default and must report -5601.
  for (const Case& c : {Case{empty, "load failed inter 777"}, Case{failed, "load failed inter -5601"}}) {
    // Drops the previous case's strings, so that Heard(2) waits for this case's own initialization
    // and load.
    Forget();
    Start(c.settings);
    network->LoadInterstitial("inter");
    test.Seconds(1.1);
    EXPECT_EQ(Heard(2).back(), c.expected);
    EXPECT_FALSE(network->IsInterstitialReady("inter"));
  }
}

TEST_F(LocalAdNetworkTest, AnInterstitialCardClosesOnlyAfterTheDelayAndATapLeadsIntoTheGame) {
  Start();
  network->LoadInterstitial("inter");
  test.Seconds(1.1);
  network->ShowInterstitial("inter");
  // Gives the card a frame to come up before its objects are looked at.
  test.Frames(1);
  EXPECT_TRUE(Find("HouseAds/Ad")->activeSelf());
  EXPECT_FALSE(Find("HouseAds/Ad/BtnClose")->activeSelf());
  EXPECT_FALSE(network->IsInterstitialReady("inter")) << "a shown ad is used up";
  // The ad was used up and is still on screen, so this second call must fail with -23 and leave
  // the first card alone.
  network->ShowInterstitial("inter");
  std::vector<bool> pauses;
  // Both handlers refer to local vectors, so they are removed below before the vectors go out of
  // scope.
  int listener = engine::Application::AddPauseListener([&](bool paused) { pauses.push_back(paused); });
  std::vector<std::string> links;
  engine::Application::SetLinkHandler([&](const std::string& link) { links.push_back(link); });
  // A tap that lands as the card comes up was meant for the game.
  test.Seconds(0.45);
  Tap("HouseAds/Ad/Card");
  test.Frames(2);
  EXPECT_TRUE(links.empty());
  EXPECT_TRUE(Find("HouseAds/Ad")->activeSelf());
  // About two seconds after the show: the close button has appeared, and a tap on the card now
  // counts.
  test.Seconds(1.6);
  EXPECT_TRUE(Find("HouseAds/Ad/BtnClose")->activeSelf());
  Tap("HouseAds/Ad/Card");
  test.Frames(2);
  engine::Application::SetLinkHandler({});
  engine::Application::RemovePauseListener(listener);
  EXPECT_EQ(links, std::vector<std::string>{"pinafore://themes"}) << "the first card promotes a show";
  EXPECT_TRUE(opened.empty()) << "no browser";
  EXPECT_TRUE(pauses.empty()) << "the game's own address keeps the app in front";
  EXPECT_FALSE(Find("HouseAds/Ad")->activeSelf()) << "the ad gives way to the place it promotes";
  // The order matters: revenue follows display, the failure belongs to the second show call, and
  // the click comes before the hiding. The early tap left no entry, so "clicked inter" appears
  // once.
  const std::vector<std::string> expected{"init ok",      "loaded inter",           "displayed inter",
                                          "revenue inter house INTER", "display failed inter -23", "clicked inter",
                                          "hidden inter"};
  EXPECT_EQ(Heard(expected.size()), expected);
}

TEST_F(LocalAdNetworkTest, TheRewardComesOnlyAtTheEndOfTheCountdown) {
  Start();
  network->LoadRewardedAd("rewarded");
  test.Seconds(1.1);
  network->ShowRewardedAd("rewarded");
  test.Frames(1);
  EXPECT_EQ(Find("HouseAds/Ad/Countdown/Label")->GetComponent<engine::Text>()->text, "Reward in 5 s");
  // The label rounds up: with a little under 0.2 s of the five left it still reads 1 s, never 0
  // before the reward is earned.
  test.Seconds(4.8);
  EXPECT_EQ(Find("HouseAds/Ad/Countdown/Label")->GetComponent<engine::Text>()->text, "Reward in 1 s") << "no reward yet";
  test.Seconds(0.3);
  // The fifth event, after initialization, load, display and revenue. The reward comes while the
  // card is still open, and hiding follows only on the close tap.
  EXPECT_EQ(Heard(5).back(), "reward rewarded 1");
  EXPECT_EQ(Find("HouseAds/Ad/Countdown/Label")->GetComponent<engine::Text>()->text, "Reward earned!");
  Tap("HouseAds/Ad/BtnClose");
  EXPECT_EQ(Heard(6).back(), "hidden rewarded");

  // Closed early: nothing is granted.
  Forget();
  network->LoadRewardedAd("rewarded");
  test.Seconds(1.1);
  network->ShowRewardedAd("rewarded");
  // Halfway through the five-second countdown, where closing is already possible.
  test.Seconds(2.5);
  Tap("HouseAds/Ad/BtnClose");
  // Runs well past the moment the reward would have been due, so a countdown that outlived its
  // card would add a fifth entry.
  test.Seconds(5);
  const std::vector<std::string> early{"loaded rewarded", "displayed rewarded", "revenue rewarded house REWARDED",
                                       "hidden rewarded"};
  EXPECT_EQ(Heard(4), early);
}

TEST_F(LocalAdNetworkTest, EveryRequestCarriesAndLogsTheConsentItWasMadeWith) {
  // Must exist before the requests are made to catch their log lines.
  engine::LogCapture log;
  Start();
  network->LoadInterstitial("inter");
  // Falls between the first request and the other two. The first must stay personalised, as each
  // request keeps the consent of its own moment.
  network->SetHasUserConsent(false);
  network->LoadRewardedAd("rewarded");
  network->LoadAppOpenAd("appopen");
  const auto& requests = network->Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_TRUE(requests[0].personalised);
  EXPECT_FALSE(requests[1].personalised);
  EXPECT_FALSE(requests[2].personalised);
  EXPECT_EQ(requests[2].format, "APPOPEN");
  EXPECT_EQ(log.Count("LocalAdNetwork: INTER request for inter: personalised"), 1);
  EXPECT_EQ(log.Count("LocalAdNetwork: APPOPEN request for appopen: non-personalised"), 1);
}

TEST_F(LocalAdNetworkTest, ViewsLoadHiddenRefreshAndPayForEachCardShown) {
  LocalAdNetwork::Settings settings;
  settings.refreshSeconds = 10;
  Start(settings);
  std::vector<std::string> views;
  // This list is separate from the fixture's, so it holds banner events alone, but it uses the
  // same mutex because the worker thread fills it.
  auto record = [&](std::string what) {
    std::lock_guard lock(mutex);
    views.push_back(std::move(what));
  };
  network->Banner.OnAdLoadedEvent.Add([&, record](const std::string& u, const MediationAdInfo&) { record("loaded " + u); });
  network->Banner.OnAdRevenuePaidEvent.Add(
      [&, record](const std::string& u, const MediationAdInfo& a) { record("paid " + u + " " + a.adFormat); });
  network->CreateBanner("banner", engine::sdk::AdViewPosition::BottomCenter);
  // Long enough for the first load to finish while the banner is still hidden. That load is
  // reported, but nothing is paid until the banner shows.
  test.Seconds(1.1);
  EXPECT_FALSE(Find("HouseAdViews/Banner")->activeSelf()) << "hidden until shown";
  network->ShowBanner("banner");
  EXPECT_TRUE(Find("HouseAdViews/Banner")->activeSelf());
  // Ten seconds until the refresh, about one for the new card to load, and a small margin; a
  // second refresh is still far off.
  test.Seconds(11.1);  // one refresh
  network->HideBanner("banner");
  EXPECT_FALSE(Find("HouseAdViews/Banner")->activeSelf());
  test.Frames(1);
  std::lock_guard lock(mutex);
  // One pair for the first card and one for the refresh: a load alone pays nothing, and a card
  // pays once.
  EXPECT_EQ(views, (std::vector<std::string>{"loaded banner", "paid banner BANNER", "loaded banner", "paid banner BANNER"}));
}

TEST_F(LocalAdNetworkTest, TheMRecSitsAtItsAnchorOrAtItsCustomPoint) {
  using Position = engine::sdk::AdViewPosition;
  struct Case {
    const char* where;
    std::optional<Position> position;  // none: the custom point (40, 300)
    engine::Rect expected;             // reference pixels, y down
  };
  // The numbers fit a 1080 × 1920 reference area and a 900 × 750 view. Centred across, x is (1080
  // - 900) / 2 = 90; at the bottom, y is 1920 - 750 = 1170; in the middle, y is 1170 / 2 = 585; at
  // the right, x is 180. A custom point is the view's top left corner.
  const Case cases[] = {
      {"bottom centre", Position::BottomCenter, {90, 1170, 900, 750}},
      {"centre", Position::Centered, {90, 585, 900, 750}},
      {"top right", Position::TopRight, {180, 0, 900, 750}},
      {"custom point", std::nullopt, {40, 300, 900, 750}},
  };
  for (const Case& c : cases) {
    Start();
    if (c.position) network->CreateMRec("mrec", *c.position);
    else network->CreateMRec("mrec", 40, 300);
    // One frame passes before the rectangle is read.
    test.Frames(1);
    auto* view = Find("HouseAdViews/MRec")->GetComponent<engine::RectTransform>();
    const engine::Rect at = view->ReferenceRect();
    EXPECT_NEAR(at.x, c.expected.x, 1) << c.where;
    EXPECT_NEAR(at.y, c.expected.y, 1) << c.where;
    EXPECT_NEAR(at.width, c.expected.width, 1) << c.where;
    EXPECT_NEAR(at.height, c.expected.height, 1) << c.where;
    // Destroyed here rather than by the next Start, so two networks never have an MRec view at the
    // same path when Find looks for it.
    network.reset();
    test.Frames(1);  // the network's canvases go with it
  }
}

}  // namespace
