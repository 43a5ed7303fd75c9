// The ads manager's home: the manager and, on a hidden child, the mediation over the ad
// service with the game's unit ids (the house network's own on the desktop) and the native-ad
// adapter; and the home of the game's ad policy with its ad-loading notice.
#include "ads/AdmobNativeAdsAdapter.h"
#include "ads/AdsManager.h"
#include "ads/MaxMediation.h"
#include "ads/MySimpleAdController.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toast.h"
#include "scenes/ScreenKit.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

namespace scenes {

engine::SceneObject* CreateAdsManager(engine::SceneObject* home, Kova::Utilities::NotificationCenter* adsCenter) {
  auto* manager = home->AddComponent<Kova::AdsManager::AdsManager>();
  manager->_notificationCenter = adsCenter;
  auto* mediationObject = engine::SceneObject::Create("MaxMediation", home);
  mediationObject->SetActive(false);
  auto* mediation = mediationObject->AddComponent<Kova::AdsManager::MaxMediation>();
  mediation->sdkKey = "pinafore-house-ads";
  mediation->androidAppOpenAdUnitId = mediation->iosAppOpenAdUnitId = "house-appopen";
  mediation->androidBannerAdUnitId = mediation->iosBannerAdUnitId = "house-banner";
  mediation->androidInterAdUnitId = mediation->iosInterAdUnitId = "house-inter";
  mediation->androidMRecAdUnitId = mediation->iosMRecAdUnitId = "house-mrec";
  mediation->androidRewardedAdUnitId = mediation->iosRewardedAdUnitId = "house-rewarded";
  // The banner and the MREC both sit on the bottom edge: the screens keep their controls out of
  // its lowest 160 (banner) or 750 (MREC) reference pixels (assets/README.md).
  mediation->bannerPosition = engine::sdk::AdViewPosition::BottomCenter;
  mediation->mRecPosition = engine::sdk::AdViewPosition::BottomCenter;
  manager->adsMediation = mediation;
  // Native ads from the mobile-ads service; the manager shows the adapter once consent is given.
  auto* nativeObject = engine::SceneObject::Create("AdmobNativeAdsAdapter", home);
  nativeObject->SetActive(false);
  auto* native = nativeObject->AddComponent<Kova::AdsManager::AdmobNativeAdsAdapter>();
  native->androidNativeAdUnitId = native->iosNativeAdUnitId = "house-native";
  manager->_admobNativeAdsAdapter = native;
  return home;
}

namespace {

// Above the game and its popups, under the ads: it announces the ad that follows, and blocks
// the game meanwhile so no tap meant for the game lands as the ad comes up.
constexpr int kNoticeSortingOrder = 990;
constexpr double kNoticeFadeSeconds = 0.25;
constexpr double kNoticeSeconds = 1;

// The "an ad is coming" notice and the animation that brings it in and holds it.
engine::FeedbackPlayer* BuildLoadingNotice(Kova::AdsManager::MySimpleAdController& policy) {
  auto* root = engine::CreateUIObject("AdLoadingNotice", nullptr);
  root->Stretch();
  root->sceneObject().AddComponent<engine::Canvas>()->sortingOrder = kNoticeSortingOrder;
  engine::DontDestroyOnLoad(&root->sceneObject());
  auto* group = root->sceneObject().AddComponent<engine::CanvasGroup>();
  root->sceneObject().AddComponent<engine::Toast>();  // the game's own toast gives way to it
  AddPanel(Fill("Backdrop", &root->sceneObject()), HexA(0x3A1F3566));
  auto* card = Place("Card", &root->sceneObject(), {0.5f, 0.5f}, {800, 200});
  kit::Rounded(card, palette::Card, 48);
  auto* badge = Place("AdBadge", &card->sceneObject(), {0, 0.5f}, {120, 120}, {50, 0});
  kit::Circle(badge, palette::Rose);
  AddLabel(Fill("Label", &badge->sceneObject()), "Ad", 48, engine::Color::White(), engine::TextAnchor::MiddleCenter,
           true);
  AddLabel(Place("Text", &card->sceneObject(), {1, 0.5f}, {580, 140}, {-30, 0}), "An ad is coming…", 50,
           palette::Ink, engine::TextAnchor::MiddleLeft, true);
  auto* player = root->sceneObject().AddComponent<engine::FeedbackPlayer>();
  player->Add(engine::AlphaFeedback(*group, 0, 1, {.duration = kNoticeFadeSeconds}));
  player->Add(engine::ScaleFeedback(card->sceneObject(), {0.9f, 0.9f, 1}, {1, 1, 1}, {.duration = kNoticeFadeSeconds}));
  // Held in full for the rest of its moment, so the player has time to read it.
  player->Add(engine::AlphaFeedback(*group, 1, 1, {.duration = kNoticeSeconds - kNoticeFadeSeconds,
                                                    .delay = kNoticeFadeSeconds}));
  root->sceneObject().SetActive(false);
  policy.loadingNotice = &root->sceneObject();
  return player;
}

}  // namespace

engine::SceneObject* CreateAdPolicy(engine::SceneObject* home) {
  auto* policy = home->AddComponent<Kova::AdsManager::MySimpleAdController>();
  policy->feedbacks = BuildLoadingNotice(*policy);
  return home;
}

}  // namespace scenes
