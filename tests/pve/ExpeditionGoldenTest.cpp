// The expedition menu with its friends and the detail of another player's mine, drawn by the
// software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "support/Golden.h"
#include "protocol/rules/ScreenIds.h"
#include "PveFixture.h"
#include "DrawnWithRealFonts.h"

#include <filesystem>

#include "data/cache/FriendManager.h"
#include "platform/render/FontLibrary.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/account/Social.h"
#include "protocol/pve/AltarMine.h"
#include "protocol/pve/Expedition.h"
#include "pve/MineDetailViewer.h"
#include "pve/WorldMenuViewer.h"
#include "social/SocialClasses.h"
#include "game/GameClasses.h"

namespace tk::test {
namespace {

using namespace platform::render;
namespace msg = com::varn::messages;
using com::varn::data::cache::FriendManager;

// The friend manager is a singleton shared by the whole test program, so it is reset on both sides
// of each test. Otherwise friends cached by one test could show up in the picture of another.
class ExpeditionGoldenTest : public DrawnWithRealFonts<PveTest> {
protected:
    void SetUp() override {
        DrawnWithRealFonts::SetUp();
        com::varn::game::registerGameClasses(app->classes());
        com::varn::social::registerSocialClasses(app->classes());
        FriendManager::resetInstance();
    }
    void TearDown() override {
        DrawnWithRealFonts::TearDown();
        FriendManager::resetInstance();
    }
};

TEST_F(ExpeditionGoldenTest, ExpeditionMenu) {
    PlayerManager::instance().SetProperty(Property::userName, std::string{"刘备"});
    auto friends = std::make_shared<std::vector<std::shared_ptr<msg::FriendResponse>>>();
    // The three rows differ in name, level and online state; 12 is the one offline, so a single
    // picture covers both states.
    for (auto [id, name, level, online] : {std::tuple{11, "关羽", 45, true}, std::tuple{12, "张飞", 38, false},
                                          std::tuple{13, "赵云", 52, true}}) {
        auto f = std::make_shared<msg::FriendResponse>();
        f->setUser_id(id);
        f->setUserName(std::string(name));
        f->setPlayerLevel(level);
        f->setSex(1);
        f->setIsOnLine(online);
        friends->push_back(f);
    }
    // The friends are cached before the scene is loaded, so the menu finds them when it opens. The
    // menu's own data follows a frame later.
    FriendManager::instance().InitFriendList(friends, 0);
    auto* v = sm->loadScene<com::varn::pve::WorldMenuViewer>(screens::kWorldMenuViewer);
    ASSERT_NE(v, nullptr);
    app->stepFrames(1);
    auto r = std::make_shared<msg::ExpeditionMenuResponse>();
    r->setId(3);
    r->setName("虎牢关");
    r->setIntro("讨伐董卓，共破雄关");
    r->setMin_people(2);
    r->setMax_people(3);
    r->setFight_count(2);
    r->setMax_fight_count(5);
    auto reward = std::make_shared<msg::ResourceResponse>();
    reward->setType(1);
    reward->setNum(1500);
    r->setResource(reward);
    // The response goes straight to the viewer here, without the parser or a handler.
    v->setResponse(r);
    app->stepFrames(3);
    // The numbers come out formatted: reward type 1 with 1500 reads "1500铜钱", the limits 2 and 3
    // read "2-3", and the counts 2 and 5 read "2/5". EXPECT lets the picture be compared even when
    // a text is missing.
    for (const char* shown : {"虎牢关", "讨伐董卓，共破雄关", "1500铜钱", "2-3", "2/5", "赵云", "Lv.52", "全选", "出征"})
        EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "expedition_menu.png"), "");
}

TEST_F(ExpeditionGoldenTest, MineDetail) {
    auto* v = sm->loadScene<com::varn::pve::MineDetailViewer>(screens::kMineDetail);
    ASSERT_NE(v, nullptr);
    auto m = std::make_shared<msg::MiningResponse>();
    m->setId(4);
    m->setName("银矿");
    m->setQuality(3);
    m->setOwner_id(900);
    m->setOwner_name("吕布");
    m->setBase_money(120);
    m->setProb(35);
    v->setResponse(m);
    v->setIsActiveTime(true);
    // One flag is true and the other false, yet both captions, "抢矿" and "偷矿", are expected below.
    v->SetCanFight1(true);
    v->SetCanFight2(false);
    app->stepFrames(3);
    // The response sets no time, and the screen is expected to read "00:00". The 120 becomes
    // "120/分" and the 35 becomes "35%".
    for (const char* shown : {"银矿", "吕布", "00:00", "120/分", "35%", "抢矿", "偷矿"})
        EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "mine_detail.png"), "");
}

}  // namespace
}  // namespace tk::test
