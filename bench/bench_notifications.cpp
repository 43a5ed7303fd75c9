// Cost of one post → deliver through the notification center, side by side with two floors:
// a fair floor doing the same kinds of work without engine code (a lock, a name look-up in a
// table, a payload record, a queued call, one observer found by handler name) and the bare
// queue (queue and run a std::function on the same thread).
#include <benchmark/benchmark.h>

#include <any>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "framework/MainThreadDispatcher.h"
#include "framework/NotificationCenter.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace {

using Kova::Utilities::HandlerHost;
using Kova::Utilities::HandlerTable;
using Kova::Utilities::Notification;

class Counter : public engine::Component, public HandlerHost {
 public:
  bool CallHandler(std::string_view name, const Notification& n) override {
    static const HandlerTable<Counter> table{{"OnScreenChange", &Counter::OnScreenChange}};
    return table.Call(*this, name, n);
  }
  void OnScreenChange(const Notification&) { ++count; }
  long count = 0;
};

constexpr int kBatch = 64;

void BM_BareQueue(benchmark::State& state) {
  std::deque<std::function<void()>> queue;
  long count = 0;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) queue.push_back([&count] { ++count; });
    while (!queue.empty()) {
      queue.front()();
      queue.pop_front();
    }
  }
  benchmark::DoNotOptimize(count);
  state.SetItemsProcessed(state.iterations() * kBatch);
}

// The fair floor: what any named-event hub with cross-thread posting has to do.
struct FloorPayload {
  const void* sender = nullptr;
  std::string name;
  std::any data;
};
class FloorObserver {
 public:
  virtual ~FloorObserver() = default;
  virtual bool Handle(std::string_view handler, const FloorPayload& payload) = 0;
};
class FloorCounter : public FloorObserver {
 public:
  bool Handle(std::string_view handler, const FloorPayload&) override {
    if (handler != "OnScreenChange") return false;
    ++count;
    return true;
  }
  long count = 0;
};

void BM_FairFloor(benchmark::State& state) {
  std::mutex tableLock, queueLock;
  FloorCounter counter;
  std::map<std::string, std::vector<FloorObserver*>, std::less<>> table{{"OnScreenChange", {&counter}}};
  std::array<FloorPayload, kBatch> records;  // reused, as a pool would
  std::deque<std::function<void()>> queue;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      FloorObserver* observer;
      {
        std::lock_guard lock(tableLock);
        auto it = table.find(std::string_view("OnScreenChange"));
        observer = it->second.front();
      }
      FloorPayload* record = &records[i];
      record->name = "OnScreenChange";
      record->data.reset();
      std::lock_guard lock(queueLock);
      queue.push_back([observer, record] { observer->Handle(record->name, *record); });
    }
    std::deque<std::function<void()>> batch;
    {
      std::lock_guard lock(queueLock);
      batch.swap(queue);
    }
    for (auto& action : batch) action();
  }
  if (counter.count != static_cast<long>(state.iterations()) * kBatch) state.SkipWithError("lost deliveries");
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_PostAndDeliver(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  engine::ManualClock clock;
  engine::Engine eng(engine::EngineConfig{&clock, nullptr, 1.0 / 60, 1});
  auto* center = Kova::Utilities::NotificationCenter::DefaultCenter();
  auto* dispatcher = Kova::Utilities::MainThreadDispatcher::Instance();
  auto* observer = engine::SceneObject::Create("Observer")->AddComponent<Counter>();
  center->AddObserver(observer, "OnScreenChange");
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) center->PostNotification(nullptr, "OnScreenChange");
    dispatcher->Drain();
  }
  if (observer->count != static_cast<long>(state.iterations()) * kBatch) state.SkipWithError("lost deliveries");
  state.SetItemsProcessed(state.iterations() * kBatch);
  engine::Log::SetEchoToStderr(true);
}

BENCHMARK(BM_BareQueue);
BENCHMARK(BM_FairFloor);
BENCHMARK(BM_PostAndDeliver);

// Prints the three side by side after the usual table (CPU time per post: the machine may
// be shared, and CPU time does not count the time others took).
class SideBySideReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (auto& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      perItem_[r.run_name.function_name] = r.GetAdjustedCPUTime() / kBatch;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    double bare = perItem_["BM_BareQueue"], fair = perItem_["BM_FairFloor"], post = perItem_["BM_PostAndDeliver"];
    if (bare <= 0 || fair <= 0 || post <= 0) return;
    std::printf("\nper post + delivery (CPU time):\n");
    std::printf("  engine (NotificationCenter):                    %6.1f ns  (%.0f per second)\n", post, 1e9 / post);
    std::printf("  fair floor (lock, name look-up, payload, one observer): %6.1f ns  -> engine %.2fx (goal <= 1.3x)\n",
                fair, post / fair);
    std::printf("  bare queue (queue + run a std::function):      %6.1f ns  -> engine %.2fx\n", bare, post / bare);
  }

 private:
  std::map<std::string, double> perItem_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SideBySideReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
