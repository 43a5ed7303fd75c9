// Photographs the show stage: the stage camera renders one frame into an off-screen picture,
// written (on the picture writer's worker) as a PNG into the data folder under
// "/Screenshot-dd-MM-yyyy-HH-mm-ss.png" (local time), whose name is appended to the player's
// picture list. Sits on the stage camera; the submit confirmation asks for the picture through
// TakeScreenshot_Static.
// Rule: pictures are only ever written inside the data folder, and a name is stored only once
// its file is complete.
#pragma once

#include <ctime>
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

 private:
  int width_ = 0;
  int height_ = 0;
  int writing_ = 0;  // pictures on the writer's worker
};
