// Lifecycle order, active flags, deferred destroy and weak references of the scene core.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "support/TestEngine.h"

namespace {

using engine::SceneObject;

// Recorders reach the current test's list through this pointer, which is set only between SetUp
// and TearDown.
std::vector<std::string>* g_events = nullptr;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& step) {
    // A callback that comes after TearDown, while the engine is being taken down, finds null and
    // is dropped.
    if (g_events) g_events->push_back(tag_ + ":" + step);
  }
  std::string tag_;
};

class SceneLifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_events = &events; }
  void TearDown() override { g_events = nullptr; }
  // Hands over the list and leaves it empty, so each check sees just the steps since the previous
  // Take.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  // Declared before the engine and therefore destroyed after it.
  std::vector<std::string> events;
  testing_support::TestEngine test;
};

TEST_F(SceneLifecycle, StepsRunInFrameOrder) {
  auto* o = SceneObject::Create("A");
  o->AddComponent<Recorder>("a");
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  // Start waits for the first frame and comes just before the first Update. The second frame shows
  // that it runs once.
  test.Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
  test.Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:Update", "a:LateUpdate"}));
}

TEST_F(SceneLifecycle, ActiveOnlyWhenAllParentsAre) {
  auto* parent = SceneObject::Create("Parent");
  auto* child = SceneObject::Create("Child", parent);
  parent->SetActive(false);
  // Added under an inactive parent. The child's own flag stays true, but Awake is put off until
  // the whole chain above it is active.
  child->AddComponent<Recorder>("c");
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  test.Frames(1);
  EXPECT_TRUE(Take().empty()) << "a component on a hidden object neither wakes nor updates";

  parent->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  // No frame has run since the activation, so OnDisable comes without any Start before it.
  parent->SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c:OnDisable"}));
}

TEST_F(SceneLifecycle, DestroyIsDeferredButReferencesEmptyAtOnce) {
  auto* o = SceneObject::Create("Doomed");
  auto* child = SceneObject::Create("Child", o);
  auto* r = child->AddComponent<Recorder>("r");
  engine::Ref<SceneObject> ref(o);
  engine::Ref<Recorder> compRef(r);
  test.Frames(1);
  // Drops the steps of the first frame, so that what follows shows the destruction alone.
  Take();

  engine::Destroy(o);
  // The references already read as empty although the objects are torn down only later in the
  // frame, so code holding one cannot go on using a doomed object. Destroying the parent covers
  // the child's component as well.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(compRef) << "components of a destroyed object read as empty too";
  EXPECT_TRUE(Take().empty()) << "teardown waits for the end of the frame";
  test.Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));
  EXPECT_EQ(test.engine().Scenes().Find("Doomed"), nullptr);
}

TEST_F(SceneLifecycle, DestroyingOneComponentKeepsTheObject) {
  auto* o = SceneObject::Create("Keeper");
  auto* a = o->AddComponent<Recorder>("a");
  o->AddComponent<Recorder>("b");
  test.Frames(1);
  Take();
  engine::Destroy(a);
  test.Frames(1);
  auto e = Take();
  // The destroyed component gets no further Update, while its neighbour has a full frame. The
  // teardown steps come after LateUpdate.
  EXPECT_EQ(e, (std::vector<std::string>{"b:Update", "b:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(o->GetComponents<Recorder>().size(), 1u);
}

TEST_F(SceneLifecycle, BuildScopeWakesNothingUntilTheTreeIsComplete) {
  {
    // Waking is held back while the scope lives and happens when the block closes, so Awake can
    // count on components added later in the block.
    engine::BuildScope scope;
    auto* o = SceneObject::Create("Built");
    o->AddComponent<Recorder>("first");
    o->AddComponent<Recorder>("second");
    EXPECT_TRUE(Take().empty());
  }
  // Each component gets Awake and OnEnable together before the next one wakes, in the order they
  // were added.
  EXPECT_EQ(Take(), (std::vector<std::string>{"first:Awake", "first:OnEnable", "second:Awake",
                                              "second:OnEnable"}));
}

TEST_F(SceneLifecycle, FindsByPathAndTypeIncludingHiddenObjects) {
  auto* canvas = SceneObject::Create("Canvas");
  auto* main = SceneObject::Create("UIMain", canvas);
  auto* button = SceneObject::Create("BtnPlay", main);
  button->AddComponent<Recorder>("b");
  main->SetActive(false);
  auto& scenes = test.engine().Scenes();
  // A path lookup goes through hidden objects. The search by type skips them unless its argument
  // is true.
  EXPECT_EQ(scenes.Find("Canvas/UIMain/BtnPlay"), button);
  EXPECT_EQ(button->Path(), "Canvas/UIMain/BtnPlay");
  EXPECT_EQ(scenes.FindObjectOfType<Recorder>(false), nullptr);
  EXPECT_NE(scenes.FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(SceneLifecycle, SiblingOrderCanBeChanged) {
  auto* root = SceneObject::Create("Root");
  auto* a = SceneObject::Create("A", root);
  auto* b = SceneObject::Create("B", root);
  auto* c = SceneObject::Create("C", root);
  // The order goes from A, B, C to C, A, B, then to C, B, A. Taking B out leaves two children and
  // makes B a root.
  c->SetAsFirstSibling();
  EXPECT_EQ(root->Children(), (std::vector<SceneObject*>{c, a, b}));
  a->SetAsLastSibling();
  EXPECT_EQ(root->Children(), (std::vector<SceneObject*>{c, b, a}));
  b->SetParent(nullptr);
  EXPECT_EQ(root->ChildCount(), 2);
  EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(SceneLifecycle, SingleModeLoadKeepsOnlySurvivors) {
  // The builder runs when the scene is loaded, so the object Fresh is proof that the load took
  // place.
  engine::SceneManager::Register("Second", [](engine::Scene&) { SceneObject::Create("Fresh"); });
  auto* keep = SceneObject::Create("Keep");
  keep->AddComponent<Recorder>("keep");
  SceneObject::Create("Drop")->AddComponent<Recorder>("drop");
  // Keep and Drop are both roots of the old scene, and this call is the one difference between
  // them.
  engine::DontDestroyOnLoad(keep);
  Take();

  auto op = test.engine().Scenes().LoadSceneAsync("Second");
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone) << "a load completes on a later frame";
  // The first frame is not relied on to finish the load; completion is checked after the second.
  test.Frames(1);
  test.Frames(1);
  EXPECT_TRUE(op->isDone);
  auto& scenes = test.engine().Scenes();
  EXPECT_EQ(scenes.ActiveScene().name(), "Second");
  EXPECT_NE(scenes.Find("Keep"), nullptr);
  EXPECT_NE(scenes.Find("Fresh"), nullptr);
  EXPECT_EQ(scenes.Find("Drop"), nullptr);
  // A name without a registered builder gives an empty operation at once, so callers must test the
  // result before using it.
  EXPECT_FALSE(test.engine().Scenes().LoadSceneAsync("Missing"));
}

}  // namespace

TEST_F(SceneLifecycle, AHookRemovedEarlierInTheSameWalkDoesNotRun) {
  std::vector<std::string> ran;
  // This local has the same name as the namespace. The uses of engine:: below still work, because
  // a name before :: is never looked up as a variable.
  auto& engine = test.engine();
  int second = 0;
  int first = engine.AddHook(engine::FramePhase::Input, [&] {
    ran.push_back("first");
    engine.RemoveHook(second);
    // The inner lambda refers to the test's own list and not to the outer lambda, so it stays
    // valid after the outer hook is removed.
    engine.AddHook(engine::FramePhase::Input, [&] { ran.push_back("added"); });
  });
  second = engine.AddHook(engine::FramePhase::Input, [&] { ran.push_back("second"); });
  int self = 0;
  self = engine.AddHook(engine::FramePhase::Input, [&] {
    ran.push_back("self");
    engine.RemoveHook(self);
  });
  test.Frames(1);
  // The first hook removes the second before its turn. The last one may remove itself while
  // running, and its call still completes.
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "self"})) << "an added hook waits for the next frame";
  // Had this hook stayed, it would run again and add another one. With it gone, the next frame
  // runs just the hook added before.
  engine.RemoveHook(first);
  ran.clear();
  test.Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"added"}));
}
