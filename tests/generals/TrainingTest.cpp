// The training ground and its general choice: opened from the function table, the slot list on
// the screen (closed, open, training, cooling), slot updates, the upgrade view, the slot
// operations and the choice screen's drill places and start, each request read back from the
// wire.

#include "GeneralsFixture.h"

#include <fstream>

#include "data/cache/PlayerManager.h"
#include "dispatch/Handlers.h"
#include "framework/SecondUpdater.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UISystem.h"
#include "framework/dialog/DialogClasses.h"
#include "framework/dialog/DialogManager.h"
#include "framework/Utils.h"
#include "generals/TrainView.h"
#include "platform/tween/Tweens.h"
#include "protocol/generals/Training.h"

namespace tk::test {
namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::generals::TrainItemView;
using com::varn::generals::TrainSelectView;
using com::varn::generals::TrainView;
using com::varn::messages::PlayerTrainCaoDianResponse;
using com::varn::messages::PlayerTrainListResponse;
using com::varn::messages::PlayerTrainResponse;

// Filled by position in the tests, so the order of the fields matters: {0, 3, 1, 3600} is site 0
// at level 3 with general 1 and an hour of cool-down. Site and level have no default and must be
// given. General 0 means that nobody trains there, and lit is an index into places, with -1 for
// none lit.
struct Slot {
    int site, lvl, general = 0, cd = 0;
    std::vector<std::pair<std::string, int>> places = {};
    int lit = -1;
};

std::shared_ptr<PlayerTrainResponse> slot(const Slot& s) {
    auto r = std::make_shared<PlayerTrainResponse>();
    r->setSite(static_cast<std::uint8_t>(s.site));
    r->setLvl(static_cast<std::uint8_t>(s.lvl));
    r->setGeneral_id(s.general);
    r->setCd_time(s.cd);
    // Without places the list stays unset instead of being sent empty. The choice screen's test
    // depends on this: an update with no list must keep the places that the screen already has.
    if (!s.places.empty()) {
        auto list = std::make_shared<std::vector<std::shared_ptr<PlayerTrainCaoDianResponse>>>();
        for (std::size_t i = 0; i < s.places.size(); ++i) {
            auto p = std::make_shared<PlayerTrainCaoDianResponse>();
            // A place is numbered by its position from 0, and lit uses the same count. The cast of
            // i to int lets the default of -1 match no place.
            p->setSite(static_cast<std::uint8_t>(i));
            p->setName(s.places[i].first);
            p->setNumber(s.places[i].second);
            p->setIs_light(static_cast<int>(i) == s.lit);
            list->push_back(p);
        }
        r->setCaoDianList(list);
    }
    return r;
}

// Rows keep the order and the duplicates they are given, so a test can send two rows for one site
// and see which of them holds.
std::shared_ptr<PlayerTrainListResponse> slotList(const std::vector<Slot>& slots, int type = 0) {
    auto r = std::make_shared<PlayerTrainListResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<PlayerTrainResponse>>>();
    for (const auto& s : slots) list->push_back(slot(s));
    r->setPlayerTrainList(list);
    r->setType(static_cast<std::uint8_t>(type));
    return r;
}

// The prices are picked for the label, which counts in units of 万 (10000) and drops the rest:
// 25000 reads as 2万 and 120000 as 12万.
const std::vector<std::pair<std::string, int>> kPlaces = {{"校场", 800}, {"演武堂", 25000}, {"点将台", 120000}};

class TrainingTest : public GeneralsTest {
protected:
    // The base set-up runs first, since everything after it needs the app. The UI system comes
    // before the first tap, and the text source before the first OnFunction.
    void SetUp() override {
        GeneralsTest::SetUp();
        com::varn::manager::dialog::registerDialogClasses(app->classes());
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        // The map of training generals is static and outlives a screen, so an entry left by one
        // test would hide a general from the next test's choice list. It is cleared both here and
        // in TearDown.
        TrainView::GeneralIds().clear();
        // Taps as a player's.
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, measurer, atlases);
        app->useUi(*ui);
        // The function table as the client ships it.
        com::varn::data::function::FunctionManager::instance().setTextSource([] {
            // The file is read anew whenever the text is asked for. If it can't be opened the
            // result is an empty text, not an empty optional.
            std::ifstream in(TK_FUNCTIONS_JSON);
            return std::optional<std::string>(std::string(std::istreambuf_iterator<char>(in), {}));
        });
    }
    // The UI system goes first because it was built on the app and on the fixture's renderer,
    // measurer and atlases. The singletons are reset before the base class takes its own state
    // down.
    void TearDown() override {
        ui.reset();
        TrainView::GeneralIds().clear();
        PlayerManager::resetInstance();
        com::varn::manager::dialog::DialogManager::reset();
        GeneralsTest::TearDown();
    }
    // The training ground from its row of the built-in function table.
    TrainView* open() {
        // The count, the player's level and the roster are set before the screen opens, so that
        // its first drawing already has them. Level 30 is also the limit against which the choice
        // screen checks a general.
        PlayerManager::instance().SetProperty(Property::train_num, std::int32_t{7});
        PlayerManager::instance().SetProperty(Property::playerLevel, std::int32_t{30});
        roster({general(1, 0, "关羽"), general(2, 1, "张飞"), general(3, 255, "赵云")});
        com::varn::data::function::FunctionManager::instance().OnFunction(screens::kTrain);
        auto* screen = dynamic_cast<TrainView*>(sm->getSceneViewer(screens::kTrain));
        // A function that returns a value can't use ASSERT, so a wrong or absent screen is only
        // reported here and comes back as null. Each caller has to stop on null itself.
        EXPECT_NE(screen, nullptr);
        app->stepFrames(2);
        return screen;
    }
    // Hands a finished response object straight to the handler for message 53, the whole slot
    // list. No bytes are parsed on the way in.
    void receiveList(std::shared_ptr<PlayerTrainListResponse> list) {
        com::varn::io::handlers::rows().at(53)(*parser, list);
        app->stepFrames(30);  // the opening slides end
    }
    // Message 52 carries a single slot. The default of 30 frames lets a slide end; pass 0 to look
    // at the slot before any frame has run, when a short countdown can't have moved yet.
    void receive(const Slot& s, int frames = 30) {
        com::varn::io::handlers::rows().at(52)(*parser, slot(s));
        app->stepFrames(frames);
    }
    // Gives the general ids of the active cards in list order. Null entries and inactive cards are
    // skipped, so the result is what the player could pick from.
    static std::vector<int> visible(const GeneralsListScript& list) {
        std::vector<int> out;
        for (auto& c : list.listItems())
            if (c && c->node().activeSelf()) out.push_back(c->getRobotGeneralId());
        return out;
    }
    // Reads the node's own flag and not that of its parents. A null reference counts as hidden.
    static bool shown(const platform::NodeRef& n) { return n && n->activeSelf(); }
    // Turns each sent message into {type, site, general_id}, with -1 for a field that is absent,
    // and checks on the way that it is message 35. Pass it sent(), which hands over what has gone
    // out since its last call; a bare sent() therefore drops earlier requests from the next check.
    static std::vector<std::vector<int>> trainRequests(const std::vector<std::pair<int, nlohmann::json>>& sent) {
        std::vector<std::vector<int>> out;
        for (const auto& [id, f] : sent) {
            EXPECT_EQ(id, 35);
            out.push_back({f.value("type", -1), f.value("site", -1), f.value("general_id", -1)});
        }
        return out;
    }
    std::size_t slotWidgets(TrainView& screen) {
        std::size_t n = 0;
        // A std::function held by reference lets the lambda call itself. The walk also enters
        // hidden nodes, so a slot widget left over from an earlier list is counted even when it
        // can't be seen.
        std::function<void(platform::Node&)> walk = [&](platform::Node& node) {
            if (node.getComponent<TrainItemView>()) ++n;
            for (std::size_t i = 0; i < node.childCount(); ++i) walk(*node.child(i));
        };
        walk(screen.node());
        return n;
    }
    com::varn::io::ResponseParser* parser = nullptr;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    // Made in SetUp, once the app exists. It is declared after the renderer, measurer and atlases
    // it refers to, so it would also be destroyed before them.
    std::unique_ptr<platform::ui::UISystem> ui;
};

TEST_F(TrainingTest, OpensFromItsFunctionAndDrawsTheSixSlotsOfTheList) {
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    // Opening the screen sends one request of type 0 with no site and no general: the call for the
    // slot list.
    EXPECT_EQ(trainRequests(sent()), (std::vector<std::vector<int>>{{0, 0, 0}}));
    EXPECT_EQ(screen->labelTrainNums->text, "7");

    // Site 0 trains general 1 with a cool-down; site 2 is open and empty at level 9; site 3 is
    // listed closed; a site beyond the six is left out, and a second row for site 2 replaces the
    // first.
    receiveList(slotList({{0, 3, 1, 3600}, {2, 9}, {3, 0}, {7, 4, 3}, {2, 9, 2}}));
    const auto& items = screen->items();
    // All six sites get a widget, also 1, 4 and 5, for which the list has no row.
    for (std::size_t site = 0; site < 6; ++site) {
        ASSERT_NE(items[site].get(), nullptr) << site;
        EXPECT_EQ(items[site]->Site(), site);
    }
    // Sites 1, 4 and 5 have no row and site 3 has level 0; both cases count as closed. The slide
    // moves the widget's parent, so the position is read there, and a closed slot still stands at
    // the start of its slide.
    for (std::size_t site : {1, 3, 4, 5}) {
        EXPECT_TRUE(shown(items[site]->closeGroup)) << site;
        EXPECT_FALSE(shown(items[site]->openGroup)) << site;
        EXPECT_EQ(items[site]->node().parent()->localPosition(), screen->trainPositions[site]->from) << site;
    }
    // This reference is good only until the next list arrives, which replaces the widgets.
    TrainItemView& training = *items[0];
    EXPECT_FALSE(shown(training.closeGroup));
    EXPECT_TRUE(shown(training.openGroup));
    EXPECT_EQ(training.node().parent()->localPosition(), screen->trainPositions[0]->to) << "slid to its open place";
    // The number in the path is 200006 plus the level: level 3 gives 200009, and further down
    // level 9 gives 200015 and level 1 gives 200007.
    EXPECT_EQ(training.textureBuilding->texturePath, "Ui/200009");
    EXPECT_EQ(training.textureBuilding->shader, "Unlit/Transparent Colored ETCHalf");
    EXPECT_TRUE(shown(training.generalGroup));
    EXPECT_TRUE(shown(training.cdGroup));
    // 3600 seconds read as 01:00:00, but one second may pass during the frames stepped after the
    // list, so the next value is accepted too.
    EXPECT_TRUE(training.labelCd->text == "01:00:00" || training.labelCd->text == "00:59:59") << training.labelCd->text;
    EXPECT_EQ(items[2]->textureBuilding->texturePath, "Ui/200015");
    EXPECT_TRUE(shown(items[2]->generalGroup)) << "the later row for site 2 holds";
    // The map goes from site to general and holds only the occupied slots. General 3 came with
    // site 7, which is left out, so it must not be listed as training.
    EXPECT_EQ(TrainView::GeneralIds(), (std::map<std::uint8_t, std::int32_t>{{0, 1}, {2, 2}}));

    // A new list replaces the slots; the earlier ones go, and stop ticking with them.
    auto* ticker = sm->SecondUpdater();
    receiveList(slotList({{1, 2}}));
    // Six and not twelve: the widgets of the first list have left the tree.
    EXPECT_EQ(slotWidgets(*screen), 6u);
    for (auto* u : ticker->updaters()) EXPECT_EQ(dynamic_cast<TrainItemView*>(u), nullptr) << "no cool-down left";
    // The only row has no general, so the map must be emptied and rebuilt from the new list, not
    // merged with the old one.
    EXPECT_TRUE(TrainView::GeneralIds().empty());
    EXPECT_TRUE(shown(screen->items()[1]->openGroup));

    // Levels just outside the range of buildings give an empty path; the sum used for the other
    // levels would give 200006 and 200017.
    for (int level : {0, 11})
        EXPECT_EQ(TrainItemView::buildingTexturePath(level), "") << level;
}

TEST_F(TrainingTest, CountdownSlotUpdatesAndTheUpgradeView) {
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    // Three open slots for three cases: site 0 idle at level 3, site 1 at level 9, where no
    // upgrade is shown, and site 2 at level 8, the highest that shows one, with general 2 in it.
    receiveList(slotList({{0, 3}, {1, 9}, {2, 8, 2}}));
    sent();
    // An open slot redraws at once: a cool-down of one second shows one, then zero, then goes.
    receive({0, 3, 0, 1}, 0);
    TrainItemView& cooling = *screen->items()[0];
    auto* ticker = sm->SecondUpdater();
    // Looks for this very widget among the updaters by its address, to tell whether it still gets
    // its call each second.
    auto ticking = [&](TrainItemView& item) {
        const auto& u = ticker->updaters();
        return std::find(u.begin(), u.end(), &item) != u.end();
    };
    EXPECT_TRUE(ticking(cooling));
    EXPECT_EQ(cooling.labelCd->text, "00:00:01");
    cooling.OnActivate();
    EXPECT_EQ(sm->getSceneViewer(screens::kTrainSelect), nullptr) << "a cooling slot opens nothing";
    // The seconds are played by hand, one call each, so the steps 1, 0 and gone don't depend on
    // frame time.
    cooling.OnUpdate();
    EXPECT_EQ(cooling.labelCd->text, "00:00:00");
    EXPECT_TRUE(shown(cooling.cdGroup)) << "zero stays for a second";
    cooling.OnUpdate();
    EXPECT_FALSE(shown(cooling.cdGroup));
    EXPECT_FALSE(ticking(cooling));
    cooling.OnActivate();
    EXPECT_NE(sm->getSceneViewer(screens::kTrainSelect), nullptr) << "the cool-down is over";
    // The choice screen is closed again so that the slot updates below reach the training ground
    // alone.
    sm->getSceneViewer(screens::kTrainSelect)->OnBack();
    app->stepFrames(3);

    // The upgrade view: open slots of level 1 to 8 show their upgrade, the others keep their look.
    screen->OnUpgrade();
    EXPECT_EQ(screen->labelUpgrade->text, "完成");
    EXPECT_TRUE(shown(cooling.upgradeGroup));
    EXPECT_EQ(cooling.labelUpgradeDesc->text, "升级3级→4级");
    TrainItemView& top = *screen->items()[1];
    EXPECT_FALSE(shown(top.upgradeGroup));
    TrainItemView& training = *screen->items()[2];
    EXPECT_TRUE(shown(training.upgradeGroup));
    EXPECT_FALSE(shown(training.generalGroup));
    EXPECT_TRUE(shown(screen->items()[3]->closeGroup));

    // A slot update brings the normal view back; a closed slot that opens slides first.
    receive({4, 1});
    EXPECT_FALSE(screen->isUpgradeState());
    EXPECT_EQ(screen->labelUpgrade->text, "升级");
    EXPECT_FALSE(shown(cooling.upgradeGroup));
    EXPECT_TRUE(shown(training.generalGroup));
    TrainItemView& opened = *screen->items()[4];
    EXPECT_TRUE(shown(opened.openGroup));
    EXPECT_EQ(opened.node().parent()->localPosition(), screen->trainPositions[4]->to);
    EXPECT_EQ(opened.textureBuilding->texturePath, "Ui/200007");

    // A new slot list draws every slot afresh and leaves the view and its caption as they
    // were: the caption still says what the next tap does.
    screen->OnUpgrade();
    ASSERT_EQ(screen->labelUpgrade->text, "完成");
    // From here on the widgets are fetched through items() again, since the references taken above
    // belong to the list that has just been replaced.
    receiveList(slotList({{0, 3}, {1, 9}, {2, 8, 2}, {4, 1}}));
    EXPECT_TRUE(screen->isUpgradeState());
    EXPECT_EQ(screen->labelUpgrade->text, "完成");
    // The new widgets start in the normal look although the view's state is still on. The tap
    // below switches the state off, and look, state and caption agree again.
    EXPECT_FALSE(shown(screen->items()[0]->upgradeGroup));
    ASSERT_EQ(app->tap("UI Root/Train/BtnUpgrade"), "");
    EXPECT_FALSE(screen->isUpgradeState());
    EXPECT_EQ(screen->labelUpgrade->text, "升级");
    EXPECT_FALSE(shown(screen->items()[0]->upgradeGroup));
    sent();

    // The general leaves site 2 and another comes to site 1; a slot beyond the six is ignored.
    receive({2, 8});
    receive({1, 9, 3});
    receive({6, 5, 1});
    EXPECT_EQ(TrainView::GeneralIds(), (std::map<std::uint8_t, std::int32_t>{{1, 3}}));

    // The slot operations by key, from the slot's own site and general.
    TrainItemView& general3 = *screen->items()[1];
    // Five keys give four requests, all for site 1. Only the one of type 3 carries the slot's
    // general; the others send 0.
    for (int key : {1, 2, 3, 4, 5}) general3.OnFunction(key);
    EXPECT_EQ(trainRequests(sent()), (std::vector<std::vector<int>>{{5, 1, 0}, {3, 1, 3}, {8, 1, 0}, {4, 1, 0}}));
}

TEST_F(TrainingTest, TheChoiceScreenPicksAPlaceAndAGeneralAndStartsTheTraining) {
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    // Site 0 is idle with its second place lit, site 1 keeps general 2 busy, and site 4 has places
    // of its own, so that an update meant for it could be mistaken for one of site 0.
    receiveList(slotList({{0, 2, 0, 0, kPlaces, 1}, {1, 2, 2}, {4, 3, 0, 0, kPlaces, 0}}));
    PlayerManager::instance().SetProperty(Property::train_book_gold, std::int32_t{360});
    sent();
    screen->items()[0]->OnActivate();
    auto* choice = dynamic_cast<TrainSelectView*>(sm->getSceneViewer(screens::kTrainSelect));
    ASSERT_NE(choice, nullptr);
    auto* list = listOf(choice);
    settle(list);
    EXPECT_EQ(visible(*list), (std::vector<int>{1, 3})) << "general 2 trains on site 1";
    ASSERT_NE(choice->currentGeneral(), nullptr) << "the list's first card chooses its general";
    EXPECT_EQ(choice->currentGeneral()->General_id(), 1);
    EXPECT_EQ(choice->labelGold->text, "360元宝");
    // The selection starts at the place the server lit, counted from 0: index 1 is 演武堂.
    EXPECT_EQ(choice->selection(), 1);
    EXPECT_EQ(choice->labelName->text, "当前:演武堂");
    EXPECT_EQ(choice->labelPrice->text, "花费:2万铜钱");
    // The red channel tells lit (1) from dimmed (0.5). There are four sprites for three places,
    // and the one left over stays dimmed.
    const std::vector<float> red{choice->sprites[0]->color.r, choice->sprites[1]->color.r, choice->sprites[2]->color.r,
                                 choice->sprites[3]->color.r};
    EXPECT_EQ(red, (std::vector<float>{0.5f, 1, 0.5f, 0.5f}));
    EXPECT_TRUE(shown(choice->btnOneKey));

    // Looking at another place changes the two labels only.
    choice->OnSelectPosition(3);
    EXPECT_EQ(choice->labelName->text, "查看:点将台");
    EXPECT_EQ(choice->labelPrice->text, "花费:12万铜钱");
    EXPECT_EQ(choice->sprites[2]->color.r, 0.5f);
    choice->OnSelectPosition(9);
    EXPECT_EQ(choice->labelName->text, "查看:点将台") << "no such place";

    // An update of another slot leaves the choice alone; one of its own without places keeps them.
    receive({4, 3, 0, 0, {{"别处", 1}}, 0});
    EXPECT_EQ(choice->Response()->Site(), 0);
    // The update has no place list, so the three known places stay. The redraw also ends the look
    // at 点将台 and returns the labels to the lit place.
    receive({0, 3});
    ASSERT_NE(choice->Response()->CaoDianList(), nullptr);
    EXPECT_EQ(choice->Response()->CaoDianList()->size(), 3u);
    EXPECT_EQ(choice->labelName->text, "当前:演武堂");

    choice->OnFunction(1);
    choice->OnFunction(3);
    EXPECT_EQ(trainRequests(sent()), (std::vector<std::vector<int>>{{1, 0, 0}, {7, 0, 0}}));

    // A general at the player's level is refused; one below it starts and the choice closes.
    auto equal = general(3, 255, "赵云");
    equal->setLevel(30);
    equal->setExp(120);
    // The need is beyond 32 bits on purpose: 5000000000 - 120 = 4999999880 comes out right only if
    // the difference is taken in 64 bits.
    equal->setUpgradeNeedExp(5000000000LL);
    choice->OnActivateGeneral(equal);
    EXPECT_EQ(choice->labelGeneralExp->text, "赵云 升级还需经验4999999880");
    MessageLog tips;
    // The log is a local object, so the seam is reset right after the one call it has to catch and
    // never points at it once the test has ended.
    SceneManager::dialogQueueSeam.install(&tips);
    choice->OnFunction(2);
    SceneManager::dialogQueueSeam.reset();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tips.messages, std::vector<std::string>{"武将等级不能超过主公等级"}) << "a tip, not a dialog";
    EXPECT_TRUE(com::varn::manager::dialog::DialogManager::instance().items().empty());
    auto below = general(1, 0, "关羽");
    below->setLevel(29);
    choice->OnActivateGeneral(below);
    choice->OnFunction(2);
    EXPECT_EQ(trainRequests(sent()), (std::vector<std::vector<int>>{{2, 0, 1}}));
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kTrainSelect), nullptr);
}

TEST_F(TrainingTest, ShownAgainFromMemoryTheScreenFollowsItsCountAgain) {
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->node().setActive(false);
    // Changed while the screen is hidden. The label must catch up when the screen is shown, and
    // the change to 2 after that proves that it follows the property again and didn't just read it
    // once.
    PlayerManager::instance().SetProperty(Property::train_num, std::int32_t{3});
    screen->node().setActive(true);
    EXPECT_EQ(screen->labelTrainNums->text, "3");
    PlayerManager::instance().SetProperty(Property::train_num, std::int32_t{2});
    EXPECT_EQ(screen->labelTrainNums->text, "2");
    EXPECT_EQ(trainRequests(sent()).size(), 1u) << "the list is asked for once";
}

// The widgets that the training templates can carry. The player's numbers follow their
// properties from the first showing until the widget goes, also while it is hidden; the
// countdown and the general widgets, which nothing gives a slot or a general, show their idle
// look, and the general widget follows the general cache from its first showing until it is
// disabled.
TEST_F(TrainingTest, TheTrainingWidgetsOfTheTemplates) {
    // Writes a template, loads it and makes an instance under a root of its own. A failed load is
    // reported and gives null, so each caller asserts on the result before using it.
    auto make = [&](const std::string& name, const std::string& json) -> platform::Node* {
        app->writeAsset("templates/test/" + name + ".json", json);
        auto tmpl = app->resources().loadTemplate("test/" + name);
        EXPECT_NE(tmpl, nullptr) << name;
        return tmpl ? com::varn::manager::Utils::getInst(tmpl, &app->scene().createRoot(name + "Holder")) : nullptr;
    };
    platform::Node* info = make("PlayerInfo", R"({"name": "PlayerInfo", "components": [{"class": "TrainPlayerInfoViewScript",
      "fields": {"labelGold": {"component": "Gold"}, "labelExploit": {"component": "Exploit"}, "labelToken": {"component": "Token"}}}],
      "children": [{"name": "Gold", "components": [{"class": "UILabel"}]}, {"name": "Exploit", "components": [{"class": "UILabel"}]},
                   {"name": "Token", "components": [{"class": "UILabel"}]}]})");
    ASSERT_NE(info, nullptr);
    auto* numbers = info->getComponent<com::varn::generals::TrainPlayerInfoViewScript>();
    ASSERT_NE(numbers, nullptr);
    auto& players = PlayerManager::instance();
    players.SetProperty(Property::gold, std::int32_t{500});
    // The first step shows the widget for the first time, which is when it begins to follow the
    // properties.
    app->step();
    EXPECT_EQ(numbers->labelGold->text, "500");
    info->setActive(false);
    players.SetProperty(Property::gold, std::int32_t{650});
    players.SetProperty(Property::maxTokenNum, std::int32_t{100});
    players.SetProperty(Property::token, std::int32_t{40});
    EXPECT_EQ(numbers->labelGold->text, "650") << "hidden, it still follows";
    EXPECT_EQ(numbers->labelToken->text, "40/100");
    info->destroyNow();
    // Nothing is compared here: the change must simply not reach the destroyed widget, which it
    // would if its callbacks outlived it.
    players.SetProperty(Property::gold, std::int32_t{700});

    platform::Node* cd = make("TrainCd", R"({"name": "TrainCd", "components": [{"class": "TrainCdScript",
      "fields": {"labelCdTime": {"component": "Time"}, "labelButton": {"component": "Button"}}}],
      "children": [{"name": "Time", "components": [{"class": "UILabel"}]}, {"name": "Button", "components": [{"class": "UILabel"}]}]})");
    ASSERT_NE(cd, nullptr);
    auto* countdown = cd->getComponent<com::varn::generals::TrainCdScript>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_FALSE(countdown->labelCdTime->node().activeSelf());
    EXPECT_EQ(countdown->labelButton->text, "清除冷却");
    countdown->OnButtonEvent();
    EXPECT_TRUE(sent().empty()) << "no slot to act on";

    // This local hides the fixture's shown() for the rest of the test, so the checks below ask
    // activeSelf() directly.
    platform::Node* shown = make("TrainGeneral", R"({"name": "TrainGeneral", "components": [{"class": "TrainGeneralInfoViewScript",
      "fields": {"labelName": {"component": "Name"}, "labelLevel": {"component": "Level"}, "labelRate": {"component": "Rate"},
                 "spriteIcon": {"component": "Icon"}, "slider": {"component": "Bar"}}}],
      "children": [{"name": "Name", "components": [{"class": "UILabel"}]}, {"name": "Level", "components": [{"class": "UILabel"}]},
                   {"name": "Rate", "components": [{"class": "UILabel"}]}, {"name": "Icon", "components": [{"class": "UISprite"}]},
                   {"name": "Bar", "components": [{"class": "UISlider"}]}]})");
    ASSERT_NE(shown, nullptr);
    auto* generalInfo = shown->getComponent<com::varn::generals::TrainGeneralInfoViewScript>();
    ASSERT_NE(generalInfo, nullptr);
    app->step();
    for (platform::Component* part : std::initializer_list<platform::Component*>{
             generalInfo->labelName.get(), generalInfo->labelLevel.get(), generalInfo->labelRate.get(),
             generalInfo->spriteIcon.get(), generalInfo->slider.get()})
        EXPECT_FALSE(part->node().activeSelf());
    EXPECT_TRUE(GeneralManager::instance().IsRegistered(generalInfo));
    // Hiding ends the registration for good: showing the widget a second time doesn't bring it
    // back, unlike the training ground itself, which follows its count again.
    shown->setActive(false);
    EXPECT_FALSE(GeneralManager::instance().IsRegistered(generalInfo));
    shown->setActive(true);
    EXPECT_FALSE(GeneralManager::instance().IsRegistered(generalInfo)) << "registered once, at the first showing";
}

}  // namespace
}  // namespace tk::test
