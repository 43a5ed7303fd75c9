/*
 * Keeps a scrolling row of doll cards in step with the saved list by moving a small pool of cards
 * along it. Refresh makes what is missing, lays out the row, works out which places are in view,
 * releases the cards outside them, gives free cards to uncovered places and then tells the
 * previews which dolls remain. cards_ and placeOf_ run in parallel, so an entry is added to or
 * erased from both together. Widths are measured on made cards, so one doll card must exist before
 * a row with dolls can be laid out.
 */
#include "screens/HomeDollList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "screens/HomeItemController.h"

namespace {
constexpr const char* kUnplaced = "BtnDollItem";
}  // namespace

engine::RectTransform* HomeDollList::Content() { return sceneObject().GetComponent<engine::RectTransform>(); }

int HomeDollList::FreeCard(engine::SceneObject& parent) {
  for (size_t i = 0; i < cards_.size(); ++i)
    if (placeOf_[i] < 0) return static_cast<int>(i);
  BtnDollItem* card = dollTemplate ? dollTemplate(&parent) : nullptr;
  if (!card) return -1;
  card->_userSaveData = userSaveData;
  card->_gameState = userSaveData->_gameState;
  card->_index = -1;  // shows no doll yet
  card->sceneObject().SetName(kUnplaced);
  card->sceneObject().SetActive(false);
  // One width serves the whole row: LayOut, Shown and Place all assume that doll cards are equally
  // wide.
  if (auto* rect = card->sceneObject().GetComponent<engine::RectTransform>()) cardWidth_ = rect->Size().x;
  cards_.emplace_back(card);
  placeOf_.push_back(-1);
  return static_cast<int>(cards_.size()) - 1;
}

HomeDollList::Span HomeDollList::Shown(engine::RectTransform& content, int dolls, Span& onScreen) const {
  const engine::SceneObject* view = sceneObject().parent();
  const auto* viewRect = view ? view->GetComponent<engine::RectTransform>() : nullptr;
  const float viewWidth = viewRect ? viewRect->Size().x : content.Size().x;
  // The row's part in view, in the row's own units from its left end.
  const float left = -content.anchoredPosition.x;
  const float start = padding + newCardWidth_ + spacing, pitch = cardWidth_ + spacing;
  // The empty span runs from 0 to -1, so Refresh fills nothing and releases the cards that had a
  // place.
  if (dolls == 0 || pitch <= 0) return onScreen = Span{}, Span{};
  // With start 270, card width 240, pitch 270, left 600 and a view 1000 wide, first is floor(90 /
  // 270) + 1 = 1 and last is ceil(1330 / 270) - 1 = 4: card 0 ends at 510, before the view, and
  // card 5 would start at 1620, beyond it.
  onScreen.first = std::max(0, static_cast<int>(std::floor((left - start - cardWidth_) / pitch)) + 1);
  onScreen.last = std::min(dolls - 1, static_cast<int>(std::ceil((left + viewWidth - start) / pitch)) - 1);
  // With no doll card in view the span shrinks to one existing place: scrolled past the end of 10
  // dolls, first 12 and last 9 become 9 and 9.
  if (onScreen.last < onScreen.first) onScreen = {std::min(onScreen.first, dolls - 1), std::min(onScreen.first, dolls - 1)};
  return {std::max(0, onScreen.first - kCardsBeside), std::min(dolls - 1, onScreen.last + kCardsBeside)};
}

void HomeDollList::LayOut(engine::RectTransform& content, int dolls) {
  const float start = padding + newCardWidth_ + spacing;
  // Where the import card goes: after the last doll.
  const float end = start + static_cast<float>(dolls) * (cardWidth_ + spacing);
  auto* importRect = importCard_ ? importCard_->GetComponent<engine::RectTransform>() : nullptr;
  if (importRect) {
    importRect->anchorMin = importRect->anchorMax = {0, 0.5f};
    importRect->anchoredPosition = {end + importRect->pivot.x * importRect->Size().x, 0};
  }
  // end already includes the gap after the last doll, which is taken off when no import card
  // follows: start 270 and three dolls at pitch 270 give 1080 - 30 + 40 = 1090.
  float width = (importRect ? end + importRect->Size().x : end - spacing) + padding;
  // Size is what the anchors give plus sizeDelta, so the anchors' share is subtracted to make the
  // row exactly width wide.
  const float anchorsWidth = content.Size().x - content.sizeDelta.x;
  content.sizeDelta.x = width - anchorsWidth;
  if (BtnCreateNewDollItem* card = newCard_.get())
    if (auto* rect = card->sceneObject().GetComponent<engine::RectTransform>()) {
      rect->anchorMin = rect->anchorMax = {0, 0.5f};
      rect->anchoredPosition = {padding + rect->pivot.x * newCardWidth_, 0};
    }
}

void HomeDollList::Place(BtnDollItem& card, int place, int dolls) {
  const int index = dolls - 1 - place;
  const DollData& doll = userSaveData->dolls[static_cast<size_t>(index)];
  // A deletion can shift the index of an unchanged doll, so both are compared; a released card has
  // index -1 and is thus set again.
  if (card._index != index || !(card._data == doll)) card.SetData(doll, index, homeItemController.get());
  std::string name = "BtnDollItem" + std::to_string(place + 1);
  if (card.sceneObject().name() != name) card.sceneObject().SetName(std::move(name));
  if (auto* rect = card.sceneObject().GetComponent<engine::RectTransform>()) {
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    const float left = padding + newCardWidth_ + spacing + static_cast<float>(place) * (cardWidth_ + spacing);
    // The position is that of the pivot, so the pivot's share of the width is added to the left
    // edge: 270 + 0.5 × 240 = 390.
    rect->anchoredPosition = {left + rect->pivot.x * cardWidth_, 0};
  }
  card.sceneObject().SetActive(true);
}

void HomeDollList::Refresh() {
  engine::RectTransform* content = Content();
  if (!content || !userSaveData) return;
  engine::SceneObject& parent = content->sceneObject();
  if (!newCard_ && createNewTemplate)
    if (BtnCreateNewDollItem* card = createNewTemplate(&parent)) {
      card->_userSaveData = userSaveData;
      newCard_ = card;
      if (auto* rect = card->sceneObject().GetComponent<engine::RectTransform>()) newCardWidth_ = rect->Size().x;
    }
  if (!importCard_ && importTemplate) importCard_ = importTemplate(&parent);
  // A card destroyed by someone else is simply forgotten.
  for (size_t i = cards_.size(); i-- > 0;)
    if (!cards_[i]) {
      cards_.erase(cards_.begin() + static_cast<std::ptrdiff_t>(i));
      placeOf_.erase(placeOf_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  const int dolls = static_cast<int>(userSaveData->dolls.size());
  if (dolls > 0 && cards_.empty() && FreeCard(parent) < 0) return;  // the first card gives the cards' width
  LayOut(*content, dolls);
  Span onScreen;
  const Span shown = Shown(*content, dolls, onScreen);
  for (size_t i = 0; i < cards_.size(); ++i) {
    // Cards outside the span are released before any place is filled, so they can be reused for
    // the places that came into view.
    if (placeOf_[i] >= shown.first && placeOf_[i] <= shown.last) continue;
    if (placeOf_[i] >= 0) {
      BtnDollItem& card = *cards_[i];
      card._index = -1;  // its picture may no longer be on its way
      card.sceneObject().SetName(kUnplaced);
      card.sceneObject().SetActive(false);
    }
    placeOf_[i] = -1;
  }
  auto fill = [&](int place) {
    auto it = std::find(placeOf_.begin(), placeOf_.end(), place);
    // A place keeps the card it has; only an uncovered one takes a free card, and it stays empty
    // until a later refresh if none can be made.
    int i = it != placeOf_.end() ? static_cast<int>(it - placeOf_.begin()) : FreeCard(parent);
    if (i < 0) return;
    placeOf_[static_cast<size_t>(i)] = place;
    Place(*cards_[static_cast<size_t>(i)], place, dolls);
  };
  // The cards on screen first: their pictures are asked for first.
  for (int place = onScreen.first; place <= onScreen.last; ++place) fill(place);
  for (int place = shown.first; place <= shown.last; ++place)
    if (place < onScreen.first || place > onScreen.last) fill(place);

  std::vector<std::string> uids;
  for (size_t i = 0; i < cards_.size(); ++i)
    if (placeOf_[i] >= 0) uids.push_back(cards_[i]->_data.uid);
  // Sorted, so that the same dolls on different cards of the pool do not count as a change.
  std::sort(uids.begin(), uids.end());
  if (uids != kept_) {
    // Called after the cards are placed, because KeepOnly also drops waiting requests for dolls
    // outside its list.
    if (DollPreviews* p = previews.get()) p->KeepOnly(uids);
    kept_ = std::move(uids);
  }
}
