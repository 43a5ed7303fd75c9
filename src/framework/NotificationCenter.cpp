#include "framework/NotificationCenter.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <deque>
#include <mutex>
#include <utility>

#include "framework/MainThreadDispatcher.h"
#include "framework/SingleInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Kova::Utilities {

namespace {
std::mutex& CreationLock() {
  static std::mutex lock;
  return lock;
}
engine::Ref<NotificationCenter>& DefaultRef() {
  static engine::Ref<NotificationCenter> center;
  return center;
}
}  // namespace

// A queued post: the observers at post time and the notification. Records are reused, so
// a post does not allocate.
struct NotificationCenter::Posted final : QueuedWork {
  const ObserverList* observers = nullptr;
  Notification notification;
  void Run() override;
};

struct NotificationCenter::Retired final : QueuedWork {
  explicit Retired(std::unique_ptr<const ObserverList> l) : list(std::move(l)) {}
  void Run() override { delete this; }
  std::unique_ptr<const ObserverList> list;
};

namespace {

// Any thread takes records; the main thread gives them back after delivery. The main
// thread keeps a small stock of its own, used without the lock (most posts come from it);
// the rest is shared under the dispatcher's queue lock, which posting threads hold anyway.
// The pool owns every record it ever made (a record whose delivery never ran is simply
// not reused).
class PostedPool {
 public:
  using Posted = NotificationCenter::Posted;
  /// Main thread.
  Posted* TakeOnMainThread() {
    if (mainStock_.empty()) {
      std::lock_guard lock(MainThreadDispatcher::QueueLock());
      return TakeLocked();
    }
    Posted* record = mainStock_.back();
    mainStock_.pop_back();
    return record;
  }
  /// With the dispatcher's queue lock held.
  Posted* TakeLocked() {
    if (shared_.empty()) return &storage_.emplace_back();
    Posted* record = shared_.back();
    shared_.pop_back();
    return record;
  }
  /// Main thread.
  void Give(Posted* record) {
    // The payload goes at once, not when the record is next used.
    record->observers = nullptr;
    record->notification.sender = nullptr;
    record->notification.data.reset();
    if (mainStock_.size() < kMainStock) {
      mainStock_.push_back(record);
      return;
    }
    std::lock_guard lock(MainThreadDispatcher::QueueLock());
    shared_.push_back(record);
  }

 private:
  static constexpr std::size_t kMainStock = 256;
  std::vector<Posted*> mainStock_;
  std::deque<Posted> storage_;
  std::vector<Posted*> shared_;
};

// Never destroyed: deliveries may still be queued when statics go away. Made before main
// runs, so a post reaches it without a first-use check.
PostedPool& g_pool = *new PostedPool;
PostedPool& Pool() { return g_pool; }

}  // namespace

void NotificationCenter::Posted::Run() {
  // Given back also when a handler throws (the drain logs it and goes on).
  struct GiveBack {
    Posted* record;
    ~GiveBack() { Pool().Give(record); }
  } giveBack{this};
  Deliver(*observers, notification);
}

NotificationCenter* NotificationCenter::DefaultCenter() {
  std::lock_guard lock(CreationLock());
  if (auto* live = DefaultRef().get()) return live;
  // Creating scene objects is main-thread work; the start-up scene asks first.
  if (!engine::Engine::IsMainThread()) {
    assert(false && "DefaultCenter first asked for on another thread");
    engine::Log::Error("NotificationCenter: the default center does not exist yet on this thread");
    return nullptr;
  }
  auto* center = engine::SceneObject::Create("Default Notification Center")->AddComponent<NotificationCenter>();
  ClaimSingleInstance(DefaultRef(), center, true);
  // Posts from other threads are delivered by the dispatcher, which they cannot create.
  MainThreadDispatcher::Instance();
  return center;
}

NotificationCenter::~NotificationCenter() {
  // Posts still queued read these lists.
  std::lock_guard lock(MainThreadDispatcher::QueueLock());
  for (auto& [name, list] : notifications_) Retire(std::move(list));
}

void NotificationCenter::Retire(std::unique_ptr<const ObserverList> list) {
  // Queued behind every post that may still read the list: those were queued before, under
  // the same lock, or by the main thread into the batch being drained.
  MainThreadDispatcher::EnqueueLocked(new Retired(std::move(list)));
}

const NotificationCenter::ObserverList* NotificationCenter::Find(std::string_view name) const {
  auto it = notifications_.find(name);
  return it == notifications_.end() ? nullptr : it->second.get();
}

void NotificationCenter::AddObserver(engine::Component* observer, std::string_view name) {
  if (name.empty()) {
    engine::Log::Info("Null name specified for notification in AddObserver.");
    return;
  }
  // Deliveries need the dispatcher; registering is main-thread work, so it can bring it up.
  MainThreadDispatcher::Instance();
  engine::Ref<engine::Component> ref(observer);
  const ObserverList* list = Find(name);
  if (list && std::any_of(list->observers.begin(), list->observers.end(),
                          [&](const auto& o) { return o.component.SameTarget(ref); }))
    return;
  auto grown = list ? std::make_unique<ObserverList>(*list)
                    : std::make_unique<ObserverList>(ObserverList{std::string(HandlerName(name)), {}});
  grown->observers.push_back(Observer{ref});
  std::lock_guard lock(MainThreadDispatcher::QueueLock());
  auto [it, added] = notifications_.try_emplace(std::string(name));
  if (!added) Retire(std::move(it->second));
  it->second = std::move(grown);
}

void NotificationCenter::RemoveObserver(engine::Component* observer, std::string_view name) {
  auto it = notifications_.find(name);
  if (it == notifications_.end()) return;
  engine::Ref<engine::Component> ref(observer);
  auto shrunk = std::make_unique<ObserverList>(*it->second);
  if (std::erase_if(shrunk->observers, [&](const auto& o) { return o.component.SameTarget(ref); }) == 0) return;
  std::lock_guard lock(MainThreadDispatcher::QueueLock());
  Retire(std::move(it->second));
  if (shrunk->observers.empty())
    notifications_.erase(it);
  else
    it->second = std::move(shrunk);
}

namespace {
// Into the record's own buffer: a record mostly carries a name of a length it had before,
// and then nothing is allocated or moved.
void CopyName(std::string& to, std::string_view name) {
  to.resize(name.size());
  name.copy(to.data(), name.size());
}
}  // namespace

void NotificationCenter::PostNotification(engine::Component* sender, std::string_view name) {
  Post(name, [&](Notification& n) {
    n.sender = sender;
    CopyName(n.name, name);
  });
}

void NotificationCenter::PostNotification(engine::Component* sender, std::string_view name, std::any data) {
  Post(name, [&](Notification& n) {
    n.sender = sender;
    CopyName(n.name, name);
    n.data = std::move(data);
  });
}

void NotificationCenter::PostNotification(Notification notification) {
  Post(notification.name, [&](Notification& n) { n = std::move(notification); });
}

// `fill` writes the notification into its queued record (reusing the record's name buffer).
template <class Fill>
void NotificationCenter::Post(std::string_view name, Fill&& fill) {
  engine::Log::Info("PostNotification: ", name);
  if (name.empty()) {
    engine::Log::Info("Null name sent to PostNotification.");
    return;
  }
  if (engine::Engine::IsMainThread()) {
    // Only the main thread changes the table, so it reads it without the lock.
    if (const ObserverList* observers = Find(name)) {
      Posted* posted = Pool().TakeOnMainThread();
      posted->observers = observers;
      fill(posted->notification);
      MainThreadDispatcher::Enqueue(posted);
      return;
    }
  } else {
    std::lock_guard lock(MainThreadDispatcher::QueueLock());
    if (const ObserverList* observers = Find(name)) {
      Posted* posted = Pool().TakeLocked();
      posted->observers = observers;
      fill(posted->notification);
      MainThreadDispatcher::EnqueueLocked(posted);
      return;
    }
  }
  engine::Log::Info("Notify list not found in PostNotification.");
}

std::string_view NotificationCenter::HandlerName(std::string_view eventName) {
  const void* dot = memrchr(eventName.data(), '.', eventName.size());
  if (!dot) return eventName;
  return eventName.substr(static_cast<const char*>(dot) - eventName.data() + 1);
}

void NotificationCenter::FindHosts(const Observer& observer, engine::SceneObject& object) {
  observer.hosts.clear();
  for (int i = 0, n = object.ComponentCount(); i < n; ++i) {
    engine::Component* c = object.ComponentAt(i);
    if (auto* host = dynamic_cast<HandlerHost*>(c)) observer.hosts.emplace_back(c, host);
  }
  observer.componentsVersion = object.ComponentsVersion();
}

void NotificationCenter::Deliver(const ObserverList& observers, const Notification& notification) {
  const std::string_view handler = observers.handler;
  for (const Observer& entry : observers.observers) {
    engine::Component* observer = entry.component.get();
    if (!observer) continue;
    engine::SceneObject& object = observer->sceneObject();
    if (entry.componentsVersion != object.ComponentsVersion()) FindHosts(entry, object);
    // Walks the hosts found before the first call: components added by a handler wait for
    // the next notification.
    for (auto [component, host] : entry.hosts) {
      // A handler may deactivate or destroy the object; the remaining components are skipped.
      if (!object.activeInHierarchy()) break;
      if (component->IsDestroyed()) continue;
      host->CallHandler(handler, notification);
    }
  }
}

}  // namespace Kova::Utilities
