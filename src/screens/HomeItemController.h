// The home room: places saved dolls and decorations, lets one finger move the selected item
// and the frame's handle turn and resize it, brings a tapped item to the front, deletes, and
// stores the room ("HomeItemData") whenever it may be left: at the end of each touch, on a
// change of screen or item category, on pause and on loss of focus. Coming back Home
// rebuilds the room from storage, renumbering the layers 0, 1, 2… in stored order; leaving
// Home stores the room and takes it off the stage.
// Undo and redo step back and forth over placing, moving, turning, resizing, deleting and
// clearing the room's items and its background; the store follows each step, a step never
// brings back a placed doll that is neither in the room nor a saved doll any more, and leaving
// the room forgets the steps.
// Used by the home screen's doll buttons, the item buttons and the screenshot panel.
// Rule: `items` is the back-to-front order; every change of a LayerIndex goes through
// HomeItem::OnReOrderLayer so the item's sprites follow.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/DollData.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "data/HomeItemData.h"
#include "data/IGameStageChangeHandler.h"
#include "data/ItemData.h"
#include "framework/NotificationHandlers.h"
#include "framework/UndoHistory.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "screens/HomeItem.h"

class HomeItemController : public engine::Component,
                           public IGameStageChangeHandler,
                           public Kova::Utilities::HandlerHost {
 public:
  enum class State { None = 0, Drag = 1, Scale = 2 };
  /// Makes a placed item as a child of `parent`, at the template's position.
  using ItemTemplate = std::function<HomeItem*(engine::SceneObject* parent)>;

  static constexpr std::string_view DeleteTag = "BtnDelete";
  static constexpr std::string_view ScaleTag = "BtnScale";
  /// How small and how large the handle may make an item (its local scale): an item shrunk
  /// to nothing could not be seen, yet it would still take the room's taps.
  static constexpr float MinScale = 0.25f;
  static constexpr float MaxScale = 4.0f;
  /// `scale` with x and y brought into MinScale..MaxScale (a stored 0 comes back as MinScale).
  static engine::Vector3 SensibleScale(engine::Vector3 scale);

  GameState* _gameState = nullptr;
  std::vector<engine::Ref<HomeItem>> items;
  std::shared_ptr<HomeItemData> homeItemData;
  engine::Ref<HomeItem> selectedItem;
  engine::Vector2 originPos;
  engine::Vector2 touchPosWorld;
  engine::Vector2 originScale;
  float originDistance = 0;
  float originAngle = 0;
  State _state = State::None;
  ItemTemplate dollContainerTemplate;
  ItemTemplate alphabetTemplate;
  /// The room's background lives in the player's data.
  UserSaveData* userSaveData = nullptr;
  /// Greyed while there is nothing to undo / redo; their keys work while they show.
  engine::Ref<engine::Button> btnUndo;
  engine::Ref<engine::Button> btnRedo;
  /// The steps kept; older ones are forgotten.
  static constexpr std::size_t StepLimit = 100;

  HomeItem* AddItem(const DollData& dollData);
  HomeItem* AddItem(const ItemData& itemData);
  /// Removes a placed item; an item no longer in the room is left alone (both the handle and
  /// the controller's own hit test may ask for the same delete).
  void DeleteItem(HomeItem* item);
  void Deselected();
  /// The doll a photo of the room carries: the frontmost placed doll, which is the one the
  /// player placed or picked up last (both bring a doll to the front), or the only one.
  /// Nothing when no doll is placed.
  const DollData* FrontDoll() const;
  void ResetHomeItemData();
  void Undo();
  void Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  /// Rebuilds the room from the stored records.
  void LoadData();
  /// Writes the room as it is now. Does nothing until the room has been built from storage
  /// (nor after it was left), so an empty room never overwrites the stored one.
  void Save();

  void OnScreenChange(const Kova::Utilities::Notification& notification) override;
  void OnCategoryChange(const Kova::Utilities::Notification& notification) override;
  bool CallHandler(std::string_view handler, const Kova::Utilities::Notification& notification) override;

  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  /// Signed angle in degrees from `a` to `b` (counter-clockwise positive); 0 for a null vector.
  static float SignedAngle(engine::Vector2 a, engine::Vector2 b);

 private:
  /// The room as one step keeps it: what Save stores, the background, and both as text to compare.
  struct RoomState {
    std::vector<HomeItemSerializedData> items;
    std::string background;
    std::string text;     // everything, to tell whether anything changed
    std::string layout;   // the same without the drawing order, which a tap alone changes
  };
  HomeItem* Place(const ItemTemplate& make);
  std::vector<HomeItemSerializedData> Records() const;
  RoomState Snapshot() const;
  void Step();
  void Apply(RoomState state);
  void ForgetSteps();
  void ShowHistoryButtons();
  int TopLayer() const;
  void Selected(HomeItem* item);
  void RemoveItemFromList(HomeItem* item);
  void ClearData();
  void LeaveRoom();
  void OnTouchBegan(engine::Vector2 reference);
  void OnTouchMoved(engine::Vector2 reference);
  void OnTouchEnded();
  engine::Vector2 ToWorld(engine::Vector2 reference) const;

  // The touch began in the room (not on the interface), so its moves and its end are ours.
  bool touchInRoom_ = false;
  // The room on screen is the stored one (built by LoadData); only then may it be stored.
  bool roomShown_ = false;
  long deletedFrame_ = -1;
  Kova::Utilities::UndoHistory<RoomState> history_{StepLimit};
  RoomState last_;
  // Something changed the room since the last step; it becomes one when no touch is under way.
  bool changed_ = false;
  bool rebuilding_ = false;
};
