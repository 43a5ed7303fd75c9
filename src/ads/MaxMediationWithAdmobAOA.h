// A mediation variant that declares nothing and does nothing; a scene may carry it without effect.
#pragma once

#include "platform/core/Component.h"

namespace Kova::AdsManager {

class MaxMediationWithAdmobAOA : public engine::Component {};

}  // namespace Kova::AdsManager
