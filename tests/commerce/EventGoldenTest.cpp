// The daily activity degree with its tasks, boxes and bar, the activity panel it carries with a
// finished quest and pending awards, and the dice game with landed dice and their award, drawn
// by the software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include <filesystem>
#include <fstream>

#include "CommerceFixture.h"
#include "commerce/ActivityInfoScript.h"
#include "commerce/DialySceneView.h"
#include "commerce/TaskInfoScript.h"
#include "commerce/TouZiViewScript.h"
#include "data/cache/PlayerManager.h"
#include "framework/Utils.h"
#include "game/FunctionManager.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/Quest.h"
#include "protocol/items/Turnplate.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

using com::varn::commerce::ActivityInfoScript;
using com::varn::commerce::DialySceneView;
using com::varn::commerce::TaskInfoScript;
using com::varn::commerce::TouZiViewScript;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::function::FunctionManager;

// T is deduced where a finished vector is moved in, as day() does; the dice test passes a braced
// list and has to name it.
template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> eventGoldenTestListOf(std::vector<std::shared_ptr<T>> v) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(v));
}

// Puts one box in each state into a single picture: with 75 points, the tier at 30 is claimed, the
// one at 60 is reached and waiting, and the one at 100 is still out of reach. Two of the four rows
// are complete. A change to these values changes the picture and calls for a new golden file.
std::shared_ptr<msg::ActiveDegreeResponse> day() {
    auto r = std::make_shared<msg::ActiveDegreeResponse>();
    r->setRespType(0);
    r->setActive_degree(75);
    std::vector<std::shared_ptr<msg::ActiveMsgResponse>> tasks;
    for (auto [name, progress, state, points] : std::vector<std::tuple<const char*, const char*, int, int>>{
             {"征战关卡", "3/3", 1, 20}, {"每日签到", "1/1", 1, 10}, {"粮市交易", "1/2", 0, 10}, {"武将试炼", "0/3", 0, 15}}) {
        auto t = std::make_shared<msg::ActiveMsgResponse>();
        t->setActive_name(name);
        t->setProgressDesc(progress);
        t->setState(state);
        t->setActiveDegree(points);
        t->setQuestTarget("0");
        tasks.push_back(t);
    }
    r->setActiveMsgResponseList(eventGoldenTestListOf(std::move(tasks)));
    std::vector<std::shared_ptr<msg::ActiveAwardResponse>> tiers;
    for (auto [id, need, got] : std::vector<std::tuple<int, int, bool>>{{1, 30, true}, {2, 60, false}, {3, 100, false}}) {
        auto t = std::make_shared<msg::ActiveAwardResponse>();
        t->setId(id);
        t->setRequired_active(need);
        t->setHad_got(got);
        tiers.push_back(t);
    }
    r->setActiveAwardList(eventGoldenTestListOf(std::move(tiers)));
    return r;
}

// Each test fills a screen with fixed data, moves the clock until it has settled, and compares the
// drawn frame with a stored picture. Whatever could change a pixel is pinned in SetUp(): the font,
// the background colour, the layout height and the random seed.
class EventGoldenTest : public CommerceTest {
protected:
    void SetUp() override {
        std::string error;
        // Opened before the base set-up, since glyphs() hands this same object to the base
        // fixture. If it fails, the ASSERT ends SetUp(), and the test framework skips the test
        // body but still runs TearDown().
        ASSERT_TRUE(fonts.open(&error)) << error;
        CommerceTest::SetUp();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        // Fixes the height the layout is scaled from; another value would shift everything in the
        // pictures.
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
        com::varn::manager::Utils::seed(5);
        PlayerManager::resetInstance();
        FunctionManager::resetInstance();
        // Has to come after the reset, which replaces the object that holds the source. The file
        // is read when the manager asks for the text. A file that cannot be opened gives an empty
        // string here, not an empty optional.
        FunctionManager::instance().setTextSource([] {
            std::ifstream in(TK_FUNCTIONS_JSON);
            return std::optional<std::string>(std::string(std::istreambuf_iterator<char>(in), {}));
        });
    }
    void TearDown() override {
        PlayerManager::resetInstance();
        FunctionManager::resetInstance();
        CommerceTest::TearDown();
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    // Returns an empty string when the pictures agree and a message otherwise, so tests compare
    // with "" and the message appears in the failure.
    std::string golden(const char* name) {
        return compareWithGolden(app->app(), std::filesystem::path(TK_COMMERCE_GOLDEN_DIR) / name);
    }
    platform::render::FontLibrary fonts;
};

TEST_F(EventGoldenTest, TheDailyActivityDegreeWithItsTasksBoxesAndBar) {
    auto* s = open<DialySceneView>(screens::kDialySceneView);
    ASSERT_NE(s, nullptr);
    s->setResponse(day());
    app->advance(1.5);
    // These texts are looked up before the picture is compared, because a missing text names the
    // trouble more clearly than a picture difference. The claimed tier shows its claimed label
    // instead of 30, so just 60 and 100 appear as numbers.
    for (const char* shown : {"75", "征战关卡", "活跃度+20", "已领取", "60", "100"})
        EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(golden("daily_activity.png"), "");
}

TEST_F(EventGoldenTest, TheActivityPanelWithAFinishedQuestAndPendingAwards) {
    // Put in place before the screen opens, so the panel finds it while setting itself up and
    // shows the award button without a further call.
    GameCache::awards.push_back(std::make_shared<msg::AwardMenuResponse>());
    auto* s = open<DialySceneView>(screens::kDialySceneView);
    ASSERT_NE(s, nullptr);
    // The quest tracker sits inside the daily screen. It gets its quest directly, not through an
    // answer to the screen.
    auto* tracker = s->node().getComponentInChildren<TaskInfoScript>(true);
    ASSERT_NE(tracker, nullptr);
    auto quest = std::make_shared<msg::QuestNotifyResponse>();
    quest->setQuestID(101);
    quest->setQuestName("攻破虎牢关");
    quest->setQuestType(1);
    quest->setQuestState(2);
    tracker->setResponse(quest);
    app->advance(1.0);
    EXPECT_NE(renderer.last().find("攻破虎牢关"), nullptr);
    auto* panel = s->GetComponentView<ActivityInfoScript>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->buttons[1]->node().activeSelf());
    EXPECT_EQ(golden("activity_panel.png"), "");
}

TEST_F(EventGoldenTest, TheDiceGameWithLandedDiceAndTheirAward) {
    // The throw count has to be above zero before the screen opens, or the throw button would do
    // nothing.
    PlayerManager::instance().SetProperty(Property::roll_num, std::int32_t{2});
    PlayerManager::instance().SetProperty(Property::roll_refresh_num, std::int32_t{1});
    auto* s = open<TouZiViewScript>(screens::kTouZiViewScript);
    ASSERT_NE(s, nullptr);
    // An answer without points says that no throw stands, which leaves the screen free to start
    // one.
    auto none = std::make_shared<msg::RollDiceResponse>();
    s->setResponse(none);
    ASSERT_EQ(app->tap("UI Root/TouZiView/BtnThrow"), "");
    app->advance(1.0);
    auto r = std::make_shared<msg::RollDiceResponse>();
    // Zero-based points, so the picture shows 6, 3, 6, 5, 1 and 6.
    r->setRollPoints(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{5, 2, 5, 4, 0, 5}));
    auto a = std::make_shared<msg::ResourceResponse>();
    a->setType(1);
    a->setNum(12000);
    auto b = std::make_shared<msg::ResourceResponse>();
    b->setType(11);
    b->setNum(30);
    r->setAward(eventGoldenTestListOf<msg::ResourceResponse>({a, b}));
    r->setConsume_gold(20);
    s->setResponse(r);
    // Five seconds in small steps, long enough for the dice to finish their bounces and land. A
    // frame taken while they still move would not make a steady picture.
    for (int i = 0; i < 100; ++i) app->advance(0.05);
    for (const char* shown : {"铜钱+12000", "将魂+30", "剩余次数"}) EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(golden("dice_game.png"), "");
}

}  // namespace
}  // namespace tk::test
