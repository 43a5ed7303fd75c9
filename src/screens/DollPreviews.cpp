#include "screens/DollPreviews.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace {
// Far from every camera's sight: the studio doll is drawn only by its own snapshot camera.
constexpr engine::Vector3 kStudioPlace{-1000, 0, 0};
}  // namespace

void DollPreviews::Request(const DollData& doll, Ready ready) {
  if (auto kept = pictures_.find(doll.uid); kept != pictures_.end() && kept->second.first == doll) {
    if (ready) ready(kept->second.second.sprite());
    return;
  }
  auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.doll.uid == doll.uid; });
  if (same == waiting_.end()) same = waiting_.insert(waiting_.end(), Waiting{doll, {}});
  same->doll = doll;
  if (ready) same->ready.push_back(std::move(ready));
}

bool DollPreviews::MakeStudio() {
  if (studio_ && doll_ && camera_) return true;
  if (!dollTemplate) return false;
  if (!studio_) {
    studio_ = engine::SceneObject::Create("DollStudio");
    studio_->transform().localPosition = kStudioPlace;
  }
  if (!doll_) {
    doll_ = dollTemplate(*studio_);
    dressedAs_.reset();
  }
  if (!camera_) camera_ = engine::SnapshotCamera::MakeSnapshotCamera("Doll Snapshot Camera");
  return doll_ && camera_;
}

void DollPreviews::Dress(const DollData& doll) {
  doll_->Init(doll);
  dressedAs_ = doll;
}

void DollPreviews::Photograph() {
  Waiting done = std::move(waiting_.front());
  waiting_.pop_front();
  engine::SnapshotCamera::Shot shot{.position = feet, .width = width, .height = height, .viewHeight = viewHeight};
  std::optional<engine::SnapshotTexture> picture = camera_->TakeObjectSnapshot(doll_->sceneObject(), shot);
  if (!picture) return;  // no renderer, or a doll that shows nothing: the card keeps its placeholder
  auto& kept = pictures_.insert_or_assign(done.doll.uid, std::pair{done.doll, std::move(*picture)}).first->second;
  for (Ready& ready : done.ready) ready(kept.second.sprite());
}

void DollPreviews::KeepOnly(const std::vector<std::string>& uids) {
  auto kept = [&uids](const std::string& uid) { return std::find(uids.begin(), uids.end(), uid) != uids.end(); };
  std::erase_if(pictures_, [&](const auto& entry) { return !kept(entry.first); });
  std::erase_if(waiting_, [&](const Waiting& w) { return !kept(w.doll.uid); });
}

// The studio doll is dressed in one frame and photographed in a later one, once her new parts
// have had their first frame and taken their pose; the next doll is dressed at once. Idle, the
// studio is hidden.
void DollPreviews::LateUpdate() {
  if (waiting_.empty() || !MakeStudio()) return;
  studio_->SetActive(true);
  auto dressedForNext = [this] { return dressedAs_ && *dressedAs_ == waiting_.front().doll; };
  if (dressedForNext()) Photograph();
  if (waiting_.empty()) {
    studio_->SetActive(false);
  } else if (!dressedForNext()) {
    Dress(waiting_.front().doll);
  }
}
