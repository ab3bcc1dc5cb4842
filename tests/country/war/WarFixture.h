/*
 * Lets single parts of the war map run without the map screen. The builders make records,
 * WarPartsTest builds strongholds and markers from their templates and links them to one
 * FakeWarMap, and the parts then ask that map for state or for actions. Tests set its public
 * fields beforehand and compare its list of calls afterwards, text by text and in order. The order
 * in which strongholds are made matters, since their place in the map's list is the index that
 * ways, directions and markers are worked out from.
 */
#pragma once
// The war map's parts under test: the country fixture with the war classes, a stand-in map that
// writes down what the parts ask of it, and war records made to order.

#include "country/CountryFixture.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "country/war/CaneraMove.h"
#include "country/war/CountryFightMapPlayer.h"
#include "country/war/CountryFightPath.h"
#include "country/war/CountryFightStronghold.h"
#include "country/war/WarClasses.h"
#include "country/war/WarMapHost.h"
#include "country/war/WarMapTables.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"
#include "pve/bloody/BloodyClasses.h"

namespace tk::test {

namespace war = com::varn::country::war;
namespace wmsg = com::varn::messages;

// Fields not filled in here, such as canUpgrade and fireEffect, stay unset, so a merge leaves them
// alone until a test sets them. The icon runs from 300 to 304 for ids from 0 up: id 21 gives 301.
// The casts cut down larger numbers without notice, so ids must fit 16 bits.
inline std::shared_ptr<wmsg::ClanFightPointResponse> point(int id, int group = 0, int type = 0) {
    auto p = std::make_shared<wmsg::ClanFightPointResponse>();
    p->setId(static_cast<std::int16_t>(id));
    p->setPointName("据点" + std::to_string(id));
    p->setGroup(static_cast<std::uint8_t>(group));
    p->setFunctionTypte(static_cast<std::uint8_t>(type));
    p->setIconId(static_cast<std::int16_t>(300 + id % 5));
    return p;
}

// already is the part of the way time that has passed, 0 for a player just setting out. The icon
// follows from the uid: uid 9 gives 1000 + 9 % 7 = 1002.
inline std::shared_ptr<wmsg::ClanFightPlayerResponse> warPlayer(int uid, int group, int already = 0, int type = 0) {
    auto p = std::make_shared<wmsg::ClanFightPlayerResponse>();
    p->setUid(uid);
    p->setPlayerName("将士" + std::to_string(uid));
    p->setGroup(static_cast<std::uint8_t>(group));
    p->setAlreadyWayTime(static_cast<std::int16_t>(already));
    p->setPlayerType(static_cast<std::uint8_t>(type));
    p->setIcon(1000 + uid % 7);
    return p;
}

// The map as the parts see it: answers from its fields, writes down each call.
class FakeWarMap : public war::WarMapHost {
public:
    // Holds the actions the parts ask for. Plain questions and setStrongholdMenu leave no entry,
    // so a test need not count how often a part looks something up.
    std::vector<std::string> calls;
    std::shared_ptr<wmsg::ClanFightMapResponse> record;
    int camp = 1;
    // Id and index of the player's stronghold are not derived from each other. A test that reads
    // both through a part has to set both; -1 is no stronghold.
    std::int16_t currentId = 0;
    int currentIndex = -1;
    bool hasSelf = false;
    int materials = 0;
    platform::Node* menuTmpl = nullptr;
    // Not owned here: the menu belongs to its node, and closeMenu destroys that node and clears
    // this pointer together.
    war::CountryStrongholdMenu* menu = nullptr;
    // Index i here is position i + 1 in the path table.
    std::vector<war::CountryFightStronghold*> strongholds;
    platform::Node* pathEffect = nullptr;
    // While this is empty, CreateMapPlayer just writes its entry and returns null. placeMarkers
    // fills it for tests that need real markers.
    std::function<war::CountryFightMapPlayer*(const std::shared_ptr<wmsg::ClanFightPlayerResponse>&,
                                              const std::optional<war::PathData>&, std::int16_t, std::int16_t, bool, int,
                                              war::CountryFightPath*)>
        createPlayer;

    bool moveInit = true;
    bool viewMoveInit() const override { return moveInit; }
    const std::shared_ptr<wmsg::ClanFightMapResponse>& warRecord() const override { return record; }
    int SelfPlayerCamp() const override { return camp; }
    std::int16_t CurrentPlayerStrongholdId() const override { return currentId; }
    int CurrentPlayerStrongholdIndex() const override { return currentIndex; }
    bool hasPlayerSelfResponse() const override { return hasSelf; }
    int BodyMaterialNum() const override { return materials; }
    platform::Node* menuTemplate() const override { return menuTmpl; }
    war::CountryStrongholdMenu* StrongholdMenu() const override { return menu; }
    void setStrongholdMenu(war::CountryStrongholdMenu* m) override { menu = m; }
    void DelMenu() override {
        calls.push_back("DelMenu");
        closeMenu();
    }
    // Does the same as DelMenu but under its own name, so that a test can tell which way the menu
    // was closed.
    void DelMenu2() override {
        calls.push_back("DelMenu2");
        closeMenu();
    }
    void showBoxButton() override { calls.push_back("box"); }
    void CreatePathLine(int index) override { calls.push_back("lines " + std::to_string(index)); }
    void StartPointUpgrade(std::int16_t id, int index) override {
        calls.push_back("upgrade " + std::to_string(id) + " " + std::to_string(index));
    }
    // Leaves the menu open; closing it is up to the menu, which asks for DelMenu2 afterwards.
    void OnInspire(int key, war::CountryStrongholdMenu& m) override {
        calls.push_back("go " + std::to_string(key) + " " + std::to_string(m.CountryStrongholdIndex));
    }
    void MovePoint(war::CountryFightStronghold& s) override { calls.push_back("fallen " + std::to_string(s.pointId())); }
    std::optional<war::PathData> FihtPath(std::int16_t a, std::int16_t b) const override {
        // The table counts positions from 1. An id not on the map has index -1 and goes in as
        // position 0.
        return war::pairPath(index(a) + 1, index(b) + 1);
    }
    int GetMoveDir(std::int16_t a, std::int16_t b) const override {
        const int ia = index(a), ib = index(b);
        // An id that is not on the map gives direction 1 instead of reading outside the list.
        if (ia < 0 || ib < 0) return 1;
        return war::moveDirOf(strongholds[ia]->node().position(), strongholds[ib]->node().position());
    }
    war::CountryFightMapPlayer* CreateMapPlayer(const std::shared_ptr<wmsg::ClanFightPlayerResponse>& p,
                                                const std::optional<war::PathData>& data, std::int16_t target,
                                                std::int16_t wayTime, bool isSelf, int dir, war::CountryFightPath* path) override {
        // The times are written as passed/total: uid 5 to point 3 with 2 of 10 gives "place 5 to 3
        // time 2/10".
        calls.push_back("place " + std::to_string(p->Uid()) + " to " + std::to_string(target) + " time " +
                        std::to_string(p->AlreadyWayTime()) + "/" + std::to_string(wayTime));
        return createPlayer ? createPlayer(p, data, target, wayTime, isSelf, dir, path) : nullptr;
    }
    war::CountryFightStronghold* GetStronghold(int i) const override {
        return i >= 0 && i < static_cast<int>(strongholds.size()) ? strongholds[i] : nullptr;
    }
    void StartMove(int i) override { calls.push_back("arrived " + std::to_string(i)); }
    void setPlayerSelfResponse(std::shared_ptr<wmsg::ClanFightPlayerSelfResponse>) override { calls.push_back("self"); }
    platform::Node* pathFightEffectTemplate() const override { return pathEffect; }
    // Takes a straight line between the two ends of a way, at local positions and with z 0. Two
    // table entries belong to a path, so path 3 reads entries 4 and 5. With ends at x 0 and 100 a
    // fraction of 0.25 gives x 25. The fraction is not clamped. A path id outside 1 to kPathCount
    // gives the origin, and an end without a stronghold counts as the origin.
    platform::Vec3 pathPoint(int pathId, float fraction) const override {
        if (pathId < 1 || pathId > war::kPathCount) return {};
        auto at = [&](int position) {
            auto* s = GetStronghold(position - 1);
            return s ? s->node().localPosition() : platform::Vec3{};
        };
        const platform::Vec3 a = at(war::pointPath[2 * (pathId - 1)]), b = at(war::pointPath[2 * (pathId - 1) + 1]);
        return {a.x + (b.x - a.x) * fraction, a.y + (b.y - a.y) * fraction, 0};
    }

    // The first match wins when several strongholds carry the same id, as happens when a test
    // makes one per case.
    int index(std::int16_t id) const {
        for (std::size_t i = 0; i < strongholds.size(); ++i)
            if (strongholds[i]->pointId() == id) return static_cast<int>(i);
        return -1;
    }

private:
    void closeMenu() {
        // The log entry is written before this, so a DelMenu with no menu open still shows up in
        // calls.
        if (menu) menu->node().destroy();
        menu = nullptr;
    }
};

class WarPartsTest : public CountryTest {
protected:
    void SetUp() override {
        CountryTest::SetUp();
        // Templates are instantiated after this, and stronghold() looks for the registered
        // component on the node it gets.
        war::registerCountryWarClasses(app->classes());
        // The floating HP number of the battles.
        com::varn::pve::bloody::registerBloodyClasses(app->classes());
        root = &app->app().scene().createRoot("War");
        root->addComponent<platform::ui::UIRoot>();
    }
    // A stronghold from the map's template, at a place on the map.
    war::CountryFightStronghold* stronghold(platform::Vec3 at = {}) {
        platform::Node* n = app->templates().instantiate("Prefabs/country/war/Stronghold", root, platform::res::Placement::at(at));
        // Null when the template or its component cannot be had; nothing is added to the map then.
        auto* s = n ? n->getComponent<war::CountryFightStronghold>() : nullptr;
        if (s) {
            // Linked before the caller gives it a record or an HP, since a fallen city reports to
            // this map. strongholdIndex is left to the caller.
            s->MParnt = &map;
            map.strongholds.push_back(s);
        }
        return s;
    }
    // Markers as the map places them: one per player, reused for his later moves.
    void placeMarkers() {
        map.createPlayer = [this](const std::shared_ptr<wmsg::ClanFightPlayerResponse>& p, const std::optional<war::PathData>& data,
                                  std::int16_t target, std::int16_t wayTime, bool isSelf, int dir, war::CountryFightPath* path) {
            // A reference into the table: a new uid starts as null, and the marker made below is
            // stored through it.
            war::CountryFightMapPlayer*& m = markers[p->Uid()];
            if (!m) {
                // The template is built once, on the first marker, and cloned for the players.
                if (!markerTemplate) markerTemplate = app->templates().instantiate("Prefabs/country/war/Player", root);
                platform::Node* n = markerTemplate ? app->templates().clone(*markerTemplate, root) : nullptr;
                m = n ? n->getComponent<war::CountryFightMapPlayer>() : nullptr;
                // The entry stays null, so the next call for this uid tries again.
                if (!m) return m;
                // Set when the marker is made and not on later moves, as is the name.
                m->IsSelf = isSelf;
                n->setName(p->PlayerName().value_or(""));
            }
            m->MapView = &map;
            m->node().setActive(true);
            const int pathId = data ? (*data)[0] : 0;
            // The last argument is true for the first marker on a path id and false for later
            // ones, because insert reports whether the id was new. Without a path the id is 0 and
            // the second value 1.
            m->InitAnimation(p->AlreadyWayTime(), wayTime, data ? (*data)[1] : 1, pathId, clipsWithEvents.insert(pathId).second);
            m->MParnt = path;
            m->MoveDir = dir;
            m->setResponse(p);
            m->setAttackState(0);
            // Becomes -1 when the target is not among the map's strongholds.
            m->TargetPointIndex = static_cast<std::int16_t>(map.index(target));
            m->MapView = &map;
            // A player with 4 of 10 passed is waiting for his arrival; with 10 of 10 he is not.
            m->WaitState = wayTime != p->AlreadyWayTime();
            m->setIsKill(false);
            return m;
        };
    }
    // Strongholds in a row, 100 apart, with ids 1, 2, 3 ...
    void row(int count) {
        // The third one gets id 3, index 2 and x 200. Index and place in the map's list agree as
        // long as no stronghold was made before.
        for (int i = 0; i < count; ++i) {
            auto* s = stronghold({100.0f * i, 0, 0});
            s->strongholdIndex = i;
            s->setPointResponse(point(i + 1, 0, 0));
        }
    }
    platform::Node* root = nullptr;
    FakeWarMap map;
    std::map<int, war::CountryFightMapPlayer*> markers;
    std::set<int> clipsWithEvents;
    platform::Node* markerTemplate = nullptr;
};

}  // namespace tk::test
