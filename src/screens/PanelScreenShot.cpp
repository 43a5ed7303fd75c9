#include "screens/PanelScreenShot.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ads/MySimpleAdController.h"
#include "data/DollRecipe.h"
#include "platform/core/SceneObject.h"
#include "platform/render/PictureThumbnail.h"
#include "screens/HomeItemController.h"
#include "screens/UIHome.h"
#include "services/analytics/GAManager.h"
#include "startup/SoundManager.h"
#include "startup/TouchManager.h"

namespace {

using Kova::AdsManager::MySimpleAdController;
using Kova::Firebase::Analytics::GAManager;

// The camera panel's checkpoints are on the tutorial's path.
constexpr int kCheckpointPath = 1;

void CompleteStep(int step, UserSaveData* userData, std::int32_t CheckPoint::*checkpoint) {
  if (TouchManager::IsDone(step)) return;
  GAManager::Checkpoint(kCheckpointPath, userData ? userData->userInfo.checkpoint.*checkpoint : CheckPoint{}.*checkpoint);
  TouchManager::NextStep();
}

// The preview's photo is decoded at about the size it is shown, a fraction of the capture's.
constexpr int kPreviewWidth = 270, kPreviewHeight = 480;

// The longest folder line the confirmation holds without running past its edges.
constexpr std::size_t kFolderChars = 34;

// The folder as a player reads it on one line: under the home folder it starts with "~", and one
// too long for the line keeps its last letters, after "…" (the end names the folder itself).
std::string ShownFolder(const std::filesystem::path& folder) {
  std::string shown = folder.string();
  const char* home = std::getenv("HOME");
  if (std::filesystem::path base = home ? home : ""; base.is_absolute()) {
    std::filesystem::path inside = folder.lexically_relative(base);
    if (!inside.empty() && *inside.begin() != "..") shown = inside == "." ? "~" : "~/" + inside.string();
  }
  if (shown.size() <= kFolderChars) return shown;
  std::size_t start = shown.size() - (kFolderChars - 1);
  while (start < shown.size() && (static_cast<unsigned char>(shown[start]) & 0xC0) == 0x80) ++start;  // whole letters
  return "…" + shown.substr(start);
}

// Folder and name on lines of their own: a long folder never pushes the name out of sight.
std::string SharedWords(const engine::sdk::ShareResult& shared) {
  if (!shared.ok) return "Could not share the photo: " + shared.problem;
  return "Copied to your pictures:\n" + ShownFolder(shared.where.parent_path()) + "\n" + shared.where.filename().string();
}

}  // namespace

void PanelScreenShot::Start() {
  engine::Ref<PanelScreenShot> self(this);
  if (engine::FeedbackPlayer* player = feedbackPlayer.get()) {
    player->onStart.AddListener([self] {
      if (PanelScreenShot* panel = self.get()) panel->OnFeedbacksStart();
    });
    player->onComplete.AddListener([self] {
      if (PanelScreenShot* panel = self.get()) panel->OnFeedbacksComplete();
    });
  }
  // The photo shows as soon as it is written; a capture that could not be written says so
  // instead of the cheerful confirmation.
  if (engine::sdk::ScreenshotCapturer* capturer = screenshotCapturer.get())
    capturer->AddCaptureEnded([self](const engine::sdk::CaptureResult& result) {
      PanelScreenShot* panel = self.get();
      if (!panel) return;
      if (result.ok) panel->ShowPreview(result.file);
      else panel->Say("The photo could not be saved");
    });
  // Both go once their animation has played.
  if (engine::FeedbackPlayer* preview = previewFeedbacks.get())
    preview->onComplete.AddListener([self] {
      if (PanelScreenShot* panel = self.get()) panel->HidePreview();
    });
  if (engine::FeedbackPlayer* words = showTextFeedbacks.get())
    words->onComplete.AddListener([self] {
      if (PanelScreenShot* panel = self.get()) panel->HideConfirmation();
    });
}

void PanelScreenShot::OnDisable() {
  if (engine::FeedbackPlayer* player = feedbackPlayer.get()) {
    player->Restore();
    if (player->direction() == engine::FeedbackPlayer::Direction::Backwards) player->Revert();
  }
  _onPlaying = false;
  isShoting = false;
  HidePreview();
  HideConfirmation();
  ForgetShare();
  sharedUnconfirmed_ = false;
  LetCoveredControlsTakeTaps(true);
  if (UIHome* home = uiHome.get()) home->showBanner = true;
}

void PanelScreenShot::HideWhileOpen(engine::CanvasGroup& controls) {
  coveredControls_ = &controls;
  // Gone before the panel reaches them, back once it has slid past them; leaving the room
  // mid-way restores them with the panel.
  if (engine::FeedbackPlayer* player = feedbackPlayer.get())
    player->Add(engine::AlphaFeedback(controls, 1, 0, {.duration = 0.2}));
}

void PanelScreenShot::LetCoveredControlsTakeTaps(bool taken) {
  if (engine::CanvasGroup* controls = coveredControls_.get()) controls->blocksRaycasts = taken;
}

void PanelScreenShot::ShowScreenshotUI() {
  // Open already (its next play would close it): the camera button does nothing more.
  engine::FeedbackPlayer* player = feedbackPlayer.get();
  if (_onPlaying || (player && player->direction() == engine::FeedbackPlayer::Direction::Backwards)) return;
  // In front of every other control of the home screen (the reward buttons run down its side).
  sceneObject().SetAsLastSibling();
  if (player) player->Play();
  LetCoveredControlsTakeTaps(false);
  GAManager::LogEvent("share_open");
  if (UIHome* home = uiHome.get()) home->showBanner = false;
  if (auto* policy = MySimpleAdController::Find()) policy->ShowMRec(true);
  // The room as the photo will show it: without the selection frame, whose handle would
  // otherwise peek out under the panel.
  if (HomeItemController* room = homeItemController.get()) room->Deselected();
  CompleteStep(7, userData, &CheckPoint::click_camera);
}

void PanelScreenShot::HideScreenshotUI() {
  if (_onPlaying) return;
  // The photo and its words belong to the open panel: they do not slide away with it.
  HidePreview();
  HideConfirmation();
  if (UIHome* home = uiHome.get()) home->showBanner = true;
  if (auto* policy = MySimpleAdController::Find()) policy->ShowBanner(true);
  if (engine::FeedbackPlayer* player = feedbackPlayer.get()) player->Play();
  LetCoveredControlsTakeTaps(true);
  CompleteStep(9, userData, &CheckPoint::bach_screen_shot_photograph);
}

void PanelScreenShot::OnFeedbacksStart() { _onPlaying = true; }

void PanelScreenShot::OnFeedbacksComplete() {
  _onPlaying = false;
  if (engine::FeedbackPlayer* player = feedbackPlayer.get()) player->Revert();
}

void PanelScreenShot::TakeScreenshot() {
  if (isShoting) return;
  isShoting = true;
  Say(std::string(ShotText));
  StartRoutine(ConfirmLater());
  // Sharing may leave the app for a dialog; coming back must not open with an app-open ad.
  if (auto* policy = MySimpleAdController::Find()) policy->SkipAOA();
  if (HomeItemController* room = homeItemController.get()) room->Deselected();
  if (engine::FeedbackPlayer* flash = shotFeedbacks.get()) flash->Play();
  Kova::Scripts::SoundManager::PlaySfx(Sfx::Shutter);
  // The photo carries the look of the doll in front, so whoever gets it can dress her too.
  std::vector<engine::PngText> recipe;
  if (const HomeItemController* room = homeItemController.get())
    if (const DollData* doll = room->FrontDoll()) recipe.push_back(DollRecipe::For(*doll));
  if (engine::sdk::ScreenshotCapturer* capturer = screenshotCapturer.get()) capturer->Capture(std::move(recipe));
}

engine::Routine PanelScreenShot::ConfirmLater() {
  co_await engine::WaitForSeconds{0.7};
  if (engine::FeedbackPlayer* words = showTextFeedbacks.get()) {
    words->sceneObject().SetActive(true);
    words->Play();
  }
  isShoting = false;
  sharedUnconfirmed_ = false;
  CompleteStep(8, userData, &CheckPoint::screen_shot_photograph);
}

void PanelScreenShot::ShareAScreenshot() {
  engine::sdk::ScreenshotCapturer* capturer = screenshotCapturer.get();
  // This photo is copied already and its confirmation is on its way: a second press (a quick
  // double tap) would only queue a copy of whatever is photographed next.
  if (!capturer || sharedUnconfirmed_) return;
  // A share already waits for its photo: a second handler would copy that photo again.
  if (shareWaiting_ == 0) {
    engine::Ref<PanelScreenShot> self(this);
    shareWaiting_ = capturer->AddCaptureEnded([self](const engine::sdk::CaptureResult& result) {
      if (PanelScreenShot* panel = self.get()) panel->ShareCapture(result);
    });
  }
  TakeScreenshot();
}

void PanelScreenShot::ShareCapture(const engine::sdk::CaptureResult& result) {
  ForgetShare();
  engine::sdk::ScreenshotCapturer* capturer = screenshotCapturer.get();
  if (!capturer || !result.ok) return;
  engine::sdk::ShareResult shared = capturer->ShareLatest();
  sharedUnconfirmed_ = true;
  GAManager::LogEvent("share_social");
  Say(SharedWords(shared));
}

void PanelScreenShot::ForgetShare() {
  if (engine::sdk::ScreenshotCapturer* capturer = screenshotCapturer.get()) capturer->RemoveCaptureEnded(shareWaiting_);
  shareWaiting_ = 0;
}

void PanelScreenShot::Say(const std::string& words) {
  if (engine::Text* text = confirmationText.get()) text->text = words;
}

void PanelScreenShot::ShowPreview(const std::filesystem::path& photo) {
  engine::FeedbackPlayer* player = previewFeedbacks.get();
  engine::Image* image = previewImage.get();
  if (!player || !image) return;
  std::optional<engine::PixelImage> whole = engine::LoadPng(photo);
  if (!whole) return;
  previewPicture_ = engine::UploadPicture(
      engine::ScaledRegion(*whole, {0, 0, whole->width, whole->height}, kPreviewWidth, kPreviewHeight));
  if (!previewPicture_) return;  // no renderer: nothing to show
  image->sprite = previewPicture_->sprite();
  player->sceneObject().SetActive(true);
  player->Play();
}

void PanelScreenShot::HidePreview() {
  if (engine::FeedbackPlayer* player = previewFeedbacks.get()) {
    player->Restore();
    player->sceneObject().SetActive(false);
  }
  if (engine::Image* image = previewImage.get()) image->sprite = engine::Sprite();
  previewPicture_.reset();
}

void PanelScreenShot::HideConfirmation() {
  if (engine::FeedbackPlayer* words = showTextFeedbacks.get()) words->sceneObject().SetActive(false);
}
