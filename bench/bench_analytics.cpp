// What an analytics event costs the frame that sends it with the local store behind it: the
// call only queues the record; the writer thread batches the SQLite writes. Target: well under
// 10 µs per event, so a burst of ad reports never shows in a 16 ms frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdk/LocalAnalytics.h"

namespace {

std::filesystem::path ScratchStore() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pinafore-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  return std::filesystem::path(pattern) / "analytics.sqlite";
}

void BM_LogAdImpression(benchmark::State& state) {
  const auto path = ScratchStore();
  {
    engine::sdk::LocalAnalytics analytics(path);
    const std::vector<engine::sdk::AnalyticsParameter> parameters{
        {"ad_platform", std::string("AppLovin")}, {"ad_source", std::string("Network")},
        {"ad_unit_name", std::string("inter-1")}, {"ad_format", std::string("INTER")},
        {"value", 0.0125},                        {"currency", std::string("USD")}};
    for (auto _ : state) analytics.LogEvent("ad_impression", parameters);
    analytics.Flush();  // after the timed loop: the writer's work is not the frame's
  }
  std::filesystem::remove_all(path.parent_path());
}
BENCHMARK(BM_LogAdImpression);

}  // namespace

BENCHMARK_MAIN();
