/*
 * Draws the chosen background's sprite onto the target picture. Starting up and changing the
 * choice share one path: PostCurrent posts the same event that a change does, and
 * OnBackgroundDataChanged looks the code up and loads the sprite. The observer must therefore be
 * registered before PostCurrent runs.
 */
#include "doll/Background.h"

#include "framework/AssetReferenceUntils.h"
#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"
#include "startup/GameDataManager.h"
#include "startup/UserDataManager.h"

template <class Target>
void BackgroundView<Target>::OnEnable() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, Event);
}

template <class Target>
bool BackgroundView<Target>::FindReferences() {
  if (!itemDb)
    if (GameDataManager* data = GameDataManager::Existing()) itemDb = data->itemDb;
  if (!userSaveData)
    if (UserDataManager* users = UserDataManager::Existing()) userSaveData = users->userSaveData.get();
  return itemDb && userSaveData;
}

template <class Target>
void BackgroundView<Target>::PostCurrent() {
  Kova::Utilities::NotificationCenter::DefaultCenter()->PostNotification(this, Event,
                                                                         userSaveData->userInfo.background);
}

template <class Target>
void BackgroundView<Target>::OnBackgroundDataChanged(const Kova::Utilities::Notification&) {
  if (!itemDb || !userSaveData) return;
  const std::string& code = userSaveData->userInfo.background.code;
  if (code.empty()) return;
  ItemDataRef item = itemDb->Find(code);
  if (!item) return;
  // The callback holds this reference instead of the view itself, and checks it because the
  // picture may be gone when the sprite arrives.
  engine::Ref<Target> target = background;
  Kova::Utilities::AssetReferenceUtils::GetAssetAsync<engine::SpriteAsset>(
      item->item, [target](std::shared_ptr<const engine::SpriteAsset> sprite) {
        if (Target* view = target.get(); view && sprite) view->sprite = engine::Sprite(*sprite);
      });
}

// The template's bodies are in this source file, so each target type needs an instantiation here
// or its users fail to link.
template class BackgroundView<engine::SpriteRenderer>;
template class BackgroundView<engine::Image>;

void Background::Start() {
  if (!FindReferences()) return;
  // Only an empty code gets the default; if the catalogue lacks that item, the code stays empty
  // and the handler draws nothing.
  if (userSaveData->userInfo.background.code.empty())
    if (ItemDataRef item = itemDb->Find(DefaultBackground)) userSaveData->SetItem(*item);
  PostCurrent();
}
