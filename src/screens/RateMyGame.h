// Asks once per installation for a rating: checks every few seconds whether the player has
// saved `rating_game_required` dolls, then shows the rating prompt. A high mark opens the
// app's page in the store; a low one shows the thank-you popup and retires the manager.
// Placed in the game scene next to the screen manager, whose popups it uses.
// Rule: "RateMyGame" is stored before the player answers, so closing the app on the prompt
// never brings it back.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/UserSaveData.h"
#include "framework/ComponentSingleton.h"
#include "platform/core/Object.h"
#include "screens/Popup.h"

class RateMyGame : public ComponentSingleton<RateMyGame> {
 public:
  static constexpr std::string_view RateMyGameFlag = "RateMyGame";

  UserSaveData* userSaveData = nullptr;
  /// The app's id on the other phone platform's store; this platform's store uses the package name.
  std::string IOSAppId;
  float countdown = 5;
  bool flag = false;
  engine::Ref<Popup> inGamePopup;
  engine::Ref<Popup> thanksPopup;
  std::vector<std::function<void()>> onCompleted;

  RateMyGame() { dontDestroyOnLoad = false; }

  void OpenStore();
  void LowScoreVote();
  void Done();

  void Start() override;

 protected:
  engine::Routine Loader() override { co_return; }

 private:
  engine::Routine Check();
  engine::Routine DoneAfterThanks();
};
