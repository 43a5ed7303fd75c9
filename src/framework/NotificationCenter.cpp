#include "framework/NotificationCenter.h"

#include <algorithm>
#include <cassert>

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
  if (list && std::any_of(list->begin(), list->end(), [&](const auto& o) { return o.SameTarget(ref); })) return;
  auto grown = list ? std::make_shared<ObserverList>(*list) : std::make_shared<ObserverList>();
  grown->push_back(ref);
  list = std::move(grown);
}

void NotificationCenter::RemoveObserver(engine::Component* observer, std::string_view name) {
  engine::Ref<engine::Component> ref(observer);
  std::lock_guard lock(mutex_);
  auto it = notifications_.find(name);
  if (it == notifications_.end()) return;
  auto shrunk = std::make_shared<ObserverList>(*it->second);
  std::erase_if(*shrunk, [&](const auto& o) { return o.SameTarget(ref); });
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
  if (engine::Engine::IsMainThread()) MainThreadDispatcher::Instance();
  // The queued action carries the snapshot and the record: one allocation per post.
  MainThreadDispatcher::RunOnMainThread(
      [observers = std::move(observers), n = std::move(notification)] { Deliver(*observers, n); });
}

std::string_view NotificationCenter::HandlerName(std::string_view eventName) {
  auto dot = eventName.rfind('.');
  return dot == std::string_view::npos ? eventName : eventName.substr(dot + 1);
}

void NotificationCenter::Deliver(const ObserverList& observers, const Notification& notification) {
  std::string_view handler = HandlerName(notification.name);
  for (const auto& ref : observers) {
    engine::Component* observer = ref.get();
    if (!observer) continue;
    engine::SceneObject& object = observer->sceneObject();
    // Components added by a handler wait for the next notification.
    for (int i = 0, n = object.ComponentCount(); i < n; ++i) {
      // A handler may deactivate or destroy the object; the remaining components are skipped.
      if (object.IsDestroyed() || !object.activeInHierarchy()) break;
      engine::Component* c = object.ComponentAt(i);
      if (c->IsDestroyed()) continue;
      if (auto* host = dynamic_cast<HandlerHost*>(c)) host->CallHandler(handler, notification);
    }
  }
}

}  // namespace Kova::Utilities
