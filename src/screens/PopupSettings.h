// The settings popup: music on or off and sound effects on or off (the sound manager's two
// choices, apart from each other and kept across runs), the comfort choices (bigger buttons,
// calmer motion, colour names: framework/ComfortSettings, applied at once), the privacy options (the consent
// form's options page, as the consent dialog promised), the privacy policy page and the
// game's version. Opened by the settings buttons through
// UIManager::ShowPopupSettings; its close button is the popup's own.
#pragma once

#include "framework/ComfortSettings.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "screens/Popup.h"

class PopupSettings : public Popup {
 public:
  engine::Ref<engine::Text> musicLabel;
  engine::Ref<engine::Text> soundsLabel;
  engine::Ref<engine::Text> versionLabel;
  engine::Ref<engine::Text> biggerButtonsLabel;
  engine::Ref<engine::Text> calmerMotionLabel;
  engine::Ref<engine::Text> colourNamesLabel;

  void ToggleMusic();
  void ToggleSounds();
  void ToggleBiggerButtons();
  void ToggleCalmerMotion();
  void ToggleColourNames();
  void ShowPrivacyOptions();
  void ShowPrivacyPolicy();

  void OnEnable() override;

 private:
  void Refresh();
  void Toggle(Kova::Comfort comfort);
};
