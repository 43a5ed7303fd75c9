// The colour palette: one swatch per colour of the list, in list order, made once on the
// panel's first frame. Reused by the doll editor and the show dress-up.
// Rule: the palette is never rebuilt; RightLayout shows and hides it.
#pragma once

#include <cstddef>
#include <functional>

#include "data/UserSaveData.h"
#include "doll/BtnColorItem.h"
#include "doll/ListColor.h"
#include "platform/core/Component.h"

class ChooseColorPanel : public engine::Component {
 public:
  const ListColor* colorList = nullptr;
  UserSaveData* userSaveData = nullptr;
  std::function<BtnColorItem*(engine::SceneObject* parent)> choseColorButtonTemplate;
  engine::Ref<engine::SceneObject> viewContent;

  void Start() override {
    if (!colorList || !choseColorButtonTemplate || !viewContent) return;
    for (std::size_t i = 0; i < colorList->colors.size(); ++i) {
      BtnColorItem* swatch = choseColorButtonTemplate(viewContent.get());
      if (!swatch) continue;
      swatch->_userSaveData = userSaveData;
      swatch->SetData(colorList->colors[i], colorList->NameOf(i));
    }
  }
};
