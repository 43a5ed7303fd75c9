#include "platform/storage/AssetOperation.h"

namespace engine {

void AssetOperation::WaitForCompletion() {
  if (done_) return;
  done_ = true;
  result_ = work_();
  work_ = nullptr;
}

void AssetOperation::OnCompleted(Completed completed) {
  if (done_ && waiting_.empty()) {
    completed(result_);
    return;
  }
  // Done by a synchronous wait but not yet notified: keep the promised order.
  waiting_.push_back(std::move(completed));
}

void AssetOperation::CompleteAndNotify() {
  WaitForCompletion();
  // Swapped out first: a callback that asks for this key again is answered at once.
  std::vector<Completed> callbacks;
  callbacks.swap(waiting_);
  for (auto& callback : callbacks) callback(result_);
}

}  // namespace engine
