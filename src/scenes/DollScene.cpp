// The "Doll" scene: the player's doll on a stage, where every item can be seen in every
// pose. The doll is the last saved doll, or a new one when there is none; the buttons along
// the bottom put on each part's next item through the save data (as the dress-up panels
// do), and taps on the left and right halves of the stage step the pose back and forth
// (while no garment drawn for a pose is worn: that garment keeps its pose).
// Started with `pinafore --scene Doll`; it loads the catalogues it needs itself.
#include <array>
#include <memory>
#include <string>

#include "data/CategoryDb.h"
#include "data/DressDb.h"
#include "data/GameState.h"
#include "data/UserSaveData.h"
#include "doll/DollBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "scenes/DollTemplate.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "startup/UserDataManager.h"

namespace scenes {

namespace {

constexpr float kReferenceWidth = 1080;

// Owns the save data when the scene runs on its own (no start-up scene before it), steps
// the poses on taps and the items on the wardrobe buttons.
class DollStage : public engine::Component {
 public:
  engine::Ref<Doll> doll;
  engine::Ref<DollBuilder> builder;
  engine::Ref<engine::Text> poseLabel;

  UserSaveData* SaveData() {
    if (UserDataManager* manager = UserDataManager::Existing(); manager && manager->userSaveData)
      return manager->userSaveData.get();
    if (!ownSaveData_) {
      ownSaveData_ = std::make_unique<UserSaveData>(gameState_, DressDb::Asset(), CategoryDb::Asset());
      ownSaveData_->LoadUserData();
    }
    return ownSaveData_.get();
  }

  void Start() override {
    UserSaveData* save = SaveData();
    if (save->dolls.empty()) save->CreateNewDoll();
    else save->currentDoll = save->dolls.back();
    builder->userSaveData = save;
    builder->InitDoll();
  }

  void Update() override {
    ShowPoseName();
    if (!engine::Input::GetPointerDown(0) || engine::EventSystem::IsPointerOverUI(0) || !doll || !doll->body) return;
    // A garment drawn for a pose keeps it: its sleeves only fit that pose.
    if (doll->PoseGarment()) return;
    int step = engine::Input::PointerPosition(0).x < kReferenceWidth / 2 ? -1 : 1;
    int pose = (static_cast<int>(doll->body->DollPose()) + step + kPoses) % kPoses;
    doll->body->SetDollPose(static_cast<DollPose>(pose));
    doll->StartAnimations();
  }

  /// Puts on the next item of `type` after the one worn; after the last, takes it off (or
  /// starts again for parts a doll always wears).
  void NextItem(DressItemType type) {
    UserSaveData* save = SaveData();
    auto items = DressDb::Asset().ItemsOfType(type);
    const DollItemData* slot = save->currentDoll.Slot(type);
    if (items.empty() || !slot) return;
    const std::string worn = slot->code;
    size_t next = 0;
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i]->code == worn) next = i + 1;
    if (next < items.size()) {
      save->SetDress(*items[next]);
      return;
    }
    save->SetDress(*items.back());  // the one worn again takes it off
    if (slot->code == worn) save->SetDress(*items.front());
  }

 private:
  static constexpr int kPoses = 6;

  void ShowPoseName() {
    if (!poseLabel || !doll || !doll->body) return;
    std::string name = doll->body->animationName.empty() ? "idle" : doll->body->animationName;
    if (const DollPathSkeletonAnimation* garment = doll->PoseGarment()) name += " (" + garment->dressData->code + ")";
    poseLabel->text = name;
  }

  GameState gameState_;
  std::unique_ptr<UserSaveData> ownSaveData_;
};

void LoadCatalogues() {
  if (CategoryDb::Asset().data.dressCategories.empty()) CategoryDb::Asset().ImportFromJson();
  if (DressDb::Asset().itemsDictionary.empty()) DressDb::Asset().ImportFromJson();
}

// The parts a player dresses, in the order of the wardrobe buttons (two rows of ten).
constexpr std::array<DressItemType, 20> kWardrobe = {
    DressItemType::Body,      DressItemType::HairFront, DressItemType::HairBeside, DressItemType::Eyes,
    DressItemType::Eyebrow,   DressItemType::Mouth,     DressItemType::TShirt,     DressItemType::Jacket,
    DressItemType::Pants,     DressItemType::ShortSkirt, DressItemType::LongSkirt, DressItemType::Socks,
    DressItemType::Shoes,     DressItemType::Hat,       DressItemType::Glasses,    DressItemType::Earring,
    DressItemType::Necklace,  DressItemType::Bag,       DressItemType::Wings,      DressItemType::Stickers};

void BuildWardrobe(DollStage& stage, engine::SceneObject* canvas) {
  auto* bar = Place("Wardrobe", canvas, {0.5f, 0}, {1080, 220});
  AddPanel(bar, HexA(0xFFF7FBE0));
  for (size_t i = 0; i < kWardrobe.size(); ++i) {
    DressItemType type = kWardrobe[i];
    std::string name(DressItemTypeName(type));
    float x = 12 + static_cast<float>(i % 10) * 105.6f, y = i < 10 ? 114 : 12;
    auto* button = MakeButton("Btn" + name, &bar->sceneObject(), {0, 0}, {96, 94}, {x, y}, name.substr(0, 6),
                              i % 2 ? palette::Card : Hex(0xFCE4F0), palette::Ink);
    button->sceneObject().GetComponentInChildren<engine::Text>()->fontSize = 20;
    engine::Ref<DollStage> target(&stage);
    button->onClick.AddListener([target, type] {
      if (target) target->NextItem(type);
    });
  }
}

}  // namespace

void BuildDollScene(engine::Scene&) {
  LoadCatalogues();
  auto* cameraObject = engine::SceneObject::Create("Main Camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 9.6f;
  camera->backgroundColor = Hex(0xFFE4EF);
  cameraObject->transform().localPosition = {0, 0, 0};

  auto* stageObject = engine::SceneObject::Create("Stage");
  auto* backdrop = engine::SceneObject::Create("Background", stageObject);
  auto* sprite = backdrop->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = engine::Sprite("sprites/ui/stage_backdrop.png", {}, {0.5f, 0.5f}, 50);
  sprite->sortingOrder = -100;

  Doll* doll = CreateDoll(stageObject, &DressDb::Asset());
  AddFloorShadow(*doll);
  doll->transform().localPosition = {0, -6.9f, 0};  // feet above the wardrobe, head below the top
  auto* builder = stageObject->AddComponent<DollBuilder>();
  builder->doll = doll;
  builder->_categoryDb = &CategoryDb::Asset();
  auto* stage = stageObject->AddComponent<DollStage>();
  stage->doll = doll;
  stage->builder = builder;

  auto* canvas = engine::CreateUIObject("Canvas", nullptr);
  canvas->Stretch();
  canvas->sceneObject().AddComponent<engine::Canvas>();
  stage->poseLabel = AddLabel(Place("Pose", &canvas->sceneObject(), {0.5f, 1}, {600, 80}, {0, -30}), "", 40,
                              palette::Ink);
  BuildWardrobe(*stage, &canvas->sceneObject());
}

}  // namespace scenes
