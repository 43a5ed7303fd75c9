// One load of one asset key, shared by everyone who asked for that key: the asset loader
// makes it, asset references and the asset-reference utilities wait on it or attach to it.
// Main thread only. Completion callbacks attached before the load is done run on a later
// frame, from the engine's main queue, in the order they were attached.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/Asset.h"

namespace engine {

class AssetOperation {
 public:
  using Completed = std::function<void(std::shared_ptr<const Asset>)>;
  using Work = std::function<std::shared_ptr<const Asset>()>;

  AssetOperation(std::string key, Work work) : key_(std::move(key)), work_(std::move(work)) {}

  const std::string& key() const { return key_; }
  bool IsDone() const { return done_; }
  /// The asset once done; null before that and when the load failed.
  const std::shared_ptr<const Asset>& Result() const { return result_; }

  /// Finishes the load now if it is still waiting for its frame (a synchronous fetch of a
  /// key that is being loaded asynchronously). Callbacks still run from the main queue.
  void WaitForCompletion();
  /// When done, calls `completed` at once; otherwise when the load completes.
  void OnCompleted(Completed completed);

  /// Called by the loader's queued step: finishes the load and runs the waiting callbacks.
  void CompleteAndNotify();

 private:
  std::string key_;
  Work work_;
  bool done_ = false;
  std::shared_ptr<const Asset> result_;
  std::vector<Completed> waiting_;
};

using AssetHandle = std::shared_ptr<AssetOperation>;

}  // namespace engine
