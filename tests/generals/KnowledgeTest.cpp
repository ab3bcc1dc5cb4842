// The knowledge screens: opened from the reduced HUD (its review variant in review mode), the
// list in the server's order with its level limit, an upgrade on the wire and its float only
// once the server has raised the entry, the row an answer replaces, and the detail screen.

#include "GrowthFixture.h"

#include "generals/KnowledgeView.h"
#include "platform/tween/Tweens.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/generals/PlayerKnowledge.h"

namespace tk::test {
namespace {

using com::varn::generals::KnowledgeInfoViewScript;
using com::varn::generals::KnowledgeItemScript;
using com::varn::generals::KnowledgeViewScript;
using com::varn::messages::KnowledgeResponse;
using com::varn::messages::PlayerKnowledgeResponse;
using com::varn::messages::PlayerKnowledgeUpgradeResponse;

// Hands knowledge lists and upgrade answers to the open screen and checks its rows, requests and
// floats. Message 14 brings the whole list and rebuilds the rows; 15 brings one raised entry,
// which replaces the entry of the row with the same type, whatever its id. The limit for upgrades
// comes from the level of building 5 in GameCache, so the tests that need a limit set it before
// they open the screen. Reading the sent requests empties them.
std::shared_ptr<KnowledgeResponse> entry(int id, const std::string& name, int lvl, int type, int icon = 0) {
    auto e = std::make_shared<KnowledgeResponse>();
    e->setId(id);
    e->setName(name);
    e->setLvl(static_cast<std::int16_t>(lvl));
    e->setType(static_cast<std::uint8_t>(type));
    e->setIcon(icon ? icon : 700 + id);
    e->setPropertyIntro(name + "效果+" + std::to_string(lvl));
    e->setConsume(100 * lvl);
    e->setRequiredLevel(static_cast<std::int16_t>(lvl + 1));
    return e;
}

// The entries keep the order in which they are passed, which the list test relies on.
std::shared_ptr<PlayerKnowledgeResponse> list(std::vector<std::shared_ptr<KnowledgeResponse>> entries) {
    auto r = std::make_shared<PlayerKnowledgeResponse>();
    r->setPlayerKnowledge(std::make_shared<std::vector<std::shared_ptr<KnowledgeResponse>>>(std::move(entries)));
    return r;
}

// The answer to an upgrade: the entry as it stands afterwards, with a fixed exploit value that no
// test looks at.
std::shared_ptr<PlayerKnowledgeUpgradeResponse> raised(std::shared_ptr<KnowledgeResponse> e) {
    auto r = std::make_shared<PlayerKnowledgeUpgradeResponse>();
    r->setKnowledge(std::move(e));
    r->setExploit_value(5);
    return r;
}

// Replaces the whole cached city by one whose sole building is of type 5 with the given level.
// Without this call the screen falls back to a limit of 9999.
void building5(int level) {
    auto c = std::make_shared<com::varn::messages::ConstructResponse>();
    c->setConstructType(5);
    c->setLevel(level);
    auto city = std::make_shared<com::varn::messages::PlayerCityResponse>();
    city->setConstructResponseList(std::make_shared<std::vector<std::shared_ptr<com::varn::messages::ConstructResponse>>>(
        std::vector<std::shared_ptr<com::varn::messages::ConstructResponse>>{c}));
    GameCache::playerCities = city;
}

class KnowledgeTest : public GrowthTest {
protected:
    // Gives null when the screen is absent or of another type. The query sent on opening stays
    // unread, so a test that counts requests has to take it first.
    KnowledgeViewScript* open() {
        tapHud("OnOpenTianfuPanel");
        return dynamic_cast<KnowledgeViewScript*>(sm->getSceneViewer(screens::kKnowledge));
    }
    // One string for each row, such as "兵法 9", in the order of the rows, so a single comparison
    // covers names, levels and order.
    static std::vector<std::string> names(const KnowledgeViewScript& s) {
        std::vector<std::string> out;
        for (auto* row : s.rows()) out.push_back(textOf(row->lableName.get()) + " " + textOf(row->labelLevel.get()));
        return out;
    }
    // Copies of the level-up label floating above a row.
    static std::vector<platform::Node*> floats(const KnowledgeItemScript& row) {
        std::vector<platform::Node*> out;
        platform::Node* parent = row.labelLevelUp->node().parent();
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            platform::Node* c = parent->child(i);
            // A copy is told from the template by address and from the row's other parts by name.
            // Nodes that are switched off or being destroyed do not count, as they may still hang
            // under the parent.
            if (c != &row.labelLevelUp->node() && c->name() == row.labelLevelUp->node().name() && c->activeSelf() &&
                !c->isDestroying())
                out.push_back(c);
        }
        return out;
    }
};

TEST_F(KnowledgeTest, TheHudOpensTheListWhichAsksOnceAndShowsTheServersOrder) {
    building5(10);
    auto* s = open();
    ASSERT_NE(s, nullptr);
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 14);
    EXPECT_EQ(got[0].second, nlohmann::json::object()) << "request 14 has no fields";

    // The ids run 3, 1, 7, 2, 9 and the types begin 2, 1, so sorting by either would change the
    // order and fail the comparison. The levels are not in order either.
    receive(14, list({entry(3, "兵法", 9, 2), entry(1, "统御", 10, 1), entry(7, "谋略", 4, 3),
                      entry(2, "骑术", 1, 4), entry(9, "弓术", 0, 5)}));
    EXPECT_EQ(names(*s), (std::vector<std::string>{"兵法 9", "统御 10", "谋略 4", "骑术 1", "弓术 0"}));
    auto rows = s->rows();
    EXPECT_EQ(rows[0]->spriteIcon->spriteName, "703");
    // The notification number is 81000000 plus the entry's id, here 3.
    EXPECT_EQ(rows[0]->notify->FunctionId(), 81000003);
    // An entry may rise while its level is below the building's: 9 is below 10, but 10 is not.
    EXPECT_TRUE(rows[0]->IsCanUpgrade());
    EXPECT_FALSE(rows[1]->IsCanUpgrade()) << "level 10 under a level-10 building";

    // The rows slide in from below, each 0.03 s after the one before.
    auto* slide = rows[4]->node().getComponentExact<platform::tween::TweenPosition>();
    ASSERT_NE(slide, nullptr);
    // The end of the slide is the row's place in the table; it is read here because the row itself
    // still waits at -900.
    const float laidOut = slide->to.y;
    EXPECT_LT(laidOut, rows[3]->node().getComponentExact<platform::tween::TweenPosition>()->to.y) << "one under another";
    EXPECT_FLOAT_EQ(rows[0]->node().localPosition().y, -900.f);
    // The fifth row waits 4 * 0.03 = 0.12 s, so at 0.1 s it has not moved. At 0.35 s it has
    // arrived.
    app->advance(0.1);
    EXPECT_FLOAT_EQ(rows[4]->node().localPosition().y, -900.f) << "the fifth starts 0.12 s after the first";
    app->advance(0.25);
    EXPECT_FLOAT_EQ(rows[4]->node().localPosition().y, laidOut);
    EXPECT_TRUE(sent().empty());

    // Opened again while it is open, it asks for nothing; a second list replaces every row.
    tapHud("OnOpenTianfuPanel");
    // The second tap finds the same screen object, and the check further down shows that it sent
    // no new query.
    EXPECT_EQ(sm->getSceneViewer(screens::kKnowledge), s);
    receive(14, list({entry(5, "阵法", 2, 6)}));
    EXPECT_EQ(names(*s), std::vector<std::string>{"阵法 2"});
    EXPECT_TRUE(sent().empty());
    // One frame lets the table settle after the exchange. Rows still marked as being destroyed are
    // left out of the count.
    app->stepFrames(1);
    std::size_t rowsUnderTable = 0;
    for (std::size_t i = 0; i < s->table->node().childCount(); ++i)
        rowsUnderTable += s->table->node().child(i)->isDestroying() ? 0 : 1;
    EXPECT_EQ(rowsUnderTable, 1u) << "no row of the first list is left";
}

TEST_F(KnowledgeTest, AnUpgradeGoesOutAndItsFloatWaitsForTheRaisedEntry) {
    building5(10);
    auto* s = open();
    ASSERT_NE(s, nullptr);
    receive(14, list({entry(3, "兵法", 9, 2), entry(1, "统御", 10, 1)}));
    // Drops the opening query, so the next read holds the upgrade alone.
    sent();
    // These pointers stay good through the upgrade answers, because such an answer changes a row
    // in place. A new list would replace the rows.
    auto* ready = s->rows()[0];
    auto* capped = s->rows()[1];

    ready->OnUpgrade();
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 15);
    // The request names the entry by its id, though the answer is matched by type.
    EXPECT_EQ(got[0].second, nlohmann::json({{"id", 3}}));
    EXPECT_TRUE(floats(*ready).empty()) << "nothing shows a success before the server's answer";

    // At the limit the screen answers by itself: a message appears and no request goes out.
    capped->OnUpgrade();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tips.messages, std::vector<std::string>{"天赋等级不能超过建筑等级"});

    // The server raises it: the row takes the entry (a new id, the same type) and floats its
    // level-up text 20 up in 0.3 s; at 10 it is capped.
    receive(15, raised(entry(4, "兵法·精", 10, 2, 9004)));
    EXPECT_EQ(textOf(ready->lableName.get()), "兵法·精");
    EXPECT_EQ(textOf(ready->labelLevel.get()), "10");
    EXPECT_EQ(ready->spriteIcon->spriteName, "9004");
    // The id went from 3 to 4, and the notification has to follow it; the old number would point
    // at an entry that is gone.
    EXPECT_EQ(ready->notify->FunctionId(), 81000004);
    EXPECT_FALSE(ready->IsCanUpgrade());
    auto f = floats(*ready);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0]->localScale(), (platform::Vec3{21, 21, 1}));
    // Half of the 0.3 s rise: the copy is above its start and still there. Another 0.2 s takes it
    // past the end.
    app->advance(0.15);
    EXPECT_GT(f[0]->localPosition().y, 0.f);
    app->advance(0.2);
    EXPECT_TRUE(floats(*ready).empty()) << "the copy goes when its rise ends";
    EXPECT_EQ(textOf(capped->lableName.get()), "统御") << "the other row keeps its entry";

    // An answer of a kind no row has changes nothing.
    receive(15, raised(entry(8, "无名", 3, 9)));
    // No row has type 9, so no row changes, none is added and no text floats.
    EXPECT_EQ(names(*s), (std::vector<std::string>{"兵法·精 10", "统御 10"}));
    EXPECT_TRUE(floats(*ready).empty());
    EXPECT_TRUE(floats(*capped).empty());
}

TEST_F(KnowledgeTest, WithoutTheBuildingEveryEntryMayRiseAndAnEarlyAnswerIsIgnored) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    // With no rows yet there is nothing to match by type, and the answer must not create one.
    receive(15, raised(entry(3, "兵法", 9, 2)));
    EXPECT_TRUE(s->rows().empty()) << "an upgrade answer before any list";
    // Level 500 lies far above any limit the other tests set, yet below 9999, so the entry may
    // still rise.
    receive(14, list({entry(3, "兵法", 500, 2)}));
    EXPECT_EQ(s->BuildLevel(), 9999);
    EXPECT_TRUE(s->rows()[0]->IsCanUpgrade());
}

TEST_F(KnowledgeTest, ARowOpensTheDetailAndTheReviewVariantServesTheSameList) {
    // Set before open, so that the tap already sees the flag.
    GameCache::IsIOSChkMode = true;
    auto* s = open();
    ASSERT_NE(s, nullptr) << "160010 is the same screen";
    sent();
    receive(14, list({entry(3, "兵法", 9, 2)}));
    ASSERT_EQ(s->rows().size(), 1u);
    s->rows()[0]->OnInfomation();
    auto* info = dynamic_cast<KnowledgeInfoViewScript*>(sm->getSceneViewer(screens::kKnowledgeInfo));
    ASSERT_NE(info, nullptr);
    std::vector<std::string> texts;
    for (auto& l : info->labels) texts.push_back(textOf(l.get()));
    // The labels in order: name, level, effect, required level and cost. For level 9 the builder
    // makes the last two 9 + 1 = 10 and 100 * 9 = 900.
    EXPECT_EQ(texts, (std::vector<std::string>{"兵法", "9", "兵法效果+9", "10", "900"}));
    EXPECT_EQ(info->spriteIcon->spriteName, "703");
    // The detail is filled from the entry the row already holds, so opening it asks the server for
    // nothing.
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace tk::test
