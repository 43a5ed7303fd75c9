#include "screens/HomeDollList.h"

#include "platform/core/SceneObject.h"
#include "screens/HomeItemController.h"

void HomeDollList::Rebuild() {
  engine::SceneObject* parent = content.get() ? content.get() : &sceneObject();
  for (engine::SceneObject* child : parent->Children()) engine::Destroy(child);
  if (!userSaveData) return;
  if (createNewTemplate)
    if (BtnCreateNewDollItem* card = createNewTemplate(parent)) card->_userSaveData = userSaveData;
  for (int index = static_cast<int>(userSaveData->dolls.size()) - 1; dollTemplate && index >= 0; --index) {
    BtnDollItem* card = dollTemplate(parent);
    if (!card) continue;
    card->_userSaveData = userSaveData;
    card->_gameState = userSaveData->_gameState;
    card->SetData(userSaveData->dolls[static_cast<std::size_t>(index)], index, homeItemController.get());
  }
  if (importTemplate) importTemplate(parent);
}
