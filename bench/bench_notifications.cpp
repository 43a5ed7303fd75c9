// Cost of one post → deliver through the notification center (one observer, posted and
// drained on the main thread in batches of 64), side by side with two floors: a fair floor
// doing the same steps without engine code (listed above BM_FairFloor) and the bare queue
// (queue and run a std::function on the same thread).
#include <benchmark/benchmark.h>

#include <any>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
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

// The fair floor: the same steps as the engine's post and delivery, written plainly for
// this one case, with no engine code. Per post: the log's "is anyone listening" check,
// the empty-name check, whether the poster is the main thread (its posts during a drain
// join that drain), the name looked up in an ordered table of observer lists, a record
// taken from a free list, the sender handle and name written into it, and the record
// linked into a first-in-first-out chain under a lock (the chain is shared with
// other queued work, so a record runs through one indirect call). Per delivery: the batch
// taken under the lock, each record run: the observer's weak handle (index and generation)
// checked against its slot in a table, its object's active flag checked, its handler found by comparing
// the handler name (computed when the list was made) with the names it has, the payload
// dropped and the record given back.
std::atomic<bool> g_floorLogOutput{false};

// Weak handles: an index and a generation into a table of slots, so a handle to a freed
// observer reads as gone even once its slot holds another.
struct FloorSlot {
  std::uint32_t generation = 1;
  bool active = true;
};
std::vector<FloorSlot> g_floorSlots(16);
struct FloorHandle {
  std::uint32_t index;
  std::uint32_t generation;
  const FloorSlot* slot() const { return index < g_floorSlots.size() ? &g_floorSlots[index] : nullptr; }
  bool alive() const { return generation != 0 && slot() && slot()->generation == generation; }
};
struct FloorPayload {
  FloorHandle sender{0, 0};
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
  // Handlers and queued records live in other files than the hub: nothing of them is
  // inlined into the delivery loop.
  [[gnu::noinline]] bool Handle(std::string_view handler, const FloorPayload&) override {
    for (std::string_view name : names_) {
      if (name != handler) continue;
      ++count;
      return true;
    }
    return false;
  }
  long count = 0;

 private:
  std::vector<std::string_view> names_{"OnScreenChange"};
};
struct FloorEntry {
  FloorHandle handle;
  FloorObserver* observer;
};
struct FloorList {
  std::string handler;
  std::vector<FloorEntry> entries;
};
struct FloorWork {
  virtual ~FloorWork() = default;
  virtual void Run() = 0;
  FloorWork* next = nullptr;
};
struct FloorRecord;
std::vector<FloorRecord*>* g_floorFree = nullptr;
struct FloorRecord final : FloorWork {
  const FloorList* list = nullptr;
  FloorPayload payload;
  [[gnu::noinline]] void Run() override {
    for (const FloorEntry& e : list->entries) {
      if (!e.handle.alive() || !e.handle.slot()->active) continue;
      e.observer->Handle(list->handler, payload);
    }
    payload.data.reset();
    g_floorFree->push_back(this);
  }
};

void BM_FairFloor(benchmark::State& state) {
  std::mutex queueLock;
  FloorCounter counter;
  std::map<std::string, std::unique_ptr<FloorList>, std::less<>> table;
  table.emplace("OnScreenChange", std::make_unique<FloorList>(FloorList{"OnScreenChange", {{{3, 1}, &counter}}}));
  std::deque<FloorRecord> storage(kBatch);
  std::vector<FloorRecord*> free;
  for (auto& r : storage) free.push_back(&r);
  g_floorFree = &free;
  FloorWork* head = nullptr;
  FloorWork** tail = &head;
  const std::thread::id mainThread = std::this_thread::get_id();
  FloorWork* batch = nullptr;
  FloorWork** batchTail = &batch;
  bool draining = false;
  auto post = [&](std::string_view name) {
    if (g_floorLogOutput.load()) std::fputs("PostNotification\n", stderr);
    if (name.empty()) return;
    const bool onMain = std::this_thread::get_id() == mainThread;
    auto it = table.find(name);
    if (it == table.end()) return;
    FloorRecord* record = free.back();
    free.pop_back();
    record->list = it->second.get();
    record->payload.sender = {0, 0};
    record->payload.name.assign(name);
    record->next = nullptr;
    if (onMain && draining) {
      *batchTail = record;
      batchTail = &record->next;
      return;
    }
    std::lock_guard lock(queueLock);
    *tail = record;
    tail = &record->next;
  };
  // Posters pass the name at run time: the hub cannot fold it in.
  std::string_view name = "OnScreenChange";
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      benchmark::DoNotOptimize(name);
      post(name);
    }
    {
      std::lock_guard lock(queueLock);
      batch = head;
      batchTail = tail == &head ? &batch : tail;
      head = nullptr;
      tail = &head;
    }
    draining = true;
    while (batch) {
      FloorWork* work = batch;
      batch = batch->next;
      if (!batch) batchTail = &batch;
      work->Run();
    }
    draining = false;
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
    std::printf("  fair floor (the same steps, plain code):        %6.1f ns  -> engine %.2fx (goal <= 1.3x)\n",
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
