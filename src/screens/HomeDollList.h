// The gallery row of the home screen: one create-new-doll card, then the saved dolls, newest
// first, and the import-a-look card at the end. Only the cards on screen and a few beside it exist: a small pool of cards is moved
// along the row as it scrolls, each card set to the doll of the place it takes. Every frame
// the cards follow the saved list (a doll saved, edited or deleted changes only the cards it
// concerns), so the row is updated, never rebuilt, when shown again. The gallery's previews
// keep pictures for the dolls of these cards only.
// Rule: a card's index is the doll's position in the saved list (oldest first); a card is
// named by its place in the row, BtnDollItem1 being the newest doll, and renamed when moved.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "screens/BtnCreateNewDollItem.h"
#include "screens/BtnDollItem.h"
#include "screens/DollPreviews.h"

class HomeItemController;

class HomeDollList : public engine::Component {
 public:
  /// Cards kept on each side of those on screen, so a scroll shows a card already set up.
  static constexpr int kCardsBeside = 2;

  UserSaveData* userSaveData = nullptr;
  engine::Ref<HomeItemController> homeItemController;
  /// Told which dolls' pictures to keep (those of the cards in the row).
  engine::Ref<DollPreviews> previews;
  /// The row's margins and the gap between cards (reference pixels).
  float padding = 40;
  float spacing = 30;
  std::function<BtnCreateNewDollItem*(engine::SceneObject* parent)> createNewTemplate;
  /// The row's last card, made once.
  std::function<engine::SceneObject*(engine::SceneObject* parent)> importTemplate;
  std::function<BtnDollItem*(engine::SceneObject* parent)> dollTemplate;

  /// Brings the row up to date with the saved dolls and where it is scrolled to.
  void Refresh();
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

  /// The cards made so far (shown or waiting for a place), for tests and tools.
  int cardCount() const { return static_cast<int>(cards_.size()); }

 private:
  struct Span {
    int first = 0, last = -1;  // places in the row (0 the newest doll), both ends shown
  };
  engine::RectTransform* Content();
  /// The places on screen, then widened by kCardsBeside each way, inside 0..dolls-1.
  Span Shown(engine::RectTransform& content, int dolls, Span& onScreen) const;
  void LayOut(engine::RectTransform& content, int dolls);
  void Place(BtnDollItem& card, int place, int dolls);
  /// A card without a place (made when none is free); its number in cards_, -1 without a template.
  int FreeCard(engine::SceneObject& parent);

  engine::Ref<BtnCreateNewDollItem> newCard_;
  engine::Ref<engine::SceneObject> importCard_;
  std::vector<engine::Ref<BtnDollItem>> cards_;
  std::vector<int> placeOf_;  // each card's place in the row, -1 while unused
  std::vector<std::string> kept_;  // the uids last handed to the previews
  float newCardWidth_ = 0, cardWidth_ = 0;
};
