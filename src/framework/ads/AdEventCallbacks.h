// One ad kind's callback lists, through which a mediation back end reports that kind: fired
// by the mediation (or a native adapter), subscribed to by AdsManager. Shared by reference;
// created with their owner and never replaced.
// Rule: main thread only; subscribers run in subscription order and an empty list is
// skipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ads/AdErrorInfo.h"
#include "framework/ads/AdReward.h"
#include "framework/ads/AdRevenueInfo.h"

namespace Kova::AdsManager {

template <class... Args>
class AdCallbackList {
 public:
  using Callback = std::function<void(const Args&...)>;

  /// Adds to the list; never replaces earlier subscribers.
  void Add(Callback callback) { callbacks_.push_back(std::move(callback)); }
  /// A subscriber added while the list runs is called from the next firing on.
  void Fire(const Args&... args) const {
    const auto snapshot = callbacks_;
    for (const auto& callback : snapshot) callback(args...);
  }
  bool HasSubscribers() const { return !callbacks_.empty(); }

 private:
  std::vector<Callback> callbacks_;
};

struct AdEventCallbacks {
  AdCallbackList<std::string> _onAdLoadedEvent;
  AdCallbackList<std::string, AdErrorInfo> _onAdLoadFailedEvent;
  AdCallbackList<std::string> _onAdDisplayedEvent;
  AdCallbackList<std::string, AdErrorInfo> _onAdFailedToDisplayEvent;
  AdCallbackList<std::string> _onAdClickedEvent;
  AdCallbackList<std::string, AdRevenueInfo> _onAdImpressionEvent;
  AdCallbackList<std::string> _onAdClosedEvent;
  AdCallbackList<std::string, AdReward> _onAdReceivedRewardEvent;
  AdCallbackList<std::string> _onAdExpandedEvent;
  AdCallbackList<std::string> _onAdCollapsedEvent;
};

}  // namespace Kova::AdsManager
