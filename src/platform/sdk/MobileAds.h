// The mobile-ads service, for native ads: start-up with a status per adapter, a native ad
// loader per unit with its failed / loaded / clicked outcomes, and per native ad its assets
// (icon, AdChoices logo, headline, call to action, advertiser, body, store, price, images),
// the registration of the game's views as those assets (so touches and impressions are
// attributed; a view the service cannot attribute is refused) and paid events in micro-units.
// Used by the native-ad adapters only. The local stand-in is LocalMobileAds.h.
// Rule: callbacks may come on any thread; registrations and destruction on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::sdk {

struct AdapterStatus {
  enum class State { NotReady, Ready };
  State initializationState = State::NotReady;
  std::string description;
};
/// "NotReady" or "Ready".
std::string_view AdapterStateName(AdapterStatus::State state);

struct MobileAdsError {
  int code = 0;
  std::string message;
  /// The full text form ("Code: 3, Message: No fill.").
  std::string ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

/// One paid impression: micro-units of `currencyCode` (7,500 is 0.0075 of a unit).
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
};

class NativeAd {
 public:
  virtual ~NativeAd() = default;
  /// `onPaid` may run on any thread.
  virtual void OnPaidEvent(std::function<void(const AdValue&)> onPaid) = 0;
  /// Pictures as content paths ("sprites/…png").
  virtual std::string GetIconTexture() const = 0;
  virtual std::string GetAdChoicesLogoTexture() const = 0;
  virtual std::vector<std::string> GetImageTextures() const = 0;
  virtual std::string GetHeadlineText() const = 0;
  virtual std::string GetCallToActionText() const = 0;
  virtual std::string GetAdvertiserText() const = 0;
  virtual std::string GetBodyText() const = 0;
  virtual std::string GetStore() const = 0;
  virtual std::string GetPrice() const = 0;
  /// Each answers whether the view was accepted for that asset.
  virtual bool RegisterIconImageGameObject(SceneObject* view) = 0;
  virtual bool RegisterHeadlineTextGameObject(SceneObject* view) = 0;
  virtual bool RegisterAdChoicesLogoGameObject(SceneObject* view) = 0;
  virtual bool RegisterCallToActionGameObject(SceneObject* view) = 0;
  virtual int RegisterImageGameObjects(const std::vector<SceneObject*>& views) = 0;
  virtual bool RegisterAdvertiserTextGameObject(SceneObject* view) = 0;
  virtual bool RegisterBodyTextGameObject(SceneObject* view) = 0;
  virtual bool RegisterStoreGameObject(SceneObject* view) = 0;
  virtual bool RegisterPriceGameObject(SceneObject* view) = 0;
  virtual void Destroy() = 0;
};

/// What one request carries besides its unit.
struct AdRequest {
  /// The player declined personalised ads: the ad is chosen without what is known of them.
  bool nonPersonalised = false;
};

/// One native request; the callbacks may run on any thread.
class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;
  std::function<void(const MobileAdsError&)> OnAdFailedToLoad;
  std::function<void(std::shared_ptr<NativeAd>)> OnNativeAdLoaded;
  std::function<void()> OnNativeAdClicked;
  virtual const std::string& AdUnitId() const = 0;
  /// Starts the request (no targeting beyond what `request` says).
  virtual void LoadAd(const AdRequest& request) = 0;
};

class MobileAds {
 public:
  virtual ~MobileAds() = default;
  using Statuses = std::map<std::string, AdapterStatus>;
  /// `done` gets the status per adapter class name, or nothing when the start failed.
  virtual void Initialize(std::function<void(std::optional<Statuses>)> done) = 0;
  /// A loader for native ads only.
  virtual std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(std::string_view adUnitId) = 0;
};

}  // namespace engine::sdk
