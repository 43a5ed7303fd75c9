/*
 * Keeps the player's saved state in memory and carries it to and from the preferences store, with
 * one field table driving both loading and saving. Around it sits the editing of one doll: she is
 * created, reset, or copied from the gallery into currentDoll, changed there by choosing garments,
 * colours or a random draw, and copied back by SaveCurrentDoll, which then clears the workspace
 * and goes Home. Edits post notifications so that listeners can redraw a slot, while profile and
 * gallery changes are written to the store. takenOffByLayering belongs to the doll being edited,
 * so it is emptied whenever another doll takes her place.
 */
#include "data/UserSaveData.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "data/AvatarData.h"
#include "data/GarmentLayers.h"
#include "data/Guid.h"
#include "data/StoredUserKey.h"
#include "framework/AssetReferenceUntils.h"
#include "framework/ColorJsonConverter.h"
#include "framework/JsonFields.h"
#include "framework/NotificationCenter.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"

using Kova::Json;

namespace {

// Posts with a null sender, so a listener has just the event name to go by.
void Post(std::string_view name) {
  Kova::Utilities::NotificationCenter::DefaultCenter()->PostNotification(nullptr, name);
}

std::string Dump(const Json& json) {
  // A byte that is not UTF-8 (it cannot come from a loaded key) is written as U+FFFD
  // instead of failing the whole save.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Goes through the to_json of the type, so a whole field and a single list are written as the same
// compact text, whether SaveUserData or Unlock stores it.
template <class T>
std::string ToText(const T& value) {
  return Dump(Json(value));
}

// Every stored field under its key, in the order they are read and written.
const auto& StoredFields() {
  // Loading, saving and StorageKeys all walk this tuple, so a field left out of it is neither read
  // nor written. A new row also needs the array size in StorageKeys raised. It is a tuple because
  // the members have different types.
  static const auto fields = std::tuple{
      Kova::Field(UserSaveData::userInfoKey, &UserSaveData::userInfo),
      Kova::Field(UserSaveData::dollsKey, &UserSaveData::dolls),
      Kova::Field(UserSaveData::unlockedItemCategoryKey, &UserSaveData::unlockedItemCategory),
      Kova::Field(UserSaveData::unlockedItemKey, &UserSaveData::unlockedItem),
      Kova::Field(UserSaveData::unlockedDressCategoryKey, &UserSaveData::unlockedDressCategory),
      Kova::Field(UserSaveData::unlockedDressKey, &UserSaveData::unlockedDress),
      Kova::Field(UserSaveData::dailyRewardKey, &UserSaveData::dailyReward),
      Kova::Field(UserSaveData::onlineRewardKey, &UserSaveData::onlineReward),
      Kova::Field(UserSaveData::onlineAvailableKey, &UserSaveData::onlineAvailable),
      Kova::Field(UserSaveData::dollShowItemDataKey, &UserSaveData::dollShowItemData),
      Kova::Field(UserSaveData::unlockerGiftPackKey, &UserSaveData::unlockerGiftPack),
      Kova::Field(UserSaveData::filePathPictureKey, &UserSaveData::filePathPicture),
  };
  return fields;
}

// Choosing one of these parts again while it is worn leaves it on; for the other types the second
// choice takes the item off.
constexpr DressItemType kNeverTakenOff[] = {DressItemType::Body, DressItemType::Eyes, DressItemType::Mouth};

bool CanTakeOff(DressItemType type) {
  return std::find(std::begin(kNeverTakenOff), std::end(kNeverTakenOff), type) == std::end(kNeverTakenOff);
}

constexpr engine::Color kNewDollHair{0x8B / 255.0f, 0x5E / 255.0f, 0x47 / 255.0f, 1};

// Sets parts and hair colour only. The uid and the isNew flag are left to CreateNewDoll, so
// NewDollParts can hand out the same look without starting an edit.
DollData NewDollDefaults() {
  DollData doll;
  doll.body.code = "Body_00001";
  doll.hairFront.code = "HairFront_00003";
  doll.hairBeside.code = "HairBeside_00003";
  // Hair is drawn in one light tone; a new doll's fringe and side hair share her colour
  // (the palette's cocoa), and a random dress keeps it.
  doll.hairFront.color = doll.hairBeside.color = kNewDollHair;
  doll.eyebrow.code = "Eyebrow_00001";
  doll.eyes.code = "Eyes_00003";
  doll.mouth.code = "Mouth_00001";
  return doll;
}

// Colours are stored with 8 bits a channel, so a colour read back from the store and the same
// palette colour differ below that precision; they must still count as "the same colour".
bool SameStoredColor(engine::Color a, engine::Color b) {
  return Kova::ColorJsonConverter::Write(a) == Kova::ColorJsonConverter::Write(b);
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const std::array<std::string_view, 12>& UserSaveData::StorageKeys() {
  static const std::array<std::string_view, 12> keys = [] {
    // The size must equal the number of rows in StoredFields: a thirteenth row would make at()
    // throw on the first call, and a missing one would leave an empty key at the end.
    std::array<std::string_view, 12> list{};
    size_t i = 0;
    Kova::json_fields::ForEachField(StoredFields(), [&](const auto& field) { list.at(i++) = field.key; });
    return list;
  }();
  return keys;
}

// The three references are kept as pointers, so the game state and both catalogues must outlive
// this object. The default hooks object lets saving run before SetHooks is called.
UserSaveData::UserSaveData(GameState& gameState, const DressDb& dressDb, const CategoryDb& categoryDb)
    : _gameState(&gameState), dressDb(&dressDb), categoryDb(&categoryDb), hooks_(std::make_shared<SaveDataHooks>()) {}

void UserSaveData::SetHooks(std::shared_ptr<SaveDataHooks> hooks) {
  // A null argument installs a default hooks object instead, so hooks_ is never null and the calls
  // through it need no check.
  hooks_ = hooks ? std::move(hooks) : std::make_shared<SaveDataHooks>();
}

void UserSaveData::LoadUserData() {
  engine::Log::Info("UserSaveData - LoadUserData");
  auto& prefs = engine::Prefs::Main();
  unreadableKeys_.clear();
  Kova::json_fields::ForEachField(StoredFields(), [&](const auto& field) {
    // Read sets the field to its default before parsing, so a second load leaves nothing of the
    // first behind. A false result means that something was kept aside, even if only one list
    // element, and the key is remembered for that.
    if (!stored_user_key::Read(prefs, "UserSaveData", field.key, this->*field.member)) unreadableKeys_.emplace_back(field.key);
  });
  // Both repairs need the dolls list already read, and they change memory only; the store gets the
  // result at the next SaveUserData.
  MakeDollUidsUnique();
  ShowSavedDollsAsDrawn();
}

// Dolls saved before the layering rule reached the save kept garments the long skirt hid;
// they come back as they were drawn, and the next save keeps only that.
void UserSaveData::ShowSavedDollsAsDrawn() {
  for (size_t i = 0; i < dolls.size(); ++i) {
    DollData shown = garment_layers::ShownOutfit(dolls[i]);
    if (shown == dolls[i]) continue;
    engine::Log::Info("UserSaveData - saved doll " + std::to_string(i) +
                      " kept garments her long skirt hides; she keeps what shows");
    dolls[i] = std::move(shown);
  }
}

// The first holder of a uid keeps it and later ones get a new one: "a", "a", "" becomes "a", new,
// new. FindDoll stops at the first match, so without this a second doll with the same uid could
// not be opened, updated or deleted.
void UserSaveData::MakeDollUidsUnique() {
  std::unordered_set<std::string> seen;
  for (size_t i = 0; i < dolls.size(); ++i) {
    auto& doll = dolls[i];
    if (!doll.uid.empty() && seen.insert(doll.uid).second) continue;
    std::string fresh = NewGuid();
    engine::Log::Warning("UserSaveData - saved doll " + std::to_string(i) + " has " +
                         (doll.uid.empty() ? std::string("no uid") : "the repeated uid " + doll.uid) +
                         "; it is now " + fresh);
    doll.uid = fresh;
    seen.insert(std::move(fresh));
  }
}

bool UserSaveData::SaveUserData() {
  engine::Log::Info("UserSaveData - SaveUserData");
  auto& prefs = engine::Prefs::Main();
  Kova::json_fields::ForEachField(StoredFields(), [&](const auto& field) {
    // Every field is set first and Save is called once at the end; its result is what the caller
    // gets.
    prefs.SetString(field.key, ToText(this->*field.member));
  });
  return prefs.Save();
}

DollData UserSaveData::NewDollParts() { return NewDollDefaults(); }

void UserSaveData::CreateNewDoll() {
  takenOffByLayering = DollData{};
  currentDoll = NewDollDefaults();
  currentDoll.uid = NewGuid();
  currentDoll.isNew = true;
}

// Gives the doll the new-doll look under her old uid. Clearing isNew makes SaveCurrentDoll
// overwrite her gallery entry instead of adding a second one.
void UserSaveData::ResetDoll(std::string_view uid) {
  std::string kept(uid);  // callers pass the current doll's own uid, which CreateNewDoll replaces
  CreateNewDoll();
  currentDoll.uid = std::move(kept);
  currentDoll.isNew = false;
}

// The pointer leads into the dolls vector, so adding or erasing a doll can invalidate it; use it
// at once and do not store it. Null when no doll has the uid.
DollData* UserSaveData::FindDoll(std::string_view uid) {
  auto found = std::find_if(dolls.begin(), dolls.end(), [uid](const DollData& d) { return d.uid == uid; });
  return found == dolls.end() ? nullptr : &*found;
}

void UserSaveData::LoadDoll(std::string_view uid) {
  if (uid.empty()) {
    engine::Log::Info("UserSaveData LoadDoll uid empty");
    return;
  }
  DollData* saved = FindDoll(uid);
  if (!saved) return;
  // A value copy: edits stay off the saved doll until SaveCurrentDoll.
  currentDoll = *saved;
  // Garments set aside for the previous doll must not come back on this one.
  takenOffByLayering = DollData{};
  _gameState->ChangeScreen(GameScreen::DollBuild);
}

void UserSaveData::DeleteDoll(std::string_view uid) {
  DollData* saved = FindDoll(uid);
  if (!saved) return;
  // The index is taken before the erase, while the pointer is still valid. Listeners receive it
  // after the save, as the place the doll had in the gallery.
  const int position = static_cast<int>(saved - dolls.data());
  dolls.erase(dolls.begin() + position);
  SaveUserData();
  Kova::Utilities::NotificationCenter::DefaultCenter()->PostNotification(nullptr, OnDollDelete, position);
}

void UserSaveData::SaveCurrentDoll() {
  // She is kept as she shows (a doll dressed outside SetDress may still hold both sides).
  currentDoll = garment_layers::ShownOutfit(currentDoll);
  if (currentDoll.isNew) {
    // Cleared before the copy is pushed, so the gallery entry is not marked new; otherwise loading
    // and saving her later would add a duplicate.
    currentDoll.isNew = false;
    dolls.push_back(currentDoll);
    ReportNewDollSaved();
  } else if (DollData* saved = FindDoll(currentDoll.uid)) {
    *saved = currentDoll;
  } else if (!currentDoll.uid.empty()) {
    // The edited doll is no longer in the gallery; keeping it beats losing the player's work.
    engine::Log::Warning("UserSaveData.SaveCurrentDoll: doll " + currentDoll.uid + " is not saved yet; adding it");
    dolls.push_back(currentDoll);
  } else {
    engine::Log::Info("UserSaveData.SaveCurrentDoll: no doll is being edited");
  }
  // This empties currentDoll, so it has to come after the doll has been copied into the gallery.
  ExitDollBuild();
  SaveUserData();
}

// Runs once for a doll, at her first save, since isNew is cleared by then. The counters change in
// memory here and reach the store with the save that follows in SaveCurrentDoll.
void UserSaveData::ReportNewDollSaved() {
  auto& log = userInfo.log;
  log.count_character_created += 1;
  hooks_->SetUserProperty("count_character_created", log.count_character_created);
  log.count_finish_dress_mode += 1;
  hooks_->SetUserProperty("count_finish_dress_up", log.count_finish_dress_mode);
  hooks_->LogEvent("finish_dress_mode");

  const int created = log.count_character_created;
  // The first doll reports its own checkpoint. Dolls 2, 4, 6, 8 and 10 report the current number
  // and then raise it by one, giving five consecutive numbers; other counts report none.
  if (created == 2 || created == 4 || created == 6 || created == 8 || created == 10) {
    hooks_->Checkpoint(userInfo.checkpoint.user_save_dress_up);
    userInfo.checkpoint.user_save_dress_up += 1;
  } else if (created == 1) {
    hooks_->Checkpoint(userInfo.checkpoint.user_save_firts_doll);
  }

  // The step is reported as long as its key is not in the store, so this may run for more than one
  // new doll.
  if (!engine::Prefs::Main().HasKey(TouchStep5Key)) {
    hooks_->SkipSaveTouch(5);
    hooks_->NextTouchStep();
  }
  hooks_->LogLevelAchieved(created);
}

// Drops whatever is in currentDoll: edits not yet copied into the gallery are lost. The profile is
// stored before the screen changes and the ad is requested.
void UserSaveData::ExitDollBuild() {
  currentDoll = DollData{};
  takenOffByLayering = DollData{};
  SaveUserData();
  _gameState->ChangeScreen(GameScreen::Home);
  hooks_->ShowInterAd(ExitDollBuildPlacement);
}

void UserSaveData::SetItem(const ItemData& itemData) {
  // Only a background is kept in the profile; other item types are logged and change nothing.
  if (itemData.type != ItemType::Background) {
    engine::Log::Info("UserSaveData.SetItem");
    return;
  }
  userInfo.background.code = itemData.code;
  SaveUserData();
  Post(GetNotificationEventOfPath(ItemType::Background));
}

void UserSaveData::RestoreBackground(const std::string& code) {
  // An unchanged code returns early, which spares a write to the store and a needless redraw.
  if (userInfo.background.code == code) return;
  userInfo.background.code = code;
  SaveUserData();
  Post(GetNotificationEventOfPath(ItemType::Background));
}

bool UserSaveData::Owns(const DressData& item) const {
  const DressCategoryData* category = categoryDb->FindDressCategory(item.type);
  // A garment whose type has no category row counts as having an open category here, whereas
  // OwnsDress answers false for it.
  return (!category || IsDressCategoryUnlocked(*category)) && IsDressFree(item);
}

// Works as a toggle: an item other than the worn one goes on and takes over the slot's colour,
// while the worn one comes off if its type allows. Layering may change further slots, so events go
// out for all the types returned. Nothing is stored until SaveCurrentDoll.
void UserSaveData::SetDress(const DressData& dressData) {
  DollItemData* slot = currentDoll.Slot(dressData.type);
  if (!slot) {
    engine::Log::Info("UserSaveData.SetDress");
    return;
  }
  // Starts with the chosen type, so its events are posted even when a worn body, eyes or mouth is
  // chosen again and nothing changes.
  std::vector<DressItemType> changed = {dressData.type};
  if (slot->code != dressData.code) {
    changed = garment_layers::PutOn(currentDoll, takenOffByLayering, dressData.type, {dressData.code, slot->color});
  } else if (CanTakeOff(dressData.type)) {
    changed = garment_layers::TakeOff(currentDoll, takenOffByLayering, dressData.type);
  }
  for (DressItemType type : changed) {
    Post(GetNotificationEventOfPath(type));
    Post(GetNotificationColorEventOfPath(type));
  }
}

// Colours the slot of the category now open. Choosing the colour it already has puts it back to
// white, the untinted state, so a second tap on a swatch undoes the first.
void UserSaveData::SetDress(engine::Color color) {
  const DressCategoryData* category = _gameState->currentDressCategory;
  DollItemData* slot = category ? currentDoll.Slot(category->type) : nullptr;
  if (!slot) {
    engine::Log::Info("UserSaveData.SetDress(Color)");
    return;
  }
  const engine::Color newColor = SameStoredColor(color, slot->color) ? engine::Color::White() : color;
  // Fringe and side hair always take one colour together, whichever of the two categories is open.
  if (category->type == DressItemType::HairFront || category->type == DressItemType::HairBeside) {
    currentDoll.hairFront.color = newColor;
    currentDoll.hairBeside.color = newColor;
  } else {
    slot->color = newColor;
  }
  Post(GetNotificationColorEventOfPath(category->type));
}

// Hands out the live slot of currentDoll, not a copy; a change made through it posts no
// notification. Null for a type without a slot.
DollItemData* UserSaveData::GetDollDataPathByType(DressItemType type) {
  DollItemData* slot = currentDoll.Slot(type);
  if (!slot) engine::Log::Info("UserSaveData.GetDollDataPathByType: null");
  return slot;
}

// The key must be the one StoredFields pairs with this list, or the next load will not find the
// unlock. Only that key is written, at once, so an unlock does not wait for a full save; a value
// already present writes nothing.
template <class List, class Value>
void UserSaveData::Unlock(List& list, const Value& value, std::string_view key) {
  if (Contains(list, value)) return;
  list.push_back(value);
  auto& prefs = engine::Prefs::Main();
  prefs.SetString(key, ToText(list));
  prefs.Save();
}

void UserSaveData::ActiveCategory(const ItemCategoryData& category) {
  Unlock(unlockedItemCategory, category.type, unlockedItemCategoryKey);
}
void UserSaveData::ActiveCategory(const DressCategoryData& category) {
  Unlock(unlockedDressCategory, category.type, unlockedDressCategoryKey);
}
void UserSaveData::ActiveItem(const ItemData& item) { Unlock(unlockedItem, item.code, unlockedItemKey); }
void UserSaveData::ActiveDress(const DressData& item) { Unlock(unlockedDress, item.code, unlockedDressKey); }

bool UserSaveData::IsDressCategoryUnlocked(const DressCategoryData& category) const {
  // A category neither hidden nor priced is open to everybody. With adsPrice 1, for example, it
  // opens only once its type is in unlockedDressCategory.
  const bool locked = category.isHideByDefault || category.adsPrice > 0;
  return !locked || Contains(unlockedDressCategory, category.type);
}

bool UserSaveData::IsDressFree(const DressData& item) const {
  // Looks at the item alone, not at its category; Owns and OwnsDress combine the two checks.
  return Contains(unlockedDress, item.code) || (!item.isHideByDefault && item.adsPrice <= 0);
}

bool UserSaveData::OwnsDress(const DressData& item) const {
  const DressCategoryData* category = categoryDb->FindDressCategory(item.type);
  return category && IsDressCategoryUnlocked(*category) && IsDressFree(item);
}

void UserSaveData::RandomDress() { DressAtRandom({}); }

void UserSaveData::RandomDressForTheme(std::string_view themeNameId) { DressAtRandom(themeNameId); }

// Starts from the new-doll look, so a slot the draw skips keeps its default part instead of the
// earlier garment. A saved doll keeps her uid; a new one gets another. An empty theme name means
// an even draw.
void UserSaveData::DressAtRandom(std::string_view themeNameId) {
  if (currentDoll.isNew) {
    CreateNewDoll();
  } else {
    ResetDoll(currentDoll.uid);
  }
  // The long skirt is drawn first, so whether she wears one decides the garments it excludes;
  // she never gets two garments that cannot show together.
  const auto& types = dressDb->randomTypeList;
  // With types Eyes, LongSkirt, Mouth the order becomes LongSkirt, Eyes, Mouth; the others keep
  // their relative order.
  std::vector<DressItemType> order;
  if (std::find(types.begin(), types.end(), DressItemType::LongSkirt) != types.end())
    order.push_back(DressItemType::LongSkirt);
  for (DressItemType type : types)
    if (type != DressItemType::LongSkirt) order.push_back(type);
  for (DressItemType type : order)
    if (!garment_layers::ExcludesWorn(currentDoll, type)) DressRandomSlot(type, themeNameId);
  userInfo.numberOfRandomRemaining -= 1;
  // Stores the lowered count. The new outfit lives in currentDoll, which is not a stored field, so
  // it still waits for SaveCurrentDoll.
  SaveUserData();
}

namespace {

// A theme's pick: the chance of an item grows with the square of its score for the theme, so
// the judges' favourites come up most; an item they ignore still comes up now and then.
const DressData* WeightedPick(const std::vector<const DressData*>& candidates, std::string_view themeNameId) {
  std::vector<float> weights;
  float total = 0;
  for (const DressData* item : candidates) {
    const float score = static_cast<float>(item->scoreTheme.ScoreFor(themeNameId));
    // The added 1 keeps a score of 0 drawable. Scores 0, 1 and 3 give weights 1, 2 and 10, so out
    // of a total of 13 the last item comes up 10 times in 13.
    weights.push_back(score * score + 1);
    total += weights.back();
  }
  float draw = engine::Random::Value() * total;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // Walks the weights laid end to end: with weights 1, 2 and 10 a draw of 2.5 passes the first,
    // leaves 1.5, and stops at the second.
    if (draw < weights[i]) return candidates[i];
    draw -= weights[i];
  }
  // Reached when the draw is not used up by the last weight, as float rounding can cause. The list
  // must not be empty; DressRandomSlot returns before calling in that case.
  return candidates.back();
}

}  // namespace

void UserSaveData::DressRandomSlot(DressItemType type, std::string_view themeNameId) {
  const DressCategoryData* category = categoryDb->FindDressCategory(type);
  if (!category || !IsDressCategoryUnlocked(*category)) return;
  // The upper bound is exclusive, so this is 0 or 1: half of the draws leave the long skirt off,
  // which keeps the garments it excludes in play.
  if (type == DressItemType::LongSkirt && engine::Random::Range(0, 2) == 0) return;
  const DressDb::List* list = dressDb->ListOf(type);
  if (!list) return;
  // Plain pointers are enough, as the catalogue list owns the records and the choice is used at
  // once.
  std::vector<const DressData*> candidates;
  for (const auto& item : *list) {
    if (item && IsDressFree(*item)) candidates.push_back(item.get());
  }
  if (candidates.empty()) return;
  if (!themeNameId.empty()) {
    SetDress(*WeightedPick(candidates, themeNameId));
    return;
  }
  SetDress(*candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]);
}

void UserSaveData::ResetRandomDressNumber() {
  userInfo.numberOfRandomRemaining = 3;
  SaveUserData();
}

void UserSaveData::UpdateLoginTime() {
  // Each call counts one more day without comparing dates, so the caller must first check
  // dateLogin. The time of day is cut off, which lets two logins on the same date compare equal.
  userInfo.dayLogin += 1;
  userInfo.dateLogin = LocalDateTime::FromTm(engine::Time::LocalNow()).Date();
  SaveUserData();
}

// The first show whose doll has the uid, or null. The pointer leads into dollShowItemData and
// lasts only until that list changes.
const DollShowItemData* UserSaveData::GetDollShowItemDataById(std::string_view uid) const {
  auto found = std::find_if(dollShowItemData.begin(), dollShowItemData.end(),
                            [uid](const DollShowItemData& show) { return show.dollDataShow.uid == uid; });
  return found == dollShowItemData.end() ? nullptr : &*found;
}

std::shared_ptr<const engine::SpriteAsset> UserSaveData::GetAvatarUser() const {
  // An avatar id the avatar data does not know gives a null sprite, which the caller has to
  // handle.
  const Kova::AssetReference* avatar = AvatarData::Instance().GetAvatarUserById(userInfo.idAvatar);
  return avatar ? Kova::AssetReferenceUntils::GetAsset<engine::SpriteAsset>(*avatar) : nullptr;
}
