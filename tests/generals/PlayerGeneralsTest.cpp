// Another player's profile and his generals' tabs: the profile asked for and shown once, his
// figure or icon, the tab requests sent only for missing data, the ordnance cells, the star stone's attributes,
// the comparison's three pages with its requests, pairing, colours and picker, the back key
// as a page stack, and following the player.

#include "GeneralsFixture.h"

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRoleLoader.h"
#include "data/cache/FriendManager.h"
#include "dispatch/Handlers.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/GeneralSoliderView.h"
#include "generals/GeneralStarViews.h"
#include "generals/PlayerGenerals.h"
#include "generals/PlayerViewer.h"
#include "items/ItemsClasses.h"
#include "protocol/account/PlayerInspection.h"
#include "protocol/account/Social.h"
#include "protocol/generals/PlayerCompare.h"
#include "protocol/generals/StarStone.h"
#include "protocol/items/OrdnanceBag.h"
#include "game/GameClasses.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::generals::GeneralDuiBi;
using com::varn::generals::GeneralList;
using com::varn::generals::MJGeneralViewScript;
using com::varn::generals::PlayerViewer;
using Entry = std::shared_ptr<msg::QueryPlayerGeneralDetailResponse>;

// Wraps a general in the detail reply that serves both as an item of a profile's list and as an
// answer of its own. The general must not be null, as his id is read here.
Entry entry(int userId, GeneralPtr g) {
    auto e = std::make_shared<msg::QueryPlayerGeneralDetailResponse>();
    e->setUser_id(userId);
    e->setGeneralId(g->General_id());
    // The move comes last because the line above still reads the general's id.
    e->setGeneral(std::move(g));
    return e;
}

// Builds a full profile reply. A player of another server is made with userId 0 and a longId,
// while the others leave longId at 0. The colour tags in the name are deliberate: they let the
// tests see that a foreign name is neither interpreted nor stripped.
std::shared_ptr<msg::QueryPlayerDetailResponse> profile(int userId, std::vector<Entry> generals, std::int64_t longId = 0) {
    auto p = std::make_shared<msg::QueryPlayerDetailResponse>();
    p->setUser_id(userId);
    p->setUser_id_long(longId);
    p->setName("[ff0000]赵云飞[-]");
    p->setLevel(42);
    p->setGuanzhi("校尉");
    p->setRanking(17);
    p->setFighting(88000);
    p->setFriend_size(5);
    p->setIcon(10002);
    p->setClan_name("蜀");
    p->setClan_ranking_name("第一");
    p->setGeneralList(std::make_shared<std::vector<Entry>>(std::move(generals)));
    return p;
}

// The icon id doubles as a marker, since the tests read it back as the sprite name of the cell the
// item landed in.
std::shared_ptr<msg::OrdnanceBagResponse> ordnance(int icon, bool exclusive) {
    auto d = std::make_shared<msg::OrdnanceDetailResponse>();
    d->setIconId(icon);
    d->setName("符" + std::to_string(icon));
    // An item is exclusive when its list of generals is set. For an ordinary item the list is left
    // unset, not set to an empty one.
    if (exclusive) d->setExclusive_general(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1}));
    auto o = std::make_shared<msg::OrdnanceBagResponse>();
    o->setOrdnanceDetail(d);
    return o;
}

// Skill is the same for all, so two fighters always tie on it, while power is chosen by the
// caller. The fighting capacity carries the id: general 13 has 1013, so a label that shows it also
// tells which general it came from.
GeneralPtr fighter(int id, int cell, int power, int star = 0) {
    auto g = general(id, cell, "", 1, star);
    auto base = std::make_shared<msg::BasePropertyResponse>();
    base->setPower(power);
    base->setSkill(50);
    g->setBaseProp(base);
    g->setGeneral_fighting_capacity(1000 + id);
    return g;
}

// Fixture with a freshly opened profile screen that has not yet received a profile. Tests feed it
// replies through receive and read the requests it sends through asked or sent.
class PlayerGeneralsTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        com::varn::game::registerGameClasses(app->classes());
        com::varn::items::registerItemsClasses(app->classes());
        useFigures();
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        open();
    }
    // Loads the screen and stores the new viewer. A test that removes the scene has to call this
    // again before it uses viewer, because the old pointer then refers to a destroyed component.
    void open() {
        viewer = sm->loadScene<PlayerViewer>(screens::kPlayerViewer);
        ASSERT_NE(viewer, nullptr);
        app->step();
    }
    void TearDown() override {
        com::varn::data::cache::FriendManager::resetInstance();
        GeneralsTest::TearDown();
    }
    // The built-in lords have no idle of their own in the city: they get one, their plain idle.
    static void lordsIdleInCity() {
        // Must run before the profile arrives, since the figure is put into its city idle when it
        // is loaded. The assertion guards the front() below against a role without motions.
        for (int id : {10001, 10002}) {
            auto role = com::oru::manager::TempleteManager::Instance().LoadRole(id, false, false);
            ASSERT_TRUE(role && role->MotionList() && !role->MotionList()->empty());
            // The first motion is copied, not edited, so the role keeps its plain idle next to the
            // new one. Only the id and the behaviour state of the copy differ.
            auto idle = std::make_shared<com::oru::message::RoleMotion>(*role->MotionList()->front());
            idle->setMotionId(5021);
            idle->setBehaviorState(static_cast<std::uint8_t>(com::oru::message::BehaviorState::Idle_InCity));
            role->MotionList()->push_back(idle);
        }
    }
    // The overload is chosen by the reply's type: a profile goes through handler row 152, a
    // general's details through row 151. Two frames follow so that the screen has settled before
    // the test looks at it.
    void receive(std::shared_ptr<msg::QueryPlayerDetailResponse> p) {
        com::varn::io::handlers::rows().at(152)(*parser, std::move(p));
        app->stepFrames(2);
    }
    void receive(Entry e) {
        com::varn::io::handlers::rows().at(151)(*parser, std::move(e));
        app->stepFrames(2);
    }
    // The detail requests sent since the last call, as (type, user_id, generalId, user_id_long or -1).
    std::vector<std::array<std::int64_t, 4>> asked() {
        std::vector<std::array<std::int64_t, 4>> out;
        // sent() hands out the messages gathered so far and empties the record, so each call
        // reports just the requests made since the previous one. Tests also call it bare to drop
        // requests they do not care about.
        for (const auto& [id, j] : sent()) {
            EXPECT_EQ(id, 72);
            // A field that is absent reads as -1, which keeps it apart from a field sent as 0. A
            // row such as {0, 77, 0, -1} therefore says that user_id_long was not in the message
            // at all.
            out.push_back({j.value("type", -1), j.value("user_id", -1), j.value("generalId", -1),
                           j.contains("user_id_long") ? j["user_id_long"].get<std::int64_t>() : -1});
        }
        return out;
    }
    // Brings the screen to the comparison with a profile in place. The requests sent on the way
    // are dropped, so that the test's first call to asked starts from an empty record.
    GeneralDuiBi* openComparison(std::shared_ptr<msg::QueryPlayerDetailResponse> p) {
        receive(std::move(p));
        viewer->OnSwitch(4);
        app->step();
        sent();
        return viewer->duiBi();
    }
    // The source list is always the viewing player's own side and the target list the other
    // player's.
    static std::shared_ptr<msg::PlayerCompare2Response> lists(GeneralList own, GeneralList other) {
        auto r = std::make_shared<msg::PlayerCompare2Response>();
        r->setSourceList(std::make_shared<GeneralList>(std::move(own)));
        r->setTargetList(std::make_shared<GeneralList>(std::move(other)));
        return r;
    }
    // Presses and releases the button through its event script, which also proves that the button
    // is wired. A failed assertion ends this helper, not the test that called it.
    void tap(platform::Node* button) {
        ASSERT_NE(button, nullptr);
        auto* click = button->getComponent<com::varn::manager::UIButtonEventScript>();
        ASSERT_NE(click, nullptr);
        click->OnPress(true);
        click->OnPress(false);
        app->step();
    }
    com::varn::io::ResponseParser* parser = nullptr;
    PlayerViewer* viewer = nullptr;
};

TEST_F(PlayerGeneralsTest, TheProfileIsAskedForShownAndItsCardsBuiltOnce) {
    viewer->setUserID(77);
    viewer->setUserIDLong(9000000001);
    // Setting an id is enough to send the request, and each setter sends its own. The short id
    // goes out without a long one, and the long id goes out with user_id 0.
    EXPECT_EQ(asked(), (std::vector<std::array<std::int64_t, 4>>{{0, 77, 0, -1}, {0, 0, 0, 9000000001}}));

    // No general has an equipment list, so the first card, once checked, has something to ask for.
    // General 3 on cell 255 is outside the formation but still gets a card, which makes three.
    receive(profile(77, {entry(77, general(1, 0)), entry(77, general(2, 4)), entry(77, general(3, 255))}));
    auto& info = *viewer->PlayerInfo;
    EXPECT_EQ(info.labelPlayerName->text, "[ff0000]赵云飞[-]");
    EXPECT_FALSE(info.labelPlayerName->markup) << "another player's name is shown as it stands";
    EXPECT_EQ(info.labelPlayerLevel->text, "等级:42");
    EXPECT_EQ(info.mConuntryLbl->text, "蜀(第一)");
    EXPECT_EQ(info.labelPlayerFenSi->text, "5");
    EXPECT_EQ(viewer->grid->node().childCount(), 3u);
    ASSERT_NE(viewer->currentGeneral(), nullptr);
    EXPECT_EQ(viewer->currentGeneral()->GeneralId(), 1) << "the first card is checked";
    EXPECT_EQ(asked(), (std::vector<std::array<std::int64_t, 4>>{{1, 77, 1, -1}})) << "its worn equipment is missing";

    // The second profile brings one general, where the first had three. The labels have to follow
    // the new reply, but the grid has to stay at three cards.
    auto again = profile(77, {entry(77, general(5, 0))});
    again->setName("赵云");
    again->setClan_ranking_name("");
    receive(again);
    EXPECT_EQ(info.labelPlayerName->text, "赵云");
    EXPECT_EQ(info.mConuntryLbl->text, "蜀");
    EXPECT_EQ(viewer->grid->node().childCount(), 3u) << "the card list is built from the first profile only";
}

// The figure asked of the model manager: the lord image of the icon and the profile's look
// within 1..8; once loaded it idles under roleRoot and stands for the icon.
TEST_F(PlayerGeneralsTest, TheFigureTakesTheLordImageAndALookWithinOneToEight) {
    lordsIdleInCity();
    struct Case {
        int icon, chartlet, image, texture;
    };
    // Chartlet 0 is raised to look 1, while 9, 12 and 255 are lowered to 8. Icons 10001 and 10002
    // are lord images themselves, and the other two icons used here, 10003 and 101, get image
    // 10001.
    for (const Case c : {Case{10001, 0, 10001, 1}, {10002, 1, 10002, 1}, {10002, 5, 10002, 5}, {10001, 8, 10001, 8},
                         {10002, 9, 10002, 8}, {10003, 12, 10001, 8}, {101, 255, 10001, 8}}) {
        // Names the case in any failure message, as all cases share the same assertions.
        SCOPED_TRACE("icon " + std::to_string(c.icon) + " chartlet " + std::to_string(c.chartlet));
        auto p = profile(77, {entry(77, general(1, 0))});
        p->setIcon(c.icon);
        p->setChartlet_index(static_cast<std::uint8_t>(c.chartlet));
        receive(p);
        auto& info = *viewer->PlayerInfo;
        com::oru::ai::AIOrder* figure = info.order();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->node().parent(), info.roleRoot.get());
        auto* loader = figure->node().getComponent<com::oru::ai::AIRoleLoader>();
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(loader->ImageId, c.image);
        EXPECT_EQ(loader->TextureIndex, c.texture);
        EXPECT_FALSE(loader->IsAddShadow);
        EXPECT_FALSE(loader->NeedCache);
        EXPECT_EQ(figure->node().getComponent<com::oru::ai::AITeam>()->teamId, 1);
        // The figure keeps the icon it was asked for even where the image differs: icon 10003 has
        // ImageId 10001 but InstanceId 10003.
        EXPECT_EQ(figure->_Host()->_Data()->InstanceId, c.icon);
        EXPECT_EQ(figure->lastestBehaviorState, com::oru::message::BehaviorState::Idle_InCity);
        // Each case needs a new screen. An icon already shown keeps its figure, so the case
        // {10002, 5} would otherwise still show the look loaded for {10002, 1}.
        sm->RemoveScene(screens::kPlayerViewer);
        app->stepFrames(2);
        open();
    }
}

TEST_F(PlayerGeneralsTest, TheSameIconKeepsItsFigureAnotherReplacesItAndTheScreenTakesItAlong) {
    lordsIdleInCity();
    auto p = profile(77, {entry(77, general(1, 0))});
    // The two equipment effects are given in the first profile only, so the figure that replaces
    // this one must come without them.
    p->setEquipment_buff(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2}));
    receive(p);
    auto& info = *viewer->PlayerInfo;
    platform::Node* root = info.roleRoot.get();
    ASSERT_NE(root, nullptr);
    // A ComponentRef can tell that its component has been destroyed, where a plain pointer would
    // be left dangling. The checks with expired() below depend on that.
    const platform::ComponentRef<com::oru::ai::AIOrder> first(info.order());
    ASSERT_TRUE(first);
    auto* effects = first->_Host()->_BufferContainer();
    EXPECT_TRUE(effects->ContainBuffer(1) && effects->ContainBuffer(2)) << "the equipment effects are worn";
    for (const auto& b : effects->buffers) {
        EXPECT_EQ(b->BufferType, com::oru::ai::AIBufferType::Self);
        EXPECT_EQ(b->_renderQueue, 3000);
    }

    auto again = profile(77, {entry(77, general(1, 0))});
    // The look changes but the icon does not. The figure has to stay, so it is the icon alone that
    // decides whether a new one is loaded.
    again->setChartlet_index(4);
    // The figure is taken out of its city idle first. Otherwise the check after receive would pass
    // on the state left over from loading.
    first->Active(com::oru::message::BehaviorState::Idle);
    receive(again);
    EXPECT_EQ(info.order(), first.get()) << "the same icon is not loaded again";
    EXPECT_EQ(first->lastestBehaviorState, com::oru::message::BehaviorState::Idle_InCity) << "but idles again";
    EXPECT_EQ(root->childCount(), 1u);

    auto other = profile(77, {entry(77, general(1, 0))});
    other->setIcon(10001);
    receive(other);
    EXPECT_TRUE(first.expired()) << "another icon's figure replaces it";
    ASSERT_NE(info.order(), nullptr);
    EXPECT_EQ(info.order()->_Host()->_Data()->InstanceId, 10001);
    EXPECT_FALSE(info.order()->_Host()->_BufferContainer()->ContainBuffer(1)) << "this profile wears nothing";
    // One child under the root means that the old figure has left it and was not merely hidden
    // beside the new one.
    EXPECT_EQ(root->childCount(), 1u);

    const platform::ComponentRef<com::oru::ai::AIOrder> second(info.order());
    sm->RemoveScene(screens::kPlayerViewer);
    // The figure is checked after two frames, not directly after the scene is removed.
    app->stepFrames(2);
    EXPECT_TRUE(second.expired()) << "the figure goes with the screen";
}

TEST_F(PlayerGeneralsTest, WithoutTheFigureTheIconShows) {
    // The profile's template stands the figure; a block without it shows the icon.
    viewer->PlayerInfo->isOrder = false;
    // This block has no icon sprite at hand for the test, so one is made before the profile
    // arrives and has to be filled from it.
    viewer->PlayerInfo->spritePlayerIcon = &viewer->PlayerInfo->node().createChild("Icon").addComponent<platform::ui::Sprite>();
    receive(profile(77, {entry(77, general(1, 0))}));
    EXPECT_EQ(viewer->PlayerInfo->spritePlayerIcon->spriteName, "10002");
    EXPECT_EQ(viewer->PlayerInfo->order(), nullptr);
    // No figure may be built at all in this mode, not even a hidden one.
    EXPECT_EQ(viewer->PlayerInfo->roleRoot->childCount(), 0u);
}

TEST_F(PlayerGeneralsTest, TabsAskOnlyForWhatIsMissing) {
    auto worn = general(1, 0);
    // The empty list marks the first general's equipment as known. The second general has none,
    // yet causes no request, because his card is not the checked one.
    worn->setEquipmentOnBody(std::make_shared<std::vector<std::shared_ptr<msg::BagResponse>>>());
    receive(profile(77, {entry(77, worn), entry(77, general(2, 1))}));
    EXPECT_TRUE(asked().empty()) << "the equipment is known";

    viewer->OnSwitch(2);
    // The request type is the number of the tab, and the general is the one whose card is checked.
    EXPECT_EQ(asked(), (std::vector<std::array<std::int64_t, 4>>{{2, 77, 1, -1}}));
    // The reply's general carries no equipment list. Tab 1 still sends nothing when it is opened
    // later, so storing the ordnance must not discard the equipment that came with the profile.
    auto reply = entry(77, general(1, 0));
    reply->setPlayerOrdnanceBag(std::make_shared<std::vector<std::shared_ptr<msg::OrdnanceBagResponse>>>(
        std::vector<std::shared_ptr<msg::OrdnanceBagResponse>>{ordnance(501, false)}));
    receive(reply);
    ASSERT_NE(viewer->guaXiang()->itemIn(0), nullptr) << "the answer redraws the open tab";
    EXPECT_EQ(viewer->guaXiang()->itemIn(0)->spriteIcon->spriteName, "501");
    viewer->OnSwitch(1);
    viewer->OnSwitch(2);
    EXPECT_TRUE(asked().empty()) << "the ordnance, once fetched, is kept; the equipment tab tests the equipment";

    viewer->OnSwitch(3);
    EXPECT_EQ(asked(), (std::vector<std::array<std::int64_t, 4>>{{3, 77, 1, -1}}));
    // The star stone arrives inside the general, not beside him as the ordnance does, so this
    // reply has to update the general himself.
    auto starred = entry(77, general(1, 0));
    auto stone = std::make_shared<msg::StarDetailResponse>();
    stone->setIconID(3);
    starred->General()->setGeneralStar(stone);
    receive(starred);
    EXPECT_TRUE(viewer->junPai()->currentGeneralStar()->node().activeSelf()) << "the answer's stone is shown";
    // Leaving the tab and coming back shows that the stone was stored with the entry and not
    // merely drawn from the reply.
    viewer->OnSwitch(1);
    viewer->OnSwitch(3);
    EXPECT_TRUE(asked().empty());

    // A reply about another player changes nothing outside the comparison.
    auto stranger = entry(78, general(2, 1));
    // General 2 is also in the profile shown, so the user id 78 is the one thing that can keep
    // this bag out of the second entry.
    stranger->setPlayerOrdnanceBag(reply->PlayerOrdnanceBag());
    receive(stranger);
    EXPECT_EQ(viewer->Response()->GeneralList()->at(1)->PlayerOrdnanceBag(), nullptr);

    viewer->OnSwitch(4);
    EXPECT_EQ(asked(), (std::vector<std::array<std::int64_t, 4>>{{4, 77, 0, -1}}));
    // The list of generals is moved aside for the comparison, whereas the player's block is
    // switched off.
    EXPECT_EQ(viewer->mGeneralList->localPosition().x, PlayerViewer::kHiddenListX);
    EXPECT_FALSE(viewer->PlayerInfo->node().activeSelf());
}

TEST_F(PlayerGeneralsTest, APlayerOfAnotherServerIsAddressedByTheLongId) {
    // User id 0 together with a long id marks the player of another server. The long id is larger
    // than 32 bits can hold, so a cut to int anywhere on the way would show in the requests.
    receive(profile(0, {entry(0, general(6, 0))}, 9000000001));
    sent();
    viewer->OnSwitch(4);
    // Here the opening request also names the checked general, 6, while for a player with a short
    // id the same request carries 0. The request for the second page carries no general in either
    // case.
    EXPECT_EQ(asked(), (std::vector<std::array<std::int64_t, 4>>{{4, 0, 6, 9000000001}}));
    viewer->duiBi()->GotoView2();
    EXPECT_EQ(asked(), (std::vector<std::array<std::int64_t, 4>>{{5, 0, 0, 9000000001}}));
}

TEST_F(PlayerGeneralsTest, AComparisonOpenedBeforeTheProfileCameStillAddressesThePlayer) {
    // The comparison is opened without a player, which leaves it with no id to ask by. The later
    // steps check that it takes the id from the profile afterwards instead of keeping the missing
    // one.
    viewer->OnSwitch(4);
    EXPECT_TRUE(asked().empty()) << "nothing to ask about before the profile";
    receive(profile(77, {entry(77, general(6, 0))}));
    sent();
    viewer->OnSwitch(4);
    viewer->duiBi()->GotoView2();
    const auto got = asked();
    ASSERT_FALSE(got.empty());
    // Only the last request is compared, since switching to the tab again may have sent its own
    // request before this one.
    EXPECT_EQ(got.back(), (std::array<std::int64_t, 4>{5, 77, 0, -1}));
}

TEST_F(PlayerGeneralsTest, OrdnanceGoesToItsListPositionAndExclusiveItemsToCellEight) {
    receive(profile(77, {entry(77, general(1, 0))}));
    viewer->OnSwitch(2);
    auto* tab = viewer->guaXiang();
    ASSERT_NE(tab, nullptr);
    // Gives the items straight to the tab and writes its nine cells as text, with the icon for a
    // filled cell and a dash for an empty one. The result shows positions as well as contents.
    auto shown = [&](std::vector<std::shared_ptr<msg::OrdnanceBagResponse>> items) {
        auto e = entry(77, general(1, 0));
        e->setPlayerOrdnanceBag(std::make_shared<std::vector<std::shared_ptr<msg::OrdnanceBagResponse>>>(std::move(items)));
        tab->setResponse(e);
        std::string cells;
        for (std::size_t i = 0; i < 9; ++i) {
            auto* item = tab->itemIn(i);
            // Holds for every cell, filled or not: the lock is visible exactly when there is no
            // item.
            EXPECT_EQ(tab->locks[i]->node().activeSelf(), item == nullptr) << "cell " << i;
            cells += item ? item->spriteIcon->spriteName + " " : "- ";
        }
        return cells;
    };
    // Exclusive item 1 goes to cell 8 and leaves its own position 0 empty. Items 2 and 3 stay on
    // cells 1 and 2 and do not move up to close the gap.
    EXPECT_EQ(shown({ordnance(1, true), ordnance(2, false), ordnance(3, false)}), "- 2 3 - - - - - 1 ");
    std::vector<std::shared_ptr<msg::OrdnanceBagResponse>> ten;
    // The icons run from 10 to 19. Those at positions 8 and 9, icons 18 and 19, are not shown, and
    // cell 8 stays locked because none of the ten is exclusive.
    for (int i = 0; i < 10; ++i) ten.push_back(ordnance(10 + i, false));
    EXPECT_EQ(shown(ten), "10 11 12 13 14 15 16 17 - ") << "ordinary items have no cell from position 8 on";
    EXPECT_EQ(tab->labelGeneralLv->text, "等级:11");
    tab->setResponse(nullptr);
    EXPECT_EQ(tab->itemIn(0), nullptr) << "no entry clears the tab";
}

TEST_F(PlayerGeneralsTest, TheStarTabShowsAttributesSevenToTwelve) {
    auto g = general(1, 0);
    g->setCategory("骑兵");
    auto stone = std::make_shared<msg::StarDetailResponse>();
    // The label index is the attribute id less 7, so 7 fills the first label and 12 the sixth.
    // Attribute 1 lies outside the range and its 99 must not appear. The ids that are missing in
    // between read 0, and a negative value keeps its sign.
    stone->setAttributeMap(std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>(
        protocol::OrderedMap<std::uint8_t, std::int32_t>{{1, 99}, {7, 30}, {12, -5}}));
    g->setGeneralStar(stone);
    receive(profile(77, {entry(77, g)}));
    viewer->OnSwitch(3);
    auto* tab = viewer->junPai();
    ASSERT_NE(tab, nullptr);
    std::vector<std::string> values;
    for (auto& l : tab->generalAttribute) values.push_back(l->text);
    EXPECT_EQ(values, (std::vector<std::string>{"30", "0", "0", "0", "0", "-5"}));
    EXPECT_EQ(tab->labelCurrentStarName->text, "骑兵");
    EXPECT_TRUE(tab->currentGeneralStar()->node().activeSelf());
    EXPECT_TRUE(tab->currentGeneralSolider->node().activeSelf());

    auto bare = general(2, 1);
    // A general without a stone or a category follows one who has both, so anything the tab fails
    // to clear would still be visible.
    tab->setResponse(bare);
    EXPECT_FALSE(tab->currentGeneralStar()->node().activeSelf()) << "the one stone item is kept and hidden";
    EXPECT_FALSE(tab->currentGeneralSolider->node().activeSelf());
    EXPECT_EQ(tab->generalAttribute[0]->text, "0");
}

TEST_F(PlayerGeneralsTest, TheComparisonPairsFormationGeneralsByCell) {
    auto* cmp = openComparison(profile(77, {entry(77, general(1, 0))}));
    ASSERT_NE(cmp, nullptr);
    EXPECT_EQ(cmp->pageShown(), 0);
    auto players = std::make_shared<msg::PlayerCompareResponse>();
    auto me = std::make_shared<msg::PlayerCompareInfo1Response>();
    me->setName("我");
    me->setFighting_capacity(5000);
    me->setInitiative(30);
    me->setIcon(1);
    auto him = std::make_shared<msg::PlayerCompareInfo1Response>();
    him->setName("[b]他[/b]");
    him->setFighting_capacity(6000);
    him->setIcon(2);
    // With one side set, the reply is incomplete and the first page must not be half filled. The
    // same object gets its other side below and is then sent again.
    players->setSourcePlayer(me);
    cmp->setCompareResponse(players);
    EXPECT_EQ(cmp->mView1Labels[0]->text, "") << "without the other player page 1 stays as it was";
    players->setTargetPlayer(him);
    auto reply = entry(77, general(1, 0));
    reply->setPlayerCompareResponse(players);
    receive(reply);
    EXPECT_EQ(cmp->mView1Labels[0]->text, "我");
    // The other player's labels begin at index 3, with his name there and his fighting capacity at
    // 4.
    EXPECT_EQ(cmp->mView1Labels[3]->text, "[b]他[/b]");
    EXPECT_FALSE(cmp->mView1Labels[3]->markup);
    EXPECT_EQ(cmp->mView1Labels[4]->text, "6000");
    EXPECT_EQ(cmp->mLook[1]->texturePath, "Login/Player-2");

    tap(cmp->mBtnGotoView2.get());
    EXPECT_EQ(asked(), (std::vector<std::array<std::int64_t, 4>>{{5, 77, 0, -1}}));

    // Own cells 0, 4, 8 against 2, 5; two generals on cell 4 keep their order; 9 and 255 stay out.
    auto twoRows = lists({fighter(11, 8, 1), fighter(12, 4, 1), fighter(13, 0, 1), fighter(14, 4, 1), fighter(15, 9, 1)},
                         {fighter(21, 5, 1), fighter(22, 255, 1), fighter(23, 2, 1)});
    reply->setPlayerCompare2Response(twoRows);
    receive(reply);
    auto pairs = [&] {
        std::vector<std::pair<int, int>> out;
        for (auto& row : cmp->rows()) out.emplace_back(row->GeneralSource()->General_id(), row->GeneralTarget()->General_id());
        return out;
    };
    // Sorted by cell, the own side is 13, 12, 14, 11 and the other side 23, 21. Rows are made
    // position by position until the shorter side runs out, so 14 and 11 get no row. General 12
    // comes before 14 on the shared cell 4 because the list had him first.
    EXPECT_EQ(pairs(), (std::vector<std::pair<int, int>>{{13, 23}, {12, 21}}));
    EXPECT_EQ(cmp->pageShown(), 1);
    EXPECT_EQ(cmp->rows()[0]->SourceZL->text, "1013");
    // The same answer is sent twice. The check on the grid's children shows that the old rows
    // leave the scene as well as the list.
    receive(reply);
    EXPECT_EQ(cmp->rows().size(), 2u) << "a second answer replaces the rows";
    EXPECT_EQ(cmp->mGeneralGrid->node().childCount(), 2u);
}

TEST_F(PlayerGeneralsTest, PageThreeColoursTheBetterValueAndSwapsGenerals) {
    auto* cmp = openComparison(profile(77, {entry(77, general(1, 0))}));
    ASSERT_NE(cmp, nullptr);
    // General 12 on cell 255 is off the formation, so the own side has one general to pair and
    // general 22 stays without a row. The powers are chosen so that 11 beats 21 by 120 to 100,
    // while 12 would tie with him.
    cmp->setCompareResponse2(lists({fighter(11, 0, 120, 7), fighter(12, 255, 100)}, {fighter(21, 0, 100, 0), fighter(22, 1, 90)}));
    ASSERT_EQ(cmp->rows().size(), 1u);
    tap(cmp->rows()[0]->mBtnDetails.get());
    EXPECT_EQ(cmp->pageShown(), 2);
    // Green marks the higher value of a pair, red the lower one, and white a tie.
    const platform::Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, white{1, 1, 1, 1};
    EXPECT_EQ(cmp->playerSource[2]->text, "120");
    EXPECT_EQ(cmp->playerSource[2]->color, green);
    EXPECT_EQ(cmp->playerTarget[2]->color, red);
    EXPECT_EQ(cmp->playerSource[3]->color, white) << "equal values stay white";
    EXPECT_EQ(cmp->playerTarget[3]->color, white);
    // Colours are decided value by value: general 11 leads in power but is behind in fighting
    // capacity, so he has green at index 2 and red here.
    EXPECT_EQ(cmp->playerSource[23]->color, red) << "1011 against 1021";
    EXPECT_EQ(cmp->playerSource[1]->text, "将11");
    // Reads each star without testing the reference first, so every star slot of both rows has to
    // be bound.
    auto lit = [](const std::vector<platform::ComponentRef<platform::ui::Sprite>>& stars) {
        int n = 0;
        for (auto& s : stars) n += s->spriteName == "10210";
        return n;
    };
    EXPECT_EQ(lit(cmp->playerSourceStar), 5) << "star level 7";
    EXPECT_EQ(lit(cmp->playerTargetStar), 0);

    // Opens the picker for the own side. It offers that side's list without the general on show,
    // so 12 remains once 11 is left out.
    tap(cmp->mGeneralListItem1.get());
    auto* picker = cmp->node().getComponentInChildren<MJGeneralViewScript>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->cards().size(), 1u) << "the general shown is not offered";
    EXPECT_EQ(picker->cards()[0]->getRobotGeneralId(), 12) << "generals off the formation can be picked";
    // Checking a card is the whole choice: it swaps the general and closes the picker, with no
    // button to confirm.
    picker->cards()[0]->checkBox()->Set(true, true);
    app->step();
    EXPECT_EQ(cmp->GeneralSource()->General_id(), 12);
    // The colours must be worked out again after the swap, or the green from general 11 would
    // remain.
    EXPECT_EQ(cmp->playerSource[2]->color, white) << "100 against 100";
    EXPECT_EQ(cmp->node().getComponentInChildren<MJGeneralViewScript>(), nullptr) << "the picker closed";

    // Back walks the pages back before the screen closes.
    viewer->OnBack();
    EXPECT_EQ(cmp->pageShown(), 1);
    viewer->OnBack();
    EXPECT_EQ(cmp->pageShown(), 0);
    viewer->OnBack();
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kPlayerViewer), nullptr);
}

TEST_F(PlayerGeneralsTest, FollowingSendsOnceAndTheButtonGreys) {
    receive(profile(77, {entry(77, general(1, 0))}));
    // Drops the equipment request that the profile caused, so that the follow request is the only
    // message in the next record.
    sent();
    viewer->PlayerInfo->Arrangement();
    // Read with sent, not asked, because asked expects message 72 and following goes out as 73.
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].first, 73);
    EXPECT_EQ(out[0].second.value("reqType", -1), 1);
    EXPECT_EQ(out[0].second.value("user_id", -1), 77);
    EXPECT_EQ(out[0].second.value("userName", ""), "[ff0000]赵云飞[-]") << "the player's name as the server gave it";
    EXPECT_EQ(out[0].second.value("chatMsg", "-"), "");

    auto added = std::make_shared<msg::FriendResponse>();
    added->setUser_id(77);
    // The friend list's update is delivered by hand, as no reply comes to the request here. It
    // names user 77, the player on show, and it is this update that changes the button's text and
    // stops a second request.
    viewer->PlayerInfo->UpdateFriend(added, com::varn::data::cache::friend_::UpdateType::Add);
    EXPECT_EQ(viewer->PlayerInfo->labelGuanZhu->text, "已关注");
    viewer->PlayerInfo->Arrangement();
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace tk::test
