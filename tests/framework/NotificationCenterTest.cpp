// Delivery rules of the notification center: deferred, in posting order, to the observers
// listed at post time, by handler name, skipping destroyed and hidden observers.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/MainThreadDispatcher.h"
#include "framework/NotificationCenter.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "support/TestEngine.h"

namespace {

using Kova::Utilities::HandlerHost;
using Kova::Utilities::HandlerTable;
using Kova::Utilities::Notification;
using Kova::Utilities::NotificationCenter;

// A component that records what it receives. Handlers are found by text, so a new one must also be
// entered in the table inside CallHandler.
class Listener : public engine::Component, public HandlerHost {
 public:
  // The defaults let AddComponent create a listener without arguments. The log is borrowed, not
  // owned, and has to outlive the listener.
  explicit Listener(std::vector<std::string>* log = nullptr, std::string tag = "l") : log_(log), tag_(std::move(tag)) {}
  bool CallHandler(std::string_view name, const Notification& n) override {
    // Built on the first call and shared by all listeners; it holds member pointers, so the object
    // to call is passed in each time.
    static const HandlerTable<Listener> table{{"OnPing", &Listener::OnPing},
                                              {"OnColorChanged", &Listener::OnColorChanged}};
    return table.Call(*this, name, n);
  }
  void OnPing(const Notification& n) {
    ++pings;
    // Data returns null when the post carried no int, so `values` can be shorter than `pings`.
    if (const int* v = n.Data<int>()) values.push_back(*v);
    if (log_) log_->push_back(tag_ + ":" + n.name);
    if (onPing) onPing();
  }
  void OnColorChanged(const Notification&) { ++colors; }

  int pings = 0;
  int colors = 0;
  std::vector<int> values;
  // Lets a test act from inside a delivery. It runs after the counters and logs are updated, and
  // is skipped while empty.
  std::function<void()> onPing;

 private:
  std::vector<std::string>* log_;
  std::string tag_;
};

struct NotificationCenterTest : ::testing::Test {
  testing_support::TestEngine test;
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  // Gives each listener an object of its own. This matters because delivery reaches all handlers
  // on an observer's object, so listeners sharing one would receive each other's notifications.
  Listener* Make(const std::string& name) {
    return engine::SceneObject::Create(name)->AddComponent<Listener>();
  }
};

TEST_F(NotificationCenterTest, DeliversAtTheNextDrainNotInsideThePost) {
  auto* l = Make("L");
  center->AddObserver(l, "OnPing");
  center->PostNotification(nullptr, "OnPing", 7);
  // The post has merely been queued at this point; the handler runs in the drain of the next
  // frame.
  EXPECT_EQ(l->pings, 0);
  test.Frames(1);
  EXPECT_EQ(l->pings, 1);
  EXPECT_EQ(l->values, std::vector<int>{7});
}

TEST_F(NotificationCenterTest, DeliversInPostingOrder) {
  auto* l = Make("L");
  center->AddObserver(l, "OnPing");
  for (int i = 0; i < 5; ++i) center->PostNotification(nullptr, "OnPing", i);
  test.Frames(1);
  EXPECT_EQ(l->values, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(NotificationCenterTest, SnapshotAtPostTime) {
  auto* early = Make("Early");
  auto* late = Make("Late");
  auto* doomed = Make("Doomed");
  center->AddObserver(early, "OnPing");
  center->AddObserver(doomed, "OnPing");
  // The observer list is fixed here: `early` and `doomed` are in it, while `late` joins after the
  // post and has to wait for the second one.
  center->PostNotification(nullptr, "OnPing");
  center->AddObserver(late, "OnPing");
  // `doomed` is still in the queued list, so delivery has to notice that it is gone and pass over
  // it.
  engine::Destroy(&doomed->sceneObject());
  test.Frames(1);
  EXPECT_EQ(early->pings, 1);
  EXPECT_EQ(late->pings, 0) << "registered after the post";
  center->PostNotification(nullptr, "OnPing");
  test.Frames(1);
  EXPECT_EQ(early->pings, 2);
  EXPECT_EQ(late->pings, 1);
}

// A queued post keeps reading the list it was made with after that list was replaced,
// emptied, or its whole center destroyed (the sanitizer build catches a list freed early).
TEST_F(NotificationCenterTest, QueuedPostsOutliveTheirListsChangesAndTheirCenter) {
  auto* a = Make("A");
  auto* b = Make("B");
  center->AddObserver(a, "OnPing");
  // This post holds a list with `a` alone. Adding `b` and then removing both changes what later
  // posts see, not this one.
  center->PostNotification(nullptr, "OnPing", 1);
  center->AddObserver(b, "OnPing");
  center->RemoveObserver(a, "OnPing");
  center->RemoveObserver(b, "OnPing");
  // Posted after this frame's drain, so the center is freed at the frame's end before
  // the next drain delivers.
  auto* own = engine::SceneObject::Create("Own Center")->AddComponent<NotificationCenter>();
  own->AddObserver(b, "OnPing");
  // The hook captures `own`, which is destroyed at the end of this frame, so it must be removed
  // before another frame runs.
  int hook = test.engine().AddHook(engine::FramePhase::Render, [&] {
    own->PostNotification(nullptr, "OnPing", 2);
    engine::Destroy(&own->sceneObject());
  });
  test.Frames(1);
  test.engine().RemoveHook(hook);
  test.Frames(1);
  // `a` still receives 1 although it was removed before the drain: removal does not recall a
  // queued post. `b` was not in that list and gets just the 2 from its own center.
  EXPECT_EQ(a->values, std::vector<int>{1});
  EXPECT_EQ(b->values, std::vector<int>{2});
}

// The same observer and name are registered once, however often they are added; otherwise one post
// would count two pings.
TEST_F(NotificationCenterTest, RegisteringTwiceDeliversOnce) {
  auto* l = Make("L");
  center->AddObserver(l, "OnPing");
  center->AddObserver(l, "OnPing");
  center->PostNotification(nullptr, "OnPing");
  test.Frames(1);
  EXPECT_EQ(l->pings, 1);
}

TEST_F(NotificationCenterTest, LogLinesForEmptyAndUnknownNames) {
  engine::LogCapture log;
  auto* l = Make("L");
  center->AddObserver(l, "OnPing");
  center->RemoveObserver(l, "OnPing");
  center->PostNotification(nullptr, "OnPing");
  center->PostNotification(nullptr, "");
  center->AddObserver(l, "");
  // A post first logs its name and then the reason it goes nowhere. Removing the last observer
  // leaves no list for the name, hence the second line. The whole log is compared, so ordinary
  // adding and removing must write nothing, and no frame is needed because the lines appear during
  // the calls.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "PostNotification: OnPing", "Notify list not found in PostNotification.",
                             "PostNotification: ", "Null name sent to PostNotification.",
                             "Null name specified for notification in AddObserver."}));
}

TEST_F(NotificationCenterTest, DottedNameCallsTheHandlerAfterTheLastDot) {
  auto* l = Make("Hair");
  // The full dotted text is the key that a post must match; the part before the last dot plays no
  // role in finding the handler.
  center->AddObserver(l, "Hair.OnColorChanged");
  center->PostNotification(nullptr, "Hair.OnColorChanged");
  test.Frames(1);
  EXPECT_EQ(l->colors, 1);
}

TEST_F(NotificationCenterTest, EveryComponentOfTheObserversObjectIsCalled) {
  auto* object = engine::SceneObject::Create("Pair");
  auto* a = object->AddComponent<Listener>();
  auto* b = object->AddComponent<Listener>();
  // Registering `a` is enough for `b` to be called too, because delivery goes to the observer's
  // object and not to the single component.
  center->AddObserver(a, "OnPing");
  center->PostNotification(nullptr, "OnPing");
  test.Frames(1);
  EXPECT_EQ(a->pings, 1);
  EXPECT_EQ(b->pings, 1);

  // The object is now listed twice, so one post runs each handler twice: 1 from before plus 2
  // gives 3.
  center->AddObserver(b, "OnPing");
  center->PostNotification(nullptr, "OnPing");
  test.Frames(1);
  EXPECT_EQ(a->pings, 3) << "two registrations on one object: each handler runs twice";
  EXPECT_EQ(b->pings, 3);
}

// Delivery remembers which components of an object have handlers; a component added or
// removed after the first delivery must still count from the next one on.
TEST_F(NotificationCenterTest, ComponentsAddedOrRemovedLaterCountFromTheNextDelivery) {
  auto* object = engine::SceneObject::Create("Changing");
  auto* a = object->AddComponent<Listener>();
  center->AddObserver(a, "OnPing");
  center->PostNotification(nullptr, "OnPing");
  test.Frames(1);
  Listener* added = nullptr;
  a->onPing = [&] {
    // The callback stays set for later pings, so without this check each of them would add another
    // component.
    if (!added) added = object->AddComponent<Listener>();
  };
  center->PostNotification(nullptr, "OnPing");
  test.Frames(1);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->pings, 0) << "added by a handler: waits for the next notification";
  // By now the new component has to be among those remembered for the object, though it was not
  // there at the first delivery.
  center->PostNotification(nullptr, "OnPing");
  test.Frames(1);
  EXPECT_EQ(added->pings, 1);
  engine::Destroy(added);
  // This is the fourth post, and `a` has been called once for each, giving the 4 below. The second
  // frame would expose a late or repeated delivery.
  center->PostNotification(nullptr, "OnPing");
  test.Frames(2);
  EXPECT_EQ(a->pings, 4) << "a destroyed component is skipped, the others still run";
}

TEST_F(NotificationCenterTest, HiddenObserversAreSkipped) {
  auto* l = Make("L");
  center->AddObserver(l, "OnPing");
  // The registration stays in place; being inactive is what keeps the handler from running.
  l->sceneObject().SetActive(false);
  center->PostNotification(nullptr, "OnPing");
  test.Frames(1);
  EXPECT_EQ(l->pings, 0);
}

TEST_F(NotificationCenterTest, AHandlerThatPostsIsServedInTheSameDrain) {
  std::vector<std::string> order;
  auto* first = engine::SceneObject::Create("First")->AddComponent<Listener>(&order, "first");
  center->AddObserver(first, "OnPing");
  first->onPing = [&] {
    first->onPing = nullptr;
    center->PostNotification(nullptr, "OnPing", 2);
  };
  center->PostNotification(nullptr, "OnPing", 1);
  // One frame is enough for both values, since a post made on the main thread during a drain is
  // served by that same drain.
  test.Frames(1);
  EXPECT_EQ(first->values, (std::vector<int>{1, 2}));
}

TEST_F(NotificationCenterTest, TheDefaultCenterSurvivesSceneChanges) {
  engine::SceneManager::Register("NextScene", [](engine::Scene&) {});
  test.engine().Scenes().LoadScene("NextScene");
  EXPECT_EQ(NotificationCenter::DefaultCenter(), center);
}

// Posting threads snapshot the table while the main thread keeps registering.
TEST(NotificationCenterThreads, PostsFromManyThreadsAreAllDelivered) {
  // Each post writes a log line, so 4 * 500 posts would flood stderr. The echo is switched back on
  // at the end for later tests.
  engine::Log::SetEchoToStderr(false);
  testing_support::TestEngine test;
  auto* center = NotificationCenter::DefaultCenter();
  auto* l = engine::SceneObject::Create("L")->AddComponent<Listener>();
  center->AddObserver(l, "OnPing");
  // Brings the dispatcher into being on the main thread, before any worker can need it.
  Kova::Utilities::MainThreadDispatcher::Instance();
  constexpr int kThreads = 4, kPosts = 500;
  // The workers spin on this flag until all have been created, so their posts overlap the
  // registrations below instead of being over before those begin.
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kPosts; ++i) center->PostNotification(nullptr, "OnPing", i);
    });
  go = true;
  // Registering replaces the very lists the posts are reading; the old ones must outlive
  // every post made with them.
  std::vector<Listener*> extra;
  // Frames run inside the loop, so lists are replaced and queues drained while the workers are
  // still posting.
  for (int i = 0; i < 50; ++i) {
    extra.push_back(engine::SceneObject::Create("Extra")->AddComponent<Listener>());
    center->AddObserver(extra.back(), "OnPing");
    center->AddObserver(extra.back(), "OnOther");
    // On odd rounds the listener of the round before leaves again: round 1 removes number 0, round
    // 3 number 2. Lists therefore both grow and shrink under the posts.
    if (i % 2) center->RemoveObserver(extra[i - 1], "OnPing");
    test.Frames(1);
  }
  // Joining first means no post can arrive later, so one more frame delivers all that is still
  // queued.
  for (auto& t : threads) t.join();
  test.Frames(1);
  engine::Log::SetEchoToStderr(true);
  // `l` was registered before the first post and is not removed, so all 4 * 500 = 2000 posts must
  // reach it. A plain int can count them because handlers run on the main thread.
  EXPECT_EQ(l->pings, kThreads * kPosts);
}

// Workers (ad and service callbacks) reach the center through DefaultCenter() while the main
// thread keeps creating and destroying objects, which grows the engine's object table.
TEST(NotificationCenterThreads, WorkersFindTheDefaultCenterWhileTheMainThreadCreatesObjects) {
  engine::Log::SetEchoToStderr(false);
  testing_support::TestEngine test;
  auto* l = engine::SceneObject::Create("L")->AddComponent<Listener>();
  // Creates the default center before the workers start, so they look up an existing one and do
  // not race to make it.
  NotificationCenter::DefaultCenter()->AddObserver(l, "OnPing");
  constexpr int kThreads = 3, kPosts = 300;
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      while (!go) std::this_thread::yield();
      // The center is looked up again for each post, because the lookup itself is what must
      // withstand objects being created at the same time.
      for (int i = 0; i < kPosts; ++i) NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnPing", i);
    });
  go = true;
  // Enough objects to need more room in the table than a first block gives.
  for (int round = 0; round < 10; ++round) {
    // 800 objects a round over 10 rounds makes 8000. Every third one is destroyed, so the table
    // sees removals as well as growth while the workers search.
    for (int i = 0; i < 800; ++i) {
      auto* o = engine::SceneObject::Create("Filler");
      if (i % 3 == 0) engine::Destroy(o);
    }
    test.Frames(1);
  }
  for (auto& t : threads) t.join();
  test.Frames(1);
  engine::Log::SetEchoToStderr(true);
  // 3 * 300 = 900 posts, none lost and none delivered twice.
  EXPECT_EQ(l->pings, kThreads * kPosts);
}

}  // namespace
