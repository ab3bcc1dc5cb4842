// The knowledge list, the unique skills and the harem, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "GrowthFixture.h"
#include "support/Golden.h"
#include "support/GoldenScreen.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/generals/Harem.h"
#include "protocol/generals/PlayerKnowledge.h"
#include "protocol/generals/UniqueSkill.h"

namespace tk::test {
namespace {

using namespace platform::render;
namespace msg = com::varn::messages;

// Taps a HUD entry, hands the opened screen a response built in the test, and lets the app run a
// little before looking at the result. The recorded draw list is searched for a few texts, then
// the frame is compared with a stored PNG. The text check comes first and does not stop the test,
// so a missing word is named even when the picture differs too. The numbers in the responses feed
// the pictures, so changing one can call for a new golden file.
class GrowthGoldenTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        // An empty string means that opening worked. A failure here is fatal: the test body is
        // skipped, yet TearDown still runs and closes the pictures.
        ASSERT_EQ(pictures.open(*app), "");
    }
    void TearDown() override {
        // The reverse of SetUp: the pictures were opened on the base's app, so they close before
        // the base tears down.
        pictures.close();
        GrowthTest::TearDown();
    }
    static std::filesystem::path golden(const char* name) { return std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / name; }
    void expectDrawn(std::initializer_list<const char*> texts) {
        const DrawList& drawn = pictures.recorder.last();
        // A missing text does not end the loop, so one run names all the texts that were not
        // drawn.
        for (const char* shown : texts) EXPECT_NE(drawn.find(shown), nullptr) << shown;
    }

    GoldenScreen pictures;
};

TEST_F(GrowthGoldenTest, KnowledgeList) {
    tapHud("OnOpenTianfuPanel");
    auto list = std::make_shared<msg::PlayerKnowledgeResponse>();
    auto entries = std::make_shared<std::vector<std::shared_ptr<msg::KnowledgeResponse>>>();
    const std::pair<const char*, int> rows[] = {{"兵法", 4}, {"统御", 2}, {"谋略", 6}, {"骑术", 1}};
    int id = 1;
    for (const auto& [name, lvl] : rows) {
        auto e = std::make_shared<msg::KnowledgeResponse>();
        e->setId(id);
        e->setName(name);
        e->setLvl(static_cast<std::int16_t>(lvl));
        e->setType(static_cast<std::uint8_t>(id++));
        // The line above has already raised id, so the icons run from 8102 to 8105 while ids and
        // types run from 1 to 4. Swapping the two lines would shift the icons.
        e->setIcon(8100 + id);
        entries->push_back(e);
    }
    list->setPlayerKnowledge(entries);
    receive(14, list);
    // Long enough for the rows to finish sliding in: they start 0.03 s apart, so the fourth starts
    // 0.09 s after the first.
    app->advance(0.5);
    expectDrawn({"天赋", "兵法", "谋略", "6", "升级"});
    EXPECT_EQ(compareWithGolden(app->app(), golden("knowledge.png")), "");
}

TEST_F(GrowthGoldenTest, UniqueSkillPage) {
    tapHud("OnOpenZhanshuPanel");
    auto list = std::make_shared<msg::UniqueSkillListResponse>();
    auto groups = std::make_shared<std::vector<std::shared_ptr<msg::UniqueSkillGroupResponse>>>();
    for (int g = 0; g < 2; ++g) {
        auto group = std::make_shared<msg::UniqueSkillGroupResponse>();
        group->setSkill_group_id(static_cast<std::uint8_t>(g));
        group->setSkill_group_name(g == 0 ? "初阶绝技" : "中阶绝技");
        auto points = std::make_shared<std::vector<std::shared_ptr<msg::UniqueSkillResponse>>>();
        for (int k = 0; k < 6; ++k) {
            auto s = std::make_shared<msg::UniqueSkillResponse>();
            s->setSkill_id(g * 100 + k);
            s->setSkill_group_id(static_cast<std::uint8_t>(g));
            s->setConsume_adam_war(100 + 50 * k);
            // In group 0 the skills get 2, 2, 3, 1, 1, 1; in group 1 all six get 1. One skill
            // alone, k = 2 of the first group, has the value 3.
            s->setLightType(static_cast<std::uint8_t>(g == 1 ? 1 : k < 2 ? 2 : k == 2 ? 3 : 1));
            auto bonus = std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>();
            bonus->insert_or_assign(static_cast<std::uint8_t>(k + 1), 10 * (k + 1));
            s->setAttributeMap(bonus);
            points->push_back(s);
        }
        group->setSkillList(points);
        groups->push_back(group);
    }
    list->setUniqueSkillGroupList(groups);
    list->setUniqueSkillIntro("消耗战意点亮绝技，全体武将永久提升属性");
    receive(106, list);
    app->stepFrames(3);
    // The last two texts come from k = 2: attribute 3 with a bonus of 10 * 3 = 30, and a cost of
    // 100 + 50 * 2 = 200.
    expectDrawn({"绝技", "初阶绝技", "+30统帅", "消耗200战意"});
    EXPECT_EQ(compareWithGolden(app->app(), golden("unique-skills.png")), "");
}

TEST_F(GrowthGoldenTest, HaremWithThreeGirls) {
    tapHud("OnOpenHouGong");
    auto list = std::make_shared<msg::HaremListResponse>();
    auto girls = std::make_shared<std::vector<std::shared_ptr<msg::HaremResponse>>>();
    const std::tuple<const char*, int, int> rows[] = {{"貂蝉", 120, 4}, {"大乔", 260, 2}, {"小乔", 300, 0}};
    int id = 1;
    for (const auto& [name, gold, progress] : rows) {
        auto g = std::make_shared<msg::HaremResponse>();
        g->setHaremID(id++);
        g->setName(name);
        g->setGold(gold);
        g->setProgress(static_cast<std::uint8_t>(progress));
        g->setTotal_progress(5);
        // id was raised at setHaremID, so the girls 1, 2 and 3 get 6, 9 and 12 clicks.
        g->setClick_num(static_cast<std::int16_t>(3 * id));
        girls->push_back(g);
    }
    list->setHaremList(girls);
    list->setDiscount(0.9);
    receive(95, list);
    app->stepFrames(3);
    // The total is (120 + 260 + 300) * 0.9 = 612. Three girls leave the fourth slot as the first
    // empty one, which brings its tip.
    expectDrawn({"后宫", "貂蝉", "120元宝", "4/5", "612元宝", "通关赤壁可结识第四位美人"});
    EXPECT_EQ(compareWithGolden(app->app(), golden("harem.png")), "");
}

}  // namespace
}  // namespace tk::test
