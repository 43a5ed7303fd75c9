// Where a lenient JSON read is: who reads (the log line's opening), what (a stored key, a
// file, an asset), the path inside it ("UserData.dolls[3].hat"), and where list elements that
// cannot be read go. Opened by every reader of stored or shipped records (save data, settings
// assets, catalogues); the field tables of framework/JsonFields.h report to it.
// Rule: reads nest on one thread; a record's from_json reports to the innermost open read.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/JsonSafety.h"

namespace Kova {

/// Why a value does not fit its field; nothing when it was read.
using JsonMisfit = std::optional<std::string>;

/// One lenient read: who reads (the log line's opening), what (a stored key or file name), the
/// path inside it, and where list elements that cannot be read go. Reads nest on one thread:
/// the innermost open context is the one a record's from_json reports to.
class JsonReadContext {
 public:
  /// Receives the path ("UserData.dolls[3]"), the element as stored and why it was left out.
  using ElementHandler = std::function<void(const std::string& path, const Json& element, const std::string& why)>;

  JsonReadContext(std::string who, std::string source, ElementHandler onUnreadableElement = {});
  ~JsonReadContext();
  JsonReadContext(const JsonReadContext&) = delete;
  JsonReadContext& operator=(const JsonReadContext&) = delete;

  /// The innermost open read on this thread; a record converted outside any read reports to a
  /// context of its own that only logs.
  static JsonReadContext& Current();

  /// Reads `json` into `value` by the lenient rules (framework/JsonFields.h, which defines
  /// it). A misfit of the whole value leaves `value` as it was and is returned (not logged):
  /// the caller decides what it costs.
  template <class T>
  JsonMisfit Read(const Json& json, T& value);

  /// "<who>: <source><path>: <why>; <consequence>" (warning).
  void WarnDefaulted(std::string_view why, std::string_view consequence = "using its default");
  void LeaveOut(const Json& element, const std::string& why);
  std::string Path() const { return source_ + path_; }
  /// List elements left out so far.
  int leftOut() const { return leftOut_; }

  /// Adds a path step (".hat", "[3]") for as long as it lives.
  class Step {
   public:
    Step(JsonReadContext& context, std::string_view step);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    JsonReadContext& context_;
    size_t length_;
  };

 private:
  std::string who_;
  std::string source_;
  std::string path_;
  ElementHandler onUnreadableElement_;
  JsonReadContext* outer_;
  int leftOut_ = 0;
};

}  // namespace Kova
