// The plunder point screen and the garrison panel: another player's point with the attack
// countdown carried over from the target map, the line-up, the resources and the attack; the
// player's own point with its occupation countdown, the inspire fire and the point returned;
// the garrison panel's cards and its two choices.

#include "PlunderFixture.h"

#include "data/cache/GeneralManager.h"
#include "data/tables/RuleManager.h"
#include "framework/dialog/DialogItem.h"
#include "framework/dialog/DialogManager.h"
#include "framework/dialog/DialogViews.h"
#include "framework/targets/LoginTargets.h"
#include "framework/Utils.h"
#include "game/GameClasses.h"
#include "game/GeneralListItemViewScript.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/pve/FightRecord.h"
#include "pvp/plunder/PlunderEntrance.h"
#include "pvp/plunder/PlunderPoint.h"

namespace tk::test {
namespace {

using com::varn::pvp::plunder::FightPlunder;
using com::varn::pvp::plunder::PlunderPlayerViewer;

std::shared_ptr<plunder_msg::ResourceResponse> resource(int type, int num) {
    auto r = std::make_shared<plunder_msg::ResourceResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    r->setNum(num);
    return r;
}

// Builds the answer that opens the point screen. Type 1 makes it another player's point and type 0
// the player's own, which decides what IsSelf returns and which requests the buttons send. occupy
// is the occupation countdown in seconds, and each entry of cells becomes a key in the garrison
// map.
std::shared_ptr<plunder_msg::PlayerNewPlunderMapResponse> pointOf(int type, int mapId, int occupy,
                                                                  std::vector<int> cells = {}) {
    auto r = std::make_shared<plunder_msg::PlayerNewPlunderMapResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    r->setMapId(mapId);
    r->setUser_id(42);
    r->setName("关羽");
    r->setBanner_name("蜀");
    r->setBanner_icon(7);
    r->setFighting(9100);
    r->setImage(101);
    r->setSlogan("<i>来战</i>");
    r->setOccupyCD(occupy);
    r->setPlunder_resource(std::make_shared<std::vector<std::shared_ptr<plunder_msg::ResourceResponse>>>(
        std::vector{resource(11, 0), resource(1, 12000), resource(7, 30)}));
    auto data = std::make_shared<plunder_msg::PlayerFightDataResponse>();
    auto map = std::make_shared<protocol::OrderedMap<std::uint8_t, std::shared_ptr<plunder_msg::FightFriendDataResponse>>>();
    for (int cell : cells) {
        auto g = std::make_shared<plunder_msg::FightFriendDataResponse>();
        g->setImage(3);
        g->setChartlet_index(1);
        // The map is keyed by the cell, so a cell given twice would leave one figure. A cell
        // outside the grid is stored all the same, which lets a test check that the screen drops
        // it.
        map->insert_or_assign(static_cast<std::uint8_t>(cell), g);
    }
    data->setGeneralMap(map);
    r->setPlayerFightData(data);
    return r;
}

// The conquest map as the point screen reaches it.
class MapPoints : public com::varn::manager::SceneViewer, public com::varn::manager::targets::IConquerMapView {
    TK_MESSAGES(MapPoints, com::varn::manager::SceneViewer) {}

public:
    void AddHelpMM(const std::string&) override {}
    void setCollectResponse(std::shared_ptr<com::varn::messages::WorldCollectResponse>) override {}
    void setResponses(std::shared_ptr<com::varn::messages::WorldCollectListResponse>) override {}
    void setWorldMapResponse(std::shared_ptr<com::varn::messages::OpenWorldMapResponse>) override {}
    void RestorationMap(int index) override { restored.push_back(index); }
    // Static, so a test can read the record without holding the screen; it also outlives a test
    // and has to be cleared before use.
    static inline std::vector<int> restored;
};

// The target map as the point screen's opener reads it: its countdown has run out.
class ExpiredMap : public com::varn::manager::SceneViewer, public com::varn::manager::targets::IPlunderMapView {
    TK_MESSAGES(ExpiredMap, com::varn::manager::SceneViewer) {}

public:
    std::int32_t cdTime() override { return 0; }
    void setResponse(std::shared_ptr<plunder_msg::NewPlunderPlayerResponse>) override {}
};

// Adds what the point screen needs to the base fixture: test classes, fire grades and the player's
// own figures. A test swaps in test screens with standIn, opens the point with answer, and reads
// it back through the two static helpers.
class PlunderPointTest : public PlunderTest {
protected:
    // The screen of that id becomes a test screen of that class.
    void standIn(int id, const std::string& cls) {
        // The template names the class as a component, so cls must be registered with the app's
        // classes, as SetUp does for both test screens.
        app->writeAsset("templates/test/" + cls + ".json", R"({"name": ")" + cls + R"(", "components": [{"class": ")" + cls +
                                                               R"("}], "children": [{"name": "Camera", "components": [{"class": "UICamera"}]}]})");
        auto& table = com::oru::data::ScenePrefabManager::Instance();
        auto rows = table.rows();
        // Rows already holding the id go first; otherwise the table would have two rows for one
        // screen and a lookup could still find the old one. Empty rows are passed over without
        // being read.
        std::erase_if(rows, [id](const auto& row) { return row && row->Id() == id; });
        rows.push_back(makeRow({id, 1}, "test/" + cls));
        table.setRows(std::move(rows));
    }
    void SetUp() override {
        PlunderTest::SetUp();
        app->classes().add<ExpiredMap>("ExpiredMap");
        app->classes().add<MapPoints>("MapPoints");
        com::varn::game::registerGameClasses(app->classes());
        com::varn::manager::dialog::DialogManager::reset();
        // Lower bounds of the three fire grades: 9 reaches none and gives -1, 30 gives 1 and 70
        // gives 2.
        com::varn::data::rule::RuleManager::instance().bannerFireGrade = {10, 30, 60};
        PlayerManager::instance().SetProperty(Property::userName, std::string("曹操"));
        PlayerManager::instance().SetProperty(Property::fight_capacity, std::int32_t{7000});
    }
    // Delivers message 189 and gives the screen two frames to open. The result is null if it did
    // not open, so callers assert on it before use.
    PlunderPlayerViewer* answer(std::shared_ptr<plunder_msg::PlayerNewPlunderMapResponse> r) {
        receive(189, std::move(r));
        app->stepFrames(2);
        return sm->getSceneViewer<PlunderPlayerViewer>(screens::kPlunderPlayerViewer);
    }
    static std::vector<std::vector<std::string>> rows(const PlunderPlayerViewer& s) {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : s.items)
            if (row) out.push_back({row->labelName->text, row->labelNum->text, row->spriteIcon->spriteName});
        return out;
    }
    static std::size_t figures(const PlunderPlayerViewer& s) {
        std::size_t n = 0;
        for (const auto& cell : s.tempDefenderTrans) n += cell->childCount();
        return n;
    }
};

TEST_F(PlunderPointTest, AnotherPlayersPointCarriesTheCountdownAndIsAttacked) {
    auto* s = answer(pointOf(1, 2, 0, {0, 4, 8, 12}));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->IsSelf());
    EXPECT_GE(s->cdTime(), 59) << "60 s when the target map is closed";
    EXPECT_EQ(s->labelTitle->text, "襄阳");
    EXPECT_EQ(s->playerMonster->labelPlayerName->text, "关羽");
    EXPECT_EQ(s->playerMonster->labelButtonName->text, text(10368));
    EXPECT_EQ(s->playerMe->labelPlayerName->text, "曹操");
    EXPECT_EQ(s->playerMe->labelFight->text, "7000");
    EXPECT_EQ(s->playerMe->labelButtonName->text, text(5011));
    EXPECT_EQ(s->labelSlogan->text, "<i>来战</i>");
    // With markup off, the tags in the slogan appear as typed text instead of styling the label.
    EXPECT_FALSE(s->labelSlogan->markup);
    EXPECT_EQ(figures(*s), 3u) << "cell 12 is no cell of the grid";
    EXPECT_EQ(rows(*s), (std::vector<std::vector<std::string>>{{"将魂", "???", "10092"}, {"铜钱", "1万", "10084"}, {"粮草", "30", "10077"}}));
    // The same point again replaces the figures and rows instead of adding them.
    receive(189, pointOf(1, 2, 0, {0, 4}));
    app->stepFrames(1);
    EXPECT_EQ(figures(*s), 2u);
    EXPECT_EQ(rows(*s).size(), 3u);

    PlayerManager::instance().SetProperty(Property::fight_capacity, std::int32_t{7500});
    EXPECT_EQ(s->playerMe->labelFight->text, "7500");

    // sent() hands over the requests gathered since its last call, so this bare call empties the
    // list and the next check sees what OnStartFight alone sent.
    sent();
    s->OnStartFight(2);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{87, {{"type", 3}, {"user_id", 42}, {"mapId", 2}}}}));
    standIn(screens::kMatrix, "MapPoints");
    s->OnStartFight(1);
    EXPECT_NE(sm->getSceneViewer(screens::kMatrix), nullptr) << "the formation opens";

    // Each OnUpdate takes one second off. The start value is read once, so from 60 the loop makes
    // 50 calls and leaves 10, where the label's colour has no green left.
    for (int i = s->cdTime(); i > 10; --i) s->OnUpdate();
    EXPECT_EQ(s->labelCdTime->text, "00:00:10");
    EXPECT_EQ(s->labelCdTime->color.g, 0.0f);
    // Eleven calls from 10 end at -1, one step past zero; from then on the attack is refused with
    // a tip and no request goes out.
    for (int i = 0; i < 11; ++i) s->OnUpdate();
    EXPECT_EQ(s->cdTime(), -1);
    EXPECT_EQ(s->labelCdTime->text, text(10365));
    s->OnStartFight(2);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tips->messages.back(), text(10365));
}

TEST_F(PlunderPointTest, AnExpiredCountdownRefusesTheAttackAtOnce) {
    standIn(screens::kPlunderMapView, "ExpiredMap");
    // The target map has to be open before the answer arrives, because the point screen takes its
    // countdown over from it while opening.
    ASSERT_NE(sm->loadScene(screens::kPlunderMapView), nullptr);
    auto* s = answer(pointOf(1, 3, 0));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->labelCdTime->text, text(10365));
    EXPECT_EQ(s->labelCdTime->color.g, 0.0f);
    sent();
    s->OnStartFight(2);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tips->messages.back(), text(10365));
}

TEST_F(PlunderPointTest, TheOwnPointCountsTheOccupationDownAndReturnsOnce) {
    standIn(sm->ConquerSceneId(), "MapPoints");
    ASSERT_NE(sm->loadScene(sm->ConquerSceneId()), nullptr);
    MapPoints::restored.clear();

    // The two costs differ, so the label shows which one it ends with: 20, the gold, and not 40.
    PlayerManager::instance().SetProperty(Property::plunder_inspire_exploit, std::int32_t{40});
    PlayerManager::instance().SetProperty(Property::plunder_inspire_gold, std::int32_t{20});
    auto* s = answer(pointOf(0, 2, 3));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsSelf());
    EXPECT_EQ(s->playerMe->labelButtonName->text, text(5010));
    EXPECT_EQ(s->labelXiaoHao->text, "20元宝") << "the gold cost is told last";
    // With 3 seconds given, the first title read here already says 2. The next three seconds read
    // 1, 0 and 0 again, and the dialog about the end comes one second after that.
    std::vector<std::string> titles{s->labelTitle->text};
    for (int i = 0; i < 3; ++i) {
        app->advance(1.0);
        titles.push_back(s->labelTitle->text);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"襄阳被关羽占领,剩余00:00:02", "襄阳被关羽占领,剩余00:00:01",
                                                "襄阳被关羽占领,剩余00:00:00", "襄阳被关羽占领,剩余00:00:00"}));

    // The inspire's fire by its grade.
    struct Case {
        int value, grade;
    };
    std::vector<platform::Node*> fires;
    // 5 lies below the first bound of 10 and gives no fire, 30 meets the second bound exactly and
    // counts as reached, and 70 passes the third. The repeated 70 checks that an unchanged grade
    // leaves the node alone.
    for (const Case& c : {Case{5, -1}, Case{30, 1}, Case{70, 2}, Case{70, 2}}) {
        PlayerManager::instance().SetProperty(Property::plunder_inspire, std::int32_t{c.value});
        EXPECT_EQ(s->currentFireGrade(), c.grade) << c.value;
        EXPECT_EQ(s->labelAddFight->text, "鼓舞加成:" + std::to_string(c.value));
        fires.push_back(s->fire());
    }
    EXPECT_EQ(fires[0], nullptr);
    EXPECT_NE(fires[1], fires[2]) << "a higher grade replaces the fire";
    EXPECT_EQ(fires[2], fires[3]) << "the same grade keeps it";
    EXPECT_EQ(s->fire()->parent(), s->tranBannerFire.get());

    sent();
    // On the player's own point the two choices send types 7 and 8, where choice 2 on another
    // player's point sends type 3 and choice 1 opens the formation.
    s->OnStartFight(1);
    s->OnStartFight(2);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{87, {{"type", 7}, {"user_id", 42}, {"mapId", 2}}},
                                                {87, {{"type", 8}, {"user_id", 42}, {"mapId", 2}}}}));
    // The end of the occupation asks, and either answer returns the point.
    app->advance(1.0);
    auto* host = sm->getSceneViewer<com::varn::manager::dialog::DialogManageView>(screens::kDialogHost);
    ASSERT_NE(host, nullptr);
    const auto ended = host->item();
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->content, text(10370));
    EXPECT_FALSE(ended->isNoCancel) << "it offers a confirm and a cancel";
    EXPECT_EQ(ended->applyFunctionName, "SendRequest");
    EXPECT_EQ(ended->cancelFunctionName, "SendRequest");
    ASSERT_NE(ended->eventReceiver.get(), nullptr);
    // Cancelling is played by sending the named message to the receiver. The direct call after it
    // acts as a second answer and must add nothing to restored. Map id 2 arrives there as index 1.
    platform::sendMessage(*ended->eventReceiver, ended->cancelFunctionName);
    s->SendRequest();
    EXPECT_EQ(MapPoints::restored, std::vector<int>{1}) << "the point returns once";
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kPlunderPlayerViewer), nullptr);
    EXPECT_EQ(PlunderPlayerViewer::fireGrade({10, 30, 60}, 9), -1);
}

TEST_F(PlunderPointTest, TheGarrisonPanelShowsThePlacedGeneralsAndSendsTheChoice) {
    auto& generals = com::varn::data::cache::general::GeneralManager::instance();
    auto list = std::make_shared<std::vector<std::shared_ptr<plunder_msg::GeneralResponse>>>();
    // Pairs of general id and cell. Sorted by cell the ids read 2, 4, 3, 1, 5, which is the order
    // the cards must have.
    for (auto [id, cell] : {std::pair{1, 7}, {2, 0}, {3, 4}, {4, 2}, {5, 8}}) {
        auto g = std::make_shared<plunder_msg::GeneralResponse>();
        g->setGeneral_id(id);
        g->setGeneral_instance_id(id + 100);
        g->setName("将" + std::to_string(id));
        g->setCell(static_cast<std::uint8_t>(cell));
        list->push_back(g);
    }
    plunder_msg::GeneralListResponse all;
    all.setGeneralList(list);
    generals.InitGeneralList(all);
    // The garrison number of three cuts the first card list to cells 0, 2 and 4; the second list
    // still has all five generals.
    PlayerManager::instance().SetProperty(Property::plunder_garrison_num, std::int32_t{3});
    auto& root = app->app().scene().createRoot("Result");
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(40143);
    ASSERT_TRUE(tmpl);
    // The panel is built straight from its prefab under a bare root, with no screen around it. The
    // generals and the garrison number are in place before setResponse, since the cards depend on
    // both.
    auto* panel = com::varn::manager::Utils::getInst(tmpl, &root)->getComponent<FightPlunder>();
    ASSERT_NE(panel, nullptr);
    auto offer = std::make_shared<plunder_msg::PlunderGarrisonResponse>();
    offer->setMapId(4);
    offer->setUser_id(42);
    offer->setGeneral_soul(30);
    offer->setCoerce_general_soul(60);
    offer->setConsume_gold(50);
    panel->setResponse(offer);
    EXPECT_EQ(panel->labelJianghun1->text, "30将魂");
    EXPECT_EQ(panel->labelJianghun2->text, "60将魂");
    EXPECT_EQ(panel->labelGold->text, "(50元宝)");
    // setResponse also writes the map and the user to the shared cache; the two requests at the
    // end carry the same values.
    EXPECT_EQ(GameCache::plunder_map_id, 4);
    EXPECT_EQ(GameCache::plunder_user_id, 42);
    auto shownIds = [](const std::vector<platform::NodeRef>& cards) {
        std::vector<int> ids;
        for (const auto& c : cards)
            if (auto* v = c->getComponent<com::varn::generals::GeneralListItemViewScript>()) ids.push_back(v->Response()->General_id());
        return ids;
    };
    EXPECT_EQ(shownIds(panel->generals()), (std::vector<int>{2, 4, 3})) << "the three smallest cells";
    EXPECT_EQ(shownIds(panel->generalAs()), (std::vector<int>{2, 4, 3, 1, 5}));
    sent();
    panel->Garrison(1);
    panel->Garrison(2);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{87, {{"type", 4}, {"user_id", 42}, {"mapId", 4}}},
                                                {87, {{"type", 5}, {"user_id", 42}, {"mapId", 4}}}}));
}

}  // namespace
}  // namespace tk::test
