// Photographs the show stage: the stage camera renders one frame into an off-screen picture,
// written (on the picture writer's worker) as a PNG into the data folder under
// "/Screenshot-dd-MM-yyyy-HH-mm-ss.png" (local time), whose name is appended to the player's
// picture list. Sits on the stage camera; the submit confirmation asks for the picture through
// TakeScreenshot_Static.
// Rule: pictures are only ever written inside the data folder, a name is stored only once
// its file is complete, and no picture is ever written over another (ClaimPictureName).
#pragma once

#include <ctime>
#include <functional>
#include <set>
#include <string>

#include "data/UserSaveData.h"
#include "platform/core/Component.h"
#include "platform/render/Camera.h"

class ScreenshotHandler : public engine::Component {
 public:
  static inline engine::Ref<ScreenshotHandler> instance;

  UserSaveData* userData = nullptr;
  engine::Ref<engine::Camera> cameraScreenshot;
  bool takeScreenshotOnNextFrame = false;

  void Awake() override;
  /// Asks the handler in the scene for a width × height picture; nothing without one.
  static void TakeScreenshot_Static(int width, int height);
  /// The picture is taken at the end of this frame (after the game has moved everything).
  void TakeScreenshot(int width, int height);
  void LateUpdate() override;
  /// From the ask until the picture is written (or has failed): its name is not listed yet.
  bool busy() const { return takeScreenshotOnNextFrame || writing_ > 0; }

  /// "/Screenshot-" + local time as "dd-MM-yyyy-HH-mm-ss" + ".png".
  static std::string PictureName(const std::tm& local);
  /// PictureName, or when that name is `taken`, the same with "-2", "-3"… before ".png": the
  /// first one not taken.
  static std::string FreePictureName(const std::tm& local, const std::function<bool(const std::string&)>& taken);
  /// The name for a picture taken now: free in the data folder, in the player's pictures and
  /// show results, and among the names claimed earlier in this run (a picture still being
  /// written keeps its name). Claimed by this call.
  std::string ClaimPictureName();

 private:
  int width_ = 0;
  int height_ = 0;
  int writing_ = 0;  // pictures on the writer's worker
  std::set<std::string> claimed_;
};
