// One round swatch of the colour palette: tinted with its colour, and a click recolours the
// part of the current dress category (both hair layers for hair; the same colour again
// returns the part to white). Its ring shows while the part wears its colour, so the colour
// in use is marked however it was chosen (a tap, a random dress, a reset); with colour names
// on, the marked swatch also shows its colour's name under it. The white swatch shows the
// colour white gives the worn item: the one it was designed in. Made by ChooseColorPanel.
// Rule: it changes the doll only through the save data.
#pragma once

#include <string>

#include "data/UserSaveData.h"
#include "framework/ComfortSettings.h"
#include "framework/ColorJsonConverter.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "startup/SoundManager.h"

class BtnColorItem : public engine::Component {
 public:
  UserSaveData* _userSaveData = nullptr;
  engine::Ref<engine::Image> _image;
  engine::Color _color = engine::Color::White();
  /// Shown while this colour is the current part's.
  engine::Ref<engine::Image> ring;
  /// The colour's name, shown with the ring while colour names are on.
  engine::Ref<engine::Text> caption;

  void SetData(engine::Color color, const std::string& name = {}) {
    _color = color;
    if (engine::Image* image = _image.get()) image->color = color;
    if (engine::Text* text = caption.get()) text->text = name;
  }
  void OnClick() {
    if (_userSaveData) _userSaveData->SetDress(_color);
    Kova::Scripts::SoundManager::PlaySfx(Sfx::Colour);
  }
  /// The current dress category's part wears this colour (compared as stored, 8 bits a channel).
  bool InUse() const {
    const DollItemData* part = CurrentPart();
    return part && Kova::ColorJsonConverter::Write(part->color) == Kova::ColorJsonConverter::Write(_color);
  }
  /// What the swatch shows: its colour, or for white the worn item's own colour.
  engine::Color Shown() const {
    if (_color != engine::Color::White()) return _color;
    const DollItemData* part = CurrentPart();
    const DressDataRef worn = part && _userSaveData->dressDb ? _userSaveData->dressDb->Find(part->code) : nullptr;
    return worn ? worn->color : _color;
  }
  void LateUpdate() override {
    const bool inUse = InUse();
    if (engine::Image* mark = ring.get()) Show(mark->sceneObject(), inUse);
    if (engine::Text* text = caption.get())
      Show(text->sceneObject(), inUse && !text->text.empty() && Kova::ComfortSettings::On(Kova::Comfort::ColourNames));
    if (engine::Image* image = _image.get()) image->color = Shown();
  }

 private:
  static void Show(engine::SceneObject& object, bool shown) {
    if (object.activeSelf() != shown) object.SetActive(shown);
  }
  const DollItemData* CurrentPart() const {
    if (!_userSaveData || !_userSaveData->_gameState) return nullptr;
    const DressCategoryData* category = _userSaveData->_gameState->currentDressCategory;
    return category ? _userSaveData->currentDoll.Slot(category->type) : nullptr;
  }
};
