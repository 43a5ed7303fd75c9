// Background music: playlist order, mute and unmute, the stored choice across restarts and
// the on/off button; the effects' own stored choice. A scripted player stands in for the
// sound device and says when a clip has ended.
#include "startup/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ScratchDir.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/firebase/FirebaseManager.h"
#include "startup/BtnSound.h"
#include "support/TestEngine.h"

namespace {

using Kova::Scripts::MusicPlayer;
using Kova::Scripts::SoundManager;

// Drives SoundManager frame by frame and checks the outcome in what the player was told to start,
// what the preferences hold and what analytics received. The fixture keeps preferences in a real
// file, so a test can imitate a restart by reopening it and building a second engine. Frame counts
// matter: the music starts on the second frame, while the stored choice is read only when
// Instantiate runs, so the order of those two decides what a test sees. The later tests swap the
// scripted player for the real AudioSource, or make playback fail.
const std::vector<std::string> kPlaylist = {"music/a.ogg", "music/b.ogg", "music/c.ogg"};

// Knows nothing of time: a clip sounds until Stop or EndClip is called. Both leave IsPlaying
// false, so the manager has to tell a muted clip from a finished one by its own state.
class ScriptedPlayer : public MusicPlayer {
 public:
  void SetClip(const std::string& clip) override { clip_ = clip; }
  void Play() override {
    // The attempt is recorded even when playable is false, which lets a test count failed starts
    // as well.
    playing_ = playable;
    started.push_back(clip_);
  }
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override { return playing_; }

  void EndClip() { playing_ = false; }

  /// Every clip a Play started, in order (a restart of the same clip counts again).
  std::vector<std::string> started;
  /// False: no clip ever sounds (a broken audio device, files that do not decode).
  bool playable = true;

 private:
  std::string clip_;
  bool playing_ = false;
};

// Keeps the "user_sound_on" values, in order.
class SoundOnRecorder : public engine::sdk::Analytics {
 public:
  explicit SoundOnRecorder(std::vector<std::string>* values) : values_(values) {}
  void LogEvent(std::string_view, const std::vector<engine::sdk::AnalyticsParameter>&) override {}
  void SetUserProperty(std::string_view name, std::string_view value) override {
    if (name == "user_sound_on") values_->emplace_back(value);
  }

 private:
  // Not owned. It points at the fixture's soundOn_, so the vector must outlive the recorder.
  std::vector<std::string>* values_;
};

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenPrefs();
    engine::sdk::SetAnalytics(std::make_unique<SoundOnRecorder>(&soundOn_));
    // Set by hand because nothing here starts Firebase; TearDown clears it again, since the flag
    // is static and would carry over into other tests.
    Kova::Firebase::FirebaseManager::IsInitialized = true;
  }
  void TearDown() override {
    Kova::Firebase::FirebaseManager::IsInitialized = false;
    engine::sdk::ResetAll();
    // Puts an in-memory store in place of the file-backed one before the scratch folder goes away
    // with the fixture.
    engine::Prefs::SetMain(engine::Prefs::InMemory());
  }

  /// Opens the store file as a fresh app start would.
  void OpenPrefs() { engine::Prefs::SetMain(engine::Prefs::Open(dir_ / "prefs.sqlite")); }

  // The player and playlist are assigned after the component is added, so no frame may run until
  // both are set.
  SoundManager* MakeManager(const std::shared_ptr<ScriptedPlayer>& player) {
    auto* manager = engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
    manager->bgMusic = player;
    manager->options = kPlaylist;
    return manager;
  }

  struct SoundButton {
    BtnSound* sound;
    engine::Image* image;
  };
  SoundButton MakeButton() {
    auto* object = engine::SceneObject::Create("BtnSound");
    auto* image = object->AddComponent<engine::Image>();
    auto* sound = object->AddComponent<BtnSound>();
    // The two sprites share a rectangle and differ only in path, which is what lets the image
    // assertions tell on from off.
    sound->soundOnImage = engine::Sprite("sprites/ui/sound_on.png", {0, 0, 8, 8});
    sound->soundOffImage = engine::Sprite("sprites/ui/sound_off.png", {0, 0, 8, 8});
    sound->button = object->AddComponent<engine::Button>();
    return {sound, image};
  }

  // Belongs to the fixture and not to an engine, so prefs.sqlite is still there when a test builds
  // its second engine.
  ScratchDir dir_;
  std::vector<std::string> soundOn_;
};

// Four ended clips after the first start give five starts: a, b, c, a, b. The index wraps after 2,
// so it finishes at 1. The three frames before each EndClip show that a clip still playing is not
// restarted or skipped.
TEST_F(SoundManagerTest, PlaylistLoopsInOrderWhenLeftAlone) {
  testing_support::TestEngine test;
  auto player = std::make_shared<ScriptedPlayer>();
  SoundManager* manager = MakeManager(player);
  test.Frames(1);
  for (int ended = 0; ended < 4; ++ended) {
    test.Frames(3);
    EXPECT_EQ(player->started.size(), static_cast<size_t>(ended + 1)) << "a playing clip is left alone";
    player->EndClip();
    test.Frames(1);
  }
  const std::vector<std::string> expected = {kPlaylist[0], kPlaylist[1], kPlaylist[2], kPlaylist[0], kPlaylist[1]};
  EXPECT_EQ(player->started, expected);
  EXPECT_EQ(manager->nowPlayingIndex, 1);
}

// Clip a ends, so b is playing at index 1 when the mute comes. Muting stops the player, which
// looks the same as a clip ending, yet the index must stay at 1 through 30 seconds. Unmuting then
// starts b again, giving a, b, b and not a, b, c.
TEST_F(SoundManagerTest, UnmuteReplaysTheClipThatWasMutedFromItsBeginning) {
  testing_support::TestEngine test;
  auto player = std::make_shared<ScriptedPlayer>();
  SoundManager* manager = MakeManager(player);
  test.Frames(2);
  player->EndClip();
  test.Frames(1);
  ASSERT_EQ(player->started.back(), kPlaylist[1]);

  manager->ToggleBgMusic(true);
  EXPECT_FALSE(player->IsPlaying());
  test.Seconds(30);
  EXPECT_EQ(player->started.size(), 2u) << "a muted playlist does not move on";
  EXPECT_EQ(engine::Prefs::Main().GetInt("BgMusicMuted", -1), 1);

  manager->ToggleBgMusic(false);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->started, (std::vector<std::string>{kPlaylist[0], kPlaylist[1], kPlaylist[1]}));
  EXPECT_EQ(manager->nowPlayingIndex, 1);
  EXPECT_EQ(engine::Prefs::Main().GetInt("BgMusicMuted", -1), 0);
  EXPECT_FALSE(engine::Prefs::Main().HasPendingChanges()) << "each switch is flushed";
}

TEST_F(SoundManagerTest, FirstRunPlaysAndStoresZeroWhenTheLoaderRuns) {
  testing_support::TestEngine test;
  auto player = std::make_shared<ScriptedPlayer>();
  SoundManager* manager = MakeManager(player);
  test.Frames(1);
  EXPECT_TRUE(player->started.empty()) << "the first frame is on screen before the music (and the audio device) starts";
  test.Frames(1);
  EXPECT_TRUE(player->IsPlaying()) << "the music starts before the stored choice is read";
  EXPECT_FALSE(engine::Prefs::Main().HasKey("BgMusicMuted"));

  manager->Instantiate(0);
  EXPECT_FALSE(manager->bgMusicMuted);
  EXPECT_TRUE(player->IsPlaying());
  // Reopening the file makes the checks below read what was really written; a value held only in
  // memory would fail them.
  OpenPrefs();
  EXPECT_TRUE(engine::Prefs::Main().HasKey("BgMusicMuted")) << "stored and flushed by the loader";
  EXPECT_EQ(engine::Prefs::Main().GetInt("BgMusicMuted", -1), 0);
}

// The reported value is the opposite of the muted flag: loading with no stored choice gives True,
// muting gives False and unmuting gives True.
TEST_F(SoundManagerTest, EachStartAndEachSwitchReportsUserSoundOn) {
  testing_support::TestEngine test;
  SoundManager* manager = MakeManager(std::make_shared<ScriptedPlayer>());
  test.Frames(1);
  EXPECT_TRUE(soundOn_.empty()) << "nothing is reported before the stored choice is read";
  manager->Instantiate(0);
  manager->ToggleBgMusic(true);
  manager->ToggleBgMusic(false);
  EXPECT_EQ(soundOn_, (std::vector<std::string>{"True", "False", "True"}));
}

TEST_F(SoundManagerTest, MutedChoiceSurvivesARestartAndTheButtonShowsIt) {
  {
    testing_support::TestEngine firstRun;
    SoundManager* manager = MakeManager(std::make_shared<ScriptedPlayer>());
    SoundButton button = MakeButton();
    firstRun.Frames(1);
    manager->Instantiate(0);
    button.sound->SetSprite();
    EXPECT_EQ(button.image->sprite, button.sound->soundOnImage);
    // The listener holds a Ref and tests it before use, so a click arriving after the button
    // component is gone does nothing.
    button.sound->button->onClick.AddListener([sound = engine::Ref<BtnSound>(button.sound)] {
      if (sound) sound->ToggleSound();
    });
    button.sound->button->onClick.Invoke();
    EXPECT_TRUE(manager->bgMusicMuted);
    EXPECT_EQ(button.image->sprite, button.sound->soundOffImage);
  }

  // The first engine has ended with its scope, so the muted choice can reach the second run only
  // through the file.
  OpenPrefs();
  testing_support::TestEngine secondRun;
  auto player = std::make_shared<ScriptedPlayer>();
  SoundManager* manager = MakeManager(player);
  // A single frame is too early for the music, so Instantiate applies the stored mute before any
  // clip has started.
  secondRun.Frames(1);
  // The recorder serves both runs. Without this, the first run's True and False would still be in
  // the list.
  soundOn_.clear();
  manager->Instantiate(0);
  EXPECT_TRUE(manager->bgMusicMuted);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(soundOn_, std::vector<std::string>{"False"});
  SoundButton button = MakeButton();
  // SetSprite is not called this time: the button has to pick up the muted state by itself within
  // one frame.
  secondRun.Frames(1);
  EXPECT_EQ(button.image->sprite, button.sound->soundOffImage);

  button.sound->ToggleSound();
  EXPECT_FALSE(manager->bgMusicMuted);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(button.image->sprite, button.sound->soundOnImage);
}

TEST_F(SoundManagerTest, EffectsOffSurvivesARestartApartFromTheMusic) {
  {
    testing_support::TestEngine firstRun;
    SoundManager* manager = MakeManager(std::make_shared<ScriptedPlayer>());
    firstRun.Frames(1);
    manager->Instantiate(0);
    manager->ToggleSfx(true);
  }

  OpenPrefs();
  testing_support::TestEngine secondRun;
  auto player = std::make_shared<ScriptedPlayer>();
  SoundManager* manager = MakeManager(player);
  secondRun.Frames(2);
  manager->Instantiate(0);
  EXPECT_TRUE(manager->sfxMuted);
  EXPECT_FALSE(manager->bgMusicMuted);
  EXPECT_TRUE(player->IsPlaying()) << "the music plays with the effects off";
  // An effect is observed through its "Sound: " log line. With effects off there must be none, and
  // after switching them on the same call logs "Sound: save" once.
  engine::LogCapture log;
  SoundManager::PlaySfx(Sfx::Save);
  EXPECT_EQ(log.Count("Sound: "), 0);
  manager->ToggleSfx(false);
  SoundManager::PlaySfx(Sfx::Save);
  EXPECT_EQ(log.Count("Sound: save"), 1);
}

// With no manager the button falls back to the on sprite. A click must neither create a manager
// nor store a choice, hence the checks for a null Existing and an absent key.
TEST_F(SoundManagerTest, ButtonWithoutASoundManagerShowsOnAndIgnoresClicks) {
  testing_support::TestEngine test;
  SoundButton button = MakeButton();
  test.Frames(1);
  EXPECT_EQ(button.image->sprite, button.sound->soundOnImage);
  button.sound->ToggleSound();
  EXPECT_EQ(SoundManager::Existing(), nullptr);
  EXPECT_FALSE(engine::Prefs::Main().HasKey("BgMusicMuted"));
}

}  // namespace

namespace {

// The shipped playlist through the real AudioSource (SDL's silent driver in tests): each clip
// loads, and the next one starts when a clip's own length has gone by on the manual clock.
TEST_F(SoundManagerTest, ShippedClipsPlayOneAfterAnotherThroughTheAudioSource) {
  testing_support::TestEngine test;
  auto* manager = engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
  manager->options = {"music/dress_up_lullaby.ogg", "music/ribbon_waltz.ogg", "music/pastel_parade.ogg"};
  test.Frames(2);
  // No player was assigned in this test, so the AudioSource is looked up on the manager's own
  // object, after the frames that start the music.
  auto* source = manager->sceneObject().GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  if (!source->clip) GTEST_SKIP() << "no audio device at all, not even the silent driver";

  for (const char* name : {"dress_up_lullaby", "ribbon_waltz", "pastel_parade", "dress_up_lullaby"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->name(), name);
    const double length = source->clip->length();
    // These bounds apply to the shipped files themselves, so replacing a track with a much shorter
    // or longer one fails here without any code change.
    EXPECT_GE(length, 8.0);
    EXPECT_LE(length, 20.5);
    // Checks half a second before the end, then steps 0.6 s, which lands about 0.1 s past it. That
    // overshoot adds up: by the fourth clip the check may come 0.3 s later than intended, still
    // 0.2 s before the end. A longer list of names would need a smaller step.
    test.Seconds(length - 0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip->name(), name);
    test.Seconds(0.6);
  }
}

}  // namespace

namespace {

TEST_F(SoundManagerTest, AClipThatCannotLoadWarnsOnceAndThePlaylistMovesPastIt) {
  testing_support::TestEngine test;
  engine::LogCapture log;
  auto* manager = engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
  manager->options = {"music/missing.ogg", "music/ribbon_waltz.ogg"};
  // The first song waits for the first frame; the missing clip is passed over the frame after.
  test.Frames(3);
  auto* source = manager->sceneObject().GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  if (!source->clip) GTEST_SKIP() << "no audio device at all, not even the silent driver";
  EXPECT_EQ(source->clip->name(), "ribbon_waltz");
  EXPECT_EQ(manager->nowPlayingIndex, 1);

  // Runs past the waltz's end, so the playlist wraps to index 0, meets the missing clip again and
  // returns to index 1. One log line for the missing file therefore means the second pass stayed
  // silent.
  test.Seconds(source->clip->length() + 0.1);
  ASSERT_TRUE(source->clip);
  EXPECT_EQ(source->clip->name(), "ribbon_waltz") << "the waltz again, straight after the missing clip";
  EXPECT_EQ(log.Count("music/missing.ogg"), 1);
}

TEST_F(SoundManagerTest, APlaylistThatCannotPlayIsTriedOncePerClipThenStops) {
  testing_support::TestEngine test;
  engine::LogCapture log;
  auto player = std::make_shared<ScriptedPlayer>();
  // Set before the first frame, so even the first start fails.
  player->playable = false;
  auto* manager = MakeManager(player);
  test.Frames(20);
  // Comparing with the whole playlist checks the order as well as the limit: three attempts in 20
  // frames, with no second round.
  EXPECT_EQ(player->started, kPlaylist) << "each clip once, not a new song every frame";
  EXPECT_EQ(log.Count("SoundManager: no clip of the playlist can be played"), 1);

  player->playable = true;
  // Mutes first so that the next call is a real switch to on, which gives the playlist another try
  // now that the player works.
  manager->ToggleBgMusic(true);
  manager->ToggleBgMusic(false);
  test.Frames(2);
  EXPECT_TRUE(player->IsPlaying()) << "switching the music on tries again";
}

}  // namespace
