// The ordnance bag opened through the scene manager: the bag and the chosen general's body drawn
// from the server's answers, the cell locks, the piece details and the buttons.

#include "OrdnanceFixture.h"

#include "framework/dialog/DialogItem.h"
#include "game/WeiPaiCells.h"
#include "items/WeiPaiPackageViewScript.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "protocol/generals/GeneralRecord.h"

namespace tk::test {
namespace {

using com::varn::items::WeiPaiItemCellScript;
using com::varn::items::WeiPaiItemInfoScript;
using com::varn::items::WeiPaiPackageViewScript;

// Fixture that opens the bag screen before each test. Answers go straight to the screen through
// reply(), and the helpers then look up cells, piece views and colliders by node path.
class WeiPaiBagTest : public OrdnanceTest {
protected:
    const std::string kScreen = "Manager/UI Root/WeiPaiPackageView/";

    void SetUp() override {
        OrdnanceTest::SetUp();
        // The exclusive cell opens for generals whose type equals this trait, so it has to be set
        // before a general is chosen.
        com::varn::data::rule::RuleManager::instance().generalOrdnanceTrait = 5;
        ASSERT_NE(sm->loadScene<WeiPaiPackageViewScript>(screens::kWeiPaiPackageViewScript), nullptr);
        app->stepFrames(3);
    }
    WeiPaiPackageViewScript& screen() {
        return *sm->getSceneViewer<WeiPaiPackageViewScript>(screens::kWeiPaiPackageViewScript);
    }
    // The defaults, 50 of 200 experience, fill a quarter of the bar.
    static std::shared_ptr<omsg::GeneralResponse> general(int id, int type, std::int64_t exp = 50, std::int64_t need = 200) {
        auto g = std::make_shared<omsg::GeneralResponse>();
        g->setGeneral_id(id);
        g->setName("武将" + std::to_string(id));
        g->setLevel(30);
        g->setGeneral_type(static_cast<std::uint8_t>(type));
        g->setExp(exp);
        g->setUpgradeNeedExp(need);
        return g;
    }
    // Hands the screen an answer and lets one frame pass before the test looks at the result.
    void reply(std::shared_ptr<omsg::PlayerOrdnanceBagResponse> r) {
        screen().setResponse(std::move(r));
        app->stepFrames(1);
    }
    // Bag cells have two digits in their names, Cell00 and on, body cells one. The buffer fits
    // "Cell", up to three digits and the closing zero.
    std::string bagPath(int i) {
        char name[8];
        std::snprintf(name, sizeof name, "Cell%02d", i);
        return kScreen + "Bag/" + name;
    }
    std::string bodyPath(int i) { return kScreen + "Body/Cell" + std::to_string(i); }
    WeiPaiItemCellScript& cell(const std::string& path) { return *node(path)->getComponent<WeiPaiItemCellScript>(); }
    // The piece views a cell holds (pieces going away at the end of the frame left out).
    std::vector<std::string> viewsIn(const std::string& path) {
        std::vector<std::string> out;
        // A missing cell gives an empty list, the same as a cell without pieces. More than one
        // name in the list would mean that an old view was left beside the new one.
        platform::Node* c = node(path);
        for (std::size_t i = 0; c && i < c->childCount(); ++i)
            if (auto* v = c->child(i)->getComponent<WeiPaiItemInfoScript>(); v && !c->child(i)->isDestroying())
                out.push_back(v->labelName->text);
        return out;
    }
    // A cell has its collider switched off while it holds a piece and on again once the piece
    // leaves.
    bool collider(const std::string& path) { return node(path)->getComponent<platform::ui::BoxCollider>()->enabled(); }
};

TEST_F(WeiPaiBagTest, OpensWithTheBagAndASecondBagAnswerKeepsOneViewPerCell) {
    EXPECT_EQ(sent(), (std::vector<SentRequest>{bagRequest(0, 0)}));
    // The value is set after the screen has opened, so the label has to follow the change and not
    // just read it once.
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::ordnance_fragments, 77);
    EXPECT_EQ(text(kScreen + "Fragments/Value"), "77");
    // The index of a piece decides its cell, not its place in the list: the second piece goes to
    // cell 11.
    reply(bagReply(0, {piece({.instance = 1, .index = 0}), piece({.instance = 2, .level = 3, .index = 11})}));
    EXPECT_EQ(viewsIn(bagPath(0)), (std::vector<std::string>{"军械1"}));
    EXPECT_EQ(viewsIn(bagPath(11)), (std::vector<std::string>{"军械2"}));
    EXPECT_EQ(spriteName(bagPath(11) + "/OrdnanceItem/Icon"), "20002");
    ASSERT_NE(node(bagPath(11) + "/OrdnanceItem/Level"), nullptr) << "the piece shows its level";
    EXPECT_TRUE(node(bagPath(11) + "/OrdnanceItem/Level")->activeSelf());
    EXPECT_EQ(text(bagPath(11) + "/OrdnanceItem/Level"), com::varn::manager::compositeFormat(dict(10005), {"3"}));
    EXPECT_FALSE(collider(bagPath(11)));
    EXPECT_TRUE(collider(bagPath(1)));

    // Only cell 11 is named here. Its view is replaced, while cell 0 keeps 军械1, as the last check
    // shows: a bag answer does not clear the cells it leaves out.
    reply(bagReply(0, {piece({.instance = 3, .index = 11})}));
    EXPECT_EQ(viewsIn(bagPath(11)), (std::vector<std::string>{"军械3"}));
    // An answer without a list changes nothing.
    auto empty = std::make_shared<omsg::PlayerOrdnanceBagResponse>();
    // The type says bag, but no list is set at all, which differs from an answer with an empty
    // list.
    empty->setType(0);
    reply(empty);
    EXPECT_EQ(viewsIn(bagPath(0)), (std::vector<std::string>{"军械1"}));
}

TEST_F(WeiPaiBagTest, ChoosingAGeneralAsksForItsBodyAndTheExclusiveCellFollowsItsTrait) {
    sent();
    struct Case {
        int type;
        bool exclusiveOpen;
    };
    // Type 5 equals the trait set in SetUp and opens the exclusive cell; type 4 keeps it locked.
    for (const Case& c : std::vector<Case>{{5, true}, {4, false}}) {
        screen().OnActivateGeneral(general(7, c.type));
        app->stepFrames(1);
        EXPECT_EQ(sent(), (std::vector<SentRequest>{bagRequest(2, 7)})) << c.type;
        // Checked before the body answer arrives: choosing the general alone sets the lock and the
        // highlight.
        EXPECT_EQ(cell(bodyPath(8)).IsLock(), !c.exclusiveOpen) << c.type;
        EXPECT_EQ(node(kScreen + "Body/Highlight")->activeSelf(), c.exclusiveOpen) << c.type;
        // The body answer locks the cells past its size and keeps the exclusive cell's lock.
        reply(bagReply(2, {piece({.instance = 4, .index = 1, .container = 2, .general = 7})}, 5));
        // With a size of 5, cells 0 to 4 are open and 5 to 7 locked. Cell 8 is the exclusive one
        // and is left out, since its lock follows the general's trait and not the size.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(cell(bodyPath(i)).IsLock(), i >= 5) << c.type << " cell " << i;
        // A locked cell also changes its background: 10651 when locked, 10650 when open.
        EXPECT_EQ(cell(bodyPath(5)).spriteBack->spriteName, "10651");
        EXPECT_EQ(cell(bodyPath(4)).spriteBack->spriteName, "10650");
        EXPECT_EQ(cell(bodyPath(8)).IsLock(), !c.exclusiveOpen) << c.type;
        EXPECT_EQ(viewsIn(bodyPath(1)), (std::vector<std::string>{"军械4"}));
    }
    EXPECT_EQ(text(kScreen + "General/Name"), "武将7");
    // 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(node(kScreen + "General/Exp")->getComponent<platform::ui::Slider>()->value(), 0.25f);
    // A general at the top level shows a full bar instead of dividing by nothing.
    screen().OnActivateGeneral(general(8, 5, 10, 0));
    EXPECT_FLOAT_EQ(node(kScreen + "General/Exp")->getComponent<platform::ui::Slider>()->value(), 1.0f);
    // Choosing another general empties the body at once, before the server has answered, so pieces
    // of the former general are not shown under the new one.
    EXPECT_TRUE(viewsIn(bodyPath(1)).empty());

    // A piece in the exclusive cell hides the highlight and the cell's hint.
    reply(bagReply(2, {piece({.instance = 9, .index = 8, .container = 2, .general = 8,
                               .exclusive = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{8})})}));
    EXPECT_FALSE(node(kScreen + "Body/Highlight")->activeSelf());
    // The hint makes room for the piece.
    EXPECT_FALSE(node(bodyPath(8) + "/Tip")->activeSelf());
    // Its name is not shown in the exclusive cell.
    EXPECT_FALSE(node(bodyPath(8) + "/OrdnanceItem/Name")->activeSelf());
}

TEST_F(WeiPaiBagTest, PiecesArriveAndLeaveByTheServersAnswers) {
    screen().OnActivateGeneral(general(7, 5));
    // An empty body of size 8 opens all ordinary cells before pieces are added one by one.
    reply(bagReply(2, {}, 8));
    reply(bagReply(0, {piece({.instance = 1, .index = 2})}));
    // The container sends the piece to the body or the bag: 2 is the body, 0 the bag. The index
    // then picks the cell.
    screen().AddOrdnanceBagResponse(piece({.instance = 5, .index = 3, .container = 2, .general = 7}));
    app->stepFrames(1);
    EXPECT_EQ(viewsIn(bodyPath(3)), (std::vector<std::string>{"军械5"}));
    EXPECT_FALSE(collider(bodyPath(3)));
    // Another piece for a cell that holds one replaces what it shows.
    screen().AddOrdnanceBagResponse(piece({.instance = 6, .index = 3, .container = 2, .general = 7}));
    app->stepFrames(1);
    EXPECT_EQ(viewsIn(bodyPath(3)), (std::vector<std::string>{"军械6"}));

    // A deletion of another instance only opens the cell's collider.
    screen().DelPlayerOrdnanceResponse(deletion(99, 0, 2, false));
    app->stepFrames(1);
    EXPECT_EQ(viewsIn(bagPath(2)), (std::vector<std::string>{"军械1"}));
    EXPECT_TRUE(collider(bagPath(2)));
    // The instance matches this time, so the view goes. Cell and instance must both fit, which
    // keeps a late deletion from taking away a piece that has since moved in.
    screen().DelPlayerOrdnanceResponse(deletion(1, 0, 2, false));
    app->stepFrames(1);
    EXPECT_TRUE(viewsIn(bagPath(2)).empty());

    // A list deletion for the body takes its pieces away too.
    auto list = std::make_shared<omsg::ListDeletePlayerOrdnanceResponse>();
    // The container is given once for the list as well as in each deletion; both say body here.
    list->setContainerType(2);
    list->setListOrdnance(std::make_shared<std::vector<std::shared_ptr<omsg::DeletePlayerOrdnanceResponse>>>(
        std::vector<std::shared_ptr<omsg::DeletePlayerOrdnanceResponse>>{deletion(6, 2, 3, false)}));
    screen().DelListPlayerOrdnanceResponse(list);
    app->stepFrames(1);
    EXPECT_TRUE(viewsIn(bodyPath(3)).empty());
    // A piece leaving a locked body cell opens the cell's collider too: the cell refuses drops itself.
    reply(bagReply(2, {piece({.instance = 8, .index = 6, .container = 2, .general = 7})}, 5));
    EXPECT_FALSE(collider(bodyPath(6)));
    screen().DelPlayerOrdnanceResponse(deletion(8, 2, 6, false));
    EXPECT_TRUE(collider(bodyPath(6)));
    // Lock and collider are separate: the piece's leaving switches the collider on, while the lock
    // set by the size of 5 stays.
    EXPECT_TRUE(cell(bodyPath(6)).IsLock());

    // Out-of-range cells are ignored.
    screen().AddOrdnanceBagResponse(piece({.instance = 7, .index = 40}));
    // Nothing is compared after these two calls. The test passes if the indices 40 and -1 are
    // turned away before they reach a cell.
    screen().DelPlayerOrdnanceResponse(deletion(7, 2, -1, false));
}

TEST_F(WeiPaiBagTest, APressOpensThePiecesDetailsUnlessADropJustLandedOnIt) {
    auto p = piece({.instance = 3, .level = 4, .kinds = {1, 2}, .index = 0, .upgradeExp = 200, .exp = 50});
    reply(bagReply(0, {p}));
    auto* view = node(bagPath(0) + "/OrdnanceItem")->getComponent<WeiPaiItemInfoScript>();
    // The flag swallows a single press: the call below opens nothing, and the tap after it opens
    // the details.
    view->isDop = true;
    view->OnPressWeiPaiItem();
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kWeiPaiItemDetail), nullptr);
    tap(bagPath(0) + "/OrdnanceItem");
    app->stepFrames(2);
    ASSERT_NE(sm->getSceneViewer(screens::kWeiPaiItemDetail), nullptr);
    const std::string d = "Manager/UI Root/WeiPaiItemDetail/Board/";
    EXPECT_EQ(text(d + "Name"), "军械3");
    EXPECT_EQ(text(d + "Level"), com::varn::manager::compositeFormat(dict(10005), {"4"}));
    EXPECT_EQ(text(d + "Detail"), "说明3");
    EXPECT_EQ(text(d + "Exp/Text"), "50/200");
    EXPECT_FLOAT_EQ(node(d + "Exp")->getComponent<platform::ui::Slider>()->value(), 0.25f);
    EXPECT_NE(text(d + "Attributes"), "无属性");
    // The attributes are joined with commas, and the one after the last must be cut off.
    EXPECT_NE(text(d + "Attributes").back(), ',');

    // An exclusive piece opens its training screen instead.
    sm->RemoveScene(screens::kWeiPaiItemDetail);
    reply(bagReply(0, {piece({.instance = 4, .index = 1, .exclusive = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{7})})}));
    tap(bagPath(1) + "/OrdnanceItem");
    app->stepFrames(2);
    EXPECT_NE(sm->getSceneViewer(screens::kExclusiveOrdnanceViewScript), nullptr);
    // The detail screen was removed before the tap, so its absence shows that the exclusive piece
    // did not open it as well.
    EXPECT_EQ(sm->getSceneViewer(screens::kWeiPaiItemDetail), nullptr);
}

TEST_F(WeiPaiBagTest, SynthesiseAllAsksFirstAndTheExclusiveButtonNeedsAGeneral) {
    sent();
    tap(kScreen + "Buttons/HeCheng");
    auto items = com::varn::manager::dialog::DialogManager::instance().items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->content, dict(10573));
    // The tap alone sends nothing; the request waits for the dialog's answer.
    EXPECT_TRUE(sent().empty());
    // Calls the dialog's apply function by name on its receiver, in place of a tap on the confirm
    // button.
    items[0]->eventReceiver->sendMessage(items[0]->applyFunctionName);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(6)}));

    tap(kScreen + "Buttons/ZhuanShu");
    EXPECT_TRUE(sent().empty());
    screen().OnActivateGeneral(general(7, 5));
    // Choosing the general has sent a body request of its own, which is dropped here so that the
    // button's request stands alone.
    sent();
    tap(kScreen + "Buttons/ZhuanShu");
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(14, 0, 0, 0, 0, false, 0, 7)}));
}

}  // namespace
}  // namespace tk::test
