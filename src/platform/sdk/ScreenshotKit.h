// The screenshot kit: a capture component that photographs what a camera sees into a PNG in
// the data folder (under `folder`, named by the kit's own pattern, never by outside input),
// with a list of callbacks told when each capture has ended, and the share operation. On the
// desktop, sharing copies the picture into the user's pictures folder ($XDG_PICTURES_DIR when
// it is an absolute path, else ~/Pictures, created when missing) and says where; in a browser
// it opens the phone's share sheet, or downloads the picture where there is none.
// Used by the home screen's camera panel. Rule: the photo is taken in the frame it was asked
// for, after every component's LateUpdate of that frame ran before it; the PNG is written on
// the picture writer's worker and the capture ends (its callbacks are told) once the file is
// complete, a frame or a few later.
//
//   capturer->AddCaptureEnded([](const engine::sdk::CaptureResult& r) { if (r.ok) use(r.file); });
//   capturer->Capture({{"pinafore-doll", recipe}});  // text chunks the picture carries
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/PngText.h"

namespace engine::sdk {

struct CaptureResult {
  bool ok = false;
  std::filesystem::path file;  // the picture written, when ok
};

struct ShareResult {
  bool ok = false;
  std::filesystem::path where;  // the copy, when ok
  std::string problem;          // why not, when not: short words for the player, no paths (the log has them)
};

class ScreenshotCapturer : public Component {
 public:
  using CaptureEnded = std::function<void(const CaptureResult&)>;

  /// The camera photographed; the main camera at capture time when empty.
  Ref<Camera> camera;
  int width = 1080, height = 1920;
  /// Inside the data folder.
  std::string folder = "Captures";
  std::string namePrefix = "Pinafore-";

  /// Photographs at the end of this frame, the picture carrying `texts` (and so does every
  /// copy shared from it). A second ask in the same frame only replaces the texts.
  void Capture(std::vector<PngText> texts = {});
  /// From the ask until the capture has ended.
  bool capturing() const { return pending_ || !writing_.empty(); }
  /// Every capture written, oldest first.
  const std::vector<std::filesystem::path>& captures() const { return captures_; }

  /// Adds a callback told when a capture has ended; the id removes it. A callback may remove
  /// itself or add others while being told: the change counts from the next capture.
  int AddCaptureEnded(CaptureEnded callback);
  void RemoveCaptureEnded(int id);

  /// Shares the latest capture through the system's share sheet.
  ShareResult ShareLatest() const;

  /// The name of a capture taken at `local` time: prefix + "dd-MM-yyyy-HH-mm-ss" + ".png".
  std::string CaptureName(const std::tm& local) const;

  void LateUpdate() override;

 private:
  void Take(std::vector<PngText> texts);
  void End(const CaptureResult& result);

  bool pending_ = false;
  std::vector<PngText> texts_;
  // Files being written: taken names, though nothing is on disk under them yet.
  std::vector<std::filesystem::path> writing_;
  int nextId_ = 0;
  std::vector<std::pair<int, CaptureEnded>> ended_;
  std::vector<std::filesystem::path> captures_;
};

/// $XDG_PICTURES_DIR when it holds an absolute path, else $HOME/Pictures when HOME does;
/// nothing otherwise.
std::optional<std::filesystem::path> PicturesFolder();
/// `name`, or `stem (n)ext` with the first n from 2 that names nothing in `dir` (nor any of
/// `alsoTaken`).
std::filesystem::path FreeName(const std::filesystem::path& dir, const std::filesystem::path& name,
                               const std::vector<std::filesystem::path>& alsoTaken = {});
/// The platform's share sheet. On the desktop: copies `file` into PicturesFolder() (made when missing) under its
/// own name, or its name with " (2)", " (3)"… when that is taken, so nothing there is replaced.
ShareResult ShareFile(const std::filesystem::path& file);

}  // namespace engine::sdk
