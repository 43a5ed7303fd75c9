// The show preview of a saved doll: the show's picture behind the doll in its outfit.
// Used by the feed and the show result. Rule: the doll is drawn from the record given.
#pragma once

#include "data/DollData.h"
#include "doll/Doll.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class DollShowRender : public engine::Component {
 public:
  engine::Ref<engine::Image> background;
  engine::Ref<Doll> dollShow;

  void InitDollShow(const DollData& dollData, const engine::Sprite& image) {
    if (engine::Image* bg = background.get()) bg->sprite = image;
    if (Doll* doll = dollShow.get()) doll->Init(dollData);
  }
};
