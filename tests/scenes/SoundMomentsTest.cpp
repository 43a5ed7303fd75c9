// The sound effects on the real game screens, from a fresh start on the manual clock (the
// audio device on SDL's silent driver): each moment a player reaches sounds its own effect
// and nothing else, the Sounds setting silences effects and leaves the music, the app in the
// background is silent, and a hammered button sounds once.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/app/ScriptDriver.h"
#include "platform/app/ScriptParser.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvents.h"
#include "screens/UISelectTheme.h"
#include "startup/SoundManager.h"
#include "support/StartupHarness.h"

namespace {

using Kova::Scripts::SoundManager;

class SoundMomentsTest : public testing_support::StartupHarness {
 protected:
  void SetUp() override {
    StartupHarness::SetUp();
    engine::EventSystem::InstallFrameHook(test.engine());  // taps reach the buttons, as in the game
  }

  /// Runs script commands on the game as `pinafore --script` would, frame by frame.
  void Run(const std::string& commands) {
    std::ostringstream out, err;
    engine::ScriptDriver driver(engine::ParseScript(commands), "moment", out, err);
    for (int frames = 0; driver.BeforeFrame() && frames < 60 * 60; ++frames) test.Frames(1);
    ASSERT_EQ(driver.exitCode(), 0) << err.str();
  }

  /// The effects logged since the last call, in order.
  std::vector<std::string> Heard() {
    std::vector<std::string> sounds;
    for (const std::string& line : log.Texts())
      if (line.starts_with("Sound: ")) sounds.push_back(line.substr(7));
    log.Clear();
    return sounds;
  }

  engine::Button* ButtonAt(const char* path) {
    engine::SceneObject* object = test.engine().Scenes().Find(path);
    return object ? object->GetComponent<engine::Button>() : nullptr;
  }
};

using Sounds = std::vector<std::string>;

struct Moment {
  const char* what;
  const char* commands;
  Sounds expected;
};

// One player's way through the game, each step with the effects it must sound (and no others).
const Moment kMoments[] = {
    {"a plain button (the mode choice)",
     "tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp\n"
     "until Canvas/UIHome/DressUpPanels/CategoryPanel active timeout 3\nwait 1\n",
     {"tap"}},
    {"a category tab",
     "drag 990 700 990 1500 0.5\nwait 1.5\n"
     "tap Canvas/UIHome/DressUpPanels/CategoryPanel/Content/BtnCategoryHairFront\nwait 0.5\n",
     {"tab"}},
    {"an item put on",
     "tap Canvas/UIHome/DressUpPanels/StylePanel/Content/BtnItemHairFront_00002\nwait 0.3\n",
     {"item_on"}},
    {"a colour", "tap Canvas/UIHome/DressUpPanels/ColorPanel/Content/BtnColor10\nwait 0.3\n", {"colour"}},
    {"the same item taken off",
     "tap Canvas/UIHome/DressUpPanels/StylePanel/Content/BtnItemHairFront_00002\nwait 0.3\n",
     {"item_off"}},
    {"an ad-locked item", "tap Canvas/UIHome/DressUpPanels/StylePanel/Content/BtnItemHairFront_00004\nwait 0.3\n",
     {"locked"}},
    // The reward comes when the ad has played to its end, before its close is tapped.
    {"the unlock ad watched to its end puts the item on",
     "until HouseAds/Ad active timeout 5\nwait 5.5\ntap HouseAds/Ad/BtnClose\nuntil HouseAds/Ad inactive timeout 5\n"
     "wait 0.5\n",
     {"item_on", "tap"}},
    {"the backdrops sheet tab", "tap Canvas/UIHome/DressUpPanels/SheetTabs/Tabs/TabBackdrop\nwait 0.5\n", {"tab"}},
    {"a backdrop",
     "tap Canvas/UIHome/DressUpPanels/SheetTabs/BackdropPanel/Content/BtnBackdropBackground_00002\nwait 0.5\n",
     {"item_on"}},
    {"the random dress", "tap Canvas/UIHome/DressUpPanels/BtnRandomDress\nwait 0.5\n", {"random_dress"}},
    {"the save button opens its question",
     "tap Canvas/UIHome/DollBuildBar/BtnSave\nuntil Canvas/UIPopupHolder/PopupSaveConfirm active timeout 3\n",
     {"popup_open"}},
    {"yes saves", "tap Canvas/UIPopupHolder/PopupSaveConfirm/Card/BtnYes\nuntil Canvas/UIHome/Gallery active timeout 5\nwait 1\n",
     {"popup_close", "save"}},
    {"the camera's shot",
     "tap Canvas/UIHome/Gallery/DollList/Content/BtnDollItem1\nwait 0.5\ntap Canvas/UIHome/TopBar/BtnCamera\nwait 0.6\n"
     "tap Canvas/UIHome/PanelScreenShot/BtnShoot\nwait 0.9\n",
     {"tap", "tap", "shutter"}},
    {"a daily reward",
     "tap Canvas/UIHome/PanelScreenShot/BtnBack\nwait 0.6\n"
     "tap Canvas/UIHome/RewardButtons/BtnDailyReward\nuntil Canvas/UiDailyReward active timeout 2\nwait 0.5\n"
     "tap Canvas/UiDailyReward/Days/Day1/BtnClaim\nuntil Canvas/UiDailyReward/PopupGetDailyReward active timeout 2\n",
     {"tap", "tap", "fanfare"}},
};

TEST_F(SoundMomentsTest, EachMomentSoundsItsOwnEffect) {
  RunStartupIntoGame();
  Heard();
  for (const Moment& moment : kMoments) {
    SCOPED_TRACE(moment.what);
    Run(moment.commands);
    EXPECT_EQ(Heard(), moment.expected);
  }
}

// The start button's tap, a tick for each tile the draw passes over, and its landing.
Sounds DrawSounds() {
  Sounds sounds{"tap"};
  sounds.insert(sounds.end(), UISelectTheme::kDrawPicks, "draw_tick");
  sounds.push_back("draw_land");
  return sounds;
}

// A show: the draw ticks from tile to tile and lands, the vote's hearts fly in and the
// bonus, watched to its end, hits its multiplier.
const Moment kShowMoments[] = {
    {"the show's mode card", "wait 1\ntap Canvas/UIMain/ScrollView/PanelChooseMode/ShowMode/BtnModeShow\n"
     "until Canvas/UISelectTheme active timeout 3\nwait 0.5\n",
     {"tap"}},
    {"the draw", "tap Canvas/UISelectTheme/BtnStartTheme\nwait 2.2\n", DrawSounds()},
    {"the recommendation", "until Canvas/UIPopupHolder/PopupRecomment active timeout 5\nwait 1\n"
     "tap Canvas/UIPopupHolder/PopupRecomment/Card/BtnStartShow\nuntil Canvas/UIHome/SubmitBar active timeout 2\n"
     "wait 0.5\n",
     {"popup_open", "tap", "popup_close"}},
    {"the vote's hearts", "tap Canvas/UIHome/SubmitBar/BtnSubmitShow\n"
     "until Canvas/UIPopupHolder/PopupSubmitConfirm active timeout 2\nwait 0.4\n"
     "tap Canvas/UIPopupHolder/PopupSubmitConfirm/Card/BtnYes\nuntil Canvas/UIPopupHolder/PopupVoting active timeout 3\n"
     "wait 3\n",
     {"popup_open", "popup_close", "popup_open", "hearts"}},
    {"the bonus multiplier", "tap Canvas/UIPopupHolder/PopupVoting/Card/BtnBonus\nuntil HouseAds/Ad active timeout 5\n"
     "wait 5.5\ntap HouseAds/Ad/BtnClose\nuntil HouseAds/Ad inactive timeout 5\nwait 1.5\n",
     {"tap", "multiplier", "tap", "hearts"}},
};

TEST_F(SoundMomentsTest, AShowSoundsItsDrawHeartsAndMultiplier) {
  RunStartupIntoGame();
  Heard();
  for (const Moment& moment : kShowMoments) {
    SCOPED_TRACE(moment.what);
    Run(moment.commands);
    EXPECT_EQ(Heard(), moment.expected);
  }
}

TEST_F(SoundMomentsTest, SoundsOffSilencesEffectsAndLeavesTheMusic) {
  RunStartupIntoGame();
  const char* settings =
      "tap Canvas/UIMain/ButtonGroup/BtnSettings\nuntil Canvas/UIPopupHolder/PopupSettings active timeout 2\n"
      "wait 0.5\n";
  Run(settings);
  Run("tap Canvas/UIPopupHolder/PopupSettings/Card/BtnSounds\nwait 0.2\n"
      "expect-text Canvas/UIPopupHolder/PopupSettings/Card/BtnSounds/Label \"Sounds: off\"\n"
      "expect-text Canvas/UIPopupHolder/PopupSettings/Card/BtnMusic/Label \"Music: on\"\n"
      "expect-pref SfxMuted \"1\"\nexpect-pref BgMusicMuted \"0\"\n");
  Heard();
  Run("tap Canvas/UIPopupHolder/PopupSettings/Card/BtnClose\nwait 0.5\n"
      "tap Canvas/UIMain/ScrollView/PanelChooseMode/DressUpMode/BtnModeDressUp\n"
      "until Canvas/UIHome/DressUpPanels/CategoryPanel active timeout 3\nwait 1\n"
      "tap Canvas/UIHome/DressUpPanels/BtnRandomDress\nwait 0.5\n");
  EXPECT_EQ(Heard(), Sounds{}) << "no effect while the sounds are off";
  SoundManager* sound = SoundManager::Existing();
  ASSERT_TRUE(sound);
  EXPECT_FALSE(sound->bgMusicMuted);
  EXPECT_TRUE(Mix_PlayingMusic()) << "the music plays on";

  // The music off leaves the effects as they were, and the effects back on sound again.
  sound->ToggleBgMusic(true);
  sound->ToggleSfx(false);
  Run("tap Canvas/UIHome/DressUpPanels/BtnRandomDress\nwait 0.5\n");
  EXPECT_EQ(Heard(), Sounds{"random_dress"});
  EXPECT_EQ(engine::Prefs::Main().GetInt("SfxMuted", -1), 0);
}

TEST_F(SoundMomentsTest, TheBackgroundSilencesEffectsUntilTheAppIsBack) {
  RunStartupIntoGame();
  engine::Button* button = ButtonAt("Canvas/UIMain/ButtonGroup/BtnMusic");
  ASSERT_TRUE(button);
  engine::PointerEventData click;
  test.engine().SetPaused(true);
  button->OnPointerClick(click);
  test.Frames(10);
  EXPECT_EQ(Heard(), Sounds{});
  test.engine().SetPaused(false);
  button->OnPointerClick(click);
  EXPECT_EQ(Heard(), Sounds{"tap"});
}

TEST_F(SoundMomentsTest, TenTapsInOneFrameSoundOnceAndAHeldRunIsRateLimited) {
  RunStartupIntoGame();
  engine::Button* button = ButtonAt("Canvas/UIMain/ButtonGroup/BtnMusic");
  ASSERT_TRUE(button);
  engine::PointerEventData click;
  for (int i = 0; i < 10; ++i) button->OnPointerClick(click);
  EXPECT_EQ(Heard(), Sounds{"tap"});
  // The same kind asked for ten times in one frame, by the code rather than by clicks.
  test.Seconds(1);
  for (int i = 0; i < 10; ++i) SoundManager::PlaySfx(Sfx::ItemOn);
  EXPECT_EQ(Heard(), Sounds{"item_on"});

  // A tap every frame (60 a second) for half a second: the tap's gap lets one in every
  // 0.08 s at most, and the first again once the gap has passed.
  test.Seconds(1);
  for (int frame = 0; frame < 30; ++frame) {
    button->OnPointerClick(click);
    test.Frames(1);
  }
  const Sounds run = Heard();
  EXPECT_GE(run.size(), 5u);
  EXPECT_LE(run.size(), 7u);
  EXPECT_EQ(run.front(), "tap");
}

}  // namespace
