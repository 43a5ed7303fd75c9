/*
 * Connects the ad-mediation service to the callback sets that the rest of the game listens to.
 * Initialize subscribes the relays through SetupAds and then starts the service, whose answer
 * reaches OnSdkInitialized on the main thread: success creates the banner and MREC views, failure
 * schedules another start. Service events are copied, posted to the main thread and fired there on
 * the callback set of their kind. Full-screen kinds are loaded and shown by unit id, while the
 * banner and MREC are shown or hidden, with a remembered wish that bridges the time before their
 * views exist.
 */
#include "ads/MaxMediation.h"

#include <algorithm>
#include <string>

#include "ads/AdsManager.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/ads/AdRecordConversions.h"
#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"
#include "services/consent/ConsentFlow.h"

namespace Kova::AdsManager {

namespace sdk = engine::sdk;
using Utilities::MainThreadDispatcher;

namespace {

sdk::AdMediation& Service() { return sdk::GetAdMediation(); }

// Runs `work` on the main thread while the mediation still exists.
template <class Work>
void OnMainThread(const engine::Ref<MaxMediation>& self, Work work) {
  // The reference is checked when the work runs, not when it is posted, because the component can
  // be destroyed between the two; the work is then dropped.
  MainThreadDispatcher::RunOnMainThread([self, work = std::move(work)] {
    if (MaxMediation* live = self.get()) work(*live);
  });
}

}  // namespace

void MaxMediation::Initialize(std::function<void()> callback) {
  Service().SetSdkKey(sdkKey);
  // The consent flow has completed by now; a player who declined personalised ads gets
  // non-personalised requests only, and a change from the privacy options applies from the
  // service's next request of every kind.
  ApplyConsent();
  // Held as a Ref rather than a bare this, since the listeners below can be called after the
  // component is gone.
  engine::Ref<MaxMediation> self(this);
  ConsentFlow::ConsentFlow::AddOnPrivacyChoiceListener([self] {
    if (MaxMediation* live = self.get()) live->ApplyConsent();
  });
  // Comes before InitializeSdk so that the unit ids are chosen and the relays are subscribed when
  // the first answer arrives. It must run once only: a second call would add every relay again and
  // each event would fire twice.
  SetupAds();
  // This subscription serves the later starts too, so StartAgainLater need only call
  // InitializeSdk.
  Service().OnSdkInitializedEvent.Add([self, callback](const sdk::MediationSdkConfiguration& configuration) {
    // Only the success flag is copied out, as the configuration is a reference from the service's
    // own call.
    OnMainThread(self, [callback, ok = configuration.isSuccessfullyInitialized](MaxMediation& m) {
      m.StartRoutine(m.OnSdkInitialized(callback, ok));
    });
  });
  Service().InitializeSdk();
}

// Reads the choice afresh on each call, so the start and the privacy listener share one path.
void MaxMediation::ApplyConsent() {
  const bool personalised = sdk::GetConsent().CanShowPersonalizedAds();
  engine::Log::Info(std::string("AdsMediation: personalised ads ") + (personalised ? "allowed" : "declined") +
                    "; the next requests carry it");
  Service().SetHasUserConsent(personalised);
}

engine::Routine MaxMediation::OnSdkInitialized(std::function<void()> callback, bool initialised) {
  // A further answer after a successful start is ignored; otherwise both views would be created
  // twice.
  if (started_) co_return;
  if (initialised) {
    engine::Log::Info("AdsMediation: MAX SDK Initialized");
    started_ = true;
    CreateBannerView();
    CreateMRecView();
    // Repeats a show request made before the view existed.
    if (bannerWanted_) ShowBanner(true);
    if (mrecWanted_) ShowMRec(true);
  } else {
    // Counted before the wait is worked out, so the first failure gives exponent 0.
    ++failedStarts_;
    StartRoutine(StartAgainLater());
  }
  // Runs after the views are created on success, so the callback may ask for them. A later retry
  // finds answered_ set and does not run it again.
  if (!answered_ && callback) callback();
  answered_ = true;
}

engine::Routine MaxMediation::StartAgainLater() {
  constexpr int kMaxExponent = 6;
  // Doubles with each failure up to a cap: failure 1 waits 1 << 0 = 1 s, failure 4 waits 1 << 3 =
  // 8 s, failure 7 and later 1 << 6 = 64 s. The cap also keeps the shift from overflowing.
  const int delay = 1 << std::min(failedStarts_ - 1, kMaxExponent);
  engine::Log::Error("AdsMediation: MAX SDK initialisation failed; starting it again in " + std::to_string(delay) + " s");
  co_await engine::WaitForSeconds{static_cast<double>(delay)};
  // The answer comes back through the handler added in Initialize, so another failure leads here
  // again with a longer wait.
  Service().InitializeSdk();
}

void MaxMediation::CreateBannerView() {
  Service().CreateBanner(BannerAdUnitId(), bannerPosition);
  Service().SetBannerBackgroundColor(BannerAdUnitId(), engine::Color::Clear());
}

void MaxMediation::CreateMRecView() {
  // The custom corner, when chosen, replaces mRecPosition entirely.
  if (isCustomMRecPos)
    Service().CreateMRec(MRecAdUnitId(), mRecCustomPos[0], mRecCustomPos[1]);
  else
    Service().CreateMRec(MRecAdUnitId(), mRecPosition);
}

void MaxMediation::RelayLoadFailed(sdk::MediationAdEvents& events, AdEventCallbacks& set, std::vector<ErrorList> lists) {
  engine::Ref<MaxMediation> self(this);
  // The set is a member of this mediation, so its pointer is followed only after OnMainThread has
  // found the mediation alive. Unit and error are captured by value because the references end
  // with the service's call.
  events.OnAdLoadFailedEvent.Add([self, set = &set, lists](const std::string& unit, const sdk::MediationErrorInfo& e) {
    OnMainThread(self, [set, lists, unit, e](MaxMediation&) {
      for (ErrorList list : lists)
        if ((set->*list).HasSubscribers()) (set->*list).Fire(unit, ToAdErrorInfo(e));
    });
  });
}

void MaxMediation::RelayUnit(sdk::MediationEvent<std::string, sdk::MediationAdInfo>& event, AdEventCallbacks& set,
                             std::vector<UnitList> lists) {
  engine::Ref<MaxMediation> self(this);
  event.Add([self, set = &set, lists](const std::string& unit, const sdk::MediationAdInfo&) {
    OnMainThread(self, [set, lists, unit](MaxMediation&) {
      // Lists fire in the order given, which lets SetupAdView report loaded before displayed.
      for (UnitList list : lists)
        if ((set->*list).HasSubscribers()) (set->*list).Fire(unit);
    });
  });
}

void MaxMediation::RelayDisplayFailed(sdk::MediationAdEvents& events, AdEventCallbacks& set) {
  engine::Ref<MaxMediation> self(this);
  events.OnAdDisplayFailedEvent.Add(
      [self, set = &set](const std::string& unit, const sdk::MediationErrorInfo& e, const sdk::MediationAdInfo&) {
        OnMainThread(self, [set, unit, e](MaxMediation&) {
          if (set->_onAdFailedToDisplayEvent.HasSubscribers()) set->_onAdFailedToDisplayEvent.Fire(unit, ToAdErrorInfo(e));
        });
      });
}

void MaxMediation::RelayRevenue(sdk::MediationAdEvents& events, AdEventCallbacks& set) {
  engine::Ref<MaxMediation> self(this);
  events.OnAdRevenuePaidEvent.Add([self, set = &set](const std::string& unit, const sdk::MediationAdInfo& ad) {
    OnMainThread(self, [set, unit, ad](MaxMediation&) {
      // The subscriber check spares building the record when nobody listens; the currency code is
      // read here, on the main thread.
      if (set->_onAdImpressionEvent.HasSubscribers())
        set->_onAdImpressionEvent.Fire(unit, ToAdRevenueInfo(ad, AdsManager::CurrencyCode()));
    });
  });
}

void MaxMediation::RelayReward(sdk::MediationAdEvents& events, AdEventCallbacks& set) {
  engine::Ref<MaxMediation> self(this);
  events.OnAdReceivedRewardEvent.Add(
      [self, set = &set](const std::string& unit, const sdk::MediationReward& reward, const sdk::MediationAdInfo&) {
        OnMainThread(self, [set, unit, reward](MaxMediation&) {
          if (set->_onAdReceivedRewardEvent.HasSubscribers()) set->_onAdReceivedRewardEvent.Fire(unit, ToAdReward(reward));
        });
      });
}

// Maps each service event to one list, with the service's hidden event becoming closed. Only the
// rewarded kind subscribes to the reward event.
void MaxMediation::SetupFullscreen(sdk::MediationAdEvents& events, AdEventCallbacks& set, bool rewarded) {
  RelayLoadFailed(events, set, {&AdEventCallbacks::_onAdLoadFailedEvent});
  RelayUnit(events.OnAdLoadedEvent, set, {&AdEventCallbacks::_onAdLoadedEvent});
  RelayDisplayFailed(events, set);
  RelayUnit(events.OnAdDisplayedEvent, set, {&AdEventCallbacks::_onAdDisplayedEvent});
  RelayUnit(events.OnAdClickedEvent, set, {&AdEventCallbacks::_onAdClickedEvent});
  if (rewarded) RelayReward(events, set);
  RelayRevenue(events, set);
  RelayUnit(events.OnAdHiddenEvent, set, {&AdEventCallbacks::_onAdClosedEvent});
}

// Banner and MREC have no display event relayed here, so loading stands in for it: a successful
// load fires loaded and then displayed, a failed one fires load-failed and then failed-to-display.
void MaxMediation::SetupAdView(sdk::MediationAdEvents& events, AdEventCallbacks& set) {
  RelayLoadFailed(events, set, {&AdEventCallbacks::_onAdLoadFailedEvent, &AdEventCallbacks::_onAdFailedToDisplayEvent});
  RelayUnit(events.OnAdLoadedEvent, set, {&AdEventCallbacks::_onAdLoadedEvent, &AdEventCallbacks::_onAdDisplayedEvent});
  RelayUnit(events.OnAdClickedEvent, set, {&AdEventCallbacks::_onAdClickedEvent});
  RelayRevenue(events, set);
  RelayUnit(events.OnAdExpandedEvent, set, {&AdEventCallbacks::_onAdExpandedEvent});
  RelayUnit(events.OnAdCollapsedEvent, set, {&AdEventCallbacks::_onAdCollapsedEvent});
}

void MaxMediation::SetupAppOpenAds() { SetupFullscreen(Service().AppOpen, AppOpenCallbacks, false); }
void MaxMediation::SetupBannerAds() { SetupAdView(Service().Banner, BannerCallbacks); }
void MaxMediation::SetupInterAds() { SetupFullscreen(Service().Interstitial, InterCallbacks, false); }
void MaxMediation::SetupMRecAds() { SetupAdView(Service().MRec, MRecCallbacks); }
void MaxMediation::SetupRewardedAds() { SetupFullscreen(Service().Rewarded, RewardedAdCallbacks, true); }

bool MaxMediation::IsAppOpenAdReady() { return Service().IsAppOpenAdReady(AppOpenAdUnitId()); }
// Does not check readiness, and neither does ShowInterAd; of the three full-screen shows only
// ShowRewardedAd does.
void MaxMediation::ShowAppOpenAd() { Service().ShowAppOpenAd(AppOpenAdUnitId()); }
void MaxMediation::LoadAppOpenAd() {
  // An ad that is already waiting is kept instead of requesting another.
  if (!IsAppOpenAdReady()) Service().LoadAppOpenAd(AppOpenAdUnitId());
}

void MaxMediation::ShowBanner(bool isShow) {
  // Records hides as well as shows, so the last wish counts: a show followed by a hide before the
  // service is up leaves the banner hidden when its view is made.
  bannerWanted_ = isShow;
  if (isShow)
    Service().ShowBanner(BannerAdUnitId());
  else
    Service().HideBanner(BannerAdUnitId());
}

bool MaxMediation::IsInterAdReady() { return Service().IsInterstitialReady(InterAdUnitId()); }
void MaxMediation::ShowInterAd() { Service().ShowInterstitial(InterAdUnitId()); }
void MaxMediation::LoadInterAd() {
  if (!IsInterAdReady()) Service().LoadInterstitial(InterAdUnitId());
}

void MaxMediation::ShowMRec(bool isShow) {
  // Kept for the same replay in OnSdkInitialized as the banner's flag.
  mrecWanted_ = isShow;
  if (isShow)
    Service().ShowMRec(MRecAdUnitId());
  else
    Service().HideMRec(MRecAdUnitId());
}

bool MaxMediation::IsRewardedAdReady() { return Service().IsRewardedAdReady(RewardedAdUnitId()); }
void MaxMediation::ShowRewardedAd() {
  if (IsRewardedAdReady()) Service().ShowRewardedAd(RewardedAdUnitId());
}
void MaxMediation::LoadRewardedAd() {
  if (!IsRewardedAdReady()) Service().LoadRewardedAd(RewardedAdUnitId());
}

}  // namespace Kova::AdsManager
