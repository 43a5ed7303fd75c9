// Marks a popup that covers the screen in front: while its object is shown the ad policy
// keeps the MREC hidden (MySimpleAdController::CoverMRec), and lets it back when it goes.
// Put on the popup's root by the popup templates.
// Rule: every cover counted while shown is released once, when hidden or destroyed.
#pragma once

#include "platform/core/Component.h"

namespace Kova::AdsManager {

class MRecCover : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool counted_ = false;
};

}  // namespace Kova::AdsManager
