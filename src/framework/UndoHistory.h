// Undo and redo over whole states: each change records the state it left, an undo hands back
// the state before the current one (keeping the current one for redo), and a new change
// forgets what could be redone. Used by the dress-up's history (the edited doll) and by the
// home room (its placed items and background). Rule: the oldest steps past `limit` are
// forgotten first.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace Kova::Utilities {

template <class State>
class UndoHistory {
 public:
  explicit UndoHistory(std::size_t limit = 100) : limit_(limit) {}

  /// A change left `before` behind.
  void Record(State before) {
    undo_.push_back(std::move(before));
    if (undo_.size() > limit_) undo_.pop_front();
    redo_.clear();
  }
  /// The state to go back to from `current` (which redo gives back), or nothing.
  std::optional<State> Undo(State current) { return Step(undo_, redo_, std::move(current)); }
  /// The state undo left, from `current` (which undo gives back again), or nothing.
  std::optional<State> Redo(State current) { return Step(redo_, undo_, std::move(current)); }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t UndoCount() const { return undo_.size(); }
  void Clear() {
    undo_.clear();
    redo_.clear();
  }

 private:
  static std::optional<State> Step(std::deque<State>& from, std::deque<State>& to, State current) {
    if (from.empty()) return std::nullopt;
    to.push_back(std::move(current));
    State back = std::move(from.back());
    from.pop_back();
    return back;
  }

  std::size_t limit_;
  std::deque<State> undo_, redo_;
};

}  // namespace Kova::Utilities
