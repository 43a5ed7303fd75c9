/*
 * Checks a native ad's views once at start, then fills and registers them for each ad rendered.
 * Start switches off optional views that have no collider, and the render skips optional labels
 * and a rating that are switched off, so the active state carries the result from one to the
 * other. A refused registration of a required part or shown label ends the render with an
 * exception.
 */
#include "ads/NativeAdView.h"

#include "ads/RegisterNativeAdviewException.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/BoxCollider2D.h"

namespace Kova::AdsManager {

using engine::Log;

namespace {

template <class T>
engine::SceneObject* ObjectOf(const engine::Ref<T>& ref) {
  T* target = ref.get();
  return target ? &target->sceneObject() : nullptr;
}

// A null object counts as having no collider, so an unset required view is reported in the same
// way as one without a collider.
bool HasCollider(engine::SceneObject* object) {
  return object && object->GetComponent<engine::BoxCollider2D>() != nullptr;
}

void Require(bool registered, const char* name) {
  if (!registered) throw RegisterNativeAdviewException(name);
}

// Optional labels are filled and registered only while present and shown.
template <class Register>
void OptionalLabel(const engine::Ref<engine::Text>& label, const std::string& text, const char* name, Register reg) {
  engine::Text* t = label.get();
  if (!t || !t->sceneObject().activeSelf()) return;  // its own state: the view itself is shown after the render
  t->text = text;
  Require(reg(&t->sceneObject()), name);
}

}  // namespace

// The required parts are checked first, and the first one lacking a collider ends the whole check
// with an error; images and optional labels are then not examined. Those only cause a warning and
// are switched off.
void NativeAdView::Start() {
  const std::pair<engine::SceneObject*, const char*> required[] = {{ObjectOf(icon), "Icon"},
                                                                   {ObjectOf(headline), "title"},
                                                                   {ObjectOf(adChoises), "adChoises"},
                                                                   {ObjectOf(callToAction), "callToAction"}};
  for (auto [object, name] : required) {
    if (!HasCollider(object)) {
      Log::Error(std::string("NativeAdView: Missing BoxCollider in ") + name);
      return;
    }
  }
  for (const auto& view : imageViews) {
    engine::SceneObject* object = view.get();
    if (object && !HasCollider(object)) {
      Log::Warning("NativeAdView: Missing BoxCollider in imageView");
      object->SetActive(false);
    }
  }
  const std::pair<const engine::Ref<engine::Text>*, const char*> optional[] = {
      {&advertiser, "advertiser"}, {&bodyText, "bodyText"}, {&store, "store"}, {&price, "price"}};
  for (auto [label, name] : optional) {
    engine::SceneObject* object = ObjectOf(*label);
    if (object && !HasCollider(object)) {
      Log::Warning(std::string("NativeAdView: Missing BoxCollider in ") + name);
      // OptionalLabel tests this same state, so a label switched off here is neither filled nor
      // registered.
      object->SetActive(false);
    }
  }
}

// `ad` must not be null, as it is dereferenced at once. The previous ad is destroyed before the
// new one is stored, and each view gets its content before it is registered.
void NativeAdView::AdRender(std::shared_ptr<engine::sdk::NativeAd> ad) {
  DestroyAd();
  _nativeAd = std::move(ad);
  engine::sdk::NativeAd& native = *_nativeAd;
  if (auto* image = icon.get()) image->sprite = engine::Sprite(native.GetIconTexture());
  // If this or a later check throws, _nativeAd already holds the new ad, so the next AdRender or
  // DestroyAd still destroys it.
  Require(native.RegisterIconImageGameObject(ObjectOf(icon)), "icon");
  if (auto* text = headline.get()) text->text = native.GetHeadlineText();
  Require(native.RegisterHeadlineTextGameObject(ObjectOf(headline)), "headline");
  if (auto* image = adChoises.get()) image->sprite = engine::Sprite(native.GetAdChoicesLogoTexture());
  Require(native.RegisterAdChoicesLogoGameObject(ObjectOf(adChoises)), "adChoises");
  if (auto* text = callToActionText.get()) text->text = native.GetCallToActionText();
  Require(native.RegisterCallToActionGameObject(ObjectOf(callToAction)), "callToAction");
  if (!imageViews.empty()) {
    ImageViewRender();
    std::vector<engine::SceneObject*> views;
    // A reference that no longer resolves is added as null, so the list keeps the length and order
    // of imageViews.
    for (const auto& view : imageViews) views.push_back(view.get());
    native.RegisterImageGameObjects(views);  // the answer does not stop the render
  }
  OptionalLabel(advertiser, native.GetAdvertiserText(), "advertiser",
                [&](engine::SceneObject* o) { return native.RegisterAdvertiserTextGameObject(o); });
  OptionalLabel(bodyText, native.GetBodyText(), "bodyText",
                [&](engine::SceneObject* o) { return native.RegisterBodyTextGameObject(o); });
  OptionalLabel(store, native.GetStore(), "store", [&](engine::SceneObject* o) { return native.RegisterStoreGameObject(o); });
  OptionalLabel(price, native.GetPrice(), "price", [&](engine::SceneObject* o) { return native.RegisterPriceGameObject(o); });
  // The rating is drawn only while its object is active, and nothing is registered for it here.
  if (engine::SceneObject* rating = ratingView.get(); rating && rating->activeSelf()) RatingViewRender();
}

void NativeAdView::DestroyAd() {
  // Makes repeated calls harmless: AdRender calls this before the first ad exists, and OnDestroy
  // may follow an explicit call.
  if (!_nativeAd) return;
  // Called explicitly because the pointer is shared: the reset below only gives up this view's
  // hold on the ad.
  _nativeAd->Destroy();
  _nativeAd.reset();
}

}  // namespace Kova::AdsManager
