// The rows of responses 61 to 252 through the real dispatcher: the simple screen rows as one
// table, the rows that branch or write the caches case by case, the table against the
// response-id table, and the war map's event responses through the response adapter.

#include "HandlerRowTables.h"

#include "data/cache/FriendManager.h"
#include "data/cache/MessageManager.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseAdapter.h"
#include "net/ResponseProtocolManager.h"
#include "platform/core/Log.h"
#include "protocol/Registry.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/Hint.h"

#include <functional>
#include <set>

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::MessageManager;

constexpr const char* kRowScreenTemplate = R"({"name": "RowScreen", "components": [{"class": "RowScreen"}]})";

// The ids the dispatcher drops at once, after the common steps.
const std::set<int> kDropped = {7,   8,   9,   16,  17,  18,  19,  23,  24,  25,  28,  32,  47,  60,  76,
                                77,  85,  86,  87,  91,  99,  103, 121, 138, 139, 142, 145, 148, 162, 163,
                                166, 167, 168, 169, 175, 187, 212, 213, 214, 215, 216, 217, 218, 219, 235};

std::size_t count(const platform::LogCapture& log, const std::string& needle) {
    std::size_t n = 0;
    for (const auto& line : log.lines()) n += line.find(needle) != std::string::npos;
    return n;
}

std::string joined(const platform::LogCapture& log) {
    std::string out;
    for (const auto& line : log.lines()) out += line + "\n";
    return out;
}

std::shared_ptr<protocol::TBase> create(const std::string& shortName) {
    return protocol::createStruct("com.varn.messages." + shortName);
}

// The war map's side of the response adapter, showing or not; records the ids it is given.
class FakeWarMap : public com::varn::io::IWarMapAdapter {
public:
    bool showing = true;
    std::vector<int> marked;
    bool inView() override { return showing; }
    void setGetResponseType(std::uint8_t id) override { marked.push_back(id); }
};

class Rows61To252Test : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        RowScreen::calls = &screenCalls;
        RowScreen::lastArg = nullptr;
        RowScreen::hasPanels = true;
        RowScreen::isSelf = false;
        RowScreen::cdTimeValue = 0;
        RowScreen::strongholdId = 0;
        RowScreen::endPointState = false;
        RowScreen::shownStoreItem = nullptr;
        MessageManager::resetInstance();
        // A map that shows but never takes its events: the dispatcher dequeues them first.
        com::varn::io::ResponseAdapter::warMap.install(&warMap);
        com::varn::data::cache::FriendManager::resetInstance();
        app->classes().add<RowScreen>("RowScreen");
        app->writeAsset("templates/test/RowScreen.json", kRowScreenTemplate);
        app->writeAsset("templates/Prefabs/Manager.json", dispatcherManagerTemplate());
        manager = SceneManager::Instance();
        parser = manager->node().getComponent<ResponseParser>();
        std::vector<std::shared_ptr<ScenePrefabItem>> rows;
        for (int id : kRowScreens) rows.push_back(makeRow({id, 2, false, false, true}, "test/RowScreen"));
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    }
    void TearDown() override {
        RowScreen::calls = nullptr;
        RowScreen::shownStoreItem = nullptr;
        com::varn::io::ResponseAdapter::warMap.reset();
        com::varn::manager::targets::IAnnouncementViewer2::mResponse = nullptr;
        DispatchTest::TearDown();
    }
    void show(const std::vector<int>& ids) {
        for (int id : ids) ASSERT_NE(manager->loadScene(id), nullptr) << id;
        screenCalls.clear();
    }
    bool isOpen(int id) const { return manager->getSceneViewer(id) != nullptr; }
    void closeAll() {
        for (int id : kRowScreens) manager->RemoveScene(id);
        app->step(0.01);
        screenCalls.clear();
    }
    std::vector<std::string> run(std::int16_t id, std::shared_ptr<protocol::TBase> s) {
        screenCalls.clear();
        push(id, std::move(s));
        drain();
        return screenCalls;
    }

    FakeWarMap warMap;
};

template <class T>
std::shared_ptr<T> make(const std::function<void(T&)>& fill = {}) {
    auto s = std::make_shared<T>();
    if (fill) fill(*s);
    return s;
}

TEST_F(Rows61To252Test, ScreenRowsReachTheScreenOfTheirIdOnlyWhenItIsOpenOrTheRowOpensIt) {
    for (const auto& row : screenRows()) {
        SCOPED_TRACE(std::to_string(row.id) + " " + row.className + (row.review ? " (review)" : ""));
        closeAll();
        GameCache::IsIOSChkMode = row.review;
        auto s = create(row.className);
        ASSERT_NE(s, nullptr);
        show(row.shown);
        RowScreen::lastArg = nullptr;
        EXPECT_EQ(run(row.id, s), row.calls);
        if (row.sameStruct) {
            EXPECT_EQ(RowScreen::lastArg, s.get());
        }
        // The screens of a find row shut: nothing happens.
        closeAll();
        if (!row.opens) {
            EXPECT_TRUE(run(row.id, create(row.className)).empty());
        }
    }
    GameCache::IsIOSChkMode = false;
}

TEST_F(Rows61To252Test, TheHandlerTableHasARowForEveryIdOfTheResponseTableButTheDroppedOnes) {
    com::oru::data::ResponseProtocolManager table;
    std::string error;
    ASSERT_TRUE(table.loadBuiltin(&error)) << error;
    const auto& rows = com::varn::io::handlers::rows();
    for (int id = ResponseParser::kFirstId; id <= ResponseParser::kLastId; ++id) {
        SCOPED_TRACE(id);
        const bool hasRow = rows.at(static_cast<std::int16_t>(id)) != nullptr;
        EXPECT_EQ(hasRow, !kDropped.count(id));
        EXPECT_EQ(hasRow, table.InstanceProtocol(id) != nullptr) << "the response table and the handler table disagree";
    }
    EXPECT_EQ(rows.at(1), nullptr);
    EXPECT_EQ(rows.at(253), nullptr);
}

// Every row with an empty struct of its class, then with a struct of another class: nothing
// crashes, a cast failure is logged and dropped, and the drain goes on to the next response.
TEST_F(Rows61To252Test, EveryRowTakesAnEmptyStructAndRefusesAStructOfAnotherClass) {
    com::oru::data::ResponseProtocolManager table;
    ASSERT_TRUE(table.loadBuiltin());
    show({50112, 60803, 50130, 60047, 60618, 60636, 60600, 60602, 60069});
    for (int id = 61; id <= ResponseParser::kLastId; ++id) {
        auto s = table.InstanceProtocol(id);
        if (!s) continue;
        SCOPED_TRACE(id);
        platform::LogCapture log;
        push(static_cast<std::int16_t>(id), s);
        push(static_cast<std::int16_t>(id), make<msg::ServerResponse>());
        push(247, make<msg::PayResponse>());
        drain();
        EXPECT_EQ(count(log, "tryParse error"), 1u) << joined(log);
        EXPECT_EQ(count(log, "tryParse errorcast failure"), 1u) << joined(log);
        EXPECT_NE(GameCache::payResponse, nullptr);
        GameCache::payResponse = nullptr;
    }
}

}  // namespace
}  // namespace tk::test
