// The "Startup" scene: the services and loaders (all surviving into the game), the hidden
// homes of the ads manager and the ad policy, the bootstrap and the loading screen. The
// managers are added before anything that looks them up, so each finds the scene's own.
#include "ads/AdsManager.h"
#include "ads/MaxMediation.h"
#include "framework/ComfortSettings.h"
#include "framework/NotificationCenter.h"
#include "platform/core/SceneObject.h"
#include "scenes/Scenes.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/consent/ConsentFlow.h"
#include "services/firebase/FirebaseManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "startup/Bootstrap.h"
#include "startup/ConsentDialog.h"
#include "startup/GameDataManager.h"
#include "startup/InternetConnectionCheck.h"
#include "startup/SoundManager.h"
#include "startup/UserDataManager.h"

namespace scenes {

namespace {

/// A manager on its own object, carried into the game scene by its own singleton rule
/// (read when it wakes, at the end of the build).
template <class T>
T* Manager(const char* name) {
  T* manager = engine::SceneObject::Create(name)->AddComponent<T>();
  manager->dontDestroyOnLoad = true;
  return manager;
}

Kova::Scripts::SoundManager* CreateSoundManager() {
  auto* sound = Manager<Kova::Scripts::SoundManager>("SoundManager");
  sound->options = {"music/pastel_parade.ogg", "music/ribbon_waltz.ogg", "music/dress_up_lullaby.ogg"};
  return sound;
}

/// An object that starts hidden; showing it for the first time will run its loader.
engine::SceneObject* HiddenHome(const char* name) {
  auto* object = engine::SceneObject::Create(name);
  engine::DontDestroyOnLoad(object);
  object->SetActive(false);
  return object;
}

}  // namespace

void BuildStartupScene(engine::Scene&) {
  // Before any screen is laid out: bigger buttons size the game's screens as they are built.
  Kova::ComfortSettings::Load();
  auto* gameData = Manager<GameDataManager>("GameDataManager");
  auto* userData = Manager<UserDataManager>("UserDataManager");
  Manager<InternetConnectionCheck>("InternetConnectionCheck");
  auto* sound = CreateSoundManager();
  Manager<Kova::Firebase::FirebaseManager>("FirebaseManager");
  Manager<Kova::Firebase::RemoteConfig::RemoteConfigManager>("RemoteConfigManager");
  Manager<Kova::ConsentFlow::ConsentFlow>("ConsentFlow");
  Manager<Kova::AppsFlyerManager::AppsFlyerManager>("AppsFlyerManager");
  auto* consentDialog = CreateConsentDialog()->GetComponent<ConsentDialog>();

  auto* bootstrap = engine::SceneObject::Create("Bootstrap")->AddComponent<Bootstrap>();
  bootstrap->gameDataManager = gameData;
  bootstrap->userDataManager = userData;
  bootstrap->soundManager = sound;
  // The ads manager posts its events on a center of its own, which exists before it wakes.
  auto* adsCenterObject = engine::SceneObject::Create("AdsNotificationCenter");
  engine::DontDestroyOnLoad(adsCenterObject);
  auto* adsCenter = adsCenterObject->AddComponent<Kova::Utilities::NotificationCenter>();
  bootstrap->adsManagerObject = CreateAdsManager(HiddenHome("AdsManager"), adsCenter);
  bootstrap->adPolicyObject = CreateAdPolicy(HiddenHome("MySimpleAdController"));
  CreateLoadingScreen(adsCenter, consentDialog);
}

void RegisterGameScenes() {
  engine::SceneManager::Register(kStartupScene, BuildStartupScene);
  engine::SceneManager::Register(kGameScene, BuildGameScene);
  engine::SceneManager::Register(kDollScene, BuildDollScene);
}

}  // namespace scenes
