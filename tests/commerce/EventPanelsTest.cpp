// The war drum panel, the quiz answer rows and the activity panel over the real scene manager:
// the drum's offer, levels, models and upgrade; an answer row's request and the closing of the
// fight result screen; the activity panel's feature row, award button and last-function button.

#include <fstream>
#include <vector>

#include "CommerceFixture.h"
#include "battle/view/formation/FormationClasses.h"
#include "battle/view/formation/FormationWidgets.h"
#include "battle/view/result/FightResultPanels.h"
#include "commerce/ActivityInfoScript.h"
#include "commerce/AnswerItem.h"
#include "commerce/DialySceneView.h"
#include "commerce/FightDrumPanel.h"
#include "data/cache/PlayerManager.h"
#include "framework/targets/ItemsTargets.h"
#include "game/FunctionManager.h"
#include "game/MainHooks.h"
#include "platform/ui/Grid.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/pve/FightRecord.h"

namespace tk::test {
namespace {

using com::varn::commerce::ActivityInfoScript;
using com::varn::commerce::AnswerItem;
using com::varn::commerce::DialySceneView;
using com::varn::commerce::FightDrumPanel;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::function::FunctionItemPtr;
using com::varn::data::function::FunctionManager;
namespace tg = com::varn::manager::targets;

// Type 0 is the full state and type 1 the reply to an upgrade. Level 0 means the drum is not
// bought yet. The list has one row per level from 1 to maxLevel, and row l costs 100 * l gold,
// which is the price of going up from level l: at level 3 the panel asks 300.
std::shared_ptr<msg::FightDrumAllResponse> drum(int type, int level, int goods = 13, int maxLevel = 9) {
    auto d = std::make_shared<msg::FightDrumAllResponse>();
    d->setType(static_cast<std::uint8_t>(type));
    d->setLevel(level);
    d->setGoods_id(goods);
    d->setTime("活动剩余3天");
    d->setMax_level(maxLevel);
    auto levels = std::make_shared<std::vector<std::shared_ptr<msg::FightDrumResponse>>>();
    for (int l = 1; l <= maxLevel; ++l) {
        auto row = std::make_shared<msg::FightDrumResponse>();
        row->setLevel(l);
        row->setName("战鼓" + std::to_string(l) + "级");
        row->setDesc("攻击+" + std::to_string(l * 10));
        auto cost = std::make_shared<msg::ResourceResponse>();
        cost->setType(2);
        cost->setNum(100 * l);
        // make_shared cannot take a bare braced list, so the inner vector is written out with its
        // type.
        row->setUpgradeConditionList(std::make_shared<std::vector<std::shared_ptr<msg::ResourceResponse>>>(
            std::vector<std::shared_ptr<msg::ResourceResponse>>{cost}));
        levels->push_back(row);
    }
    d->setDrumList(levels);
    return d;
}

// openDrum() opens the panel and checks its opening request, and hand() passes it an answer.
// Prices are compared with the gold in the player singleton, so that is reset around each test.
class DrumTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        // The panel's attribute rows are DrumAttrItem components from the formation classes. They
        // are registered on the app's class table, which the base set-up has to create first.
        com::oru::ai::registerFormationClasses(app->classes());
        PlayerManager::resetInstance();
    }
    void TearDown() override {
        PlayerManager::resetInstance();
        CommerceTest::TearDown();
    }
    FightDrumPanel* openDrum() {
        auto* s = open<FightDrumPanel>(screens::kFightDrum);
        const auto r = sent();
        // A panel that sent nothing must fail here without reading the first element of an empty
        // list, so the size is checked twice.
        EXPECT_EQ(r.size(), 1u);
        if (!r.empty()) {
            EXPECT_EQ(r[0].id, 105);
            EXPECT_EQ(r[0].fields.value("type", -1), 0);
        }
        return s;
    }
    // Goes through the panel's interface and fails if the panel is not open. The two frames give
    // nodes dropped by the new answer time to go before anything is counted.
    void hand(std::shared_ptr<msg::FightDrumAllResponse> d) {
        auto* target = sm->getSceneViewer<tg::IFightDrumPanel>(screens::kFightDrum);
        ASSERT_NE(target, nullptr);
        target->SetData(std::move(d));
        app->stepFrames(2);
    }
    // A lit star is told by its picture name alone. The sprite is used without a check, so each
    // star node has to carry one.
    static int litStars(FightDrumPanel& s) {
        int n = 0;
        for (auto& star : s.TmpStars)
            if (star->getComponent<platform::ui::Sprite>()->spriteName == "10210") ++n;
        return n;
    }
};

TEST_F(DrumTest, TheOfferShowsItsPriceAndTheBuyPaysIt) {
    // Goods 13 is the plain offer at 60. Goods 14 is the reduced one: 30 to pay, the old 60 beside
    // it, and the remaining time shown. What a press of the button pays must follow the current
    // price, not the old one.
    struct Case {
        int goods;
        std::string price;
        bool time;
        int paid;
    } cases[] = {{13, "价格:[FFAA00]60元[-]", false, 60}, {14, "现价:[FFAA00]30元[-](原价:[FF0000]60元[-])", true, 30}};
    FightDrumPanel* s = openDrum();
    ASSERT_NE(s, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        // Level 0 keeps the panel on its offer page, and the same panel takes both offers in turn.
        hand(drum(0, 0, c.goods));
        EXPECT_TRUE(s->NotActivePage->activeSelf());
        EXPECT_FALSE(s->ActivePage->activeSelf());
        EXPECT_EQ(s->PriceLabel->text, c.price);
        EXPECT_EQ(s->TimeLabel->node().activeSelf(), c.time);
        if (c.time) {
            EXPECT_EQ(s->TimeLabel->text, "活动剩余3天");
        }
        tap("FightDrum/Offer/BtnBuy");
        // The purchase leaves the amount and the goods id with the scene manager. Both values
        // differ between the cases, so one left over from the first cannot pass the second.
        EXPECT_EQ(sm->cacheMount, c.paid);
        EXPECT_EQ(com::varn::manager::SceneManager::cacheGoodsId, c.goods);
    }
}

TEST_F(DrumTest, TheLevelLightsItsStarsShowsItsDrumsAndPricesTheNextLevel) {
    FightDrumPanel* s = openDrum();
    ASSERT_NE(s, nullptr);
    // The level decides how many drums stand and where: one at anchor 0 for level 3, two at
    // anchors 1 and 2 for level 4, three at anchors 3 to 5 for level 9. The expected pictures fit
    // three levels to a drum: 4 is a full first drum with picture 2 and a second one at its start
    // with picture 0. Level 12 adds no fourth drum.
    struct Case {
        int level;
        std::vector<int> anchors;   // per model, -1 hidden
        std::vector<int> textures;  // per shown model
    } cases[] = {{3, {0, -1, -1}, {2}}, {4, {1, 2, -1}, {2, 0}}, {9, {3, 4, 5}, {2, 2, 2}}, {12, {3, 4, 5}, {2, 2, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The list has 12 levels in each case, so the star and row counts below stay the same
        // while the lit stars change.
        hand(drum(0, c.level, 13, 12));
        EXPECT_TRUE(s->ActivePage->activeSelf());
        ASSERT_EQ(s->TmpStars.size(), 12u) << "stars and rows of an earlier answer are gone";
        ASSERT_EQ(s->TmpAttrItems.size(), 12u);
        EXPECT_EQ(litStars(*s), c.level);
        auto* row = s->TmpAttrItems[0]->getComponent<com::oru::ai::DrumAttrItem>();
        ASSERT_NE(row, nullptr);
        // The rows start from level 1 whatever the drum's own level is.
        EXPECT_EQ(row->mData->Level(), 1);
        for (std::size_t m = 0; m < 3; ++m) {
            EXPECT_EQ(s->Drums[m]->activeSelf(), c.anchors[m] >= 0) << m;
            EXPECT_EQ(s->ClickableObjs[m]->activeSelf(), c.anchors[m] >= 0) << m;
            // A hidden model has no anchor; going on would turn -1 into a huge index into Points.
            if (c.anchors[m] < 0) continue;
            const auto anchor = s->Points[static_cast<std::size_t>(c.anchors[m])]->localPosition();
            // The model stands beside its anchor by PosOffset, while its press area sits right on
            // the anchor. Both have to be moved together.
            EXPECT_EQ(s->Drums[m]->localPosition(), anchor + s->PosOffset);
            EXPECT_EQ(s->ClickableObjs[m]->localPosition(), anchor);
            EXPECT_EQ(FightDrumPanel::textureOf(c.level, static_cast<int>(m)), c.textures[m]);
        }
        // No price is set for the maximum level, so there the label's own text is the expected
        // value and the next check, that the price's parent is hidden, carries the case.
        EXPECT_EQ(s->CostLabel->text, c.level < 12 ? std::to_string(100 * c.level) : s->CostLabel->text);
        EXPECT_EQ(s->CostLabel->node().parent()->activeSelf(), c.level < 12);
    }
}

// Tries the gold check on both sides of the price, then the reply to an upgrade, then the maximum
// level, with one panel throughout.
TEST_F(DrumTest, AnUpgradeNeedsTheGoldAndItsAnswerPlacesTheDrumsAtTheirAnchors) {
    FightDrumPanel* s = openDrum();
    ASSERT_NE(s, nullptr);
    hand(drum(0, 3));
    EXPECT_EQ(s->CurrentGoldCost, 300);
    // One gold short of the 300 that level 3 costs: the press must give a tip and send nothing.
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{299});
    tap("FightDrum/Active/BtnUpgrade");
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(renderer.last().find("元宝不足!"), nullptr) << "the rising tip";
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{300});
    tap("FightDrum/Active/BtnUpgrade");
    const auto r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].id, 105);
    EXPECT_EQ(r[0].fields.value("type", -1), 1) << "gold equal to the price";

    // The reply to an upgrade lights the fourth star and moves the price on to row 4 of the list.
    hand(drum(1, 4));
    EXPECT_EQ(litStars(*s), 4);
    EXPECT_EQ(s->CostLabel->text, "400") << "priced from the held list";
    // Level 4 puts its first drum at anchor 1. After an upgrade reply model and press area share
    // the same point, unlike after a full answer, where the model is shifted.
    const auto anchor = s->Points[1]->localPosition();
    EXPECT_EQ(s->Drums[0]->localPosition(), anchor) << "an upgrade answer leaves out the offset";
    EXPECT_EQ(s->ClickableObjs[0]->localPosition(), anchor);

    // At the maximum level the price goes and the button sends nothing.
    hand(drum(1, 9));
    EXPECT_FALSE(s->CostLabel->node().parent()->activeSelf());
    // Far more gold than a level costs, so a press that sends nothing can be down to the level
    // alone.
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{100000});
    tap("FightDrum/Active/BtnUpgrade");
    EXPECT_TRUE(sent().empty());
}

// ---- the quiz rows

class QuizRowTest : public CommerceTest {};

TEST_F(QuizRowTest, TheRowsShowTheAnswersAndAChoiceSendsItAndClosesTheResultScreen) {
    // A stand-in for the fight result screen under its id.
    auto rows = com::oru::data::ScenePrefabManager::Instance().rows();
    // An existing row with this id is taken out first, so the added one is the single match. The
    // list edited here is a copy and takes effect when setRows() hands it back.
    std::erase_if(rows, [](const auto& row) { return row->Id() == screens::kFightResult; });
    rows.push_back(makeRow({screens::kFightResult, 3}));
    com::oru::data::ScenePrefabManager::Instance().setRows(rows);
    auto* result = sm->loadScene(screens::kFightResult);
    ASSERT_NE(result, nullptr);
    app->stepFrames(2);
    // The question view as the result screen's quiz template carries it.
    platform::Node& quiz = result->node().createChild("Quiz");
    platform::Node& list = quiz.createChild("Answers");
    auto& table = list.addComponent<platform::ui::Table>();
    auto& view = quiz.addComponent<com::oru::ai::QuestionView>();
    view.table = &table;
    view.prefabAnswer = "Prefabs/commerce/AnswerItem";
    auto q = std::make_shared<msg::QuestionResponse>();
    q->setQuestion_id(55);
    std::vector<std::shared_ptr<msg::Answer>> answers;
    // Answer i gets the icon 300 + i and the year 12 + i, so the two rows differ in every field
    // that is checked, and a swapped row would show.
    for (int i = 1; i <= 2; ++i) {
        auto a = std::make_shared<msg::Answer>();
        a->setAnswer_id(i);
        a->setAnswer_icon(300 + i);
        a->setAnswer_content("建安" + std::to_string(12 + i) + "年");
        a->setAnswer_award("铜钱+100");
        answers.push_back(a);
    }
    q->setAnswerList(std::make_shared<std::vector<std::shared_ptr<msg::Answer>>>(answers));
    view.setResponse(q);
    app->stepFrames(2);
    auto items = list.getComponentsInChildren<AnswerItem>(true);
    ASSERT_EQ(items.size(), 2u);
    // The index starts at 0 while answers count from 1, hence 13 and 301 in the expected values.
    // The award text was set above, yet its label must stay hidden in the rows.
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(items[i]->node().activeSelf());
        EXPECT_EQ(items[i]->labelDesc->text, "建安" + std::to_string(13 + i) + "年");
        EXPECT_FALSE(items[i]->labelAward->node().activeSelf());
        EXPECT_EQ(items[i]->spriteIcon->spriteName, std::to_string(301 + i));
        EXPECT_EQ(items[i]->spriteSplit->activeSelf(), i == 1) << "only the last row's divider";
    }
    // Row names are given when the rows are made, so the path is put together from the nodes
    // themselves.
    ASSERT_EQ(app->tap("UI Root/" + result->node().name() + "/Quiz/Answers/" + items[0]->node().name()), "");
    const auto r = sent();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].id, 71);
    // Compares the whole set of fields, so an extra one would fail as well as a wrong one. The
    // first row was pressed, hence answer_id 1.
    EXPECT_EQ(r[0].fields, platform::lang::Json::parse(R"({"questionType": 1, "question_id": 55, "answer_id": 1})"));
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kFightResult), nullptr);
}

// ---- the activity panel

// The award menu the panel makes from its template: it notes whom it reports to.
class AwardsStandIn : public platform::Component, public com::varn::manager::mainui::IAwardsView {
    TK_MESSAGES(AwardsStandIn, platform::Component) {}
    // Starts as null, so a menu that was made but not told whom to report to can be recognised.
    platform::Node* parnt = nullptr;
    void setParnt(platform::Node* parent) override { parnt = parent; }
};

// Does nothing when called; the test just needs a second listener whose address differs from the
// panel's.
class OtherUpdater : public com::varn::data::function::ILastFunctionUpdater {
public:
    void UpdateLastFunction(const FunctionItemPtr&) override {}
};

// The panel lives inside the daily screen and depends on three things outside it: the function
// table, the scene seam and the award list. SetUp() provides the first two, and the tests fill the
// award list themselves.
class ActivityPanelTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        FunctionManager::resetInstance();
        // The built-in function table, as the client ships it.
        FunctionManager::instance().setTextSource([] {
            std::ifstream in(TK_FUNCTIONS_JSON);
            return std::optional<std::string>(std::string(std::istreambuf_iterator<char>(in), {}));
        });
        // The seam gets a plain pointer to a member of this fixture, so TearDown() has to take it
        // out before the fixture goes away.
        com::varn::manager::mainui::MainHooks::sceneSeam.install(&scene);
        // The class name here and the one in the template below must be the same, as the template
        // finds its component by that name. Tests refer to the template as "test/Awards".
        app->classes().add<AwardsStandIn>("AwardsStandIn");
        app->writeAsset("templates/test/Awards.json", R"({"name": "Awards", "components": [{"class": "AwardsStandIn"}]})");
    }
    void TearDown() override {
        com::varn::manager::mainui::MainHooks::sceneSeam.reset();
        FunctionManager::resetInstance();
        CommerceTest::TearDown();
    }
    // The daily screen carries the panel.
    ActivityInfoScript* openPanel() {
        auto* s = open<DialySceneView>(screens::kDialySceneView);
        // Throws away the daily screen's opening request, which these tests do not look at.
        sent();
        auto* panel = s ? s->GetComponentView<ActivityInfoScript>() : nullptr;
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    com::varn::manager::mainui::ClientMainScene scene;
};

TEST_F(ActivityPanelTest, TheRowTakesTheFeatureEntriesAndAPressRunsItsEvent) {
    ActivityInfoScript* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    const auto entries = FunctionManager::instance().getFunctions(1);
    // Below three entries the loop would have too little to compare besides the award button.
    ASSERT_GE(entries.size(), 3u);
    for (std::size_t i = 0; i < entries.size() && i < panel->buttons.size(); ++i) {
        SCOPED_TRACE(i);
        auto* b = panel->buttons[i].get();
        // The award button is not filled from the function table, so the entry at its index has
        // nothing to match and is passed over.
        if (i == ActivityInfoScript::kAwardButton) continue;
        EXPECT_EQ(b->keyEvent, entries[i]->Event);
        EXPECT_EQ(b->node().getComponent<platform::ui::Sprite>()->spriteName, std::to_string(entries[i]->Icon));
    }
    EXPECT_FALSE(panel->buttons[1]->node().activeSelf()) << "no award pending";
    EXPECT_EQ(panel->awards(), nullptr);
    EXPECT_TRUE(panel->buttons[6]->node().activeSelf()) << "the last-function button";
    EXPECT_EQ(FunctionManager::instance().LastFunctionUpdater(), panel);

    // The first entry is the store.
    ASSERT_EQ(entries[0]->SceneId, screens::kShopView);
    tap("DialySceneView/Activity/ActivityInfo/Row/Button0");
    EXPECT_NE(sm->getSceneViewer(screens::kShopView), nullptr);
}

// The buttons shown stand side by side, without the award button's gap while no award waits,
// and with it in its place once one does.
TEST_F(ActivityPanelTest, TheShownButtonsCloseUpInTheirRow) {
    ActivityInfoScript* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Measures the distances between neighbouring shown buttons. Hidden ones are left out before
    // the distances are taken, so a hole where the award button would stand appears as one wider
    // step.
    auto steps = [&] {
        std::vector<float> xs;
        for (const auto& ref : panel->buttons)
            if (ref && ref->node().activeSelf()) xs.push_back(ref->node().localPosition().x);
        std::vector<float> out;
        for (std::size_t i = 1; i < xs.size(); ++i) out.push_back(xs[i] - xs[i - 1]);
        return out;
    };
    ASSERT_FALSE(panel->buttons[1]->node().activeSelf()) << "no award pending";
    const std::vector<float> closed = steps();
    ASSERT_GE(closed.size(), 2u);
    for (float step : closed) EXPECT_FLOAT_EQ(step, closed.front());
    GameCache::awards.push_back(std::make_shared<msg::AwardMenuResponse>());
    // The template has to be set before the reset, because the reset is what makes the menu from
    // it.
    panel->prefabAwards = "test/Awards";
    panel->resetAwardButton();
    ASSERT_TRUE(panel->buttons[1]->node().activeSelf());
    // The award button must stand one normal step after the first button, which pushes the later
    // buttons along by one place.
    EXPECT_FLOAT_EQ(panel->buttons[1]->node().localPosition().x - panel->buttons[0]->node().localPosition().x,
                    closed.front());
    // One more button shown means one more distance, and their equality proves that the row made
    // room instead of covering a button.
    EXPECT_EQ(steps().size(), closed.size() + 1);
    for (float step : steps()) EXPECT_FLOAT_EQ(step, closed.front());
    // The award list is static and outlives the screen, so it is emptied for the tests that
    // follow.
    GameCache::awards.clear();
}

TEST_F(ActivityPanelTest, PendingAwardsShowTheButtonWithTheMenuUnderItAndClosingLeavesOthersReports) {
    GameCache::awards.push_back(std::make_shared<msg::AwardMenuResponse>());
    auto* s = open<DialySceneView>(screens::kDialySceneView);
    ASSERT_NE(s, nullptr);
    auto* panel = s->GetComponentView<ActivityInfoScript>();
    ASSERT_NE(panel, nullptr);
    // The template names no menu of its own here; a stand-in one.
    panel->prefabAwards = "test/Awards";
    panel->resetAwardButton();
    EXPECT_TRUE(panel->buttons[1]->node().activeSelf());
    ASSERT_NE(panel->awards(), nullptr);
    // The menu hangs under the award button but reports to the panel's node, so its parent and its
    // receiver are two different nodes.
    EXPECT_EQ(panel->awards()->parent(), &panel->buttons[1]->node());
    EXPECT_EQ(panel->awards()->getComponent<AwardsStandIn>()->parnt, &panel->node());
    GameCache::awards.clear();
    // With no award left, the same call that made the menu has to remove it again and hide the
    // button.
    panel->resetAwardButton();
    EXPECT_FALSE(panel->buttons[1]->node().activeSelf());
    EXPECT_EQ(panel->awards(), nullptr);

    // Another listener took the reports after the panel: closing the panel leaves it.
    OtherUpdater other;
    FunctionManager::instance().setLastFunctionUpdater(&other);
    // Closing the screen must give up the panel's own registration only, and that one has already
    // been replaced by now.
    sm->RemoveScene(screens::kDialySceneView);
    app->stepFrames(2);
    EXPECT_EQ(FunctionManager::instance().LastFunctionUpdater(), &other);
    // The listener is a local object, so it is taken out before the test ends; otherwise the
    // manager would keep a pointer to an object that no longer exists.
    FunctionManager::instance().setLastFunctionUpdater(nullptr);
}

}  // namespace
}  // namespace tk::test
