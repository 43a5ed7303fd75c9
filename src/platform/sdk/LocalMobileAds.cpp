/*
 * Serves native ads from a fixed set of cards, imitating an asynchronous ad service. A loader
 * hands its request to the shared Service, which queues it with a due time; a per-frame hook on
 * the main thread picks up due requests, draws fill or no fill, and posts the outcome to a worker
 * thread. A filled request yields an ad whose paid and click reports return through that same
 * worker. Loaders, ads and the hook hold the Service weakly, so LocalMobileAds alone decides how
 * long it lives.
 */
#include "platform/sdk/LocalMobileAds.h"

#include <random>

#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/sdk/SdkCallbackThread.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/ui/Button.h"

namespace engine::sdk {

std::string_view AdapterStateName(AdapterStatus::State state) {
  return state == AdapterStatus::State::Ready ? "Ready" : "NotReady";
}

namespace {

struct HouseNative {
  const char* icon;
  const char* headline;
  const char* body;
  const char* action;
  const char* url;
};
// The game's own promotions, leading into the game (the house-ad network's cards).
constexpr HouseNative kNatives[] = {
    {"sprites/houseads/show_party.png", "Party Night Show", "Pick a party outfit and fill the room with hearts.", "Play",
     "pinafore://themes"},
    {"sprites/houseads/new_hat.png", "New in the wardrobe", "Cat ears for the cosiest outfit of the day.", "Try it",
     "pinafore://item/Hat_00010"},
};
constexpr int kNativeCount = static_cast<int>(std::size(kNatives));

// Only a live view with a touch collider can be attributed.
bool Attributable(SceneObject* view) {
  // The order matters: the component lookup is reached only for a non-null view that has not been
  // destroyed.
  return view && !view->IsDestroyed() && view->GetComponent<BoxCollider2D>() != nullptr;
}

class HouseNativeAd : public NativeAd, public std::enable_shared_from_this<HouseNativeAd> {
 public:
  using Poster = std::function<void(std::function<void()>)>;
  HouseNativeAd(const HouseNative& card, Poster post, std::function<void()> clicked)
      : card_(card), post_(std::move(post)), clicked_(std::move(clicked)) {}
  ~HouseNativeAd() override { Destroy(); }

  void OnPaidEvent(std::function<void(const AdValue&)> onPaid) override { onPaid_ = std::move(onPaid); }
  std::string GetIconTexture() const override { return card_.icon; }
  std::string GetAdChoicesLogoTexture() const override { return "sprites/fx/star.png"; }
  std::vector<std::string> GetImageTextures() const override { return {card_.icon}; }
  std::string GetHeadlineText() const override { return card_.headline; }
  std::string GetCallToActionText() const override { return card_.action; }
  std::string GetAdvertiserText() const override { return "Pinafore"; }
  std::string GetBodyText() const override { return card_.body; }
  std::string GetStore() const override { return "Pinafore Store"; }
  std::string GetPrice() const override { return "Free"; }

  bool RegisterIconImageGameObject(SceneObject* view) override { return Attributable(view); }
  bool RegisterHeadlineTextGameObject(SceneObject* view) override {
    if (!Attributable(view)) return false;
    // The headline on screen is the impression.
    if (!paid_ && onPaid_) {
      paid_ = true;
      post_([onPaid = onPaid_] { onPaid({LocalMobileAds::kPaidMicros, "USD"}); });
    }
    return true;
  }
  bool RegisterAdChoicesLogoGameObject(SceneObject* view) override { return Attributable(view); }
  bool RegisterCallToActionGameObject(SceneObject* view) override {
    if (!Attributable(view)) return false;
    if (auto* button = view->GetComponent<Button>()) {
      // The button's listener holds the ad weakly, so a button that outlives the ad neither keeps
      // it alive nor calls into a destroyed object. weak_from_this needs the ad to be owned by a
      // shared_ptr, as it is in Service::Answer.
      std::weak_ptr<HouseNativeAd> weak = weak_from_this();
      button_ = button;
      listener_ = button->onClick.AddListener([weak] {
        if (auto live = weak.lock()) live->Click();
      });
    }
    return true;
  }
  int RegisterImageGameObjects(const std::vector<SceneObject*>& views) override {
    int accepted = 0;
    // Each accepted view adds one: three views of which one lacks a collider give 2.
    for (auto* view : views) accepted += Attributable(view);
    return accepted;
  }
  bool RegisterAdvertiserTextGameObject(SceneObject* view) override { return Attributable(view); }
  bool RegisterBodyTextGameObject(SceneObject* view) override { return Attributable(view); }
  bool RegisterStoreGameObject(SceneObject* view) override { return Attributable(view); }
  bool RegisterPriceGameObject(SceneObject* view) override { return Attributable(view); }

  void Destroy() override {
    // Clearing button_ afterwards makes a repeated call harmless, which matters because the
    // destructor calls Destroy again after an explicit one.
    if (Button* button = button_.get()) button->onClick.RemoveListener(listener_);
    button_ = nullptr;
  }

 private:
  void Click() {
    Log::Info(std::string("LocalMobileAds: click-through to ") + card_.url);
    // The report goes to the worker and is dropped if the service has ended; the address is opened
    // directly on the calling thread either way.
    if (clicked_) post_(clicked_);
    Application::OpenURL(card_.url);
  }

  HouseNative card_;
  Poster post_;  // onto the service's worker thread while the service exists
  std::function<void()> clicked_;
  std::function<void(const AdValue&)> onPaid_;
  bool paid_ = false;
  Ref<Button> button_;
  int listener_ = 0;
};

}  // namespace

// Owns the request queue, the random draws and the callback thread. It must be held by a
// shared_ptr, since the hook and the ads take weak references from weak_from_this.
class LocalMobileAds::Service : public std::enable_shared_from_this<Service> {
 public:
  Service(Settings settings, std::uint64_t seed) : settings_(settings), random_(seed) {}
  ~Service() {
    // The hook id means something only to the engine that issued it, so it is removed only while
    // that same engine is current.
    if (hook_ && Engine::HasCurrent() && &Engine::Current() == hookEngine_) Engine::Current().RemoveHook(hook_);
  }

  struct Pending {
    std::weak_ptr<NativeAdLoader> loader;
    double dueAt;
  };

  void Initialize(std::function<void(std::optional<Statuses>)> done) {
    EnsureHook();
    std::optional<Statuses> statuses;
    // On a configured failure `statuses` stays empty, and `done` still runs, receiving nullopt.
    if (settings_.initOk) statuses = Statuses{{"HouseNativeAdapter", {AdapterStatus::State::Ready, "house cards"}}};
    else Log::Warning("LocalMobileAds: the start reports nothing (ads.native.init \"fail\")");
    thread_.Post([done = std::move(done), statuses] { done(statuses); });
  }

  void Load(const std::shared_ptr<NativeAdLoader>& loader) {
    EnsureHook();
    // A request made at 10.0 s with a latency of 1 s is due at 11.0 s and answered by the first
    // Tick from then on. Even with zero latency the answer waits for a Tick.
    pending_.push_back({loader, Time::unscaledTime() + settings_.loadLatencySeconds});
  }

 private:
  void EnsureHook() {
    // Both Initialize and Load come through here, so loading works without a prior start and the
    // hook is added once.
    if (hook_) return;
    std::weak_ptr<Service> weak = weak_from_this();
    hookEngine_ = &Engine::Current();
    hook_ = hookEngine_->AddHook(FramePhase::Input, [weak] {
      if (auto live = weak.lock()) live->Tick();
    });
  }

  void Tick() {
    // Waiting before and after the answers ties the worker to the frame: callbacks posted since
    // the last Tick finish before pending_ is read, and those posted below finish before the hook
    // returns.
    thread_.WaitIdle();
    const double now = Time::unscaledTime();
    std::vector<Pending> due;
    // Due requests are taken out of pending_ before any is answered, so answering never works on
    // the list being erased from. A loader released in the meantime fails to lock and gets no
    // callback.
    std::erase_if(pending_, [&](const Pending& p) {
      if (now < p.dueAt) return false;
      due.push_back(p);
      return true;
    });
    for (auto& p : due)
      if (auto loader = p.loader.lock()) Answer(loader);
    thread_.WaitIdle();
  }

  void Answer(const std::shared_ptr<NativeAdLoader>& loader) {
    // The draw lies in [0, 1), so a rate of 1 always fills and 0 never does; at 0.25 a draw of
    // 0.30 is refused. The seeded generator repeats the same outcomes for the same sequence of
    // answers.
    if (std::uniform_real_distribution<double>(0, 1)(random_) >= settings_.fillRate) {
      thread_.Post([loader] {
        if (loader->OnAdFailedToLoad) loader->OnAdFailedToLoad({3, "No fill."});
      });
      return;
    }
    // The ad keeps its loader: clicks are reported through it for as long as the ad is shown.
    std::weak_ptr<Service> weak = weak_from_this();
    auto post = [weak](std::function<void()> action) {
      if (auto live = weak.lock()) live->thread_.Post(std::move(action));
    };
    // served_ advances only on a fill, so with two cards successive ads take cards 0, 1, 0 and so
    // on, unaffected by refusals in between.
    auto ad = std::make_shared<HouseNativeAd>(kNatives[served_++ % kNativeCount], post, [loader] {
      if (loader->OnNativeAdClicked) loader->OnNativeAdClicked();
    });
    thread_.Post([loader, ad] {
      if (loader->OnNativeAdLoaded) loader->OnNativeAdLoaded(ad);
    });
  }

  Settings settings_;
  std::mt19937_64 random_;
  std::vector<Pending> pending_;
  int served_ = 0;
  int hook_ = 0;
  Engine* hookEngine_ = nullptr;
  SdkCallbackThread thread_;  // last: stopped first
};

namespace {

class HouseNativeLoader : public NativeAdLoader {
 public:
  HouseNativeLoader(std::string unit, std::weak_ptr<LocalMobileAds::Service> service)
      : unit_(std::move(unit)), service_(std::move(service)) {}
  const std::string& AdUnitId() const override { return unit_; }
  void LoadAd(const AdRequest& request) override {
    // The personalisation choice appears only in the log; the card served does not depend on it.
    Log::Info("LocalMobileAds: native request for " + unit_ + ": " +
              (request.nonPersonalised ? "non-personalised" : "personalised"));
    // Once the service is gone the request is logged and no callback follows.
    if (auto live = service_.lock()) live->Load(self_.lock());
  }
  // Set by CreateNativeAdLoader after construction, and weak so that the loader does not keep
  // itself alive.
  std::weak_ptr<NativeAdLoader> self_;

 private:
  std::string unit_;
  std::weak_ptr<LocalMobileAds::Service> service_;
};

}  // namespace

LocalMobileAds::Settings LocalMobileAds::Settings::FromConfig(const ServicesConfig& config) {
  Settings s;
  auto warn = [&](const char* key, const nlohmann::json& value) {
    Log::Warning("ServicesConfig: " + config.Origin() + ": \"ads.native." + key + "\" has the wrong type or range (" +
                 value.dump() + "); using the default for it");
  };
  if (const auto* v = config.Find("ads.native.init")) {
    if (v->is_string() && (*v == "ok" || *v == "fail")) s.initOk = *v == "ok";
    else warn("init", *v);
  }
  auto number = [&](const char* key, double& out, double high) {
    const auto* v = config.Find(std::string("ads.native.") + key);
    if (!v) return;
    // Both bounds are inclusive. A fill_rate of 1.5 is warned about and leaves the default of 1,
    // rather than being clamped.
    if (v->is_number() && v->get<double>() >= 0 && v->get<double>() <= high) out = v->get<double>();
    else warn(key, *v);
  };
  number("fill_rate", s.fillRate, 1);
  number("load_latency_seconds", s.loadLatencySeconds, 3600);
  return s;
}

LocalMobileAds::LocalMobileAds(Settings settings, std::uint64_t seed)
    : service_(std::make_shared<Service>(settings, seed)) {}

LocalMobileAds::~LocalMobileAds() = default;

void LocalMobileAds::Initialize(std::function<void(std::optional<Statuses>)> done) {
  service_->Initialize(std::move(done));
}

std::shared_ptr<NativeAdLoader> LocalMobileAds::CreateNativeAdLoader(std::string_view adUnitId) {
  auto loader = std::make_shared<HouseNativeLoader>(std::string(adUnitId), service_);
  // Must happen before the loader is handed out: LoadAd passes self_ to the queue, and an empty
  // one would never be answered.
  loader->self_ = loader;
  return loader;
}

}  // namespace engine::sdk
