/*
 * Builds a page for trying out each kind of ad, together with the services those ads run on. A
 * button click calls a DemoAdsPanel method, which asks AdsManager for an ad; what becomes of it
 * comes back later as notifications, and their handlers rewrite the matching status label. The
 * panel sits on the page's root, and opening or closing the page only switches the content below
 * that root. The services are created before the panel, because the panel's Start looks up the
 * manager's notification center.
 */
#include "scenes/DemoAdsPage.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/SelectModeNativeAd.h"
#include "platform/input/BoxCollider2D.h"
#include "framework/NotificationCenter.h"
#include "framework/ads/AdReportInfo.h"
#include "framework/ads/IAdsManagerObserver.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "scenes/Scenes.h"
#include "scenes/ScreenKit.h"
#include "scenes/UiBuild.h"
#include "services/analytics/GAManager.h"
#include "services/analytics/GAPropertity.h"
#include "services/consent/ConsentFlow.h"
#include "services/firebase/FirebaseManager.h"

namespace scenes {

namespace {

using Kova::AdsManager::AdReportInfo;
using Kova::AdsManager::AdsManager;
using Kova::Utilities::Notification;

// Error code of a failed load or show as label text. A code of 3 makes the caller's label read
// "Interstitial: failed (3)"; a notification with no report, or a report with no error info, gives
// "?" instead.
std::string Code(const Notification& n) {
  const auto* report = n.Data<AdReportInfo>();
  return report && report->errorInfo ? std::to_string(report->errorInfo->Code) : "?";
}

// Keeps the page's labels in step with the ads manager's events and runs its buttons.
class DemoAdsPanel : public engine::Component, public Kova::AdsManager::IAdsManagerObserver {
 public:
  engine::Ref<engine::SceneObject> page;
  engine::Ref<engine::Text> status, inter, rewarded, appOpen, rewards;
  engine::Ref<Kova::AdsManager::SelectModeNativeAd> nativeView;
  // Rewards granted since this panel was created; it starts from 0 again with every new panel, as
  // nothing here saves it.
  int granted = 0;

  // Subscribes the panel to the 17 events it has handlers for. An event left out of this list
  // would not reach its handler, so a new handler needs its name added here as well.
  void Start() override {
    auto* center = AdsManager::NotificationCenter();
    // Without a notification center there is nothing to subscribe to: the buttons still call the
    // ads manager, but the labels then change only through the "not ready" texts and granted
    // rewards.
    if (!center) return;
    for (auto name : {Events::OnAdsManagerReady, Events::OnInterAdLoadSuccess, Events::OnInterAdLoadFailed,
                      Events::OnInterAdShowSuccess, Events::OnInterAdShowFailed, Events::OnInterAdClosed,
                      Events::OnRewardedAdLoadSuccess, Events::OnRewardedAdLoadFailed, Events::OnRewardedAdShowSuccess,
                      Events::OnRewardedAdShowFailed, Events::OnRewardedAdClosed, Events::OnRewardedAdNotAvailable,
                      Events::OnAppOpenAdLoadSuccess, Events::OnAppOpenAdLoadFailed, Events::OnAppOpenAdShowSuccess,
                      Events::OnAppOpenAdShowFailed, Events::OnAppOpenAdClose})
      center->AddObserver(this, name);
  }

  void Open(bool open) {
    // Only the content object is switched. The panel's own object is its parent and stays active,
    // so labels keep changing behind a closed page and are up to date when it opens.
    if (auto* p = page.get()) p->SetActive(open);
  }
  void ShowInterstitial() {
    // A false result means no ad was started, so the label is set here. On true the label is left
    // alone and the show and close events update it.
    if (!AdsManager::ShowInterAd("DemoInterstitial")) Set(inter, "Interstitial: not ready");
  }
  void ShowRewarded() {
    engine::Ref<DemoAdsPanel> self(this);
    // The reward comes through this callback and not through OnRewardedAdClosed, so closing an ad
    // does not count as a reward by itself. The callback can run well after the click, which is
    // why it holds a Ref and checks it before granting.
    AdsManager::ShowRewardedAd("DemoReward", [self] {
      if (auto* panel = self.get()) panel->Grant();
    });
  }
  // The policy's rule, kept here too: the banner and the MREC are never up together.
  void ShowBanner() {
    AdsManager::ShowBanner(true);
    AdsManager::ShowMRec(false);
  }
  void ShowMRec() {
    AdsManager::ShowMRec(true);
    AdsManager::ShowBanner(false);
  }
  void HideViews() {
    AdsManager::ShowBanner(false);
    AdsManager::ShowMRec(false);
    // The native ad is a view in this page's own layout, so it is hidden by deactivating its
    // object, while the banner and the MREC are switched off through the manager.
    if (auto* view = nativeView.get()) view->sceneObject().SetActive(false);
  }
  void ShowNative() {
    // Hands the prepared view to the manager and does not activate it here; the frame stays as it
    // is until the manager deals with it.
    if (auto* view = nativeView.get()) AdsManager::ShowNativeAd(view);
  }
  void ShowAppOpen() {
    if (!AdsManager::ShowAppOpenAd()) Set(appOpen, "App-open: not ready");
  }

  // The handlers from here on replace the whole text of their label, so a label tells only the
  // latest event of its ad kind. Those for failures add the code from the report.
  void OnAdsManagerReady(const Notification&) override { Set(status, "Ads ready"); }
  void OnInterAdLoadSuccess(const Notification&) override { Set(inter, "Interstitial: ready"); }
  void OnInterAdLoadFailed(const Notification& n) override { Set(inter, "Interstitial: failed (" + Code(n) + ")"); }
  void OnInterAdShowSuccess(const Notification&) override { Set(inter, "Interstitial: on screen"); }
  void OnInterAdShowFailed(const Notification& n) override { Set(inter, "Interstitial: not shown (" + Code(n) + ")"); }
  void OnInterAdClosed(const Notification&) override { Set(inter, "Interstitial: closed"); }
  void OnRewardedAdLoadSuccess(const Notification&) override { Set(rewarded, "Rewarded: ready"); }
  void OnRewardedAdLoadFailed(const Notification& n) override { Set(rewarded, "Rewarded: failed (" + Code(n) + ")"); }
  void OnRewardedAdShowSuccess(const Notification&) override { Set(rewarded, "Rewarded: on screen"); }
  void OnRewardedAdShowFailed(const Notification& n) override { Set(rewarded, "Rewarded: not shown (" + Code(n) + ")"); }
  void OnRewardedAdClosed(const Notification&) override { Set(rewarded, "Rewarded: closed"); }
  void OnRewardedAdNotAvailable(const Notification&) override { Set(rewarded, "Rewarded: not available"); }
  void OnAppOpenAdLoadSuccess(const Notification&) override { Set(appOpen, "App-open: ready"); }
  void OnAppOpenAdLoadFailed(const Notification& n) override { Set(appOpen, "App-open: failed (" + Code(n) + ")"); }
  void OnAppOpenAdShowSuccess(const Notification&) override { Set(appOpen, "App-open: on screen"); }
  void OnAppOpenAdShowFailed(const Notification& n) override { Set(appOpen, "App-open: not shown (" + Code(n) + ")"); }
  void OnAppOpenAdClose(const Notification&) override { Set(appOpen, "App-open: closed"); }

 private:
  // The reward of a watched rewarded ad, counted as the game counts every granted reward.
  void Grant() {
    // The counter goes up first so that the log, the label and the analytics property carry the
    // same total: the third reward sends 3, not an increment of 1.
    ++granted;
    engine::Log::Info("DemoAdsPanel: reward " + std::to_string(granted));
    Set(rewards, "Rewards: " + std::to_string(granted));
    Kova::Firebase::Analytics::GAManager::SetUserProperty(GAPropertity::count_rewarded_ad_viewed, granted);
  }
  static void Set(const engine::Ref<engine::Text>& label, const std::string& text) {
    // A label that is not set is skipped, so a handler may run whatever the state of the page's
    // labels.
    if (auto* t = label.get()) t->text = text;
  }
};

constexpr engine::Color kPage = Hex(0xFFF7FB);

engine::Text* Line(const char* name, engine::SceneObject* page, float top, const std::string& text, float size = 44) {
  // `top` is a distance down from the page's top edge, while y grows upwards, hence the minus: a
  // top of 230 becomes y -230. The status lines are 90 apart and 80 high, which leaves 10 between
  // them.
  return AddLabel(Place(name, page, {0.5f, 1}, {900, 80}, {0, -top}), text, size, palette::Ink,
                  engine::TextAnchor::MiddleLeft);
}

void OnClick(engine::Button* button, DemoAdsPanel* panel, void (DemoAdsPanel::*action)()) {
  // The listener keeps a Ref and the member pointer, not the raw panel, and looks the panel up on
  // every click; if it is gone, the click does nothing.
  engine::Ref<DemoAdsPanel> ref(panel);
  button->onClick.AddListener([ref, action] {
    if (auto* p = ref.get()) (p->*action)();
  });
}

// A part of the native view that the ad service attributes touches to.
template <class T>
T* Attributed(T* part) {
  // Adds a collider and returns the same part, so the call can wrap the expression that builds the
  // part. The `template` keyword is needed because the type of `part` depends on T.
  part->sceneObject().template AddComponent<engine::BoxCollider2D>();
  return part;
}

// The native ad's own layout, as a screen would lay it out; hidden until an ad is rendered.
Kova::AdsManager::SelectModeNativeAd* BuildNativeView(engine::SceneObject* page) {
  auto* frame = Place("NativeAd", page, {1, 1}, {500, 430}, {-40, -210});
  kit::Rounded(frame, palette::Lilac, 34);
  auto* face = Fill("Face", &frame->sceneObject());
  // Ten less than the frame both ways: 490 by 420 inside 500 by 430, so the lilac frame shows as a
  // thin rim around the white face.
  face->sizeDelta = {-10, -10};
  kit::Rounded(face, engine::Color::White(), 30);
  auto* view = frame->sceneObject().AddComponent<Kova::AdsManager::SelectModeNativeAd>();
  auto* faceObject = &face->sceneObject();
  view->icon = Attributed(AddPanel(Place("Icon", faceObject, {0, 1}, {150, 150}, {20, -20}), engine::Color::White()));
  view->adChoises = Attributed(AddPanel(Place("AdChoices", faceObject, {1, 1}, {44, 44}, {-12, -12}), engine::Color::White()));
  // The texts of the native view start empty; the view's fields are how the ad's own texts find
  // their labels.
  view->headline = Attributed(AddLabel(Place("Headline", faceObject, {0, 1}, {290, 90}, {185, -30}), "", 38, palette::Ink,
                                       engine::TextAnchor::MiddleLeft, true));
  view->advertiser = Attributed(AddLabel(Place("Advertiser", faceObject, {0, 1}, {290, 50}, {185, -120}), "", 30,
                                         palette::Rose, engine::TextAnchor::MiddleLeft));
  view->bodyText = Attributed(AddLabel(Place("Body", faceObject, {0.5f, 1}, {450, 110}, {0, -185}), "", 32, palette::Ink,
                                       engine::TextAnchor::UpperLeft));
  auto* action = Attributed(MakePillButton("CallToAction", faceObject, {0.5f, 0}, {300, 90}, {0, 20}, "", palette::Rose,
                                           engine::Color::White()));
  view->callToAction = action;
  // The button's caption is looked up by the child name "Label" and used without a check, so this
  // name must match the one MakePillButton gives it.
  view->callToActionText = action->sceneObject().Find("Label")->GetComponent<engine::Text>();
  frame->sceneObject().SetActive(false);
  return view;
}

// The services the ads need when the demo runs without the start-up scene.
void CreateAdsServices() {
  engine::SceneObject::Create("ConsentFlow")->AddComponent<Kova::ConsentFlow::ConsentFlow>();
  CreateConsentDialog();
  engine::SceneObject::Create("FirebaseManager")->AddComponent<Kova::Firebase::FirebaseManager>();
  // The center has to exist before the next call, which hands it to the ads manager.
  auto* center = engine::SceneObject::Create("AdsNotificationCenter")->AddComponent<Kova::Utilities::NotificationCenter>();
  CreateAdsManager(engine::SceneObject::Create("AdsManager"), center);
}

}  // namespace

void BuildDemoAdsPage(engine::SceneObject& demoCanvas) {
  CreateAdsServices();
  auto* root = engine::CreateUIObject("AdsPage", nullptr);
  root->Stretch();
  root->sceneObject().AddComponent<engine::Canvas>()->sortingOrder = 10;
  // The panel stays awake on the root to hear the ads while the page is closed.
  auto* panel = root->sceneObject().AddComponent<DemoAdsPanel>();
  auto* content = Fill("Content", &root->sceneObject());
  AddPanel(content, kPage);
  engine::SceneObject* page = &content->sceneObject();
  panel->page = page;

  AddLabel(Place("Title", page, {0.5f, 1}, {900, 120}, {0, -80}), "House ads", 80, palette::Rose,
           engine::TextAnchor::MiddleCenter, true);
  panel->status = Line("AdsStatus", page, 230, "Ads starting...");
  panel->inter = Line("InterStatus", page, 320, "Interstitial: loading");
  panel->rewarded = Line("RewardedStatus", page, 410, "Rewarded: loading");
  panel->appOpen = Line("AppOpenStatus", page, 500, "App-open: loading");
  panel->rewards = Line("RewardsLabel", page, 600, "Rewards: 0", 56);

  // Everything stays above the MREC's place along the bottom edge (its lowest 750 pixels).
  const engine::Vector2 size{760, 100};
  // Button rows sit 115 apart at a height of 100, leaving gaps of 15. The four small buttons below
  // are 225 wide with centres 240 apart, which gives the same gap sideways.
  OnClick(MakePillButton("BtnInterstitial", page, {0.5f, 1}, size, {0, -690}, "Interstitial", palette::Rose,
                         engine::Color::White()),
              panel, &DemoAdsPanel::ShowInterstitial);
  OnClick(MakePillButton("BtnRewarded", page, {0.5f, 1}, size, {0, -805}, "Rewarded", palette::Rose, engine::Color::White()),
              panel, &DemoAdsPanel::ShowRewarded);
  OnClick(MakePillButton("BtnAppOpen", page, {0.5f, 1}, size, {0, -920}, "App-open", palette::Lilac, engine::Color::White()),
              panel, &DemoAdsPanel::ShowAppOpen);
  const engine::Vector2 small{225, 100};
  OnClick(MakePillButton("BtnBanner", page, {0.5f, 1}, small, {-360, -1040}, "Banner", palette::Lilac, engine::Color::White()),
              panel, &DemoAdsPanel::ShowBanner);
  OnClick(MakePillButton("BtnMRec", page, {0.5f, 1}, small, {-120, -1040}, "MREC", palette::Lilac, engine::Color::White()),
              panel, &DemoAdsPanel::ShowMRec);
  OnClick(MakePillButton("BtnNative", page, {0.5f, 1}, small, {120, -1040}, "Native", palette::Lilac, engine::Color::White()),
              panel, &DemoAdsPanel::ShowNative);
  OnClick(MakePillButton("BtnHideViews", page, {0.5f, 1}, small, {360, -1040}, "Hide", palette::Card, palette::Ink),
              panel, &DemoAdsPanel::HideViews);
  panel->nativeView = BuildNativeView(page);
  auto* back = MakePillButton("BtnBack", page, {0, 1}, {200, 100}, {30, -40}, "Back", palette::Card, palette::Ink);
  engine::Ref<DemoAdsPanel> ref(panel);
  back->onClick.AddListener([ref] {
    if (auto* p = ref.get()) p->Open(false);
  });
  // Closed once everything is built; the panel on the root is not affected.
  page->SetActive(false);

  // This button goes on the demo's canvas and not on the page, so it can be reached while the page
  // is hidden.
  auto* open = MakePillButton("BtnAds", &demoCanvas, {0, 0}, {460, 90}, {90, 20}, "Ads page", palette::Lilac,
                              engine::Color::White());
  open->onClick.AddListener([ref] {
    if (auto* p = ref.get()) p->Open(true);
  });
}

}  // namespace scenes
