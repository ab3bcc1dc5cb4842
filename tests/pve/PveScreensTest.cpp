// The normal dungeon level screen, the award box popup, the reward notice and the map
// position banner, opened through the scene manager from the built-in screen table.

#include "PveFixture.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/pve/Dungeon.h"
#include "pve/BannerScript.h"
#include "pve/NormalLevelView.h"
#include "pve/OhYeahView.h"
#include "pve/RewardViewer.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::pve::BannerScript;
using com::varn::pve::NormalLevelView;
using com::varn::pve::OhYeahView;
using com::varn::pve::RewardViewer;

// Goes through the PlayerManager singleton, so a screen that observes the property refreshes
// within the call; the label test reads the new text without stepping a frame.
void set(Property p, com::varn::data::cache::PropertyValue v) { PlayerManager::instance().SetProperty(p, std::move(v)); }

// ---- The normal dungeon level screen ----

class NormalLevelTest : public PveTest {};

// The jump record reads {screen, dungeon, map, target}. Here 12 ends up in dungeonId and
// CurrentDungeonId, 305 in dungeonMapID of both the request and GameCache, and 4007 in
// dungeonTargerId, which the request does not carry.
TEST_F(NormalLevelTest, AJumpRecordAsksForTheMapOnceAndIsCleared) {
    GameCache::cachedSceneInfoFromTask = std::vector<std::int32_t>{screens::kNormalLevel, 12, 305, 4007};
    auto* v = open<NormalLevelView>(screens::kNormalLevel);
    ASSERT_NE(v, nullptr);
    // sent() hands over the requests so far and empties the log; the check for an empty log
    // further down relies on that.
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 32);
    EXPECT_EQ(requests[0].fields, (nlohmann::json{{"type", 1}, {"dungeonId", 12}, {"general_id", 0},
                                                  {"dungeonMapID", 305}, {"ischecked", false}, {"award_id", 0},
                                                  {"event_award", 0}}));
    EXPECT_FALSE(GameCache::cachedSceneInfoFromTask);
    EXPECT_EQ(GameCache::CurrentDungeonId, 12);
    EXPECT_EQ(GameCache::dungeonMapID, 305);
    EXPECT_EQ(GameCache::dungeonTargerId, 4007);

    // Shown again with a fresh record: the screen asked once in its life.
    GameCache::cachedSceneInfoFromTask = std::vector<std::int32_t>{screens::kNormalLevel, 13, 306, 4008};
    // The view was not closed in between, so this shows the same one again. The two frames give a
    // repeated request time to go out before the log is checked.
    sm->loadScene(screens::kNormalLevel);
    app->stepFrames(2);
    EXPECT_TRUE(sent().empty());
}

// One record has the right screen but three numbers instead of four, the other has four numbers
// but names another screen. Neither may cause a request, and both must stay in the cache
// unchanged.
TEST_F(NormalLevelTest, ShortOrForeignRecordsAreLeftAlone) {
    const std::vector<std::vector<std::int32_t>> records = {
        {screens::kNormalLevel, 12, 305},
        {screens::kHeroLevel, 12, 305, 4007},
    };
    for (const auto& record : records) {
        GameCache::cachedSceneInfoFromTask = record;
        auto* v = open<NormalLevelView>(screens::kNormalLevel);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(sent().empty()) << record.size();
        EXPECT_EQ(GameCache::cachedSceneInfoFromTask, record);
        // Close the view before the next record. A view asks once in its life, so a reused one
        // could stay silent for that reason and prove nothing about the record.
        v->OnBack();
        app->stepFrames(2);
    }
}

TEST_F(NormalLevelTest, LabelsShowTokensAndTroops) {
    set(Property::maxTokenNum, std::int32_t{30});
    set(Property::maxForces, std::int32_t{125000});
    set(Property::token, std::int32_t{0});
    set(Property::forces, std::int32_t{9999});
    // The four properties are set before the screen opens, so the first checks prove that the
    // labels fill from values already there. The later set() calls prove that they follow changes.
    ASSERT_NE(open<NormalLevelView>(screens::kNormalLevel), nullptr);
    EXPECT_EQ(label("NormalLevel/Token/Value")->text, "0/30");
    // The second argument is the limit up to which a number is printed in full. The expected text
    // comes from the same helper the screen is measured against, so the next check makes sure
    // 125000 really was shortened.
    const std::string bigMax = com::varn::manager::Utils::GetValString(125000, 9999);
    EXPECT_NE(bigMax, "125000");
    // 9999 sits exactly on the limit and is printed in full; 10000 below is one past it and is
    // expected in the helper's form on the left of the slash too.
    EXPECT_EQ(label("NormalLevel/Troops/Value")->text, "9999/" + bigMax);

    set(Property::forces, std::int32_t{10000});
    EXPECT_EQ(label("NormalLevel/Troops/Value")->text,
              com::varn::manager::Utils::GetValString(10000, 9999) + "/" + bigMax);
    set(Property::token, std::int32_t{17});
    EXPECT_EQ(label("NormalLevel/Token/Value")->text, "17/30");
}

TEST_F(NormalLevelTest, ButtonsBuyTokensAndFlipTheSimpleMode) {
    ASSERT_NE(open<NormalLevelView>(screens::kNormalLevel), nullptr);
    // Drops whatever opening the screen has sent, so the count below is that of the tap alone.
    sent();
    tap("NormalLevel/Token/BtnBuy");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 54);
    EXPECT_EQ(requests[0].fields, (nlohmann::json{{"buyType", 0}, {"number", 0}}));

    EXPECT_FALSE(shown("NormalLevel/SimpleMode"));
    // The same button shows and hides the panel: hidden at the start, shown after one tap, hidden
    // after two.
    tap("NormalLevel/BtnSimpleMode");
    EXPECT_TRUE(shown("NormalLevel/SimpleMode"));
    tap("NormalLevel/BtnSimpleMode");
    EXPECT_FALSE(shown("NormalLevel/SimpleMode"));
}

TEST_F(NormalLevelTest, AClosedScreenLeavesNoObserver) {
    auto* v = open<NormalLevelView>(screens::kNormalLevel);
    ASSERT_NE(v, nullptr);
    // Needed for the later checks to mean something: without an observer while the screen is open,
    // finding none after the close would prove nothing.
    EXPECT_TRUE(PlayerManager::instance().HasListeners(Property::token));
    v->OnBack();
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kNormalLevel), nullptr);
    // An observer left behind would be called for a view that is gone, which is what the write to
    // token at the end would run into.
    EXPECT_FALSE(PlayerManager::instance().HasListeners(Property::token));
    EXPECT_FALSE(PlayerManager::instance().HasListeners(Property::forces));
    set(Property::token, std::int32_t{3});  // reaches nobody
}

// ---- The award box popup ----

std::shared_ptr<msg::ResourceResponse> resource(int type, int num, int icon = 0) {
    // The type is narrowed to eight bits, so pass values from 0 to 255. The icon matters for type
    // 0, which shows its own icon number, as 3021 does in the icon test.
    auto r = std::make_shared<msg::ResourceResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    r->setNum(num);
    r->setIcon(icon);
    return r;
}

std::shared_ptr<msg::AwardBoxRensponse> award(int dungeon, int map, int awardId,
                                              std::vector<std::shared_ptr<msg::ResourceResponse>> resources) {
    // The resources sit two levels down, in a list object inside the award. An empty vector still
    // produces that list object, so the case with no items tests an empty list and not an absent
    // one.
    auto a = std::make_shared<msg::AwardBoxRensponse>();
    a->setDungeonId(dungeon);
    a->setDungeonMapID(map);
    a->setAward_id(awardId);
    auto list = std::make_shared<msg::ResourceListResponse>();
    list->setListResponse(std::make_shared<std::vector<std::shared_ptr<msg::ResourceResponse>>>(std::move(resources)));
    a->setResourceList(list);
    return a;
}

std::shared_ptr<std::vector<std::shared_ptr<msg::AwardBoxRensponse>>> awards(
    std::initializer_list<std::shared_ptr<msg::AwardBoxRensponse>> items) {
    return std::make_shared<std::vector<std::shared_ptr<msg::AwardBoxRensponse>>>(items);
}

class RewardTest : public PveTest {
protected:
    // Opens the view and then hands it a single award, in that order, because the view must exist
    // to receive it. Returns null when the screen does not open, so callers assert on the result
    // before using it.
    RewardViewer* openWith(std::shared_ptr<msg::AwardBoxRensponse> a) {
        auto* v = open<RewardViewer>(screens::kReward);
        if (!v) return nullptr;
        // The award goes in through the IRewardViewer interface, and a frame is stepped before a
        // test looks at the items or the grid.
        static_cast<com::varn::manager::targets::IRewardViewer*>(v)->setAwardLis(awards({std::move(a)}));
        app->stepFrames(1);
        return v;
    }
};

TEST_F(RewardTest, AShortRowMovesDownAndToTheMiddle) {
    struct Case {
        int count;
        float dx, dy;
    };
    // One to three items move down by 75 and sideways by (3 - count) * 75: one item by 150, two by
    // 75, three by 0. With four items, or none, the grid stays where the template puts it.
    const Case cases[] = {{0, 0, 0}, {1, 150, -75}, {2, 75, -75}, {3, 0, -75}, {4, 0, 0}};
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<msg::ResourceResponse>> list;
        for (int i = 0; i < c.count; ++i) list.push_back(resource(1, 100));
        auto* v = openWith(award(1, 2, 3, list));
        ASSERT_NE(v, nullptr);
        const auto home = platform::Vec3{40, 60, 0};  // where the template puts the grid
        const auto at = v->grid->node().localPosition();
        EXPECT_FLOAT_EQ(at.x - home.x, c.dx) << c.count;
        EXPECT_FLOAT_EQ(at.y - home.y, c.dy) << c.count;
        EXPECT_EQ(v->items().size(), static_cast<std::size_t>(c.count));
        // Each count needs a new view whose grid starts from the template position; on a grid
        // already moved, the offsets could add up.
        v->OnBack();
        app->stepFrames(3);
    }
}

TEST_F(RewardTest, ItemsShowTheirIconAndACountFromTwo) {
    // Four kinds in one row: types 1 and 2 map to fixed icons, type 0 uses the icon number it
    // carries, and type 40 has no icon but must still show its count.
    auto* v = openWith(award(1, 2, 3, {resource(1, 1), resource(2, 2), resource(0, 5, 3021), resource(40, 9)}));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->items().size(), 4u);
    auto icon = [&](int i) { return v->items()[i]->spriteRewardItem->spriteName; };
    // Reports an inactive label as "(hidden)" whatever text it holds, so leftover text in a label
    // that is switched off cannot pass for a shown count.
    auto count = [&](int i) -> std::string {
        auto& l = v->items()[i]->labelNum;
        return l->node().activeSelf() ? l->text : "(hidden)";
    };
    EXPECT_EQ(icon(0), "10084");  // copper
    EXPECT_EQ(count(0), "(hidden)");
    EXPECT_EQ(icon(1), "10083");  // ingots
    EXPECT_EQ(count(1), "+2");
    EXPECT_EQ(icon(2), "3021");  // an item by its icon
    EXPECT_EQ(count(2), "+5");
    EXPECT_EQ(icon(3), "") << "a resource kind without an icon shows none";
    EXPECT_EQ(count(3), "+9");
}

TEST_F(RewardTest, ClaimsByAwardId) {
    struct Case {
        int awardId;
        nlohmann::json fields;
    };
    // The award id picks the request type: 0 is claimed with type 7, and 5 with type 6. The
    // dungeon and map ids are passed on unchanged in both.
    const Case cases[] = {
        {0, {{"type", 7}, {"dungeonId", 11}, {"general_id", 0}, {"dungeonMapID", 22}, {"ischecked", false},
             {"award_id", 0}, {"event_award", 0}}},
        {5, {{"type", 6}, {"dungeonId", 11}, {"general_id", 0}, {"dungeonMapID", 22}, {"ischecked", false},
             {"award_id", 5}, {"event_award", 0}}},
    };
    for (const auto& c : cases) {
        auto* v = openWith(award(11, 22, c.awardId, {resource(1, 100)}));
        ASSERT_NE(v, nullptr);
        sent();
        tap("Reward/BtnGet");
        auto requests = sent();
        ASSERT_EQ(requests.size(), 1u) << c.awardId;
        EXPECT_EQ(requests[0].id, 32);
        EXPECT_EQ(requests[0].fields, c.fields);
        EXPECT_NE(sm->getSceneViewer(screens::kReward), nullptr) << "open until the server's hints end";
        // A claim leaves the view open, so the loop closes it itself before the next award is
        // opened.
        v->OnBack();
        app->stepFrames(3);
    }
}

TEST_F(RewardTest, MapMinusOneOnlyClosesAndNoAwardDoesNothing) {
    // Opened without openWith, so the view has no award. The button must then neither send a
    // request nor close the screen.
    auto* empty = open<RewardViewer>(screens::kReward);
    ASSERT_NE(empty, nullptr);
    tap("Reward/BtnGet");
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(sm->getSceneViewer(screens::kReward), nullptr);
    empty->OnBack();
    app->stepFrames(3);

    // The award has an id and a resource, yet map -1 turns the button into a plain close: no
    // request goes out and the view is gone afterwards.
    ASSERT_NE(openWith(award(11, -1, 5, {resource(1, 100)})), nullptr);
    tap("Reward/BtnGet");
    app->stepFrames(3);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(sm->getSceneViewer(screens::kReward), nullptr);
}

// Listens on a node for the message named "EndBox". It counts instead of setting a flag, so a
// message delivered twice would fail the test.
class EndBoxRecorder : public platform::Component {
    TK_MESSAGES(EndBoxRecorder, platform::Component) { t.on("EndBox", &EndBoxRecorder::EndBox); }
    int ends = 0;
    void EndBox() { ++ends; }
};

TEST_F(RewardTest, TheEndOfTheHintsClosesAndTellsTheReceiver) {
    auto* v = openWith(award(11, 22, 5, {resource(1, 100)}));
    ASSERT_NE(v, nullptr);
    auto& receiver = app->scene().createRoot("Dungeon");
    auto* rec = &receiver.addComponent<EndBoxRecorder>();
    // The view is given the address of a node that belongs to the scene, not to the view. The node
    // therefore outlives the close, and the recorder can still be read after it.
    v->EventReceiver = &receiver;
    // Called directly, since no server answers here to start the hints. The view is gone after the
    // frames below, so v must not be used past them.
    v->EndViewTips();
    app->stepFrames(3);
    EXPECT_EQ(rec->ends, 1);
    EXPECT_EQ(sm->getSceneViewer(screens::kReward), nullptr);
}

TEST_F(RewardTest, ThePortraitIsTheAdviserOrTheMirroredPlayer) {
    // The player's portrait is checked first, before an adviser is set. Icon 4 gives the path
    // Login/Player-4, and the turn of 180 degrees about y is what mirrors the picture.
    PlayerManager::instance().setIcon(4);
    PlayerManager::instance().SetProperty(com::varn::data::cache::Property::userName, std::string("林云飞"));
    auto* v = open<RewardViewer>(screens::kReward);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->textureLook->texturePath, "Login/Player-4");
    // Without art the portrait's placeholder says whom it shows, not a bare block.
    EXPECT_EQ(v->textureLook->caption, "林云飞");
    EXPECT_EQ(v->textureLook->node().localScale(), (platform::Vec3{279, 586, 1}));
    EXPECT_NEAR(v->textureLook->node().localEulerAngles().y, 180, 1.0);
    v->OnBack();
    app->stepFrames(3);

    // The player's icon is still 4, so this also shows that an adviser takes precedence over the
    // player. The view is opened anew to have the portrait chosen again.
    GameCache::currentAdviserImageId = 77;
    v = open<RewardViewer>(screens::kReward);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->textureLook->texturePath, "guide/77");
    EXPECT_EQ(v->textureLook->caption, "军师");
    EXPECT_EQ(v->textureLook->node().localScale(), (platform::Vec3{316, 450, 1}));
    EXPECT_NEAR(v->textureLook->node().localEulerAngles().y, 0, 0.01);
}

// ---- The reward notice ----

class OhYeahTest : public PveTest {};

TEST_F(OhYeahTest, AWarningShowsOnlyItsTextAndItsButtonStillClaimsTheBloodyBattleAward) {
    auto* v = open<OhYeahView>(screens::kOhYeah);
    ASSERT_NE(v, nullptr);
    // As the warning handler hands it over.
    auto* target = static_cast<com::varn::manager::targets::IOhYeahView*>(v);
    target->setRewardName("");
    target->setRewardDesc("活动奖励已发放");
    // No icon at all, as opposed to an icon name, hides the icon node; the empty name above does
    // the same for the name label.
    v->setRewardIcon(std::nullopt);
    app->stepFrames(1);
    EXPECT_FALSE(shown("OhYeah/Name"));
    EXPECT_FALSE(shown("OhYeah/Icon"));
    EXPECT_TRUE(shown("OhYeah/Desc"));
    EXPECT_EQ(label("OhYeah/Desc")->text, "活动奖励已发放");
    tap("OhYeah/BtnGet");
    app->stepFrames(3);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 88);
    EXPECT_EQ(requests[0].fields, (nlohmann::json{{"reqType", 10}}));
    EXPECT_EQ(sm->getSceneViewer(screens::kOhYeah), nullptr);
}

TEST_F(OhYeahTest, ARewardIsClaimedFromTheBloodyBattle) {
    auto* v = open<OhYeahView>(screens::kOhYeah);
    ASSERT_NE(v, nullptr);
    // No frame is stepped between these setters and the checks, so the setters themselves have to
    // update the nodes.
    v->setRewardIcon("10084");
    v->setRewardName("血战奖励");
    v->setRewardDesc("铜钱+1.2万\n青龙刀");
    EXPECT_TRUE(shown("OhYeah/Icon"));
    EXPECT_EQ(v->spriteRewardIcon->spriteName, "10084");
    EXPECT_EQ(label("OhYeah/Name")->text, "血战奖励");
    tap("OhYeah/BtnGet");
    app->stepFrames(3);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 88);
    EXPECT_EQ(requests[0].fields, (nlohmann::json{{"reqType", 10}}));
    EXPECT_EQ(sm->getSceneViewer(screens::kOhYeah), nullptr);
}

// ---- The map position banner ----

class BannerTest : public PveTest {};

TEST_F(BannerTest, ArrowFlagAndSign) {
    auto& map = app->scene().createRoot("Map");
    // The banner is not a screen: it is built from its prefab under a plain root node, without the
    // scene manager.
    auto* node = com::varn::manager::Utils::getInst(com::varn::manager::Utils::LoadResource("Prefabs/pve/Banner"), &map);
    ASSERT_NE(node, nullptr);
    auto* banner = node->getComponent<BannerScript>();
    ASSERT_NE(banner, nullptr);

    // Two independent switches: setInfo drives the arrow, SetQiZhi drives the flag together with
    // the sign. The checks below change one and make sure the other stays.
    banner->setInfo(true);
    banner->SetQiZhi(true, "[ff0000]曹操[-]");
    EXPECT_TRUE(banner->arrow->activeSelf());
    EXPECT_TRUE(banner->qizi->activeSelf());
    EXPECT_TRUE(banner->nl->node().activeSelf());
    EXPECT_EQ(banner->nl->text, "[ff0000]曹操[-]");
    EXPECT_FALSE(banner->nl->markup) << "a player's sign is never read as colour codes";

    // A double position: no flag, the arrow as it was.
    banner->SetQiZhi(false, "孙权");
    EXPECT_TRUE(banner->arrow->activeSelf());
    EXPECT_FALSE(banner->qizi->activeSelf());
    EXPECT_FALSE(banner->nl->node().activeSelf());
    banner->setInfo(false);
    EXPECT_FALSE(banner->arrow->activeSelf());

    banner->Del();
    // Del switches the node off at once, but the map loses it by the next frame. Check the node
    // before stepping, as the pointer is not to be used afterwards.
    EXPECT_FALSE(node->activeSelf());
    app->stepFrames(1);
    EXPECT_EQ(map.children().size(), 0u);
}

}  // namespace
}  // namespace tk::test
