// Base of every part holder ("path") of the doll: what shows the part now (`item`: a
// skeleton instance, or the path's own sprite renderer) and which catalogue item that is
// (`dressData`). One path component per child object of the doll; used by Doll.
// Rule: change a path only through Doll's update operations.
#pragma once

#include "data/DressData.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

template <class TItem>
class DollPathT : public engine::Component {
 public:
  engine::Ref<TItem> item;
  DressDataRef dressData;

  virtual void SetColor(engine::Color color) = 0;

  /// The colour the part shows for a saved colour: white (none picked) shows the item in the
  /// colour it was designed in, any other colour replaces it.
  engine::Color ShownColor(engine::Color color) const {
    return color == engine::Color::White() && dressData ? dressData->color : color;
  }

  /// Bumped by every change of the path: an asynchronous load that completes after a newer
  /// change is dropped, so the latest request wins.
  int changeCount = 0;
};
