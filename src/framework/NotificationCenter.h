// The game's named-event hub. Components register as observers of an event name; anyone,
// on any thread, posts a notification; it is delivered at the dispatcher's next drain, on
// the main thread, in posting order, to the observers registered at post time. Delivery
// calls, on each observer's scene object (if active), every component whose handler
// table has the event's name, or the text after its last dot ("Hair.OnColorChanged"
// calls OnColorChanged). Destroyed observers stay listed and are skipped.
//
// Costs: a post on the main thread reads the table without a lock (only the main thread
// changes it), takes a record from a pool and links it into the dispatcher's queue: one
// lock, no allocation once the pool is warm, no reference count. Other threads read the
// table and queue their record under that same lock. Delivery finds the handler hosts of
// each observer's object once and again only when its components change.
// Rule: a published observer list is never changed; registering publishes a new one and
// queues the old one's release behind every post that may still use it.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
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

  ~NotificationCenter() override;

  /// Main thread. An observer is listed at most once per name.
  void AddObserver(engine::Component* observer, std::string_view name);
  void RemoveObserver(engine::Component* observer, std::string_view name);

  /// Any thread.
  void PostNotification(engine::Component* sender, std::string_view name);
  void PostNotification(engine::Component* sender, std::string_view name, std::any data);
  void PostNotification(Notification notification);

  /// Handler name for an event name: the text after the last dot.
  static std::string_view HandlerName(std::string_view eventName);

  /// A queued post (observers at post time and the notification), reused from a pool.
  struct Posted;

 private:
  struct Observer {
    explicit Observer(engine::Ref<engine::Component> c) : component(c) {}
    engine::Ref<engine::Component> component;
    // The components of the observer's object that have handlers, as of componentsVersion.
    // Delivery's own cache: written on the main thread only (posting threads never read it).
    mutable std::uint32_t componentsVersion = 0;
    mutable std::vector<std::pair<engine::Component*, HandlerHost*>> hosts;
  };
  struct ObserverList {
    std::string handler;  // found by the naming rule once, when the list is made
    std::vector<Observer> observers;
  };
  using Table = std::map<std::string, std::unique_ptr<const ObserverList>, std::less<>>;
  /// A list taken out of the table, released once every post made before has been delivered.
  struct Retired;

  template <class Fill>
  void Post(std::string_view name, Fill&& fill);
  const ObserverList* Find(std::string_view name) const;
  /// Main thread, with the dispatcher's queue lock held.
  static void Retire(std::unique_ptr<const ObserverList> list);
  static void Deliver(const ObserverList& observers, const Notification& notification);
  static void FindHosts(const Observer& observer, engine::SceneObject& object);

  // Guarded by the dispatcher's queue lock: the main thread changes it holding the lock
  // and reads it without; other threads read it holding the lock.
  Table notifications_;
};

}  // namespace Kova::Utilities
