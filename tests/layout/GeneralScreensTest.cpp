// The generals' screens as the demo walks them, in the real client over the demo's data: what the
// player sees once he has acted on them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/dialog/DialogManager.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralWidgets.h"
#include "layout/DemoClient.h"
#include "layout/LayoutCheck.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test::layout {
namespace {

// A tap (`to` empty) or a drag of `path` onto `to`.
struct Act {
    const char* path = "";
    const char* to = "";
};

struct Walk {
    const char* name = "";
    int screen = 0;
    std::vector<Act> acts;
};

void PrintTo(const Walk& w, std::ostream* out) { *out << w.name; }

class GeneralScreen : public DemoClientTest<::testing::TestWithParam<Walk>> {};

// The general a trial, a learnt manual or a placing has just changed keeps his portrait's
// placeholder: no card of the screen loses it for an empty picture that draws nothing.
TEST_P(GeneralScreen, TheChangedGeneralKeepsHisPortrait) {
    const Walk& walk = GetParam();
    client.manager->loadScene(walk.screen);
    settle();
    for (const Act& act : walk.acts) {
        ASSERT_EQ(*act.to ? client.app->drag(act.path, act.to) : client.app->tap(act.path), "") << act.path;
        settle();
    }
    com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(walk.screen);
    ASSERT_NE(screen, nullptr);
    // Each card drawn (its back) and the cards that draw their portrait, by the card's node.
    std::set<std::string> cards, portraits;
    for (const DrawCommand& c : client.recorder.last().commands) {
        if (!under(c, screen->node().path()) || !visible(c)) continue;
        const auto slash = c.node.rfind('/');
        const std::string card = c.node.substr(0, slash), piece = c.node.substr(slash + 1);
        if (card.compare(card.rfind('/') + 1, 11, "GeneralCard") != 0) continue;
        if (piece == "Back") cards.insert(card);
        if (piece == "Icon") portraits.insert(card);
    }
    for (const std::string& card : cards) EXPECT_TRUE(portraits.count(card)) << card << " draws no portrait";
    EXPECT_FALSE(cards.empty()) << "the generals' cards are drawn";
}

const Walk kWalks[] = {
    {"Trial", screens::kGeneralTrial, {{"UI Root/GeneralTrial/Stage/BtnTrial"}}},
    {"Formation", screens::kMatrix,
     {{"UI Root/MatrixView/ListRoot/GeneralsList/Scroll/Grid/GeneralCard", "UI Root/MatrixView/Cells/Cell2"}}},
    {"SecretManual", screens::kMiJiView,
     {{"UI Root/MiJiView/Manuals/Entry1"}, {"UI Root/KeyboardView/Key1"}, {"UI Root/KeyboardView/KeyConfirm"},
      {"UI Root/MiJiView/Manuals/Entry1"}}},
};

INSTANTIATE_TEST_SUITE_P(Generals, GeneralScreen, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

// A general's card keeps its pieces apart however small a screen draws it: the specialty badge
// off the words on the portrait, the level and the name, the star row within the portrait, the
// name large enough to read.
class CardFace : public DemoClientTest<::testing::TestWithParam<int>> {};

// Where the renderer writes a placeholder's caption: centred but at least 2 px in from the left,
// as large as fits on one line (at most 18 px, at least 8 px); each character of these captions
// is one em wide.
Rect captionRect(const DrawCommand& c) {
    std::size_t chars = 0;
    for (unsigned char ch : c.caption) chars += (ch & 0xC0) != 0x80;
    const float unit = static_cast<float>(std::max<std::size_t>(chars, 1));
    float size = std::min(18.0f, std::floor(c.dst.h * 0.5f));
    size = std::max(std::min(size, std::floor((c.dst.w - 4) / unit)), 8.0f);
    const float w = unit * size;
    return {c.dst.x + std::max(2.0f, (c.dst.w - w) / 2), c.dst.y + (c.dst.h - size) / 2, w, size};
}

// The inside of a placeholder box, within the bevel the renderer draws round it (2 px, 3 for a
// button, at most a quarter of the box): a light word on the light upper bevel is lost.
Rect withinBevel(const DrawCommand& c) {
    const float bevel = std::min(c.placeholder == PlaceholderKind::Button ? 3.0f : 2.0f,
                                 std::floor(std::min(c.dst.w, c.dst.h) / 4));
    return {c.dst.x + bevel, c.dst.y + bevel, c.dst.w - 2 * bevel, c.dst.h - 2 * bevel};
}

bool wholly(const Rect& r, const Rect& frame) {
    return r.x >= frame.x && r.y >= frame.y && r.right() <= frame.right() && r.bottom() <= frame.bottom();
}

bool meet(const Rect& a, const Rect& b) {
    const Rect both = a.intersect(b);
    return both.w > kTolerance && both.h > kTolerance;
}

// The visible cards of a frame whose nodes hold `anchor` ("/GeneralCard" for every card): each
// card's back and its pieces, named by their path below the card. Cards share their node names,
// so a piece belongs to the card whose back holds its centre.
struct CardPieces {
    const DrawCommand* back = nullptr;
    std::vector<std::pair<std::string, const DrawCommand*>> pieces;
};
std::vector<CardPieces> cardsOf(const std::vector<DrawCommand>& commands, const std::string& anchor) {
    std::vector<CardPieces> cards;
    std::vector<std::pair<std::string, const DrawCommand*>> pieces;
    for (const DrawCommand& c : commands) {
        const auto at = c.node.rfind(anchor);
        if (at == std::string::npos || !visible(c)) continue;
        const auto end = c.node.find('/', at + anchor.size());
        if (end == std::string::npos) continue;
        const std::string piece = c.node.substr(end + 1);
        if (piece == "Back") cards.push_back({&c, {}});
        else pieces.emplace_back(piece, &c);
    }
    for (const auto& [piece, c] : pieces) {
        const float x = c->dst.x + c->dst.w / 2, y = c->dst.y + c->dst.h / 2;
        for (CardPieces& card : cards) {
            const Rect& b = card.back->dst;
            if (x < b.x || x > b.right() || y < b.y || y > b.bottom()) continue;
            card.pieces.emplace_back(piece, c);
            break;
        }
    }
    return cards;
}

TEST_P(CardFace, ItsPiecesStandApartAndInsideThePortrait) {
    openSettled(GetParam());
    struct Card {
        const DrawCommand* icon = nullptr;
        const DrawCommand* badge = nullptr;
        std::vector<const DrawCommand*> texts, stars;
    };
    std::vector<Card> cards;
    for (const CardPieces& shown : cardsOf(client.recorder.last().commands, "/GeneralCard")) {
        Card& card = cards.emplace_back();
        for (const auto& [piece, c] : shown.pieces) {
            if (piece == "Icon") card.icon = c;
            if (piece == "Specialty/Back") card.badge = c;
            if (piece == "Lv" || piece == "Name" || piece == "Specialty/Label") card.texts.push_back(c);
            if (piece.rfind("GeneralStar/Row/Star", 0) == 0) card.stars.push_back(c);
        }
    }
    int badges = 0, stars = 0;
    for (const Card& card : cards) {
        if (!card.icon) continue;
        for (const DrawCommand* t : card.texts) {
            if (t->node.find("/Name") != std::string::npos) {
                EXPECT_GE(t->dst.h, 11) << describe(*t) << " is too small to read";
            }
        }
        for (const DrawCommand* s : card.stars) {
            ++stars;
            EXPECT_TRUE(s->dst.x >= card.icon->dst.x - kTolerance && s->dst.right() <= card.icon->dst.right() + kTolerance)
                << describe(*s) << " runs past the portrait " << describe(*card.icon);
        }
        if (!card.badge) continue;
        ++badges;
        if (!card.icon->caption.empty()) {
            EXPECT_FALSE(meet(card.badge->dst, captionRect(*card.icon)))
                << describe(*card.badge) << " covers the portrait's \"" << card.icon->caption << "\"";
        }
        for (const DrawCommand* t : card.texts) {
            if (t->node.find("/Specialty/") == std::string::npos) {
                EXPECT_FALSE(meet(card.badge->dst, t->dst)) << describe(*card.badge) << " covers " << describe(*t);
            }
        }
    }
    EXPECT_GT(badges, 0) << "some card shows its specialty";
    EXPECT_GT(stars, 0) << "the cards show their stars";
}

INSTANTIATE_TEST_SUITE_P(Generals, CardFace,
                         ::testing::Values(screens::kMatrix, screens::kTrainSelect, screens::kTrainSquart),
                         [](const ::testing::TestParamInfo<int>& info) { return "Screen" + std::to_string(info.param); });

// At the demo's screen size, where a list draws its cards small: every mark of a card (its name,
// its specialty tag, its stars, its formation flag) stands whole within the card and within the
// list's window, each word inside the bevel of the box it is written on, each star's mark inside
// its star.
class CardMarks : public DemoClientTest<::testing::TestWithParam<int>> {};

TEST_P(CardMarks, EveryMarkOfASmallCardStandsWhole) {
    client.app->app().setScreenSize(1200, 800);
    openSettled(GetParam());
    struct Card {
        const DrawCommand* back = nullptr;
        const DrawCommand* plate = nullptr;
        const DrawCommand* badge = nullptr;
        std::vector<const DrawCommand*> marks;
    };
    std::vector<Card> cards;
    for (const CardPieces& shown : cardsOf(client.recorder.last().commands, "/Scroll/Grid/GeneralCard")) {
        Card& card = cards.emplace_back();
        card.back = shown.back;
        for (const auto& [piece, c] : shown.pieces) {
            if (piece == "NamePlate") card.plate = c;
            else if (piece == "Specialty/Back") card.badge = c;
            else if (piece != "Icon" && piece != "Mark") card.marks.push_back(c);
        }
    }
    int names = 0, tags = 0, stars = 0;
    for (const Card& card : cards) {
        // Cards the list's window cuts are scrolled out of view, not faults.
        if (card.back->clipped && !wholly(card.back->dst, card.back->clip)) continue;
        for (const DrawCommand* m : card.marks) {
            EXPECT_TRUE(wholly(m->dst, card.back->dst)) << describe(*m) << " runs off its card " << describe(*card.back);
            if (m->node.ends_with("/Name")) {
                ++names;
                ASSERT_NE(card.plate, nullptr) << describe(*m) << " stands on no plate";
                EXPECT_TRUE(wholly(m->dst, withinBevel(*card.plate))) << describe(*m) << " is cut by the bevel of " << describe(*card.plate);
            } else if (m->node.ends_with("/Specialty/Label")) {
                ++tags;
                ASSERT_NE(card.badge, nullptr) << describe(*m) << " stands on no badge";
                EXPECT_TRUE(wholly(m->dst, withinBevel(*card.badge))) << describe(*m) << " is cut by the bevel of " << describe(*card.badge);
            } else if (m->kind == DrawKind::Placeholder && !m->caption.empty()) {
                stars += m->node.find("/GeneralStar/") != std::string::npos;
                EXPECT_TRUE(wholly(captionRect(*m), m->dst)) << "the \"" << m->caption << "\" of " << describe(*m) << " runs past its box";
            }
        }
    }
    EXPECT_GT(names, 0) << "the cards are named";
    EXPECT_GT(tags, 0) << "some card shows its specialty";
    EXPECT_GT(stars, 0) << "the cards show their stars";
}

INSTANTIATE_TEST_SUITE_P(Generals, CardMarks, ::testing::Values(screens::kMatrix, screens::kTrainSquart),
                         [](const ::testing::TestParamInfo<int>& info) { return "Screen" + std::to_string(info.param); });

// A general's talk line stands on his card's portrait, within the card, over none of the card's
// words (its level, its name, its specialty) and with the whole line inside its bubble.
TEST_F(CardMarks, ATalkBubbleStandsOnThePortraitAndCoversNoWordOfTheCard) {
    client.app->app().setScreenSize(1200, 800);
    openSettled(screens::kTrainSquart);
    const std::string card = "UI Root/TrainSquart/ListRoot/GeneralsList/Scroll/Grid/GeneralCard";
    platform::Node* root = client.app->scene().find("UI Root");
    ASSERT_NE(root, nullptr);
    platform::Node* node = root->find(card.substr(std::string("UI Root/").size()));
    ASSERT_NE(node, nullptr);
    auto* face = node->getComponent<com::varn::generals::GeneralListItemViewScript>();
    ASSERT_NE(face, nullptr);
    face->UpdateGeneral(com::varn::robot::RobotOperationType::General_Train_T, face->getRobotGeneralId());
    auto* bubble = com::varn::generals::GeneralTalk::talkObj.get();
    ASSERT_NE(bubble, nullptr);
    bubble->getComponent<com::varn::generals::GeneralTalk>()->setTalkInfo("今日操练,颇有长进。");
    client.app->stepFrames(2);
    const DrawList& list = client.recorder.last();
    const std::string path = "Manager/" + card;
    const DrawCommand* back = list.findByNode(path + "/Back");
    const DrawCommand* icon = list.findByNode(path + "/Icon");
    const DrawCommand* talk = list.findByNode(path + "/GeneralTalk/Back");
    const DrawCommand* line = list.findByNode(path + "/GeneralTalk/Label");
    ASSERT_TRUE(back && icon && talk && line);
    EXPECT_TRUE(inside(talk->dst, back->dst)) << describe(*talk) << " runs off the card " << describe(*back);
    EXPECT_TRUE(inside(line->dst, talk->dst)) << describe(*line) << " runs out of its bubble " << describe(*talk);
    EXPECT_GE(line->dst.h / static_cast<float>(std::max<std::size_t>(line->runs.size(), 1)), 10) << describe(*line) << " is too small to read";
    for (const char* word : {"/Lv", "/Name", "/Specialty/Label"})
        if (const DrawCommand* c = list.findByNode(path + word); c && visible(*c)) {
            EXPECT_FALSE(meet(talk->dst, c->dst)) << describe(*talk) << " covers " << describe(*c);
        }
}

// The tavern's two ways to pay a refresh read as a choice: each shows its box, ticked or not,
// and the price line follows the one chosen.
TEST(Tavern, BothWaysToPayShowTheirBoxesAndThePriceFollowsTheChoice) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kGeneralRecruitViewScript);
    auto settle = [&] {
        for (int i = 0; i < 6; ++i) client.serve();
        client.app->advance(1.5);
    };
    settle();
    auto boxed = [&](const char* choice) {
        const std::string root = std::string("Manager/UI Root/GeneralRecruit/") + choice;
        for (const DrawCommand& c : client.recorder.last().commands)
            if (under(c, root) && c.kind != DrawKind::Text && visible(c)) return true;
        return false;
    };
    auto price = [&] {
        const DrawCommand* c = client.recorder.last().findByNode("Manager/UI Root/GeneralRecruit/Price");
        return c && visible(*c) ? c->name : std::string();
    };
    EXPECT_TRUE(boxed("PayMoney"));
    EXPECT_TRUE(boxed("PayGold")) << "the choice not taken shows an empty box";
    EXPECT_NE(price().find("2"), std::string::npos) << price();
    ASSERT_EQ(client.app->tap("UI Root/GeneralRecruit/PayGold"), "");
    settle();
    EXPECT_TRUE(boxed("PayMoney")) << "the choice left shows an empty box";
    EXPECT_NE(price().find("20"), std::string::npos) << "the refresh's price in gold: " << price();
    client.stop();
}

// The bag's strip of generals names each general in letters a player reads, as large as the
// bag's own captions nearly.
TEST(Bag, TheGeneralsStripNamesItsGeneralsReadably) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kPackage);
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    int names = 0;
    for (const DrawCommand& c : client.recorder.last().commands) {
        if (c.kind != DrawKind::Text || !visible(c) || !under(c, "Manager/UI Root/PackageView/Generals") ||
            c.node.find("/Name") == std::string::npos)
            continue;
        ++names;
        EXPECT_GE(c.dst.h, 11) << describe(c) << " is too small to read";
    }
    EXPECT_GT(names, 0) << "the strip names its generals";
    client.stop();
}

// The attribute screen of the bag's general over the demo's roster: each culture row reads its
// progress out of a maximum, and the inheritance button names a level a general reaches.
TEST(GeneralAttributes, TheBagsGeneralShowsHisCultureAndTheInheritanceLevel) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kPackage);
    for (int i = 0; i < 6; ++i) client.serve();
    ASSERT_EQ(client.app->tap("UI Root/PackageView/Buttons/Attribute"), "");
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(screens::kGeneralAttribute);
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> texts;
    for (const DrawCommand& c : client.recorder.last().commands)
        if (c.kind == DrawKind::Text && visible(c) && under(c, screen->node().path())) texts.push_back(c.name);
    int progress = 0;
    for (const std::string& t : texts) {
        const auto slash = t.find('/');
        if (slash == std::string::npos || slash == 0) continue;
        ++progress;
        EXPECT_NE(t.substr(slash + 1), "0") << "a culture row out of nothing: " << t;
    }
    EXPECT_EQ(progress, 3) << "the three culture rows";
    for (const std::string& t : texts) EXPECT_EQ(t.find("需要0级"), std::string::npos) << t;
    client.stop();
}

// The bag opened and arranged, and its iron helmet dragged onto the first general of the strip.
void wearTheIronHelmet(DemoClient& client) {
    auto serve = [&] {
        for (int i = 0; i < 6; ++i) client.serve();
    };
    client.manager->loadScene(screens::kPackage);
    serve();
    ASSERT_EQ(client.app->tap("UI Root/PackageView/Buttons/Arrange"), "");
    serve();
    ASSERT_EQ(client.app->drag("UI Root/PackageView/BagPanel/Grid/pack-016/PackageItem",
                               "UI Root/PackageView/Generals/EquipGeneralsList/Scroll/Grid/GeneralCard"),
              "");
    serve();
}

// The iron helmet worn from the arranged bag and intensified: the tip of the value it gained
// rises through free room of the screen, over none of its texts, and is gone a moment later.
TEST(Intensify, TheGainsTipRisesOverNoTextAndGoes) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    auto serve = [&] {
        for (int i = 0; i < 6; ++i) client.serve();
    };
    wearTheIronHelmet(client);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(client.app->tap("UI Root/PackageView/Close"), "");
    serve();
    client.manager->loadScene(screens::kIntensify);
    serve();
    client.app->advance(1);
    ASSERT_EQ(client.app->tap("UI Root/IntensifyView/Buttons/Intensify"), "");
    for (const SentRequest& r : drainRequests(com::varn::io::QueueCache::instance())) client.answer(r.id, r.fields);
    com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(screens::kIntensify);
    ASSERT_NE(screen, nullptr);
    auto tipShown = [&] {
        for (const DrawCommand& c : client.recorder.last().commands)
            if (c.kind == DrawKind::Text && visible(c) && under(c, screen->node().path() + "/Tips")) return true;
        return false;
    };
    bool seen = false;
    for (int step = 0; step < 10; ++step) {
        client.app->advance(0.1);
        seen = seen || tipShown();
        std::string all;
        for (const std::string& f : layoutFaults(client.recorder.last(), screen->node().path())) all += "\n  " + f;
        EXPECT_TRUE(all.empty()) << "after " << (step + 1) * 100 << " ms:" << all;
    }
    EXPECT_TRUE(seen) << "the gain's tip comes up";
    client.app->advance(2);
    EXPECT_FALSE(tipShown()) << "the tip is gone";
    client.stop();
}

// The list of generals beside the soul stones and the ordnance bag shows whole rows in its
// window: a row past it waits wholly out of sight until the list is dragged, none is cut.
class GeneralList : public ::testing::TestWithParam<int> {};

TEST_P(GeneralList, ItsWindowShowsWholeRows) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(GetParam());
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    int rows = 0;
    for (const DrawCommand& c : client.recorder.last().commands) {
        if (c.node.find("/NewGeneralList/Scroll/Grid/") == std::string::npos || !visible(c) || !c.clipped) continue;
        ++rows;
        EXPECT_TRUE(inside(c.dst, c.clip)) << describe(c) << " is cut by the list's window";
    }
    EXPECT_GT(rows, 0);
    client.stop();
}

INSTANTIATE_TEST_SUITE_P(Generals, GeneralList,
                         ::testing::Values(screens::kSoulStonePackageViewScript, screens::kWeiPaiPackageViewScript),
                         [](const ::testing::TestParamInfo<int>& info) { return "Screen" + std::to_string(info.param); });

// The ordnance bag's exclusive cell, open for the chosen general: its word stands beside its box,
// not over the box's own word.
using OrdnanceBag = DemoClientTest<>;

TEST_F(OrdnanceBag, TheExclusiveCellsWordStandsBesideItsBox) {
    com::varn::manager::SceneViewer* screen = openSettled(screens::kWeiPaiPackageViewScript);
    ASSERT_NE(screen, nullptr);
    const auto& list = client.recorder.last();
    const DrawCommand* tip = list.findByNode(screen->node().path() + "/Body/Cell8/Tip");
    const DrawCommand* box = list.findByNode(screen->node().path() + "/Body/Cell8/Back");
    ASSERT_TRUE(tip && visible(*tip)) << "the exclusive cell is open";
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(tip->name, "专属");
    EXPECT_FALSE(box->caption.empty()) << describe(*box);
    EXPECT_FALSE(meet(seenRect(*tip), box->dst)) << describe(*tip) << " over " << describe(*box);
}

// The iron helmet worn, refitted from its upgrade button: the board then offers the refit of the
// piece the player now holds, with the recipe that comes for it, not the helmet's again.
TEST(Production, AfterTheRefitTheBoardOffersTheNewPiece) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    auto serve = [&] {
        for (int i = 0; i < 6; ++i) client.serve();
    };
    wearTheIronHelmet(client);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(client.app->tap("UI Root/PackageView/Body/body-2/PackageItem"), "");
    serve();
    ASSERT_EQ(client.app->tap("UI Root/ItemDetailView/Board/Button0"), "");
    serve();
    com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(screens::kProduction);
    ASSERT_NE(screen, nullptr);
    auto shown = [&](const char* label) {
        const DrawCommand* c = client.recorder.last().findByNode(screen->node().path() + "/Panel/" + label);
        return c && visible(*c) ? c->name : std::string("(none)");
    };
    client.app->advance(1);
    ASSERT_EQ(shown("Item/Name"), "铁盔");
    // Each material says what its count is: the stones the bag holds.
    for (const char* slot : {"Materials/Slot0/Have/Caption", "Materials/Slot1/Have/Caption"}) EXPECT_EQ(shown(slot), "拥有") << slot;
    EXPECT_EQ(shown("Materials/Slot0/Have"), "24");
    EXPECT_EQ(shown("Materials/Slot1/Have"), "18");
    ASSERT_EQ(client.app->tap("UI Root/ProductionView/Panel/Buttons/Make"), "");
    serve();
    client.app->advance(3);
    EXPECT_EQ(shown("Item/Name"), "精铁盔");
    EXPECT_EQ(shown("Product/Name"), "玄铁盔");
    // The making used 10 and 5 of them.
    EXPECT_EQ(shown("Materials/Slot0/Have"), "14");
    EXPECT_EQ(shown("Materials/Slot1/Have"), "13");
    client.stop();
}

// The unseal's result over the refining screen: its board hides each line of the screen wholly
// or leaves it wholly in sight, none is cut in half; the bag's button beside the refining's
// panel stands clear of the panel's frame.
TEST(Refining, TheUnsealsResultCutsNoLineOfTheScreen) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    com::varn::manager::SceneViewer* refining = nullptr;
    client.manager->loadScene(screens::kUpgradeXiLian);
    for (int i = 0; i < 6; ++i) client.serve();
    refining = client.manager->getSceneViewer(screens::kUpgradeXiLian);
    ASSERT_NE(refining, nullptr);
    client.manager->loadScene(screens::kKaiGuangChengGong);
    client.app->advance(0.5);
    com::varn::manager::SceneViewer* popup = client.manager->getSceneViewer(screens::kKaiGuangChengGong);
    ASSERT_NE(popup, nullptr);
    const auto& list = client.recorder.last();
    const DrawCommand* board = list.findByNode(popup->node().path() + "/Back");
    ASSERT_NE(board, nullptr);
    int lines = 0;
    for (const std::string& f : cutLineFaults(list, refining->node().path(), board->dst, lines)) ADD_FAILURE() << f;
    EXPECT_GT(lines, 0) << "the board stands over the refining's lines";
    const DrawCommand* hint = list.findByNode(popup->node().path() + "/Hint");
    ASSERT_NE(hint, nullptr) << "the popup says how it goes away";
    EXPECT_TRUE(visible(*hint) && inside(hint->dst, board->dst) && hint->name == "稍后自动关闭") << describe(*hint);
    const DrawCommand* bag = list.findByNode(refining->node().path() + "/BagTab/Back");
    const DrawCommand* frame = list.findByNode(refining->node().path() + "/Panel/Frame");
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(frame, nullptr);
    const Rect both = bag->dst.intersect(frame->dst);
    EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(*bag) << " over " << describe(*frame);
    client.stop();
}

// An entry's detail over the knowledge list, opened from its row: its board cuts no line of the
// list, and the level it asks for and the merit it costs read as the next level's.
TEST(Knowledge, AnEntrysDetailCutsNoLineAndNamesTheNextLevel) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kKnowledge);
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1);
    com::varn::manager::SceneViewer* list = client.manager->getSceneViewer(screens::kKnowledge);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(client.app->tap("UI Root/KnowledgeView/List/Table/KnowledgeItem"), "");
    client.app->advance(1);
    com::varn::manager::SceneViewer* detail = client.manager->getSceneViewer(screens::kKnowledgeInfo);
    ASSERT_NE(detail, nullptr);
    const auto& drawn = client.recorder.last();
    const DrawCommand* board = drawn.findByNode(detail->node().path() + "/Board/Frame");
    ASSERT_NE(board, nullptr);
    int lines = 0;
    for (const std::string& f : cutLineFaults(drawn, list->node().path(), board->dst, lines)) ADD_FAILURE() << f;
    EXPECT_GT(lines, 0) << "the board stands over the list's lines";
    const DrawCommand* next = drawn.findByNode(detail->node().path() + "/Board/NextCaption");
    const DrawCommand* required = drawn.findByNode(detail->node().path() + "/Board/RequiredCaption");
    const DrawCommand* level = drawn.findByNode(detail->node().path() + "/Board/Level");
    ASSERT_NE(next, nullptr) << "the conditions are headed as the next level's";
    ASSERT_NE(required, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(next->name, "升至下一级");
    EXPECT_TRUE(level->dst.bottom() <= next->dst.y && next->dst.bottom() <= required->dst.y)
        << describe(*next) << " stands between the level and its conditions";
    client.stop();
}

// A question over the refining screen: its board hides the screen wholly, so that none of the
// refining's texts reads through the question.
TEST(Refining, AQuestionOverItHidesItUnderItsBoard) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kUpgradeXiLian);
    for (int i = 0; i < 6; ++i) client.serve();
    com::varn::manager::dialog::DialogManager::instance().OpenConfirmDialog("是否花费80元宝开启洗练？");
    client.app->advance(1);
    std::string all;
    for (const std::string& f : groundFaults(client.recorder.last(), "Manager/UI Root/DialogHost", kOpaque)) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
    client.stop();
}

}  // namespace
}  // namespace tk::test::layout
