// The desktop stand-in of the mobile-ads service: native ads made from the game's own
// promotional cards (the house-ad network's). Features:
//   - start-up that succeeds with one adapter ("HouseNativeAdapter") or reports nothing
//     (ads.native.init "fail");
//   - native loads answering after ads.native.load_latency_seconds, filled at
//     ads.native.fill_rate (drawn from the run's seed), else "No fill" (code 3);
//   - registration that accepts only a live view carrying a BoxCollider2D (the collider is how
//     the service attributes touches); the call-to-action's button is the click;
//   - one paid event of 7,500 micro-units of USD when the headline is registered;
//   - every callback fired on a worker thread.
// Rule: main thread, inside a running engine.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/sdk/MobileAds.h"

namespace engine {
class ServicesConfig;
}

namespace engine::sdk {

class LocalMobileAds : public MobileAds {
 public:
  struct Settings {
    bool initOk = true;
    double fillRate = 1;
    double loadLatencySeconds = 1;
    /// The services file's `ads.native` keys (assets/services.md).
    static Settings FromConfig(const ServicesConfig& config);
  };
  static constexpr std::int64_t kPaidMicros = 7500;

  LocalMobileAds(Settings settings, std::uint64_t seed);
  ~LocalMobileAds() override;

  void Initialize(std::function<void(std::optional<Statuses>)> done) override;
  std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(std::string_view adUnitId) override;

  class Service;

 private:
  std::shared_ptr<Service> service_;
};

}  // namespace engine::sdk
