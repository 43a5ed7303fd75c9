// How a component answers notifications by name: it derives from HandlerHost and keeps a
// static table of its named handlers. The notification center calls CallHandler on every
// component of an observer's scene object.
//
//   class Bootstrap : public engine::Component, public Kova::Utilities::HandlerHost {
//     bool CallHandler(std::string_view name, const Notification& n) override {
//       static const HandlerTable<Bootstrap> table{{"OnRemoteConfigUpdated", &Bootstrap::OnRemoteConfigUpdated}};
//       return table.Call(*this, name, n);
//     }
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Notification.h"

namespace Kova::Utilities {

class HandlerHost {
 public:
  virtual ~HandlerHost() = default;
  /// Runs the handler called `handler` when this component has one; returns whether it did.
  virtual bool CallHandler(std::string_view handler, const Notification& notification) = 0;
};

/// A class's few handlers, compared in order: for a handful of names a short list beats
/// hashing the name. A name listed twice runs its first entry.
template <class Self>
class HandlerTable {
 public:
  using Method = void (Self::*)(const Notification&);

  HandlerTable(std::initializer_list<std::pair<std::string_view, Method>> entries) : methods_(entries) {}

  bool Call(Self& self, std::string_view handler, const Notification& n) const {
    for (const auto& [name, method] : methods_) {
      if (name != handler) continue;
      (self.*method)(n);
      return true;
    }
    return false;
  }

 private:
  std::vector<std::pair<std::string_view, Method>> methods_;
};

}  // namespace Kova::Utilities
