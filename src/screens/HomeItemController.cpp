/*
 * Runs the home room: places dolls and decorations, lets a finger select, drag, turn and resize
 * them, stores the room and steps back and forth through its changes. Update turns pointer events
 * into touches that act on selectedItem; LateUpdate then compares a snapshot of the room with
 * last_ and records and saves a difference. items is kept back to front, in the same order as the
 * layers, and both storing and restoring rely on that. Entering the home screen rebuilds the room
 * from homeItemData and leaving it saves and empties it, with roomShown_ guarding the store in
 * between.
 */
#include "screens/HomeItemController.h"

#include <algorithm>
#include <cmath>

#include "framework/NotificationCenter.h"
#include "framework/UndoKeys.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "screens/BtnHomeItemDelete.h"
#include "startup/SoundManager.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Brings an angle into 0 to 360; fmod keeps the sign, so -90 stays -90 and becomes 270, while 450
// becomes 90.
float Positive(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360 : d;
}

engine::Vector2 XY(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

// The turn from a to b in degrees, positive counterclockwise: (1,0) to (0,1) gives 90 and the
// reverse gives -90. A vector of no length has no direction and gives 0.
float HomeItemController::SignedAngle(engine::Vector2 a, engine::Vector2 b) {
  float lengths = Length(a) * Length(b);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos returns NaN.
  float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
  float angle = std::acos(cosine) * kRadToDeg;
  return a.x * b.y - b.x * a.y >= 0 ? angle : -angle;
}

// Limits x and y separately and passes z through; used both while resizing and on stored scales.
engine::Vector3 HomeItemController::SensibleScale(engine::Vector3 scale) {
  return {std::clamp(scale.x, MinScale, MaxScale), std::clamp(scale.y, MinScale, MaxScale), scale.z};
}

bool HomeItemController::CallHandler(std::string_view handler, const Kova::Utilities::Notification& n) {
  return CallStageHandler(handler, n);
}

void HomeItemController::OnEnable() {
  auto* center = Kova::Utilities::NotificationCenter::DefaultCenter();
  center->AddObserver(this, GameState::OnScreenChangeEvent);
  center->AddObserver(this, GameState::OnCategoryChangeEvent);
}

// --- placing -------------------------------------------------------------------------------

int HomeItemController::TopLayer() const {
  // -1 means no live item, so a list of only destroyed items still gives the next one layer 0.
  int top = -1;
  for (const auto& ref : items)
    if (const HomeItem* item = ref.get()) top = std::max(top, item->LayerIndex);
  return top;
}

HomeItem* HomeItemController::Place(const ItemTemplate& make) {
  if (!make) {
    engine::Log::Error("HomeItemController: no template to place an item with");
    return nullptr;
  }
  HomeItem* item = make(&sceneObject());
  if (!item) return nullptr;
  // The true includes inactive objects: the handles sit in the selection frame, which is hidden
  // until the item is selected.
  for (auto* handle : item->sceneObject().GetComponentsInChildren<BtnHomeItemDelete>(true)) handle->SetData(this);
  // The new item joins the list only later, in AddItem, so the top is that of the others: layers
  // 0, 1, 2 give it 3.
  item->LayerIndex = items.empty() ? 0 : TopLayer() + 1;
  return item;
}

HomeItem* HomeItemController::AddItem(const DollData& dollData) {
  engine::Log::Info("HomeItemController add doll");
  HomeItem* item = Place(dollContainerTemplate);
  if (!item) return nullptr;
  item->SetData(dollData);
  items.emplace_back(item);
  // Items added while LoadData rebuilds the room are not a change by the player and must not
  // become an undo step.
  changed_ = changed_ || !rebuilding_;
  return item;
}

HomeItem* HomeItemController::AddItem(const ItemData& itemData) {
  engine::Log::Info("HomeItemController add item");
  // Decorations of each type share this one template; SetData gives the item its own picture.
  HomeItem* item = Place(alphabetTemplate);
  if (!item) return nullptr;
  item->SetData(itemData);
  items.emplace_back(item);
  changed_ = changed_ || !rebuilding_;
  return item;
}

// --- selection and order -------------------------------------------------------------------

void HomeItemController::Selected(HomeItem* item) {
  selectedItem = item;
  item->IsSelected(true);
  originPos = XY(item->sceneObject().transform().position());
  _state = State::Drag;
  // Brings the item to the front. The top is read before the removal closes the gap: in layers 0
  // to 3, choosing 1 lowers 2 and 3 to 1 and 2 and moves the item by 3 - 1 to layer 3. Read
  // afterwards, the top would be 2 and the item would share that layer.
  int top = TopLayer();
  int own = item->LayerIndex;
  RemoveItemFromList(item);
  item->OnReOrderLayer(top - own);
  items.emplace_back(item);
}

void HomeItemController::Deselected() {
  if (HomeItem* item = selectedItem.get()) item->IsSelected(false);
  selectedItem = {};
  _state = State::None;
}

// Searches from the end of the list, which is the front of the room. The pointer leads into the
// item itself, so it must not be kept beyond that item's life.
const DollData* HomeItemController::FrontDoll() const {
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (const HomeItem* item = it->get(); item && item->_dollData) return &*item->_dollData;
  return nullptr;
}

// Takes the item off the list and closes the gap in the layers: removing 1 from 0, 1, 2, 3 leaves
// 0, 1, 2. The item itself is not destroyed and keeps its LayerIndex, which Selected and the loop
// below still need.
void HomeItemController::RemoveItemFromList(HomeItem* item) {
  auto it = std::find_if(items.begin(), items.end(), [item](const auto& ref) { return ref.get() == item; });
  if (it == items.end()) return;
  items.erase(it);
  for (const auto& ref : items)
    if (HomeItem* other = ref.get(); other && other->LayerIndex > item->LayerIndex) other->OnReOrderLayer(-1);
}

void HomeItemController::DeleteItem(HomeItem* item) {
  if (!item) return;
  bool placed = std::any_of(items.begin(), items.end(), [item](const auto& ref) { return ref.get() == item; });
  // A null item or one no longer in the list is ignored, so a repeated delete neither plays the
  // sound nor destroys twice.
  if (!placed) return;
  RemoveItemFromList(item);
  Deselected();
  engine::Destroy(&item->sceneObject());
  Kova::Scripts::SoundManager::PlaySfx(Sfx::Delete);
  // Lets Update recognise a press in this same frame as the one that deleted the item.
  deletedFrame_ = engine::Time::frameCount();
}

// --- touches -------------------------------------------------------------------------------

engine::Vector2 HomeItemController::ToWorld(engine::Vector2 reference) const {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ReferenceToWorld(reference) : reference;
}

void HomeItemController::Update() {
  using namespace Kova::Utilities;
  if (UndoKeyPressed() && btnUndo && TapWouldReach(*btnUndo)) Undo();
  if (RedoKeyPressed() && btnRedo && TapWouldReach(*btnRedo)) Redo();
  // Down decides whether a touch belongs to the room, and that holds until Up or Cancel: a drag
  // begun on the UI moves nothing even when it crosses the room. Only pointer 0 counts, so a
  // second finger cannot disturb the drag.
  for (const engine::InputEvent& e : engine::Input::FrameEvents()) {
    if (e.kind != engine::InputEvent::Kind::Pointer || e.pointer.pointerId != 0) continue;
    switch (e.pointer.phase) {
      case engine::PointerPhase::Down:
        if (deletedFrame_ == engine::Time::frameCount()) {
          // The delete handle took this press (it is told first); it must not also select
          // whatever lay under the deleted item.
          touchInRoom_ = false;
        } else if (engine::EventSystem::RaycastUI(e.pointer.reference)) {
          engine::Log::Info("Clicked on the UI");
          touchInRoom_ = false;
        } else {
          touchInRoom_ = true;
          OnTouchBegan(e.pointer.reference);
        }
        break;
      case engine::PointerPhase::Move:
        if (touchInRoom_) OnTouchMoved(e.pointer.reference);
        break;
      case engine::PointerPhase::Up:
        if (touchInRoom_) OnTouchEnded();
        touchInRoom_ = false;
        break;
      case engine::PointerPhase::Cancel:  // leaves the state as it was and stores nothing
        touchInRoom_ = false;
        break;
    }
  }
}

void HomeItemController::OnTouchBegan(engine::Vector2 reference) {
  touchPosWorld = ToWorld(reference);
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint(touchPosWorld);
  if (!hit) {
    Deselected();
    return;
  }
  engine::SceneObject& object = hit->sceneObject();
  HomeItem* selected = selectedItem.get();
  // The tag of the topmost hit decides: a delete handle removes the selected item, a scale handle
  // starts turning and resizing it, and anything else moves the selection. A scale handle with
  // nothing selected falls through to the last case.
  if (object.tag() == DeleteTag) {
    engine::Log::Info("Delete clicked");
    DeleteItem(selected);
  } else if (object.tag() == ScaleTag && selected) {
    engine::Log::Info("Scale clicked");
    engine::Transform& t = selected->sceneObject().transform();
    originScale = {t.localScale.x, t.localScale.y};
    originDistance = Length(touchPosWorld - originPos);
    originAngle = Positive(t.rotation());
    _state = State::Scale;
  } else {
    // The old selection is dropped first, so its frame is hidden even when the hit object belongs
    // to no item.
    Deselected();
    if (HomeItem* item = object.GetComponentInParent<HomeItem>()) Selected(item);
  }
}

void HomeItemController::OnTouchMoved(engine::Vector2 reference) {
  HomeItem* item = selectedItem.get();
  if (!item) return;
  engine::Vector2 p = ToWorld(reference);
  engine::Transform& t = item->sceneObject().transform();
  if (_state == State::Drag) {
    // Keeps the finger's offset from the item: an item at (2, 1) pressed at (2.5, 1) and dragged
    // to (4, 3) goes to (3.5, 3), without jumping under the finger.
    engine::Vector2 at = p - touchPosWorld + originPos;
    t.SetPosition({at.x, at.y, 0});
  } else if (_state == State::Scale) {
    engine::Vector2 a = touchPosWorld - originPos, b = p - originPos;
    // Measured from where the press began, not from the last move, so errors do not add up: a
    // quarter turn counterclockwise from an originAngle of 30 gives 120.
    t.SetRotation(SignedAngle(a, b) + originAngle);
    if (originDistance <= 0) return;  // pressed on the pivot itself: no distance to compare with
    // Comes to the new distance over the old: from 2 to 3 is 1.5. It multiplies the scale at the
    // press, as using the current one would compound with each move.
    float factor = (Length(b) - originDistance) / originDistance + 1;
    t.localScale = SensibleScale({factor * originScale.x, factor * originScale.y, 0});
  }
}

void HomeItemController::OnTouchEnded() {
  Save();
  _state = State::None;
  // Set even if nothing moved; Step compares snapshots and drops a touch without effect.
  changed_ = true;
}

// --- storing and restoring -----------------------------------------------------------------

std::vector<HomeItemSerializedData> HomeItemController::Records() const {
  std::vector<HomeItemSerializedData> records;
  for (const auto& ref : items) {
    const HomeItem* item = ref.get();
    if (!item) continue;
    const engine::Transform& t = item->sceneObject().transform();
    HomeItemSerializedData record;
    record.position = t.position();
    record.rotation = {0, 0, t.rotation()};
    record.scale = t.localScale;
    record._type = item->_type;
    record._dollData = item->_dollData;
    record._itemData = item->_itemData;
    record.LayerIndex = item->LayerIndex;
    records.push_back(std::move(record));
  }
  return records;
}

void HomeItemController::Save() {
  // Once the room is left its list is empty, and a pause or lost focus in the editor would
  // otherwise overwrite the stored room with nothing.
  if (!homeItemData || !roomShown_) return;
  homeItemData->Save(Records());
}

// Empties the room on the stage only; what is stored stays until the next Save.
void HomeItemController::ClearData() {
  selectedItem = {};
  _state = State::None;
  for (const auto& ref : items)
    if (HomeItem* item = ref.get()) engine::Destroy(&item->sceneObject());
  items.clear();
}

void HomeItemController::LoadData() {
  engine::Log::Info("HomeItemController loaddata");
  ClearData();
  roomShown_ = true;
  if (!homeItemData) return;
  rebuilding_ = true;
  // A copy: placing does not touch the records, but a save during the rebuild would.
  const std::vector<HomeItemSerializedData> records = homeItemData->items;
  // The stored LayerIndex is not read back: AddItem numbers the items 0, 1, 2 as they come, so the
  // records' order alone decides who is in front, and a skipped record leaves no gap.
  for (const HomeItemSerializedData& record : records) {
    HomeItem* item = nullptr;
    if (record._type == ItemType::Character && record._dollData) {
      item = AddItem(*record._dollData);
    } else if (record._type != ItemType::Character && record._type != ItemType::Background && record._itemData) {
      // Every decoration the room places comes back (a background is the room's backdrop, not
      // a placed item): skipping emoticons and pets would lose them on the first return.
      item = AddItem(*record._itemData);
    }
    if (!item) continue;
    engine::Transform& t = item->sceneObject().transform();
    // Set after AddItem, so the stored pose replaces the one a newly placed item starts with.
    t.SetPosition(record.position);
    t.localScale = SensibleScale(record.scale);
    t.SetRotation(record.rotation.z);
  }
  rebuilding_ = false;
}

void HomeItemController::ResetHomeItemData() {
  ClearData();
  // Must precede Save, which stores nothing while the room is not shown.
  roomShown_ = true;
  Save();
  // Makes LateUpdate record the emptying as a step, so it can be undone.
  changed_ = true;
}

void HomeItemController::OnScreenChange(const Kova::Utilities::Notification&) {
  engine::Log::Info("HomeItemController OnScreenChange");
  if (!_gameState) return;
  if (_gameState->screen == GameScreen::Home) {
    LoadData();
  } else {
    LeaveRoom();
  }
  // Comes after the room has been loaded or emptied, so the new baseline is that state and undo
  // cannot reach back across a screen change.
  ForgetSteps();
}

void HomeItemController::LeaveRoom() {
  // The order matters: Save needs both the items and roomShown_, which the next two steps take
  // away.
  Save();
  // The editor and the show have the stage to themselves; the room comes back from storage.
  ClearData();
  roomShown_ = false;
}

void HomeItemController::OnCategoryChange(const Kova::Utilities::Notification&) {
  engine::Log::Info("HomeItemController OnCategoryChange");
  if (!_gameState || _gameState->screen != GameScreen::Home) return;
  const ItemCategoryData* category = _gameState->currentItemCategory;
  if (!category || category->type != ItemType::Character) Save();
}

void HomeItemController::OnApplicationPause(bool paused) {
  // The system may end a paused app without further notice, so the room is stored now.
  if (paused) Save();
}

void HomeItemController::OnApplicationFocus(bool focused) {
  if (!focused) Save();
}

// --- undo and redo -------------------------------------------------------------------------

HomeItemController::RoomState HomeItemController::Snapshot() const {
  // Two strings describe the room. text holds the records in order with their layers; layout has
  // the layers zeroed and the lines sorted, so it ignores who is in front. Bringing A in front of
  // B changes text but not layout, which is how Step tells a mere tap from a real change.
  RoomState state;
  state.items = Records();
  state.background = userSaveData ? userSaveData->userInfo.background.code : std::string();
  auto text = [](const HomeItemSerializedData& record) {
    // With the replace handler, invalid UTF-8 in a name or code is substituted; the default
    // handler would throw.
    return Kova::Json(record).dump(-1, ' ', false, Kova::Json::error_handler_t::replace);
  };
  std::vector<std::string> unordered;
  // Taken by value, so zeroing the layer leaves state.items intact for undo.
  for (HomeItemSerializedData record : state.items) {
    state.text += text(record) + "\n";
    record.LayerIndex = 0;
    unordered.push_back(text(record));
  }
  std::sort(unordered.begin(), unordered.end());
  for (const std::string& line : unordered) state.layout += line + "\n";
  state.text += state.background;
  state.layout += state.background;
  return state;
}

void HomeItemController::ForgetSteps() {
  history_.Clear();
  last_ = Snapshot();
  changed_ = false;
  ShowHistoryButtons();
}

// A change (or a background chosen) becomes one step once no finger is on the room, and the
// store follows it at once.
void HomeItemController::LateUpdate() {
  if (!roomShown_ || touchInRoom_) return;
  // The background is kept in userSaveData, so a new choice is noticed by comparing its code with
  // the last snapshot.
  const bool newBackground = userSaveData && userSaveData->userInfo.background.code != last_.background;
  if (changed_ || newBackground) Step();
}

void HomeItemController::Step() {
  changed_ = false;
  RoomState now = Snapshot();
  if (now.text == last_.text) return;
  if (now.layout == last_.layout) {
    // Only tapped: the item came to the front where it was. Stored, but not a step of its own.
    last_ = std::move(now);
    Save();
    return;
  }
  // The history receives the room as it was before the change, which is what undo must bring back;
  // last_ is refilled right after being moved from.
  history_.Record(std::move(last_));
  last_ = std::move(now);
  Save();
  ShowHistoryButtons();
}

void HomeItemController::Undo() {
  if (!roomShown_) return;
  // The history is given the room as it stands and may return nothing, in which case the room is
  // left alone.
  if (auto back = history_.Undo(Snapshot())) Apply(std::move(*back));
}

void HomeItemController::Redo() {
  if (!roomShown_) return;
  if (auto again = history_.Redo(Snapshot())) Apply(std::move(*again));
}

void HomeItemController::Apply(RoomState state) {
  // A placed doll comes back only while she is in the room or still a saved doll.
  auto owned = [this](const HomeItemSerializedData& record) {
    if (record._type != ItemType::Character || !record._dollData) return true;
    const std::string& uid = record._dollData->uid;
    for (const auto& ref : items)
      if (const HomeItem* item = ref.get(); item && item->_dollData && item->_dollData->uid == uid) return true;
    return userSaveData && std::any_of(userSaveData->dolls.begin(), userSaveData->dolls.end(),
                                       [&](const DollData& doll) { return doll.uid == uid; });
  };
  // Filtered before LoadData clears the list, because a doll deleted from the saved ones still
  // counts as owned while she stands in the room.
  std::erase_if(state.items, [&](const HomeItemSerializedData& record) { return !owned(record); });
  // With no item selected, a finger still down moves nothing in the rebuilt room.
  Deselected();
  // LoadData rebuilds from the store, so the state has to be written there first.
  if (homeItemData) homeItemData->Save(state.items);
  LoadData();
  if (userSaveData) userSaveData->RestoreBackground(state.background);
  // Taken afresh, since dropped dolls and renumbered layers can make the room differ from the
  // given state. It follows the background's return, or LateUpdate would take that for a new
  // choice and record it as a step.
  last_ = Snapshot();
  changed_ = false;
  ShowHistoryButtons();
}

void HomeItemController::ShowHistoryButtons() {
  if (engine::Button* undo = btnUndo.get()) undo->interactable = history_.CanUndo();
  if (engine::Button* redo = btnRedo.get()) redo->interactable = history_.CanRedo();
}
