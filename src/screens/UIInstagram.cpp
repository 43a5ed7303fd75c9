/*
 * Shows the player's finished shows as a photo feed built from the saved results. `InitInstagram`
 * fills the holder with a tile per result and `UpdateItemInstagram` adds one for a new show; both
 * get tiles from `NewTile` and collect the pictures in `itemImgs`. Owner, theme, hearts and
 * comment are written when the feed is enabled, by finding each tile's result through its id. The
 * follower count and the brief presentation panel run as routines beside this.
 */
#include "screens/UIInstagram.h"

#include <cstdlib>

#include "ads/MySimpleAdController.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "screens/ShowFeed.h"

using Kova::AdsManager::MySimpleAdController;

engine::Sprite UIInstagram::PictureSprite(const std::string& storedName) {
  // A file that is not found gives an empty sprite, so the tile is still made.
  auto file = show_feed::PictureFile(storedName, engine::DataFolder::Main());
  return file ? engine::Sprite(*file) : engine::Sprite();
}

void UIInstagram::OnEnable() {
  if (auto* ads = MySimpleAdController::Find()) ads->ShowMRec(true);
  // Posts are filled on each opening, so a tile added while the feed was hidden gets its texts and
  // hearts here.
  FillPosts();
  StartRoutine(FollowerCount());
}

ItemInstagram* UIInstagram::NewTile() {
  engine::SceneObject* parent = grupItem.get();
  // Without a holder or a template there is no tile, so callers have to test for null.
  if (!parent || !itemDollTemplate) return nullptr;
  ItemInstagram* tile = itemDollTemplate(parent);
  if (tile) tile->onSelect = onSelectItem;
  return tile;
}

void UIInstagram::InitInstagram() {
  // Old tiles and their pictures are cleared first, so running this again does not double the
  // feed.
  if (engine::SceneObject* parent = grupItem.get())
    for (engine::SceneObject* tile : parent->Children()) engine::Destroy(tile);
  itemImgs.clear();
  if (engine::SceneObject* panel = panelShowTransform.get()) panel->SetActive(false);
  if (!userData) return;
  if (engine::Image* image = userAvater.get())
    if (auto picture = userData->GetAvatarUser()) image->sprite = engine::Sprite(*picture);
  if (engine::TextInput* input = nameUser.get()) input->SetText(userData->userInfo.nameUser);
  UpdatePostAndFollowInstagram();
  const auto& results = userData->dollShowItemData;
  // Walks from the newest result to the oldest: with three results the tiles are made for 2, 1 and
  // 0. The index is tested before it is lowered, so the unsigned value stops at 0 and an empty
  // list makes no tile.
  for (std::size_t i = results.size(); i-- > 0;) {
    ItemInstagram* tile = NewTile();
    if (!tile) return;
    engine::Sprite sprite = PictureSprite(show_feed::PictureNameOf(*userData, i));
    tile->InitItemInstagram(results[i].dollDataShow.uid, sprite);
    itemImgs.push_back(sprite);
  }
}

void UIInstagram::UpdateItemInstagram(const std::string& pictureName) {
  ItemInstagram* tile = NewTile();
  if (!tile || !userData) return;
  // Moved ahead of its siblings because the feed reads newest first.
  tile->sceneObject().SetAsFirstSibling();
  engine::Sprite sprite = PictureSprite(pictureName);
  tile->InitItemInstagram(userData->currentDoll.uid, sprite);
  itemImgs.push_back(sprite);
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
  if (engine::Text* label = tile.nameUser.get()) label->text = userData->userInfo.nameUser;
  // A tile whose id has no saved result shows an empty theme and 0 hearts.
  const DollShowItemData* result = userData->GetDollShowItemDataById(tile.idItem);
  if (engine::Text* label = tile.theme.get()) label->text = result ? result->theme : "";
  if (engine::Text* label = tile.heartCount.get()) label->text = std::to_string(result ? result->heart : 0);
  engine::Text* line = tile.comment.get();
  // Only an empty line gets a comment, so a post keeps the one it drew on later openings. Both
  // lists must have an entry before one is picked by index.
  if (!line || !line->text.empty() || !themeData) return;
  const ThemeData& data = *themeData;
  if (data.CommentShows.empty() || data.nameComments.empty()) return;
  const std::string& name = data.nameComments[engine::Random::Range(0, static_cast<int>(data.nameComments.size()))];
  const std::string& words = data.CommentShows[engine::Random::Range(0, static_cast<int>(data.CommentShows.size()))];
  line->text = "<b>" + name + "</b> " + words;
}

engine::Sprite UIInstagram::GetLastSprite() const { return itemImgs.empty() ? engine::Sprite() : itemImgs.back(); }

void UIInstagram::UpdatePostAndFollowInstagram() {
  if (!userData) return;
  if (engine::Text* label = post.get()) label->text = std::to_string(userData->dollShowItemData.size());
  if (engine::Text* label = follow.get()) label->text = std::to_string(show_feed::Followers(userData->userInfo.heart));
}

engine::Routine UIInstagram::FollowerCount() {
  if (!userData) co_return;
  std::int32_t heart = userData->userInfo.heart;
  // The count is shown rising by what the last ten hearts brought. At 105 hearts it starts from 95
  // / 15 = 6 and ends on 105 / 15 = 7; at 100 hearts both give 6 and the label does not move.
  std::int32_t start = (heart - 10) / show_feed::kHeartsPerFollower;
  std::int32_t end = show_feed::Followers(heart);
  if (engine::Text* label = follow.get()) label->text = std::to_string(start);
  co_await engine::WaitForSeconds{2};
  while (start < end) {
    co_await engine::WaitForSeconds{static_cast<double>(2 / std::abs(end - start + 1))};
    start += 1;
    if (engine::Text* label = follow.get()) label->text = std::to_string(start);
  }
}

void UIInstagram::TransitionVotingToInstagram() {
  if (engine::SceneObject* panel = panelShowTransform.get()) panel->SetActive(true);
  if (engine::Scrollbar* bar = scroll.get()) bar->SetValue(1);
  if (engine::RectTransform* frame = showTransform.get(); frame && frame->sceneObject().ChildCount() > 0)
    if (auto* image = frame->sceneObject().Child(0)->GetComponent<engine::Image>()) image->sprite = GetLastSprite();
  if (engine::FeedbackPlayer* player = feedbacks.get()) player->Play();
  // The panel goes away one second later, whether or not the feedback has ended.
  StartRoutine(HidePresentation());
}

engine::Routine UIInstagram::HidePresentation() {
  co_await engine::WaitForSeconds{1};
  if (engine::SceneObject* panel = panelShowTransform.get()) panel->SetActive(false);
}

void UIInstagram::CloseUIInstagram() {
  sceneObject().SetActive(false);
  // The next screen is brought up here, before the interstitial is requested.
  if (onClose) onClose();
  if (auto* ads = MySimpleAdController::Find()) ads->ShowInterAd("CloseUIInstagram");
}

void UIInstagram::ChangerNameUser() {
  engine::TextInput* input = nameUser.get();
  if (!input || !userData) return;
  std::optional<std::string> name = show_feed::AcceptedName(input->text());
  // A blank or trimmed entry shows what is kept.
  if (!name || *name == userData->userInfo.nameUser) {
    input->SetText(userData->userInfo.nameUser);
    return;
  }
  // Reached only for a name that differs, so an unchanged entry causes no save; the field is
  // rewritten with the accepted form.
  userData->userInfo.nameUser = *name;
  input->SetText(*name);
  userData->SaveUserData();
}
