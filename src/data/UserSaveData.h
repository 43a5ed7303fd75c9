// The player's whole saved state and the one place that changes it: saved dolls and the
// doll being edited, unlocks, reward progress, show results, screenshot paths, the profile.
// Held by the saved-data loader (which calls LoadUserData once at start-up) and used by
// reference by every screen. Every field is stored as JSON text under its "UserData." key
// in the preferences store; SaveUserData writes them all in one durable transaction.
// Rules: main thread only; change the edited doll through SetDress/SetItem/RandomDress so
// each slot change is announced ("On<Slot>DataChanged", "On<Slot>ColorDataChanged").
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/CategoryDb.h"
#include "data/DataEventNames.h"
#include "data/DollData.h"
#include "data/DollShowItemData.h"
#include "data/DressDb.h"
#include "data/GameState.h"
#include "data/ItemData.h"
#include "data/SaveDataHooks.h"
#include "data/UserInfo.h"
#include "platform/core/Color.h"
#include "platform/storage/SpriteAsset.h"

class UserSaveData {
 public:
  static constexpr std::string_view DataEventNameSuffix = data_events::DataEventNameSuffix;
  static constexpr std::string_view ColorEventNameSuffix = data_events::ColorEventNameSuffix;
  static constexpr std::string_view OnDollDelete = "OnDollDelete";
  static constexpr std::string_view userDataPrefix = "UserData.";

  static constexpr std::string_view userInfoKey = "UserData.userInfoKey";
  static constexpr std::string_view dollsKey = "UserData.dolls";
  static constexpr std::string_view unlockedItemCategoryKey = "UserData.unlockedItemCategory";
  static constexpr std::string_view unlockedItemKey = "UserData.unlockedItem";
  static constexpr std::string_view unlockedDressCategoryKey = "UserData.unlockedDressCategory";
  static constexpr std::string_view unlockedDressKey = "UserData.unlockedDress";
  static constexpr std::string_view dailyRewardKey = "UserData.dailyReward";
  static constexpr std::string_view onlineRewardKey = "UserData.onlineReward";
  static constexpr std::string_view onlineAvailableKey = "UserData.onlineAvailable";
  static constexpr std::string_view dollShowItemDataKey = "UserData.dollShowItemData";
  static constexpr std::string_view unlockerGiftPackKey = "UserData.unlockerGiftPack";
  static constexpr std::string_view filePathPictureKey = "UserData.filePathPicture";
  /// Every storage key, in the order they are read and written.
  static const std::array<std::string_view, 12>& StorageKeys();

  /// The tutorial step whose key SaveCurrentDoll checks.
  static constexpr std::string_view TouchStep5Key = "TouchStep5";
  static constexpr std::string_view ExitDollBuildPlacement = "ExitDollBuild";

  /// The assets are shared and must outlive this object.
  UserSaveData(GameState& gameState, const DressDb& dressDb, const CategoryDb& categoryDb);

  /// Start-up installs the forwarding to analytics, attribution, tutorial and ad policy;
  /// until then (and for null) every hook does nothing.
  void SetHooks(std::shared_ptr<SaveDataHooks> hooks);

  GameState* _gameState;
  const DressDb* dressDb;
  const CategoryDb* categoryDb;

  UserInfo userInfo;
  /// The doll being edited, as she shows; not stored.
  DollData currentDoll;
  /// The edited doll's garments that the layering rule took off while she was dressed; they
  /// come back when what took them off comes off again. Forgotten with the edited doll.
  DollData takenOffByLayering;
  /// Saved dolls, oldest first; each uid is unique once loaded.
  std::vector<DollData> dolls;
  std::vector<ItemType> unlockedItemCategory;
  std::vector<std::string> unlockedItem;
  std::vector<DressItemType> unlockedDressCategory;
  std::vector<std::string> unlockedDress;
  std::vector<std::int32_t> dailyReward;
  std::vector<std::int32_t> onlineReward;
  std::vector<std::int32_t> onlineAvailable;
  std::vector<DollShowItemData> dollShowItemData;
  std::vector<std::string> unlockerGiftPack;
  std::vector<std::string> filePathPicture;

  /// Reads every key; an absent key gives its default. A key whose text cannot be read is
  /// kept aside and logged as an error, and gets its default; the other keys load normally,
  /// so the player's data is always usable afterwards (start-up goes on).
  /// Dolls with an empty or repeated uid get a fresh one (logged), so each can be edited.
  void LoadUserData();
  /// The keys the last LoadUserData had to set aside, in storage order; empty when all read.
  const std::vector<std::string>& unreadableKeys() const { return unreadableKeys_; }
  /// Writes every key in one transaction: after a crash the store holds either the previous
  /// save or this one. False (logged) when the store could not be written; the changes then
  /// stay pending for the next save.
  bool SaveUserData();

  /// A new doll (fresh uid, isNew, default parts) to edit. Posts nothing.
  void CreateNewDoll();
  /// The default parts a new doll wears (no uid).
  static DollData NewDollParts();
  /// Default parts on the doll with `uid`, which stays a saved doll. Posts nothing.
  void ResetDoll(std::string_view uid);
  /// Opens a copy of the saved doll with `uid` for editing and switches to the doll editor.
  /// An empty or unknown uid changes nothing.
  void LoadDoll(std::string_view uid);
  /// Removes the saved doll with `uid`, saves, and posts "OnDollDelete" with its position in
  /// the list (an int). An unknown uid changes nothing.
  void DeleteDoll(std::string_view uid);
  /// Stores the edited doll (appending a new one, with its counters, user properties,
  /// checkpoints, tutorial step and attribution report), then leaves the editor.
  void SaveCurrentDoll();
  /// Drops the edits, saves, goes Home and asks for the "ExitDollBuild" interstitial.
  void ExitDollBuild();

  /// Sets the background (Background items only), saves, posts "OnBackgroundDataChanged".
  void SetItem(const ItemData& itemData);
  /// Puts back a background chosen before (undo and redo): saves and posts as SetItem does.
  void RestoreBackground(const std::string& code);
  /// Whether the player may wear `item`: its category and the item itself are free or unlocked.
  bool Owns(const DressData& item) const;
  /// Puts the item on its slot, or takes it off when it is already worn (never for body,
  /// eyes and mouth), with the layering rule (garment_layers): a long skirt takes off the
  /// T-shirt, jacket and short skirt and the reverse, and taking off brings back what was
  /// taken off. Posts each changed slot's item event then its colour event. Not saved.
  void SetDress(const DressData& dressData);
  /// Recolours the slot of the current dress category (the same colour again resets it to
  /// white; hair colours both hair slots); posts that category's colour event. Not saved.
  void SetDress(engine::Color color);

  /// Whether the player may wear `item`: its category is open to her and the item is free or
  /// unlocked.
  bool OwnsDress(const DressData& item) const;

  /// The edited doll's slot of `type`; null (logged) for a value outside the enumeration.
  DollItemData* GetDollDataPathByType(DressItemType type);

  /// Unlock a category, item or dress item: appended and that one key stored at once;
  /// nothing happens (and nothing is written) when it is already unlocked.
  void ActiveCategory(const ItemCategoryData& category);
  void ActiveCategory(const DressCategoryData& category);
  void ActiveItem(const ItemData& item);
  void ActiveDress(const DressData& item);

  /// Default parts, then one random unlocked or free item per slot of the random-type list,
  /// never two garments that exclude each other (the long skirt is drawn first).
  void RandomDress();
  /// The same, dressing her for a show's theme (a theme's `nameId`): each slot's pick is
  /// weighted by the items' scores for that theme, so she mostly wears what the judges like.
  void RandomDressForTheme(std::string_view themeNameId);
  void ResetRandomDressNumber();
  /// Counts a login day: dayLogin + 1, dateLogin = today's local midnight, saved.
  void UpdateLoginTime();

  /// The first show result of the doll with `uid`, or null.
  const DollShowItemData* GetDollShowItemDataById(std::string_view uid) const;
  /// The sprite of the player's avatar, or null when the id or its picture is missing.
  std::shared_ptr<const engine::SpriteAsset> GetAvatarUser() const;

  static std::string GetNotificationEventOfPath(DressItemType value) { return data_events::ItemEvent(value); }
  static std::string GetNotificationEventOfPath(ItemType value) { return data_events::ItemEvent(value); }
  static std::string GetNotificationColorEventOfPath(DressItemType value) { return data_events::ColorEvent(value); }
  static std::string GetNotificationColorEventOfPath(ItemType value) { return data_events::ColorEvent(value); }

 private:
  void MakeDollUidsUnique();
  void ShowSavedDollsAsDrawn();
  DollData* FindDoll(std::string_view uid);
  template <class List, class Value>
  void Unlock(List& list, const Value& value, std::string_view key);
  void ReportNewDollSaved();
  bool IsDressCategoryUnlocked(const DressCategoryData& category) const;
  bool IsDressFree(const DressData& item) const;
  void DressAtRandom(std::string_view themeNameId);  // no theme: every item as likely
  void DressRandomSlot(DressItemType type, std::string_view themeNameId);

  std::shared_ptr<SaveDataHooks> hooks_;
  std::vector<std::string> unreadableKeys_;
};
