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
#include "battle/view/core/FightDataLoader.h"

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
        std::vector<std::pair<std::size_t, double>> byRoles;  // live roles, wall seconds
        const int status = app::runClient(options, [&](double seconds, const app::ReplayDriver* replay) {
            if (!replay || !replay->handedIn() || replay->resultShown()) return;
            battle.push_back(seconds);
            byRoles.emplace_back(com::oru::fight::FightDataLoader::Instance().Roles().size(), seconds);
        });
        if (status != 0 || battle.empty()) {
            state.SkipWithError("the replay did not reach the result screen");
            break;
        }
        // The full battlefield: the frames with every role of the fight on it.
        std::size_t most = 0;
        for (const auto& [roles, seconds] : byRoles) most = std::max(most, roles);
        std::vector<double> full;
        for (const auto& [roles, seconds] : byRoles)
            if (roles == most) full.push_back(seconds);
        std::sort(full.begin(), full.end());
        std::sort(battle.begin(), battle.end());
        const double wall = std::accumulate(battle.begin(), battle.end(), 0.0);
        const double game = static_cast<double>(battle.size()) * kFrameGameSeconds;
        const auto at = [](const std::vector<double>& v, double q) {
            return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
        };
        state.SetIterationTime(wall);
        state.counters["battle_game_s"] = game;
        state.counters["game_s_per_wall_s"] = game / wall;
        state.counters["frame_mean_ms"] = wall / static_cast<double>(battle.size()) * 1e3;
        state.counters["frame_p95_ms"] = at(battle, 0.95) * 1e3;
        state.counters["frame_max_ms"] = battle.back() * 1e3;
        state.counters["full_field_roles"] = static_cast<double>(most);
        state.counters["full_field_frames"] = static_cast<double>(full.size());
        state.counters["full_field_mean_ms"] =
            std::accumulate(full.begin(), full.end(), 0.0) / static_cast<double>(full.size()) * 1e3;
        state.counters["full_field_p95_ms"] = at(full, 0.95) * 1e3;
        state.counters["full_field_p95_budget_share"] = at(full, 0.95) / kBudgetSeconds;
    }
    fs::remove_all(data);
}
BENCHMARK(BM_ReplayLongFight)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
