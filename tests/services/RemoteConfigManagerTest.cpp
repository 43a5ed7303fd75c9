// Start-up remote configuration end to end: the dependency check, then the real local
// remote-config stand-in fetching from a file:// address or an HTTP server on 127.0.0.1,
// the settings record and "GameSettings.json", the events, and live updates.
#include "services/remoteconfig/RemoteConfigManager.h"

#include <fstream>

#include "ServicesFixture.h"
#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"
#include "services/analytics/GAManager.h"
#include "support/FakeServiceSdks.h"
#include "support/LocalHttpServer.h"

using Kova::GameSettings;
using Kova::RuntimeEnvironment;
using Kova::Firebase::FirebaseManager;
using Kova::Firebase::RemoteConfig::RemoteConfigManager;
using Kova::Utilities::Notification;
using Kova::Utilities::NotificationCenter;

namespace {

// Records the names of the events it is registered for, in delivery order.
class Recorder : public engine::Component, public Kova::Utilities::HandlerHost {
 public:
  // One handler serves all five observed events, so the handler name is ignored and the
  // notification's own name is stored. The payload is tested by type, and only a DependencyStatus
  // fills failedWith.
  bool CallHandler(std::string_view, const Notification& n) override {
    events.push_back(n.name);
    if (auto* status = n.Data<engine::sdk::DependencyStatus>()) failedWith = *status;
    return true;
  }
  std::vector<std::string> events;
  // Stays empty until a notification carries a status, so "no failure reported" differs from any
  // status value.
  std::optional<engine::sdk::DependencyStatus> failedWith;
};

// Turns the current settings into one JSON value, so a test can compare all serialised fields at
// once with the snapshot taken before start-up.
Kova::Json SettingsJson() {
  Kova::Json json;
  to_json(json, GameSettings::Instance());
  return json;
}

// Runs start-up with its real components. A test calls Start, waits with Answered until start-up
// has ended one way or another, then compares the settings, the saved file, the recorded events
// and the log with `builtIn`.
class RemoteConfigManagerTest : public ServicesFixture {
 protected:
  // The services file of the run, then the start-up scene's three objects.
  void Start(const std::string& servicesJson, RuntimeEnvironment environment) {
    engine::ServicesConfig::SetMain(engine::ServicesConfig::Parse(servicesJson, "services.json"));
    SetEnvironment(environment);
    // Taken before the managers exist, so it holds the values as they were before any remote key
    // could be applied.
    builtIn = SettingsJson();
    // The recorder is registered before the managers are created, otherwise it could miss their
    // first events.
    recorder = engine::SceneObject::Create("Recorder")->AddComponent<Recorder>();
    auto* center = NotificationCenter::DefaultCenter();
    for (auto name : {"OnFirebaseAvailable", "OnFirebaseUnavailable", "OnRemoteConfigStartToFetching",
                      "OnRemoteConfigUpdated", "OnRemoteConfigUnavailable"})
      center->AddObserver(recorder, name);
    firebase = engine::SceneObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    manager = engine::SceneObject::Create("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
  }
  // `extra` is pasted inside the remote_config object after poll_seconds, so it must bring its own
  // leading comma: `, "min_fetch_interval_seconds": 30` becomes one more key. The 5-second poll is
  // why the live-update tests move the clock by 5.1 seconds.
  std::string Services(const std::string& url, const std::string& extra = "") {
    return R"({"remote_config": {"url": ")" + url + R"(", "poll_seconds": 5)" + extra + "}}";
  }
  // Waits for any of the three events that end start-up, so success and failure tests share it and
  // check afterwards which one came. False means the time limit of RunUntil passed. The manual
  // clock stands still meanwhile, so no poll falls due while waiting.
  bool Answered() {
    return RunUntil([&] {
      for (auto& e : recorder->events)
        if (e == "OnRemoteConfigUpdated" || e == "OnRemoteConfigUnavailable" || e == "OnFirebaseUnavailable")
          return true;
      return false;
    });
  }
  std::string FileUrl(const std::string& body) {
    // The temporary stream is closed at the end of this statement, so the body is on disk before
    // the address is handed out.
    std::ofstream(scratch / "remote.json") << body;
    return "file://" + (scratch / "remote.json").string();
  }
  // An empty result means no file was written, which is what the failure test looks for.
  std::optional<Kova::Json> SavedFile() {
    auto text = engine::DataFolder::Main().ReadFile("GameSettings.json");
    if (!text) return std::nullopt;
    return Kova::Json::parse(*text);
  }

  Kova::Json builtIn;
  Recorder* recorder = nullptr;
  FirebaseManager* firebase = nullptr;
  RemoteConfigManager* manager = nullptr;
};

// The body holds both 45 under the plain key and 99 under the dev_ key; a production build must
// take the 45. Keys the body lacks keep their built-in value.
TEST_F(RemoteConfigManagerTest, ProductionBuildAppliesRemoteKeysSavesAndAnnouncesOnce) {
  testing_support::LocalHttpServer server;
  server.SetResponse("/c.json", 200, R"({"inter_ad_countdown": 45, "dev_inter_ad_countdown": 99,
                                         "is_show_mode_first": true, "gameName": "Pinafore Live"})");
  Start(Services(server.Url("/c.json")), RuntimeEnvironment::Production);
  ASSERT_TRUE(Answered());
  // Extra frames after the answer, so that a second announcement would land in the list compared
  // below.
  test.Frames(2);

  auto& settings = GameSettings::Instance();
  EXPECT_EQ(settings.inter_ad_countdown, 45);
  EXPECT_TRUE(settings.is_show_mode_first);
  EXPECT_EQ(settings.gameName, "Pinafore Live");
  EXPECT_EQ(settings.rating_game_required, builtIn["rating_game_required"]) << "absent remotely: built-in value";
  auto saved = SavedFile();
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["inter_ad_countdown"], 45);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"OnFirebaseAvailable", "OnRemoteConfigStartToFetching",
                                                        "OnRemoteConfigUpdated"}));

  EXPECT_TRUE(FirebaseManager::IsInitialized);
  EXPECT_EQ(firebase->GetManagerStatus(), Kova::Utilities::ManagerStatus::Finished);
  auto* ga = Kova::Firebase::Analytics::GAManager::Existing();
  ASSERT_NE(ga, nullptr);
  // The analytics manager hangs below the FirebaseManager object, which created it during its own
  // start-up.
  EXPECT_EQ(ga->sceneObject().parent(), &firebase->sceneObject());
  // Each line must appear exactly once, so a step that runs twice fails here. The UpdateFieldValue
  // lines give the remote key, the field's type and name, where the value came from and the value:
  // 45 is a RemoteValue, while the absent rating_game_required logs its built-in 5 as a
  // DefaultValue.
  for (const char* line :
       {"FirebaseManager: Init GAManager", "FirebaseManager: Firebase dependencies checking starting...",
        "FirebaseManager: Firebase dependencies checking done", "RemoteConfigManager: OnEnable",
        "RemoteConfigManager: InitializeRemoteConfig", "RemoteConfigManager: RemoteConfig configured and ready!",
        "RemoteConfigManager: Fetching data...", "RemoteConfigManager:FetchComplete: Fetch completed successfully!",
        "RemoteConfigManager:FetchComplete: Remote data loaded and ready (last fetch time 2024-10-04 00:00:00).",
        "RemoteConfigManager:ParseData",
        "RemoteConfigManager:UpdateFieldValue:\n inter_ad_countdown\n Int32 inter_ad_countdown\n RemoteValue\n 45",
        "RemoteConfigManager:UpdateFieldValue:\n rating_game_required\n Int32 rating_game_required\n DefaultValue\n 5",
        "RemoteConfigManager:FetchComplete: Update GameSettings values successfully"})
    EXPECT_EQ(log.Count(line), 1) << line;
}

// The same two keys as in production, but now 99 wins and the plain 45 is ignored. The log names
// the key with its prefix.
TEST_F(RemoteConfigManagerTest, DevelopmentBuildReadsOnlyPrefixedKeys) {
  Start(Services(FileUrl(R"({"inter_ad_countdown": 45, "dev_inter_ad_countdown": 99})")),
        RuntimeEnvironment::Development);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(GameSettings::Instance().inter_ad_countdown, 99);
  EXPECT_TRUE(log.Contains("RemoteConfigManager:UpdateFieldValue:\n dev_inter_ad_countdown\n"));
}

// Four values are refused: "abc" is no number, 3000000000 is above the Int32 maximum of
// 2147483647, 2.5 is not whole and "maybe" is no boolean. Three are converted: "yes" to true, 0 to
// false and the number 7 to the text "7".
TEST_F(RemoteConfigManagerTest, ValuesThatDoNotFitTheirFieldLeaveItUnchanged) {
  Start(Services(FileUrl(R"({"inter_ad_countdown": "abc", "appopen_ad_countdown": 3000000000,
                             "rating_game_required": 2.5, "OnlineRewardEnable": "maybe",
                             "DailyRewardEnable": "yes", "change_category_inter_ad": 0, "gameVersion": 7})")),
        RuntimeEnvironment::Production);
  ASSERT_TRUE(Answered());
  auto after = SettingsJson();
  for (const char* kept : {"inter_ad_countdown", "appopen_ad_countdown", "rating_game_required", "OnlineRewardEnable"})
    EXPECT_EQ(after[kept], builtIn[kept]) << kept;
  EXPECT_EQ(after["DailyRewardEnable"], true);
  EXPECT_EQ(after["change_category_inter_ad"], false);
  EXPECT_EQ(after["gameVersion"], "7");
  EXPECT_EQ(log.Count("is not a valid"), 4);
  EXPECT_TRUE(log.Contains("appopen_ad_countdown = \"3000000000\" is not a valid Int32"));
  // Refused values do not make the fetch a failure; start-up still announces an update.
  EXPECT_EQ(recorder->events.back(), "OnRemoteConfigUpdated");
}

// Three ways for a fetch to fail, with the same outcome: the same three events, untouched settings
// and no saved file. Only the logged reason differs.
TEST_F(RemoteConfigManagerTest, FailedFetchesAnnounceUnavailableAndChangeNothing) {
  struct Case {
    const char* name;
    std::string extraServices;
    bool serverDown;
    bool neverAnswer;
    bool fetchFirst;  // another fetch just before start-up's own
    const char* line;
  };
  const Case cases[] = {
      {"server down", "", true, false, false, "RemoteConfigManager: Fetch failed for unknown reason"},
      {"throttled", R"(, "min_fetch_interval_seconds": 30)", false, false, true,
       "RemoteConfigManager: Fetch throttled until 2024-10-04 00:00:30"},
      {"pending", "", false, true, true, "RemoteConfigManager: Latest Fetch call still pending."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one test body, so the fixture is reset by hand. This does not rebuild its
    // members: the engine, the scratch folder and the log live on, hence the log.Clear here and
    // the destroyed managers at the end of the loop.
    TearDown();
    SetUp();
    log.Clear();
    testing_support::LocalHttpServer server;
    server.SetResponse("/c.json", 200, R"({"inter_ad_countdown": 45})");
    server.SetNeverAnswer(c.neverAnswer);
    if (c.serverDown) server.Stop();
    const std::string services = Services(server.Url("/c.json"), c.extraServices);
    // Start installs the same configuration again, but the earlier fetch below already needs the
    // address and the interval.
    engine::ServicesConfig::SetMain(engine::ServicesConfig::Parse(services, "services.json"));
    bool earlier = false;
    if (c.fetchFirst) {
      engine::sdk::GetRemoteConfig().Fetch(0, [&](engine::sdk::TaskEnd) { earlier = true; });
      // The throttled case needs the first fetch to be over, so that the next one falls within 30
      // seconds of it: finished at 00:00:00, refused until 00:00:30. The pending case must not
      // wait, as its fetch is never answered.
      if (!c.neverAnswer) {
        ASSERT_TRUE(RunUntil([&] { return earlier; }));
      }
    }
    Start(services, RuntimeEnvironment::Production);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"OnFirebaseAvailable", "OnRemoteConfigStartToFetching",
                                                          "OnRemoteConfigUnavailable"}));
    EXPECT_TRUE(log.Contains("RemoteConfigManager:FetchComplete: Fetch encountered an error."));
    EXPECT_TRUE(log.Contains(c.line)) << c.line;
    EXPECT_EQ(SettingsJson(), builtIn);
    EXPECT_FALSE(SavedFile());
    // The engine outlives the case, so the managers must go before the next Start creates new
    // ones. The reset comes while `earlier`, which the fetch callback holds by reference, and the
    // server still exist; the frame then lets the destruction finish.
    engine::Destroy(&manager->sceneObject());
    engine::Destroy(&firebase->sceneObject());
    engine::sdk::ResetAll();
    test.Frames(1);
  }
}

TEST_F(RemoteConfigManagerTest, AFailedDependencyCheckKeepsRemoteConfigurationOff) {
  // Written out by hand because dependency_check sits beside remote_config and not inside it. The
  // address is a working one with a value of 45, so unchanged settings show that nothing was
  // fetched.
  Start(R"({"dependency_check": "unavailable_missing", "remote_config": {"url": ")" +
            FileUrl(R"({"inter_ad_countdown": 45})") + R"("}})",
        RuntimeEnvironment::Production);
  ASSERT_TRUE(Answered());
  // Gives a fetch that wrongly starts late the chance to show itself.
  test.Frames(3);
  EXPECT_EQ(recorder->events, std::vector<std::string>{"OnFirebaseUnavailable"});
  EXPECT_EQ(recorder->failedWith, engine::sdk::DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(FirebaseManager::IsInitialized);
  // Finished says that the check has ended, not that it succeeded; IsInitialized tells the two
  // apart.
  EXPECT_EQ(firebase->GetManagerStatus(), Kova::Utilities::ManagerStatus::Finished);
  EXPECT_EQ(log.Count("FirebaseManager: Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
  EXPECT_FALSE(log.Contains("RemoteConfigManager: InitializeRemoteConfig"));
  EXPECT_EQ(SettingsJson(), builtIn);
}

TEST_F(RemoteConfigManagerTest, LiveUpdatesApplyKnownKeysOfTheBuildSilently) {
  testing_support::LocalHttpServer server;
  server.SetResponse("/c.json", 200, R"({"inter_ad_countdown": 45})");
  Start(Services(server.Url("/c.json")), RuntimeEnvironment::Production);
  ASSERT_TRUE(Answered());
  // A copy, so that anything posted by a later update makes the lists differ.
  const auto eventsAtStart = recorder->events;
  const std::string applied = "RemoteConfigManager:ConfigUpdateListenerEventHandler: Update GameSettings values successfully";

  // Against the first body, 45 is unchanged and three keys are new. Those three are the ones
  // reported as updated, in alphabetical order, but only rating_game_required is applied.
  server.SetResponse("/c.json", 200, R"({"inter_ad_countdown": 45, "rating_game_required": 9, "foo": 1,
                                         "dev_is_show_mode_first": true})");
  // Moves the manual clock just past the 5-second poll. The answer comes from a real server
  // thread, so RunUntil has to wait for it in real time.
  test.Seconds(5.1);
  ASSERT_TRUE(RunUntil([&] { return log.Count(applied) == 1; }));
  auto& settings = GameSettings::Instance();
  EXPECT_EQ(settings.rating_game_required, 9);
  EXPECT_EQ(settings.is_show_mode_first, builtIn["is_show_mode_first"]) << "a dev_ key in a production build";
  EXPECT_EQ((*SavedFile())["rating_game_required"], 9);
  EXPECT_TRUE(log.Contains(
      "RemoteConfigManager:ConfigUpdateListenerEventHandler: Updated keys: dev_is_show_mode_first, foo, "
      "rating_game_required"));
  EXPECT_FALSE(log.Contains("UpdateFieldValue:\n foo")) << "a key that names no field is skipped";
  EXPECT_EQ(recorder->events, eventsAtStart) << "live updates post nothing";

  // The refused "ten" leaves the 9 of the previous update in place and does not bring back the
  // built-in value. The success line is still logged, which is why its count reaches 2.
  server.SetResponse("/c.json", 200, R"({"inter_ad_countdown": 45, "rating_game_required": "ten"})");
  test.Seconds(5.1);
  ASSERT_TRUE(RunUntil([&] { return log.Count(applied) == 2; }));
  EXPECT_EQ(settings.rating_game_required, 9);
  EXPECT_TRUE(log.Contains("rating_game_required = \"ten\" is not a valid Int32"));

  server.Stop();
  test.Seconds(5.1);
  ASSERT_TRUE(RunUntil([&] {
    return log.Contains(
        "RemoteConfigManager:ConfigUpdateListenerEventHandler: Error occurred while listening: ConfigUpdateUnavailable");
  }));
}

// The first body is empty, so both keys arrive as live updates: dev_rating_game_required sets
// rating_game_required to 12, and the plain inter_ad_countdown is ignored.
TEST_F(RemoteConfigManagerTest, DevelopmentLiveUpdatesStripThePrefix) {
  testing_support::LocalHttpServer server;
  server.SetResponse("/c.json", 200, R"({})");
  Start(Services(server.Url("/c.json")), RuntimeEnvironment::Development);
  ASSERT_TRUE(Answered());
  server.SetResponse("/c.json", 200, R"({"dev_rating_game_required": 12, "inter_ad_countdown": 77})");
  test.Seconds(5.1);
  ASSERT_TRUE(RunUntil([&] { return log.Contains("ConfigUpdateListenerEventHandler: Update GameSettings"); }));
  EXPECT_EQ(GameSettings::Instance().rating_game_required, 12);
  EXPECT_EQ(GameSettings::Instance().inter_ad_countdown, builtIn["inter_ad_countdown"]);
}

TEST_F(RemoteConfigManagerTest, ServiceCallbacksFromAWorkerThreadRunOnTheMainThread) {
  auto fake = std::make_unique<testing_support::FakeRemoteConfig>();
  auto* remote = fake.get();
  engine::sdk::SetRemoteConfig(std::move(fake));
  // No address is needed, since the fake stands in for the service and holds the fetch until the
  // test ends it.
  Start("{}", RuntimeEnvironment::Production);
  ASSERT_TRUE(RunUntil([&] { return remote->pendingFetch != nullptr; }));
  // Start-up asks with an expiration of 0.
  EXPECT_EQ(remote->lastCacheExpiration, 0);
  // Defaults are handed over as text: a number as its JSON form, a string as it is, without the
  // quotes that dump would add.
  EXPECT_EQ(remote->defaults["inter_ad_countdown"], builtIn["inter_ad_countdown"].dump());
  EXPECT_EQ(remote->defaults["gameName"], builtIn["gameName"]);

  remote->info.lastFetchStatus = engine::sdk::LastFetchStatus::Failure;
  remote->info.lastFetchFailureReason = engine::sdk::FetchFailureReason::Invalid;
  // The log is checked before another frame runs, so the callback must not have done its work yet;
  // the frames run by Answered then carry it out.
  remote->EndFetchOnWorkerThread(engine::sdk::TaskEnd::Canceled);
  EXPECT_FALSE(log.Contains("Fetch canceled.")) << "handed over, not run on the service thread";
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(log.Contains("RemoteConfigManager:FetchComplete: Fetch canceled."));
  EXPECT_FALSE(log.Contains("Fetch failed")) << "an invalid fetch logs no reason";
  // A cancelled fetch must not activate any values.
  EXPECT_EQ(remote->activations, 0);
}

// These are all valid 32-bit numbers, so what is tested is each field's own range: -5 is refused
// for a countdown and 0 for the rating, while 0 is accepted as a countdown. A refusal for range
// logs the same "not a valid Int32" text as a wrong type.
TEST_F(RemoteConfigManagerTest, ValuesOutsideAFieldsMeaningAreRefused) {
  Start(Services(FileUrl(R"({"inter_ad_countdown": -5, "appopen_ad_countdown": 0, "rating_game_required": 0})")),
        RuntimeEnvironment::Production);
  ASSERT_TRUE(Answered());
  auto after = SettingsJson();
  EXPECT_EQ(after["inter_ad_countdown"], builtIn["inter_ad_countdown"]);
  EXPECT_EQ(after["rating_game_required"], builtIn["rating_game_required"]);
  EXPECT_EQ(after["appopen_ad_countdown"], 0) << "no countdown is a meaningful countdown";
  EXPECT_TRUE(log.Contains("inter_ad_countdown = \"-5\" is not a valid Int32"));
  EXPECT_TRUE(log.Contains("rating_game_required = \"0\" is not a valid Int32"));
}

// Reading the saved file succeeds as a whole even when single fields are bad: -1 and "x" leave
// their fields at the default, while 7 and true are still taken. It works on a local object, so it
// needs neither the fixture nor the shared settings.
TEST(GameSettingsTest, TheSettingsFileReadsLenientlyFieldByField) {
  Kova::GameSettings settings;
  engine::LogCapture log;
  std::string error;
  ASSERT_TRUE(Kova::JsonUtils::PopulateFromText(
      R"({"inter_ad_countdown": -1, "appopen_ad_countdown": "x", "rating_game_required": 7, "is_show_mode_first": true})",
      settings, error, nullptr, "LoadFromPersistentData", "GameSettings.json"))
      << error;
  EXPECT_EQ(settings.inter_ad_countdown, Kova::GameSettings{}.inter_ad_countdown);
  EXPECT_EQ(settings.appopen_ad_countdown, Kova::GameSettings{}.appopen_ad_countdown);
  EXPECT_EQ(settings.rating_game_required, 7);
  EXPECT_TRUE(settings.is_show_mode_first);
  EXPECT_TRUE(log.Contains("LoadFromPersistentData: GameSettings.json.inter_ad_countdown: below 0; keeping its value"))
      << testing::PrintToString(log.Texts());
}

}  // namespace
