// The military strategies and the amount picker: tabs and panels by series, the series change
// with its slide, level up against the knowledge points, the exchanges into the picker, the
// single-strategy updates, the detail popup and the help screen; the picker's line, slider and
// buy for knowledge and for the secret-manual store's offers, opened the way a player opens them.

#include "GeneralsFixture.h"

#include "commerce/CommerceClasses.h"
#include "commerce/ShopViewScript.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/HelpTables.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "game/FunctionNotify.h"
#include "generals/development/StrategyView.h"
#include "generals/development/TechniqueBuyView.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UISystem.h"
#include "protocol/account/Store.h"
#include "protocol/generals/Strategy.h"
#include "protocol/items/Bag.h"
#include "support/SentRequests.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::generals::StrategyDetailScript;
using com::varn::generals::StrategyHelpViewScript;
using com::varn::generals::StrategyViewScript;
using com::varn::generals::TechniqueBuyViewScript;

using Map = protocol::OrderedMap<std::uint8_t, std::int32_t>;

// Attribute id and amount pairs as the messages carry them. Ids must fit eight bits, and a
// repeated id keeps its last amount.
std::shared_ptr<Map> entries(std::vector<std::pair<int, int>> pairs) {
    auto m = std::make_shared<Map>();
    for (auto [k, v] : pairs) m->insert_or_assign(static_cast<std::uint8_t>(k), v);
    return m;
}

// A strategy with only its plain fields set. The attribute maps and the restraint list stay unset,
// so a test that needs them adds its own. It can be upgraded whatever its level unless the test
// says otherwise.
std::shared_ptr<msg::PlayerStrategyResponse> strategy(int id, int series, const std::string& name, int level = 1,
                                                      int consume = 100) {
    auto s = std::make_shared<msg::PlayerStrategyResponse>();
    s->setStrategy_id(id);
    s->setStrategy_name(name);
    s->setStrategy_type(static_cast<std::uint8_t>(series));
    s->setStrategy_level(static_cast<std::int16_t>(level));
    s->setConsume(consume);
    s->setIcon(4000 + id);
    s->setIsUpgrade(true);
    return s;
}

// The ratios are knowledge points given for one gold and for one token. An empty argument still
// makes a list with no entries, which the screen treats differently from having no cached list at
// all.
std::shared_ptr<msg::PlayerStrategyListResponse> strategies(std::vector<std::shared_ptr<msg::PlayerStrategyResponse>> list,
                                                            int goldRatio = 2, int tokenRatio = 10) {
    auto l = std::make_shared<msg::PlayerStrategyListResponse>();
    l->setListStrategy(std::make_shared<std::vector<std::shared_ptr<msg::PlayerStrategyResponse>>>(std::move(list)));
    l->setGold_ratio(goldRatio);
    l->setToken_ratio(tokenRatio);
    return l;
}

// Runs the screens on a real UISystem with a recording renderer and a fixed measurer, so taps go
// through the node paths a player would hit. Responses are fed in through the handlers, requests
// are read back from the queue, and tips are collected in a log.
class StrategyTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        // The secret-manual store test loads a commerce screen, so those classes are registered
        // before any scene is loaded.
        com::varn::commerce::registerCommerceClasses(app->classes());
        // Tips shown by the screens land in this log, where the tests read them.
        SceneManager::dialogQueueSeam.install(tips);
        app->app().setScreenSize(960, 640);
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, measurer, atlases);
        app->useUi(*ui);
        parser = &app->scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        // The chosen series and the strategy table are global state. Both are reset here and again
        // in TearDown, so a table read by one test, such as the broken one at the end, is not
        // carried into the next.
        StrategyViewScript::StrategyType = 0;
        com::varn::data::strategy::StrategyManager::instance().reset();
    }
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        // The UI was built on app->app(), so it goes before the base fixture tears down.
        ui.reset();
        PlayerManager::resetInstance();
        com::varn::data::strategy::StrategyManager::instance().reset();
        StrategyViewScript::StrategyType = 0;
        GeneralsTest::TearDown();
    }
    // Sets any player property, so it serves for gold and token as well as for knowledge points.
    static void points(Property p, std::int32_t v) { PlayerManager::instance().SetProperty(p, v); }
    // The path is relative to "UI Root/". The advance lets slides and popups finish, so a test
    // that looks at the middle of a slide must call app->tap itself. A failed ASSERT here leaves
    // only this helper, and the calling test goes on.
    void tap(const std::string& path) {
        ASSERT_EQ(app->tap("UI Root/" + path), "") << path;
        app->advance(1.0);
    }
    // Responses 127 and 126 as the dispatcher hands them on.
    void receive(std::shared_ptr<msg::PlayerStrategyListResponse> list) {
        // The handler is looked up by response number and called directly, with no bytes to parse.
        // The message type passed to receive picks between the list (127) and the single strategy
        // (126).
        com::varn::io::handlers::rows().at(127)(*parser, list);
        app->step();
    }
    void receive(std::shared_ptr<msg::PlayerStrategyResponse> one) {
        com::varn::io::handlers::rows().at(126)(*parser, one);
        app->step();
    }
    // GoogleTest's ASSERT macros need a void function, so this one only expects a screen and
    // callers must check the pointer before using it.
    StrategyViewScript* openStrategies() {
        auto* s = sm->loadScene<StrategyViewScript>(screens::kStrategyViewScript);
        EXPECT_NE(s, nullptr);
        app->advance(1.5);
        return s;
    }
    static std::vector<std::string> tabs(const StrategyViewScript& s) {
        std::vector<std::string> out;
        for (auto& l : s.labelStrategyTypeName) out.push_back(l->text);
        return out;
    }
    // The name each panel shows, "-" for a hidden one.
    static std::vector<std::string> panels(const StrategyViewScript& s) {
        std::vector<std::string> out;
        // Looks at the whole chain of parents, so a panel under a hidden node counts as hidden
        // too.
        for (auto& p : s.stragtes) out.push_back(p->node().activeInHierarchy() ? p->labelName->text : "-");
        return out;
    }
    // Takes the requests out of the queue, so each call gives only those sent since the call
    // before.
    std::vector<SentRequest> sent() { return drainRequests(queue); }
    // Null while the picker is not open, which is how the tests check that it stayed shut or has
    // closed.
    TechniqueBuyViewScript* picker() const { return sm->getSceneViewer<TechniqueBuyViewScript>(screens::kTechniqueBuyViewScript); }

    std::shared_ptr<MessageLog> tips = std::make_shared<MessageLog>();
    // The renderer, measurer and atlases are handed to the UI, and members are destroyed in
    // reverse order, so they must be declared before it.
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    com::varn::io::ResponseParser* parser = nullptr;
};

// Request 62 serves several purposes by type: 0 asks for the list, 1 levels up the strategy with
// the given id, and 4 exchanges an amount of stamina with the id left at 0.
SentRequest strategyRequest(int type, int id, int num) {
    return {62, {{"type", type}, {"strategy_id", id}, {"exchange_num", num}}};
}

// Nothing is cached, so opening sends one request for the list. The empty answer leaves four blank
// tabs and two hidden panels, and a tap on a tab then gives a tip and sends nothing more.
TEST_F(StrategyTest, WithoutAListTheScreenAsksAndAPlayerWithoutStrategiesSeesBlankTabs) {
    auto* s = openStrategies();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{strategyRequest(0, 0, 0)}));
    receive(strategies({}));
    EXPECT_EQ(tabs(*s), (std::vector<std::string>(4, "")));
    EXPECT_EQ(panels(*s), (std::vector<std::string>{"-", "-"}));
    for (int i = 1; i <= 4; ++i) tap("StrategyView/Tab" + std::to_string(i));
    EXPECT_EQ(tips->messages, std::vector<std::string>(4, "尚未学会军策"));
    EXPECT_TRUE(sent().empty());
}

// Tab n stands for series n - 1, so Tab2 is series 1 and Tab4 is series 3. Three strategies are of
// series 1 but there are two panels, so the third, "离间", is not shown.
TEST_F(StrategyTest, TabsShowOwnedSeriesAndTheChosenSeriesFillsTwoPanelsThenSlidesToAnother) {
    StrategyViewScript::StrategyType = 1;
    // A series beyond the four tabs names no tab.
    GameCache::playerStrategy = strategies({strategy(1, 1, "空城"), strategy(2, 3, "八阵"), strategy(8, 7, "奇门"),
                                            strategy(3, 1, "连环"), strategy(4, 1, "离间")});
    auto* s = openStrategies();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(sent().empty()) << "the cached list is drawn";
    // Tab names are written downwards, one character to a line.
    EXPECT_EQ(tabs(*s), (std::vector<std::string>{"", "计\n谋\n系", "", "幻\n术\n系"}));
    EXPECT_EQ(panels(*s), (std::vector<std::string>{"空城", "连环"})) << "the first two of the series in list order";

    tap("StrategyView/Tab1");
    tap("StrategyView/Tab2");
    EXPECT_EQ(StrategyViewScript::StrategyType, 1) << "a series not owned, and the chosen one, change nothing";

    // Tapped without the helper, whose advance of 1.0 would run past the moment when the panels
    // are out.
    ASSERT_EQ(app->tap("UI Root/StrategyView/Tab4"), "");
    EXPECT_EQ(StrategyViewScript::StrategyType, 3);
    app->advance(0.25);
    EXPECT_EQ(panels(*s), (std::vector<std::string>{"八阵", "-"})) << "redrawn when the panels have slid out";
    // The tabs' slides call back too: each one ending redraws the panels again.
    GameCache::playerStrategy = strategies({strategy(9, 3, "新")});
    // The cached list was swapped while the slide was running, so "新" can only appear if a later
    // redraw reads the cache again.
    app->advance(1.5);
    EXPECT_EQ(panels(*s), (std::vector<std::string>{"新", "-"}));
    auto* slide = s->tStrategy.get();
    EXPECT_EQ(slide->factor(), 1.0f) << "slid back in";
    EXPECT_EQ(slide->methodKind(), platform::tween::Method::BounceIn);
}

// Positive effects are written as our side's and negative ones as the enemy's: {1, 10} gives
// "我方+10武力" and {2, -5} gives "敌方-5智力". The second strategy has no restraint list and cannot be
// upgraded, so its icon and its upgrade button are hidden.
TEST_F(StrategyTest, APanelShowsEffectsRestraintsAndLevel) {
    auto s1 = strategy(1, 0, "锋矢", 3);
    s1->setAttributeMap(entries({{1, 10}, {2, -5}}));
    s1->setSubjoinAttributeMap(entries({{3, 8}}));
    auto group = std::make_shared<msg::StrategyRestrainResponse>();
    group->setIcon(77);
    group->setStrategy_group_name("鹤翼");
    s1->setRestrainList(std::make_shared<std::vector<std::shared_ptr<msg::StrategyRestrainResponse>>>(
        std::vector<std::shared_ptr<msg::StrategyRestrainResponse>>{group}));
    auto s2 = strategy(2, 0, "方圆", 1);
    s2->setIsUpgrade(false);
    s2->setSubjoinAttributeMap(entries({{1, 4}, {2, -2}}));
    GameCache::playerStrategy = strategies({s1, s2});
    auto* s = openStrategies();
    ASSERT_NE(s, nullptr);
    auto& first = *s->stragtes[0];
    auto& second = *s->stragtes[1];
    EXPECT_EQ(first.labelAttributeInfo->text, "我方+10武力\n敌方-5智力\n");
    EXPECT_EQ(first.labelSubjoin->text, "克制达成，统帅+8");
    // With several bonuses each one is followed by a comma, the last included; a single bonus, as
    // in the line above, has none.
    EXPECT_EQ(second.labelSubjoin->text, "克制达成，武力+4,智力-2,");
    EXPECT_EQ(first.labelLv->text, "3级");
    // The sprite name is the icon number as text, here 4000 + id 1.
    EXPECT_EQ(first.spriteIcon->spriteName, "4001");
    EXPECT_TRUE(first.objUpLv->activeSelf());
    EXPECT_FALSE(second.objUpLv->activeSelf());
    EXPECT_TRUE(first.spriteIconK1->node().activeSelf());
    EXPECT_EQ(first.spriteIconK1->spriteName, "77");
    EXPECT_EQ(first.labelNameK1->text, "鹤翼");
    // Only one restraint group was given, so the second slot stays hidden.
    EXPECT_FALSE(first.spriteIconK2->node().activeSelf());
    EXPECT_FALSE(second.spriteIconK1->node().activeSelf());
    // The guide hook sits on the panel's own node, and its id is set when the panel is filled or
    // built.
    auto* hook = first.node().getComponent<com::varn::manager::guide::FunctionNotify>();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->FunctionId(), 60216001);
}

// The upgrade costs 120. With no points property set, the tap does nothing at all; 100 gives the
// tip; exactly 120 is enough and sends the request.
TEST_F(StrategyTest, LevelUpNeedsTheKnowledgePointsItCosts) {
    GameCache::playerStrategy = strategies({strategy(5, 0, "锋矢", 2, 120)});
    ASSERT_NE(openStrategies(), nullptr);
    struct Case {
        std::optional<std::int32_t> points;
        std::vector<std::string> tips;
        std::vector<SentRequest> sent;
    };
    // The unset case must come first, because once the points are set they stay set for the cases
    // after it.
    for (const Case& c : {Case{std::nullopt, {}, {}}, Case{100, {"知识点不够，无法升级"}, {}},
                          Case{120, {}, {strategyRequest(1, 5, 0)}}}) {
        if (c.points) points(Property::technique, *c.points);
        tips->messages.clear();
        tap("StrategyView/Panels/Panel0/BtnUp");
        // The -1 only labels the unset case in a failure message.
        EXPECT_EQ(tips->messages, c.tips) << c.points.value_or(-1);
        EXPECT_EQ(sent(), c.sent) << c.points.value_or(-1);
    }
}

// Panel 0 never filled takes the arriving strategy whatever its series; from then on a single
// strategy only replaces the panel that shows it.
TEST_F(StrategyTest, SingleStrategyUpdatesFillAnEmptyFirstPanelThenReplaceTheirOwn) {
    // The fixture chose series 0 and this strategy is of series 2, so both panels start hidden.
    GameCache::playerStrategy = strategies({strategy(1, 2, "远交")});
    auto* s = openStrategies();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(panels(*s), (std::vector<std::string>{"-", "-"}));
    receive(strategy(1, 2, "远交", 2));
    EXPECT_EQ(panels(*s), (std::vector<std::string>{"远交", "-"})) << "another series, yet panel 0 was empty";
    // This one is of the chosen series, yet the panel is already taken by strategy 1 and keeps it.
    receive(strategy(7, 0, "鱼鳞"));
    EXPECT_EQ(panels(*s), (std::vector<std::string>{"远交", "-"})) << "no panel shows it";
    receive(strategy(1, 2, "远交", 4));
    EXPECT_EQ(s->stragtes[0]->labelLv->text, "4级");
    // Two entries: strategy 7 was added, while the updates to strategy 1 replaced it in place at
    // index 0, taking its level from 1 to 2 and then 4.
    ASSERT_EQ(GameCache::playerStrategy->ListStrategy()->size(), 2u);
    EXPECT_EQ((*GameCache::playerStrategy->ListStrategy())[0]->Strategy_level(), 4) << "the cache was patched";
}

// Covers both ways the label can change: points altered while the screen is hidden show once it is
// active again, and points altered while it is visible show at once, with no frame stepped in
// between.
TEST_F(StrategyTest, TheKnowledgePointsFollowThePlayerWhenTheScreenIsShownAgain) {
    GameCache::playerStrategy = strategies({});
    points(Property::technique, 30);
    auto* s = openStrategies();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->labelTechnique->text, "30");
    s->node().setActive(false);
    points(Property::technique, 45);
    s->node().setActive(true);
    EXPECT_EQ(s->labelTechnique->text, "45");
    points(Property::technique, 60);
    EXPECT_EQ(s->labelTechnique->text, "60");
}

// An empty purse is answered with a tip that names the missing currency, and the picker stays
// shut.
TEST_F(StrategyTest, TheExchangesCheckThePurseAndTheList) {
    points(Property::gold, 0);
    points(Property::token, 0);
    GameCache::playerStrategy = strategies({});
    ASSERT_NE(openStrategies(), nullptr);
    tap("StrategyView/BtnGold");
    tap("StrategyView/BtnToken");
    EXPECT_EQ(tips->messages, (std::vector<std::string>{"元宝不足，无法兑换", "体力不足，无法兑换"}));
    EXPECT_EQ(picker(), nullptr);

    // Before the list (and so its ratios) has come, the picker does not open.
    GameCache::playerStrategy.reset();
    // With gold in the purse the first check passes, so the missing list is all that keeps the
    // picker from opening.
    points(Property::gold, 50);
    tap("StrategyView/BtnGold");
    EXPECT_EQ(picker(), nullptr);
}

// The slider's value is a share of what the player owns. A quarter of 120 stamina is 30, and at 10
// points each that buys 300.
TEST_F(StrategyTest, StaminaBoughtThroughTheSliderAndGoldWithItsOwnLine) {
    points(Property::token, 120);
    points(Property::gold, 7);
    GameCache::playerStrategy = strategies({}, 2, 10);
    ASSERT_NE(openStrategies(), nullptr);
    tap("StrategyView/BtnToken");
    auto* p = picker();
    ASSERT_NE(p, nullptr);
    // The picker's type is also the type sent in the request below.
    EXPECT_EQ(p->ButType(), 4);
    p->slider->setValue(0.25f);
    EXPECT_EQ(p->labelInfo->text, "花费[e2e2e2]30[-]体力，购买[71c800]300[-]知识");
    tap("TechniqueBuy/BtnMax");
    EXPECT_EQ(p->techniqueNum, 120);
    // Moved back from the maximum, so the request must carry the current 30 and not the 120 set by
    // the button.
    p->slider->setValue(0.25f);
    tap("TechniqueBuy/BtnBuy");
    EXPECT_EQ(sent(), (std::vector<SentRequest>{strategyRequest(4, 0, 30)}));
    app->advance(1);
    EXPECT_EQ(picker(), nullptr) << "closed after the buy";

    tap("StrategyView/BtnGold");
    // The first picker has closed, so the pointer is fetched again for the new one.
    p = picker();
    ASSERT_NE(p, nullptr);
    // 0.999 of 7 gold is 6.993, which becomes 6, and at 2 points each that buys 12.
    p->slider->setValue(0.999f);
    EXPECT_EQ(p->techniqueNum, 6) << "the fraction is dropped";
    EXPECT_EQ(p->labelInfo->text, "花费[e2e2e2]6[-]元宝，购买[71c800]12[-]知识");
}

// The slider is never touched, so the amount is still 0 when the buy button is tapped. The picker
// does not stop it: the request goes out with 0.
TEST_F(StrategyTest, AnAmountOfZeroIsSentAndClosesThePicker) {
    points(Property::token, 120);
    GameCache::playerStrategy = strategies({});
    ASSERT_NE(openStrategies(), nullptr);
    tap("StrategyView/BtnToken");
    ASSERT_NE(picker(), nullptr);
    tap("TechniqueBuy/BtnBuy");
    EXPECT_EQ(sent(), (std::vector<SentRequest>{strategyRequest(4, 0, 0)})) << "the server decides";
    app->advance(1);
    EXPECT_EQ(picker(), nullptr);
}

// 300000000 stamina at 10 points each is 3000000000, above the 32-bit signed limit of 2147483647,
// so the product has to be worked out in a wider type to be shown whole.
TEST_F(StrategyTest, ALargeExchangeShowsItsWholeProduct) {
    points(Property::token, 300000000);
    GameCache::playerStrategy = strategies({}, 2, 10);
    ASSERT_NE(openStrategies(), nullptr);
    tap("StrategyView/BtnToken");
    ASSERT_NE(picker(), nullptr);
    tap("TechniqueBuy/BtnMax");
    EXPECT_EQ(picker()->labelInfo->text, "花费[e2e2e2]300000000[-]体力，购买[71c800]3000000000[-]知识");
}

// The same picker, opened from a store offer: title and line then name the goods, and the buy goes
// out as request 59 with the offer's instance id instead of request 62.
TEST_F(StrategyTest, TheSecretManualStoreExchangesAnOfferThroughTheSlider) {
    auto* store = sm->loadScene<com::varn::commerce::ShopCheatsViewScript>(screens::kShop);
    ASSERT_NE(store, nullptr);
    app->stepFrames(2);
    // Throws away whatever opening the store has sent, so the last check sees the purchase alone.
    sent();
    auto offer = std::make_shared<msg::StoreResponse>();
    offer->setInstanceID(88);
    // One unit costs 3, so the 100 units that the maximum button picks below cost 300.
    offer->setConsume(3);
    offer->setConsume_type(2);
    auto detail = std::make_shared<msg::ItemDetailResponse>();
    detail->setGoodsName("兵法残卷");
    offer->setItemDetail(detail);
    auto list = std::make_shared<msg::StoreListResponse>();
    list->setList_type(4);
    list->setListStore(std::make_shared<std::vector<std::shared_ptr<msg::StoreResponse>>>(
        std::vector<std::shared_ptr<msg::StoreResponse>>{offer}));
    store->setResponse(list);
    // Gives the grid time to build the row whose button is tapped next.
    app->advance(0.5);
    tap("BagShopCheats/Items/Grid/Item0/BtnBuy");
    auto* p = picker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->labelTitle->text, "兵法残卷兑换");
    tap("TechniqueBuy/BtnMax");
    EXPECT_EQ(p->labelInfo->text, "花费[e2e2e2]300[-]丹方，兑换[71c800]100[-]兵法残卷");
    tap("TechniqueBuy/BtnBuy");
    // The type is 2, the same as the offer's consume type, and not the list's type of 4.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{59, {{"type", 2}, {"instanceID", 88}, {"num", 100}}}}));
}

// The popup reads the upgrade maps, so it shows what the next level would give. The plain
// attribute maps are left unset here, which means the expected texts cannot have come from them.
TEST_F(StrategyTest, TheDetailPopupShowsTheNextLevel) {
    auto s1 = strategy(1, 0, "锋矢", 3, 150);
    s1->setUpgradeAttributeMap(entries({{1, 12}, {2, -6}}));
    s1->setUpgradeSubjoinAttributeMap(entries({{3, 9}}));
    GameCache::playerStrategy = strategies({s1, strategy(2, 0, "方圆", 9)});
    ASSERT_NE(openStrategies(), nullptr);
    tap("StrategyView/Panels/Panel0/BtnDetail");
    auto* d = sm->getSceneViewer<StrategyDetailScript>(screens::kStrategyDetailScript);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->labelName->text, "锋矢");
    EXPECT_EQ(d->labelLv->text, "3级");
    EXPECT_EQ(d->labelXiaoHao->text, "升级需要消耗知识：150");
    // Unlike on the panel, the amounts carry no words for our side or the enemy's.
    EXPECT_EQ(d->labelAttribute->text, "+12武力\n-6智力\n");
    EXPECT_EQ(d->labelInfo->text, "克制达成，统帅+9");
    EXPECT_EQ(d->labelLvInfo->text, "");
    // The first popup is closed and given time to go before the other panel is tapped.
    d->OnBack();
    app->advance(1);

    tap("StrategyView/Panels/Panel1/BtnDetail");
    d = sm->getSceneViewer<StrategyDetailScript>(screens::kStrategyDetailScript);
    ASSERT_NE(d, nullptr);
    // The second strategy is at level 9 and has no upgrade maps, so the popup shows this fixed
    // text in place of attributes.
    EXPECT_EQ(d->labelLvInfo->text, com::oru::data::ConstDict::Instance().Get(50021));
    // Without this check, a missing text would leave both sides of the comparison above empty and
    // still equal.
    EXPECT_FALSE(d->labelLvInfo->text.empty());
    EXPECT_EQ(d->labelAttribute->text, "");
}

// The help screen builds one row for each entry of the strategy table, and tapping a row swaps the
// list for that entry's text.
TEST_F(StrategyTest, TheHelpScreenListsTheTableAndShowsOneText) {
    GameCache::playerStrategy = strategies({});
    ASSERT_NE(openStrategies(), nullptr);
    tap("StrategyView/BtnHelp");
    auto* help = sm->getSceneViewer<StrategyHelpViewScript>(screens::kStrategyHelpViewScript);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(StrategyHelpViewScript::Instance(), help);
    auto rows = com::varn::data::strategy::StrategyManager::instance().Items();
    // The second row is used below, so the table must hold at least two entries.
    ASSERT_TRUE(rows && rows->size() >= 2);
    ASSERT_EQ(help->rows().size(), rows->size());
    EXPECT_EQ(help->rows()[1]->mLblTitle->text, (*rows)[1]->title);
    // The second item is tapped, not the first, so a screen that showed the first text whatever
    // was tapped would fail.
    tap("StrategyHelp/List/Rows/Grid/Item1/BtnDetails");
    EXPECT_FALSE(help->mStrategyList->activeSelf());
    EXPECT_EQ(help->mLblContent->text, (*rows)[1]->content);
    tap("StrategyHelp/Content/BtnList");
    EXPECT_TRUE(help->mStrategyList->activeSelf());
    EXPECT_FALSE(help->mStrategyContent->activeSelf());
    help->OnBack();
    app->advance(1);
    // The static check turns false only after the closing has had time to run.
    EXPECT_FALSE(StrategyHelpViewScript::Exit());
}

TEST_F(StrategyTest, AHelpTableThatDoesNotLoadLeavesTheHelpScreenEmpty) {
    // Written before the screen loads, because the table is read from this asset. The fixture has
    // reset the manager, so no table loaded earlier can stand in for it.
    app->writeAsset("json/Strategy.json", R"({"version": "2", "items": [{"id": "one"}]})");
    auto* help = sm->loadScene<StrategyHelpViewScript>(screens::kStrategyHelpViewScript);
    ASSERT_NE(help, nullptr);
    app->stepFrames(2);
    // The broken entry yields no rows, and the screen still opens on its list side.
    EXPECT_TRUE(help->rows().empty());
    EXPECT_TRUE(help->mStrategyList->activeSelf());
}

}  // namespace
}  // namespace tk::test
