// Where game code finds the SDKs: one current implementation of each, built on first use
// from the services file (ServicesConfig::Main()) as the local desktop stand-in. Tests and
// phone builds install their own with the Set functions.
// Rule: main thread only; install replacements before the game first asks for one.
#pragma once

#include <memory>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/ConsentFormPresenter.h"
#include "platform/sdk/DependencyCheck.h"
#include "platform/sdk/MobileAds.h"
#include "platform/sdk/RemoteConfig.h"

namespace engine::sdk {

DependencyCheck& GetDependencyCheck();
RemoteConfig& GetRemoteConfig();
Consent& GetConsent();
Analytics& GetAnalytics();
Attribution& GetAttribution();
AdMediation& GetAdMediation();
MobileAds& GetMobileAds();

void SetDependencyCheck(std::unique_ptr<DependencyCheck> sdk);
void SetRemoteConfig(std::unique_ptr<RemoteConfig> sdk);
void SetConsent(std::unique_ptr<Consent> sdk);
void SetAnalytics(std::unique_ptr<Analytics> sdk);
void SetAttribution(std::unique_ptr<Attribution> sdk);
void SetAdMediation(std::unique_ptr<AdMediation> sdk);
void SetMobileAds(std::unique_ptr<MobileAds> sdk);

/// Drops every installed SDK (writing what the analytics store still holds); the next use
/// builds the local stand-ins again from the services file.
void ResetAll();

/// The consent dialog that draws the local consent stand-in's forms; nullptr when none.
/// Not owned: the presenter clears itself before it is destroyed.
void SetConsentFormPresenter(ConsentFormPresenter* presenter);
ConsentFormPresenter* GetConsentFormPresenter();

}  // namespace engine::sdk
