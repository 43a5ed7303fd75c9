// The ads framework's records made from the ad-mediation service's descriptions. Used by
// the mediation's relays for every callback they pass on.
#pragma once

#include <string>

#include "framework/ads/AdErrorInfo.h"
#include "framework/ads/AdReward.h"
#include "framework/ads/AdRevenueInfo.h"
#include "platform/sdk/AdMediation.h"

namespace Kova::AdsManager {

AdErrorInfo ToAdErrorInfo(const engine::sdk::MediationErrorInfo& error);
/// Platform "AppLovin"; `currency` is the running AdsManager's currency code.
AdRevenueInfo ToAdRevenueInfo(const engine::sdk::MediationAdInfo& ad, std::string currency);
AdReward ToAdReward(const engine::sdk::MediationReward& reward);

}  // namespace Kova::AdsManager
