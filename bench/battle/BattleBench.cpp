// The long fight record replayed by the headless client (offscreen drawing, the clock
// stepping 1/30 s a frame without waiting) from the handing in of the record to the result
// screen, once with frames that only keep their draw list and once with every frame drawn by
// the software renderer. Reports game seconds played per wall second and the wall time of
// the battle's frames against the 33 ms budget of a 30 fps frame; and a record of 1,000 actions made by
// repeating the long fight's, whose frames must cost at the end what they cost at the start:
// the mean frame of its first and last tenth, and the scene's objects at both ends.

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
#include "platform/lang/Json.h"

#include <fstream>
#include <sstream>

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
        options.drawFrames = state.range(0) != 0;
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
// Undrawn (the offscreen surface keeps the list only) and drawn through the software renderer.
BENCHMARK(BM_ReplayLongFight)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The long fight's actions repeated round after round up to `actions`, written beside the data;
// every hit takes one point, so that every role lives to act in every round.
std::filesystem::path repeatedRecord(const std::filesystem::path& folder, std::size_t actions) {
    std::ifstream in(TK_BENCH_RECORD);
    std::stringstream text;
    text << in.rdbuf();
    auto record = platform::lang::parseJson(text.str()).value();
    const auto once = record["fightActionList"];
    platform::lang::Json list = platform::lang::Json::array();
    for (std::size_t i = 0; list.size() < actions; ++i) {
        auto action = once[i % once.size()];
        const int round = action.value("round", 1) + static_cast<int>(i / once.size()) * 1000;
        action["round"] = round;
        if (action.contains("harmTargetList"))
            for (auto& harm : action["harmTargetList"])
                if (harm.contains("damageHp") && harm["damageHp"].is_number_integer())
                    harm["damageHp"] = harm["damageHp"].get<int>() < 0 ? -1 : harm["damageHp"].get<int>();
        list.push_back(action);
    }
    record["fightActionList"] = list;
    std::filesystem::create_directories(folder);
    const auto file = folder / "repeated-fight.json";
    std::ofstream(file) << record.dump();
    return file;
}

void BM_ReplayRepeatedFight(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("tk-bench-battle-long-" + std::to_string(::getpid()));
    const fs::path records = fs::temp_directory_path() / ("tk-bench-records-" + std::to_string(::getpid()));
    const auto record = repeatedRecord(records, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        fs::remove_all(data);
        app::Options options;
        options.headless = true;
        options.replay = record.string();
        options.dataFolder = data.string();
        std::vector<double> battle;
        std::vector<std::size_t> nodes;
        const int status = app::runClient(options, [&](double seconds, const app::ReplayDriver* replay) {
            if (!replay || !replay->handedIn() || replay->resultShown()) return;
            battle.push_back(seconds);
            nodes.push_back(replay->sceneNodeCount());
        });
        if (battle.size() < 20) {
            state.SkipWithError("the replay did not play");
            break;
        }
        const std::size_t tenth = battle.size() / 10;
        const auto mean = [&](std::size_t from) {
            return std::accumulate(battle.begin() + static_cast<std::ptrdiff_t>(from),
                                   battle.begin() + static_cast<std::ptrdiff_t>(from + tenth), 0.0) /
                   static_cast<double>(tenth);
        };
        const double wall = std::accumulate(battle.begin(), battle.end(), 0.0);
        const double game = static_cast<double>(battle.size()) * kFrameGameSeconds;
        state.SetIterationTime(wall);
        state.counters["status"] = status;
        state.counters["battle_game_s"] = game;
        state.counters["game_s_per_wall_s"] = game / wall;
        state.counters["first_tenth_frame_ms"] = mean(0) * 1e3;
        state.counters["last_tenth_frame_ms"] = mean(battle.size() - tenth) * 1e3;
        state.counters["last_over_first"] = mean(battle.size() - tenth) / mean(0);
        state.counters["nodes_at_start"] = static_cast<double>(nodes[tenth]);
        state.counters["nodes_at_end"] = static_cast<double>(nodes.back());
    }
    fs::remove_all(data);
    fs::remove_all(records);
}
BENCHMARK(BM_ReplayRepeatedFight)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
