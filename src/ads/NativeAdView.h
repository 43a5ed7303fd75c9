// Draws a loaded native ad into a screen's own views (icon, headline, AdChoices logo, call to
// action, images, optional advertiser / body / store / price labels and rating) and registers
// each with the mobile-ads service so touches and impressions are attributed. On its first
// frame it checks that each registered view carries its touch collider (BoxCollider2D).
// Rule: main thread; holds at most one ad, destroyed when replaced or with the view.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/sdk/MobileAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kova::AdsManager {

class NativeAdView : public engine::Component {
 public:
  std::shared_ptr<engine::sdk::NativeAd> _nativeAd;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> headline;
  engine::Ref<engine::Image> adChoises;
  engine::Ref<engine::Button> callToAction;
  engine::Ref<engine::Text> callToActionText;
  std::vector<engine::Ref<engine::SceneObject>> imageViews;
  engine::Ref<engine::Text> advertiser;
  engine::Ref<engine::Text> bodyText;
  engine::Ref<engine::Text> store;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::SceneObject> ratingView;

  virtual void ImageViewRender() = 0;
  virtual void RatingViewRender() = 0;

  /// Renders and registers `ad`; throws RegisterNativeAdviewException naming the first part
  /// the service refused (the parts after it are left as they were).
  void AdRender(std::shared_ptr<engine::sdk::NativeAd> ad);
  void DestroyAd();

  void Start() override;
  void OnDestroy() override { DestroyAd(); }
};

}  // namespace Kova::AdsManager
