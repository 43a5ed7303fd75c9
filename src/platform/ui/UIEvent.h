// A list of listeners called with the same arguments: Button::onClick, Slider and ScrollRect
// onValueChanged, TextInput onValueChanged / onEndEdit. Listeners are added and removed by id.
// Rule: Invoke calls the listeners present when it starts; one removed meanwhile is skipped,
// one added meanwhile is first called by the next Invoke.
//
//   int id = button->onClick.AddListener([] { ... });
//   button->onClick.RemoveListener(id);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    int id = nextId_++;
    listeners_.emplace(id, std::make_shared<Listener>(std::move(listener)));
    return id;
  }
  void RemoveListener(int id) { listeners_.erase(id); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) {
    std::vector<std::pair<int, std::weak_ptr<Listener>>> due;
    for (auto& [id, l] : listeners_) due.emplace_back(id, l);
    for (auto& [id, weak] : due)
      if (auto l = weak.lock(); l && listeners_.count(id)) (*l)(args...);
  }

 private:
  std::map<int, std::shared_ptr<Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
