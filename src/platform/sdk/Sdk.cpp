/*
 * Holds the one current implementation of each SDK and builds it the first time it is asked for.
 * The Get functions go through GetOrMake, which fills an empty slot from the main services
 * configuration and afterwards returns the same object. The Set functions replace a slot's content
 * and ResetAll empties the slots, so both destroy what was there and leave references from earlier
 * Get calls dangling. There is no locking, so calls must stay on one thread.
 */
#include "platform/sdk/Sdk.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "platform/sdk/LocalMobileAds.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalConsent.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/storage/DataFolder.h"

namespace engine::sdk {
namespace {

// An empty pointer means "not built yet". The slots own their SDKs; the presenter is a plain
// pointer that belongs to someone else.
struct Installed {
  std::unique_ptr<DependencyCheck> dependencyCheck;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<Consent> consent;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<AdMediation> adMediation;
  std::unique_ptr<MobileAds> mobileAds;
  ConsentFormPresenter* presenter = nullptr;
};

// A function-local static is created at the first call, so the slots exist even when another
// file's static initializer asks for them.
Installed& Slots() {
  static Installed installed;
  return installed;
}

// An unknown status word is logged with the file's origin and then treated as Available, so a
// typing mistake does not switch the services off.
std::unique_ptr<DependencyCheck> MakeDependencyCheck(const ServicesConfig& config) {
  auto status = DependencyStatusFromConfig(config.DependencyCheck());
  if (!status) {
    Log::Warning("ServicesConfig: " + config.Origin() + ": unknown dependency_check \"" + config.DependencyCheck() +
                 "\"; answering available");
  }
  return std::make_unique<LocalDependencyCheck>(status.value_or(DependencyStatus::Available));
}

// With analytics disabled the data folder is not asked for at all; callers still get a working
// reference and need no check of their own.
std::unique_ptr<Analytics> MakeAnalytics(const ServicesConfig& config) {
  if (!config.AnalyticsEnabled()) return std::make_unique<DisabledAnalytics>();
  return std::make_unique<LocalAnalytics>(DataFolder::Main().Path() / std::string(LocalAnalytics::kFileName));
}

// The configuration is read only while the slot is empty. A configuration installed later
// therefore does not reach an SDK already built, until ResetAll or a Set with nullptr empties its
// slot.
template <class T, class Make>
T& GetOrMake(std::unique_ptr<T>& slot, Make make) {
  if (!slot) slot = make(ServicesConfig::Main());
  return *slot;
}

}  // namespace

DependencyCheck& GetDependencyCheck() { return GetOrMake(Slots().dependencyCheck, MakeDependencyCheck); }

RemoteConfig& GetRemoteConfig() {
  return GetOrMake(Slots().remoteConfig, [](const ServicesConfig& c) -> std::unique_ptr<RemoteConfig> {
    return std::make_unique<LocalRemoteConfig>(LocalRemoteConfig::Settings{
        c.RemoteConfigUrl(), c.RemoteConfigPollSeconds(), c.RemoteConfigMinFetchIntervalSeconds()});
  });
}

Consent& GetConsent() {
  return GetOrMake(Slots().consent, [](const ServicesConfig& c) -> std::unique_ptr<Consent> {
    return std::make_unique<LocalConsent>(c.ConsentFormRequired(), c.ConsentFormLoadSeconds());
  });
}

Analytics& GetAnalytics() { return GetOrMake(Slots().analytics, MakeAnalytics); }

Attribution& GetAttribution() {
  // Takes the configuration only to match what GetOrMake calls; no setting changes the result.
  return GetOrMake(Slots().attribution,
                   [](const ServicesConfig&) -> std::unique_ptr<Attribution> { return std::make_unique<DisabledAttribution>(); });
}

AdMediation& GetAdMediation() {
  return GetOrMake(Slots().adMediation, [](const ServicesConfig& c) -> std::unique_ptr<AdMediation> {
    return std::make_unique<LocalAdNetwork>(LocalAdNetwork::Settings::FromConfig(c), Random::Seed());
  });
}

MobileAds& GetMobileAds() {
  return GetOrMake(Slots().mobileAds, [](const ServicesConfig& c) -> std::unique_ptr<MobileAds> {
    // The added 1 keeps this seed apart from the one in GetAdMediation when Random::Seed() answers
    // the same number to both: 7 there gives 8 here, so the two do not start from equal seeds.
    return std::make_unique<LocalMobileAds>(LocalMobileAds::Settings::FromConfig(c), Random::Seed() + 1);
  });
}

// The old SDK is destroyed by the assignment. Passing nullptr leaves the slot empty, and the next
// Get builds the local one again.
void SetDependencyCheck(std::unique_ptr<DependencyCheck> sdk) { Slots().dependencyCheck = std::move(sdk); }
void SetRemoteConfig(std::unique_ptr<RemoteConfig> sdk) { Slots().remoteConfig = std::move(sdk); }
void SetConsent(std::unique_ptr<Consent> sdk) { Slots().consent = std::move(sdk); }
void SetAnalytics(std::unique_ptr<Analytics> sdk) { Slots().analytics = std::move(sdk); }
void SetAttribution(std::unique_ptr<Attribution> sdk) { Slots().attribution = std::move(sdk); }
void SetAdMediation(std::unique_ptr<AdMediation> sdk) { Slots().adMediation = std::move(sdk); }
void SetMobileAds(std::unique_ptr<MobileAds> sdk) { Slots().mobileAds = std::move(sdk); }

// Destroys the SDKs in this fixed order, the ad services last. The presenter is left in place, so
// a consent dialog already registered still serves the Consent built next.
void ResetAll() {
  auto& slots = Slots();
  slots.dependencyCheck.reset();
  slots.remoteConfig.reset();
  slots.consent.reset();
  slots.analytics.reset();
  slots.attribution.reset();
  slots.adMediation.reset();
  slots.mobileAds.reset();
}

void SetConsentFormPresenter(ConsentFormPresenter* presenter) { Slots().presenter = presenter; }
ConsentFormPresenter* GetConsentFormPresenter() { return Slots().presenter; }

}  // namespace engine::sdk
