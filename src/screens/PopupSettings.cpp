/*
 * Shows the settings as labels and changes them from the buttons. The popup keeps no copy of any
 * setting: each toggle changes the value where it lives, then Refresh rewrites the labels from
 * there. Opening the popup refreshes too, so a change made elsewhere shows the next time.
 */
#include "screens/PopupSettings.h"

#include <string>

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
  // The flags say muted, so true reads as off. Without a sound manager both lines read as on.
  if (engine::Text* label = musicLabel.get()) label->text = sound && sound->bgMusicMuted ? "Music: off" : "Music: on";
  if (engine::Text* label = soundsLabel.get()) label->text = sound && sound->sfxMuted ? "Sounds: off" : "Sounds: on";
  using Kova::Comfort, Kova::ComfortSettings;
  auto show = [](const engine::Ref<engine::Text>& label, const char* name, Comfort comfort) {
    if (engine::Text* text = label.get()) text->text = std::string(name) + (ComfortSettings::On(comfort) ? ": on" : ": off");
  };
  show(biggerButtonsLabel, "Bigger buttons", Comfort::BiggerButtons);
  show(calmerMotionLabel, "Calmer motion", Comfort::CalmerMotion);
  show(colourNamesLabel, "Colour names", Comfort::ColourNames);
  if (engine::Text* label = versionLabel.get())
    label->text = "Version " + std::string(engine::Application::Version());
}

void PopupSettings::ToggleMusic() {
  // Without a sound manager the tap changes nothing, and Refresh writes the same words again.
  if (SoundManager* sound = SoundManager::Existing()) sound->ToggleBgMusic(!sound->bgMusicMuted);
  Refresh();
}

void PopupSettings::ToggleSounds() {
  if (SoundManager* sound = SoundManager::Existing()) sound->ToggleSfx(!sound->sfxMuted);
  Refresh();
}

void PopupSettings::Toggle(Kova::Comfort comfort) {
  // Stores the opposite of the current choice: if colour names are off, Set receives true and the
  // label then reads "Colour names: on".
  Kova::ComfortSettings::Set(comfort, !Kova::ComfortSettings::On(comfort));
  Refresh();
}

void PopupSettings::ToggleBiggerButtons() { Toggle(Kova::Comfort::BiggerButtons); }
void PopupSettings::ToggleCalmerMotion() { Toggle(Kova::Comfort::CalmerMotion); }
void PopupSettings::ToggleColourNames() { Toggle(Kova::Comfort::ColourNames); }

void PopupSettings::ShowPrivacyOptions() { Kova::ConsentFlow::ConsentFlow::ShowPolicyOptionsForm(); }

void PopupSettings::ShowPrivacyPolicy() {
  engine::Application::OpenURL(Kova::ConsentFlow::ConsentFlowSettings::Instance().PolicyUrl);
}
