/*
 * Forwards each request to the ad policy, looking it up afresh on every call, so no pointer to it
 * is kept between calls.
 */
#include "rewards/RewardAds.h"

#include <string>

#include "ads/MySimpleAdController.h"

namespace rewards {

using Kova::AdsManager::MySimpleAdController;

void ShowRewardedAd(std::string_view placement, std::function<void()> successAction) {
  // Without a policy the success action is dropped uncalled, so a caller must not wait for it.
  if (auto* policy = MySimpleAdController::Find()) policy->ShowRewardedAd(std::string(placement), std::move(successAction));
}

void ShowInterAd(std::string_view placement) {
  if (auto* policy = MySimpleAdController::Find()) policy->ShowInterAd(std::string(placement));
}

void ShowBanner() {
  if (auto* policy = MySimpleAdController::Find()) policy->ShowBanner(true);
}

void ShowMRec() {
  if (auto* policy = MySimpleAdController::Find()) policy->ShowMRec(true);
}

}  // namespace rewards
