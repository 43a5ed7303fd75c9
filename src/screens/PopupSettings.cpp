#include "screens/PopupSettings.h"

#include "platform/app/Application.h"
#include "services/consent/ConsentFlow.h"
#include "services/consent/ConsentFlowSettings.h"
#include "startup/SoundManager.h"

using Kova::Scripts::SoundManager;

void PopupSettings::OnEnable() {
  Popup::OnEnable();
  Refresh();
}

void PopupSettings::Refresh() {
  const SoundManager* sound = SoundManager::Existing();
  if (engine::Text* label = musicLabel.get()) label->text = sound && sound->bgMusicMuted ? "Music: off" : "Music: on";
  if (engine::Text* label = soundsLabel.get()) label->text = sound && sound->sfxMuted ? "Sounds: off" : "Sounds: on";
  if (engine::Text* label = versionLabel.get())
    label->text = "Version " + std::string(engine::Application::Version());
}

void PopupSettings::ToggleMusic() {
  if (SoundManager* sound = SoundManager::Existing()) sound->ToggleBgMusic(!sound->bgMusicMuted);
  Refresh();
}

void PopupSettings::ToggleSounds() {
  if (SoundManager* sound = SoundManager::Existing()) sound->ToggleSfx(!sound->sfxMuted);
  Refresh();
}

void PopupSettings::ShowPrivacyOptions() { Kova::ConsentFlow::ConsentFlow::ShowPolicyOptionsForm(); }

void PopupSettings::ShowPrivacyPolicy() {
  engine::Application::OpenURL(Kova::ConsentFlow::ConsentFlowSettings::Instance().PolicyUrl);
}
