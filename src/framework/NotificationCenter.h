// The game's named-event hub. Components register as observers of an event name; anyone,
// on any thread, posts a notification; it is delivered at the dispatcher's next drain, on
// the main thread, in posting order, to the observers registered at post time. Delivery
// calls, on each observer's scene object (if active), every component whose handler
// table has the event's name, or the text after its last dot ("Hair.OnColorChanged"
// calls OnColorChanged). Destroyed observers stay listed and are skipped.
//
// Costs: a post takes the table's lock, shares the observer list (no copy) and takes a
// record from a pool, so it does not allocate once the pool is warm; delivery finds the
// handler hosts of each observer's object once and again only when its components change.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Notification.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"

namespace Kova::Utilities {

class NotificationCenter : public engine::Component {
 public:
  /// The shared center, created on "Default Notification Center" (surviving scene
  /// changes), together with the dispatcher, when missing. Any thread once the main thread
  /// has created it; before that, other threads get nullptr (an error).
  static NotificationCenter* DefaultCenter();

  /// Main thread. An observer is listed at most once per name.
  void AddObserver(engine::Component* observer, std::string_view name);
  void RemoveObserver(engine::Component* observer, std::string_view name);

  /// Any thread.
  void PostNotification(engine::Component* sender, std::string_view name);
  void PostNotification(engine::Component* sender, std::string_view name, std::any data);
  void PostNotification(Notification notification);

  /// Handler name for an event name: the text after the last dot.
  static std::string_view HandlerName(std::string_view eventName);

 private:
  struct Observer {
    explicit Observer(engine::Ref<engine::Component> c) : component(c) {}
    engine::Ref<engine::Component> component;
    // The components of the observer's object that have handlers, as of componentsVersion.
    // Delivery's own cache: written on the main thread only (posting threads never read it).
    mutable std::uint32_t componentsVersion = 0;
    mutable std::vector<std::pair<engine::Component*, HandlerHost*>> hosts;
  };
  using ObserverList = std::vector<Observer>;

 public:
  /// A queued post (observers at post time and the notification), reused from a pool.
  struct Posted;

 private:

  static void Deliver(const ObserverList& observers, const Notification& notification);
  static void FindHosts(const Observer& observer, engine::SceneObject& object);

  // Guards the table: posting threads take snapshots while the main thread registers. A
  // list is never changed once published; registering replaces it, so a snapshot is one
  // shared pointer and a post copies no observers.
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const ObserverList>, std::less<>> notifications_;
};

}  // namespace Kova::Utilities
