// The hegemony and the county introduction: the cities each country holds, the kings ordered
// by cities with ties to the lower id, the hegemon of 17 cities, figures kept while a king's
// sex stays, and a county's name, texts and rewards.

#include "CountryFixture.h"

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "country/CountryBaYe.h"
#include "framework/Utils.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/country/ClanNotice.h"
#include "protocol/country/OpenWorldMap.h"
#include "protocol/pvp/WorldCollect.h"

namespace tk::test {
namespace {

using com::varn::country::CountryBaYePlayer;
using com::varn::country::CountryBaYeViewer;
using com::varn::country::CountyIntroduceViewScript;

// The sex decides which figure is shown, 1 or 2 in these tests; skin only picks the figure's look.
std::shared_ptr<country_msg::ClanNoticeListResponse> king(const std::string& name, int sex, int skin = 1) {
    auto k = std::make_shared<country_msg::ClanNoticeListResponse>();
    k->setName(name);
    k->setSex(sex);
    k->setChartlet_index(static_cast<std::uint8_t>(skin));
    return k;
}

// Builds the map answer. A country's cities are the length of its byte list, so the values inside,
// all 1, don't matter to the counts.
std::shared_ptr<country_msg::OpenWorldMapResponse> world(int wei, int shu, int wu,
                                                         std::vector<std::pair<int, std::shared_ptr<country_msg::ClanNoticeListResponse>>> kings) {
    auto w = std::make_shared<country_msg::OpenWorldMapResponse>();
    auto maps = std::make_shared<protocol::OrderedMap<std::int32_t, std::shared_ptr<std::vector<std::uint8_t>>>>();
    // Key 4 holds four cities that belong to none of the three kings; they must not appear in the
    // label or the order.
    const int counts[] = {wei, shu, wu, 4};
    for (int k = 0; k < 4; ++k) maps->insert_or_assign(k + 1, std::make_shared<std::vector<std::uint8_t>>(counts[k], 1));
    w->setClanMapsMap(maps);
    auto table = std::make_shared<protocol::OrderedMap<std::uint8_t, std::shared_ptr<country_msg::ClanNoticeListResponse>>>();
    for (auto& [id, k] : kings) table->insert_or_assign(static_cast<std::uint8_t>(id), k);
    w->setClanKingsMap(table);
    return w;
}

class CountryHegemonyTest : public CountryTest {
protected:
    // Loaded directly by its screen id, without going through the function table.
    CountryBaYeViewer* open() {
        auto* s = sm->loadScene<CountryBaYeViewer>(screens::kCountryBaYeViewer);
        app->stepFrames(2);
        return s;
    }
    // One text for each place, in the order of the places, as title and name joined by a bar.
    static std::vector<std::string> slots(const CountryBaYeViewer& s) {
        std::vector<std::string> out;
        for (const auto& p : s.players) out.push_back(p->labelCountry->text + "|" + p->labelName->text);
        return out;
    }
};

TEST_F(CountryHegemonyTest, KingsStandByCitiesHeldAndTheKingOfSeventeenIsTheHegemon) {
    ASSERT_NE(open(), nullptr);
    // Reading the whole queue proves that opening sends one message and no more: id 6 with type 1.
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, 6);
    EXPECT_EQ(asked[0].second.value("type", -1), 1);
    auto* s = screen<CountryBaYeViewer>(screens::kCountryBaYeViewer);

    // Shu and Wu tie on 9 cities, so the lower id goes first, and Wei with 5 comes last although
    // its id is the lowest.
    receive(231, world(5, 9, 9, {{1, king("曹操", 1)}, {2, king("刘备", 1)}, {3, king("孙权", 1)}}));
    EXPECT_EQ(s->labelInfo->text, "魏:5城 蜀:9城 吴:9城");
    EXPECT_EQ(slots(*s), (std::vector<std::string>{"蜀王|刘备", "吴王|孙权", "魏王|曹操"}));
    // The highest count is 9, short of 17, so no place carries the hegemon's effect.
    for (const auto& p : s->players) EXPECT_FALSE(p->objParticle->activeSelf());

    // Kept to compare pointers after the next answer, when the first place passes from Liu Bei to
    // Cao Cao.
    auto* before = s->players[0]->figure();
    // Wei's 17 cities bring it to the front, its king's name gains the hegemon's prefix and the
    // effect comes on. Shu and Wu tie again, now on 0, and again stand by id.
    receive(231, world(17, 0, 0, {{1, king("曹操", 1, 12)}, {2, king("刘备", 1)}, {3, king("孙尚香", 2)}}));
    EXPECT_EQ(slots(*s), (std::vector<std::string>{"魏王|霸主·曹操", "蜀王|刘备", "吴王|孙尚香"}));
    EXPECT_TRUE(s->players[0]->objParticle->activeSelf());
    // Both kings have sex 1, so the figure object stays although the skin changed from 1 to 12.
    EXPECT_EQ(s->players[0]->figure(), before) << "a king of the same sex keeps the place's figure";
    ASSERT_NE(s->players[2]->figure(), nullptr);
    // The third place held Cao Cao, sex 1, and now holds a king of sex 2, so its figure is
    // replaced by the one with configuration 10002.
    EXPECT_EQ(s->players[2]->figure()->_Host()->_Data()->ConfigId, 10002) << "another sex, another figure";
}

TEST_F(CountryHegemonyTest, ACountyShowsItsNameTextsAndRewardsWithinThePlaces) {
    auto intro = std::make_shared<country_msg::WorldMapInfluenceResponse>();
    // The message carries only the county's id; the name checked below is looked up from 9.
    intro->setMapID(9);
    intro->setMap_influence("[ff0000]刘璋");
    intro->setInfluence_info("天府之国");
    auto resources = std::make_shared<country_msg::ResourceListResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<country_msg::ResourceResponse>>>();
    // Appends to the shared list, so the order of the calls is the order of the reward places.
    auto reward = [&](int type, int num, const std::string& text) {
        auto r = std::make_shared<country_msg::ResourceResponse>();
        r->setType(static_cast<std::uint8_t>(type));
        r->setNum(num);
        r->setResource(text);
        list->push_back(r);
    };
    reward(1, 25000, "");
    // Type 0 brings its own text, which is shown as it is, with no amount and no icon.
    reward(0, 0, "蜀锦");
    // Four more make six rewards in all. Places 0 and 1 are taken, so place 3 holds the second of
    // these, with i = 1, hence the +1 expected at the end.
    for (int i = 0; i < 4; ++i) reward(2, i, "");
    resources->setListResponse(list);
    intro->setResource(resources);
    // No screen is opened beforehand; the answer itself brings up the introduction.
    receive(134, intro);
    app->stepFrames(2);
    auto* s = screen<CountyIntroduceViewScript>(screens::kCountyIntroduceViewScript);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->labelTitleName->text, "成都");
    EXPECT_EQ(s->labelBossName->text, "[ff0000]刘璋");
    // With markup off the colour tag in the name is drawn as plain characters.
    EXPECT_FALSE(s->labelBossName->markup);
    // The expected amount is built with the same helper and the limit 9999, so this checks the
    // label's make-up and not the number format itself.
    EXPECT_EQ(s->labelReward[0]->text, "铜钱+" + com::varn::manager::Utils::GetValString(25000, 9999));
    EXPECT_EQ(s->spriteReward[0]->spriteName, "10084");
    EXPECT_EQ(s->labelReward[1]->text, "蜀锦");
    EXPECT_FALSE(s->spriteReward[1]->node().activeSelf()) << "a reward of its own text has no icon";
    EXPECT_EQ(s->labelReward[3]->text, "元宝+1");
}

}  // namespace
}  // namespace tk::test
