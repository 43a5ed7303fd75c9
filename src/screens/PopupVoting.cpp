/*
 * Runs the vote on a finished show: scores the outfit, counts its hearts up, scrolls the judges'
 * comments and swings an arrow that picks a multiplier. InitPopupVoting sets the score that the
 * comments, labels and saving use, so it comes before SaveDollShowToUserData, which in turn must
 * precede a bonus, as that rewrites the last stored show. Declining closes the popup directly,
 * while a rewarded ad first multiplies the hearts; closing_ lets only the first of these through.
 * Both end in the closing transition, then the feed.
 */
#include "screens/PopupVoting.h"

#include "startup/SoundManager.h"
#include "startup/TouchManager.h"
#include <algorithm>
#include <cmath>
#include <string>

#include "ads/MySimpleAdController.h"
#include "data/OutfitScore.h"
#include "framework/AssetReferenceUntils.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/SpriteAsset.h"
#include "platform/ui/CanvasGroup.h"
#include "services/analytics/GAManager.h"

using Kova::Firebase::Analytics::GAManager;

namespace {

/// The finished-show counts that report the next show checkpoint.
bool IsFinishMilestone(std::int32_t count) {
  // From the 11th finished show on, no checkpoint is reported.
  return count == 1 || count == 2 || count == 4 || count == 6 || count == 8 || count == 10;
}

std::int32_t Times(std::int32_t score, float bonus) {
  // The cast drops the fraction: 25 hearts at 1.5 make 37.5, which becomes 37.
  return static_cast<std::int32_t>(static_cast<float>(score) * bonus);
}

// A comment row's middle this close to the panel's edge (reference units) is gone: its line
// and emojis (about 35 above and below the middle) stay clear of the edge. From here to
// kCommentClear it fades in.
constexpr float kCommentGone = 36;
constexpr float kCommentClear = 64;

/// How opaque a row is with its middle `distance` from the nearer edge, eased at both ends.
float CommentAlpha(float distance) {
  // Distance 36 or less gives 0 and 64 or more gives 1. Halfway, at 50, t is 0.5 and so is the
  // result; at 43, t is 0.25 and the row is still faint, about 0.16. A middle outside the panel
  // has a negative distance and stays at 0.
  float t = std::clamp((distance - kCommentGone) / (kCommentClear - kCommentGone), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

float PopupVoting::BonusAt(float arrowX) {
  // The limits themselves belong to the 2x zone: exactly 149 or 41, on either side, gives 2.
  if (arrowX < -149 || arrowX > 149) return 1.5f;
  if (arrowX > -41 && arrowX < 41) return 3;
  return 2;
}

float PopupVoting::GetBonusRewardCount() const {
  engine::RectTransform* rect = arrow.get();
  // Without an arrow the position counts as 0, the middle of the bar, so the bonus is 3.
  return BonusAt(rect ? rect->anchoredPosition.x : 0);
}

std::int32_t PopupVoting::GetScoreDollCurrentShow() const {
  if (!userData || !dressDb || !themeSelected) return 0;
  return outfit_score::Total(userData->currentDoll, *dressDb, themeSelected->nameId);
}

DollShowItemData PopupVoting::SetNewDollShowItem() const {
  DollShowItemData show;
  show.id = showPicture;
  // The score dates from InitPopupVoting but the doll is read now, so currentDoll must not change
  // in between or the stored outfit and hearts no longer match.
  show.heart = score;
  if (themeSelected) show.theme = themeSelected->nameId;
  if (userData) show.dollDataShow = userData->currentDoll;
  return show;
}

void PopupVoting::Start() {
  // Half the bar's width is how far the arrow swings to each side: a bar 600 wide gives -300 to
  // 300.
  if (engine::RectTransform* bar = XRewardBar.get()) range = bar->sizeDelta.x / 2;
}

void PopupVoting::OnEnable() {
  closing_ = false;
  if (engine::RectTransform* column = textTransform.get()) column->anchoredPosition = {0, -600};
  // An earlier opening may have moved rows down the belt; without this they would start out of
  // place under the reset column.
  PlaceCommentRowsAtStart();
  StartRoutine(Opening());
}

void PopupVoting::Update() {
  if (engine::RectTransform* column = textTransform.get())
    column->anchoredPosition.y += speed * static_cast<float>(engine::Time::deltaTime());
  // Recycling comes after the move and before the fade, so a row that jumps to the bottom gets the
  // opacity of its new place in the same frame.
  RecycleCommentRows();
  FadeCommentsAtEdges();
  // Only the arrow and its label stop here; the comments keep scrolling.
  if (!isStart) return;
  if (engine::RectTransform* rect = arrow.get())
    rect->anchoredPosition.x = range * static_cast<float>(std::sin(3 * engine::Time::time()));
  // Uses the same rounding as the saved result, so the number on the label is the one the player
  // gets.
  if (engine::Text* label = textBonusReward.get()) label->text = std::to_string(Times(score, GetBonusRewardCount()));
}

void PopupVoting::InitPopupVoting(const engine::Sprite& sprite) {
  if (!TouchManager::IsDone(18))
    if (TouchManager* tutorial = TouchManager::instance.get()) tutorial->StopToturial();
  if (engine::Image* image = avatar.get()) {
    if (auto picture = userData ? userData->GetAvatarUser() : nullptr) image->sprite = engine::Sprite(*picture);
  }
  if (engine::Image* image = imageShow.get()) image->sprite = sprite;
  // Must come before the comments and the heart count below, which both read score.
  score = GetScoreDollCurrentShow();
  // The judges speak of this outfit: the comments follow its score.
  GetTextCommentShow();
  if (VoteBreakdown* judges = breakdown.get(); judges && userData && themeSelected)
    judges->Show(outfit_score::Breakdown(userData->currentDoll, *userData, themeSelected->nameId));
  StartRoutine(TextHear(0, score));
  if (engine::Text* label = allHeartUser.get(); label && userData) label->text = std::to_string(userData->userInfo.heart);
  StartRoutine(ShotEffect());
}

void PopupVoting::SaveDollShowToUserData() {
  if (!userData) return;
  userData->dollShowItemData.push_back(SetNewDollShowItem());
  UserInfo& info = userData->userInfo;
  info.heart += score;
  // Runs once the result is in the list but before the save, so what it changes in userData is
  // saved as well.
  if (onResultStored) onResultStored();
  GAManager::LogEvent("finish_idol_mode");
  info.log.count_finish_idol_mode += 1;
  GAManager::SetUserProperty("count_finish_dress_idol", info.log.count_finish_idol_mode);
  if (IsFinishMilestone(info.log.count_finish_idol_mode)) {
    // Reports the current number, then raises it for the next milestone; the raised number is
    // saved with the user data below.
    GAManager::Checkpoint(info.checkpoint.finish_show_idol);
    info.checkpoint.finish_show_idol += 1;
  }
  userData->SaveUserData();
}

void PopupVoting::SaveAsBonusDollShow(float bonus) {
  if (!userData || userData->dollShowItemData.empty()) return;
  userData->dollShowItemData.back().heart = Times(score, bonus);
  // The plain score was added to the total when the show was stored, so only the extra is added
  // here. With 25 hearts at 1.5 the show becomes 37 and the total gains 12, which with the first
  // 25 also makes 37.
  userData->userInfo.heart += static_cast<std::int32_t>((bonus - 1) * static_cast<float>(score));
  userData->SaveUserData();
}

void PopupVoting::BonusHeartBtn(bool adReward) {
  // Freezes the arrow before the ad, so the multiplier read after it is the one the player stopped
  // at.
  isStart = false;
  auto* ads = Kova::AdsManager::MySimpleAdController::Find();
  if (adReward) {
    // No ad: the screen manager explains why; the buttons stay so the player can retry or decline.
    engine::Ref<PopupVoting> self(this);
    if (ads) ads->ShowRewardedAd(std::string(BonusPlacement), [self] {
      if (PopupVoting* popup = self.get()) popup->OnBonusRewarded();
    });
    return;
  }
  if (closing_) return;
  closing_ = true;
  SetStateBtn(false);
  // The exit starts before the ad is asked for, so it does not depend on an ad being shown.
  PlayClosingTransition();
  if (ads) ads->ShowInterAd(std::string(BonusPlacement));
}

void PopupVoting::OnBack() {
  // Takes the same way out as declining, even in the first seconds while that button is still
  // hidden.
  if (!closing_) BonusHeartBtn(false);
}

void PopupVoting::OnBonusRewarded() {
  // The player left by the back key while the ad was on: the vote is gone.
  if (closing_) return;
  closing_ = true;
  SetStateBtn(false);
  float bonus = GetBonusRewardCount();
  SaveAsBonusDollShow(bonus);
  // The count goes on from the score already shown instead of starting at 0.
  StartRoutine(TextHear(score, Times(score, bonus)));
  StartRoutine(BonusEffect());
  Kova::Scripts::SoundManager::PlaySfx(Sfx::Multiplier);
  if (!userData) return;
  UserLog& log = userData->userInfo.log;
  log.count_bonus_reward += 1;
  GAManager::SetUserProperty("collect_bonus_reward_show", log.count_bonus_reward);
  GAManager::LogEvent("collect_bonus_reward_show");
  // SaveAsBonusDollShow saved before this count went up, so a second save is needed to keep it.
  userData->SaveUserData();
}

void PopupVoting::ShowUiSelectTheme() {
  if (onShowFeed) onShowFeed();
  ClosePopup();
}

void PopupVoting::StartArrow() {
  isStart = true;
  SetStateBtn(true);
}

void PopupVoting::StopArrow() { isStart = false; }

void PopupVoting::SetStateBtn(bool state) {
  if (engine::Button* button = noThankButton.get()) button->interactable = state;
  if (engine::Button* button = bonusButton.get()) {
    button->interactable = state;
    if (auto* image = button->sceneObject().GetComponent<engine::Image>()) image->color = engine::Color::White();
  }
}

void PopupVoting::GetTextCommentShow() {
  engine::RectTransform* column = textTransform.get();
  if (!column) return;
  for (engine::SceneObject* row : column->sceneObject().Children()) FillCommentRow(*row);
}

void PopupVoting::FillCommentRow(engine::SceneObject& row) {
  if (!themeData) return;
  const ThemeData& data = *themeData;
  const std::vector<std::string>& comments = data.CommentsFor(score);
  std::string name = data.nameComments.empty()
                         ? std::string()
                         : data.nameComments[engine::Random::Range(0, static_cast<int>(data.nameComments.size()))];
  std::string comment =
      comments.empty() ? std::string() : comments[engine::Random::Range(0, static_cast<int>(comments.size()))];
  if (auto* label = row.GetComponentInChildren<engine::Text>(true)) label->text = name + ": " + comment;
  if (row.ChildCount() == 0) return;
  std::vector<engine::SceneObject*> slots = row.Child(0)->Children();
  // A recycled row still shows its last emojis, so all are hidden before new ones are drawn.
  for (engine::SceneObject* slot : slots) slot->SetActive(false);
  // Never all the slots: a row keeps room at its end.
  if (slots.size() < 3 || data.emojis.empty()) return;
  // The upper end is left out: 5 slots give 2 to 4 emojis, 3 slots give exactly 2. The same emoji
  // can be drawn twice.
  int count = engine::Random::Range(2, static_cast<int>(slots.size()));
  for (int i = 0; i < count; ++i) {
    const Kova::AssetReference& reference = data.emojis[engine::Random::Range(0, static_cast<int>(data.emojis.size()))];
    auto picture = Kova::AssetReferenceUntils::GetAsset<engine::SpriteAsset>(reference);
    auto* image = slots[i]->GetComponent<engine::Image>();
    // The slot stays hidden, so a row may show fewer emojis than were drawn.
    if (!picture || !image) continue;
    image->sprite = engine::Sprite(*picture);
    image->SetNativeSize();
    slots[i]->SetActive(true);
  }
}

void PopupVoting::PlaceCommentRowsAtStart() {
  engine::RectTransform* column = textTransform.get();
  if (!column) return;
  std::vector<engine::SceneObject*> rows = column->sceneObject().Children();
  // Recorded once, on the first opening, before any row has been recycled. Reading the places
  // again later would keep the shifted ones as the start.
  if (rowStarts_.empty()) {
    for (engine::SceneObject* row : rows)
      if (auto* rect = row->GetComponent<engine::RectTransform>()) rowStarts_.push_back(rect->anchoredPosition.y);
  }
  for (std::size_t i = 0; i < rows.size() && i < rowStarts_.size(); ++i)
    if (auto* rect = rows[i]->GetComponent<engine::RectTransform>()) rect->anchoredPosition.y = rowStarts_[i];
}

void PopupVoting::RecycleCommentRows() {
  engine::RectTransform* column = textTransform.get();
  engine::RectTransform* panel = textPanel.get();
  // The pitch is measured between the first two rows, so at least two are needed.
  if (!column || !panel || rowStarts_.size() < 2) return;
  const engine::Rect band = panel->WorldRect();
  const float height = panel->rect().height;
  if (height <= 0 || band.height <= 0) return;
  const float unit = band.height / height;
  // The rows stand one pitch apart; the whole belt is as long as all of them.
  const float pitch = std::abs(rowStarts_[0] - rowStarts_[1]);
  // With 4 rows 80 apart the belt is 320: the row at 0 moves to -320, one pitch below the last at
  // -240, so the spacing stays even however often rows go round.
  const float belt = pitch * static_cast<float>(rowStarts_.size());
  for (engine::SceneObject* row : column->sceneObject().Children()) {
    auto* rect = row->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    // Wholly past the top edge: it comes round again under the last row with a new comment.
    if ((rect->WorldRect().center().y - band.yMax()) / unit < pitch / 2) continue;
    rect->anchoredPosition.y -= belt;
    FillCommentRow(*row);
  }
}

void PopupVoting::FadeCommentsAtEdges() {
  engine::RectTransform* column = textTransform.get();
  engine::RectTransform* panel = textPanel.get();
  if (!column || !panel) return;
  const engine::Rect band = panel->WorldRect();
  const float height = panel->rect().height;
  if (height <= 0 || band.height <= 0) return;
  // World units per reference unit: the popup may be scaled while it opens or closes.
  const float unit = band.height / height;
  for (engine::SceneObject* row : column->sceneObject().Children()) {
    auto* rect = row->GetComponent<engine::RectTransform>();
    auto* group = row->GetComponent<engine::CanvasGroup>();
    if (!rect || !group) continue;
    const float middle = rect->WorldRect().center().y;
    // The nearer edge decides: in a panel 200 high, a middle 150 below the top is 50 above the
    // bottom, so the row is half faded.
    group->alpha = CommentAlpha(std::min(band.yMax() - middle, middle - band.y) / unit);
  }
}

void PopupVoting::PlayClosingTransition() { StartRoutine(ClosingTransition()); }

engine::Routine PopupVoting::Opening() {
  isStart = true;
  SetStateBtn(true);
  ShowNoThanks(false);
  // The comments get a tall panel for 2.5 seconds, then a low one; the decline button follows 3
  // seconds later, 5.5 seconds after opening.
  if (engine::RectTransform* panel = textPanel.get()) panel->sizeDelta = {0, 480};
  co_await engine::WaitForSeconds{2.5};
  if (engine::RectTransform* panel = textPanel.get()) panel->sizeDelta = {0, 200};
  co_await engine::WaitForSeconds{3};
  ShowNoThanks(true);
}

void PopupVoting::ShowNoThanks(bool shown) {
  if (engine::Button* button = noThankButton.get()) button->sceneObject().SetActive(shown);
  if (engine::SceneObject* shadow = noThankShadow.get()) shadow->SetActive(shown);
}

engine::Routine PopupVoting::ShotEffect() {
  co_await engine::WaitForSeconds{0.1};
  if (engine::FeedbackPlayer* player = feedbacks.get()) player->Play();
  if (engine::FeedbackPlayer* player = feedbacksEfectShot.get()) player->Play();
}

engine::Routine PopupVoting::TextHear(std::int32_t hearPre, std::int32_t hearNext) {
  if (engine::Text* label = textHeart.get()) label->text = std::to_string(hearPre);
  co_await engine::WaitForSeconds{1.5};
  if (engine::ParticleSystem* particles = heartParticle.get()) particles->Play();
  Kova::Scripts::SoundManager::PlaySfx(Sfx::Hearts);
  // Read once, after the wait. In the first count the arrow may still be swinging, so where it is
  // at this moment sets the pace.
  double bonus = GetBonusRewardCount();
  // Counting 10 hearts at bonus 2, the first wait is 0.5 / (2 * 10) = 0.025 seconds and the last
  // 0.5 / (2 * 1) = 0.25. The loop condition keeps the divisor above 0; a score of 0 skips the
  // loop.
  while (hearPre < hearNext) {
    // Each step waits longer than the last: the count slows towards the end.
    co_await engine::WaitForSeconds{0.5 / (bonus * (hearNext - hearPre))};
    hearPre += 1;
    if (engine::Text* label = textHeart.get()) label->text = std::to_string(hearPre);
  }
  if (engine::ParticleSystem* particles = heartParticle.get()) particles->Stop();
}

engine::Routine PopupVoting::BonusEffect() {
  engine::ParticleSystem* burst = heartParticle2.get();
  if (burst) {
    if (engine::ParticleSystem* stream = heartParticle.get()) burst->transform().SetPosition(stream->transform().position());
    burst->Play();
  }
  // Leaves time for the bonus count, which itself starts only after 1.5 seconds, before the popup
  // closes.
  co_await engine::WaitForSeconds{3.5};
  if (engine::ParticleSystem* particles = heartParticle2.get()) particles->Stop();
  PlayClosingTransition();
}

engine::Routine PopupVoting::ClosingTransition() {
  // The feed waits until this animation has played to its end; without a player it opens at once.
  if (engine::FeedbackPlayer* player = feedbackChangerScreen.get()) {
    engine::Routine playing = player->PlayRoutine();
    co_await std::move(playing);
  }
  ShowUiSelectTheme();
}
