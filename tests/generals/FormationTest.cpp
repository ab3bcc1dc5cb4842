// The formation screen: opened from its function row, the cells locked until the server's
// cell list, the placing, moving, swapping and taking-out rules with their requests, the
// server's answers (accepted, refused and undone, a general record that puts a general
// elsewhere), the marks a dragged card lights, the dismissal on one tap, and the tactics widget
// of the side panel.

#include "GeneralsFixture.h"

#include <fstream>
#include <sstream>

#include "data/cache/PlayerManager.h"
#include "dispatch/Handlers.h"
#include "framework/dialog/DialogClasses.h"
#include "framework/dialog/DialogManager.h"
#include "game/TacticsWidgets.h"
#include "generals/GeneralAttributes.h"
#include "generals/MatrixView.h"
#include "protocol/account/Confirmation.h"
#include "protocol/generals/Embattle.h"

namespace tk::test {
namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::generals::MatrixItemViewScript;
using com::varn::generals::MatrixViewScript;
using com::varn::manager::dialog::DialogManager;
using com::varn::messages::EmbattleListResponse;
using com::varn::messages::EmbattleResponse;
using Sent = std::vector<std::pair<int, nlohmann::json>>;

// A file that cannot be opened gives an empty string and no error here, so the failure shows only
// in what the caller does with the text.
std::string builtInFunctions() {
    std::ifstream in(std::string(TK_GENERALS_GOLDEN_DIR) + "/../../../assets/data/json/Functions.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The cell list with the given cells open; next_site 3 needs "主公等级20级".
std::shared_ptr<EmbattleListResponse> cellList(std::vector<int> open) {
    auto list = std::make_shared<EmbattleListResponse>();
    auto entries = std::make_shared<std::vector<std::shared_ptr<EmbattleResponse>>>();
    // All twelve sites get an entry, and those not in `open` carry approve = false. A number
    // outside 0 to 11 in `open` matches no site and has no effect.
    for (int site = 0; site < 12; ++site) {
        auto e = std::make_shared<EmbattleResponse>();
        e->setSite(static_cast<std::uint8_t>(site));
        e->setApprove(std::find(open.begin(), open.end(), site) != open.end());
        entries->push_back(e);
    }
    list->setEmbattle(entries);
    list->setNext_require("主公等级20级");
    list->setNext_site(3);
    return list;
}

// Builds the body expected in request 29. In these tests type 0 with general 0 and site 0 asks for
// the cells, 1 puts a general on a main cell or, with site 255, takes him out, 3 puts him on an
// assist cell, and 4 asks about a locked cell.
nlohmann::json embattle(int general, int site, int type) {
    return {{"general_id", general}, {"site", site}, {"type", type}};
}

// The fixture works on process-wide singletons (dialogs, player properties, events, the scene
// manager's seam), so what SetUp installs and the tests change has to be put back in TearDown or
// it would leak into the next test.
class FormationTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        com::varn::manager::dialog::registerDialogClasses(app->classes());
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        // The reset comes before the environment is set, since resetting afterwards would act on
        // the manager that had just been prepared.
        DialogManager::reset();
        auto dialogs = std::make_shared<com::varn::manager::dialog::DialogEnvironment>();
        dialogs->setSkipDialog(true);  // dialogs stay in the queue, where the tests read them
        DialogManager::instance().setEnvironment(dialogs);
        // The seam keeps a pointer to a member of this fixture, so TearDown has to take it out
        // before the fixture is destroyed.
        SceneManager::dialogQueueSeam.install(&tips);
    }
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        DialogManager::reset();
        PlayerManager::resetInstance();
        com::oru::core::EventHander::reset();
        GeneralsTest::TearDown();
    }
    // 关羽 on cell 0, 张飞 on cell 1, 赵云 on assist cell 10 (shown in the list), 马超 and 黄忠
    // outside; the screen opened through its row of the built-in function table, the first
    // request read off.
    MatrixViewScript* open(std::vector<GeneralPtr> generals = {}) {
        // An empty vector stands for the default roster, so a test cannot open the screen without
        // generals through this helper.
        if (generals.empty())
            generals = {general(1, 0, "关羽", 4), general(2, 1, "张飞", 3), general(3, 10, "赵云", 4),
                        general(4, 255, "马超", 3), general(5, 255, "黄忠", 2)};
        roster(std::move(generals));
        auto& functions = com::varn::data::function::FunctionManager::instance();
        functions.setTextSource([] { return std::optional<std::string>(builtInFunctions()); });
        functions.OnFunction(screens::kMatrix);
        auto* screen = dynamic_cast<MatrixViewScript*>(sm->getSceneViewer(screens::kMatrix));
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        app->stepFrames(3);
        // Reading sent() also empties it, so the opening request does not turn up in the first
        // comparison a test makes.
        EXPECT_EQ(sent(), (Sent{{29, embattle(0, 0, 0)}})) << "the screen asks for its cells";
        return screen;
    }
    // With the default list the cells 3 and 11 stay locked. A null result means that open() has
    // already recorded a failure, and the callers stop on it.
    MatrixViewScript* openAndAnswer(std::vector<int> openCells = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) {
        auto* s = open();
        if (s) push(36, cellList(std::move(openCells)));
        return s;
    }
    // Calls the handler registered for the response id directly, so a test can check the effect on
    // the next line. The tests use 36 for the cell list, 27 for a warning and 10 for a general's
    // record.
    void push(int id, std::shared_ptr<::protocol::TBase> response) { com::varn::io::handlers::rows().at(id)(*parser, response); }
    void warn(const std::string& content) {
        auto w = std::make_shared<com::varn::messages::WarningResponse>();
        w->setType(0);
        w->setWarningContent(content);
        push(27, w);
    }
    // Who stands on each cell, by general id (0 = empty), as the cells show it.
    static std::vector<int> grid(const MatrixViewScript& s) {
        std::vector<int> out;
        for (auto& c : s.matrix) {
            const auto* card = c ? c->GeneralListItemViewer() : nullptr;
            // A hidden card or a card without a record counts as an empty cell, so a card object
            // that merely still exists is not taken for a general.
            out.push_back(card && card->node().activeSelf() && card->Response() ? card->Response()->General_id() : 0);
        }
        return out;
    }
    // The ids of the list cards shown.
    static std::vector<int> listed(const MatrixViewScript& s) {
        std::vector<int> out;
        if (auto* list = s.GeneralList())
            for (auto& c : list->listItems())
                if (c && c->node().activeSelf()) out.push_back(c->getRobotGeneralId());
        return out;
    }
    // This is the cell in the cached record, whereas grid() reads what is drawn; the tests check
    // both because a move has to change both. The id must be in the roster, as the result is used
    // without a null check.
    static int cachedCell(int id) { return GeneralManager::instance().GetGeneralById(id)->Cell(); }
    GeneralListItemViewScript* listCard(MatrixViewScript& s, int id) { return s.GeneralList()->findGeneralListItem(id); }
    GeneralListItemViewScript* cellCard(MatrixViewScript& s, int cell) { return s.matrix[cell]->GeneralListItemViewer(); }
    // The drop is delivered straight to the cell, with no drag before it. A failed ASSERT here
    // leaves only this helper, and the calling test goes on.
    void dropOnCell(MatrixViewScript& s, GeneralListItemViewScript* card, int cell) {
        ASSERT_NE(card, nullptr);
        s.matrix[cell]->OnDrop(&card->node());
    }
    // The call goes to the target and passes the dragged node, so swapping the two arguments tests
    // the opposite move.
    void dropOnCard(GeneralListItemViewScript* dragged, GeneralListItemViewScript* target) {
        ASSERT_NE(dragged, nullptr);
        ASSERT_NE(target, nullptr);
        target->OnDrop(&dragged->node());
    }
    // Collects the tips that hang under the screen's own node. They are separate from `tips`,
    // which records what goes through the scene manager's seam: the limit of five reports there,
    // the last general's refusal here.
    std::vector<std::string> viewTips(MatrixViewScript& s) {
        std::vector<std::string> out;
        for (auto* tip : s.node().getComponentsInChildren<com::varn::manager::MoveUpAlphaTip>(true))
            out.push_back(tip->label ? tip->label->text : std::string());
        return out;
    }

    com::varn::io::ResponseParser* parser = nullptr;
    MessageLog tips;
};

TEST_F(FormationTest, OpensLockedThenTheServersCellListUnlocksAndLabelsTheNextCell) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    // Fatal because the checks below index the cells up to 11.
    ASSERT_EQ(s->matrix.size(), 12u);
    EXPECT_TRUE(MatrixViewScript::Exit());
    for (auto& c : s->matrix) EXPECT_TRUE(c->IsLock()) << "cell " << int(c->Cell()) << " before any answer";
    EXPECT_EQ(grid(*s), (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(listed(*s), (std::vector<int>{3, 4, 5})) << "the assist general stands in the list";

    // Cells 3, 5, 6, 7, 8 and 11 are not approved. Only 3 is also the list's next_site, which is
    // why it alone gets the requirement text while cell 5 is locked with an empty label.
    push(36, cellList({0, 1, 2, 4, 9, 10}));
    for (int cell : {0, 1, 2, 4, 9, 10}) EXPECT_FALSE(s->matrix[cell]->IsLock()) << cell;
    for (int cell : {3, 5, 11}) EXPECT_TRUE(s->matrix[cell]->IsLock()) << cell;
    EXPECT_TRUE(s->matrix[3]->labelLock->node().activeSelf());
    EXPECT_EQ(s->matrix[3]->labelLock->text, "主公等级20级") << "the next cell names what opens it";
    EXPECT_EQ(s->matrix[5]->labelLock->text, "");
    EXPECT_FALSE(s->matrix[0]->spriteLock->node().activeSelf());
    EXPECT_TRUE(s->matrix[5]->spriteLock->node().activeSelf());
    EXPECT_EQ(s->pendingAnswers(), 0u);

    s->OnBack();
    EXPECT_FALSE(MatrixViewScript::Exit());
}

TEST_F(FormationTest, ATouchedLockedCellAsksOnceAndIgnoresTouchesForThreeSeconds) {
    auto* s = openAndAnswer();
    ASSERT_NE(s, nullptr);
    MatrixItemViewScript& locked = *s->matrix[3];
    // The first touch sends the request and disables the collider; the second comes within the
    // wait and must add nothing.
    locked.OnClick();
    locked.OnClick();
    EXPECT_EQ(sent(), (Sent{{29, embattle(0, 3, 4)}}));
    EXPECT_FALSE(locked.collider()->enabled());
    // 2.9 s is still inside the three-second wait, and the 0.2 s added below makes 3.1 s, just
    // past it.
    app->advance(2.9);
    locked.OnClick();
    EXPECT_TRUE(sent().empty());
    app->advance(0.2);
    EXPECT_TRUE(locked.collider()->enabled());
    // No answer has come, so the cell is still locked and the same request may go out again.
    locked.OnClick();
    EXPECT_EQ(sent(), (Sent{{29, embattle(0, 3, 4)}}));
    s->matrix[0]->OnClick();
    EXPECT_TRUE(sent().empty()) << "an open cell does not ask";
}

TEST_F(FormationTest, PlacingAndMovingFollowTheCellRules) {
    // The assist general is moved by his list card, which stays in the list: a move between
    // cells hides no list card.
    struct Case {
        const char* what;
        int general, cell;
        Sent requests;
        int cachedAfter;
        bool stillListed;
    };
    const std::vector<Case> cases = {
        {"a list general on an open main cell", 4, 2, {{29, embattle(4, 2, 1)}}, 2, false},
        {"a list general on an assist cell", 4, 9, {{29, embattle(4, 9, 3)}}, 9, false},
        {"a list general on a locked cell", 4, 3, {}, 255, true},
        {"a main general moved to another main cell", 1, 4, {{29, embattle(1, 4, 1)}}, 4, false},
        {"an assist general moved to a main cell", 3, 5, {{29, embattle(3, 5, 1)}}, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens the screen with a new roster, so no case starts from the cells an
        // earlier one left behind.
        auto* s = openAndAnswer();
        ASSERT_NE(s, nullptr);
        // Below 9 are the main cells, whose generals are dragged by their cell card, as general 1
        // on cell 0. General 3 on assist cell 10 and the outsiders at 255 are dragged from the
        // list.
        GeneralListItemViewScript* card =
            cachedCell(c.general) < 9 ? cellCard(*s, cachedCell(c.general)) : listCard(*s, c.general);
        dropOnCell(*s, card, c.cell);
        EXPECT_EQ(sent(), c.requests);
        EXPECT_EQ(cachedCell(c.general), c.cachedAfter);
        // 255 means outside and would index past the twelve cells of the grid.
        if (c.cachedAfter < 12) {
            EXPECT_EQ(grid(*s)[static_cast<std::size_t>(c.cachedAfter)], c.general);
        }
        const auto shown = listed(*s);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), c.general), c.stillListed ? 1 : 0);
        // The screen is left and given two frames before the next case opens it again.
        s->OnBack();
        app->stepFrames(2);
    }
}

TEST_F(FormationTest, TheMainCellsHoldFiveAtMostAndOneAtLeast) {
    // Five on the main cells: a sixth is refused on an empty main cell, taken on an assist cell.
    auto* s = open({general(1, 0), general(2, 1), general(3, 2), general(4, 4), general(5, 5), general(6, 255),
                    general(7, 10)});
    ASSERT_NE(s, nullptr);
    // Cells 6, 7 and 9 are opened on purpose, so that a refusal below can come only from the count
    // and not from a lock.
    push(36, cellList({0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Cells 0, 1, 2, 4 and 5 are taken, so general 6 would be the sixth on the main cells.
    dropOnCell(*s, listCard(*s, 6), 6);
    EXPECT_TRUE(sent().empty());
    dropOnCell(*s, listCard(*s, 7), 7);
    EXPECT_TRUE(sent().empty()) << "nor can an assist general join them";
    EXPECT_EQ(tips.messages, std::vector<std::string>(2, "阵上最多只能有五名武将"));
    EXPECT_EQ(grid(*s)[6], 0);
    EXPECT_EQ(cachedCell(6), 255);
    // Assist cells are not part of the count, so the general just refused is accepted here, with
    // type 3.
    dropOnCell(*s, listCard(*s, 6), 9);
    EXPECT_EQ(sent(), (Sent{{29, embattle(6, 9, 3)}}));
    s->OnBack();
    app->stepFrames(2);

    // One on the main cells: he may not leave them.
    tips.messages.clear();
    // General 3 stands on assist cell 9 and does not count, which leaves general 1 as the only one
    // on the main cells.
    s = open({general(1, 0), general(2, 255), general(3, 9)});
    ASSERT_NE(s, nullptr);
    push(36, cellList({0, 1, 2, 9, 10}));
    // Four ways off the main cells are tried in turn: onto an assist cell, by the button, onto the
    // list, and onto the card of a general outside. Each must be refused with its own tip, hence
    // the four equal messages.
    dropOnCell(*s, cellCard(*s, 0), 10);
    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(1));
    s->OnArrage();
    s->GeneralList()->OnDrop(&cellCard(*s, 0)->node());
    dropOnCard(cellCard(*s, 0), listCard(*s, 2));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(viewTips(*s), std::vector<std::string>(4, "至少要有一名武将留在阵上"));
    EXPECT_EQ(cachedCell(1), 0);
    // Moving from cell 0 to cell 1 keeps the number on the main cells at one, so the rule does not
    // apply.
    dropOnCell(*s, cellCard(*s, 0), 1);
    EXPECT_EQ(sent(), (Sent{{29, embattle(1, 1, 1)}})) << "another main cell is allowed";
}

TEST_F(FormationTest, ReplacingSwappingAndTakingOut) {
    auto* s = openAndAnswer();
    ASSERT_NE(s, nullptr);
    // A list card on a formation card: the list general takes the cell, the other is displaced.
    dropOnCard(listCard(*s, 4), cellCard(*s, 1));
    EXPECT_EQ(sent(), (Sent{{29, embattle(4, 1, 1)}})) << "no request for the displaced general";
    // The displaced general's cached cell goes to 255 without a request of his own, and he comes
    // back into the list in place of general 4.
    EXPECT_EQ(cachedCell(2), 255);
    EXPECT_EQ(grid(*s), (std::vector<int>{1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(listed(*s), (std::vector<int>{2, 3, 5}));

    // A swap with the assist general's list card sends one request, the target at the dragged
    // general's cell; no count is tested.
    dropOnCard(cellCard(*s, 0), listCard(*s, 3));
    // General 1 was dragged from cell 0 onto general 3 of cell 10, so the request names 3 with
    // site 0. General 1's move to cell 10 is made only on the screen and in the cache.
    EXPECT_EQ(sent(), (Sent{{29, embattle(3, 0, 1)}}));
    EXPECT_EQ(grid(*s), (std::vector<int>{3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(cachedCell(1), 10);
    EXPECT_EQ(cachedCell(3), 0);

    // Taken out from an assist cell by a drop on the list: site 255, type 1.
    s->GeneralList()->OnDrop(&cellCard(*s, 10)->node());
    EXPECT_EQ(sent(), (Sent{{29, embattle(1, 255, 1)}}));
    EXPECT_EQ(grid(*s)[10], 0);
    // General 1 returns to the list, and general 3 is still listed although he now stands on main
    // cell 0, because the swap did not hide his list card.
    EXPECT_EQ(listed(*s), (std::vector<int>{1, 2, 3, 5}));
    // Taken out by a drop on a list card, and by the button.
    dropOnCard(cellCard(*s, 1), listCard(*s, 5));
    EXPECT_EQ(sent(), (Sent{{29, embattle(4, 255, 1)}}));
    // With 1 and 4 taken out, general 3 on cell 0 is the last one on the main cells, so the button
    // must refuse.
    s->matrix[0]->OnActivateMaxtrix(true);
    EXPECT_EQ(s->currentGeneral(), GeneralManager::instance().GetGeneralById(3));
    s->OnFloorButton();
    EXPECT_TRUE(sent().empty()) << "the last main general stays";
    // The four changes sent are the replacement, the swap and two removals. No answer has arrived
    // for them, and the refused removal adds nothing.
    EXPECT_EQ(s->pendingAnswers(), 4u);
}

TEST_F(FormationTest, ADraggedCardLightsTheOpenCellItHoversOrTheListAndReleasingClearsThem) {
    auto* s = openAndAnswer();  // cells 3 and 11 stay locked
    ASSERT_NE(s, nullptr);
    GeneralListItemViewScript* card = listCard(*s, 4);
    ASSERT_NE(card, nullptr);
    platform::ui::Sprite* listMark = s->GeneralList()->spriteHightLight.get();
    ASSERT_NE(listMark, nullptr);
    // Gathers the cells whose sprite is the highlighted one, so a test sees every lit cell and not
    // just the one it expects.
    auto lit = [&] {
        std::vector<int> out;
        for (auto& c : s->matrix)
            if (c->spriteCell && c->spriteCell->spriteName == MatrixItemViewScript::kCellSpriteHighLight) out.push_back(c->Cell());
        return out;
    };
    // Picked up by a long press and a move, then carried over the screen.
    card->OnLongPress();
    card->OnDrag(std::make_shared<platform::ui::Vec2>(platform::ui::Vec2{4, 0}));
    // Moves the card's node directly and then sends a drag of zero length, which makes the marks
    // follow the new position without shifting the card further.
    auto hover = [&](platform::Vec3 at) {
        card->node().setPosition(at);
        card->OnDrag(std::make_shared<platform::ui::Vec2>(platform::ui::Vec2{0, 0}));
    };
    // The offset of 10 units each way shows that a cell lights when the card is near it, not only
    // when their positions are equal.
    hover(s->matrix[2]->node().position() + platform::Vec3{10, -10, 0});
    EXPECT_EQ(lit(), (std::vector<int>{2}));
    EXPECT_EQ(listMark->alpha(), 0.0f);

    hover(s->matrix[3]->node().position());
    const std::vector<int> onLocked = lit();
    EXPECT_EQ(std::count(onLocked.begin(), onLocked.end(), 3), 0) << "a locked cell never lights";

    // Across from the list's mark, far below it: only the horizontal distance counts.
    const platform::Vec3 mark = listMark->node().position();
    // 20 units to the side lights the list's mark and 200 does not, both at the same 2000 units
    // below it.
    hover({mark.x + 20, mark.y - 2000, mark.z});
    EXPECT_EQ(listMark->alpha(), 1.0f);
    hover({mark.x + 200, mark.y - 2000, mark.z});
    EXPECT_EQ(listMark->alpha(), 0.0f);

    // Cell 2 is hovered again so that a mark is there to be cleared when the press ends.
    hover(s->matrix[2]->node().position());
    card->OnPress(false);
    EXPECT_EQ(lit(), std::vector<int>{}) << "the card went back and the marks with it";
    EXPECT_EQ(listMark->alpha(), 0.0f);
}

TEST_F(FormationTest, ARefusedChangeIsUndoneAndAnAcceptedOneStands) {
    auto* s = openAndAnswer();
    ASSERT_NE(s, nullptr);
    dropOnCell(*s, listCard(*s, 4), 2);
    ASSERT_EQ(sent(), (Sent{{29, embattle(4, 2, 1)}}));
    // A cell list arriving after a change counts as its acceptance, so general 4 on cell 2 becomes
    // part of the state that a later refusal goes back to.
    push(36, cellList({0, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(s->pendingAnswers(), 0u) << "the server took it";

    // Two changes are left unanswered: general 5 displaces 1 from cell 0, then general 4 swaps
    // cell 2 with general 3's cell 10.
    dropOnCard(listCard(*s, 5), cellCard(*s, 0));
    dropOnCard(cellCard(*s, 2), listCard(*s, 3));
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(grid(*s), (std::vector<int>{5, 2, 3, 0, 0, 0, 0, 0, 0, 0, 4, 0}));
    // One warning undoes both waiting changes, not just the last.
    warn("阵位已满");
    EXPECT_EQ(grid(*s), (std::vector<int>{1, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "back to the last accepted formation, drawn as on opening";
    EXPECT_EQ(listed(*s), (std::vector<int>{3, 5}));
    // General 3 is back on cell 10 in the cache although the grid shows that cell empty, because
    // on opening an assist general is drawn in the list.
    for (auto [id, cell] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 10}, {4, 2}, {5, 255}})
        EXPECT_EQ(cachedCell(id), cell) << id;
    EXPECT_EQ(sent(), (Sent{{29, embattle(0, 0, 0)}})) << "the cells are asked for again";
    EXPECT_EQ(DialogManager::instance().items().size(), 1u) << "the warning still shows";

    // Nothing is waiting after the undo, so this warning must leave the formation alone.
    warn("别的警告");
    EXPECT_EQ(grid(*s), (std::vector<int>{1, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << "a warning with no change waiting undoes nothing";
}

TEST_F(FormationTest, TheServersGeneralRecordRedrawsTheCells) {
    auto* s = openAndAnswer();
    ASSERT_NE(s, nullptr);
    dropOnCell(*s, listCard(*s, 4), 2);
    sent();
    // The server puts 马超 on cell 5 instead.
    auto answer = general(4, 5, "马超", 3);
    // The record says cell 5 while the screen had already put the general on cell 2; the server's
    // cell wins and cell 2 is emptied.
    push(10, answer);
    EXPECT_EQ(grid(*s), (std::vector<int>{1, 2, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}));
    // The redrawn card must hold the very record the manager keeps, not an outdated one.
    EXPECT_EQ(cellCard(*s, 5)->Response(), GeneralManager::instance().GetGeneralById(4));
    // And takes 张飞 out.
    push(10, general(2, 255, "张飞", 3));
    EXPECT_EQ(grid(*s), (std::vector<int>{1, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(listed(*s), (std::vector<int>{2, 3, 5}));
}

TEST_F(FormationTest, TheSidePanelShowsTheSelectedGeneralAndDismissesOnOneTap) {
    auto* s = openAndAnswer();
    ASSERT_NE(s, nullptr);
    PlayerManager::instance().SetProperty(Property::initiative, std::int32_t{345});
    // The label follows the property at once, without a frame in between.
    EXPECT_EQ(s->labelXG->text, "345");
    EXPECT_FALSE(s->objButtonArrage->activeSelf()) << "nothing selected";

    auto ma = GeneralManager::instance().GetGeneralById(4);
    // The tactics are written to the cached record before the general is selected, as the
    // selection is what fills the panel.
    ma->setTacticsName("锦马超");
    ma->setShort_desc("突击前排");
    ma->setTactics_icon(3107);
    listCard(*s, 4)->checkBox()->Set(true, true);
    EXPECT_EQ(s->currentGeneral(), ma);
    EXPECT_EQ(s->labelGeneralName->text, "马超");
    EXPECT_EQ(s->labelGeneralLv->text, "等级:14");
    EXPECT_EQ(s->labelArrage->text, "解雇");
    auto* tactics = s->tacticsViewer.get();
    ASSERT_NE(tactics, nullptr);
    EXPECT_EQ(tactics->tacticsName->text, "锦马超");
    EXPECT_EQ(tactics->tacticsInfo->text, "突击前排");
    EXPECT_EQ(tactics->spriteTacticsIcon->spriteName, "3107");

    // The same button acts by where the selected general stands: general 4 is outside, so it sends
    // a dismissal, while for a general on a cell its label reads 下阵.
    s->OnArrage();
    EXPECT_EQ(sent(), (Sent{{26, {{"general_id", 4}, {"isRecruit", false}}}})) << "a general outside is dismissed at once";
    EXPECT_TRUE(DialogManager::instance().items().empty()) << "nothing is asked";
    EXPECT_EQ(s->currentGeneral(), ma) << "the screen changes nothing";

    s->matrix[1]->OnActivateMaxtrix(true);
    EXPECT_EQ(s->labelArrage->text, "下阵");
    // Cell 3 is locked and leaves general 2 selected, whereas the open but empty cell 2 below
    // clears the selection and hides the tactics.
    s->matrix[3]->OnActivateMaxtrix(true);
    EXPECT_EQ(s->currentGeneral()->General_id(), 2) << "a locked cell selects nothing";
    s->matrix[2]->OnActivateMaxtrix(true);
    EXPECT_EQ(s->currentGeneral(), nullptr);
    EXPECT_FALSE(tactics->tacticsName->node().activeSelf());
    EXPECT_FALSE(tactics->spriteTacticsIcon->node().activeSelf());

    s->OnShowSpecialty();
    EXPECT_EQ(s->labelSpecialtyButtonName->text, "隐藏特长");
    EXPECT_TRUE(cellCard(*s, 0)->ShowSpecialty());
}

TEST_F(FormationTest, TheAttributeButtonOpensTheSelectedGeneralOrAsksForOne) {
    auto* s = openAndAnswer();
    ASSERT_NE(s, nullptr);
    tips.messages.clear();
    s->OnGeneralAttribute();
    EXPECT_EQ(tips.messages, std::vector<std::string>{"请先选择一名武将"});
    EXPECT_EQ(sm->getSceneViewer(screens::kGeneralAttribute), nullptr);

    listCard(*s, 4)->checkBox()->Set(true, true);
    s->OnGeneralAttribute();
    app->stepFrames(3);
    auto* popup = dynamic_cast<com::varn::generals::GeneralAttributeViewScript*>(sm->getSceneViewer(screens::kGeneralAttribute));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->attributes.get(), nullptr);
    EXPECT_EQ(popup->attributes->labelName->text, "马超");
    // Still the one message from the first press: opening the popup with a general selected adds
    // none.
    EXPECT_EQ(tips.messages.size(), 1u);
}

TEST(TacticsPattern, EachKindShowsItsCells) {
    using com::varn::generals::TacticsItemViewer;
    // Each row pairs a kind with the indices of the sprites that must be visible. 12 and 255 stand
    // for values beyond the listed kinds and show only cell 4.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {0, {7}}, {1, {1, 4, 7}}, {2, {6, 7, 8}}, {3, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {4, {1}}, {5, {1}},
        {6, {4}}, {7, {4}}, {8, {4}}, {9, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {12, {4}}, {255, {4}},
    };
    TestApp t;
    auto& root = t.scene().createRoot("Pattern");
    // The node starts hidden so that the first check proves setKind shows it.
    root.setActive(false);
    auto& viewer = root.addComponent<TacticsItemViewer>();
    for (int i = 0; i < 9; ++i)
        viewer.sprites.emplace_back(&root.createChild("c" + std::to_string(i)).addComponent<platform::ui::Sprite>());
    for (const auto& [value, cells] : cases) {
        // One viewer runs through all kinds, so setKind must also hide what the previous kind
        // left: after kind 3 with all nine cells, kind 4 may show only cell 1.
        viewer.setKind(static_cast<std::uint8_t>(value));
        EXPECT_TRUE(root.activeSelf());
        std::vector<int> shown;
        for (int i = 0; i < 9; ++i)
            if (viewer.sprites[static_cast<std::size_t>(i)]->node().activeSelf()) shown.push_back(i);
        EXPECT_EQ(shown, cells) << "kind " << value;
    }
}

}  // namespace
}  // namespace tk::test
