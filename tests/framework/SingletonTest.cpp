// Single-instance bases: duplicates, lookup of hidden instances, delayed loader restarts
// and the manager status flow.
#include <gtest/gtest.h>

#include "framework/ComponentSingleton.h"
#include "framework/SingletonComponent.h"
#include "framework/SingletonManager.h"
#include "platform/core/Log.h"
#include "support/TestEngine.h"

namespace {

// Needs no body: the base takes the class as its parameter, which gives each class its own
// instance and the name for an object created on demand.
class Radio : public Kova::Utilities::SingletonComponent<Radio> {};

class Warehouse : public ComponentSingleton<Warehouse> {
 public:
  int runs = 0;

 protected:
  engine::Routine Loader() override {
    // Counts loader starts. The routine ends at once, so a start without delay is over before
    // Instantiate returns.
    ++runs;
    co_return;
  }
};

class Station : public Kova::Utilities::SingletonManager<Station> {
 public:
  // The end of the loader does not finish the manager; the status moves on when OnFinished is
  // called, and this lets a test do so.
  void Finish() { OnFinished(); }
  bool loaderRan = false;

 protected:
  engine::Routine Loader() override {
    loaderRan = true;
    co_return;
  }
};

TEST(Singletons, SecondInstanceRemovesItsOwnObject) {
  testing_support::TestEngine test;
  auto* a = engine::SceneObject::Create("A")->AddComponent<Radio>();
  auto* bObject = engine::SceneObject::Create("B");
  bObject->AddComponent<Radio>();
  engine::Ref<engine::SceneObject> b(bObject);
  EXPECT_EQ(Radio::Instance(), a);
  // The duplicate takes its whole object with it while being added, so the reference is empty
  // before any frame has run.
  EXPECT_FALSE(b);
  test.Frames(1);
  EXPECT_EQ(test.engine().Scenes().Find("B"), nullptr);
}

TEST(Singletons, InstanceFindsAHiddenOneOrCreatesANamedObject) {
  testing_support::TestEngine test;
  auto* hidden = engine::SceneObject::Create("Hidden");
  // Hidden before the component is added, so Instance() has to search inactive objects as well
  // instead of creating a second radio.
  hidden->SetActive(false);
  auto* radio = hidden->AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(), radio);

  engine::Destroy(hidden);
  // Lets the destruction complete, so the next call finds no radio and must create one.
  test.Frames(1);
  Radio* created = Radio::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->sceneObject().name(), "Radio");
}

TEST(Singletons, InstantiateRestartReplacesThePendingStart) {
  testing_support::TestEngine test;
  engine::LogCapture log;
  Warehouse* loader = Warehouse::Instance();
  loader->Instantiate(10);
  EXPECT_TRUE(log.Contains("Warehouse will start in 10 seconds"));
  test.Seconds(3);
  EXPECT_EQ(loader->runs, 0);
  loader->Instantiate(0);
  // The start is the last line, so the pending start was stopped before the new one began.
  EXPECT_EQ(log.Texts().back(), "Warehouse is started");
  EXPECT_TRUE(log.Contains("Warehouse was stopped"));
  EXPECT_EQ(loader->runs, 1) << "a delay of 0 runs the loader inside the call";
  // 3 + 10 seconds goes past the moment at which the first start was due.
  test.Seconds(10);
  EXPECT_EQ(loader->runs, 1) << "the stopped 10 s start never fires";

  loader->Instantiate(0);
  // The first Instantiate had nothing to stop. The second stopped a pending start, and the third
  // logs a stop although the loader had already ended, which makes 2.
  EXPECT_EQ(log.Count("Warehouse was stopped"), 2);
  EXPECT_EQ(loader->runs, 2);
}

TEST(Singletons, ManagerStatusGoesIdleStartingFinished) {
  testing_support::TestEngine test;
  engine::LogCapture log;
  auto* station = engine::SceneObject::Create("Station")->AddComponent<Station>();
  using Kova::Utilities::ManagerStatus;
  EXPECT_EQ(station->GetManagerStatus(), ManagerStatus::Idle);
  // The loader waits for the first frame, so the status is still Idle right after the component is
  // added.
  test.Frames(1);
  EXPECT_TRUE(station->loaderRan);
  EXPECT_EQ(station->GetManagerStatus(), ManagerStatus::Starting);
  EXPECT_TRUE(log.Contains("Station is starting..."));
  station->Finish();
  EXPECT_EQ(station->GetManagerStatus(), ManagerStatus::Finished);
  EXPECT_TRUE(log.Contains("Station was finished"));
}

}  // namespace
