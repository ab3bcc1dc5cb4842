// The team dungeon's team list with open teams and the player's own team of two, drawn by the
// software renderer. TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "support/Golden.h"
#include "PveFixture.h"
#include "DrawnWithRealFonts.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "protocol/pve/PersonsDungeon.h"
#include "pve/TeamDungeonList.h"

namespace tk::test {
namespace {

using namespace platform::render;
namespace msg = com::varn::messages;

// Puts the real font drawing around the ordinary PvE fixture, so the test has the scene manager
// and app as well as the recorder of drawn text.
class TeamDungeonGoldenTest : public DrawnWithRealFonts<PveTest> {};

TEST_F(TeamDungeonGoldenTest, TeamDungeonScreen) {
    // 501 is also the captain and first member of the team below. That makes the player the
    // captain, which is why the kick button 踢出 is expected beside 张飞.
    PlayerManager::instance().SetProperty(Property::user_id, std::int32_t{501});

    auto* v = sm->loadScene<com::varn::pve::PeopleVierScript>(screens::kPeopleVierScript);
    ASSERT_NE(v, nullptr);
    auto teams = std::make_shared<std::vector<std::shared_ptr<msg::PersonsDungeonResponse>>>();
    const char* captains[] = {"刘备", "吕布", "赵子龙"};
    for (int i = 0; i < 3; ++i) {
        auto t = std::make_shared<msg::PersonsDungeonResponse>();
        t->setDungeon_id(31 + i);
        t->setDungeon_instance_id(7001 + i);
        t->setDungeon_name(i == 2 ? "长安会战" : "成都会战");
        t->setTotal_number(3);
        // Gives 2, 2 and 3 members out of 3, so the last team is full. Prestige and money vary
        // likewise: the first team offers prestige, the second copper, the third both.
        t->setNumber(static_cast<std::uint8_t>(i == 0 ? 2 : i + 1));
        t->setUser_name(captains[i]);
        t->setPrestige(i == 1 ? 0 : 300);
        t->setMoney(i == 0 ? 0 : 5000);
        t->setIs_contain_oneself(i == 0);
        teams->push_back(t);
    }
    auto list = std::make_shared<msg::PersonsDungeonListResponse>();
    list->setIs_activity(true);
    list->setListPersonsDungeon(teams);
    v->setResponse(list);
    auto own = std::make_shared<msg::PersonsDungeonPlayersListResponse>();
    // Dungeon 31 and team 7001 are the ids of the first row, and the two members match its count
    // of 2, so list and panel agree in the picture.
    own->setDungeon_id(31);
    own->setDungeon_instance_id(7001);
    own->setUser_id(501);
    auto members = std::make_shared<std::vector<std::shared_ptr<msg::PersonsDungeonPlayersResponse>>>();
    for (auto [id, name, level] : {std::tuple{501, "刘备", 45}, std::tuple{902, "张飞", 38}}) {
        auto m = std::make_shared<msg::PersonsDungeonPlayersResponse>();
        m->setUser_id(id);
        m->setUser_name(name);
        m->setLevel(static_cast<std::int16_t>(level));
        members->push_back(m);
    }
    own->setListPlayer(members);
    v->teamList()->setplayerListResponse(own);
    app->stepFrames(3);
    // Looking for the texts first names a missing one in the failure, which a differing picture
    // alone would not do.
    for (const char* shown : {"组队副本", "队长：吕布", "声望+300,铜钱+5000", "张飞", "踢出", "开战", "邀请"})
        EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    // An empty result means the picture matches; otherwise the returned text appears in the
    // failure.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "team_dungeon.png"), "");
}

}  // namespace
}  // namespace tk::test
