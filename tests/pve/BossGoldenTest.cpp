// The boss fight screen in the middle of a fight, drawn by the software renderer: the boss's
// lines, fighters on their way, the status panel and the ranking. TK_UPDATE_GOLDEN=1 writes
// the picture instead of comparing.

#include "support/Golden.h"
#include "BossFixture.h"
#include "DrawnWithRealFonts.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"

namespace tk::test {
namespace {

using namespace platform::render;

class BossGoldenTest : public DrawnWithRealFonts<BossTest> {};

TEST_F(BossGoldenTest, BossFightScreen) {
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{1880});
    PlayerManager::instance().SetProperty(Property::recruit_money, std::int32_t{2400000});
    auto* v = openBoss(menu(72000));
    ASSERT_NE(v, nullptr);
    auto r = std::make_shared<msg::BossFightResponse>();
    r->setPlayerNum(3);
    r->setHarm(0);
    r->setHarm_percent(0);
    r->setBoss_hp(72000);
    auto rows = std::make_shared<std::vector<std::shared_ptr<msg::BossFightRankingResponse>>>();
    const char* names[] = {"孙伯符", "周公瑾", "陆伯言"};
    for (int i = 0; i < 3; ++i) {
        auto e = std::make_shared<msg::BossFightRankingResponse>();
        e->setRankingID(static_cast<std::int8_t>(i + 1));
        e->setName(names[i]);
        e->setHarm(9000 - i * 1500);
        e->setHarm_percent(9.0 - i * 1.5);
        rows->push_back(e);
    }
    r->setRanking(rows);
    push(80, r);
    for (int i = 0; i < 3; ++i) {
        push(84, player(500 + i, names[i]));
        push(83, harm(500 + i, 9000 - i * 1500));
    }
    app->advance(1.0);
    app->stepFrames(3);
    for (const char* shown : {"董卓", "72000/100000", "伤害排行", "出战", "孙伯符"})
        EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "boss_fight.png"), "");
}

}  // namespace
}  // namespace tk::test
