/*
 * Plays the opening of a reward box: the box shakes and bursts, the item slots pop up, and copies
 * of their icons fly to the wardrobe, which counts them. Build prepares three feedback players
 * once, and each enabling starts Play, which resets the scene and runs the players in step with
 * its own waits. Both sides use the same timing constants, so a delay changed in Build must still
 * match the waits in Play. Build has to come first, because Reset shrinks the slots to nothing and
 * the opening player grows them back.
 */
#include "rewards/RewardReveal.h"

#include <string>

#include "platform/core/SceneObject.h"

namespace {

engine::Image* ImageOf(const engine::Ref<engine::RectTransform>& rect) {
  return rect ? rect->sceneObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void RewardReveal::Build() {
  using engine::Ease;
  auto* opening = sceneObject().AddComponent<engine::FeedbackPlayer>();
  if (engine::RectTransform* c = card.get())
    opening->Add(engine::ScaleFeedback(c->sceneObject(), {0.85f, 0.85f, 1}, {1, 1, 1}, {.duration = 0.3, .ease = Ease::OutBack}));
  if (engine::RectTransform* b = box.get()) {
    opening->Add(engine::ShakeFeedback(*b, 18, 5, {.duration = 0.75, .delay = 0.1}));
    // It swells as it is about to give, then bursts and is gone.
    opening->Add(engine::ScaleFeedback(b->sceneObject(), {1, 1, 1}, {1.12f, 1.12f, 1}, {.duration = 0.15, .delay = kBurst - 0.15}));
    // Starts at 1.12, where the swelling ends at kBurst, so the size does not jump.
    opening->Add(engine::ScaleFeedback(b->sceneObject(), {1.12f, 1.12f, 1}, {1.4f, 1.4f, 1}, {.duration = 0.25, .delay = kBurst}));
    if (engine::Image* face = ImageOf(box)) opening->Add(engine::AlphaFeedback(*face, 1, 0, {.duration = 0.25, .delay = kBurst}));
  }
  if (engine::RectTransform* l = lid.get()) {
    // The lid's place is read now, so the layout must be set before Build.
    const engine::Vector2 on = l->anchoredPosition;
    opening->Add(engine::AnchoredPositionFeedback(*l, on, on + engine::Vector2{60, 200}, {.duration = 0.4, .delay = kBurst}));
    // Starts 0.1 after the burst and lasts 0.3, so the fade ends together with the lid's 0.4
    // flight.
    if (engine::Image* face = ImageOf(lid)) opening->Add(engine::AlphaFeedback(*face, 1, 0, {.duration = 0.3, .delay = kBurst + 0.1}));
  }
  // Each slot starts kStagger after the one before: slot 2 begins at kPop plus twice kStagger.
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (engine::RectTransform* slot = slots[i].get())
      opening->Add(engine::ScaleFeedback(slot->sceneObject(), {0, 0, 1}, {1, 1, 1},
                                         {.duration = 0.35, .delay = kPop + kStagger * static_cast<double>(i), .ease = Ease::OutBack}));
  opening_ = opening;

  auto* flight = sceneObject().AddComponent<engine::FeedbackPlayer>();
  for (std::size_t i = 0; i < flyers.size(); ++i) {
    engine::Image* flyer = flyers[i].get();
    if (!flyer) continue;
    const engine::FeedbackTiming timing{.duration = kFlight, .delay = kStagger * static_cast<double>(i), .ease = Ease::InQuad};
    auto* rect = flyer->sceneObject().GetComponent<engine::RectTransform>();
    // The end points are left empty here; AimFlyers fills them through the stored pointer shortly
    // before the flight.
    flyerPaths_.push_back(&flight->Add(engine::AnchoredPositionFeedback(*rect, {}, {}, timing)));
    flight->Add(engine::ScaleFeedback(flyer->sceneObject(), {1, 1, 1}, {0.35f, 0.35f, 1}, timing));
  }
  flight_ = flight;

  if (engine::RectTransform* w = wardrobe.get()) {
    auto* bump = w->sceneObject().AddComponent<engine::FeedbackPlayer>();
    // Jumps to 1.3 and settles back, so each landing gives a visible knock.
    bump->Add(engine::ScaleFeedback(w->sceneObject(), {1.3f, 1.3f, 1}, {1, 1, 1}, {.duration = 0.25, .ease = Ease::OutBack}));
    bump_ = bump;
  }
}

void RewardReveal::OnEnable() { StartRoutine(Play()); }

int RewardReveal::ShownSlots() const {
  int shown = 0;
  for (const auto& slot : slots) shown += slot && slot->sceneObject().activeSelf();
  return shown;
}

// Undoes what the last run left behind: the box switched off and enlarged, the faces faded out,
// the count filled in. Without it a second showing would start from the end of the first.
void RewardReveal::Reset() {
  if (engine::RectTransform* b = box.get()) {
    b->sceneObject().SetActive(true);
    b->sceneObject().transform().localScale = {1, 1, 1};
  }
  for (const auto* part : {&box, &lid})
    if (engine::Image* face = ImageOf(*part)) face->color.a = 1;
  // The slots stay invisible until their delayed pop begins.
  for (const auto& slot : slots)
    if (slot) slot->sceneObject().transform().localScale = {0, 0, 1};
  for (const auto& flyer : flyers)
    if (flyer) flyer->sceneObject().SetActive(false);
  if (engine::Text* count = wardrobeCount.get()) count->text.clear();
  if (engine::ParticleSystem* burst = confetti.get()) burst->Clear();
}

void RewardReveal::AimFlyers() {
  engine::RectTransform* c = card.get();
  engine::RectTransform* w = wardrobe.get();
  // The width is a divisor below. On this early return the flyers stay hidden, as Reset left them.
  if (!c || !w || c->rect().width <= 0) return;
  const engine::Rect cardRect = c->WorldRect();
  // World units per reference unit: the card may be scaled by its own entrance.
  const float unit = cardRect.width / c->rect().width;
  for (std::size_t i = 0; i < flyers.size() && i < slots.size() && i < flyerPaths_.size(); ++i) {
    engine::Image* flyer = flyers[i].get();
    engine::RectTransform* slot = slots[i].get();
    if (!flyer || !slot) continue;
    const bool shown = slot->sceneObject().activeSelf();
    flyer->sceneObject().SetActive(shown);
    if (!shown) continue;
    if (slot->sceneObject().ChildCount() > 0)
      if (auto* icon = slot->sceneObject().Child(0)->GetComponent<engine::Image>()) flyer->sprite = icon->sprite;
    // Turns a world distance into the card's own units. If the card is 1080 wide and covers 540 in
    // the world, unit is 0.5, and a slot 100 world units from the centre starts at 200.
    flyerPaths_[i]->from = (slot->WorldRect().center() - cardRect.center()) * (1 / unit);
    flyerPaths_[i]->to = w->anchoredPosition;
  }
}

engine::Routine RewardReveal::Play() {
  Reset();
  if (engine::FeedbackPlayer* player = opening_.get()) player->Play();
  co_await engine::WaitForSeconds{kBurst};
  if (engine::ParticleSystem* burst = confetti.get()) burst->Play();
  // The first wait already used kBurst, so the flight starts at kFly from the beginning.
  co_await engine::WaitForSeconds{kFly - kBurst};
  if (engine::RectTransform* b = box.get()) b->sceneObject().SetActive(false);
  // Must run before the flight player starts, since it sets the paths and shows the flyers.
  AimFlyers();
  if (engine::FeedbackPlayer* player = flight_.get()) player->Play();
  const int shown = ShownSlots();
  for (int i = 0; i < shown; ++i) {
    // Matches the delays set in Build: flyer 0 lands after kFlight and each next one kStagger
    // later.
    co_await engine::WaitForSeconds{i == 0 ? kFlight : kStagger};
    // Landing i is paired with flyer i, so the shown slots need to be the first ones, without
    // gaps. Items beyond the last flyer are still counted.
    if (i < static_cast<int>(flyers.size()))
      if (engine::Image* flyer = flyers[i].get()) flyer->sceneObject().SetActive(false);
    if (engine::Text* count = wardrobeCount.get()) count->text = "+" + std::to_string(i + 1);
    if (engine::FeedbackPlayer* player = bump_.get()) player->Play();
  }
}
