// The home screen's camera panel: the camera button slides it in over the gallery, back slides
// it out; shoot photographs the room (without the selection frame) through the screenshot kit,
// flashes, shows the photo (a preview that drops in and goes) and then confirms (a toast); share
// photographs and then hands the picture to the share sheet (on the desktop: copied into the
// pictures folder, the confirmation says where). Each photo, and so its shared copy, carries the
// recipe of the room's front doll (HomeItemController::FrontDoll).
// Rule: the panel ignores a toggle while it is moving and a shot while one is being confirmed;
// a share asked for meanwhile follows the end of the next capture. One share waits at a time,
// and share does nothing while its copy is being confirmed, so however often it is pressed a
// photo is copied once. Hidden, it is closed. The controls it would half cover are hidden
// while it is open.
#pragma once

#include <optional>
#include <string>

#include "data/UserSaveData.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/SnapshotCamera.h"
#include "platform/routine/Routine.h"
#include "platform/sdk/ScreenshotKit.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class HomeItemController;
class UIHome;

class PanelScreenShot : public engine::Component {
 public:
  static constexpr std::string_view ShotText = "Photo taken!";

  UserSaveData* userData = nullptr;
  engine::Ref<engine::FeedbackPlayer> feedbackPlayer;
  bool _onPlaying = false;
  engine::Ref<engine::sdk::ScreenshotCapturer> screenshotCapturer;
  engine::Ref<HomeItemController> homeItemController;
  engine::Ref<engine::FeedbackPlayer> shotFeedbacks;
  engine::Ref<engine::FeedbackPlayer> showTextFeedbacks;
  bool isShoting = false;
  /// Whose bottom banner gives way to the MREC while the panel is open.
  engine::Ref<UIHome> uiHome;
  /// The confirmation's words. The confirmation (the object of showTextFeedbacks) is a toast:
  /// active only while it shows.
  engine::Ref<engine::Text> confirmationText;
  /// The preview of the photo just taken: its animation (on the preview's object, active only
  /// while it plays) and the image that shows the photo.
  engine::Ref<engine::FeedbackPlayer> previewFeedbacks;
  engine::Ref<engine::Image> previewImage;

  /// The home screen's controls the open panel would half cover (the reward column): they fade
  /// out as it slides in and back as it slides out, and let taps through meanwhile. Their own
  /// showing and hiding (by screen, by setting) is left as it is.
  void HideWhileOpen(engine::CanvasGroup& controls);

  void ShowScreenshotUI();
  void HideScreenshotUI();
  void TakeScreenshot();
  void ShareAScreenshot();
  void OnFeedbacksStart();
  void OnFeedbacksComplete();

  void Start() override;
  /// Leaving the room closes the panel at once and forgets a confirmation and a share still
  /// to come, so the panel is never stuck half-way or refusing shots when the room comes back,
  /// and a later plain shot is not shared behind the player's back.
  void OnDisable() override;

 private:
  engine::Routine ConfirmLater();
  void ShareCapture(const engine::sdk::CaptureResult& result);
  void ForgetShare();
  void Say(const std::string& words);
  void ShowPreview(const std::filesystem::path& photo);
  void HidePreview();
  void HideConfirmation();
  void LetCoveredControlsTakeTaps(bool taken);

  /// The capture-ended callback of the share waiting for its photo; 0 when none waits.
  int shareWaiting_ = 0;
  /// The shot being confirmed was shared.
  bool sharedUnconfirmed_ = false;
  engine::Ref<engine::CanvasGroup> coveredControls_;
  /// The photo on the preview, at the size it is shown; freed when the preview has gone.
  std::optional<engine::SnapshotTexture> previewPicture_;
};
