// A table from item code to a shared, read-only catalogue record that enumerates in
// insertion order (the catalogue file's order). Used by DressDb and ItemDb as
// `itemsDictionary`. Rule: a code is added once; a second Add of it keeps the first record.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Record>
class CodeTable {
 public:
  using Ref = std::shared_ptr<const Record>;
  using Entry = std::pair<std::string, Ref>;

  /// False (and nothing changes) when the code is already in the table.
  bool Add(std::string code, Ref record) {
    if (index_.count(code)) return false;
    index_.emplace(code, entries_.size());
    entries_.emplace_back(std::move(code), std::move(record));
    return true;
  }
  /// Null when the code is not in the table.
  Ref Find(std::string_view code) const {
    auto found = index_.find(std::string(code));
    return found == index_.end() ? nullptr : entries_[found->second].second;
  }
  /// Points every entry that holds a key of `updates` at its new record; codes stay as they are.
  void ReplaceRecords(const std::unordered_map<const Record*, Ref>& updates) {
    if (updates.empty()) return;
    for (auto& entry : entries_) {
      auto found = updates.find(entry.second.get());
      if (found != updates.end()) entry.second = found->second;
    }
  }
  void clear() {
    entries_.clear();
    index_.clear();
  }

  const std::vector<Entry>& entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};
