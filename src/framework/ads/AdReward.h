// The reward a rewarded ad grants, as the ads framework passes it on (by copy). Built by the
// mediation from the service's reward; AdsManager ignores its label and amount.
#pragma once

#include <string>

namespace Kova::AdsManager {

struct AdReward {
  std::string Label;
  double Amount = 0;  // the service's whole-number amount, as a float
};

}  // namespace Kova::AdsManager
