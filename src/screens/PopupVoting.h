// The vote after a show: counts up the hearts the outfit earned on the theme (the sum of its
// items' theme scores, no randomness), stores the result and adds the hearts at once, shows
// audience comments and the judges' breakdown of the score (VoteBreakdown), and offers a bonus: an arrow swings over a bar of multiplier zones and a
// rewarded ad multiplies the show's hearts by the zone the arrow stopped on. Then hands over
// to the photo feed. Opened by the screen manager (InitPopupVoting, then
// SaveDollShowToUserData); reused by every show.
// Rule: hearts are added once when the popup opens and once more for the bonus, never again;
// every way out of the vote (no thanks, the bonus, the back key) ends on the photo feed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DressDb.h"
#include "data/ThemeData.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "screens/PopupShow.h"
#include "screens/VoteBreakdown.h"

class PopupVoting : public PopupShow {
 public:
  static constexpr std::string_view BonusPlacement = "BonusHeartBtn";

  const DressDb* dressDb = nullptr;
  const ThemeData* themeData = nullptr;
  /// The theme of the show being voted; set by the theme screen's owner before opening.
  const Theme* themeSelected = nullptr;
  /// The stored name of this show's picture ("/Screenshot-….png"), recorded with the result so
  /// the feed pairs each result with its own picture; empty when the picture failed.
  std::string showPicture;
  engine::Ref<engine::RectTransform> arrow;
  engine::Ref<engine::RectTransform> XRewardBar;
  engine::Ref<engine::Button> bonusButton;
  engine::Ref<engine::Button> noThankButton;
  /// The no-thanks button's soft shadow (drawn beside it), shown and hidden with it.
  engine::Ref<engine::SceneObject> noThankShadow;
  engine::Ref<engine::Text> textBonusReward;
  /// The comment rows: each child has a label and, as its first child, the emoji slots, and
  /// a CanvasGroup the edge fade sets.
  engine::Ref<engine::RectTransform> textTransform;
  /// The panel the rows drift through (it clips them). A row fades out before its line
  /// reaches the panel's top or bottom edge and fades in after it leaves one, so no line is
  /// ever seen cut in half.
  engine::Ref<engine::RectTransform> textPanel;
  /// Under the hearts: what each worn item earned and what would have earned more.
  engine::Ref<VoteBreakdown> breakdown;
  std::int32_t score = 0;
  bool isStart = false;
  float range = 0;
  /// Upward drift of the comment column, reference units per second.
  float speed = 40;
  engine::Ref<engine::FeedbackPlayer> feedbacks;
  engine::Ref<engine::FeedbackPlayer> feedbacksEfectShot;
  engine::Ref<engine::FeedbackPlayer> feedbackChangerScreen;
  engine::Ref<engine::ParticleSystem> heartParticle;
  engine::Ref<engine::ParticleSystem> heartParticle2;
  /// The photo feed recounts its posts and followers (a result was stored).
  std::function<void()> onResultStored;
  /// The hand-over at the end of the vote: the screen manager shows the photo feed.
  std::function<void()> onShowFeed;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void InitPopupVoting(const engine::Sprite& sprite);
  void SaveDollShowToUserData();
  /// The bonus button (true: through a rewarded ad) and the no-thanks button (false).
  void BonusHeartBtn(bool adReward);
  /// The rewarded ad granted its reward.
  void OnBonusRewarded();
  /// The back key: the no-thanks way to the feed (the result is already stored); nothing
  /// once the vote is on its way out.
  void OnBack();
  /// End of the closing transition.
  void ShowUiSelectTheme();
  void StartArrow();
  void StopArrow();

  std::int32_t GetScoreDollCurrentShow() const;
  /// The multiplier of the zone under the arrow.
  float GetBonusRewardCount() const;
  /// The zone multiplier at an arrow position; the zones are fixed, whatever the bar's width.
  static float BonusAt(float arrowX);
  DollShowItemData SetNewDollShowItem() const;
  void SaveAsBonusDollShow(float bonus);

 private:
  void SetStateBtn(bool state);
  void ShowNoThanks(bool shown);
  /// Every row gets a commenter and a comment for the show's score.
  void GetTextCommentShow();
  void FillCommentRow(engine::SceneObject& row);
  /// The rows back where the builder put them (the column starts over on every show).
  void PlaceCommentRowsAtStart();
  /// The comments run on a belt: a row that has left the panel's top comes round under the
  /// last row with a new comment, so however long the vote stays open (an ad over it, a
  /// player who waits) the band is never empty.
  void RecycleCommentRows();
  void FadeCommentsAtEdges();
  void PlayClosingTransition();
  engine::Routine Opening();
  engine::Routine ShotEffect();
  engine::Routine TextHear(std::int32_t hearPre, std::int32_t hearNext);
  engine::Routine BonusEffect();
  engine::Routine ClosingTransition();

  // Set when the vote starts its way out (declined, or the bonus granted).
  bool closing_ = false;
  // Each comment row's place in the column as built.
  std::vector<float> rowStarts_;
};
