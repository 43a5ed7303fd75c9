/*
 * Plays the part of an ad network inside the game, drawing house ads on canvases of its own and
 * firing the events that answer each request. The public methods forward to one Network, which
 * keeps a state per ad unit and at most one full-screen ad on screen. A load only sets a due time;
 * a component on the overlay calls Tick every frame, and Tick answers loads, refreshes views and
 * advances the ad being shown. The first InitializeSdk call builds that overlay, so no load is
 * answered before it. Events are posted to a callback thread, which Tick waits for at both ends of
 * its work.
 */
#include "platform/sdk/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>

#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine::sdk {

namespace {

constexpr const char* kNetworkName = "house";
// Above every game canvas, the consent dialog included: an ad covers the whole game.
constexpr int kOverlaySortingOrder = 1000;
// A full-screen ad ignores taps for this long (real seconds) after it appears, so a tap
// meant for the game that lands as the ad comes up is never a click on the ad.
constexpr double kTapGuardSeconds = 0.5;

enum class Kind { AppOpen, Inter, Rewarded, Banner, MRec };

const char* FormatOf(Kind kind) {
  switch (kind) {
    case Kind::AppOpen: return "APPOPEN";
    case Kind::Inter: return "INTER";
    case Kind::Rewarded: return "REWARDED";
    case Kind::Banner: return "BANNER";
    case Kind::MRec: return "MREC";
  }
  return "";
}

// Test revenue of one impression, in US dollars.
double RevenueOf(Kind kind) {
  switch (kind) {
    case Kind::AppOpen: return 0.0031;
    case Kind::Inter: return 0.0042;
    case Kind::Rewarded: return 0.0125;
    case Kind::Banner: return 0.0004;
    case Kind::MRec: return 0.0009;
  }
  return 0;
}

// The game's own promotions, each leading into the game (its own address): the shows to
// the theme selection, a new item to the editor with that item on. Each picture is drawn at
// the size the full-screen card shows it (art/houseads).
struct Card {
  const char* picture;
  const char* headline;
  const char* body;
  const char* action;
  const char* link;
};
constexpr Card kCards[] = {
    {"sprites/houseads/show_beach.png", "Beach Day Show", "Dress a doll for the beach and win the crowd's hearts.",
     "Play now", "pinafore://themes"},
    {"sprites/houseads/new_hat.png", "New in the wardrobe", "Cat ears for the cosiest outfit of the day.", "Try it on",
     "pinafore://item/Hat_00010"},
    {"sprites/houseads/gift_packs.png", "Gift packs are waiting", "Collect hearts in shows to open packs of new clothes.",
     "Collect", "pinafore://themes"},
    {"sprites/houseads/new_bag.png", "A basket for picnics", "A little basket bag to finish every outfit.", "Try it on",
     "pinafore://item/Bag_00005"},
    {"sprites/houseads/show_party.png", "Party Night Show", "Pick a party outfit and fill the room with hearts.",
     "Play now", "pinafore://themes"},
    {"sprites/houseads/new_jacket.png", "A jacket in rose", "The new long jacket goes with skirts and jeans alike.",
     "Try it on", "pinafore://item/Jacket_00007"},
};
// The running card counter is taken modulo this, so an added card joins the rotation without other
// changes.
constexpr int kCardCount = static_cast<int>(std::size(kCards));

// Anchor and pivot are the same point, so the offset runs between matching corners or edges. The
// close button's anchor {1, 1} and offset {-40, -40} put its top-right corner 40 units left of and
// below the parent's.
RectTransform* Rect(const std::string& name, SceneObject* parent, Vector2 anchor, Vector2 size, Vector2 offset = {}) {
  RectTransform* rt = CreateUIObject(name, parent);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = anchor;
  rt->sizeDelta = size;
  rt->anchoredPosition = offset;
  return rt;
}

// Panels that only decorate a button pass false for `raycast`, so they are not tap targets in
// front of it.
Image* Panel(RectTransform* rt, Color color, bool raycast = true) {
  auto* image = rt->sceneObject().AddComponent<Image>();
  image->color = color;
  image->raycastTarget = raycast;
  return image;
}

Text* Label(RectTransform* rt, const std::string& text, float size, Color color, bool bold = false) {
  auto* label = rt->sceneObject().AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->bold = bold;
  label->alignment = TextAnchor::MiddleCenter;
  return label;
}

constexpr Color kDim{0.17f, 0.09f, 0.19f, 0.96f};
constexpr Color kCardFace{1, 0.97f, 0.985f, 1};
constexpr Color kInk{0.36f, 0.16f, 0.31f, 1};
constexpr Color kRose{0.91f, 0.35f, 0.56f, 1};
constexpr Color kCloseFace{0.2f, 0.12f, 0.22f, 0.85f};

}  // namespace

// Lives in a shared_ptr: the button listeners and the overlay component hold weak pointers to it
// and do nothing once it is gone.
class LocalAdNetwork::Network {
 public:
  // `events` and `thread` are kept as references, so their owner must outlive this object. The
  // seed fixes the sequence of draws, which makes fills and show failures repeatable for the same
  // calls.
  Network(Settings settings, std::uint64_t seed, AdMediation& events, SdkCallbackThread& thread)
      : settings_(settings), random_(seed), events_(events), thread_(thread) {}

  ~Network() {
    // Without a current engine there are no scene objects to destroy. The two canvases are
    // separate roots, so each has to be destroyed on its own.
    if (!Engine::HasCurrent()) return;
    for (const Ref<SceneObject>& canvas : {root_, views_})
      if (SceneObject* object = canvas.get()) Destroy(object);
  }

  // Counts for requests recorded from now on, view refreshes included; those already recorded keep
  // their value.
  void SetConsent(bool personalised) { personalised_ = personalised; }

  // A failed start may be asked for again; a start that never finishes, or one that
  // succeeded, is not started again.
  void Initialize(const std::shared_ptr<Network>& self) {
    if (initialised_ || (initStarted_ && settings_.init == Settings::Init::Never)) return;
    // The overlay is built once and before the outcome is known. Even after a failed start its
    // Tick must run, since that is what answers pending loads with an error.
    if (!initStarted_) BuildOverlay(self);
    initStarted_ = true;
    if (settings_.init == Settings::Init::Never) {
      Log::Warning("LocalAdNetwork: initialisation never finishes (ads.init \"never\")");
      return;
    }
    initialised_ = settings_.init == Settings::Init::Ok;
    if (!initialised_) Log::Warning("LocalAdNetwork: initialisation failed (ads.init \"fail\"); loads fail until a start succeeds");
    Fire(events_.OnSdkInitializedEvent, MediationSdkConfiguration{initialised_});
  }

  bool IsReady(std::string_view unit) const {
    auto it = units_.find(unit);
    return it != units_.end() && it->second.loaded;
  }

  void Load(Kind kind, std::string_view unit) {
    // The request is logged and listed even when the unit is already loaded or loading and nothing
    // more happens.
    Record(kind, unit);
    Unit& state = units_[std::string(unit)];
    state.kind = kind;
    if (state.loaded || state.dueAt >= 0) return;
    // The answer comes from Tick, never from inside this call, even with a latency of 0.
    state.dueAt = Time::unscaledTime() + settings_.loadLatencySeconds;
  }

  void Show(Kind kind, std::string_view unitId) {
    std::string unit(unitId);
    MediationAdInfo ad = AdInfo(kind, unit);
    auto& events = EventsOf(kind);
    // Checked before the unit is touched, so a show refused because another ad is up leaves the
    // loaded ad ready for later.
    if (showing_) return Fire(events.OnAdDisplayFailedEvent, unit, Error(kAlreadyShowing, "Another full-screen ad is already showing"), ad);
    auto it = units_.find(unit);
    if (it == units_.end() || !it->second.loaded)
      return Fire(events.OnAdDisplayFailedEvent, unit, Error(kNotReady, "No ad is loaded for this unit"), ad);
    // Shown or not, the loaded ad is used up.
    it->second.loaded = false;
    // Draw gives values from 0 up to but not including 1, so a rate of 1 fails every show. A rate
    // of 0 skips the draw and leaves the random sequence as it was.
    if (settings_.showFailureRate > 0 && Draw() < settings_.showFailureRate)
      return Fire(events.OnAdDisplayFailedEvent, unit, Error(kShowFailed, "The house ad could not be shown"), ad);
    // The counter is shared with the banner and MREC views, so all ads take turns through the same
    // cards; with six cards, a count of 7 picks index 1.
    showing_ = Showing{kind, unit, Time::unscaledTime(), false, cardsShown_++ % kCardCount};
    Present();
    Fire(events.OnAdDisplayedEvent, unit, ad);
    Fire(events.OnAdRevenuePaidEvent, unit, ad);
  }

  struct Placement {
    Vector2 anchor;  // canvas space, y up; also the pivot
    Vector2 offset;
  };
  static Placement At(AdViewPosition position) {
    const int i = static_cast<int>(position);
    // Indexed by the enum's value, so the entries must stay in the order in which AdViewPosition
    // declares its positions.
    static constexpr Vector2 kAnchors[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f},
                                           {1, 0.5f}, {0, 0},   {0.5f, 0}, {1, 0}};
    return {kAnchors[i], {}};
  }
  // The caller's y grows downwards and the canvas's upwards: (90, 300) becomes the top-left anchor
  // with the offset {90, -300}.
  static Placement At(float x, float y) { return {{0, 1}, {x, -y}}; }

  void CreateView(Kind kind, std::string_view unitId, Placement placement) {
    std::string unit(unitId);
    Unit& state = units_[unit];
    // A second create for the same unit is ignored, its new placement included.
    if (state.view.root) return;
    // Set before BuildView, which chooses the size and layout by kind. The reference stays valid
    // while Load looks the unit up again, because map entries do not move.
    state.kind = kind;
    BuildView(unit, state, placement);
    Load(kind, unit);
  }

  void SetViewShown(std::string_view unit, bool shown) {
    auto it = units_.find(unit);
    if (it == units_.end()) return;
    Unit& state = it->second;
    // Repeating the current setting does nothing, so a second show in a row does not count another
    // impression.
    if (state.shown == shown) return;
    state.shown = shown;
    // A view shown before its ad has loaded only remembers the wish, and FinishLoad reveals it.
    // Showing a loaded view again after hiding it fires the revenue event once more.
    if (shown && state.loaded) Reveal(it->first, state);
    if (!shown)
      if (SceneObject* root = state.view.root.get()) root->SetActive(false);
  }

  void ClickView(const std::string& unit) {
    auto it = units_.find(unit);
    // Views have no tap guard; the only condition is that the unit exists and is shown.
    if (it == units_.end() || !it->second.shown) return;
    const Card& card = kCards[it->second.view.card];
    Log::Info(std::string("LocalAdNetwork: click-through to ") + card.link);
    Fire(EventsOf(it->second.kind).OnAdClickedEvent, unit, AdInfo(it->second.kind, unit));
    FollowLink(card.link);
  }

  // An address of the game's own stays in the app; any other goes to the browser and the app
  // to the background and back.
  void FollowLink(const char* link) {
    // Only an outside address starts the two-step trip to the background, which Tick carries out
    // on the following frames.
    const bool inGame = std::string_view(link).starts_with(Application::kLinkScheme);
    Application::OpenURL(link);
    if (!inGame) clickThrough_ = ClickStep::ToBackground;
  }

  const std::vector<Request>& Requests() const { return requests_; }

  // Called every frame by the overlay.
  void Tick() {
    // The first wait covers events posted since the last tick, from taps and requests for example;
    // the one at the end covers those posted during this tick.
    thread_.WaitIdle();
    const double now = Time::unscaledTime();
    for (auto& [unit, state] : units_) {
      // A refresh waits while a load is in progress. It sets the due time itself instead of
      // calling Load, which would return early because the view still counts as loaded.
      if (state.refreshAt >= 0 && now >= state.refreshAt && state.dueAt < 0) {
        state.refreshAt = -1;
        Record(state.kind, unit);
        state.dueAt = now + settings_.loadLatencySeconds;
      }
      // With a latency of 0 a refresh begun just above is answered in the same tick.
      if (state.dueAt >= 0 && now >= state.dueAt) FinishLoad(unit, state);
    }
    StepClickThrough();
    if (showing_) StepShowing(now);
    thread_.WaitIdle();
  }

  bool InTapGuard() const {
    // Reads `showing_` unchecked, so callers test it first. For an ad that appeared at 10.0 s, a
    // tap at 10.3 is ignored and one at 10.5 counts.
    if (Time::unscaledTime() - showing_->startedAt >= kTapGuardSeconds) return false;
    Log::Info("LocalAdNetwork: a tap in the ad's first half second is ignored");
    return true;
  }

  void Close() {
    if (!showing_ || InTapGuard()) return;
    EndShowing();
  }

  void EndShowing() {
    // The copy is needed because the event below still uses the unit and kind after the reset. The
    // slot is freed before the hidden event is posted, so a show made in answer to it is not
    // refused. A rewarded ad closed before its time fires no reward, as StepShowing no longer runs
    // for it.
    Showing ended = *showing_;
    showing_.reset();
    if (SceneObject* ad = ad_.get()) ad->SetActive(false);
    Fire(EventsOf(ended.kind).OnAdHiddenEvent, ended.unit, AdInfo(ended.kind, ended.unit));
  }

  void ClickThrough() {
    if (!showing_ || InTapGuard()) return;
    // Refers to the constant card table and not to `showing_`, so the link is still valid after
    // EndShowing has cleared the showing.
    const Card& card = kCards[showing_->card];
    Log::Info(std::string("LocalAdNetwork: click-through to ") + card.link);
    Fire(EventsOf(showing_->kind).OnAdClickedEvent, showing_->unit, AdInfo(showing_->kind, showing_->unit));
    // Into the game: the ad gives way to the place it promotes.
    if (std::string_view(card.link).starts_with(Application::kLinkScheme)) EndShowing();
    FollowLink(card.link);
  }

 private:
  // A banner or MREC on screen: its own card, refreshed by the network.
  struct View {
    Ref<SceneObject> root;
    Ref<Image> picture;
    Ref<Text> headline;
    int card = 0;
  };
  // Negative times mean that nothing is scheduled, which leaves 0 usable as a real time. For a
  // view, `loaded` stays true from the first fill on; for a full-screen ad, Show clears it.
  struct Unit {
    Kind kind = Kind::Inter;
    bool loaded = false;
    bool shown = false;      // banner and MREC views
    double dueAt = -1;       // when the load in progress answers; -1 when none
    double refreshAt = -1;   // views: when the next refresh load starts
    View view;
  };
  // Exists only while a full-screen ad is up. `startedAt` is in unscaled time, so the guard, the
  // close delay and the countdown do not follow the game's time scale.
  struct Showing {
    Kind kind;
    std::string unit;
    double startedAt;
    bool rewardGranted;
    int card;
  };
  // The step still to be taken: ToBackground is set by a click, ToForeground by the frame after
  // it.
  enum class ClickStep { None, ToBackground, ToForeground };

  template <class Event, class... Args>
  void Fire(const Event& event, Args... args) {
    // The arguments are copied into the task because it runs after this call has returned. The
    // event is captured by reference and must therefore outlive every queued task; the ones used
    // here are members of the mediation object.
    thread_.Post([&event, args...] { event.Fire(args...); });
  }

  MediationAdEvents& EventsOf(Kind kind) {
    switch (kind) {
      case Kind::AppOpen: return events_.AppOpen;
      case Kind::Inter: return events_.Interstitial;
      case Kind::Rewarded: return events_.Rewarded;
      case Kind::Banner: return events_.Banner;
      case Kind::MRec: return events_.MRec;
    }
    return events_.Interstitial;
  }

  static MediationErrorInfo Error(int code, const std::string& message) {
    return {code, message, "house network: " + message + " (code " + std::to_string(code) + ")"};
  }

  static MediationAdInfo AdInfo(Kind kind, const std::string& unit) {
    // Filled by position, so the values must follow the field order of MediationAdInfo.
    return {unit, FormatOf(kind), kNetworkName, "", RevenueOf(kind), "exact"};
  }

  double Draw() { return std::uniform_real_distribution<double>(0, 1)(random_); }

  // Called for explicit loads and for each view refresh, so the list also shows what the network
  // asked for by itself.
  void Record(Kind kind, std::string_view unit) {
    requests_.push_back({FormatOf(kind), std::string(unit), personalised_});
    Log::Info(std::string("LocalAdNetwork: ") + FormatOf(kind) + " request for " + std::string(unit) + ": " +
              (personalised_ ? "personalised" : "non-personalised"));
  }

  static bool IsView(Kind kind) { return kind == Kind::Banner || kind == Kind::MRec; }

  void FinishLoad(const std::string& unit, Unit& state) {
    // Cleared before any of the outcomes, so the unit can load again after a failure as well.
    state.dueAt = -1;
    // Views refresh themselves whatever the answer; a failed refresh keeps the card shown.
    if (IsView(state.kind)) state.refreshAt = Time::unscaledTime() + settings_.refreshSeconds;
    auto& events = EventsOf(state.kind);
    // Failures are tested in a fixed order: initialisation, then network, then fill. The random
    // draw is made only when the first two pass.
    if (!initialised_) return Fire(events.OnAdLoadFailedEvent, unit, Error(kNotInitialised, "The house network did not initialise"));
    if (Application::InternetReachability() == NetworkReachability::NotReachable)
      return Fire(events.OnAdLoadFailedEvent, unit, Error(kNoNetwork, "No network connection"));
    // A fill rate of 1 always fills, since the draw stays below 1, and a rate of 0 never does.
    if (Draw() >= settings_.fillRate)
      return Fire(events.OnAdLoadFailedEvent, unit, Error(settings_.loadErrorCode, "No fill"));
    state.loaded = true;
    Fire(events.OnAdLoadedEvent, unit, AdInfo(state.kind, unit));
    if (!IsView(state.kind)) return;
    // The card is chosen when the load succeeds, so a hidden view also moves the rotation on with
    // each refresh.
    state.view.card = cardsShown_++ % kCardCount;
    if (state.shown) Reveal(unit, state);
  }

  // Puts the view's current card on screen; each card shown is one paid impression.
  void Reveal(const std::string& unit, Unit& state) {
    const Card& card = kCards[state.view.card];
    // The content is set before the view is switched on, so an old card is not seen first.
    if (Image* picture = state.view.picture.get()) picture->sprite = Sprite(card.picture);
    if (Text* headline = state.view.headline.get()) headline->text = card.headline;
    if (SceneObject* root = state.view.root.get()) root->SetActive(true);
    Fire(EventsOf(state.kind).OnAdRevenuePaidEvent, unit, AdInfo(state.kind, unit));
  }

  void BuildView(const std::string& unit, Unit& state, Placement placement);

  void StepShowing(double now) {
    const double seen = now - showing_->startedAt;
    // Brings the button in once its delay has passed; the activeSelf test keeps this from being
    // repeated every frame.
    if (SceneObject* close = close_.get(); close && !close->activeSelf() && seen >= settings_.closeAfterSeconds)
      close->SetActive(true);
    if (showing_->kind != Kind::Rewarded) return;
    // The reward depends on the ad's length alone, even if the close button came earlier. With a
    // length of 5 s and 1.2 s seen, 3.8 is left and the label rounds it up to "Reward in 4 s".
    const double left = settings_.adSeconds - seen;
    if (left > 0) {
      SetCountdown("Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
      return;
    }
    // The ad can stay open long after the countdown ends, and this flag keeps the reward to one
    // per showing.
    if (showing_->rewardGranted) return;
    showing_->rewardGranted = true;
    SetCountdown("Reward earned!");
    Fire(events_.Rewarded.OnAdReceivedRewardEvent, showing_->unit, MediationReward{"reward", 1},
         AdInfo(Kind::Rewarded, showing_->unit));
  }

  // A click-through sends the app to the browser and back, one frame each way.
  void StepClickThrough() {
    if (clickThrough_ == ClickStep::None) return;
    const bool paused = clickThrough_ == ClickStep::ToBackground;
    // One frame pauses and the next resumes: ToBackground becomes ToForeground with `paused` true,
    // then None with `paused` false. The second step needs the overlay's Update to keep being
    // called while the engine is paused.
    clickThrough_ = paused ? ClickStep::ToForeground : ClickStep::None;
    Application::NotifyPause(paused);
    Engine::Current().SetPaused(paused);
  }

  void SetCountdown(const std::string& text) {
    // Called every frame, though the text changes about once a second, so an unchanged label is
    // left alone.
    if (Text* label = countdown_.get(); label && label->text != text) label->text = text;
  }

  void Present() {
    // `showing_` must already be set, since the card, the kind and the start time are read from
    // it.
    const Card& card = kCards[showing_->card];
    if (Image* picture = picture_.get()) picture->sprite = Sprite(card.picture);
    if (Text* t = headline_.get()) t->text = card.headline;
    if (Text* t = body_.get()) t->text = card.body;
    if (Text* t = action_.get()) t->text = card.action;
    if (SceneObject* close = close_.get()) close->SetActive(settings_.closeAfterSeconds <= 0);
    if (SceneObject* box = countdownBox_.get()) box->SetActive(showing_->kind == Kind::Rewarded);
    if (Text* label = countdown_.get()) label->text.clear();
    if (SceneObject* ad = ad_.get()) ad->SetActive(true);
    // Run with no time elapsed, so that the countdown has its text at once and not only at the
    // next tick.
    StepShowing(showing_->startedAt);
  }

  void BuildOverlay(const std::shared_ptr<Network>& self);

  Settings settings_;
  std::mt19937_64 random_;
  AdMediation& events_;
  SdkCallbackThread& thread_;
  // Set by the first start whatever its result, whereas `initialised_` tells whether loads can
  // succeed.
  bool initStarted_ = false;
  bool initialised_ = false;
  bool personalised_ = true;
  std::vector<Request> requests_;
  // The transparent comparison lets lookups take a string_view without building a string.
  std::map<std::string, Unit, std::less<>> units_;
  std::optional<Showing> showing_;
  int cardsShown_ = 0;
  ClickStep clickThrough_ = ClickStep::None;

  // Refs to scene objects are checked before each use, because an object may be gone before the
  // network is.
  Ref<SceneObject> root_, ad_, close_, countdownBox_, views_;
  // Weak, since an owning pointer to itself would keep the network alive for ever. BuildOverlay
  // sets it and BuildView hands it to the view's click listener.
  std::weak_ptr<Network> self_;
  Ref<Image> picture_;
  Ref<Text> headline_, body_, action_, countdown_;
};

namespace {

// Drives the network from the frame loop; it lives on the overlay's root.
class HouseAdOverlay : public Component {
 public:
  std::weak_ptr<LocalAdNetwork::Network> network;
  void Update() override {
    // The locked pointer keeps the network alive until the tick has finished.
    if (auto live = network.lock()) live->Tick();
  }
};

}  // namespace

void LocalAdNetwork::Network::BuildView(const std::string& unit, Unit& state, Placement placement) {
  // Banner and MREC sit on their own canvas, under the full-screen cards.
  if (!views_) {
    // Made with the first view and shared by all later ones. It survives scene changes, so a
    // banner stays up when the game loads another scene.
    RectTransform* views = CreateUIObject("HouseAdViews", nullptr);
    views->Stretch();
    views->sceneObject().AddComponent<Canvas>()->sortingOrder = kOverlaySortingOrder - 1;
    DontDestroyOnLoad(&views->sceneObject());
    views_ = &views->sceneObject();
  }
  const bool banner = state.kind == Kind::Banner;
  // The standard 320×50 and 300×250 at three reference pixels a point (a 360-point-wide phone).
  const Vector2 size = banner ? Vector2{960, 150} : Vector2{900, 750};
  RectTransform* view = Rect(banner ? "Banner" : "MRec", views_.get(), placement.anchor, size, placement.offset);
  Panel(view, kRose);  // the frame that sets the ad apart from the game
  RectTransform* face = CreateUIObject("Face", &view->sceneObject());
  face->Stretch();
  // Twelve units smaller than the view each way, so the rose panel behind shows round it as a
  // border.
  face->sizeDelta = {-12, -12};
  Panel(face, kCardFace, false);
  // Taken from `self_`, which is set when the overlay is built, so InitializeSdk has to come
  // before the first view for its clicks to reach the network.
  std::weak_ptr<Network> weak = self_;
  view->sceneObject().AddComponent<Button>()->onClick.AddListener([weak, unit] {
    if (auto live = weak.lock()) live->ClickView(unit);
  });
  Label(Rect("AdBadge", &view->sceneObject(), {0, 1}, {80, 44}, {12, -8}), "Ad", 28, kRose, true);
  const Vector2 pictureSize = banner ? Vector2{130, 130} : Vector2{700, 480};
  auto* picture = Panel(Rect("Picture", &view->sceneObject(), banner ? Vector2{0, 0.5f} : Vector2{0.5f, 1}, pictureSize,
                             banner ? Vector2{100, 0} : Vector2{0, -50}),
                        Color::White(), false);
  picture->preserveAspect = true;
  state.view.picture = picture;
  state.view.headline = Label(Rect("Headline", &view->sceneObject(), banner ? Vector2{0, 0.5f} : Vector2{0.5f, 0},
                                   banner ? Vector2{700, 120} : Vector2{820, 100}, banner ? Vector2{250, 0} : Vector2{0, 120}),
                              "", banner ? 44 : 56, kInk, true);
  RectTransform* action = Rect("CallToAction", &view->sceneObject(), banner ? Vector2{1, 0.5f} : Vector2{0.5f, 0},
                               banner ? Vector2{0, 0} : Vector2{440, 90}, banner ? Vector2{0, 0} : Vector2{0, 24});
  // Only the MREC draws a button. It is decoration in any case: the tap belongs to the Button on
  // the whole view.
  if (!banner) {
    Panel(action, kRose, false);
    Label(Rect("Label", &action->sceneObject(), {0.5f, 0.5f}, {440, 90}), "Learn more", 40, Color::White(), true);
  }
  // From here on the unit counts as having a view, which is what CreateView tests. The view stays
  // inactive until Reveal.
  state.view.root = &view->sceneObject();
  view->sceneObject().SetActive(false);
}

void LocalAdNetwork::Network::BuildOverlay(const std::shared_ptr<Network>& self) {
  std::weak_ptr<Network> weak = self;
  self_ = self;
  RectTransform* root = CreateUIObject("HouseAds", nullptr);
  root->Stretch();
  root->sceneObject().AddComponent<Canvas>()->sortingOrder = kOverlaySortingOrder;
  // Sits on the root and not on the "Ad" object, which is switched off between ads; the ticks have
  // to go on for loads and view refreshes.
  root->sceneObject().AddComponent<HouseAdOverlay>()->network = weak;
  DontDestroyOnLoad(&root->sceneObject());
  root_ = &root->sceneObject();

  RectTransform* ad = CreateUIObject("Ad", &root->sceneObject());
  ad->Stretch();
  Panel(ad, kDim);  // blocks the game below
  ad_ = &ad->sceneObject();

  RectTransform* card = Rect("Card", &ad->sceneObject(), {0.5f, 0.5f}, {920, 1380});
  Panel(card, kCardFace);
  // The whole card is the click target, so its picture and call to action take no taps themselves.
  // A tap on the dimmed area outside does nothing.
  card->sceneObject().AddComponent<Button>()->onClick.AddListener([weak] {
    if (auto live = weak.lock()) live->ClickThrough();
  });
  Label(Rect("AdBadge", &card->sceneObject(), {0, 1}, {120, 60}, {30, -30}), "Ad", 34, kRose, true);
  // Measured from the card's top, the picture covers 110 to 870, the headline 890 to 1000 and the
  // body 1000 to 1150. The action button covers 1200 to 1320 of the 1380, so a change to one
  // height has to respect its neighbours.
  auto* picture = Panel(Rect("Picture", &card->sceneObject(), {0.5f, 1}, {800, 760}, {0, -110}), Color::White(), false);
  picture->preserveAspect = true;
  picture_ = picture;
  headline_ = Label(Rect("Headline", &card->sceneObject(), {0.5f, 1}, {840, 110}, {0, -890}), "", 64, kInk, true);
  body_ = Label(Rect("Body", &card->sceneObject(), {0.5f, 1}, {800, 150}, {0, -1000}), "", 40, kInk);
  RectTransform* action = Rect("CallToAction", &card->sceneObject(), {0.5f, 0}, {560, 120}, {0, 60});
  Panel(action, kRose, false);
  action_ = Label(Rect("Label", &action->sceneObject(), {0.5f, 0.5f}, {560, 120}), "", 50, Color::White(), true);

  RectTransform* countdown = Rect("Countdown", &ad->sceneObject(), {0, 1}, {520, 90}, {40, -40});
  Panel(countdown, kCloseFace, false);
  countdownBox_ = &countdown->sceneObject();
  countdown_ = Label(Rect("Label", &countdown->sceneObject(), {0.5f, 0.5f}, {520, 90}), "", 42, Color::White(), true);

  RectTransform* close = Rect("BtnClose", &ad->sceneObject(), {1, 1}, {110, 110}, {-40, -40});
  // A light disc: the dark face the countdown uses was lost against the dimmed game.
  Panel(close, kCardFace)->shape = Image::Shape::Circle;
  Label(Rect("Label", &close->sceneObject(), {0.5f, 0.5f}, {110, 110}), "✕", 56, kInk, true);
  close->sceneObject().AddComponent<Button>()->onClick.AddListener([weak] {
    if (auto live = weak.lock()) live->Close();
  });
  close_ = &close->sceneObject();
  // Hidden until Present fills in a card; EndShowing hides it again.
  ad->sceneObject().SetActive(false);
}

LocalAdNetwork::Settings LocalAdNetwork::Settings::FromConfig(const ServicesConfig& config) {
  // Starts from the defaults. A missing key keeps its default silently and an unusable one keeps
  // it with a warning, so a bad entry never affects the others.
  Settings s;
  auto warn = [&](const char* key, const nlohmann::json& value) {
    Log::Warning("ServicesConfig: " + config.Origin() + ": \"ads." + key + "\" has the wrong type or range (" +
                 value.dump() + "); using the default for it");
  };
  if (const auto* v = config.Find("ads.init")) {
    // A value that is not text matches none of the three words and ends in the warning.
    const std::string text = v->is_string() ? v->get<std::string>() : "";
    if (text == "ok") s.init = Init::Ok;
    else if (text == "never") s.init = Init::Never;
    else if (text == "fail") s.init = Init::Fail;
    else warn("init", *v);
  }
  auto number = [&](const char* key, double& out, double low, double high) {
    const auto* v = config.Find(std::string("ads.") + key);
    if (!v) return;
    // Both limits are allowed: a fill rate of 1 is taken, while 1.5 is reported and the default
    // stays.
    if (v->is_number() && v->get<double>() >= low && v->get<double>() <= high) out = v->get<double>();
    else warn(key, *v);
  };
  constexpr double kLong = 3600;
  number("fill_rate", s.fillRate, 0, 1);
  number("load_latency_seconds", s.loadLatencySeconds, 0, kLong);
  number("show_failure_rate", s.showFailureRate, 0, 1);
  number("ad_seconds", s.adSeconds, 0, kLong);
  number("close_after_seconds", s.closeAfterSeconds, 0, kLong);
  // The minimum is above zero because a refresh interval of 0 would make each view start a new
  // load on every tick.
  number("refresh_seconds", s.refreshSeconds, 0.1, kLong);
  if (const auto* v = config.Find("ads.load_error_code")) {
    // A number written with a fraction, such as 3.0, is not an integer to the JSON library and is
    // refused.
    if (v->is_number_integer()) s.loadErrorCode = v->get<int>();
    else warn("load_error_code", *v);
  }
  return s;
}

// The network receives this object as the holder of the events, together with its callback thread,
// and only stores the references here.
LocalAdNetwork::LocalAdNetwork(Settings settings, std::uint64_t seed)
    : network_(std::make_shared<Network>(settings, seed, *this, callbacks_)) {}

LocalAdNetwork::~LocalAdNetwork() = default;

// The key is ignored; nothing in the house network depends on it.
void LocalAdNetwork::SetSdkKey(std::string_view) {}
void LocalAdNetwork::SetHasUserConsent(bool hasConsent) { network_->SetConsent(hasConsent); }
// Passes the shared pointer itself, from which the overlay and its listeners take their weak ones.
void LocalAdNetwork::InitializeSdk() { network_->Initialize(network_); }

// Readiness is looked up by unit id alone, and all kinds share one map, so an id should be used
// for one kind only.
bool LocalAdNetwork::IsAppOpenAdReady(std::string_view unit) const { return network_->IsReady(unit); }
void LocalAdNetwork::LoadAppOpenAd(std::string_view unit) { network_->Load(Kind::AppOpen, unit); }
void LocalAdNetwork::ShowAppOpenAd(std::string_view unit) { network_->Show(Kind::AppOpen, unit); }
bool LocalAdNetwork::IsInterstitialReady(std::string_view unit) const { return network_->IsReady(unit); }
void LocalAdNetwork::LoadInterstitial(std::string_view unit) { network_->Load(Kind::Inter, unit); }
void LocalAdNetwork::ShowInterstitial(std::string_view unit) { network_->Show(Kind::Inter, unit); }
bool LocalAdNetwork::IsRewardedAdReady(std::string_view unit) const { return network_->IsReady(unit); }
void LocalAdNetwork::LoadRewardedAd(std::string_view unit) { network_->Load(Kind::Rewarded, unit); }
void LocalAdNetwork::ShowRewardedAd(std::string_view unit) { network_->Show(Kind::Rewarded, unit); }

void LocalAdNetwork::CreateBanner(std::string_view unit, AdViewPosition position) {
  network_->CreateView(Kind::Banner, unit, Network::At(position));
}
// Has no effect: a banner keeps the card face and rose frame given in BuildView.
void LocalAdNetwork::SetBannerBackgroundColor(std::string_view, Color) {}
void LocalAdNetwork::ShowBanner(std::string_view unit) { network_->SetViewShown(unit, true); }
// Hiding does not stop the view's refreshes, so it may have a newer card when it is shown again.
void LocalAdNetwork::HideBanner(std::string_view unit) { network_->SetViewShown(unit, false); }
void LocalAdNetwork::CreateMRec(std::string_view unit, AdViewPosition position) {
  network_->CreateView(Kind::MRec, unit, Network::At(position));
}
void LocalAdNetwork::CreateMRec(std::string_view unit, float x, float y) {
  network_->CreateView(Kind::MRec, unit, Network::At(x, y));
}
void LocalAdNetwork::ShowMRec(std::string_view unit) { network_->SetViewShown(unit, true); }
void LocalAdNetwork::HideMRec(std::string_view unit) { network_->SetViewShown(unit, false); }

// Refers to the live list, which grows with later loads and refreshes, so keep a copy to compare
// against.
const std::vector<LocalAdNetwork::Request>& LocalAdNetwork::Requests() const { return network_->Requests(); }

}  // namespace engine::sdk
