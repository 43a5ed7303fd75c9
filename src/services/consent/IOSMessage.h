// A native alert of the other phone platform, declared so that the consent settings and a
// later port have their types; it carries no behaviour on this platform (nothing is shown
// and onMessagePopupComplete is raised only by RaiseOnMessagePopupComplete).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "services/consent/MessageState.h"

namespace Kova::ConsentFlow {

class IOSMessage : public engine::Component {
 public:
  std::vector<std::function<void(MessageState)>> onMessagePopupComplete;
  std::string title;
  std::string message;
  std::string url;
  std::string ok;

  /// Adds an alert component to `parent` holding the four texts.
  static IOSMessage* Create(engine::SceneObject& parent, std::string title, std::string message, std::string url,
                            std::string ok);
  void init() {}
  void OnPopUpCallBack(MessageState state) { RaiseOnMessagePopupComplete(state); }
  void RaiseOnMessagePopupComplete(MessageState state) {
    auto callbacks = onMessagePopupComplete;
    for (auto& callback : callbacks)
      if (callback) callback(state);
  }
};

/// Native calls of the other phone platform; no behaviour on this one.
class IOSNative {
 public:
  static void showMessage(const std::string& /*title*/, const std::string& /*message*/, const std::string& /*url*/,
                          const std::string& /*ok*/) {}
  static void RedirectToAppStoreRatingPage(const std::string& /*appId*/) {}
  static void DismissCurrentAlert() {}
};

}  // namespace Kova::ConsentFlow
