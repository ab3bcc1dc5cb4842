// A busy country war on the war map screen: 500 players on 40 strongholds (the map shows the
// first 34) joined by the map's 50 ways, and a stream of pushed events (moves, players entering
// ways with their duels, duels, scores and the own state) at 450 a second, their time stamps
// shuffled within each batch. Every frame runs the whole screen: event intake and the batch
// every 5 frames, markers walking, contacts, the layout pass and the draw list. Reports the frame
// cost at the median and p95 as a share of the 33 ms budget of a 30 fps frame, and the events
// applied per second of frame time; every event must be applied, in time order.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "country/war/CountryFightMapPlayer.h"
#include "country/war/CountryFightMapViewer.h"
#include "country/war/WarClasses.h"
#include "country/war/WarMapTables.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/DataSources.h"
#include "framework/ClientStart.h"
#include "framework/widgets/WidgetClasses.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/world/WorldClasses.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"
#include "startup/ClientApp.h"
#include "startup/ComponentPrefabManager.h"
#include "support/TestApp.h"

namespace {

namespace msg = com::varn::messages;
namespace war = com::varn::country::war;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;

// WarScreen sets up the app, the shared caches and the map screen, and WarStream makes the events
// that BM_BusyWar pushes into that screen frame by frame. One benchmark iteration is one whole
// war: all players set off, the measured frames run, and a few unmeasured frames drain what is
// still queued. Events are built and shuffled before the clock starts, so only handing them over
// and stepping the app is counted. Checks on the strongholds, the markers and the pending events
// stop a broken screen from passing as a fast one.
constexpr double kBudgetSeconds = 0.033;
constexpr int kPlayers = 500;
constexpr int kStrongholds = 40;
// The opened screen must report exactly this many strongholds, or the benchmark is skipped with an
// error. It is lower than kStrongholds on purpose of the data: the map response carries more
// points than the screen shows.
constexpr int kShown = 34;
constexpr int kEventsPerSecond = 450;
constexpr int kFrames = 30 * 40;  // 40 s of war
// Way ids are this base plus the way's number, from 1001 up, while stronghold ids run from 101 to
// 140, so the two ranges never meet.
constexpr int kWay = 1000;
// The own player's id. The stream draws its players from 2 to 500, so the own player never appears
// as a mover or in a duel.
constexpr int kMe = 1;

// A seat is either a stronghold or a way. The flag tells which kind of id follows: 101 with true
// is the first stronghold, 1001 with false is the first way.
std::shared_ptr<msg::ClanFightSeatResponse> seat(bool isPoint, int id) {
    auto s = std::make_shared<msg::ClanFightSeatResponse>();
    s->setIsPoint(isPoint);
    s->setSeatId(static_cast<std::int16_t>(id));
    return s;
}

// Everything but the time already walked follows from the uid, so a player looks the same in every
// event that names them. Player 7 gets group 2, type 1, 2 kills and icon 1007; even uids are in
// group 1, odd ones in group 2.
std::shared_ptr<msg::ClanFightPlayerResponse> fighter(int uid, int already) {
    auto p = std::make_shared<msg::ClanFightPlayerResponse>();
    p->setUid(uid);
    p->setPlayerName("将士" + std::to_string(uid));
    p->setGroup(static_cast<std::uint8_t>(uid % 2 + 1));
    p->setAlreadyWayTime(static_cast<std::int16_t>(already));
    p->setPlayerType(static_cast<std::uint8_t>(uid % 3));
    p->setWinnerKillNum(static_cast<std::int16_t>(uid % 5));
    p->setIcon(1000 + uid % 9);
    return p;
}

// The map must agree with the ids WarStream uses: strongholds at 100 + k and ways at kWay + p,
// both counted from 1. An event that names any other id would refer to nothing on this map.
std::shared_ptr<msg::ClanFightMapResponse> warMap() {
    auto m = std::make_shared<msg::ClanFightMapResponse>();
    m->setAttackClanId(1);
    m->setDefendClanId(2);
    auto points = std::make_shared<std::vector<std::shared_ptr<msg::ClanFightPointResponse>>>();
    for (int k = 1; k <= kStrongholds; ++k) {
        auto p = std::make_shared<msg::ClanFightPointResponse>();
        p->setId(static_cast<std::int16_t>(100 + k));
        p->setPointName("据点" + std::to_string(k));
        // The first 17 strongholds belong to group 1 and the other 23 to group 2.
        p->setGroup(static_cast<std::uint8_t>(k <= 17 ? 1 : 2));
        p->setFunctionTypte(static_cast<std::uint8_t>(k == 30 ? 3 : (k == 2 ? 4 : 0)));
        p->setIconId(static_cast<std::int16_t>(300 + k % 5));
        points->push_back(p);
    }
    m->setClanFightMapPointList(points);
    auto ways = std::make_shared<std::vector<std::shared_ptr<msg::ClanFightWaytResponse>>>();
    for (int p = 1; p <= war::kPathCount; ++p) {
        auto w = std::make_shared<msg::ClanFightWaytResponse>();
        w->setId(static_cast<std::int16_t>(kWay + p));
        // pointPath is a flat list of pairs and p counts from 1, so way 3 joins the strongholds at
        // entries 4 and 5. The entries are stronghold numbers, which become ids by adding 100.
        w->setPointA(static_cast<std::int16_t>(100 + war::pointPath[2 * (p - 1)]));
        w->setPointB(static_cast<std::int16_t>(100 + war::pointPath[2 * (p - 1) + 1]));
        // Way times run from 6 to 14, so the markers do not all arrive together.
        w->setWayTime(static_cast<std::int16_t>(6 + p % 9));
        ways->push_back(w);
    }
    m->setClanFightWayList(ways);
    auto self = std::make_shared<msg::ClanFightPlayerSelfResponse>();
    // The own player stands in stronghold 101, the first point of the list.
    self->setClanFightSeatResponse(seat(true, 101));
    self->setReviveCountdown(0);
    m->setClanFightPlayerSelfResponse(self);
    return m;
}

// The stream of a busy war: each event stamped with a growing time, shuffled within its frame.
class WarStream {
public:
    // The seed fixes the random sequence, so runs built with the same standard library see the
    // same war.
    explicit WarStream(std::uint32_t seed) : m_rng(seed) {}

    std::shared_ptr<msg::ClanFightResponse> next() {
        // One draw from 0 to 99 picks the kind: 55% moves, 20% players entering a way, 15% single
        // duels, 7% scores and 3% own state. At 450 events a second that is about 248 moves. The
        // shares are the gaps between the limits below, so shifting one limit changes two kinds.
        const int kind = pick(100);
        auto e = std::make_shared<msg::ClanFightResponse>();
        // The stamp rises by one per event and is shared with setOff(), so no two events of a war
        // have the same stamp and the streamed events come after the set-off ones.
        e->setTime_diff(++m_time);
        const int path = 1 + pick(war::kPathCount);
        const int a = 100 + war::pointPath[2 * (path - 1)], b = 100 + war::pointPath[2 * (path - 1) + 1];
        // pick(499) gives 0 to 498, hence uids 2 to 500.
        const int uid = 2 + pick(kPlayers - 1);
        if (kind < 55) {
            auto mv = std::make_shared<msg::ClanFightPlayerMoveResponse>();
            mv->setPlayerResponse(fighter(uid, pick(5)));
            // A coin toss decides the direction, so ways are walked from both ends.
            const bool forward = pick(2) == 0;
            mv->setSourceSeat(seat(true, forward ? a : b));
            mv->setTargetSeat(seat(true, forward ? b : a));
            // The type number and the response that is set belong together. Each branch sets one
            // of each, and a new kind of event has to do the same.
            e->setType(1);
            e->setPlayerMoveResponse(mv);
        } else if (kind < 75) {
            auto toWay = std::make_shared<msg::ClanfightPlayerToWayResponse>();
            auto mv = std::make_shared<msg::ClanFightPlayerMoveResponse>();
            mv->setPlayerResponse(fighter(uid, 0));
            mv->setSourceSeat(seat(true, a));
            mv->setTargetSeat(seat(true, b));
            toWay->setClanFightPlayerMoveResponse(mv);
            auto duels = std::make_shared<std::vector<std::shared_ptr<msg::ClanFightSimpleFightDataResponse>>>();
            // Both duels are on the way being entered and have the entering player as attacker.
            for (int d = 0; d < 2; ++d) duels->push_back(duel(kWay + path, uid, 2 + pick(kPlayers - 1)));
            toWay->setSimpleFightDataList(duels);
            e->setType(10);
            e->setClanfightPlayerToWayResponse(toWay);
        } else if (kind < 90) {
            e->setType(3);
            e->setFightResponse(duel(kWay + path, uid, 2 + pick(kPlayers - 1)));
        } else if (kind < 97) {
            auto s = std::make_shared<msg::ClanfightPartScoreResponse>();
            s->setAttackScore(pick(1000));
            s->setDefendScore(pick(1000));
            s->setAttackHp(500 + pick(500));
            s->setAttackMaxHp(1000);
            s->setDefendHp(500 + pick(500));
            s->setDefendMaxHp(1000);
            e->setType(9);
            e->setClanfightPartScoreResponse(s);
        } else {
            auto s = std::make_shared<msg::ClanFightPlayerSelfResponse>();
            s->setKill_item_num(pick(50));
            s->setWinnerKillNum(static_cast<std::int16_t>(pick(9)));
            e->setType(6);
            e->setClanFightPlayerSelfResponse(s);
        }
        return e;
    }

    // A player setting off along a random way.
    std::shared_ptr<msg::ClanFightResponse> setOff(int uid) {
        const int path = 1 + pick(war::kPathCount);
        auto mv = std::make_shared<msg::ClanFightPlayerMoveResponse>();
        mv->setPlayerResponse(fighter(uid, pick(5)));
        mv->setSourceSeat(seat(true, 100 + war::pointPath[2 * (path - 1)]));
        mv->setTargetSeat(seat(true, 100 + war::pointPath[2 * (path - 1) + 1]));
        auto e = std::make_shared<msg::ClanFightResponse>();
        e->setType(1);
        e->setTime_diff(++m_time);
        e->setPlayerMoveResponse(mv);
        return e;
    }

private:
    // The bounds are inclusive, so the result is 0 to n - 1 and n must be at least 1. Each call
    // advances the generator, so adding, removing or reordering calls changes every event after
    // it.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    // The attacker ends with 600 to 899 of 1000 health and the defender with 0 to 299.
    std::shared_ptr<msg::ClanFightSimpleFightDataResponse> duel(int wayId, int attacker, int defender) {
        auto d = std::make_shared<msg::ClanFightSimpleFightDataResponse>();
        d->setFightSeat(seat(false, wayId));
        d->setAttackerId(attacker);
        d->setDefendId(defender);
        d->setWinner(static_cast<std::uint8_t>(pick(2)));
        d->setAttackerStartHp(1000);
        d->setAttackerEndHp(600 + pick(300));
        d->setDefendStartHp(1000);
        d->setDefendEndHp(pick(300));
        return d;
    }
    std::mt19937 m_rng;
    int m_time = 0;
};

struct WarScreen {
    tk::test::TestApp t;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    war::CountryFightMapViewer* map = nullptr;

    // The order matters: the component classes are registered, the shared services installed and
    // the map response stored before the screen is instantiated, so that all of it is there when
    // the screen's components start.
    WarScreen() {
        t.app().setScreenSize(1200, 800);
        ui = std::make_unique<platform::ui::UISystem>(t.app(), renderer, measurer, atlases);
        framework::registerFrameworkClasses(t.classes());
        framework::registerWidgetClasses(t.classes());
        platform::world::registerWorldClasses(t.classes());
        war::registerCountryWarClasses(t.classes());
        com::oru::core::ClientApp::app.install(&t.app());
        com::oru::manager::DataSources::Instance().install(t.app(), nullptr);
        com::oru::data::ComponentPrefabManager::Instance().LoadBuiltIn();
        PlayerManager::instance().SetProperty(Property::user_id, std::int32_t{kMe});
        // Clan 1 is the attacking clan in warMap(), so the own player is on the attacking side.
        PlayerManager::instance().SetProperty(Property::clan, std::int32_t{1});
        com::varn::data::cache::GameCache::IsAddCountryTip = true;
        com::varn::data::cache::GameCache::setFightMapResponse(warMap());
        platform::Node& root = t.scene().createRoot("UI Root");
        root.addComponent<platform::ui::UIRoot>();
        platform::Node* screen = t.templates().instantiate("Prefabs/country/war/CountryFightMapViewer", &root);
        // A template that cannot be instantiated leaves map null, which BM_BusyWar checks before
        // using it.
        map = screen ? screen->getComponent<war::CountryFightMapViewer>() : nullptr;
        t.stepFrames(3);
    }
    // The app handle and the data sources are process-wide but were installed with this object's
    // own app, so they are reset here, while that app still exists. The UI system goes first,
    // ahead of everything it was built from.
    ~WarScreen() {
        ui.reset();
        com::oru::core::ClientApp::app.reset();
        com::oru::manager::DataSources::Instance().reset();
    }
};

void BM_BusyWar(benchmark::State& state) {
    for (auto _ : state) {
        WarScreen s;
        // The null check comes first because the stronghold count is read through the pointer.
        if (!s.map || s.map->strongholds().size() != kShown) {
            state.SkipWithError("the war map did not open");
            return;
        }
        WarStream stream(42);
        // Every player sets off once before the measured frames.
        for (int uid = 2; uid <= kPlayers; ++uid) s.map->addResponse(stream.setOff(uid));
        // Ten frames cover two event batches at one batch every 5 frames, enough for the set-off
        // moves to be applied before the markers are counted.
        s.t.stepFrames(10);
        int markers = 0;
        for (int uid = 2; uid <= kPlayers; ++uid) markers += s.map->marker(uid) ? 1 : 0;
        // The 499 players from 2 to 500 need a marker each. With fewer on the map, the measured
        // frames would be cheaper than the war they stand for.
        if (markers != kPlayers - 1) {
            state.SkipWithError("not every player got a marker");
            return;
        }

        std::vector<double> costs;
        costs.reserve(kFrames);
        double owed = 0, total = 0;
        long long pushed = 0;
        std::mt19937 shuffle(7);
        for (int frame = 0; frame < kFrames; ++frame) {
            // The events due build up as a fraction, and the loop below takes out whole ones, so a
            // rate that does not divide by 30 would still average out. At 450 a second it is
            // exactly 15 per frame, or 18,000 over the 1200 frames.
            owed += kEventsPerSecond / 30.0;
            std::vector<std::shared_ptr<msg::ClanFightResponse>> events;
            for (; owed >= 1; owed -= 1) events.push_back(stream.next());
            // Shuffling mixes the stamps only within one frame; every event of a later frame still
            // has a higher stamp. The fixed seed keeps the order repeatable.
            std::shuffle(events.begin(), events.end(), shuffle);
            pushed += static_cast<long long>(events.size());
            // The clock starts after the events have been built and shuffled, so the generator's
            // work is not charged to the screen.
            const auto start = std::chrono::steady_clock::now();
            for (auto& e : events) s.map->addResponse(std::move(e));
            s.t.step();
            const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            costs.push_back(spent);
            total += spent;
        }
        // These unmeasured frames let the last pushed events reach a batch. Without them, the
        // check below could find events that were merely waiting for their turn.
        s.t.stepFrames(10);
        if (s.map->pendingEvents() != 0) state.SkipWithError("events left unapplied");
        std::vector<double> sorted = costs;
        std::sort(sorted.begin(), sorted.end());
        // With 1200 sorted costs the median is entry 600 and p95 is entry 1140, which leaves 59
        // slower frames above it.
        const double p50 = sorted[sorted.size() / 2], p95 = sorted[sorted.size() * 95 / 100];
        // Manual timing takes the iteration's time from this call, so the library reports the
        // summed frame cost without setup, event building or the draining frames.
        state.SetIterationTime(total);
        state.counters["p50_share"] = p50 / kBudgetSeconds;
        state.counters["p95_share"] = p95 / kBudgetSeconds;
        state.counters["events_per_s"] = static_cast<double>(pushed) / total;
        std::printf("busy war: %d players, %d strongholds (%d shown), %lld events in %d frames: p50 %.1f %%, p95 %.1f %% of 33 ms; "
                    "%.0f events applied per second of frame time\n",
                    kPlayers, kStrongholds, kShown, pushed, kFrames, 100 * p50 / kBudgetSeconds, 100 * p95 / kBudgetSeconds,
                    static_cast<double>(pushed) / total);
    }
}
// One iteration already runs 1200 frames. Fixing the count keeps the library from repeating the
// whole war to fill its minimum time.
BENCHMARK(BM_BusyWar)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
