#include "startup/TouchManager.h"

#include "platform/storage/Prefs.h"

namespace {

constexpr int kFirstDressStep = 1;
constexpr int kFirstShowStep = 11;
// The hint after the first picks waits: the player gets time to dress freely first.
constexpr int kLateHint = 5;
constexpr double kLateHintDelay = 20;
constexpr double kPingPongBeat = 2;
constexpr double kPulseBeat = 1.5;

}  // namespace

std::string TouchManager::StepKey(int step) { return "TouchStep" + std::to_string(step); }

bool TouchManager::IsDone(int step) { return engine::Prefs::Main().HasKey(StepKey(step)); }

void TouchManager::NextStep() {
  if (TouchManager* live = instance.get()) live->NextTouchStep();
}

void TouchManager::Awake() {
  instance = engine::Ref<TouchManager>(this);
  HideAllHints();
}

void TouchManager::Start() {
  const engine::Prefs& prefs = engine::Prefs::Main();
  indexIdol = prefs.GetInt(indexIdolKey, kFirstShowStep);
  indexDress = prefs.GetInt(indexDressKey, kFirstDressStep);
}

void TouchManager::OnDestroy() {
  // A newer manager's Awake may have replaced the instance already, so only the current holder
  // clears it.
  if (instance.get() == this) instance = {};
}

int& TouchManager::CurrentCounter() {
  return gameState && gameState->screen == GameScreen::Show ? indexIdol : indexDress;
}

const std::string& TouchManager::CurrentCounterKey() const {
  return gameState && gameState->screen == GameScreen::Show ? indexIdolKey : indexDressKey;
}

void TouchManager::MarkDone(int step, std::string_view value) {
  engine::Prefs& prefs = engine::Prefs::Main();
  prefs.SetString(StepKey(step), value);
  prefs.Save();
}

void TouchManager::PlayToturialMain() {
  StartRoutine(PingPong(1, 0));
  MarkDone(0, StepKey(indexStep));
}

void TouchManager::NextTouchStep() {
  StopAllRoutines();
  int& counter = CurrentCounter();
  // With the counter at 1, step 1 is marked done, the counter becomes 2 and hint 2 is started.
  indexStep = counter;
  counter = indexStep + 1;
  // Set before MarkDone, whose Save then writes the counter and the step key together.
  engine::Prefs::Main().SetInt(CurrentCounterKey(), counter);
  MarkDone(indexStep, StepKey(indexStep));
  PlayToturial(indexStep + 1);
}

void TouchManager::PlayToturial(int index) {
  HideAllHints();
  if (index != -1) StartRoutine(TouchEffect(index));
}

void TouchManager::PlayTouch() {
  indexStep = CurrentCounter() - 1;
  StartRoutine(TouchEffect(indexStep));
}

void TouchManager::StopToturial() {
  HideAllHints();
  StopAllRoutines();
  indexStep = CurrentCounter();
  MarkDone(indexStep, StepKey(indexStep));
}

void TouchManager::SkipSaveTouch(int step) {
  CurrentCounter() = step;
  const std::string value = StepKey(indexStep);
  // Only the mode's own steps: indexStep may be 0 (a restart) or the other mode's last step,
  // and marking from there would end the other mode's tutorial before it was played.
  const int first = step >= kFirstShowStep ? kFirstShowStep : 1;
  for (int i = first; i < step; ++i) MarkDone(i, value);
}

void TouchManager::HideTouch() {
  StopAllRoutines();
  if (engine::FeedbackPlayer* pulse = effect.get()) pulse->Stop();
  HideAllHints();
}

void TouchManager::DeleteToturial() {
  for (auto& hint : ListTransformTouchs)
    if (engine::SceneObject* object = hint.get()) engine::Destroy(object);
  // Cleared at once, so a later NextStep does not reach this manager, whenever the destruction
  // takes effect.
  if (instance.get() == this) instance = {};
  engine::Destroy(&sceneObject());
}

engine::SceneObject* TouchManager::Hint(int index) const {
  // An index outside the list reads like an empty slot, so the routines need no bounds checks.
  if (index < 0 || index >= static_cast<int>(ListTransformTouchs.size())) return nullptr;
  return ListTransformTouchs[index].get();
}

void TouchManager::HideAllHints() {
  for (auto& hint : ListTransformTouchs)
    if (engine::SceneObject* object = hint.get()) object->SetActive(false);
  if (engine::SceneObject* hand = effectTouch.get()) hand->SetActive(false);
}

// The hand goes under the hint, so it is seen exactly when the hint's screen is.
void TouchManager::PointAt(engine::SceneObject* hint) {
  engine::SceneObject* hand = effectTouch.get();
  if (!hand) return;
  if (!hint) {
    hand->SetActive(false);
    return;
  }
  hand->SetParent(hint);
  hand->SetActive(true);
  if (engine::FeedbackPlayer* glow = effect2.get()) glow->Play();
  if (engine::FeedbackPlayer* pulse = effect.get()) {
    pulse->Stop();
    pulse->Play();
  }
}

engine::Routine TouchManager::PingPong(int a, int b) {
  for (;;) {
    for (auto [shown, hidden] : {std::pair{a, b}, std::pair{b, a}}) {
      engine::SceneObject* hint = Hint(shown);
      // The hand moves to the new hint before the other is hidden; left under the hidden one, it
      // would vanish with it.
      PointAt(hint);
      if (hint) hint->SetActive(true);
      if (engine::SceneObject* other = Hint(hidden)) other->SetActive(false);
      co_await engine::WaitForSeconds{kPingPongBeat};
    }
  }
}

// A popup made after its step was completed gets its hint then: an empty slot is looked at
// again each beat, and the hint is shown once it exists.
engine::Routine TouchManager::TouchEffect(int index) {
  if (index == kLateHint) co_await engine::WaitForSeconds{kLateHintDelay};
  bool shown = false;
  for (;;) {
    engine::SceneObject* hint = Hint(index);
    if (hint && !shown) hint->SetActive(true);
    // Activates a hint once per appearance; a slot that empties resets this, so an object put
    // there later is shown too.
    shown = hint != nullptr;
    PointAt(hint);
    co_await engine::WaitForSeconds{kPulseBeat};
  }
}
