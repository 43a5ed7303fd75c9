// The native ad view of the mode-choice panel: its images and rating are left as laid out.
#pragma once

#include "ads/NativeAdView.h"

namespace Kova::AdsManager {

class SelectModeNativeAd : public NativeAdView {
 public:
  void ImageViewRender() override {}
  void RatingViewRender() override {}
};

}  // namespace Kova::AdsManager
