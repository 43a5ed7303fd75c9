// A saved doll's card picture in the home gallery: the doll herself, photographed by the
// gallery's previews, with a soft placeholder while her picture is being taken.
// Rule: every card of one gallery shares that gallery's previews (one studio, one cache).
#pragma once

class BtnDollItem;
class DollPreviews;

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace scenes {

/// Wide enough for the doll to stand between the card's two corner buttons.
inline constexpr float kDollCardWidth = 340;

/// The gallery's previews, on `gallery`, with their studio doll.
DollPreviews* AddDollPreviews(engine::SceneObject& gallery);
/// The picture and its placeholder on a card `card` of the size of a gallery card.
void BuildDollCardPicture(BtnDollItem& card, engine::RectTransform& cardRect);

}  // namespace scenes
