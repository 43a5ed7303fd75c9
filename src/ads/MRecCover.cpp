/*
 * Turns a popup's enable and disable into paired calls on the ad policy's count of MREC covers.
 */
#include "ads/MRecCover.h"

#include "ads/MySimpleAdController.h"

namespace Kova::AdsManager {

void MRecCover::OnEnable() {
  MySimpleAdController* policy = MySimpleAdController::Find();
  if (!policy) return;
  counted_ = true;
  policy->CoverMRec(true);
}

void MRecCover::OnDisable() {
  // An enable that found no policy added nothing, so there is nothing to release.
  if (!counted_) return;
  counted_ = false;
  if (MySimpleAdController* policy = MySimpleAdController::Find()) policy->CoverMRec(false);
}

}  // namespace Kova::AdsManager
