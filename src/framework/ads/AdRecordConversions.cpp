/*
 * Copies the mediation service's error, ad and reward descriptions into the ads framework's own
 * records, keeping no state between calls.
 */
#include "framework/ads/AdRecordConversions.h"

#include "framework/ads/AdMediationNetworkList.h"

namespace Kova::AdsManager {

AdErrorInfo ToAdErrorInfo(const engine::sdk::MediationErrorInfo& error) {
  return {error.code, error.message, error.adLoadFailureInfo};
}

AdRevenueInfo ToAdRevenueInfo(const engine::sdk::MediationAdInfo& ad, std::string currency) {
  AdRevenueInfo info;
  // The platform is fixed for every record made here; the network named in the service's
  // description goes to AdSource instead.
  info.AdPlatform = std::string(AdMediationNetworkList::AppLovin);
  info.AdSource = ad.networkName;
  info.AdUnitName = ad.adUnitIdentifier;
  info.AdFormat = ad.adFormat;
  info.Value = ad.revenue;
  info.RevenuePrecision = ad.revenuePrecision;
  info.Placement = ad.placement;
  info.Currency = std::move(currency);
  return info;
}

AdReward ToAdReward(const engine::sdk::MediationReward& reward) {
  return {reward.label, static_cast<double>(reward.amount)};
}

}  // namespace Kova::AdsManager
