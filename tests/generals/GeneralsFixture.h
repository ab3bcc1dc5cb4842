/*
 * Gives the generals tests a running app and a way to watch both ends of it. SetUp registers the
 * classes and installs the tables, version store and request queue; a test then fills the generals
 * cache with roster(), opens a real screen or a host screen, and lets settle() step frames until
 * the cards are built. What the list tells its host gathers as text in order of arrival, and what
 * the screens ask of the server waits in the queue until sent() decodes it. Much of the state is
 * process-wide, so it is cleared before and after each test.
 */
#pragma once
// The generals' screens under test: the framework test app with the generals' classes, the
// built-in screen, component and text tables, a host screen that writes down what the list
// tells it, generals made to order, and the requests read back as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuiltInFigures.h"
#include "battle/actors/ActorClasses.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "framework/FrameworkFixture.h"
#include "framework/guide/RobotScript.h"
#include "framework/widgets/WidgetClasses.h"
#include "game/GeneralCore.h"
#include "game/GeneralListItemViewScript.h"
#include "generals/NewGeneralList.h"
#include "game/GeneralWidgets.h"
#include "generals/GeneralsClasses.h"
#include "game/GeneralsListScript.h"
#include "game/FunctionManager.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/world/WorldClasses.h"
#include "protocol/Codec.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ResMgr.h"
#include "startup/ScenePrefabManager.h"
#include "data/tables/DataSources.h"
#include "support/Eventually.h"
#include "testserver/TestServer.h"
#include "game/GameClasses.h"

namespace tk::test {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::general::GeneralItem;
using com::varn::data::cache::general::GeneralManager;
using com::varn::generals::GeneralCardPair;
using com::varn::generals::GeneralListItemViewScript;
using com::varn::generals::GeneralsListScript;
using com::varn::messages::GeneralResponse;
using GeneralPtr = std::shared_ptr<GeneralResponse>;

// A screen that hosts the list and writes down what the list tells it.
class HostScreen : public com::varn::manager::SceneViewer {
    // Two message names are registered twice, once for the cards of GeneralsListScript and once
    // for the rows of NewGeneralList. The parameter type tells the two handlers apart: the tests
    // expect "activate 7" with no "row" line beside it.
    TK_MESSAGES(HostScreen, com::varn::manager::SceneViewer) {
        t.on("OnActivateGeneral", &HostScreen::OnActivateGeneral);
        t.on("OnActivateGeneral", &HostScreen::OnActivateRow);
        t.on("UpdateGeneralList", &HostScreen::UpdateRowList);
        t.on("OnActivatePackage", &HostScreen::OnActivatePackage);
        t.on("UpdateGeneralList", &HostScreen::UpdateGeneralList);
        t.on("UpdateGeneral", &HostScreen::UpdateGeneral);
        t.on("OnDeleteGeneral", &HostScreen::OnDeleteGeneral);
        t.on("SetGeneralToList", &HostScreen::SetGeneralToList);
        t.on("ReplaceGeneral", &HostScreen::ReplaceGeneral);
    }
    // Grows in order of arrival and is not emptied here. A test that cares only about later
    // messages clears it first.
    std::vector<std::string> told;

    void OnActivateGeneral(GeneralPtr g) { told.push_back("activate " + std::to_string(g->General_id())); }
    void OnActivateRow(com::varn::generals::NewGeneralListItem* row) {
        told.push_back("row " + std::to_string(row->getRobotGeneralId()));
    }
    void UpdateRowList(std::shared_ptr<std::vector<com::varn::generals::NewGeneralList::RowRef>> rows) {
        told.push_back("rows " + std::to_string(rows->size()));
    }
    void OnActivatePackage() { told.push_back("package"); }
    void UpdateGeneralList(std::shared_ptr<std::vector<GeneralsListScript::CardRef>> cards) {
        told.push_back("list " + std::to_string(cards->size()));
    }
    void UpdateGeneral(std::shared_ptr<GeneralItem> item) { told.push_back("update " + std::to_string(item->Response->General_id())); }
    void OnDeleteGeneral(GeneralPtr g) { told.push_back("delete " + std::to_string(g->General_id())); }
    void SetGeneralToList(GeneralListItemViewScript* card) { told.push_back("to list " + std::to_string(card->getRobotGeneralId())); }
    // The dragged card comes first and the card it was dropped on second: general 1 dropped on
    // general 2 reads "replace 1 2".
    void ReplaceGeneral(std::shared_ptr<GeneralCardPair> pair) {
        told.push_back("replace " + std::to_string((*pair)[0]->getRobotGeneralId()) + " " +
                       std::to_string((*pair)[1]->getRobotGeneralId()));
    }
};

// The component class must match the name HostScreen is registered under in SetUp, where this text
// is also written out as templates/test/Host.json. host() refers to it as "test/Host".
constexpr const char* kHostTemplate = R"({"name": "Host", "components": [{"class": "HostScreen"}],
  "children": [{"name": "Camera", "components": [{"class": "UICamera"}]}]})";

// Derives the other fields from the id so that expectations can be worked out by hand: id 7 gives
// instance id 1007, level 17, icon 107 and, without a name, "将7". Cell 255 stands for a general on
// no cell. Cell and type are narrowed to eight bits, so they must stay within 0 to 255.
inline GeneralPtr general(int id, int cell, const std::string& name = "", int type = 1, int stars = 0,
                          const std::string& specialty = "") {
    auto g = std::make_shared<GeneralResponse>();
    g->setGeneral_id(id);
    g->setGeneral_instance_id(id + 1000);
    g->setName(name.empty() ? "将" + std::to_string(id) : name);
    g->setCell(static_cast<std::uint8_t>(cell));
    g->setLevel(static_cast<std::int16_t>(10 + id));
    g->setGeneral_type(static_cast<std::uint8_t>(type));
    g->setStar_lvl(stars);
    g->setIcon(100 + id);
    // An empty specialty leaves the field unset instead of setting it to an empty text.
    if (!specialty.empty()) g->setSpecialty(specialty);
    return g;
}

class GeneralsTest : public FrameworkTest {
protected:
    // The base SetUp comes first because it provides the app that the lines below use. A failed
    // ASSERT here keeps the test body from running, while TearDown still runs.
    void SetUp() override {
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        com::varn::game::registerGameClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
        app->classes().add<HostScreen>("HostScreen");
        app->writeAsset("templates/test/Host.json", kHostTemplate);
        // Comes before the installs, so that what an earlier test left in the singletons is gone
        // when the new sources are put in place.
        resetState();
        store = com::oru::manager::StaticVersionStore::builtin();
        // The store and the queue are handed over by address, which is why both are members: they
        // have to live as long as the test does.
        com::oru::manager::DataSources::Instance().install(app->app(), &store);
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        // Without a pause between cards the builds finish quickly. The value is static and would
        // carry over to other tests, so TearDown puts the usual interval back.
        GeneralsListScript::buildPause = std::chrono::milliseconds{0};
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        ASSERT_TRUE(com::oru::data::ScenePrefabManager::Instance().LoadBuiltIn());
        ASSERT_TRUE(com::oru::data::ComponentPrefabManager::Instance().LoadBuiltIn());
    }
    void TearDown() override {
        // Runs only for tests that called useFigures(). It comes before the app is dropped,
        // because the figure cache root is a node in the app's scene.
        if (m_figures) {
            m_figureRows.reset();
            com::oru::manager::ResMgr::reset();
            com::oru::manager::ModelManager::Instance().shadowObj.reset();
            com::oru::manager::TempleteManager::Instance().reset();
        }
        app.reset();
        GeneralsListScript::buildPause = platform::thread::WorkerHelper::kStepInterval;
        // The queue is a member of this fixture, so the factory has to let go of it before the
        // fixture is destroyed.
        com::varn::io::RequestFactory::requestQueue.reset();
        resetState();
        FrameworkTest::TearDown();
    }
    // Static and free of the app, so a test can also call it between cases to keep a remembered
    // general or an old roster out of the next one.
    static void resetState() {
        GeneralManager::resetInstance();
        GameCache::Reset();
        com::varn::data::function::FunctionManager::resetInstance();
        com::oru::data::ConstDict::Instance().reset();
        com::varn::robot::RobotScript::instance().reset();
    }
    // Screens that stand a general's figure: the 3D classes and the built-in lord roles
    // 10001 and 10002 with their models.
    void useFigures() {
        using com::oru::manager::ModelManager;
        // Tells TearDown that there are figure rows and caches to release.
        m_figures = true;
        com::oru::ai::registerActorClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        com::oru::manager::TempleteManager::Instance().reset();
        ModelManager::Instance().shadowObj.reset();
        m_figureRows.emplace(&builtInFigureItem);
        // A static pointer to a node owned by this test's scene. It is valid only while the app
        // lives.
        com::oru::manager::ResMgr::CacheRootActived = &app->scene().createRoot("CacheRootActived");
    }
    // Fills the cache through the same response type that carries a list of generals, keeping the
    // given order. Called while a list is open, it starts a new build that takes the place of the
    // running one.
    static void roster(std::vector<GeneralPtr> generals) {
        com::varn::messages::GeneralListResponse r;
        r.setGeneralList(std::make_shared<std::vector<GeneralPtr>>(std::move(generals)));
        GeneralManager::instance().InitGeneralList(r);
    }
    // Hosts the list on a fixture screen of that id.
    HostScreen* host(int id, int panel = 5010) {
        auto row = makeRow({id, 2, true}, "test/Host");
        row->setComponentIds(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{panel}));
        // From here on the id leads to the host template instead of the screen that normally has
        // it. The list still sees the real id, and so follows that screen's rules.
        com::oru::data::ScenePrefabManager::Instance().setRows({row});
        auto* screen = sm->loadScene<HostScreen>(id);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. On failure the
        // caller gets null.
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Passes null through, so a screen that failed to load shows up at the caller's own check of
    // the list.
    GeneralsListScript* listOf(com::varn::manager::SceneViewer* screen) {
        return screen ? screen->GetComponentView<GeneralsListScript>() : nullptr;
    }
    // Runs frames until the list's build has handed over its last card.
    void settle(GeneralsListScript* list) {
        // Gives the list time to begin. Before the build has started, building() could be false
        // and the wait below would end too early.
        app->stepFrames(2);
        // A null list never satisfies the condition, so the wait fails instead of reading through
        // the pointer. ASSERT leaves only this helper; the test itself goes on.
        ASSERT_TRUE(eventually([&] {
            app->step();
            return list && !list->building();
        }));
        app->stepFrames(2);
    }
    // Ids in the order of the list. The bag entry counts as 0 and an empty reference as -1, so the
    // two can't be confused.
    static std::vector<int> ids(const GeneralsListScript& list) {
        std::vector<int> out;
        for (auto& c : list.listItems()) out.push_back(c ? c->getRobotGeneralId() : -1);
        return out;
    }
    static std::vector<int> checked(const GeneralsListScript& list) {
        std::vector<int> out;
        for (auto& c : list.listItems())
            if (c && c->checkBox() && c->checkBox()->isChecked()) out.push_back(c->getRobotGeneralId());
        return out;
    }
    // Requests queued since the last call: id and fields as the server reads them.
    std::vector<std::pair<int, nlohmann::json>> sent() {
        std::vector<std::pair<int, nlohmann::json>> out;
        // Drains the queue, so a second call returns only what was queued in between. One frame
        // may hold several messages, and they are laid out flat in order.
        while (auto frame = queue.encode()) {
            std::string error;
            auto parsed = testserver::parseRequestFrame(*frame, "", &error);
            EXPECT_TRUE(parsed) << error;
            // Without a parsed frame there are no messages to read, so reading stops after the
            // failure is noted.
            if (!parsed) break;
            for (const auto& m : parsed->messages) {
                auto got = protocol::decode(testserver::requestClassOf(testserver::Script{}, m.id), m.body);
                // A body that can't be decoded stays in the result as a JSON null, so a comparison
                // trips over it instead of missing a message.
                out.emplace_back(m.id, got.value ? got.value->toJson() : nlohmann::json());
            }
        }
        return out;
    }

    com::varn::io::QueueCache queue;
    com::oru::manager::StaticVersionStore store;
    SceneManager* sm = nullptr;

private:
    bool m_figures = false;
    // Optional so that the rows exist only from useFigures() to TearDown, not for the fixture's
    // whole life.
    std::optional<tk::test::ResRows> m_figureRows;
};

}  // namespace tk::test
