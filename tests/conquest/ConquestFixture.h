#pragma once
// The conquest screens under test: the main screen's fixture (built-in tables, recorded requests,
// the conquest map with its HUD) with the conquest and PvE classes, the dispatcher's rows, the tips
// the scene manager shows, and records made to order.

#include "../login/main/MainFixture.h"

#include "conquest/ConquestClasses.h"
#include "conquest/WorldMapMgr.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "framework/FrameworkFixture.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pvp/WorldCollect.h"
#include "pve/PveClasses.h"

namespace tk::test {

namespace conquest_msg = com::varn::messages;

inline std::shared_ptr<conquest_msg::DungeonModelResponse> point(int index, int type, bool canFight, bool captured,
                                                                   int image = 500) {
    auto p = std::make_shared<conquest_msg::DungeonModelResponse>();
    p->setDungeonMapIndex(index);
    p->setDungeonMapID(3000 + index);
    p->setDungeonMapName("关" + std::to_string(index));
    p->setDungeonType(static_cast<std::uint8_t>(type));
    p->setIsCanFight(canFight);
    p->setIsCapture(captured);
    p->setImageID(image);
    p->setDungeonId(3);
    return p;
}

inline std::shared_ptr<conquest_msg::DungeonMapResponse> pointMap(std::vector<std::shared_ptr<conquest_msg::DungeonModelResponse>> points) {
    auto r = std::make_shared<conquest_msg::DungeonMapResponse>();
    r->setCurrentDungeonId(3);
    r->setDungeonModelResponseList(
        std::make_shared<std::vector<std::shared_ptr<conquest_msg::DungeonModelResponse>>>(std::move(points)));
    return r;
}

// An empty state list: every city takes its state from the player's progress.
inline std::shared_ptr<conquest_msg::WorldCollectListResponse> states() {
    auto r = std::make_shared<conquest_msg::WorldCollectListResponse>();
    r->setCollectType(3);
    return r;
}

class ConquestTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        com::varn::map::registerConquestClasses(app->classes());
        com::varn::pve::registerPveClasses(app->classes());
        com::varn::map::WorldMapMgr::resetInstance();
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        SceneManager::dialogQueueSeam.install(&tips);
        GameCache::lastestGuideId = 219;
    }
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        com::varn::map::WorldMapMgr::resetInstance();
        MainTest::TearDown();
    }
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, std::move(response));
        app->step();
    }
    template <class T>
    T* screen(int id) {
        return sm->getSceneViewer<T>(id);
    }
    static bool shown(const platform::Node* n) { return n && n->activeInHierarchy(); }

    com::varn::io::ResponseParser* parser = nullptr;
    MessageLog tips;
};

}  // namespace tk::test
