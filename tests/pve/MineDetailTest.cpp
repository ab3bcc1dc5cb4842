// The mine detail through the scene manager, given its mine the way the altar's resource
// screen gives it: the mine's labels, the buttons by owner, activity time and cool-downs, the
// rob or attack request, the steal's finger-guessing game with its outcome on the wire, and
// the resource screen letting go of the detail when it closes.

#include "PveFixture.h"
#include "protocol/rules/ScreenIds.h"
#include "framework/Color_.h"
#include "framework/targets/GeneralsTargets.h"
#include "protocol/pve/AltarMine.h"
#include "pve/FightEventMoraViewScript.h"
#include "pve/MineDetailViewer.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::manager::Color_;
using com::varn::pve::MineDetailViewer;

// The player's id. A mine with this owner is the player's own, owner 0 means a free mine, and 900
// is used for another player.
constexpr int kMe = 501;
constexpr int kMine = 4;

// The resource screen as far as the detail sees it.
class AltarStandIn : public com::varn::manager::SceneViewer,
                     public com::varn::manager::targets::IAdviserAltarResourceViewer {
    TK_MESSAGES(AltarStandIn, com::varn::manager::SceneViewer) {}

public:
    void setMResponse(std::shared_ptr<msg::MiningResponse>) override {}
    void setResponse(std::shared_ptr<msg::MiningMainResponse>) override {}
    void setLogResponse(std::shared_ptr<msg::MiningLogsResponse>) override {}
    // Keeps a plain pointer without owning the detail, so it has to be set to null when the detail
    // closes or it would point to a destroyed screen.
    void setMineDetail(com::varn::manager::SceneViewer* detail) override { mineDetail = detail; }
    com::varn::manager::SceneViewer* mineDetail = nullptr;
};

// Everything but the owner is fixed, so the labels can be compared with constants: an income of
// 120 and a chance of 35 percent.
std::shared_ptr<msg::MiningResponse> mine(int ownerId, const std::string& owner = "") {
    auto m = std::make_shared<msg::MiningResponse>();
    m->setId(kMine);
    m->setName("银矿");
    m->setQuality(3);
    m->setOwner_id(ownerId);
    m->setOwner_name(owner);
    m->setBase_money(120);
    m->setProb(35);
    return m;
}

class MineDetailTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        GameCache::playerUserid = kMe;
        SceneManager::dialogQueueSeam.install(tipLog);
    }
    void TearDown() override {
        // The seam is static, so the log is taken out again before the base class tears down the
        // rest.
        SceneManager::dialogQueueSeam.reset();
        PveTest::TearDown();
    }
    // Opened and given its mine as the resource screen does it.
    MineDetailViewer* openDetail(std::shared_ptr<msg::MiningResponse> m, bool inTime, bool canRob, bool canSteal) {
        auto* v = open<MineDetailViewer>(screens::kMineDetail);
        // Hands the failure back to the caller, whose assertion reports it before any setter
        // touches a null pointer.
        if (!v) return nullptr;
        v->setResponse(std::move(m));
        v->setIsActiveTime(inTime);
        v->SetCanFight1(canRob);
        v->SetCanFight2(canSteal);
        app->stepFrames(1);
        return v;
    }
    MineDetailViewer* detail() {
        // Null once the screen is closed, since dynamic_cast of a null pointer gives null; the
        // tests use this to see whether an action closed the detail.
        return dynamic_cast<MineDetailViewer*>(sm->getSceneViewer(screens::kMineDetail));
    }
    std::string text(const std::string& path) {
        auto* l = label("MineDetail/Detail/" + path);
        return l ? l->text : "<none>";
    }
    // A button drawn enabled has its caption in the bright colour.
    bool drawnEnabled(const std::string& button) {
        // This tells only how the button is drawn. A tap can still be refused, as for a free mine
        // outside the activity time.
        return label("MineDetail/Detail/" + button + "/Label")->color == Color_::GetColor(255, 250, 142);
    }
    const std::vector<std::string>& tips() const { return tipLog->messages; }
    std::vector<SentRequest> minings() {
        std::vector<SentRequest> out;
        // The log is emptied here, requests with other ids included, so a later call returns only
        // newer ones.
        for (auto& r : sent())
            if (r.id == 103) out.push_back(r);
        return out;
    }
    std::shared_ptr<MessageLog> tipLog = std::make_shared<MessageLog>();
};

TEST_F(MineDetailTest, TheMineShowsItsOwnerIncomeChanceAndQualityAndTheActionsByOwner) {
    struct Case {
        const char* what;
        int owner;
        const char* fight;  // nullptr: hidden
        const char* steal;
    };
    // The three kinds of owner: another player's mine can be robbed or stolen from, a free one
    // only attacked, and the player's own offers neither action.
    const Case cases[] = {
        {"another player's mine", 900, "抢矿", "偷矿"},
        {"a free mine", 0, "击破", nullptr},
        {"the player's own mine", kMe, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openDetail(mine(c.owner, c.owner ? "[ff0000]吕布" : ""), true, true, true), nullptr);
        EXPECT_EQ(text("Owner"), c.owner ? "[ff0000]吕布" : "");
        // The tag in the owner's name has to appear as typed, so the label must not read markup.
        EXPECT_FALSE(label("MineDetail/Detail/Owner")->markup);
        EXPECT_EQ(text("Time"), "00:00");
        EXPECT_EQ(text("Income"), "120/分");
        EXPECT_EQ(text("Chance"), "35%");
        EXPECT_EQ(text("Name"), "银矿");
        EXPECT_EQ(app->node("Manager/UI Root/MineDetail/Detail/Icon")->getComponent<platform::ui::Sprite>()->spriteName,
                  "21044");
        EXPECT_EQ(shown("MineDetail/Detail/BtnFight"), c.fight != nullptr);
        EXPECT_EQ(shown("MineDetail/Detail/BtnSteal"), c.steal != nullptr);
        // The caption is compared only where one is expected; the null pointer means a hidden
        // button and is no text to compare with.
        if (c.fight) {
            EXPECT_EQ(text("BtnFight/Label"), c.fight);
        }
        if (c.steal) {
            EXPECT_EQ(text("BtnSteal/Label"), c.steal);
        }
        // No action was taken that would close the detail, so it is removed here and the next
        // round gets a new one.
        sm->RemoveScene(screens::kMineDetail);
        app->stepFrames(2);
    }
}

TEST_F(MineDetailTest, RobAndAttackAreDrawnAndCheckedByActivityTimeCoolDownAndOwner) {
    struct Case {
        const char* what;
        int owner;
        bool inTime;
        bool canRob;
        bool drawnEnabled;
        const char* tip;  // nullptr: the request goes out
    };
    // The free mine is the odd one: outside the activity time its button is drawn enabled and yet
    // refuses the tap, and a running rob cool-down neither dims it nor stops the request. For
    // another player's mine, drawing and checking agree.
    const Case cases[] = {
        {"a free mine outside the activity time", 0, false, true, true, "现在不在活动时间内！！"},
        {"another's mine outside the activity time", 900, false, true, false, "现在不在活动时间内！！"},
        {"another's mine with the rob cool-down running", 900, true, false, false, "抢矿CD冷却中！！"},
        {"a free mine with the rob cool-down running", 0, true, false, true, nullptr},
        {"another's mine, ready", 900, true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tipLog->messages.clear();
        // Stealing is always allowed here, so a dimmed button or a tip can only come from the
        // values under test.
        ASSERT_NE(openDetail(mine(c.owner, "吕布"), c.inTime, c.canRob, true), nullptr);
        // Clears the log after opening, so that the count below holds only what the tap sent.
        sent();
        EXPECT_EQ(drawnEnabled("BtnFight"), c.drawnEnabled);
        tap("MineDetail/Detail/BtnFight");
        if (c.tip) {
            EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
            EXPECT_TRUE(minings().empty());
            EXPECT_NE(detail(), nullptr);
            // A refused tap leaves the detail open, so this branch closes it; after a request it
            // has closed by itself.
            sm->RemoveScene(screens::kMineDetail);
            app->stepFrames(2);
        } else {
            EXPECT_TRUE(tips().empty());
            // Robbing and attacking send the same request, type 1 with win 0; the owner changes
            // only the caption and the checks.
            EXPECT_EQ(minings(), (std::vector<SentRequest>{{103, {{"type", 1}, {"win", 0}, {"id", kMine}}}}));
            EXPECT_EQ(detail(), nullptr) << "the action closes the detail";
        }
    }
}

TEST_F(MineDetailTest, ACoolDownEndingWhileOpenDrawsItsButtonEnabledAtOnce) {
    auto* v = openDetail(mine(900, "吕布"), true, false, false);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(drawnEnabled("BtnFight"));
    EXPECT_FALSE(drawnEnabled("BtnSteal"));
    v->SetCanFight1(true);
    // No frame runs between the setter and the check, so the setter itself must redraw its button,
    // and only its own.
    EXPECT_TRUE(drawnEnabled("BtnFight"));
    EXPECT_FALSE(drawnEnabled("BtnSteal"));
    v->SetCanFight2(true);
    EXPECT_TRUE(drawnEnabled("BtnSteal"));
    v->setIsActiveTime(false);
    // The setter is called again with the value it already has, so the button is redrawn under the
    // new activity time; the test does not ask whether setIsActiveTime redraws it.
    v->SetCanFight2(true);
    EXPECT_FALSE(drawnEnabled("BtnSteal")) << "stealing is drawn enabled only in the activity time";
}

TEST_F(MineDetailTest, AStealOutsideItsConditionsIsRefusedWithItsTip) {
    struct Case {
        bool inTime;
        bool canSteal;
        const char* tip;
    };
    // Each case fails one condition only, so the tip names the check that refused.
    for (const Case& c : {Case{false, true, "现在不在活动时间内！！"}, Case{true, false, "偷矿CD冷却中！！"}}) {
        SCOPED_TRACE(c.tip);
        tipLog->messages.clear();
        auto* v = openDetail(mine(900, "吕布"), c.inTime, true, c.canSteal);
        ASSERT_NE(v, nullptr);
        tap("MineDetail/Detail/BtnSteal");
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        // A refusal starts no game, and the detail panel stays in view.
        EXPECT_EQ(v->game(), nullptr);
        EXPECT_TRUE(shown("MineDetail/Detail"));
        EXPECT_TRUE(minings().empty());
        sm->RemoveScene(screens::kMineDetail);
        app->stepFrames(2);
    }
}

// The game is decided on the client, as the server expects; the seed fixes the draws.
TEST_F(MineDetailTest, AStealPlaysTheGameAndSendsItsOutcomeAsWonOrLost) {
    bool sawWin = false, sawLoss = false;
    // Up to 39 seeds are tried, and the loop stops as soon as both outcomes have been seen.
    for (std::uint32_t seed = 1; seed < 40 && !(sawWin && sawLoss); ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the screen opens and so before any draw of the game, which makes a round
        // repeatable from the seed in its trace.
        com::varn::manager::Utils::seed(seed);
        auto* v = openDetail(mine(900, "吕布"), true, true, true);
        ASSERT_NE(v, nullptr);
        sent();
        tap("MineDetail/Detail/BtnSteal");
        ASSERT_NE(v->game(), nullptr);
        EXPECT_FALSE(shown("MineDetail/Detail"));
        EXPECT_TRUE(shown("MineDetail/MoraTip"));
        EXPECT_TRUE(minings().empty()) << "nothing goes out before the game ends";
        // The player shows the same hand every time, so only the seed decides between winning and
        // losing.
        tap("MineDetail/MoraItem/Hand2");
        // Read before the clock moves on: after the five seconds the detail has closed, and v must
        // not be used any more.
        const int outcome = v->game()->sussIndex();  // 0 the player won
        ASSERT_TRUE(outcome == 0 || outcome == 1);
        app->advance(5.0);
        // The game and the request count the other way round: outcome 0 is sent as win 1, and
        // outcome 1 as win 0.
        const int win = outcome == 0 ? 1 : 0;
        (win ? sawWin : sawLoss) = true;
        EXPECT_EQ(minings(), (std::vector<SentRequest>{{103, {{"type", 2}, {"win", win}, {"id", kMine}}}}));
        EXPECT_EQ(detail(), nullptr);
    }
    // Without this check the loop could pass on one kind of outcome alone and leave the other half
    // of the mapping untested.
    EXPECT_TRUE(sawWin && sawLoss);
}

TEST_F(MineDetailTest, ClosingTheDetailClearsItOnTheOpenResourceScreen) {
    // Registered before the screen is opened, because the template below names its component by
    // this string.
    app->classes().add<AltarStandIn>("AltarStandIn");
    app->writeAsset("templates/test/AltarStandIn.json",
                    R"({"name": "AltarStandIn", "components": [{"class": "AltarStandIn"}],
                        "children": [{"name": "Camera", "components": [{"class": "UICamera"}]}]})");
    auto& table = com::oru::data::ScenePrefabManager::Instance();
    // A copy, which is changed and then put back as a whole with setRows().
    auto rows = table.rows();
    // The stand-in in place of the real screen, which this library does not link.
    std::erase_if(rows, [](const auto& r) { return r && r->Id() == screens::kAdviserAltarResourceViewer; });
    rows.push_back(makeRow({screens::kAdviserAltarResourceViewer, 2}, "test/AltarStandIn"));
    table.setRows(std::move(rows));
    auto* altar = open<AltarStandIn>(screens::kAdviserAltarResourceViewer);
    ASSERT_NE(altar, nullptr);
    // Sets the link by hand, so the pointer is known to be filled before the back button has to
    // clear it.
    altar->mineDetail = openDetail(mine(900, "吕布"), true, true, true);
    ASSERT_NE(altar->mineDetail, nullptr);
    tap("MineDetail/Detail/BtnBack");
    EXPECT_EQ(detail(), nullptr);
    EXPECT_EQ(altar->mineDetail, nullptr);
}

}  // namespace
}  // namespace tk::test
