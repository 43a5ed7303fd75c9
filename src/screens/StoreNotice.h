// The few words on the first screen when the player's data cannot be saved right now (a
// read-only folder, a full disk): what she has is safe, and why new changes wait. Shown once,
// when the game screen starts, and gone after a few seconds or at a tap. Built on the game
// canvas by the game screens.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"

class StoreNotice : public engine::Component {
 public:
  /// The words for `problem`; empty when the store can be written.
  static std::string TextFor(engine::Prefs::WriteProblem problem);

  engine::Text* label = nullptr;
  /// Game seconds the notice stays before it fades.
  double seconds = 8;
  static constexpr double kFadeSeconds = 0.5;

  void Start() override;
  void Update() override;
  /// The tap on the notice: it goes at once.
  void Dismiss();

 private:
  double shown_ = 0;
};
