// The long fight record replayed by the headless client (offscreen drawing, the clock
// stepping 1/30 s a frame without waiting) from the handing in of the record to the result
// screen, once with frames that only keep their draw list and once with every frame drawn by
// the software renderer. Reports game seconds played per wall second and the wall time of
// the battle's frames against the 33 ms budget of a 30 fps frame. Then long records, whose
// frames must cost at the end what they cost at the start: the long fight's actions repeated
// to 1,000, and records of one shape of action (normal attacks, skills, both) at 100, 400 and
// 1,000 actions; each reports the mean frame of its first and last tenth, the scene's objects
// early on, at most and at the end, how many actions began and whether the result came up.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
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

std::string readRecord() {
    std::ifstream in(TK_BENCH_RECORD);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path writeRecord(const std::filesystem::path& folder, const std::string& name,
                                  const platform::lang::Json& record) {
    std::filesystem::create_directories(folder);
    const auto file = folder / name;
    std::ofstream(file) << record.dump();
    return file;
}

// The long fight's actions repeated round after round up to `actions`, written beside the data;
// every hit takes one point and none is marked as a death, so that every role lives to act in
// every round (a record that kept the deaths would send the dead to act and be hit again).
std::filesystem::path repeatedRecord(const std::filesystem::path& folder, std::size_t actions) {
    auto record = platform::lang::parseJson(readRecord()).value();
    const auto once = record["fightActionList"];
    platform::lang::Json list = platform::lang::Json::array();
    for (std::size_t i = 0; list.size() < actions; ++i) {
        auto action = once[i % once.size()];
        const int round = action.value("round", 1) + static_cast<int>(i / once.size()) * 1000;
        action["round"] = round;
        if (action.contains("harmTargetList"))
            for (auto& harm : action["harmTargetList"]) {
                if (harm.contains("damageHp") && harm["damageHp"].is_number_integer())
                    harm["damageHp"] = harm["damageHp"].get<int>() < 0 ? -1 : harm["damageHp"].get<int>();
                harm.erase("dead");
            }
        list.push_back(action);
    }
    record["fightActionList"] = list;
    return writeRecord(folder, "repeated-fight.json", record);
}

// Records made of one kind of action, on the long fight's roles, each living role of a side
// striking the other side in turn, round after round, up to `actions`:
//  0: normal attacks, each with one hit of one point and the target's dander;
//  1: skills of the generals (effect 1 and the skill's name), the soldiers' normal attacks between;
//  2: both, every other action of a general a skill.
enum class Shape { Attacks = 0, Skills = 1, Mixed = 2 };

std::filesystem::path shapedRecord(const std::filesystem::path& folder, Shape shape, std::size_t actions) {
    auto record = platform::lang::parseJson(readRecord()).value();
    struct Unit {
        int id;
        bool general;
        int skill;
    };
    auto side = [](const platform::lang::Json& friends) {
        std::vector<Unit> out;
        for (const auto& entry : friends) {
            const auto& u = entry[1];
            const int id = u["role_instance_id"].get<int>();
            const bool general = u["image"].get<int>() != 20001;  // 20001 is the spearman's figure
            out.push_back({id, general, id == 1 ? 5010 : 1});
        }
        return out;
    };
    const std::vector<Unit> sides[2] = {side(record["attackerFriend"]), side(record["targetFriend"])};
    static const char* const kSkillNames[] = {"\u7834\u9635", "\u70c8\u706b", "\u65a9\u5c06"};
    platform::lang::Json list = platform::lang::Json::array();
    std::size_t turn = 0;
    std::map<int, std::size_t> acted;  // actions of each role so far
    for (int round = 1; list.size() < actions; ++round) {
        const std::size_t most = std::max(sides[0].size(), sides[1].size());
        for (std::size_t k = 0; k < most && list.size() < actions; ++k)
            for (int s = 0; s < 2 && list.size() < actions; ++s) {
                if (k >= sides[s].size()) continue;
                const Unit& a = sides[s][k];
                const auto& foes = sides[1 - s];
                const Unit& t = foes[(k + static_cast<std::size_t>(round)) % foes.size()];
                const bool skill = a.general && (shape == Shape::Skills || (shape == Shape::Mixed && acted[a.id]++ % 2 == 1));
                platform::lang::Json harm = platform::lang::Json::object();
                harm["targetObjectID"] = t.id;
                harm["damageType"] = 1;
                harm["damageHp"] = -1;
                harm["targetDander"] = static_cast<int>((turn * 10) % 100);
                platform::lang::Json action = platform::lang::Json::object();
                action["opType"] = 1;
                action["round"] = round;
                action["attackerObjectID"] = a.id;
                action["targetObjectID"] = t.id;
                action["skillID"] = skill ? a.skill : 0;
                action["harmTargetList"] = platform::lang::Json::array();
                action["harmTargetList"].push_back(harm);
                if (skill) {
                    action["attackerDander"] = 0;
                    action["attackerEffect"] = 1;
                    action["skillName"] = kSkillNames[turn % 3];
                } else {
                    action["attackerDander"] = static_cast<int>((turn * 25) % 100);
                }
                list.push_back(action);
                ++turn;
            }
    }
    record["fightActionList"] = list;
    return writeRecord(folder, "shaped-fight-" + std::to_string(static_cast<int>(shape)) + ".json", record);
}

// Plays `record` to its result and reports the mean frame of the battle's first and last
// tenth, the scene's objects at both ends, and whether the result screen came up.
void replayToResult(benchmark::State& state, const std::filesystem::path& record, const std::filesystem::path& data) {
    namespace fs = std::filesystem;
    fs::remove_all(data);
    app::Options options;
    options.headless = true;
    options.replay = record.string();
    options.dataFolder = data.string();
    std::vector<double> battle;
    std::vector<std::size_t> nodes;
    bool reached = false;
    int cursor = 0;
    const int status = app::runClient(options, [&](double seconds, const app::ReplayDriver* replay) {
        if (!replay || !replay->handedIn()) return;
        if (replay->resultShown()) {
            reached = true;
            return;
        }
        battle.push_back(seconds);
        nodes.push_back(replay->sceneNodeCount());
        cursor = com::oru::fight::FightDataLoader::Instance().Cursor();
    });
    if (battle.size() < 20) {
        state.SkipWithError("the replay did not play");
        return;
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
    state.counters["reached_result"] = reached ? 1 : 0;
    state.counters["actions_begun"] = cursor + 1;
    state.counters["battle_game_s"] = game;
    state.counters["game_s_per_wall_s"] = game / wall;
    state.counters["first_tenth_frame_ms"] = mean(0) * 1e3;
    state.counters["last_tenth_frame_ms"] = mean(battle.size() - tenth) * 1e3;
    state.counters["last_over_first"] = mean(battle.size() - tenth) / mean(0);
    state.counters["nodes_at_start"] = static_cast<double>(nodes[tenth]);
    state.counters["nodes_most"] = static_cast<double>(*std::max_element(nodes.begin() + static_cast<std::ptrdiff_t>(tenth), nodes.end()));
    state.counters["nodes_at_end"] = static_cast<double>(nodes.back());
}

std::filesystem::path benchFolder(const char* what) {
    return std::filesystem::temp_directory_path() / (std::string("tk-bench-") + what + "-" + std::to_string(::getpid()));
}

void BM_ReplayRepeatedFight(benchmark::State& state) {
    const auto data = benchFolder("battle-long");
    const auto records = benchFolder("records");
    const auto record = repeatedRecord(records, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) replayToResult(state, record, data);
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(records);
}
BENCHMARK(BM_ReplayRepeatedFight)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Shape (0 attacks, 1 skills, 2 mixed) and length: the frame at the end costs what it costs at
// the start, whatever the length.
void BM_ReplayShapedFight(benchmark::State& state) {
    const auto data = benchFolder("battle-shaped");
    const auto records = benchFolder("shaped-records");
    const auto record =
        shapedRecord(records, static_cast<Shape>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) replayToResult(state, record, data);
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(records);
}
BENCHMARK(BM_ReplayShapedFight)
    ->ArgNames({"shape", "actions"})
    ->ArgsProduct({{0, 1, 2}, {100, 400, 1000}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
