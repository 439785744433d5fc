// The end-of-frame commit of a frame that changed 100 keys (goal: under 1 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace {

void CommitOfHundredChangedKeys(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "zk-bench-XXXXXX").string();
  mkdtemp(folder.data());
  {
    engine::PreferenceStore store(std::filesystem::path(folder) / "prefs.sqlite");
    std::vector<std::string> keys;
    // A store of a realistic size: a few hundred keys, 100 of them change.
    for (int i = 0; i < 400; ++i) {
      keys.push_back("Enclosure" + std::to_string(i) + "FeedCount");
      store.SetInt(keys.back(), 0);
    }
    store.Save();
    int frame = 0;
    for (auto _ : state) {
      state.PauseTiming();
      ++frame;
      for (int i = 0; i < 100; ++i) store.SetInt(keys[(frame * 37 + i * 3) % keys.size()], frame);
      state.ResumeTiming();
      if (!store.CommitIfChanged()) state.SkipWithError("commit failed");
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(CommitOfHundredChangedKeys)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
