/*
 * Opens the whole war map screen and feeds it records through the same entry points the server
 * uses. WarMapTest registers the classes, sets the shared queue and cache, and joins country 1;
 * open() then sends the war record, waits for the screen and swaps its HUD for a FakeWarHud. After
 * that push() hands events to the map, and a test reads the outcome from the screen, from the
 * HUD's list and from warRequests(). The queue, the view state and the cache are static, so
 * TearDown has to put them back for the next test.
 */
#pragma once
// The war map screen under test: opened as the server opens it (response 223 through the
// dispatcher's row), with a HUD stand-in that writes down what the map tells it, a war of 34
// strongholds joined by the map's 50 ways, and the war requests read back field by field.

#include "WarFixture.h"

#include "country/war/CountryFightMapViewer.h"
#include "country/warfight/WarFightClasses.h"
#include "country/warhud/WarHudClasses.h"
#include "framework/dialog/DialogManager.h"
#include "framework/targets/CountryTargets.h"
#include "protocol/country/ClanFight.h"
#include "pve/bloody/BloodyClasses.h"
#include "social/SocialClasses.h"

namespace tk::test {

namespace tg = com::varn::manager::targets;

// The HUD as the map sees it.
class FakeWarHud : public platform::Component, public tg::ICountryFightMapViewerFightMain {
    TK_MESSAGES(FakeWarHud, platform::Component) {}

public:
    // One text per thing told, in order; a test compares them or looks for one. The texts carry
    // numbers and names but not the content of buff, map and score records.
    std::vector<std::string> told;
    std::shared_ptr<wmsg::ClanfightPartScoreResponse> score;
    void setBuffResponse(std::shared_ptr<wmsg::ClanFightPlayerBuffResponse>) override { told.push_back("buff"); }
    void setBuffListResponse(std::shared_ptr<wmsg::ClanFightPlayerBuffListResponse>) override { told.push_back("buffs"); }
    void setMParnt(tg::ICountryFightMapViewer*) override { told.push_back("map"); }
    void setResponse(std::shared_ptr<wmsg::ClanFightMapResponse>) override { told.push_back("record"); }
    void setAttackCountryName(const std::string& n) override { told.push_back("attack " + n); }
    void setDefenceCountryName(const std::string& n) override { told.push_back("defence " + n); }
    void SetFightScore(int a, int d) override { told.push_back("held " + std::to_string(a) + " " + std::to_string(d)); }
    // The one record that is kept, because ScoreResponse gives it back to whoever asks. The other
    // getters answer with null, 0 or an empty name.
    void setScoreResponse(std::shared_ptr<wmsg::ClanfightPartScoreResponse> s) override {
        score = s;
        told.push_back("score");
    }
    std::shared_ptr<wmsg::ClanfightPartScoreResponse> ScoreResponse() override { return score; }
    void setIsFightState(bool v) override { told.push_back(std::string("fighting ") + (v ? "on" : "off")); }
    void setKillNum(int v) override { told.push_back("kills " + std::to_string(v)); }
    // The cast cuts off the fraction, so 99.9 is written as "max hp 99". The same goes for the HP
    // below.
    void setPlayerMaxHp(float v) override { told.push_back("max hp " + std::to_string(static_cast<int>(v))); }
    void setPlayerHpValue(float v) override { told.push_back("hp " + std::to_string(static_cast<int>(v))); }
    // One call leaves two entries, the own text first.
    void setInspireTexts(const std::string& own, const std::string& dead) override {
        told.push_back("inspire " + own);
        told.push_back("inspire2 " + dead);
    }
    std::shared_ptr<wmsg::ClanFightMapResponse> MapResponse() override { return nullptr; }
    float PlayerMaxHp() override { return 0; }
    std::string AttackCountryName() override { return {}; }
    std::string DefenceCountryName() override { return {}; }
    // This and the notice leave no entry, so told cannot show whether they were called.
    void CloseFightLight() override {}
    void setCountryFightNotice(const std::string&) override {}
};

class WarMapTest : public CountryTest {
protected:
    // Way ids start at 1001 and so stay clear of the stronghold ids 101 to 134.
    static constexpr int kWay = 1000;  // way ids are kWay + pair number

    void SetUp() override {
        CountryTest::SetUp();
        war::registerCountryWarClasses(app->classes());
        // The map's template carries the real HUD; its cases put a recording one in its place.
        com::varn::country::warhud::registerWarHudClasses(app->classes());
        com::varn::country::warfight::registerWarFightClasses(app->classes());
        com::varn::pve::bloody::registerBloodyClasses(app->classes());
        com::varn::social::registerSocialClasses(app->classes());
        app->classes().add<FakeWarHud>("FakeWarHud");
        // The manager is shared by the whole process, so what an earlier test left is dropped
        // before this environment goes in.
        com::varn::manager::dialog::DialogManager::reset();
        auto dialogs = std::make_shared<com::varn::manager::dialog::DialogEnvironment>();
        dialogs->setSkipDialog(true);
        com::varn::manager::dialog::DialogManager::instance().setEnvironment(dialogs);
        // The map takes its queue from a static holder. TearDown resets it before the base is torn
        // down, so no pointer to this test's queue stays behind.
        war::CountryFightMapViewer::responseQueue.install(&queue);
        GameCache::IsAddCountryTip = true;
        // Country 1 is the attacker in the default war, which fits the group 1 that selfAt() gives
        // the player.
        joinCountry(1);
    }
    // Undoes the static state first and ends with the base, the reverse of SetUp.
    void TearDown() override {
        war::CountryFightMapViewer::responseQueue.reset();
        war::CountryFightMapViewer::inView = 0;
        war::CountryFightMapViewer::getResponseType = 0;
        GameCache::IsAddCountryTip = false;
        GameCache::setFightMapResponse(nullptr);
        GameCache::setFightBuffList(nullptr);
        com::varn::manager::dialog::DialogManager::reset();
        CountryTest::TearDown();
    }

    // Stronghold ids 101 to 134 in map order. Wei (1) attacks Shu (2): positions 1 to 17 are the
    // attackers', 18 to 34 the defenders'; 30 is the attackers' city, 2 the defenders' city, 5 an
    // attacking outpost and 33 a stronghold without banner.
    static std::shared_ptr<wmsg::ClanFightMapResponse> war(int attack = 1, int defend = 2, int standAt = 1) {
        // Builds new records on each call, so a test may change its war freely. The two country
        // ids can be chosen, but groups, kinds and ways stay the same.
        auto m = std::make_shared<wmsg::ClanFightMapResponse>();
        m->setAttackClanId(attack);
        m->setDefendClanId(defend);
        auto points = std::make_shared<std::vector<std::shared_ptr<wmsg::ClanFightPointResponse>>>();
        for (int k = 1; k <= 34; ++k) {
            int type = 0;
            if (k == 30) type = war::kAttackCity;
            if (k == 2) type = war::kDefendCity;
            if (k == 5) type = war::kAttackOutpost;
            if (k == 33) type = war::kNoBanner;
            // The two cities lie in the other side's half, so they are exceptions to the split at
            // 17: 30 goes to group 1 and 2 to group 2. Each side then holds 16 + 1 = 17
            // strongholds.
            const int group = k == 30 ? 1 : (k == 2 ? 2 : (k <= 17 ? 1 : 2));
            points->push_back(point(100 + k, group, type));
        }
        m->setClanFightMapPointList(points);
        auto ways = std::make_shared<std::vector<std::shared_ptr<wmsg::ClanFightWaytResponse>>>();
        // Turns the table's pairs of positions into ways between stronghold ids. Way 3 gets id
        // 1003 and joins the positions in entries 4 and 5, each raised by 100.
        for (int p = 1; p <= war::kPathCount; ++p) {
            auto w = std::make_shared<wmsg::ClanFightWaytResponse>();
            w->setId(static_cast<std::int16_t>(kWay + p));
            w->setPointA(static_cast<std::int16_t>(100 + war::pointPath[2 * (p - 1)]));
            w->setPointB(static_cast<std::int16_t>(100 + war::pointPath[2 * (p - 1) + 1]));
            w->setWayTime(10);
            ways->push_back(w);
        }
        m->setClanFightWayList(ways);
        // The revive points are the two cities made above, positions 30 and 2.
        m->setAttackRevivePoint(130);
        m->setDefendRevivePoint(102);
        m->setRevive_gold(50);
        m->setRe_type(0);
        // With standAt 0 or less the record has no entry for the player himself. Otherwise he
        // stands in a stronghold: 5 puts him in 105.
        if (standAt > 0) m->setClanFightPlayerSelfResponse(selfAt(true, 100 + standAt));
        return m;
    }
    // The player's own record, in group 1 and with no revive time left. When isPoint is true the
    // seat is a full stronghold id such as 101, not a position.
    static std::shared_ptr<wmsg::ClanFightPlayerSelfResponse> selfAt(bool isPoint, int seat) {
        auto s = std::make_shared<wmsg::ClanFightPlayerSelfResponse>();
        auto at = std::make_shared<wmsg::ClanFightSeatResponse>();
        at->setIsPoint(isPoint);
        at->setSeatId(static_cast<std::int16_t>(seat));
        s->setClanFightSeatResponse(at);
        s->setGroup(1);
        s->setReviveCountdown(0);
        return s;
    }
    // A bare seat for the two ends of a move; selfAt() wraps the same kind of seat in the player's
    // record.
    static std::shared_ptr<wmsg::ClanFightSeatResponse> seat(bool isPoint, int id) {
        auto s = std::make_shared<wmsg::ClanFightSeatResponse>();
        s->setIsPoint(isPoint);
        s->setSeatId(static_cast<std::int16_t>(id));
        return s;
    }
    // An event of type 1 carries its content in the move record. already is the time passed on the
    // way, so a value above 0 gives a player who is under way when the event arrives.
    static std::shared_ptr<wmsg::ClanFightResponse> moveEvent(int uid, int group, std::shared_ptr<wmsg::ClanFightSeatResponse> from,
                                                             std::shared_ptr<wmsg::ClanFightSeatResponse> to, int already = 0) {
        auto m = std::make_shared<wmsg::ClanFightPlayerMoveResponse>();
        m->setPlayerResponse(warPlayer(uid, group, already));
        m->setSourceSeat(std::move(from));
        m->setTargetSeat(std::move(to));
        auto e = std::make_shared<wmsg::ClanFightResponse>();
        e->setType(1);
        e->setPlayerMoveResponse(m);
        return e;
    }

    // Opens the map as the server does and lets the loading overlay pass.
    war::CountryFightMapViewer* open(std::shared_ptr<wmsg::ClanFightMapResponse> m = war()) {
        // Without an argument a new default war is built on each call, so two opened maps do not
        // share records.
        receive(223, m);
        // Waits up to 120 frames and stops as soon as the screen is there. If it does not come,
        // the function returns null, which the caller has to check.
        for (int frame = 0; frame < 120 && !screen<war::CountryFightMapViewer>(screens::kWarMap); ++frame) app->stepFrames(1);
        app->stepFrames(2);
        auto* map = screen<war::CountryFightMapViewer>(screens::kWarMap);
        if (map) {
            // The swap comes after the screen has opened, so what the map told its HUD while
            // opening is not in the new one's list.
            platform::Node* hudNode = map->fightMainNode.get();
            if (hudNode)
                hudNode->forEachComponent<platform::Component>([](platform::Component& c) {
                    // Found by interface rather than by class. It is destroyed at once, so that
                    // the old HUD is gone before the recording one is added to the same node.
                    if (dynamic_cast<tg::ICountryFightMapViewerFightMain*>(&c)) c.destroyNow();
                });
            // Null when the map has no HUD node, so a test should check hud before reading it.
            hud = hudNode ? &hudNode->addComponent<FakeWarHud>() : nullptr;
        }
        return map;
    }
    // War requests since the last call as (reqType, targetPointId).
    std::vector<std::pair<int, int>> warRequests() {
        std::vector<std::pair<int, int>> out;
        for (const auto& [id, f] : sent())
            if (id == 96) {
                out.emplace_back(f.value("reqType", -1), f.value("targetPointId", -1));
                // These two fields are expected to be sent as 0. A missing field reads as -1 and
                // fails the check, while the request is still returned.
                EXPECT_EQ(f.value("skillid", -1), 0);
                EXPECT_EQ(f.value("ranking_type", -1), 0);
            }
        return out;
    }
    // Applies events as the server pushes them and lets one batch pass.
    void push(std::vector<std::shared_ptr<wmsg::ClanFightResponse>> events, war::CountryFightMapViewer& map) {
        for (auto& e : events) map.addResponse(e);
        // Added events are not applied at once. The map works them off in batches, and frameMax
        // frames are enough for one batch to come due.
        app->stepFrames(map.frameMax);
    }
    // Place of the dragged panel relative to its parent, for tests that follow how the view moves.
    static float panelX(war::CountryFightMapViewer& m) { return m.draggablePanel->node().localPosition().x; }
    static float panelY(war::CountryFightMapViewer& m) { return m.draggablePanel->node().localPosition().y; }

    // Null until open() has set it. The node owns the component, so the pointer is good for as
    // long as the map screen lives.
    FakeWarHud* hud = nullptr;
};

}  // namespace tk::test
