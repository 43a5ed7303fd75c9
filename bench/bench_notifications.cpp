// Cost of one post → deliver through the notification center, against the floor of
// queuing and running a bare std::function on the same thread.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>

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

void BM_FloorQueueAndRunFunction(benchmark::State& state) {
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

BENCHMARK(BM_FloorQueueAndRunFunction);
BENCHMARK(BM_PostAndDeliver);

// Prints the ratio of the two runs after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (auto& r : runs) perItem_[r.benchmark_name()] = r.GetAdjustedRealTime() / kBatch;
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    double floor = perItem_["BM_FloorQueueAndRunFunction"], post = perItem_["BM_PostAndDeliver"];
    if (floor <= 0 || post <= 0) return;
    std::printf("\nfloor (queue + run std::function): %.1f ns\n", floor);
    std::printf("post + deliver one notification:    %.1f ns  (%.0f per second)\n", post, 1e9 / post);
    std::printf("ratio: %.2fx (target within 5x, and at least 100000 per second)\n", post / floor);
  }

 private:
  std::map<std::string, double> perItem_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
