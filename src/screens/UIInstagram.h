// The photo feed: the player's avatar and editable name, posts (shows played) and followers
// (hearts / 15), and one tile per show, newest first, each with its own picture. Extended by
// one tile per submitted show; shown and hidden by the screen manager.
// Rule: tiles are built once at start-up and then only added; pictures come from the data
// folder by their stored names, decoded at the size they are drawn at: a post's only while it
// is on screen or near it, the newest show's once for the vote and its presentation.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ThemeData.h"
#include "data/UserSaveData.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/Component.h"
#include "platform/render/SnapshotCamera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "screens/ItemInstagram.h"

class UIInstagram : public engine::Component {
 public:
  UserSaveData* userData = nullptr;
  /// The audience's comments and names, one under each post.
  const ThemeData* themeData = nullptr;
  engine::Ref<engine::Image> userAvater;
  engine::Ref<engine::TextInput> nameUser;
  engine::Ref<engine::Text> post;
  engine::Ref<engine::Text> follow;
  /// The words under the counts: "post"/"posts", "follower"/"followers".
  engine::Ref<engine::Text> postCaption, followCaption;
  /// How many characters of the owner's name a post's name line holds.
  std::size_t postNameCharacters = 12;
  engine::Ref<engine::SceneObject> grupItem;
  engine::Ref<engine::Scrollbar> scroll;
  std::function<ItemInstagram*(engine::SceneObject* parent)> itemDollTemplate;
  /// The scrolling view of the posts: the posts within one view's height of it keep their
  /// pictures, the others free them.
  engine::Ref<engine::RectTransform> viewport;
  /// A post's picture side in pixels, as drawn.
  int tileSide = 460;
  engine::Ref<engine::FeedbackPlayer> feedbacks;
  /// Its first child is the picture of the post being presented.
  engine::Ref<engine::RectTransform> showTransform;
  engine::Ref<engine::SceneObject> panelShowTransform;
  /// The screen manager's play-again popup, given to every tile.
  std::function<void(const std::string&, const engine::Sprite&)> onSelectItem;
  /// The feed's close button: the screen manager shows the theme selection.
  std::function<void()> onClose;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void InitInstagram();
  /// A tile at the top for the show just submitted, with the picture of that stored name,
  /// which is also decoded for the vote and the presentation (GetLastSprite).
  void UpdateItemInstagram(const std::string& pictureName);
  /// The picture of the show submitted last in this run; invalid when there is none.
  engine::Sprite GetLastSprite() const;
  void UpdatePostAndFollowInstagram();
  void TransitionVotingToInstagram();
  void CloseUIInstagram();
  void ChangerNameUser();

 private:
  ItemInstagram* NewTile();
  /// The owner, the result's theme and hearts, and a comment (picked once) on each post.
  void FillPosts();
  void FillPost(ItemInstagram& tile);
  void ShowFollowers(std::int32_t followers);
  engine::Routine FollowerCount();
  engine::Routine HidePresentation();

  // The newest show's picture at the presentation's size; replaced by the next show's.
  std::optional<engine::SnapshotTexture> newest_;
};
