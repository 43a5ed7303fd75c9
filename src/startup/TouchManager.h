// The first-play tutorial: steps 0 to 18 guiding a new player through a first doll and a
// first show, each completed by the game code when the player does what the hint shows, and
// the hint of the next step pointing at its control. Progress lives in the preferences
// store: step N is done once "TouchStep<N>" exists; each mode's next step is an integer
// ("indexDressKey", "indexIdolKey"). Called by the screens, the dress-up panels and the
// saved data's hooks, each call guarded by a step key. Reached through TouchManager::instance.
// Rule: a hint is a child of the screen its control is on, and the pointing hand is moved
// under the hint it points for, so a hint whose screen is not shown shows nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/GameState.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/Routine.h"

class TouchManager : public engine::Component {
 public:
  /// The live tutorial manager; reads empty when there is none.
  static inline engine::Ref<TouchManager> instance;

  GameState* gameState = nullptr;
  std::string indexIdolKey = "indexIdolKey";
  std::string indexDressKey = "indexDressKey";

  static constexpr std::string_view TouchStepKey0 = "TouchStep0";
  static constexpr std::string_view TouchStepKey1 = "TouchStep1";
  static constexpr std::string_view TouchStepKey2 = "TouchStep2";
  static constexpr std::string_view TouchStepKey3 = "TouchStep3";
  static constexpr std::string_view TouchStepKey4 = "TouchStep4";
  static constexpr std::string_view TouchStepKey5 = "TouchStep5";
  static constexpr std::string_view TouchStepKey6 = "TouchStep6";
  static constexpr std::string_view TouchStepKey7 = "TouchStep7";
  static constexpr std::string_view TouchStepKey8 = "TouchStep8";
  static constexpr std::string_view TouchStepKey9 = "TouchStep9";
  static constexpr std::string_view TouchStepKey10 = "TouchStep10";
  static constexpr std::string_view TouchStepKey11 = "TouchStep11";
  static constexpr std::string_view TouchStepKey12 = "TouchStep12";
  static constexpr std::string_view TouchStepKey13 = "TouchStep13";
  static constexpr std::string_view TouchStepKey14 = "TouchStep14";
  static constexpr std::string_view TouchStepKey15 = "TouchStep15";
  static constexpr std::string_view TouchStepKey16 = "TouchStep16";
  static constexpr std::string_view TouchStepKey17 = "TouchStep17";
  static constexpr std::string_view TouchStepKey18 = "TouchStep18";

  /// The pointing hand, moved under the hint being shown.
  engine::Ref<engine::SceneObject> effectTouch;
  /// The pulse (restarted at each beat) and the hand's steady glow.
  engine::Ref<engine::FeedbackPlayer> effect, effect2;
  /// Hint objects by hint number (hint n follows step n - 1); an empty entry is a step
  /// whose control has no hint, and shows nothing.
  std::vector<engine::Ref<engine::SceneObject>> ListTransformTouchs;
  int indexStep = 0;
  int indexDress = 1;
  int indexIdol = 11;

  /// The preferences key of step `step`: "TouchStep" followed by the number.
  static std::string StepKey(int step);
  /// True once step `step` is done.
  static bool IsDone(int step);

  /// NextTouchStep on the live manager; nothing without one.
  static void NextStep();

  void NextTouchStep();
  void PlayToturialMain();
  void PlayToturial(int index);
  void PlayTouch();
  void StopToturial();
  /// The mode's counter = `step`, and every step of that mode before it marked done.
  void SkipSaveTouch(int step);
  void HideTouch();
  void DeleteToturial();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int& CurrentCounter();
  const std::string& CurrentCounterKey() const;
  void MarkDone(int step, std::string_view value);
  void HideAllHints();
  engine::SceneObject* Hint(int index) const;
  void PointAt(engine::SceneObject* hint);
  engine::Routine PingPong(int a, int b);
  engine::Routine TouchEffect(int index);
};
