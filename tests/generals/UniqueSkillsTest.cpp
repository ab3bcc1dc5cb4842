// The unique skills: opened from the reduced HUD in both layouts, the list's pages, dots and
// activated pages, paging by any drag (a page not loaded is asked for while the panel springs
// to the first page), taps by light type, the burst of a point the server lit, and the review
// layout's made points.

#include "GrowthFixture.h"

#include "framework/widgets/UIEffects.h"
#include "generals/UniqueSkillViews.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "protocol/generals/UniqueSkill.h"

namespace tk::test {
namespace {

using com::varn::generals::UniqueSkillGroupBase;
using com::varn::generals::UniqueSkillGroupViewNew;
using com::varn::generals::UniqueSkillGroupViewScript;
using com::varn::generals::UniqueSkillPage;
using com::varn::generals::UniqueSkillPageNew;
using com::varn::generals::UniqueSkillPoint;
using com::varn::messages::UniqueSkillGroupResponse;
using com::varn::messages::UniqueSkillListResponse;
using com::varn::messages::UniqueSkillResponse;

// The light types as the server sends them. They decide both how a point is drawn and what a tap
// on it does.
constexpr int kLocked = 1, kLit = 2, kReady = 3;

// The bonus is made from the last digit of the id, so that each point of a group has its own text:
// skill 302 gives 10 + 2, shown as +12武力, and skill 303 gives +13武力.
std::shared_ptr<UniqueSkillResponse> skill(int group, int id, int light, int cost = 50) {
    auto s = std::make_shared<UniqueSkillResponse>();
    s->setSkill_id(id);
    s->setSkill_group_id(static_cast<std::uint8_t>(group));
    s->setConsume_adam_war(cost);
    s->setLightType(static_cast<std::uint8_t>(light));
    auto bonus = std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>();
    bonus->insert_or_assign(1, 10 + id % 10);
    s->setAttributeMap(bonus);
    return s;
}

// A group of six points lit up to `lit`, the next one ready, the rest locked.
std::shared_ptr<UniqueSkillGroupResponse> group(int id, int lit, bool points = true) {
    auto g = std::make_shared<UniqueSkillGroupResponse>();
    // The id travels as one byte, so group(-3, ...) is sent as 253.
    g->setSkill_group_id(static_cast<std::uint8_t>(id));
    g->setSkill_group_name("绝技" + std::to_string(id));
    // Leaves the skill list unset, which is how a group appears whose points have not been loaded
    // yet.
    if (!points) return g;
    auto list = std::make_shared<std::vector<std::shared_ptr<UniqueSkillResponse>>>();
    // Ids are group * 100 + index. With group 3 and lit 2, points 300 and 301 are lit, 302 is
    // ready and 303 to 305 are locked. With lit 6 no point is ready and the group is complete;
    // with lit 0 the first point is the ready one.
    for (int k = 0; k < 6; ++k) list->push_back(skill(id, id * 100 + k, k < lit ? kLit : k == lit ? kReady : kLocked));
    g->setSkillList(list);
    return g;
}

std::shared_ptr<UniqueSkillListResponse> skills(std::vector<std::shared_ptr<UniqueSkillGroupResponse>> groups) {
    auto r = std::make_shared<UniqueSkillListResponse>();
    r->setUniqueSkillGroupList(std::make_shared<std::vector<std::shared_ptr<UniqueSkillGroupResponse>>>(std::move(groups)));
    r->setUniqueSkillIntro("点亮绝技可提升全体武将属性");
    return r;
}

// Ten groups of which 0 to 3 carry points; 0 to 2 are fully lit.
std::shared_ptr<UniqueSkillListResponse> tenGroups() {
    std::vector<std::shared_ptr<UniqueSkillGroupResponse>> groups;
    // Groups 4 to 9 are passed a lit count too, but it has no effect because they carry no points.
    for (int i = 0; i < 10; ++i) groups.push_back(group(i, i < 3 ? 6 : 2, i <= 3));
    return skills(groups);
}

class UniqueSkillsTest : public GrowthTest {
protected:
    // Opens the screen by a tap on the HUD. The cast gives null when the HUD opened the other
    // layout, so asking for a type also checks which layout is in use.
    template <class Screen>
    Screen* open() {
        tapHud("OnOpenZhanshuPanel");
        return dynamic_cast<Screen*>(sm->getSceneViewer(screens::kUniqueSkillGroup));
    }
    // Reads each request as {type, group id}, with -1 for an absent field, and checks that it is
    // message 55. The call to sent() uses the requests up, so every check sees only what came
    // after the one before it.
    std::vector<std::pair<int, int>> skillRequests() {
        std::vector<std::pair<int, int>> out;
        for (const auto& [id, fields] : sent()) {
            EXPECT_EQ(id, 55);
            out.emplace_back(fields.value("type", -1), fields.value("skill_group_id", -1));
        }
        return out;
    }
    static std::vector<std::string> pageNames(const UniqueSkillGroupBase& s) {
        std::vector<std::string> out;
        for (const auto& p : s.pages()) out.push_back(p->node().name());
        return out;
    }
    static std::vector<bool> dotsShown(const UniqueSkillGroupBase& s) {
        std::vector<bool> out;
        for (const auto& d : s.spritePageIndexes) out.push_back(d->node().activeSelf());
        return out;
    }
    // Null means that the group has no page or that its page is of the other layout; the last test
    // uses the second case.
    static UniqueSkillPage* page(const UniqueSkillGroupBase& s, int groupId) {
        for (const auto& p : s.pages())
            if (p->groupId() == groupId) return dynamic_cast<UniqueSkillPage*>(p.get());
        return nullptr;
    }
    // A drag from a point: pressed, the panel moved by dx, released.
    void drag(UniqueSkillGroupBase& s, com::varn::generals::UniqueSkillPointBase& from, float dx) {
        // The press has to come before the move and the release after it, since the turn depends
        // on how far the panel went in between. A negative dx turns to the next page and a
        // positive one to the page before.
        from.OnPress(true);
        platform::Vec3 at = s.panel->node().localPosition();
        s.panel->node().setLocalPosition({at.x + dx, at.y, at.z});
        from.OnPress(false);
    }
};

TEST_F(UniqueSkillsTest, TheHudOpensTheScreenWhichAsksForEveryGroupAndClosesTheExclusiveLevel) {
    auto rows = com::oru::data::ScenePrefabManager::Instance().rows();
    // Any row already there for this id is removed first, so that the one on the test host prefab
    // is the only match.
    std::erase_if(rows, [](const auto& r) { return r->Id() == screens::kExclusiveLevel; });
    rows.push_back(makeRow({screens::kExclusiveLevel, 2, true}, "test/Host"));
    com::oru::data::ScenePrefabManager::Instance().setRows(rows);
    // The exclusive level has to be open before the tap on the HUD, or there would be nothing to
    // see closing.
    ASSERT_NE(sm->loadScene(screens::kExclusiveLevel), nullptr);
    auto* s = open<UniqueSkillGroupViewScript>();
    ASSERT_NE(s, nullptr);
    // Type 0 asks for groups, and 255 in place of an id asks for all of them at once.
    EXPECT_EQ(skillRequests(), (std::vector<std::pair<int, int>>{{0, 255}}));
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kExclusiveLevel), nullptr);
}

TEST_F(UniqueSkillsTest, TheListMakesOnePagePerGroupWithPointsAndLightsTheDotsUpToTheLast) {
    auto* s = open<UniqueSkillGroupViewScript>();
    ASSERT_NE(s, nullptr);
    sent();
    // Message 106 brings the whole list, 105 one group and 104 one point.
    receive(106, tenGroups());
    EXPECT_EQ(textOf(s->labelViewTips.get()), "点亮绝技可提升全体武将属性");
    EXPECT_EQ(pageNames(*s), (std::vector<std::string>{"page - 0", "page - 1", "page - 2", "page - 3"}));
    EXPECT_EQ(s->lastIndex(), 3);
    // A page counts as activated when all six of its points are lit; group 3 has only two.
    for (int g = 0; g < 4; ++g) EXPECT_EQ(page(*s, g)->IsActived(), g < 3) << g;
    EXPECT_EQ(dotsShown(*s), (std::vector<bool>{true, true, true, true, false, false, false, false, false, false}));
    EXPECT_EQ(s->currentPageIndex(), 3);
    // The dot of the current page is set apart by colour and size, 40 against 24 for the others.
    // Page 3 is current because it is the one page not yet activated.
    EXPECT_EQ(s->spritePageIndexes[3]->color, (platform::Color{1.f, 198.f / 255.f, 0.f, 1.f}));
    EXPECT_EQ(s->spritePageIndexes[3]->node().localScale(), (platform::Vec3{40, 40, 1}));
    EXPECT_EQ(s->spritePageIndexes[1]->color, (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(s->spritePageIndexes[1]->node().localScale(), (platform::Vec3{24, 24, 1}));

    // Page 3: two lit points, the third ready, the rest locked; the cost and the bonus text.
    UniqueSkillPage* p3 = page(*s, 3);
    EXPECT_EQ(textOf(p3->labelTitle.get()), "绝技3");
    UniqueSkillPoint& lit = *p3->points[1];
    UniqueSkillPoint& ready = *p3->points[2];
    UniqueSkillPoint& locked = *p3->points[3];
    EXPECT_TRUE(lit.iconParent->activeSelf());
    EXPECT_FALSE(lit.labelNeed->node().activeSelf());
    // A lit point hides its sketch line: the words under its box name what it gave, where the
    // cost of a point not lit yet stands.
    ASSERT_NE(lit.labelGain.get(), nullptr);
    EXPECT_FALSE(textOf(lit.labelInfo1.get()).empty());
    EXPECT_TRUE(lit.labelGain->node().activeSelf());
    EXPECT_EQ(textOf(lit.labelGain.get()), textOf(lit.labelInfo1.get()));
    EXPECT_FALSE(ready.labelGain->node().activeSelf()) << "a point not lit yet shows its cost instead";
    EXPECT_EQ(lit.particle(), nullptr) << "a point first drawn lit plays no burst";
    EXPECT_TRUE(ready.checkParent->activeSelf());
    EXPECT_TRUE(ready.arrowParent->activeSelf());
    EXPECT_EQ(textOf(ready.labelNeed.get()), "消耗50战意");
    EXPECT_EQ(textOf(ready.labelInfo1.get()), "+12武力");
    EXPECT_FALSE(locked.checkParent->activeSelf());
    EXPECT_TRUE(locked.info1Parent->activeSelf());

    // Groups outside the ten pages get no page and touch no dot.
    receive(106, skills({group(0, 6), group(12, 1), group(-3, 1)}));
    EXPECT_EQ(pageNames(*s), std::vector<std::string>{"page - 0"});
    // The value only grows: 12 replaces the 3 of the list before even though group 12 gets no
    // page, while the byte 253 doesn't count as a higher id.
    EXPECT_EQ(s->lastIndex(), 12) << "the highest id seen stays";
    EXPECT_EQ(dotsShown(*s), (std::vector<bool>{true, true, true, true, false, false, false, false, false, false}))
        << "the three groups' dots shown, the others as the list before left them";
    // A single group is held to the same range as a list. 10 is the first id past the ten pages,
    // and neither answer may set off a request.
    receive(105, group(-3, 1));
    receive(105, group(10, 1));
    EXPECT_EQ(pageNames(*s), std::vector<std::string>{"page - 0"});
    EXPECT_TRUE(sent().empty());
}

TEST_F(UniqueSkillsTest, AnyDragAsksForTheNextPageWhileThePanelSpringsToTheFirst) {
    auto* s = open<UniqueSkillGroupViewScript>();
    ASSERT_NE(s, nullptr);
    sent();
    receive(106, tenGroups());
    // The page in view is page 3 (list position 3).
    s->switchPage(3, false, false);
    // Pages lie 1100 apart and the panel moves left to show later ones, so page 3 is in view at
    // 16.4 - 3300 = -3283.6. The clip centre moves by the same amount the other way, which keeps
    // the visible window in place.
    const float page3X = 16.4f - 1100.f * 3;
    EXPECT_FLOAT_EQ(s->panelX(), page3X);
    EXPECT_FLOAT_EQ(s->panel->node().getComponent<platform::ui::Panel>()->clipCenter.x, -page3X);
    UniqueSkillPoint& point = *page(*s, 3)->points[4];

    drag(*s, point, 0);
    EXPECT_TRUE(skillRequests().empty()) << "a release where the press was turns no page";
    drag(*s, point, -1);
    EXPECT_EQ(skillRequests(), (std::vector<std::pair<int, int>>{{0, 4}})) << "any movement is a drag";
    // Long enough for the spring to come to rest; the tolerance of 1 allows for a small remainder.
    app->advance(1.5);
    EXPECT_NEAR(s->panelX(), 16.4f, 1.f) << "page 4 is not loaded: the panel springs to list position 0";

    // The answer to the request: page 4 is added at the end and becomes current, with its dot
    // shown and enlarged.
    receive(105, group(4, 0));
    EXPECT_EQ(pageNames(*s).back(), "page - 4");
    EXPECT_TRUE(s->spritePageIndexes[4]->node().activeSelf());
    EXPECT_EQ(s->currentPageIndex(), 4);
    EXPECT_EQ(s->spritePageIndexes[4]->node().localScale(), (platform::Vec3{40, 40, 1}));
    // The panel goes to the new page only when the timed check has run, hence the wait of just
    // over 5 s. The place is 16.4 - 4400 = -4383.6.
    app->advance(5.1);
    EXPECT_FLOAT_EQ(s->panelX(), 16.4f - 1100.f * 4) << "the check jumps to the last page not activated";
    EXPECT_EQ(s->currentPageIndex(), 4);

    // Back to page 3, which is loaded: its dot lights with a tween and nothing is sent.
    drag(*s, *page(*s, 4)->points[0], 8);
    EXPECT_TRUE(skillRequests().empty());
    EXPECT_EQ(s->currentPageIndex(), 3);
    auto* dot = &s->spritePageIndexes[3]->node();
    // Looked at before any time passes, while the tween is still on the dot, together with the
    // component that removes it at the end.
    ASSERT_NE(dot->getComponentExact<platform::tween::TweenScale>(), nullptr);
    EXPECT_NE(dot->getComponent<com::varn::manager::DestroyTween>(), nullptr);
    app->advance(0.5);
    EXPECT_EQ(dot->localScale(), (platform::Vec3{40, 40, 1}));
    EXPECT_EQ(dot->getComponentExact<platform::tween::TweenScale>(), nullptr) << "the dot's tweens go when they end";

    // Beyond the first and the last page nothing happens.
    s->endDrag(9, true);
    s->endDrag(0, false);
    EXPECT_TRUE(skillRequests().empty());
}

TEST_F(UniqueSkillsTest, TapsByLightTypeAndTheBurstOfAPointTheServerLit) {
    auto* s = open<UniqueSkillGroupViewScript>();
    ASSERT_NE(s, nullptr);
    sent();
    // Five of the six points are lit, so the last one is ready and a single answer can complete
    // the page.
    receive(106, skills({group(0, 5)}));
    UniqueSkillPage* p0 = page(*s, 0);
    UniqueSkillPoint& lit = *p0->points[0];
    UniqueSkillPoint& last = *p0->points[5];
    ASSERT_TRUE(last.isLast);

    // The request names the group only; the pair {1, 0} is type 1 for group 0.
    last.OnSelection();
    EXPECT_EQ(skillRequests(), (std::vector<std::pair<int, int>>{{1, 0}})) << "the ready point asks for its activation";
    lit.OnSelection();
    EXPECT_TRUE(lit.info2Parent->activeSelf()) << "the lit point's bubble";
    EXPECT_FLOAT_EQ(lit.info2Parent->localPosition().z, -1.f);
    // The bubble hides by itself after about a second, and a tap on a lit point sends nothing.
    app->advance(1.1);
    EXPECT_FALSE(lit.info2Parent->activeSelf());
    EXPECT_TRUE(skillRequests().empty());

    // With one point lit, point 1 is the ready one and point 3 is locked, so the tap gives a tip
    // and no request. The page is looked up again after each list instead of being kept from the
    // one before.
    receive(106, skills({group(0, 1)}));
    page(*s, 0)->points[3]->OnSelection();
    EXPECT_EQ(tips.messages, std::vector<std::string>{"请先点亮前面的绝技"});
    EXPECT_TRUE(skillRequests().empty());

    // The server lights the last point: its burst (90003) plays for 2 s, then the page, all
    // lit, counts as activated.
    receive(106, skills({group(0, 5)}));
    p0 = page(*s, 0);
    EXPECT_FALSE(p0->IsActived());
    receive(104, skill(0, 5, kLit));
    ASSERT_NE(p0->points[5]->particle(), nullptr);
    EXPECT_EQ(p0->points[5]->particle()->name(), "UniqueSkillBurstLast");
    // Point 4 was lit in the list already, yet the answer plays its burst: the message sets it
    // off, not a change of light. As it isn't the last point it gets the ordinary burst.
    receive(104, skill(0, 4, kLit));
    ASSERT_NE(p0->points[4]->particle(), nullptr);
    EXPECT_EQ(p0->points[4]->particle()->name(), "UniqueSkillBurst");
    // The page becomes activated only after the burst has ended, so both are checked just past the
    // 2 s.
    app->advance(2.1);
    EXPECT_EQ(p0->points[5]->particle(), nullptr);
    EXPECT_TRUE(p0->IsActived());
    receive(104, skill(7, 5, kLit));
    EXPECT_TRUE(skillRequests().empty()) << "an answer for no page changes nothing";
}

TEST_F(UniqueSkillsTest, TheReviewLayoutMakesItsPointsAtThePagesPositions) {
    // The flag picks the layout when the screen opens, so it has to be set before the tap on the
    // HUD.
    GameCache::IsIOSChkMode = true;
    auto* s = open<UniqueSkillGroupViewNew>();
    ASSERT_NE(s, nullptr) << "160040 has a layout of its own";
    EXPECT_EQ(skillRequests(), (std::vector<std::pair<int, int>>{{0, 255}}));
    receive(106, skills({group(0, 2), group(1, 0)}));
    ASSERT_EQ(s->pages().size(), 2u);
    auto* p0 = dynamic_cast<UniqueSkillPageNew*>(s->pages()[0].get());
    ASSERT_NE(p0, nullptr);
    auto made = p0->madePoints();
    ASSERT_EQ(made.size(), 6u);
    // In this layout the points are not part of the page. They are made from the group's skills
    // and hung under the page's position nodes, one for each.
    EXPECT_EQ(made[0]->node().parent(), p0->pos[0].get());
    EXPECT_FALSE(made[0]->LabelRequest->node().activeSelf()) << "a lit point shows no cost";
    EXPECT_EQ(textOf(made[2]->LabelRequest.get()), "消耗50战意");
    // The icon is the lock here: hidden on the ready point and shown on those behind it.
    EXPECT_FALSE(made[2]->SpriteIcon->node().activeSelf());
    EXPECT_TRUE(made[3]->SpriteIcon->node().activeSelf()) << "the lock on a locked point";
    EXPECT_EQ(textOf(made[3]->LabelInfo.get()), "+13武力");

    made[2]->OnSelection();
    EXPECT_EQ(skillRequests(), (std::vector<std::pair<int, int>>{{1, 0}}));
    made[0]->OnSelection();
    EXPECT_TRUE(skillRequests().empty()) << "a lit point does nothing";

    receive(105, group(0, 3));
    app->stepFrames(1);
    std::size_t placed = 0;
    for (auto& at : p0->pos)
        for (std::size_t i = 0; i < at->childCount(); ++i) placed += at->child(i)->isDestroying() ? 0 : 1;
    EXPECT_EQ(placed, 6u) << "a refilled page holds one set of points";
    EXPECT_FALSE(p0->madePoints()[3]->SpriteIcon->node().activeSelf()) << "point 3 is now ready";
    EXPECT_FALSE(page(*s, 0)) << "the usual layout's pages are not in use";
}

}  // namespace
}  // namespace tk::test
