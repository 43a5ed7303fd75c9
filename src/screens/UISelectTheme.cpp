/*
 * Runs a random draw over a row of theme tiles and opens the show on the theme it lands on.
 * SelectTheme locks the screen and starts two routines: RandomDraw moves the highlight and stores
 * themeSelected, while SwitchLater waits for it and then calls ChangerScreenShow. From there
 * PlayTheme hands the theme to the backdrop, title and popup, creates a doll and changes the game
 * screen. InitGroupSelectTheme has to run before a draw, because the draw picks among the tiles it
 * adds to themeRenders.
 */
#include "screens/UISelectTheme.h"

#include "startup/SoundManager.h"
#include "startup/TouchManager.h"
#include <string>

#include "ads/MySimpleAdController.h"
#include "data/LocalDateTime.h"
#include "framework/GameSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/GAManager.h"

using Kova::AdsManager::MySimpleAdController;
using Kova::Firebase::Analytics::GAManager;

// Undoes the lock that SelectTheme sets. ChangerScreenShow also calls it directly when a draw ends
// without a theme.
void UISelectTheme::OnEnable() {
  if (engine::Button* start = StartTheme.get()) start->interactable = true;
  if (engine::SceneObject* blocker = panelRaycast.get()) blocker->SetActive(false);
  if (auto* ads = MySimpleAdController::Find()) ads->ShowMRec(true);
}

// Looks up only the references that are still empty, so ones set beforehand are kept. The title
// search does not stop at a match: if several labels sit on objects of that name, the last one
// found wins.
void UISelectTheme::Start() {
  const engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  if (!background) background = scenes.FindObjectOfType<StageBackdrop>(true);
  if (!textTitleShow) {
    const auto titles = scenes.FindObjectsOfType<engine::Text>(true);
    for (engine::Text* label : titles)
      if (label->sceneObject().name() == "TextTitleShow") textTitleShow = label;
  }
  const Kova::GameSettings& settings = Kova::GameSettings::Instance();
  if (engine::SceneObject* online = btnOnlineReward.get()) online->SetActive(settings.OnlineRewardEnable);
  if (engine::SceneObject* daily = btnDailyReward.get()) daily->SetActive(settings.DailyRewardEnable);
}

void UISelectTheme::InitGroupSelectTheme() {
  UpdateTextHeart();
  engine::SceneObject* group = themeGroupTransform.get();
  if (!themeData || !group || !themeTemplate) return;
  for (const Theme& theme : themeData->themes) {
    ThemeRender* tile = themeTemplate(group);
    if (!tile) continue;
    // RandomDraw uses one index for both themeRenders and themeData->themes, so tiles are added in
    // the order of the themes.
    themeRenders.push_back(tile);
    tile->InitThemeIconData(theme);
  }
  GetThemeSelection(0);
  // The tiles were just added to the group, so the coming-soon entry is moved behind them to stay
  // at the end.
  if (engine::SceneObject* soon = themeCommingSoon.get()) soon->SetAsLastSibling();
}

void UISelectTheme::UpdateTextHeart() {
  if (engine::Text* label = textHeart.get(); label && userData) label->text = std::to_string(userData->userInfo.heart);
}

// Visits every tile, so highlighting one also clears the previous one. An index that matches no
// tile clears them all.
void UISelectTheme::GetThemeSelection(int index) {
  for (std::size_t i = 0; i < themeRenders.size(); ++i)
    if (ThemeRender* tile = themeRenders[i].get()) tile->SetHighlighted(static_cast<int>(i) == index);
}

void UISelectTheme::SpinTile(int index) {
  if (index < 0 || index >= static_cast<int>(themeRenders.size())) return;
  if (ThemeRender* tile = themeRenders[index].get()) tile->Spin();
}

// Reads the answer back from the tiles' border objects instead of keeping an index; the first
// active border counts.
int UISelectTheme::HighlightedTile() const {
  for (std::size_t i = 0; i < themeRenders.size(); ++i) {
    ThemeRender* tile = themeRenders[i].get();
    if (tile && tile->boderTheme && tile->boderTheme->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

void UISelectTheme::SelectTheme() {
  // The inner call starts the draw, and its handle lets SwitchLater wait for that same draw to
  // end.
  StartRoutine(SwitchLater(StartRoutine(RandomDraw())));
  if (engine::Button* start = StartTheme.get()) start->interactable = false;
  if (engine::SceneObject* blocker = panelRaycast.get()) blocker->SetActive(true);
  // Without save data the draw still runs; only the counting, analytics and tutorial step are
  // skipped.
  if (!userData) return;
  UserLog& log = userData->userInfo.log;
  // Counted before it is reported and saved, so a stored 4 is sent and saved as 5.
  log.count_user_play_idol_build += 1;
  GAManager::SetUserProperty("count_user_play_idol_build", log.count_user_play_idol_build);
  GAManager::LogEvent("play_idol_mode");
  userData->SaveUserData();
  if (!engine::Prefs::Main().HasKey("TouchStep12")) {
    GAManager::Checkpoint(userData->userInfo.checkpoint.first_play_idol);
    TouchManager::NextStep();
  }
}

engine::Routine UISelectTheme::RandomDraw() {
  int tiles = static_cast<int>(themeRenders.size());
  if (tiles == 0 || !themeData) co_return;
  int index = 0;
  // 20 picks at 0.1 s each take about 2 s, which leaves roughly 1 s of the 3 s in SwitchLater to
  // show the result. Each pick overwrites index, so the last one decides.
  for (int remaining = kDrawPicks; remaining > 0; --remaining) {
    index = engine::Random::Range(0, tiles);
    co_await engine::WaitForSeconds{0.1};
    GetThemeSelection(index);
    SpinTile(index);
    Kova::Scripts::SoundManager::PlaySfx(Sfx::DrawTick);
  }
  engine::Prefs& prefs = engine::Prefs::Main();
  // Every player's first show is on the second theme; a one-theme catalogue keeps its only one.
  if (!prefs.HasKey(FirstPlayIdolModeSessionKey) && tiles > 1) {
    // The stored key marks the first draw as used, so later draws keep their random result. With a
    // single tile the key is not written.
    prefs.SetString(FirstPlayIdolModeSessionKey, LocalDateTime::FromTm(engine::Time::LocalNow()).ToInvariantGeneral());
    prefs.Save();
    index = 1;
    GetThemeSelection(index);
    SpinTile(index);
  }
  // Points into themeData's own list rather than copying, so that list must stay in place while
  // the theme is selected.
  if (index < static_cast<int>(themeData->themes.size())) themeSelected = &themeData->themes[index];
  if (ThemeRender* tile = index < tiles ? themeRenders[index].get() : nullptr) tile->Celebrate();
  Kova::Scripts::SoundManager::PlaySfx(Sfx::DrawLand);
}

engine::Routine UISelectTheme::SwitchLater(engine::RoutineHandle draw) {
  co_await engine::WaitForSeconds{3};
  // At a low frame rate the 20 picks outlast the 3 s: the switch waits for the last one.
  co_await engine::WaitRoutine{std::move(draw)};
  ChangerScreenShow();
}

void UISelectTheme::ChangerScreenShow() {
  if (!themeSelected) {
    // Nothing was drawn (no tiles): the screen is let go rather than left locked.
    OnEnable();
    return;
  }
  PlayTheme(*themeSelected);
  if (auto* ads = MySimpleAdController::Find()) ads->ShowInterAd("ChangerScreenShow");
}

void UISelectTheme::InitShowScreen() {
  if (!themeSelected) return;
  if (onShowTheme) onShowTheme(*themeSelected);
  if (StageBackdrop* stage = background.get()) stage->ShowTheme(*themeSelected);
  if (engine::Text* title = textTitleShow.get()) title->text = themeSelected->nameId;
}

void UISelectTheme::PlayTheme(const Theme& theme) {
  themeSelected = &theme;
  InitShowScreen();
  if (userData) {
    // The new doll is made before the screen changes, so the show opens on it and not on the
    // previous one.
    userData->CreateNewDoll();
    if (userData->_gameState) userData->_gameState->ChangeScreen(GameScreen::Show);
  }
  sceneObject().SetActive(false);
}

void UISelectTheme::ShowUiMain() {
  // The show's hint stops pulsing; the step stays pending for the next visit.
  if (TouchManager* tutorial = TouchManager::instance.get()) tutorial->StopAllRoutines();
  sceneObject().SetActive(false);
  if (onBack) onBack();
  if (userData) {
    userData->CreateNewDoll();
    if (userData->_gameState) userData->_gameState->ChangeScreen(GameScreen::Home);
  }
  if (auto* ads = MySimpleAdController::Find()) ads->ShowInterAd("ShowUiMain");
}
