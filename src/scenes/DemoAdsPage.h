// The widget demo's ads page: a button per full-screen ad kind, banner and MREC buttons, what each kind is doing, and
// the rewards granted so far, over the game's real ads manager and the house-ad network (with
// the consent flow and analytics they need). Opened from the demo's "BtnAds"; the end-to-end
// tests drive it.
#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

/// Adds "BtnAds" to the demo canvas, the hidden "AdsPage" canvas, and the ads services.
void BuildDemoAdsPage(engine::SceneObject& demoCanvas);

}  // namespace scenes
