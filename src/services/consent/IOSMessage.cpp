/*
 * Adds an alert component to a scene object and moves the four texts into it, so the by-value
 * strings are not copied a second time.
 */
#include "services/consent/IOSMessage.h"

#include "platform/core/SceneObject.h"

namespace Kova::ConsentFlow {

IOSMessage* IOSMessage::Create(engine::SceneObject& parent, std::string title, std::string message, std::string url,
                               std::string ok) {
  auto* alert = parent.AddComponent<IOSMessage>();
  alert->title = std::move(title);
  alert->message = std::move(message);
  alert->url = std::move(url);
  alert->ok = std::move(ok);
  return alert;
}

}  // namespace Kova::ConsentFlow
