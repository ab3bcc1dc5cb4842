// What a piece dragged on the ordnance bag asks the server, for each drop target: the moves on
// the wire, the tips, the synthesis confirmation and where the dragged piece is left.

#include "OrdnanceFixture.h"

#include "framework/Color_.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogItem.h"
#include "game/WeiPaiCells.h"
#include "items/WeiPaiPackageViewScript.h"
#include "protocol/generals/GeneralRecord.h"

namespace tk::test {
namespace {

using com::varn::items::WeiPaiItemCellScript;
using com::varn::items::WeiPaiItemInfoScript;
using com::varn::items::WeiPaiPackageViewScript;

// Generals that an exclusive piece is made for. A piece given such a list counts as exclusive, one
// without it as plain.
std::shared_ptr<std::vector<std::int32_t>> forGenerals(std::vector<std::int32_t> ids) {
    return std::make_shared<std::vector<std::int32_t>>(std::move(ids));
}
// The request a drop should lead to. The index and container name the destination, with container
// 0 for the bag and 2 for the body. The general is 7 when the piece goes onto that general's body
// or leaves it, and 0 for a move inside the bag.
SentRequest move(int instance, int index, int container, int general) {
    return ordnanceRequest(2, 0, instance, index, 0, false, container, general);
}

// Fixture for the drop rules. A case lays out a fresh screen, calls the screen's drop function
// with the target and the dragged piece, then compares the requests, the tips, the confirmations
// and the place of the dragged view. Only the last test makes a real drag with the pointer.
class WeiPaiDropTest : public OrdnanceTest {
protected:
    const std::string kScreen = "Manager/UI Root/WeiPaiPackageView/";
    using Pieces = std::vector<std::shared_ptr<omsg::OrdnanceBagResponse>>;

    void SetUp() override {
        OrdnanceTest::SetUp();
        com::varn::data::rule::RuleManager::instance().generalOrdnanceTrait = 5;
    }
    // A fresh bag screen with general 7 chosen (unless not), its body of `size` cells and the pieces.
    void layout(const Pieces& bag, const Pieces& body, int size = 8, bool chosen = true) {
        // The old screen goes first and gets two frames to disappear, so no piece or lock of the
        // former case is carried over.
        sm->RemoveScene(screens::kWeiPaiPackageViewScript);
        app->stepFrames(2);
        ASSERT_NE(sm->loadScene<WeiPaiPackageViewScript>(screens::kWeiPaiPackageViewScript), nullptr);
        app->stepFrames(3);
        auto& s = screen();
        if (chosen) {
            auto g = std::make_shared<omsg::GeneralResponse>();
            g->setGeneral_id(7);
            g->setGeneral_type(5);
            g->setName("武将7");
            // The general has to be chosen before the body answer is given, because choosing
            // empties the body and would wipe pieces already laid out.
            s.OnActivateGeneral(g);
            s.setResponse(bagReply(2, body, size));
        }
        s.setResponse(bagReply(0, bag));
        app->stepFrames(1);
        // Opening the screen and choosing a general send requests of their own. They are dropped
        // along with old tips and dialogs, so a case sees only what its drop caused.
        sent();
        messages->messages.clear();
        com::varn::manager::dialog::DialogManager::instance().clear();
    }
    WeiPaiPackageViewScript& screen() {
        return *sm->getSceneViewer<WeiPaiPackageViewScript>(screens::kWeiPaiPackageViewScript);
    }
    WeiPaiItemCellScript& bagCell(int i) { return *screen().bag().at(static_cast<std::size_t>(i)); }
    WeiPaiItemCellScript& bodyCell(int i) { return *screen().body().at(static_cast<std::size_t>(i)); }
    // For cells that hold a piece only: the check puts the cell's name in the report but does not
    // end the test.
    static WeiPaiItemInfoScript& in(WeiPaiItemCellScript& c) {
        EXPECT_NE(c.DataViewer(), nullptr) << c.node().name();
        return *c.DataViewer();
    }
    // The dragged piece is where the drop left it: gone, or shown in its own cell.
    static bool backInCell(WeiPaiItemInfoScript& v) {
        // All three conditions are needed, since a view can be still alive yet hidden, as it is
        // while a confirmation waits, or hang under another node after a drag.
        return !v.removed() && v.node().activeSelf() && v.node().parent() == &v.cell()->node();
    }
    std::vector<std::string> tips() { return messages->messages; }
    std::vector<std::string> confirmations() { return dialogs(); }
    // Colour code of a trait as the confirmation text contains it. It is worked out with the
    // game's own helpers, so the tests do not depend on the colour table.
    static std::string colour(int trait) {
        return com::varn::manager::Utils::ColorToStringBy16(com::varn::manager::Color_::GetTraitColor(static_cast<std::uint8_t>(trait)));
    }
};

TEST_F(WeiPaiDropTest, DropsOnCellsSendMovesOrRefuseWithTheirTips) {
    const auto plain = [](int inst, int idx, std::vector<int> kinds = {1}) {
        return piece({.instance = inst, .kinds = std::move(kinds), .index = idx});
    };
    // A piece on the body of general 7, the one layout() chooses.
    const auto worn = [](int inst, int idx, std::vector<int> kinds = {1}) {
        return piece({.instance = inst, .kinds = std::move(kinds), .index = idx, .container = 2, .general = 7});
    };
    // The starting cell and the target are each given by a flag for body or bag and an index. An
    // empty wire means the drop is refused. The last two members have defaults, so only the rows
    // about locks and a missing general name them.
    struct Case {
        const char* what;
        Pieces bag, body;
        bool fromBody;
        int from;
        bool toBody;
        int to;
        std::vector<SentRequest> wire;
        std::vector<std::string> tips;
        bool chosen = true;
        int size = 8;
    };
    // The exclusive cell is index 8 and a material is a piece of trait 7. A clash needs only one
    // common kind: {2, 3} is refused because of the worn {3}. A worn piece moved within the body
    // does not clash with itself. Moving it to the bag still names general 7, while a material
    // moved inside the bag names 0. A locked cell and a missing general refuse without a tip.
    const std::vector<Case> cases{
        {"a bag piece onto a free body cell", {plain(1, 0)}, {}, false, 0, true, 2, {move(1, 2, 2, 7)}, {}},
        {"a plain piece onto the exclusive cell", {plain(1, 0)}, {}, false, 0, true, 8, {}, {dict(10562)}},
        {"an exclusive piece onto an ordinary cell",
         {piece({.instance = 1, .exclusive = forGenerals({7})})}, {}, false, 0, true, 1, {}, {dict(10563)}},
        {"an exclusive piece of other generals onto the exclusive cell",
         {piece({.instance = 1, .exclusive = forGenerals({8})})}, {}, false, 0, true, 8, {}, {dict(10564)}},
        {"an exclusive piece of the general onto the exclusive cell",
         {piece({.instance = 1, .exclusive = forGenerals({7})})}, {}, false, 0, true, 8, {move(1, 8, 2, 7)}, {}},
        {"a material onto a body cell", {piece({.instance = 1, .trait = 7})}, {}, false, 0, true, 2, {},
         {com::varn::manager::compositeFormat(dict(10561), {"军械1"})}},
        {"a material onto a bag cell", {piece({.instance = 1, .trait = 7})}, {}, false, 0, false, 4, {move(1, 4, 0, 0)}, {}},
        {"a kind the body already wears", {plain(1, 0, {2, 3})}, {worn(2, 0, {3})}, false, 0, true, 2, {}, {dict(10565)}},
        {"a worn piece onto a bag cell", {}, {worn(2, 1)}, true, 1, false, 5, {move(2, 5, 0, 7)}, {}},
        {"a worn piece onto another body cell", {}, {worn(2, 1)}, true, 1, true, 3, {move(2, 3, 2, 7)}, {}},
        {"a locked body cell", {plain(1, 0)}, {}, false, 0, true, 6, {}, {}, true, 5},
        {"no general chosen", {plain(1, 0)}, {}, false, 0, true, 2, {}, {}, false},
    };
    for (const Case& c : cases) {
        layout(c.bag, c.body, c.size, c.chosen);
        // The cell is unlocked by hand, so that the missing general alone is what refuses the
        // drop.
        if (!c.chosen) bodyCell(c.to).setIsLock(false);
        WeiPaiItemInfoScript& d = in(c.fromBody ? bodyCell(c.from) : bagCell(c.from));
        WeiPaiItemCellScript& target = c.toBody ? bodyCell(c.to) : bagCell(c.to);
        // No frame is stepped between the drop and the checks, because they still read the dragged
        // view, which may already be marked as removed.
        screen().dropOnCell(target, d);
        EXPECT_EQ(sent(), c.wire) << c.what;
        EXPECT_EQ(tips(), c.tips) << c.what;
        // A sent move takes the dragged view away at once; a refusal leaves it in its cell.
        if (c.wire.empty()) {
            EXPECT_TRUE(backInCell(d)) << c.what;
        } else {
            EXPECT_TRUE(d.removed()) << c.what;
        }
    }
}

// Dropping a piece on another merges the two: one survives and the other is used up. The screen
// only asks at first; the request goes out when the player confirms.
TEST_F(WeiPaiDropTest, ASynthesisNamesTheSurvivorAndWaitsForTheConfirmation) {
    struct Case {
        const char* what;
        PieceSpec dragged, target;
        bool draggedSurvives;
    };
    // The piece with the higher trait survives, and between equal traits the one with more kinds
    // or the higher level. A tie goes to the dragged piece. A material is used up whatever its
    // trait: 7 is more than 3, yet the piece of trait 3 survives.
    const std::vector<Case> cases{
        {"trait 5 dragged onto trait 3", {.instance = 1, .trait = 5, .index = 0}, {.instance = 2, .trait = 3, .index = 1}, true},
        {"trait 3 dragged onto trait 5", {.instance = 1, .trait = 3, .index = 0}, {.instance = 2, .trait = 5, .index = 1}, false},
        {"three kinds against two", {.instance = 1, .kinds = {1, 2, 3}, .index = 0}, {.instance = 2, .kinds = {4, 5}, .index = 1}, true},
        {"two kinds against three", {.instance = 1, .kinds = {1, 2}, .index = 0}, {.instance = 2, .kinds = {3, 4, 5}, .index = 1}, false},
        {"equal levels", {.instance = 1, .level = 5, .index = 0}, {.instance = 2, .level = 5, .index = 1}, true},
        {"a higher target", {.instance = 1, .level = 4, .index = 0}, {.instance = 2, .level = 5, .index = 1}, false},
        {"a material target", {.instance = 1, .trait = 3, .index = 0}, {.instance = 2, .trait = 7, .index = 1}, true},
    };
    for (const Case& c : cases) {
        layout({piece(c.dragged), piece(c.target)}, {});
        WeiPaiItemInfoScript& d = in(bagCell(0));
        WeiPaiItemInfoScript& t = in(bagCell(1));
        // The target comes first and the dragged piece second; swapped, the expected survivor
        // would be wrong.
        screen().dropOnPiece(t, d);
        // s survives and u is used up. The text names them in this order, each with its trait
        // colour, and ends with the experience gained: that of the used-up piece plus 10.
        const PieceSpec& s = c.draggedSurvives ? c.dragged : c.target;
        const PieceSpec& u = c.draggedSurvives ? c.target : c.dragged;
        EXPECT_EQ(confirmations(), (std::vector<std::string>{com::varn::manager::compositeFormat(
                                       dict(10572), {colour(s.trait), "军械" + std::to_string(s.instance), colour(u.trait),
                                                     "军械" + std::to_string(u.instance), std::to_string(u.exp + 10)})}))
            << c.what;
        EXPECT_TRUE(sent().empty()) << c.what;
        // The dragged view is hidden while the question is open, but not removed, so cancelling
        // can bring it back.
        EXPECT_FALSE(d.node().activeSelf()) << c.what;
    }

    // Confirming sends the dragged piece onto the target's place and takes its view away.
    auto item = com::varn::manager::dialog::DialogManager::instance().items().back();
    // Functions are called by name, so the spelling must match the receiver's exactly.
    EXPECT_EQ(item->cancelFunctionName, "OnCanelHeCheng");
    item->eventReceiver->sendMessage(item->applyFunctionName);
    // The dialog left open is that of the last case. Piece 1 goes to index 1 of the bag, the
    // target's place; the request is an ordinary move.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{move(1, 1, 0, 0)}));
    EXPECT_TRUE(in(bagCell(0)).removed());

    // Cancelling shows the dragged piece again in its own cell and sends nothing.
    layout({piece({.instance = 1, .index = 0}), piece({.instance = 2, .index = 1})}, {});
    WeiPaiItemInfoScript& d = in(bagCell(0));
    screen().dropOnPiece(in(bagCell(1)), d);
    // Has to be fetched again, since layout() has cleared the earlier dialogs.
    item = com::varn::manager::dialog::DialogManager::instance().items().back();
    item->eventReceiver->sendMessage(item->cancelFunctionName);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(backInCell(d));
}

TEST_F(WeiPaiDropTest, DropsOnPiecesThatCannotMergeAreRefused) {
    struct Case {
        const char* what;
        Pieces bag, body;
        // Selects the target, whatever the name suggests: true takes it from the exclusive body
        // cell 8, false from bag cell 1. The dragged piece lies in bag cell 0 either way.
        bool draggedOnBody;
        std::vector<SentRequest> wire;
        std::vector<std::string> tips;
    };
    // An upgradeExp of 0 marks the top level. It blocks the merge only for the piece that would
    // survive, so trait 5 is given to that piece, once as the dragged one and once as the target.
    // For exclusive pieces the general who wears the target counts: a list with 7 may replace the
    // piece on general 7, a list with 9 may not.
    const std::vector<Case> cases{
        {"two materials", {piece({.instance = 1, .trait = 7}), piece({.instance = 2, .trait = 7, .index = 1})}, {}, false, {},
         {com::varn::manager::compositeFormat(dict(10571), {"军械2"})}},
        {"an exclusive onto a plain piece", {piece({.instance = 1, .exclusive = forGenerals({7})}), piece({.instance = 2, .index = 1})},
         {}, false, {}, {dict(10570)}},
        {"a survivor at the top level", {piece({.instance = 1, .trait = 5, .upgradeExp = 0}), piece({.instance = 2, .index = 1})}, {},
         false, {}, {dict(50025)}},
        {"a target survivor at the top level", {piece({.instance = 1}), piece({.instance = 2, .trait = 5, .index = 1, .upgradeExp = 0})},
         {}, false, {}, {dict(50025)}},
        {"an exclusive onto the exclusive piece of a general in its list",
         {piece({.instance = 1, .exclusive = forGenerals({7})})},
         {piece({.instance = 2, .index = 8, .container = 2, .general = 7, .exclusive = forGenerals({7})})}, true,
         {move(1, 8, 2, 7)}, {}},
        {"an exclusive onto the exclusive piece of a general not in its list",
         {piece({.instance = 1, .exclusive = forGenerals({9})})},
         {piece({.instance = 2, .index = 8, .container = 2, .general = 7, .exclusive = forGenerals({7})})}, true, {},
         {dict(10564)}},
    };
    for (const Case& c : cases) {
        layout(c.bag, c.body);
        WeiPaiItemInfoScript& d = in(bagCell(0));
        WeiPaiItemInfoScript& t = c.draggedOnBody ? in(bodyCell(8)) : in(bagCell(1));
        screen().dropOnPiece(t, d);
        EXPECT_EQ(sent(), c.wire) << c.what;
        EXPECT_EQ(tips(), c.tips) << c.what;
        // Neither a refusal nor the swap of exclusive pieces asks the player anything.
        EXPECT_TRUE(confirmations().empty()) << c.what;
        // The dragged piece goes back, never the target; a move onto the exclusive piece is sent
        // and the piece waits in its cell for the server's answer.
        EXPECT_TRUE(backInCell(d)) << c.what;
        EXPECT_TRUE(backInCell(t)) << c.what;
    }
}

// The area number is the container: 2 for the body, 0 for the bag. A drop on an area names no
// cell, so the screen has to find one itself.
TEST_F(WeiPaiDropTest, DropsOnTheAreasFindACell) {
    // Onto the body area: the first free cell in name order, for the chosen general.
    layout({piece({.instance = 1, .kinds = {1}})}, {}, 5);
    screen().dropOnArea(2, in(bagCell(0)));
    EXPECT_EQ(sent(), (std::vector<SentRequest>{move(1, 0, 2, 7)}));
    // Without a chosen general nothing goes on a body.
    layout({piece({.instance = 1})}, {}, 8, false);
    screen().dropOnArea(2, in(bagCell(0)));
    EXPECT_TRUE(sent().empty());
    // A full body with no piece to take it.
    Pieces full;
    // Two pieces fill a body of size 2. Their kinds, 10 and 11, differ from the dragged kind 1, so
    // the refusal comes from the full body and not from a clash.
    for (int i = 0; i < 2; ++i) full.push_back(piece({.instance = 10 + i, .level = 0, .kinds = {10 + i}, .index = i, .container = 2, .general = 7}));
    layout({piece({.instance = 1, .kinds = {1}})}, full, 2);
    screen().dropOnArea(2, in(bagCell(0)));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tips(), (std::vector<std::string>{dict(50017)}));
    // A material onto either area.
    layout({piece({.instance = 1, .trait = 7})}, {});
    screen().dropOnArea(0, in(bagCell(0)));
    EXPECT_EQ(tips(), (std::vector<std::string>{com::varn::manager::compositeFormat(dict(10561), {"军械1"})}));

    // Onto the bag area: a worn piece goes to the first empty bag cell with the general it leaves.
    layout({piece({.instance = 1, .index = 0})}, {piece({.instance = 2, .index = 3, .container = 2, .general = 7})});
    screen().dropOnArea(0, in(bodyCell(3)));
    // Cell 0 is taken, so the piece goes to index 1.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{move(2, 1, 0, 7)}));
    // With a full bag it returns to its cell.
    Pieces fullBag;
    // The number of cells is read from the screen still open, before layout() replaces it. The
    // instances start at 100 to stay clear of the worn piece 2.
    for (std::size_t i = 0; i < screen().bag().size(); ++i) fullBag.push_back(piece({.instance = 100 + static_cast<int>(i), .index = static_cast<int>(i)}));
    layout(fullBag, {piece({.instance = 2, .index = 3, .container = 2, .general = 7})});
    WeiPaiItemInfoScript& worn = in(bodyCell(3));
    screen().dropOnArea(0, worn);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(backInCell(worn));
}

// The whole path with real pointer input: press, drag, release, request, and at last the server's
// answer that shows the piece in its new cell.
TEST_F(WeiPaiDropTest, ADraggedPieceGoesAtOnceAndTheServersAnswerMovesIt) {
    layout({piece({.instance = 1, .index = 0})}, {});
    const std::string from = kScreen + "Bag/Cell00/OrdnanceItem";
    const std::string to = kScreen + "Body/Cell2";
    // Both points are taken before the press, while the piece still lies in its cell.
    const auto p = ui->screenPointOf(*node(from));
    const auto q = ui->screenPointOf(*node(to));
    ui->pressAt(0, p);
    app->step();
    // Six even steps, each with its own frame, so the pointer is seen moving; at i = 6 it stands
    // exactly on the target.
    for (int i = 1; i <= 6; ++i) {
        ui->moveTo(0, {p.x + (q.x - p.x) * i / 6, p.y + (q.y - p.y) * i / 6});
        app->step();
    }
    ui->releaseAt(0, q);
    app->stepFrames(2);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{move(1, 2, 2, 7)}));
    EXPECT_EQ(node(from), nullptr);
    // The target stays empty as well: between the drop and the answer the piece is shown in
    // neither cell.
    EXPECT_EQ(bodyCell(2).DataViewer(), nullptr);
    // The server moves it: the bag loses it, the body cell shows it.
    screen().DelPlayerOrdnanceResponse(deletion(1, 0, 0, false));
    // The deletion only clears the old cell; the piece appears on the body through this second
    // answer.
    screen().AddOrdnanceBagResponse(piece({.instance = 1, .index = 2, .container = 2, .general = 7}));
    app->stepFrames(1);
    EXPECT_EQ(text(to + "/OrdnanceItem/Name"), "军械1");
}

}  // namespace
}  // namespace tk::test
