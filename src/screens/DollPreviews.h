// The gallery's doll pictures: each saved doll is dressed on one hidden studio doll and
// photographed alone into a card-sized picture, at most one doll a frame so a long gallery
// never stalls the game; each picture is kept for its doll until she changes. Used by the
// saved-doll cards (BtnDollItem) of the home screen's gallery.
// Rule: a picture is handed out only for exactly the doll it shows; a card asking for a doll
// that was saved again or edited waits for a new one.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/DollData.h"
#include "data/UserSaveData.h"
#include "doll/Doll.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/SnapshotCamera.h"
#include "platform/render/Sprite.h"

class DollPreviews : public engine::Component {
 public:
  using Ready = std::function<void(const engine::Sprite& picture)>;

  /// The saved dolls: pictures of dolls no longer among them are dropped.
  UserSaveData* userSaveData = nullptr;
  /// Makes the studio doll under the given object (the doll template, set by the scene).
  std::function<Doll*(engine::SceneObject& parent)> dollTemplate;
  /// The picture's size in pixels, and the world height it shows around the doll.
  int width = 240;
  int height = 300;
  float viewHeight = 10.5f;
  /// Where the doll's feet sit from the picture's centre (world units, y up).
  engine::Vector3 feet{0, -5, 0};

  /// Hands the picture of `doll` to `ready`: at once when the one kept is of this very doll,
  /// else once it has been taken. A later request for the same doll replaces the waiting one's
  /// doll and adds its caller. Callers whose card is gone must ignore the call.
  void Request(const DollData& doll, Ready ready);
  /// True while pictures are still to be taken.
  bool busy() const { return !waiting_.empty(); }

  void LateUpdate() override;

 private:
  struct Waiting {
    DollData doll;
    std::vector<Ready> ready;
  };
  bool MakeStudio();
  void Dress(const DollData& doll);
  void Photograph();
  void DropPicturesOfDeletedDolls();

  std::map<std::string, std::pair<DollData, engine::SnapshotTexture>> pictures_;  // by uid
  std::deque<Waiting> waiting_;
  engine::Ref<engine::SceneObject> studio_;
  engine::Ref<Doll> doll_;
  engine::Ref<engine::SnapshotCamera> camera_;
  std::optional<DollData> dressedAs_;  // what the studio doll wears since an earlier frame
};
