/*
 * Fills a gallery card from a saved doll and passes its taps on: placing goes to the item
 * controller, editing to the save data, deleting to the screen manager. SetData comes before any
 * tap, since the taps act on the `_data` it stores. The picture arrives through a callback into
 * ShowPicture, which swaps it for the placeholder.
 */
#include "screens/BtnDollItem.h"

#include "screens/UIManager.h"
#include "startup/TouchManager.h"
#include "platform/core/SceneObject.h"
#include "screens/HomeItemController.h"
#include "services/analytics/GAManager.h"

// The index counts from 0, the label from 1: index 0 reads "Character 1".
std::string BtnDollItem::LabelOf(int index) { return "Character " + std::to_string(index + 1); }

void BtnDollItem::SetData(const DollData& data, int index, HomeItemController* homeItemController) {
  _data = data;
  _index = index;
  _homeItemController = homeItemController;
  if (engine::Text* text = label.get()) text->text = LabelOf(_index);
  // The picture may come at once (kept from before) or in a later frame.
  if (engine::Image* image = doll.get()) image->sceneObject().SetActive(false);
  if (engine::SceneObject* placeholder = dollPlaceholder.get()) placeholder->SetActive(true);
  // Asked for only after the reset above: a picture delivered at once would otherwise be hidden
  // again.
  if (DollPreviews* p = previews.get()) {
    engine::Ref<BtnDollItem> self(this);
    p->Request(_data, [self, uid = _data.uid](const engine::Sprite& picture) {
      // By now the card may be gone or hold another doll, so the uid must still match.
      if (BtnDollItem* card = self.get(); card && card->_data.uid == uid) card->ShowPicture(picture);
    });
  }
  if (engine::Image* image = icon.get()) image->sceneObject().SetActive(true);
}

void BtnDollItem::ShowPicture(const engine::Sprite& picture) {
  engine::Image* image = doll.get();
  if (!image) return;
  image->sprite = picture;
  image->sceneObject().SetActive(true);
  if (engine::SceneObject* placeholder = dollPlaceholder.get()) placeholder->SetActive(false);
}

void BtnDollItem::OnClick() {
  if (HomeItemController* controller = _homeItemController.get()) controller->AddItem(_data);
  if (!TouchManager::IsDone(6)) TouchManager::NextStep();
  // The flag lets the checkpoint be sent on the first tap only.
  if (_userSaveData && !_userSaveData->userInfo.log.user_first_select_doll) {
    _userSaveData->userInfo.log.user_first_select_doll = true;
    Kova::Firebase::Analytics::GAManager::Checkpoint(_userSaveData->userInfo.checkpoint.select_doll);
  }
}

void BtnDollItem::OnClickEdit() {
  if (_userSaveData) _userSaveData->LoadDoll(_data.uid);
}

// A tap on the cross only asks: the doll goes once the player says yes.
void BtnDollItem::OnClickDelete() {
  if (UIManager* manager = UIManager::instance.get()) manager->ShowPopupDeleteDoll(_data.uid);
}
