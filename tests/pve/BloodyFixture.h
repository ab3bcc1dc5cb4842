/*
 * Gives the bloody battle tests an app with the needed classes registered, ways to feed it server
 * messages, and builders for those messages. A test builds a state, hands it in with push or
 * fight, lets frames or seconds pass, and then reads widgets and sent requests. The app lives for
 * one test, but caches and managers are static, so TearDown puts several of them back.
 */
#pragma once
// The bloody battle over the PvE fixture: its menu and fight screen from the built-in tables,
// responses through the dispatcher's rows as the network hands them over, fight records
// through the scene manager's fight routing, and small server states to start from.

#include <memory>
#include <string>
#include <vector>

#include "PveFixture.h"
#include "data/cache/CDTimeManager.h"
#include "data/cache/GeneralManager.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "framework/LoadingViews.h"
#include "generals/GeneralsClasses.h"
#include "game/FunctionManager.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/pve/BloodyBattle.h"
#include "protocol/pve/FightRecord.h"
#include "pve/bloody/BloodyClasses.h"
#include "pve/bloody/Pve3FightView.h"
#include "pve/bloody/Pve3MenuView.h"
#include "game/GameClasses.h"

namespace tk::test {

namespace msg = com::varn::messages;
using com::varn::pve::bloody::Pve3FightView;
using com::varn::pve::bloody::Pve3MenuView;

class BloodyTest : public PveTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the registrations and the parser node below use
        // app.
        PveTest::SetUp();
        com::varn::manager::registerLoadingClasses(app->classes());
        com::varn::game::registerGameClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
        com::varn::pve::bloody::registerBloodyClasses(app->classes());
        auto& node = app->app().scene().createRoot("Parser");
        parser = &node.addComponent<com::varn::io::ResponseParser>();
    }
    void TearDown() override {
        // The roster test sets this static pause to zero; putting the step interval back keeps
        // that from reaching the tests that run after it.
        com::varn::generals::GeneralsListScript::buildPause = platform::thread::WorkerHelper::kStepInterval;
        // These managers are singletons and would carry timers, generals and properties into the
        // next test. They are reset before the base takes its own state down.
        com::varn::data::cache::CDTimeManager::resetInstance();
        com::varn::data::cache::general::GeneralManager::resetInstance();
        com::varn::data::function::FunctionManager::resetInstance();
        PveTest::TearDown();
    }

    void push(int id, std::shared_ptr<::protocol::TBase> response) {
        // The response goes in as an object, so no bytes are decoded on this path. at() throws for
        // an id that has no row, which ends the test instead of dropping the message.
        com::varn::io::handlers::rows().at(id)(*parser, response);
        app->stepFrames(3);
    }
    // A fight record as the dispatcher hands it over.
    void fight(std::shared_ptr<msg::PlayerFightResponse> record) {
        // processFightResponse takes no argument and works from this static slot, so the record
        // must be stored before the call.
        com::varn::data::cache::GameCache::fightResp = record;
        sm->processFightResponse();
        app->stepFrames(2);
    }

    template <class T>
    static std::shared_ptr<std::vector<std::shared_ptr<T>>> listOf(std::vector<std::shared_ptr<T>> items) {
        return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(items));
    }

    static std::shared_ptr<msg::BloodyBattleCheckpointResponse> point(std::int32_t id, const std::string& name,
                                                                      std::int32_t progress, std::int32_t max) {
        auto p = std::make_shared<msg::BloodyBattleCheckpointResponse>();
        p->setDungeonId(id);
        p->setCheckpointName(name);
        // The defaults describe a checkpoint that can be entered and has neither award nor stars;
        // tests change only what they are about.
        p->setCanfight(true);
        p->setHasAward(false);
        p->setStarLevel(0);
        p->setProgress_num(progress);
        p->setMax_num(max);
        p->setImage(200061);
        return p;
    }
    static std::shared_ptr<msg::BloodyBattleResponse> menu(
        std::vector<std::shared_ptr<msg::BloodyBattleCheckpointResponse>> points) {
        auto r = std::make_shared<msg::BloodyBattleResponse>();
        // The response type tells the answers to id 193 apart: 1 here for the menu, 2 in entered()
        // for a checkpoint entered, and 3 in the test that resets a checkpoint.
        r->setRespType(1);
        r->setBloodyBattleCheckpointResponse(listOf(std::move(points)));
        return r;
    }

    static std::shared_ptr<msg::BloodyBattleEmbattleResponse> unit(std::uint8_t site, std::int32_t objectId,
                                                                   std::int32_t hp, std::int32_t maxHp,
                                                                   const std::string& name = "",
                                                                   std::int32_t instanceId = 0) {
        auto u = std::make_shared<msg::BloodyBattleEmbattleResponse>();
        u->setSite_id(site);
        u->setObjectID(objectId);
        u->setHp(hp);
        u->setMaxHp(maxHp);
        // Dead follows from the HP and is not passed separately: 0 gives a dead unit, 1 a living
        // one.
        u->setDead(hp < 1);
        u->setGeneral_name(name);
        u->setInstanceId(instanceId);
        u->setIcon(0);
        u->setTrait(2);
        return u;
    }
    // Enemy group g (0, 1, 2) of checkpoint 301: two units, ids 100 g + 1 and 100 g + 2.
    static std::shared_ptr<msg::BloodyBattleEmbattleListResponse> group(int g, std::int32_t hp = 500) {
        auto m = std::make_shared<msg::BloodyBattleEmbattleListResponse>();
        m->setDungeonId(301);
        // The two ids below differ by group, so a fight request shows which group it is for: group
        // 1 gives 11 and 901.
        m->setDungeonMapID(10 + g);
        m->setDungeon_general_id(900 + g);
        const char* names[] = {"黄巾前军", "黄巾中军", "张角"};
        // names has three entries, so g must be 0, 1 or 2.
        m->setGeneral_name(names[g]);
        m->setGeneralDesc(g == 2 ? "苍天已死，黄天当立！" : "");
        // Group 0 holds units 101 and 102, group 2 holds 301 and 302. They stand on sites 0 and 4,
        // and just the first has a name. With hp 0 both are dead and the group counts as beaten.
        m->setMonsterEmbattleResponseList(
            listOf<msg::BloodyBattleEmbattleResponse>({unit(0, 100 * (g + 1) + 1, hp, 500, "黄巾兵" + std::to_string(g)),
                                                       unit(4, 100 * (g + 1) + 2, hp, 500)}));
        return m;
    }
    // The checkpoint entered: two generals of the player (ids 1 and 2) against three groups.
    static std::shared_ptr<msg::BloodyBattleResponse> entered(std::int32_t firstGroupHp = 500) {
        auto r = std::make_shared<msg::BloodyBattleResponse>();
        r->setRespType(2);
        r->setCheckPointName("黄巾之乱");
        // The second general starts at 800 of 1000, so tests can see a bar that is not full and a
        // heal that has an effect. 5001 and 5002 are the instance ids that requests carry, while
        // fight records name the units by 1 and 2.
        r->setPlayerEmbattleList(listOf<msg::BloodyBattleEmbattleResponse>(
            {unit(1, 1, 1000, 1000, "关羽", 5001), unit(4, 2, 800, 1000, "张飞", 5002)}));
        r->setMonsterEmbattleList(
            listOf<msg::BloodyBattleEmbattleListResponse>({group(0, firstGroupHp), group(1), group(2)}));
        return r;
    }

public:
    // A record of hits: each action a list of (target, hp change); the sides' units as given.
    using Hit = std::pair<std::int32_t, std::int32_t>;
    // Public and static, so that plain tests outside the fixture can build records too.
    static std::shared_ptr<msg::PlayerFightResponse> record(std::int32_t id, bool won,
                                                            std::vector<std::pair<std::int32_t, std::int32_t>> players,
                                                            std::vector<std::pair<std::int32_t, std::int32_t>> enemies,
                                                            std::vector<std::vector<Hit>> actions, bool last = false) {
        auto f = std::make_shared<msg::PlayerFightResponse>();
        f->setId(id);
        f->setIsSucc(won);
        f->setIsLast(last);
        auto side = [](const std::vector<std::pair<std::int32_t, std::int32_t>>& units) {
            auto m = std::make_shared<::protocol::OrderedMap<std::uint8_t, std::shared_ptr<msg::FightFriendDataResponse>>>();
            std::uint8_t cell = 0;
            // Cells are numbered from 0 in the order given, whatever site the unit has on the
            // screen: {{1, 1000}, {2, 800}} puts unit 1 in cell 0 and unit 2 in cell 1.
            for (auto [object, hp] : units) {
                auto u = std::make_shared<msg::FightFriendDataResponse>();
                u->setRole_instance_id(object);
                u->setHp(hp);
                m->insert_or_assign(cell++, u);
            }
            return m;
        };
        f->setAttackerFriend(side(players));
        f->setTargetFriend(side(enemies));
        auto list = std::make_shared<std::vector<std::shared_ptr<msg::FightActionResponse>>>();
        for (const auto& hits : actions) {
            auto a = std::make_shared<msg::FightActionResponse>();
            auto hl = std::make_shared<std::vector<std::shared_ptr<msg::HarmTargetResponse>>>();
            for (auto [target, damage] : hits) {
                auto h = std::make_shared<msg::HarmTargetResponse>();
                h->setTargetObjectID(target);
                // The change is signed: -300 takes 300 HP away and 20 heals.
                h->setDamageHp(damage);
                hl->push_back(h);
            }
            a->setHarmTargetList(hl);
            list->push_back(a);
        }
        f->setFightActionList(list);
        return f;
    }

protected:
    // Null when the screen is not open, which tests use to check that it has closed.
    Pve3FightView* fightScreen() { return dynamic_cast<Pve3FightView*>(sm->getSceneViewer(screens::kBloodyFight)); }
    Pve3MenuView* menuScreen() { return dynamic_cast<Pve3MenuView*>(sm->getSceneViewer(screens::kBloodyBattleMenu)); }

    // The fight screen entered at checkpoint 301 and past its first-in animation.
    Pve3FightView* enter(std::shared_ptr<msg::BloodyBattleResponse> state = entered()) {
        // Touching a row of the menu normally stores this checkpoint. enter() skips the menu, so
        // it is set by hand before the answer arrives.
        GameCache::currentBloodBattlePoint = point(301, "黄巾之乱", 1, 3);
        push(193, state);
        app->advance(1.0);
        return fightScreen();
    }

    std::string text(const std::string& path) {
        // A missing label gives a text with its path, so a comparison fails with a readable
        // message and no null pointer is followed. An empty result therefore means that the label
        // exists and is empty.
        auto* l = label(path);
        return l ? l->text : "<no label " + path + ">";
    }
    bool enabled(int button) {
        auto* v = fightScreen();
        // Without a fight screen a button counts as disabled. Index 1 is Reset, 2 the log and 3
        // Fight; an index past the end throws.
        return v && v->buttons.at(static_cast<std::size_t>(button))->enabled();
    }
    // The HP numbers floating now over the figures of one group ("Attacker", "Enemies/Matrix/Grid/Group0" ...).
    std::vector<std::string> hpNumbers(const std::string& groupPath) {
        std::vector<std::string> out;
        // Walks the nine cells of a group in order, so the numbers come back sorted by cell. A
        // cell without a figure is skipped.
        for (int i = 0; i < 9; ++i) {
            platform::Node* figure = app->node("Manager/UI Root/Pve3Fight/Offset/Field/" + groupPath + "/Cells/Cell" +
                                               std::to_string(i) + "/Figure");
            if (!figure) continue;
            for (auto* number : figure->getComponentsInChildren<com::varn::pve::bloody::Pve3Hp>(false))
                if (number->labelHp && number->node().activeInHierarchy()) out.push_back(number->labelHp->text);
        }
        return out;
    }
    static std::vector<SentRequest> bloodyOfType(const std::vector<SentRequest>& all, int type) {
        std::vector<SentRequest> out;
        // Request id 88 covers the bloody battle's requests, told apart by reqType. One without
        // that field reads as -1 and so matches none of the types the tests ask for.
        for (const auto& r : all)
            if (r.id == 88 && r.fields.value("reqType", -1) == type) out.push_back(r);
        return out;
    }

    // The node made in SetUp holds the component; this is only a pointer to it.
    com::varn::io::ResponseParser* parser = nullptr;
};

}  // namespace tk::test
