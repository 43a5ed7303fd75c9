// Raised while a native ad is rendered when the mobile-ads service refuses to register one of
// the view's parts; the message is that part's name. Caught by the native-ad adapter.
#pragma once

#include <stdexcept>
#include <string>

namespace Kova::AdsManager {

class RegisterNativeAdviewException : public std::runtime_error {
 public:
  explicit RegisterNativeAdviewException(const std::string& viewName) : std::runtime_error(viewName) {}
};

}  // namespace Kova::AdsManager
