// One round swatch of the colour palette: tinted with its colour, and a click recolours the
// part of the current dress category (both hair layers for hair; the same colour again
// returns the part to white). Made by ChooseColorPanel. Rule: it changes the doll only
// through the save data.
#pragma once

#include "data/UserSaveData.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class BtnColorItem : public engine::Component {
 public:
  UserSaveData* _userSaveData = nullptr;
  engine::Ref<engine::Image> _image;
  engine::Color _color = engine::Color::White();

  void SetData(engine::Color color) {
    _color = color;
    if (engine::Image* image = _image.get()) image->color = color;
  }
  void OnClick() {
    if (_userSaveData) _userSaveData->SetDress(_color);
  }
};
