/*
 * Fills a feed tile from a show's uid and picture, then on a tap hands onSelect that uid with the
 * picture as already cropped, or an empty sprite without an image.
 */
#include "screens/ItemInstagram.h"

#include "screens/ShowFeed.h"

void ItemInstagram::InitItemInstagram(const std::string& idDollShow, const engine::Sprite& sprite) {
  idItem = idDollShow;
  if (engine::Image* image = dollShow.get()) {
    image->sprite = show_feed::SquareCrop(sprite);
    image->sceneObject().SetActive(sprite.valid());
  }
  if (engine::SceneObject* card = placeholder.get()) card->SetActive(!sprite.valid());
}

void ItemInstagram::SelectItemInstagram() {
  engine::Image* image = dollShow.get();
  if (onSelect) onSelect(idItem, image ? image->sprite : engine::Sprite());
}
