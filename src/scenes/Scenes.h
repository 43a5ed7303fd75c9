// The game's scenes: "Startup" (loading and services) and "Game" (the play scene), and the
// templates they are built from. RegisterGameScenes makes them loadable by name.
#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace Kova::Utilities {
class NotificationCenter;
}
class ConsentDialog;

namespace scenes {

inline constexpr const char* kStartupScene = "Startup";
inline constexpr const char* kGameScene = "Game";
inline constexpr const char* kDollScene = "Doll";

/// Registers "Startup", "Game" and "Doll" with the scene manager.
void RegisterGameScenes();

void BuildStartupScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);
/// The doll on a stage, for looking at every item in every pose.
void BuildDollScene(engine::Scene& scene);

/// The consent dialog on its own canvas above everything (hidden until a form is asked for).
engine::SceneObject* CreateConsentDialog();
/// The ads manager on `home` (hidden until the ads start), posting on `adsCenter`, with its
/// mediation on a hidden child "MaxMediation" and the native-ad adapter on a hidden child
/// "AdmobNativeAdsAdapter", both shown by the manager once consent is given.
/// Returns `home`.
engine::SceneObject* CreateAdsManager(engine::SceneObject* home, Kova::Utilities::NotificationCenter* adsCenter);
/// The game's ad policy on `home` (hidden until the ads start). Returns `home`.
engine::SceneObject* CreateAdPolicy(engine::SceneObject* home);
/// The loading screen canvas with its UILoading, listening for the ads manager's readiness
/// on `adsCenter` and staying while `consentDialog` shows a form (either may be null).
engine::SceneObject* CreateLoadingScreen(Kova::Utilities::NotificationCenter* adsCenter, ConsentDialog* consentDialog);

}  // namespace scenes
