#include "framework/NotificationCenter.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <deque>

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
// a post does not allocate; the queued action is one pointer and fits std::function inline.
struct NotificationCenter::Posted {
  std::shared_ptr<const ObserverList> observers;
  Notification notification;
};

namespace {

// Any thread takes records; the main thread gives them back after delivery. The main
// thread keeps a small stock of its own, used without the lock (most posts come from it);
// the rest is shared under the lock. The pool owns every record it ever made (a record
// whose delivery never ran is simply not reused).
class PostedPool {
 public:
  NotificationCenter::Posted* Take(bool mainThread) {
    if (mainThread && !mainStock_.empty()) {
      auto* record = mainStock_.back();
      mainStock_.pop_back();
      return record;
    }
    std::lock_guard lock(mutex_);
    if (shared_.empty()) return &storage_.emplace_back();
    auto* record = shared_.back();
    shared_.pop_back();
    return record;
  }
  /// Main thread.
  void Give(NotificationCenter::Posted* record) {
    // The payload and the observer list go at once, not when the record is next used.
    record->observers.reset();
    record->notification.sender = nullptr;
    record->notification.data.reset();
    if (mainStock_.size() < kMainStock) {
      mainStock_.push_back(record);
      return;
    }
    std::lock_guard lock(mutex_);
    shared_.push_back(record);
  }

 private:
  static constexpr std::size_t kMainStock = 256;
  std::vector<NotificationCenter::Posted*> mainStock_;
  std::mutex mutex_;
  std::deque<NotificationCenter::Posted> storage_;
  std::vector<NotificationCenter::Posted*> shared_;
};

// Never destroyed: deliveries may still be queued when statics go away.
PostedPool& Pool() {
  static PostedPool* pool = new PostedPool;
  return *pool;
}

}  // namespace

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

void NotificationCenter::AddObserver(engine::Component* observer, std::string_view name) {
  if (name.empty()) {
    engine::Log::Info("Null name specified for notification in AddObserver.");
    return;
  }
  engine::Ref<engine::Component> ref(observer);
  std::lock_guard lock(mutex_);
  auto& list = notifications_[std::string(name)];
  if (list && std::any_of(list->begin(), list->end(), [&](const auto& o) { return o.component.SameTarget(ref); }))
    return;
  auto grown = list ? std::make_shared<ObserverList>(*list) : std::make_shared<ObserverList>();
  grown->push_back(Observer{ref});
  list = std::move(grown);
}

void NotificationCenter::RemoveObserver(engine::Component* observer, std::string_view name) {
  engine::Ref<engine::Component> ref(observer);
  std::lock_guard lock(mutex_);
  auto it = notifications_.find(name);
  if (it == notifications_.end()) return;
  auto shrunk = std::make_shared<ObserverList>(*it->second);
  std::erase_if(*shrunk, [&](const auto& o) { return o.component.SameTarget(ref); });
  if (shrunk->empty())
    notifications_.erase(it);
  else
    it->second = std::move(shrunk);
}

void NotificationCenter::PostNotification(engine::Component* sender, std::string_view name) {
  PostNotification(Notification{sender, std::string(name), {}});
}

void NotificationCenter::PostNotification(engine::Component* sender, std::string_view name, std::any data) {
  PostNotification(Notification{sender, std::string(name), std::move(data)});
}

void NotificationCenter::PostNotification(Notification notification) {
  engine::Log::Info("PostNotification: ", notification.name);
  if (notification.name.empty()) {
    engine::Log::Info("Null name sent to PostNotification.");
    return;
  }
  std::shared_ptr<const ObserverList> observers;
  {
    std::lock_guard lock(mutex_);
    auto it = notifications_.find(notification.name);
    if (it == notifications_.end()) {
      engine::Log::Info("Notify list not found in PostNotification.");
      return;
    }
    observers = it->second;
  }
  // The first post happens on the main thread at start-up, which brings the dispatcher up.
  const bool mainThread = engine::Engine::IsMainThread();
  if (mainThread) MainThreadDispatcher::Instance();
  Posted* posted = Pool().Take(mainThread);
  posted->observers = std::move(observers);
  posted->notification = std::move(notification);
  MainThreadDispatcher::RunOnMainThread([posted] {
    // Given back also when a handler throws (the drain logs it and goes on).
    struct GiveBack {
      Posted* record;
      ~GiveBack() { Pool().Give(record); }
    } giveBack{posted};
    Deliver(*posted->observers, posted->notification);
  });
}

std::string_view NotificationCenter::HandlerName(std::string_view eventName) {
  // memrchr: the C library's word-at-a-time search, run once per delivery.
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
  std::string_view handler = HandlerName(notification.name);
  for (const Observer& entry : observers) {
    engine::Component* observer = entry.component.get();
    if (!observer) continue;
    engine::SceneObject& object = observer->sceneObject();
    if (entry.componentsVersion != object.ComponentsVersion()) FindHosts(entry, object);
    // Walks the hosts found before the first call: components added by a handler wait for
    // the next notification.
    for (auto [component, host] : entry.hosts) {
      // A handler may deactivate or destroy the object; the remaining components are skipped.
      if (object.IsDestroyed() || !object.activeInHierarchy()) break;
      if (component->IsDestroyed()) continue;
      host->CallHandler(handler, notification);
    }
  }
}

}  // namespace Kova::Utilities
