// One post of the photo feed: the owner's avatar and name, the show's picture cut square (or
// a drawn placeholder card when the picture file is gone), its theme, hearts and a comment;
// a tap opens the play-again popup for that show. Made and filled by UIInstagram.
// Rule: the tile knows its show by the doll's uid only; its picture is decoded at the tile's
// size, and only while the feed keeps it loaded (on screen or near it).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SnapshotCamera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemInstagram : public engine::Component {
 public:
  std::string idItem;
  /// The stored name of the show's picture ("/Screenshot-….png"); empty when it has none.
  std::string pictureName;
  /// The post's card: the feed draws only the cards of posts on screen or near it.
  engine::Ref<engine::SceneObject> content;
  engine::Ref<engine::Image> dollShow;
  /// The card drawn in place of a missing picture.
  engine::Ref<engine::SceneObject> placeholder;
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Text> nameUser;
  engine::Ref<engine::Text> theme;
  engine::Ref<engine::Text> heartCount;
  engine::Ref<engine::Text> comment;
  /// The screen manager's play-again popup, with the show's uid and picture.
  std::function<void(const std::string&, const engine::Sprite&)> onSelect;

  /// A show with no picture file (none stored, or its file gone) shows the placeholder card;
  /// otherwise the picture shows once LoadPicture has decoded it.
  void InitItemInstagram(const std::string& idDollShow, const std::string& storedPictureName);
  /// Decodes the picture as a square `side` pixels wide (the part of a tall picture where the
  /// doll stands); nothing when it is loaded already or cannot be read (the placeholder then).
  void LoadPicture(int side);
  /// Frees the decoded picture; the frame stays empty until it is loaded again.
  void ReleasePicture();
  bool PictureLoaded() const { return picture_.has_value(); }
  void SelectItemInstagram();

 private:
  void ShowPicture(bool loaded);

  std::optional<engine::SnapshotTexture> picture_;
  bool missing_ = false;
};
