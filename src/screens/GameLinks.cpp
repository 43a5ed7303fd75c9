#include "screens/GameLinks.h"

#include <algorithm>

#include "doll/LockRule.h"
#include "framework/MainThreadDispatcher.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "screens/UIHome.h"
#include "screens/UIMain.h"

void GameLinks::OnEnable() {
  engine::Ref<GameLinks> self(this);
  engine::Application::SetLinkHandler([self](const std::string& link) {
    if (GameLinks* links = self.get()) links->Open(link);
  });
}

void GameLinks::OnDisable() { engine::Application::SetLinkHandler({}); }

bool GameLinks::Open(const std::string& link) {
  if (!manager || !manager->userSaveData || !manager->userSaveData->_gameState) return Leave(link, "the game is not up");
  if (PopupUp()) return Leave(link, "a popup is up");
  if (link == ThemesLink) return OpenThemes() || Leave(link, "the player is busy here");
  if (std::string_view(link).starts_with(ItemLink)) {
    const std::string_view code = std::string_view(link).substr(ItemLink.size());
    return OpenItem(code) || Leave(link, "the player is busy here, or the item is not in the wardrobe");
  }
  return Leave(link, "no place in the game has this address");
}

bool GameLinks::Leave(const std::string& link, const char* why) const {
  engine::Log::Info("GameLinks: " + link + " left as it is: " + why);
  return false;
}

bool GameLinks::AtModeChoice() const {
  const UIMain* main = manager->uiMain.get();
  return main && main->sceneObject().activeInHierarchy();
}

bool GameLinks::InRoom() const {
  const UIHome* home = manager->UiHome.get();
  return !AtModeChoice() && home && home->sceneObject().activeInHierarchy() &&
         manager->userSaveData->_gameState->screen == GameScreen::Home;
}

bool GameLinks::InEditor() const {
  const UIHome* home = manager->UiHome.get();
  return home && home->sceneObject().activeInHierarchy() &&
         manager->userSaveData->_gameState->screen == GameScreen::DollBuild;
}

bool GameLinks::PopupUp() const {
  const engine::SceneObject* holder = manager->UIPopupHolder.get();
  if (!holder) return false;
  const auto& popups = holder->Children();
  return std::any_of(popups.begin(), popups.end(), [](const engine::SceneObject* p) { return p->activeSelf(); });
}

bool GameLinks::OpenThemes() {
  const engine::SceneObject* themes = manager->uiSelectTheme.get();
  if (themes && themes->activeInHierarchy()) return true;
  if (InRoom()) manager->ShowUiMain();
  UIMain* main = manager->uiMain.get();
  if (!main || !AtModeChoice()) return false;
  // The way the mode choice's show button goes, tutorial step and counts included.
  main->ModeShow();
  return true;
}

bool GameLinks::OpenItem(std::string_view code) {
  UserSaveData& save = *manager->userSaveData;
  DressDataRef item = save.dressDb ? save.dressDb->Find(code) : nullptr;
  if (!item) return false;
  const DressCategoryData* category = save.categoryDb ? save.categoryDb->FindDressCategory(item->type) : nullptr;
  // A locked item or tab is shown as it is in the editor; the link never unlocks it.
  const bool tabOpen = category && !lock_rule::IsHidden(save, *category) && !lock_rule::IsAdLocked(save, *category);
  const bool wearable = tabOpen && !lock_rule::IsHidden(save, *item) && !lock_rule::IsAdLocked(save, *item);
  const DressCategoryData* tab = tabOpen ? category : nullptr;

  GameState& state = *save._gameState;
  if (InEditor()) {
    if (wearable) save.SetDress(*item);
    if (tab) state.ChangeCategory(tab);
    return true;
  }
  // The mode choice's own way in (its counts and tutorial step): the room, or the editor on a
  // first doll.
  if (AtModeChoice()) manager->uiMain->ModeDressUp();
  if (InRoom()) {
    // From the room no doll is being edited: the item goes on a new one.
    if (save.currentDoll.uid.empty()) save.CreateNewDoll();
    if (wearable) save.SetDress(*item);
    state.ChangeScreen(GameScreen::DollBuild);
  } else if (InEditor()) {
    if (wearable) save.SetDress(*item);
  } else {
    return false;
  }
  // The editor opens its own first tab as it enters (at the next drain): this tab comes after.
  if (tab)
    Kova::Utilities::MainThreadDispatcher::RunOnMainThread([links = engine::Ref<GameLinks>(this), tab] {
      if (GameLinks* live = links.get(); live && live->manager && live->InEditor())
        live->manager->userSaveData->_gameState->ChangeCategory(tab);
    });
  return true;
}
