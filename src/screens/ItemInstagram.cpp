/*
 * Keeps one post's picture as a texture that can be released and decoded again from its file.
 * InitItemInstagram comes first: it sets the name and the missing flag that LoadPicture tests.
 */
#include "screens/ItemInstagram.h"

#include "platform/render/PictureThumbnail.h"
#include "platform/storage/DataFolder.h"
#include "screens/ShowFeed.h"

void ItemInstagram::InitItemInstagram(const std::string& idDollShow, const std::string& storedPictureName) {
  idItem = idDollShow;
  pictureName = storedPictureName;
  picture_.reset();
  missing_ = !show_feed::PictureFile(pictureName, engine::DataFolder::Main());
  ShowPicture(false);
}

void ItemInstagram::LoadPicture(int side) {
  // A picture once found missing is not tried again until InitItemInstagram runs.
  if (picture_ || missing_) return;
  std::optional<engine::PixelImage> whole;
  if (auto file = show_feed::PictureFile(pictureName, engine::DataFolder::Main())) whole = engine::LoadPng(*file);
  if (!whole) {
    missing_ = true;  // gone or unreadable since the feed was built: the placeholder says so
    ShowPicture(false);
    return;
  }
  picture_ = engine::UploadPicture(engine::ScaledRegion(*whole, show_feed::SquareRegion(whole->width, whole->height),
                                                        side, side));
  // If the upload gives nothing, the frame stays hidden without the placeholder, and the next call
  // decodes again.
  ShowPicture(picture_.has_value());
}

void ItemInstagram::ReleasePicture() {
  if (!picture_) return;
  picture_.reset();
  ShowPicture(false);
}

void ItemInstagram::ShowPicture(bool loaded) {
  if (engine::Image* image = dollShow.get()) {
    // Pass true only while picture_ holds a value, since it is dereferenced here.
    image->sprite = loaded ? picture_->sprite() : engine::Sprite();
    image->sceneObject().SetActive(loaded);
  }
  if (engine::SceneObject* card = placeholder.get()) card->SetActive(missing_);
}

void ItemInstagram::SelectItemInstagram() {
  engine::Image* image = dollShow.get();
  if (onSelect) onSelect(idItem, image ? image->sprite : engine::Sprite());
}
