/*
 * Counts saved dolls on a timer and, once there are enough, shows the rating prompt. Start hands
 * the prompt its two answers and launches Check, which stores the flag before showing the prompt.
 * The answers run later through weak references, so one arriving after this object is gone does
 * nothing. The low answer, or a store without an address, leads through LowScoreVote and
 * DoneAfterThanks to Done, which destroys the object.
 */
#include "screens/RateMyGame.h"

#include "framework/GameSettings.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "screens/StoreSettings.h"

void RateMyGame::Start() {
  flag = engine::Prefs::Main().GetInt(RateMyGameFlag, 0) != 0;
  if (flag) return;
  if (Popup* popup = inGamePopup.get()) {
    engine::Ref<RateMyGame> self{this};
    popup->SetData(
        std::nullopt,
        [self] {
          if (RateMyGame* rate = self.get()) rate->OpenStore();
        },
        [self] {
          if (RateMyGame* rate = self.get()) rate->LowScoreVote();
        },
        nullptr);
  }
  StartRoutine(Check());
}

engine::Routine RateMyGame::Check() {
  for (;;) {
    if (flag) {
      engine::Log::Info("RateMyGame Done");
      co_return;
    }
    engine::Log::Info("RateMyGame Check");
    // Without player data the count is 0, so a requirement of 0 would still be met on the first
    // pass.
    const std::size_t saved = userSaveData ? userSaveData->dolls.size() : 0;
    const auto required = static_cast<std::size_t>(Kova::GameSettings::Instance().rating_game_required);
    if (saved >= required) {
      // Setting the flag also ends this loop: the next pass, one countdown later, sees it and
      // returns.
      flag = true;
      engine::Prefs::Main().SetInt(RateMyGameFlag, 1);
      engine::Prefs::Main().Save();
      if (Popup* popup = inGamePopup.get()) popup->Show();
    }
    co_await engine::WaitForSeconds{countdown};
  }
}

void RateMyGame::OpenStore() {
  const std::string page = StoreSettings::Instance().DetailsUrl(engine::Application::Identifier());
  if (page.empty()) {
    // A build without its store address (StoreSettings.json) has no page to send the player
    // to: she is thanked as for any answer.
    engine::Log::Info("RateMyGame: no store address is set (StoreSettings.json); nothing to open");
    LowScoreVote();
    return;
  }
  engine::Application::OpenURL(page);
}

void RateMyGame::LowScoreVote() {
  if (Popup* popup = thanksPopup.get()) popup->Show();
  StartRoutine(DoneAfterThanks());
}

engine::Routine RateMyGame::DoneAfterThanks() {
  // The thank-you stays up for two seconds before Done hides it.
  co_await engine::WaitForSeconds{2};
  Done();
}

void RateMyGame::Done() {
  // The thank-you lives with the other popups, not under this object, so it goes away here.
  if (Popup* popup = thanksPopup.get()) popup->Hide();
  engine::Destroy(&sceneObject());
}
