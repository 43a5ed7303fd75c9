/*
 * Shows a short notice when the preferences store reports a write problem, then fades it out.
 * Start picks the words once and switches the object off when there are none or no label to hold
 * them; Update adds up the time shown and switches it off at the end.
 */
#include "screens/StoreNotice.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"

std::string StoreNotice::TextFor(engine::Prefs::WriteProblem problem) {
  using Problem = engine::Prefs::WriteProblem;
  switch (problem) {
    case Problem::None: return {};
    case Problem::ReadOnly:
      return "The game's folder is read-only \xE2\x80\x94 your dolls are safe, but new changes can't be saved until it "
             "can be written";
    case Problem::DiskFull:
      return "The disk is full \xE2\x80\x94 your dolls are safe, but new changes can't be saved until there is space";
    case Problem::Unreadable:
      return "Your saved game can't be read right now \xE2\x80\x94 nothing new will be saved, so nothing is lost";
  }
  return {};
}

void StoreNotice::Start() {
  const std::string text = TextFor(engine::Prefs::Main().Problem());
  if (text.empty() || !label) {
    sceneObject().SetActive(false);
    return;
  }
  label->text = text;
}

void StoreNotice::Update() {
  shown_ += engine::Time::deltaTime();
  // With 8 seconds set, 7.75 shown leaves 0.25, half the fade time, so alpha is 0.5. Until the
  // last half second the clamp holds it at 1.
  const double left = seconds - shown_;
  if (auto* group = sceneObject().GetComponent<engine::CanvasGroup>())
    group->alpha = static_cast<float>(std::clamp(left / kFadeSeconds, 0.0, 1.0));
  if (left <= 0) sceneObject().SetActive(false);
}

void StoreNotice::Dismiss() { sceneObject().SetActive(false); }
