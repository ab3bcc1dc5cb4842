// The long fight record replayed by the headless client (offscreen drawing, the clock
// stepping 1/30 s a frame without waiting) from the handing in of the record to the result
// screen. Reports game seconds played per wall second and the wall time of the battle's
// frames against the 33 ms budget of a 30 fps frame.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "app/Client.h"
#include "app/Options.h"
#include "app/Replay.h"

namespace {

constexpr double kBudgetSeconds = 0.033;
constexpr double kFrameGameSeconds = 1.0 / 30;

void BM_ReplayLongFight(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("tk-bench-battle-" + std::to_string(::getpid()));
    for (auto _ : state) {
        fs::remove_all(data);
        app::Options options;
        options.headless = true;
        options.replay = TK_BENCH_RECORD;
        options.dataFolder = data.string();
        std::vector<double> battle;  // wall seconds of each frame from the handing in to the result
        const int status = app::runClient(options, [&](double seconds, const app::ReplayDriver* replay) {
            if (!replay || !replay->handedIn() || replay->resultShown()) return;
            battle.push_back(seconds);
        });
        if (status != 0 || battle.empty()) {
            state.SkipWithError("the replay did not reach the result screen");
            break;
        }
        std::sort(battle.begin(), battle.end());
        const double wall = std::accumulate(battle.begin(), battle.end(), 0.0);
        const double game = static_cast<double>(battle.size()) * kFrameGameSeconds;
        const auto at = [&](double q) { return battle[std::min(battle.size() - 1, static_cast<std::size_t>(q * battle.size()))]; };
        state.SetIterationTime(wall);
        state.counters["battle_game_s"] = game;
        state.counters["game_s_per_wall_s"] = game / wall;
        state.counters["frame_mean_ms"] = wall / static_cast<double>(battle.size()) * 1e3;
        state.counters["frame_p95_ms"] = at(0.95) * 1e3;
        state.counters["frame_max_ms"] = battle.back() * 1e3;
        state.counters["p95_budget_share"] = at(0.95) / kBudgetSeconds;
    }
    fs::remove_all(data);
}
BENCHMARK(BM_ReplayLongFight)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
