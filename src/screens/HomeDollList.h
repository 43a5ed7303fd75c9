// The gallery row of the home screen: one create-new-doll card, one card per saved doll,
// newest first, and the import-a-look card at the end (the first-play hints point at the
// cards after the new-doll one). Rebuilt each time it is shown (the list buttons are destroyed and made
// again), so a doll saved in the editor is there when the player comes back.
// Rule: the cards come from the two templates; a card's index is the doll's position in the
// saved list (oldest first), whatever place it has in the row.
#pragma once

#include <functional>

#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "screens/BtnCreateNewDollItem.h"
#include "screens/BtnDollItem.h"

class HomeItemController;

class HomeDollList : public engine::Component {
 public:
  UserSaveData* userSaveData = nullptr;
  engine::Ref<HomeItemController> homeItemController;
  /// Where the cards go (the scroll view's content); this object when not set.
  engine::Ref<engine::SceneObject> content;
  std::function<BtnCreateNewDollItem*(engine::SceneObject* parent)> createNewTemplate;
  std::function<void(engine::SceneObject* parent)> importTemplate;
  std::function<BtnDollItem*(engine::SceneObject* parent)> dollTemplate;

  void Rebuild();
  void OnEnable() override { Rebuild(); }
};
