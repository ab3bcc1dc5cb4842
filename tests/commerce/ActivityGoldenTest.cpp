// The activity list, the activity quests and the award menu drawn by the software renderer
// with the real fonts. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include <filesystem>

#include "CommerceFixture.h"
#include "commerce/ActivityViews.h"
#include "commerce/AwardsViewScript.h"
#include "data/cache/PlayerManager.h"
#include "data/cache/TaskManager.h"
#include "generals/GeneralsClasses.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/items/Activity.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/MorrowAward.h"
#include "protocol/items/Quest.h"
#include "support/Golden.h"
#include "game/GameClasses.h"

namespace tk::test {
namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::task::TaskManager;

// Adds real fonts, the classes the screens need and a fixed background and height to the commerce
// fixture, so that a picture depends on the data each test supplies.
class ActivityGoldenTest : public CommerceTest {
protected:
    void SetUp() override {
        std::string error;
        // Opened before the base SetUp, so that glyphs() returns a library that is ready whenever
        // the client first asks for it.
        ASSERT_TRUE(fonts.open(&error)) << error;
        CommerceTest::SetUp();
        // Has to follow the base SetUp, which provides the app, and precede the opening of a
        // screen.
        com::varn::game::registerGameClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
        // These stores are shared by the whole process; quests or player data left by an earlier
        // test would otherwise show up in the picture.
        TaskManager::resetInstance();
        PlayerManager::resetInstance();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        // Set before a screen opens, so that the layout is made for a height of 640.
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    void TearDown() override {
        // Emptied while the app still exists, then the base fixture takes it down.
        TaskManager::resetInstance();
        PlayerManager::resetInstance();
        CommerceTest::TearDown();
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    // Gives an empty string when the picture is accepted and a message otherwise, so comparing
    // with "" puts the reason in the failure output.
    std::string golden(const char* name) {
        return compareWithGolden(app->app(), std::filesystem::path(TK_COMMERCE_GOLDEN_DIR) / name);
    }
    // glyphs() hands out a reference to this member, so it must not be replaced while the app is
    // running.
    platform::render::FontLibrary fonts;
};

TEST_F(ActivityGoldenTest, TheActivityListWithAJoinableActivity) {
    auto* s = open<com::varn::commerce::ActiveteListViewScript>(screens::kActiveteList);
    ASSERT_NE(s, nullptr);
    auto list = std::make_shared<msg::ListActivityResponse>();
    auto rows = std::make_shared<std::vector<std::shared_ptr<msg::ActivityResponse>>>();
    // Three rows with the states 1, 0 and 2, so one picture shows the list drawing each of them.
    // The icons come out as 703, 704 and 705.
    for (auto [id, name, state] : {std::tuple{3, "国战", 1}, std::tuple{4, "寻宝", 0}, std::tuple{5, "比武大会", 2}}) {
        auto a = std::make_shared<msg::ActivityResponse>();
        a->setActivityId(static_cast<std::uint8_t>(id));
        a->setActivityName(std::string(name));
        a->setDateTime("12月1日 - 12月7日");
        a->setIcon(700 + id);
        a->setDetails(std::string(name) + "期间获得的奖励翻倍");
        a->setState(static_cast<std::uint8_t>(state));
        rows->push_back(a);
    }
    list->setListActivity(rows);
    // Handed straight to the open screen, with no queue or cache between.
    s->setResponse(list);
    app->advance(1.0);
    // Looks for the label in the last drawn frame, a check that still holds when the pictures are
    // being rewritten instead of compared.
    EXPECT_NE(renderer.last().find("可参加"), nullptr);
    EXPECT_EQ(golden("activity_list.png"), "");
}

TEST_F(ActivityGoldenTest, TheActivityQuestsWithAFinishedQuestSelected) {
    auto l = std::make_shared<msg::QuestListResponse>();
    // The type is set on the list and again on each quest below.
    l->setType(TaskManager::TASK_Activity);
    auto qs = std::make_shared<std::vector<std::shared_ptr<msg::QuestResponse>>>();
    for (auto [id, name, state] : {std::tuple{21, "冲级达人", 2}, std::tuple{22, "招贤纳士", 1}}) {
        auto q = std::make_shared<msg::QuestResponse>();
        q->setQuestID(id);
        q->setQuestType(TaskManager::TASK_Activity);
        q->setQuestName(std::string(name));
        q->setQuestDesc("活动期间主公等级达到30级");
        q->setQuestTargetProgressDesc("奖励：元宝100（已完成）");
        q->setQuestState(static_cast<std::uint8_t>(state));
        qs->push_back(q);
    }
    l->setQuestResponseList(qs);
    // Stored before the screen opens, since the screen is not handed the list directly.
    TaskManager::instance().setResponse(l);
    ASSERT_NE(open<com::varn::commerce::WonderfulActivityViewScript>(screens::kWonderfulActivity), nullptr);
    app->advance(0.5);
    EXPECT_EQ(golden("activity_quests.png"), "");
}

TEST_F(ActivityGoldenTest, TheAwardMenuWithTheNextDayChoice) {
    for (auto [type, name] : {std::pair{1, "俸禄"}, std::pair{2, "在线奖励"}}) {
        auto a = std::make_shared<msg::AwardMenuResponse>();
        a->setAward_type(static_cast<std::uint8_t>(type));
        a->setAward_name(std::string(name));
        a->setIcon(900 + type);
        // Placed directly in the cache that the award menu draws from, with no response passing
        // through the client.
        GameCache::awards.push_back(a);
    }
    auto next = std::make_shared<msg::MorrowAwardListResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::MorrowAwardResponse>>>();
    for (int id : {1, 2, 3}) {
        auto a = std::make_shared<msg::MorrowAwardResponse>();
        a->setAward_id(id);
        auto r = std::make_shared<msg::ResourceResponse>();
        r->setType(static_cast<std::uint8_t>(id));
        r->setNum(1000 * id);
        a->setResource(r);
        // Marks the second of the three choices, so the picture shows one checked entry between
        // two unchecked ones. The amounts are 1000, 2000 and 3000.
        a->setIsChecked(id == 2);
        list->push_back(a);
    }
    next->setResourceList(list);
    // Like the menu rows, this must be in the cache before the screen opens.
    GameCache::MorrowAward = next;
    ASSERT_NE(open<com::varn::commerce::AwardsViewScript>(screens::kAwards), nullptr);
    app->advance(0.5);
    EXPECT_EQ(golden("award_menu.png"), "");
}

}  // namespace
}  // namespace tk::test
