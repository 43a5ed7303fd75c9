/*
 * Fills and runs the photo feed. InitInstagram builds the tiles from the saved results, and
 * UpdateItemInstagram later puts one more on top; each time the feed is enabled, FillPosts writes
 * owner, theme, hearts and comment into them. Pictures follow a separate path: LateUpdate loads
 * and releases them by distance from the viewport, and OnDisable releases them. The picture kept
 * in newest_ is independent of the tiles, so the presentation can show it whatever the scroll
 * position.
 */
#include "screens/UIInstagram.h"

#include <cstdlib>

#include "ads/MySimpleAdController.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/render/PictureThumbnail.h"
#include "screens/ShowFeed.h"

using Kova::AdsManager::MySimpleAdController;

namespace {

// A picture or two a frame: scrolling fast, the posts fill in over a few frames, never in one long stall.
constexpr int kDecodesPerFrame = 2;
// The presentation's frame and the vote's picture show the whole picture at most this big.
constexpr int kPresentedWidth = 540, kPresentedHeight = 960;

// Edges that merely touch do not count: a tile ending at y 200 does not overlap an area starting
// at y 200.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

void UIInstagram::OnEnable() {
  if (auto* ads = MySimpleAdController::Find()) ads->ShowMRec(true);
  FillPosts();
  // The count restarts each time the feed is enabled, and overwrites the follower number
  // InitInstagram had set.
  StartRoutine(FollowerCount());
}

// Tiles stay in place and only give up their pictures; LateUpdate loads the near ones again once
// the feed is back.
void UIInstagram::OnDisable() {
  if (engine::SceneObject* parent = grupItem.get())
    for (engine::SceneObject* child : parent->Children())
      if (auto* tile = child->GetComponent<ItemInstagram>()) tile->ReleasePicture();
}

void UIInstagram::LateUpdate() {
  engine::RectTransform* view = viewport.get();
  engine::SceneObject* parent = grupItem.get();
  if (!view || !parent) return;
  // The area is three views high: with the view at y 1000 and 800 high, it runs from 200 to 2600.
  const engine::Rect shown = view->WorldRect();
  // On screen or within one view's height of it: a scroll finds its pictures ready.
  const engine::Rect near{shown.x, shown.y - shown.height, shown.width, shown.height * 3};
  // The budget is shared by the whole pass and counts attempts, so tiles beyond the second wait
  // for a later frame.
  int decodes = kDecodesPerFrame;
  for (engine::SceneObject* child : parent->Children()) {
    auto* tile = child->GetComponent<ItemInstagram>();
    auto* rect = child->GetComponent<engine::RectTransform>();
    if (!tile || !rect) continue;
    const bool close = Overlap(rect->WorldRect(), near);
    // Only the card inside the tile is switched. The tile's own object is left alone, because its
    // rectangle is what the next frame tests to bring the card back.
    if (engine::SceneObject* card = tile->content.get()) card->SetActive(close);
    if (!close) {
      tile->ReleasePicture();
    } else if (!tile->PictureLoaded() && decodes > 0) {
      tile->LoadPicture(tileSide);
      --decodes;
    }
  }
}

// Returns null when the holder or the template is missing, so callers check before filling the
// tile. The select action is copied here, so onSelectItem has to be set before tiles are made.
ItemInstagram* UIInstagram::NewTile() {
  engine::SceneObject* parent = grupItem.get();
  if (!parent || !itemDollTemplate) return nullptr;
  ItemInstagram* tile = itemDollTemplate(parent);
  if (tile) tile->onSelect = onSelectItem;
  return tile;
}

void UIInstagram::InitInstagram() {
  if (engine::SceneObject* parent = grupItem.get())
    for (engine::SceneObject* tile : parent->Children()) engine::Destroy(tile);
  if (engine::SceneObject* panel = panelShowTransform.get()) panel->SetActive(false);
  if (!userData) return;
  if (engine::Image* image = userAvater.get())
    if (auto picture = userData->GetAvatarUser()) image->sprite = engine::Sprite(*picture);
  if (engine::TextInput* input = nameUser.get()) input->SetText(show_feed::NameFieldText(userData->userInfo.nameUser));
  UpdatePostAndFollowInstagram();
  const auto& results = userData->dollShowItemData;
  // Runs from the last result to the first, so that the newest is created first. The test comes
  // before the decrement, which keeps the unsigned index valid: three results give 2, 1, 0, and an
  // empty list gives no pass.
  for (std::size_t i = results.size(); i-- > 0;) {
    ItemInstagram* tile = NewTile();
    if (!tile) return;
    tile->InitItemInstagram(results[i].dollDataShow.uid, show_feed::PictureNameOf(*userData, i));
  }
}

void UIInstagram::UpdateItemInstagram(const std::string& pictureName) {
  // Cleared first, so that a missing or unreadable file leaves no picture instead of the previous
  // show's.
  newest_.reset();
  std::optional<engine::PixelImage> whole;
  if (auto file = show_feed::PictureFile(pictureName, engine::DataFolder::Main())) whole = engine::LoadPng(*file);
  if (whole)
    newest_ = engine::UploadPicture(
        engine::ScaledRegion(*whole, {0, 0, whole->width, whole->height}, kPresentedWidth, kPresentedHeight));
  ItemInstagram* tile = NewTile();
  if (!tile || !userData) return;
  // A new tile would otherwise come after the older ones; moving it to the front keeps the order
  // InitInstagram built.
  tile->sceneObject().SetAsFirstSibling();
  tile->InitItemInstagram(userData->currentDoll.uid, pictureName);
}

void UIInstagram::FillPosts() {
  engine::SceneObject* parent = grupItem.get();
  if (!parent) return;
  for (engine::SceneObject* child : parent->Children())
    if (auto* tile = child->GetComponent<ItemInstagram>()) FillPost(*tile);
}

void UIInstagram::FillPost(ItemInstagram& tile) {
  if (!userData) return;
  if (engine::Image* image = tile.avatar.get())
    if (auto picture = userData->GetAvatarUser()) image->sprite = engine::Sprite(*picture);
  if (engine::Text* label = tile.nameUser.get())
    label->text = show_feed::CutName(userData->userInfo.nameUser, postNameCharacters);
  // A tile may have no matching result; it then shows an empty theme and 0 hearts.
  const DollShowItemData* result = userData->GetDollShowItemDataById(tile.idItem);
  if (engine::Text* label = tile.theme.get()) label->text = result ? result->theme : "";
  if (engine::Text* label = tile.heartCount.get()) label->text = std::to_string(result ? result->heart : 0);
  engine::Text* line = tile.comment.get();
  // A line that already has text is left alone, which is why a post keeps its comment when
  // FillPosts runs again on the next enable.
  if (!line || !line->text.empty() || !themeData) return;
  const ThemeData& data = *themeData;
  // The post's comment follows the hearts the show earned, as the judges' did.
  const std::vector<std::string>& comments = data.CommentsFor(result ? result->heart : 0);
  // Both lists need at least one entry, or the random index below would have nothing to point at.
  if (comments.empty() || data.nameComments.empty()) return;
  const std::string& name = data.nameComments[engine::Random::Range(0, static_cast<int>(data.nameComments.size()))];
  const std::string& words = comments[engine::Random::Range(0, static_cast<int>(comments.size()))];
  line->text = "<b>" + name + "</b> " + words;
}

engine::Sprite UIInstagram::GetLastSprite() const { return newest_ ? newest_->sprite() : engine::Sprite(); }

void UIInstagram::UpdatePostAndFollowInstagram() {
  if (!userData) return;
  const auto posts = static_cast<std::int64_t>(userData->dollShowItemData.size());
  if (engine::Text* label = post.get()) label->text = std::to_string(posts);
  if (engine::Text* label = postCaption.get()) label->text = show_feed::CountWord(posts, "post", "posts");
  ShowFollowers(show_feed::Followers(userData->userInfo.heart));
}

void UIInstagram::ShowFollowers(std::int32_t followers) {
  if (engine::Text* label = follow.get()) label->text = std::to_string(followers);
  if (engine::Text* label = followCaption.get())
    label->text = show_feed::CountWord(followers, "follower", "followers");
}

// Plays the last step of the follower count. With 15 hearts to a follower, 16 hearts start at (16
// - 10) / 15 = 0 and end at 1: 0 shows for two seconds, then 2 / 2 = 1 more second passes before 1
// appears. With 30 hearts the start is 1 and the end 2. When start equals end the loop is skipped.
// Hearts are read once, so a change during the wait does not alter the target.
engine::Routine UIInstagram::FollowerCount() {
  if (!userData) co_return;
  std::int32_t heart = userData->userInfo.heart;
  std::int32_t start = (heart - 10) / show_feed::kHeartsPerFollower;
  std::int32_t end = show_feed::Followers(heart);
  ShowFollowers(start);
  co_await engine::WaitForSeconds{2};
  while (start < end) {
    co_await engine::WaitForSeconds{static_cast<double>(2 / std::abs(end - start + 1))};
    start += 1;
    ShowFollowers(start);
  }
}

void UIInstagram::TransitionVotingToInstagram() {
  if (engine::SceneObject* panel = panelShowTransform.get()) panel->SetActive(true);
  if (engine::Scrollbar* bar = scroll.get()) bar->SetValue(1);
  if (engine::RectTransform* frame = showTransform.get(); frame && frame->sceneObject().ChildCount() > 0)
    if (auto* image = frame->sceneObject().Child(0)->GetComponent<engine::Image>()) image->sprite = GetLastSprite();
  if (engine::FeedbackPlayer* player = feedbacks.get()) player->Play();
  // The panel is hidden by a timer of one second, not by the feedback player finishing, so a
  // longer animation is cut off there.
  StartRoutine(HidePresentation());
}

engine::Routine UIInstagram::HidePresentation() {
  co_await engine::WaitForSeconds{1};
  if (engine::SceneObject* panel = panelShowTransform.get()) panel->SetActive(false);
}

void UIInstagram::CloseUIInstagram() {
  // Hidden first, so the feed is already gone when onClose brings up the next screen; the ad
  // request comes last.
  sceneObject().SetActive(false);
  if (onClose) onClose();
  if (auto* ads = MySimpleAdController::Find()) ads->ShowInterAd("CloseUIInstagram");
}

void UIInstagram::ChangerNameUser() {
  engine::TextInput* input = nameUser.get();
  if (!input || !userData) return;
  std::optional<std::string> name = show_feed::AcceptedName(input->text());
  // A blank or trimmed entry shows what is kept.
  if (!name || *name == userData->userInfo.nameUser) {
    input->SetText(show_feed::NameFieldText(userData->userInfo.nameUser));
    return;
  }
  // Reached only for an accepted name that differs from the stored one, so confirming the field
  // unchanged writes no save.
  userData->userInfo.nameUser = *name;
  input->SetText(show_feed::NameFieldText(*name));
  userData->SaveUserData();
}
