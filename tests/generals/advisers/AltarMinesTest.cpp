// The altar's mines: the overview polled every 10 s, the captions and the own-mine marker, the
// countdowns kept as the client's own timers and counted down by the cool-down cache, the mine
// detail screen with its permissions and countdown, and the plunder log with its replays.

#include "AdvisersFixture.h"

#include "framework/Color_.h"
#include "generals/AdviserAltarResource.h"
#include "protocol/account/CityEconomy.h"
#include "pve/MineDetailViewer.h"

namespace tk::test {
namespace {

using com::varn::data::cache::CDTimeManager;
using com::varn::generals::AdviserAltarResourceViewer;
using com::varn::manager::Color_;
using com::varn::messages::MiningFightLogResponse;
using com::varn::messages::MiningLogsResponse;
using com::varn::messages::MiningMainResponse;
using com::varn::messages::MiningResponse;
using com::varn::pve::MineDetailViewer;
using Viewer = AdviserAltarResourceViewer;

// Plays the server by hand: the tests open the altar screen as player 7001, feed it responses 243
// (overview), 242 (one mine) or 244 (plunder log), and compare labels, buttons and outgoing
// requests with exact values. Countdowns live in the CDTimeManager singleton under the pair of id
// and type, and the tests count them down with tick(), while frames and seconds of the app drive
// the polling. Reading the sent requests also empties them, so a count covers only what happened
// since the last reading.
constexpr int kPlayer = 7001;

// An owner of 0 with an empty name and no remaining time stands for a free mine. The signals text,
// not the name, is what a button shows: mine 1 has the name 矿点1 and the caption 矿1.
std::shared_ptr<MiningResponse> mine(int id, int owner, const std::string& ownerName, int remain) {
    auto m = std::make_shared<MiningResponse>();
    m->setId(id);
    m->setName("矿点" + std::to_string(id));
    m->setOwner_id(owner);
    m->setOwner_name(ownerName);
    m->setRemain(remain);
    m->setSignals("矿" + std::to_string(id));
    m->setBase_money(30);
    return m;
}

// cd1 becomes the rob cool-down and cd2 the steal cool-down, both in seconds. The fixed values
// reappear in the labels, for example the base money of 25 as 25/分, and image picks the level
// text, 2 giving 2级矿点开采中.
std::shared_ptr<MiningMainResponse> overview(std::vector<std::shared_ptr<MiningResponse>> mines, int cd1, int cd2,
                                             int image = 2) {
    auto r = std::make_shared<MiningMainResponse>();
    r->setSteal_count(3);
    r->setCd1(cd1);
    r->setCd2(cd2);
    r->setToday_money(1200);
    r->setToday_item(4);
    r->setImage(image);
    r->setBase_money(25);
    r->setInTime(1);
    r->setMiningList(std::make_shared<std::vector<std::shared_ptr<MiningResponse>>>(std::move(mines)));
    return r;
}

// Each tuple is side, outcome, the other player's name and fight id. Side 0 words the line as the
// player's own raid, side 1 as a raid on the player's mine. With side 0 an outcome of 0 reads as
// failed and 1 as won; with side 1 an outcome of 2 reads as a mine lost.
std::shared_ptr<MiningLogsResponse> log(std::vector<std::tuple<int, int, std::string, int>> lines) {
    auto r = std::make_shared<MiningLogsResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<MiningFightLogResponse>>>();
    for (const auto& [at, success, name, fight] : lines) {
        auto l = std::make_shared<MiningFightLogResponse>();
        l->setAt_type(static_cast<std::uint8_t>(at));
        l->setIsSuccess(success);
        l->setTarget_name(name);
        l->setFight_id(fight);
        list->push_back(l);
    }
    r->setLogs(list);
    return r;
}

class AltarMinesTest : public AdvisersFixture {
protected:
    // The player id and the token are set before the scene loads, so that its first drawing
    // already has them. The two frames let the screen start and send its first overview request,
    // which stays in the sent list until a test reads it. Callers check the result for null.
    Viewer* open() {
        GameCache::playerUserid = kPlayer;
        com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::token, std::int32_t{12});
        auto* v = sm->loadScene<Viewer>(screens::kAdviserAltarResourceViewer);
        app->stepFrames(2);
        return v;
    }
    // The labels by index: 0 steal count, 1 rob countdown, 2 money of the day, 3 items of the day,
    // 4 tokens, 5 steal countdown, 6 money per minute, 7 rules text, 8 mine level.
    static std::string info(const Viewer& v, std::size_t i) { return v.labelInfo[i]->text; }
    // Counts from 0, while the buttons' keyEvent and OnSelection count from 1.
    static std::string caption(const Viewer& v, std::size_t i) { return v.Buttons()[i]->labelButtonName->text; }
    // Null while the detail screen is not open, which the tests use to see that a selection did
    // nothing.
    MineDetailViewer* detail() { return dynamic_cast<MineDetailViewer*>(sm->getSceneViewer(screens::kMineDetail)); }
    // One tick of the cool-down cache.
    static void tick() { CDTimeManager::instance().OnUpdate(); }
    // Null means that the cache holds no timer for this exact pair; one with the same id but
    // another type is not found.
    static std::shared_ptr<com::varn::messages::CDTimeResponse> record(int id, int type) {
        return CDTimeManager::instance().GetCDTimeResonseById(id, static_cast<std::uint8_t>(type));
    }
    // Goes through sent(), which empties the list, so requests with other ids are dropped as well
    // and a second call sees only newer ones.
    std::vector<std::pair<int, nlohmann::json>> sentOf(int id) {
        std::vector<std::pair<int, nlohmann::json>> out;
        for (auto& r : sent())
            if (r.first == id) out.push_back(r);
        return out;
    }
};

TEST_F(AltarMinesTest, TheOverviewIsAskedAtOnceAndEveryTenSeconds) {
    auto* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(info(*v, 4), "12") << "the token count";
    EXPECT_EQ(info(*v, 7), "占领矿点后每分钟获得铜钱；抢矿与偷矿各有冷却时间，只能在活动时间内进行。");
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 103);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 0, "win": 0, "id": 0})"));
    // 9.5 s stay just short of the interval. One more second crosses the 10 s mark, and the next
    // 20 s, from 10.5 to 30.5, cross 20 and 30 and give two requests.
    app->advance(9.5);
    EXPECT_TRUE(sent().empty());
    app->advance(1);
    EXPECT_EQ(sentOf(103).size(), 1u);
    app->advance(20);
    EXPECT_EQ(sentOf(103).size(), 2u);
    v->OnBack();
    app->stepFrames(3);
    // Long enough for three polls, so an empty list means that the timer is gone and not merely
    // late.
    app->advance(30);
    EXPECT_TRUE(sent().empty()) << "the polling ends with the screen";
}

TEST_F(AltarMinesTest, TheOverviewDrawsTheCountersCaptionsAndTheOwnMine) {
    auto* v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->Buttons().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(v->Buttons()[i]->keyEvent, static_cast<int>(i + 1));
    EXPECT_FALSE(v->tranSelfTip->activeSelf());

    // Three mines meet five buttons, so two buttons stay without a mine. A rob cool-down of 0 is
    // sent beside a steal cool-down of 65 to see that even a zero gets its timer.
    receive(243, overview({mine(1, 0, "", 0), mine(2, 8002, "对手", 300), mine(3, kPlayer, "我", 1200)}, 0, 65));
    EXPECT_EQ(info(*v, 0), "3");
    EXPECT_EQ(info(*v, 2), "1200");
    EXPECT_EQ(info(*v, 3), "4");
    EXPECT_EQ(info(*v, 6), "25/分");
    EXPECT_EQ(info(*v, 8), "2级矿点开采中");
    EXPECT_EQ(v->spriteReource->spriteName, "21043");
    EXPECT_EQ(caption(*v, 0), "矿1");
    EXPECT_EQ(caption(*v, 2), "矿3");
    EXPECT_EQ(caption(*v, 3), "") << "a button past the mines stays empty";
    EXPECT_TRUE(v->tranSelfTip->activeSelf());
    // The marker is a single node that is moved under the button of the player's mine, here index
    // 2 for the third mine.
    EXPECT_EQ(v->tranSelfTip->parent(), &v->Buttons()[2]->node());

    // The countdowns are the client's own timers, counted by the cache.
    ASSERT_NE(record(kPlayer, Viewer::kRobCdType), nullptr);
    EXPECT_EQ(record(kPlayer, Viewer::kStealCdType)->CdTime(), 65);
    // A mine's timer is kept under the mine's id, while the two cool-downs use the player's.
    EXPECT_EQ(record(2, Viewer::kMineCdType)->CdTime(), 300);
    tick();
    // 65 less one tick is 64 seconds, written as minutes and seconds; red marks a countdown still
    // running.
    EXPECT_EQ(info(*v, 5), "01:04");
    EXPECT_EQ(v->labelInfo[5]->color, Color_::GetColor(255, 0, 0));

    // A level outside the four, and no own mine any more.
    receive(243, overview({mine(1, 0, "", 0)}, 0, 0, 9));
    EXPECT_EQ(info(*v, 8), "");
    EXPECT_EQ(v->spriteReource->spriteName, "21043") << "the sprite stays";
    EXPECT_FALSE(v->tranSelfTip->activeSelf());
}

TEST_F(AltarMinesTest, ThePlayersOwnCoolDownsLeaveTheServersAlone) {
    auto* v = open();
    ASSERT_NE(v, nullptr);
    // A server timer that happens to carry the player's id, and one with a mine's id.
    auto server = std::make_shared<com::varn::messages::CDTimeResponse>();
    server->setId(kPlayer);
    server->setType(1);
    server->setCdTime(500);
    server->setState(2);
    CDTimeManager::instance().UpdateCDTimeResponse(server);
    // The mine takes the player's id as well, so four timers share id 7001 and only their types
    // keep them apart: the server's 500, rob 2, steal 3 and mine 40.
    receive(243, overview({mine(kPlayer, 0, "", 40)}, 2, 3));
    EXPECT_EQ(record(kPlayer, 1)->CdTime(), 500) << "the rob cool-down is not written over the server's timer";

    // Two ticks take the rob cool-down from 2 to 0 and the steal cool-down from 3 to 1. The label
    // still gets the final zero, in green, although the record is removed at that point.
    tick();
    tick();
    EXPECT_EQ(info(*v, 1), "00:00");
    EXPECT_EQ(v->labelInfo[1]->color, Color_::GetColor(0, 255, 0));
    EXPECT_EQ(record(kPlayer, Viewer::kRobCdType), nullptr) << "left the cache at zero";
    EXPECT_EQ(record(kPlayer, Viewer::kStealCdType)->CdTime(), 1);

    // The steal timer has 1 second left and the mine's has 38, so they are missing afterwards
    // because the screen removed them, not because they ran out. The server's timer has lost just
    // the two ticks.
    v->OnBack();
    app->stepFrames(3);
    EXPECT_EQ(record(kPlayer, Viewer::kStealCdType), nullptr);
    EXPECT_EQ(record(kPlayer, Viewer::kMineCdType), nullptr);
    ASSERT_NE(record(kPlayer, 1), nullptr);
    EXPECT_EQ(record(kPlayer, 1)->CdTime(), 498);
}

TEST_F(AltarMinesTest, AMinePointOpensItsDetailWhichFollowsTheCountdowns) {
    auto* v = open();
    ASSERT_NE(v, nullptr);
    receive(243, overview({mine(1, 8002, "对手", 2), mine(2, 0, "", 0)}, 1, 0));
    // Selections count from 1: 3 lies past the two mines and 0 before the first, so both ends of
    // the range are tried.
    v->OnSelection(3);
    app->stepFrames(2);
    EXPECT_EQ(detail(), nullptr) << "no mine behind that button";
    v->OnSelection(0);
    EXPECT_EQ(detail(), nullptr);

    tap(*v->Buttons()[0]);
    auto* d = detail();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Response()->Id(), 1);
    EXPECT_TRUE(d->IsActiveTime());
    EXPECT_EQ(d->labelInfo[0]->text, "对手");
    EXPECT_EQ(d->labelInfo[1]->text, "00:02");

    // A changed mine replaces its entry; the countdown goes on in the open detail.
    auto changed = mine(1, 8003, "新主", 2);
    receive(242, changed);
    // Compares pointers: the list holds the received object itself, not a copy of it.
    EXPECT_EQ(v->Response()->MiningList()->front(), changed);
    // The replacement starts at 2 seconds again, so the two ticks bring the open detail to 00:01
    // and then 00:00.
    tick();
    EXPECT_EQ(d->labelInfo[1]->text, "00:01");
    tick();
    EXPECT_EQ(d->labelInfo[1]->text, "00:00");
    EXPECT_EQ(d->labelInfo[1]->color, Color_::GetColor(0, 255, 0));
    // The owner 新主 is blanked in the stored response without a new message from the server. The
    // "?" tells a missing name from an empty one.
    EXPECT_EQ(v->Response()->MiningList()->front()->Owner_name().value_or("?"), "") << "a mine whose time ran out has no owner";
    EXPECT_EQ(caption(*v, 0), "矿1") << "buttons wait for the next overview";
}

TEST_F(AltarMinesTest, TheLogPanelAsksOnceShowsTheLinesAndReplaysAFight) {
    auto* v = open();
    ASSERT_NE(v, nullptr);
    // Drops the overview request sent on opening, so that the later counts start from nothing.
    sent();
    receive(244, log({{0, 1, "张三", 91}}));
    EXPECT_FALSE(v->fightLog->IsOpen()) << "a log for a closed panel is dropped";

    v->OnFunction(2);
    v->OnFunction(2);
    auto got = sentOf(103);
    ASSERT_EQ(got.size(), 1u) << "opening an open panel asks nothing";
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 3, "win": 0, "id": 0})"));
    EXPECT_TRUE(v->fightLog->node().activeSelf());

    receive(244, log({{0, 1, "张三", 91}, {1, 1, "李四", 92}, {1, 2, "王五", 93}}));
    // A reference to the panel's own rows, so the checks further down see each redraw.
    const auto& rows = v->fightLog->fightLogs;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->label->text, "您 抢夺张三矿点   [00ff00]成功，您 获得了矿点[-]。");
    EXPECT_EQ(rows[2]->label->text, "王五抢夺  您  的矿点  对方抢夺[00ff00]成功[-]，您 失去了矿点。");
    for (const auto& row : rows) EXPECT_TRUE(row->node().activeSelf());

    // A shorter log leaves the rows it does not use as they were, until the panel is closed.
    receive(244, log({{0, 0, "赵六", 94}}));
    EXPECT_TRUE(rows[0]->node().activeSelf());
    EXPECT_EQ(rows[0]->label->text, "您 抢夺赵六矿点   [ff0000]失败[-][-]。");
    EXPECT_TRUE(rows[1]->node().activeSelf());
    EXPECT_EQ(rows[2]->label->text, "王五抢夺  您  的矿点  对方抢夺[00ff00]成功[-]，您 失去了矿点。");

    sent();
    // Row 0 first carried fight 91 and now carries 94, so the request shows that a redraw replaces
    // the replay id along with the text.
    rows[0]->OnFight();
    got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 23);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"id": 94, "rerun_type": 0})"));

    v->OnFunction(1);
    // Reading the requests here also keeps the refresh out of the count made after the panel is
    // reopened.
    EXPECT_EQ(sentOf(103).size(), 1u) << "the refresh asks without touching the panel";
    v->fightLog->OnClose();
    EXPECT_FALSE(v->fightLog->IsOpen());
    EXPECT_FALSE(rows[0]->node().activeSelf());
    v->OnFunction(2);
    EXPECT_EQ(sentOf(103).size(), 1u) << "opened again, asked again";
}

TEST_F(AltarMinesTest, MineButtonsAreNumberedInTheStringOrderOfTheirNames) {
    // The template must be written before open(), since the scene row below points the altar
    // screen at it. The names stand as 2, 10, 1 so that neither file order nor numeric order gives
    // the expected result.
    app->writeAsset("templates/test/Mines.json", R"({"name": "Mines", "components": [
        {"class": "AdviserAltarResourceViewer", "fields": {"tranResources": {"node": "Buttons"}}}],
      "children": [{"name": "Camera", "components": [{"class": "UICamera"}]},
        {"name": "Buttons", "children": [
          {"name": "2", "preset": "Button"}, {"name": "10", "preset": "Button"}, {"name": "1", "preset": "Button"},
          {"name": "Note", "preset": "Label"}]}]})");
    com::oru::data::ScenePrefabManager::Instance().setRows({makeRow({screens::kAdviserAltarResourceViewer, 2}, "test/Mines")});
    auto* v = open();
    ASSERT_NE(v, nullptr);
    std::vector<std::pair<std::string, int>> numbered;
    for (const auto& b : v->Buttons()) numbered.emplace_back(b->node().name(), b->keyEvent);
    // Names are compared as text, character by character, so 10 comes before 2. The numbers then
    // follow the sorted places, not the names.
    EXPECT_EQ(numbered, (std::vector<std::pair<std::string, int>>{{"1", 1}, {"10", 2}, {"2", 3}}))
        << "a child without a button is not a mine";
    receive(243, overview({mine(1, 0, "", 0), mine(2, 0, "", 0), mine(3, 0, "", 0)}, 0, 0));
    EXPECT_EQ(caption(*v, 1), "矿2") << "the button named 10 shows the second mine";
}

}  // namespace
}  // namespace tk::test
