// The gallery's doll pictures: each saved doll is dressed on one hidden studio doll and
// photographed alone into a card-sized picture, at most one doll a frame so a long gallery
// never stalls the game; each picture is kept for its doll until she changes or her card
// leaves the row's cards near the screen (KeepOnly), so a gallery of hundreds of dolls holds
// a handful of pictures. Used by the saved-doll cards (BtnDollItem) and the gallery row
// (HomeDollList) of the home screen.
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
#include "doll/Doll.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/SnapshotCamera.h"
#include "platform/render/Sprite.h"

class DollPreviews : public engine::Component {
 public:
  using Ready = std::function<void(const engine::Sprite& picture)>;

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
  /// Keeps the pictures of these dolls (by uid) only, and takes only theirs: every other
  /// picture is freed and its waiting callers dropped. The gallery row calls it with the dolls
  /// of its cards whenever they change.
  void KeepOnly(const std::vector<std::string>& uids);
  /// True while pictures are still to be taken.
  bool busy() const { return !waiting_.empty(); }
  /// How many pictures are kept now.
  std::size_t pictureCount() const { return pictures_.size(); }

  void LateUpdate() override;

 private:
  struct Waiting {
    DollData doll;
    std::vector<Ready> ready;
  };
  bool MakeStudio();
  void Dress(const DollData& doll);
  void Photograph();

  std::map<std::string, std::pair<DollData, engine::SnapshotTexture>> pictures_;  // by uid
  std::deque<Waiting> waiting_;
  engine::Ref<engine::SceneObject> studio_;
  engine::Ref<Doll> doll_;
  engine::Ref<engine::SnapshotCamera> camera_;
  std::optional<DollData> dressedAs_;  // what the studio doll wears since an earlier frame
};
