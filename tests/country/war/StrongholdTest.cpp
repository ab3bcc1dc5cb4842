// A stronghold of the war map: its record, people counts, a main city's HP and fire, presses
// and the stronghold menu.

#include "WarFixture.h"

namespace tk::test {
namespace {

// Adds a menu template to the fixture of the war parts, so that a press on a stronghold can open
// its menu. The tests feed a stronghold partial records, then read its sprites and labels and the
// calls that the fake map wrote down.
class StrongholdTest : public WarPartsTest {
protected:
    void SetUp() override {
        // The base goes first because it makes root and registers the war classes; the menu
        // template is built under that root.
        WarPartsTest::SetUp();
        map.menuTmpl = app->templates().instantiate("Prefabs/country/war/StrongholdMenu", root);
        ASSERT_NE(map.menuTmpl, nullptr);
    }
    // A null node counts as not shown. activeInHierarchy is also false when a parent is off, so a
    // label hidden through its parent is noticed too.
    static bool shownNode(const platform::Node* n) { return n && n->activeInHierarchy(); }
    template <class T>
    static bool shownPart(const platform::ComponentRef<T>& c) {
        return c && c->node().activeInHierarchy();
    }
    // Picks the requests with id 96 out of what was sent. A field missing from a request reads as
    // -1. MenuActions relies on sent() handing out just what came since the last read: it expects
    // nothing after an earlier request has been taken.
    std::vector<std::pair<int, int>> warRequests() {
        std::vector<std::pair<int, int>> out;
        for (const auto& [id, f] : sent())
            if (id == 96) out.emplace_back(f.value("reqType", -1), f.value("targetPointId", -1));
        return out;
    }
    // Presses, releases and steps one frame, because a menu ignores OnInspire until it has
    // started. Returns the menu the map holds, which is null when none was open before and the
    // press opened none.
    war::CountryStrongholdMenu* press(war::CountryFightStronghold& s) {
        s.OnPress(true);
        s.OnPress(false);
        app->stepFrames(1);
        return map.menu;
    }
};

TEST_F(StrongholdTest, RecordsMergeTheirSetFieldsAndRedraw) {
    auto* s = stronghold();
    ASSERT_NE(s, nullptr);
    s->IsSelfPoint = true;
    auto first = point(7, 1, 0);
    first->setCanUpgrade(true);
    // An empty name is still a set field: it hides the node that holds the name.
    first->setPointName("");
    s->setPointResponse(first);
    app->stepFrames(1);
    EXPECT_FALSE(shownNode(s->labelPointName->node().parent()));
    EXPECT_TRUE(shownPart(s->spriteUp));
    // point() derives the icon from the id: 300 + 7 % 5 = 302.
    EXPECT_EQ(s->spriteBuild->spriteName, "302");

    auto update = std::make_shared<wmsg::ClanFightPointResponse>();
    update->setId(99);  // never merged
    update->setPointName("虎牢关");
    // Zero is set here, not absent, so it replaces 302 and hides the building sprite.
    update->setIconId(0);
    s->setPointResponse(update);
    app->stepFrames(1);
    EXPECT_EQ(s->pointId(), 7);
    EXPECT_TRUE(shownNode(s->labelPointName->node().parent()));
    EXPECT_EQ(s->labelPointName->text, "虎牢关");
    EXPECT_TRUE(shownPart(s->spriteUp)) << "no canUpgrade in the update: the held one rules";
    EXPECT_FALSE(shownPart(s->spriteBuild));
    // The update set no group, so the 1 of the first record is still held.
    EXPECT_EQ(s->PointResponse()->Group(), 1);

    auto lost = std::make_shared<wmsg::ClanFightPointResponse>();
    // Group 0 is a set value as well and takes the banner away. No frame is stepped before the
    // check, so the banner has to change within setPointResponse.
    lost->setGroup(0);
    s->setPointResponse(lost);
    EXPECT_FALSE(shownPart(s->spriteBanner));
}

TEST_F(StrongholdTest, BannersOnlyForKnownCountriesAndBanneredKinds) {
    auto* s = stronghold();
    s->setPointResponse(point(1, 1));
    s->setClanId(2);
    EXPECT_TRUE(shownPart(s->spriteBanner));
    EXPECT_EQ(s->spriteBanner->spriteName, "08");
    s->setClanId(7);  // a country id from the wire that names no banner
    EXPECT_FALSE(shownPart(s->spriteBanner));
    s->setPointResponse(point(1, 1, war::kNoBanner));
    // A known country is set again, so that the kind of the stronghold, not the unknown id 7, is
    // what hides the banner.
    s->setClanId(1);
    EXPECT_FALSE(shownPart(s->spriteBanner));
}

TEST_F(StrongholdTest, PeopleCounts) {
    auto* s = stronghold();
    s->setPointResponse(point(3));
    // The display is switched at the parent of the attackers' label, so it can vanish as a whole
    // when both counts are 0.
    platform::Node* display = s->labelPointPlayerNumA->node().parent();
    struct Case {
        int attackers, defenders;
        bool shown, vs;
        std::string a, d;
        platform::Vec3 at;
    };
    // One side alone stands in the middle at x 0 without the vs sign. With 2 against 5 the sign
    // shows and the attackers' label moves to x -60. A side with nobody expects an empty text, not
    // a coloured 0.
    for (const Case& c : std::vector<Case>{{0, 0, false, false, "", "", {}},
                                           {3, 0, true, false, "[00f0ff]3", "", {0, -26, -9}},
                                           {2, 5, true, true, "[00f0ff]2", "[fa3333]5", {-60, -26, -9}},
                                           {0, 4, true, false, "", "[fa3333]4", {0, -26, -9}}}) {
        SCOPED_TRACE(std::to_string(c.attackers) + " " + std::to_string(c.defenders));
        // The cases share one stronghold, so both texts are cleared first. Otherwise the 2
        // attackers of the third case could still stand in the label when the fourth expects none.
        s->labelPointPlayerNumA->setText("");
        s->labelPointPlayerNumD->setText("");
        wmsg::ClanFightPointPeopleResponse people;
        people.setId(3);
        people.setAttakNum(static_cast<std::int16_t>(c.attackers));
        people.setDefendNum(static_cast<std::int16_t>(c.defenders));
        s->SetPointPlayerNum(people, "[00f0ff]", "[fa3333]");
        EXPECT_EQ(display->activeSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(s->tranVs->activeSelf(), c.vs);
        EXPECT_EQ(s->labelPointPlayerNumA->text, c.a);
        EXPECT_EQ(s->labelPointPlayerNumD->text, c.d);
        // Takes the label of the side that is present, the attackers' when both are.
        const auto* moved = c.attackers ? &s->labelPointPlayerNumA->node() : &s->labelPointPlayerNumD->node();
        EXPECT_EQ(moved->localPosition().x, c.at.x);
    }
}

TEST_F(StrongholdTest, MainCityFiresAndFallsOnce) {
    auto* s = stronghold();
    s->setPointResponse(point(30, 2, war::kDefendCity));
    struct Step {
        float hp;
        int fire;
        float bar;
    };
    // The fire node of state 1, kept to see that state 2 brings a different one. It may be gone by
    // then, so it is compared and not dereferenced.
    platform::Node* small = nullptr;
    // The steps run in order on one city: 0.45 lights fire 1, 0.2 brings fire 2, recovering to 0.4
    // leaves fire 2 burning, and 0.6 puts it out, after which fire() is null.
    for (const Step& st : std::vector<Step>{{0.45f, 1, 0.45f}, {0.2f, 2, 0.2f}, {0.4f, 2, 0.4f}, {0.6f, 0, 0.6f}}) {
        s->setPointHp(st.hp);
        app->stepFrames(1);
        SCOPED_TRACE(st.hp);
        EXPECT_EQ(s->FireState(), st.fire);
        EXPECT_FLOAT_EQ(s->pointHp(), st.bar);
        EXPECT_EQ(s->fire() != nullptr, st.fire != 0);
        if (st.fire == 1) small = s->fire();
        if (st.fire == 2) {
            EXPECT_NE(s->fire(), small);
        }
    }
    EXPECT_TRUE(map.calls.empty());
    // So small an HP is already taken as 0, and this call is the one that reports the fall. The
    // two calls below must add nothing, which leaves a single entry in the list.
    s->setPointHp(0.0005f);
    EXPECT_FLOAT_EQ(s->pointHp(), 0);
    s->setPointHp(0);  // a later score with HP 0: the city has fallen already
    s->setPointHp(-3);
    EXPECT_EQ(map.calls, (std::vector<std::string>{"fallen 30"}));
}

TEST_F(StrongholdTest, BattleEffectGoes4Point5SecondsAfterTheLastBattleRecord) {
    auto* s = stronghold();
    auto fighting = point(5);
    fighting->setFireEffect(true);
    s->setPointResponse(fighting);
    platform::Node& effect = root->createChild("effect");
    s->PointFightEffect = effect.ref();
    app->advance(3.0);
    auto again = std::make_shared<wmsg::ClanFightPointResponse>();
    again->setFireEffect(true);
    // The second battle record starts the time anew. After the next step 6.0 s have passed since
    // the first record but 3.0 s since this one, so the effect is still there; the last step makes
    // it 4.7 s and the effect is gone.
    s->setPointResponse(again);
    app->advance(3.0);
    EXPECT_TRUE(s->PointFightEffect.get() != nullptr);
    EXPECT_TRUE(s->IsFight());
    app->advance(1.7);
    EXPECT_EQ(s->PointFightEffect.get(), nullptr);
    EXPECT_FALSE(s->IsFight());
}

TEST_F(StrongholdTest, PressesOpenTheMenuUnlessWatchingOrFightingAtHome) {
    auto* left = stronghold({-200, 0, 0});
    auto* right = stronghold({200, 0, 0});
    // The index names a stronghold for the menu and the path lines, the point id names it in
    // requests, so a stronghold needs both.
    left->strongholdIndex = 0;
    right->strongholdIndex = 1;
    left->setPointResponse(point(11, 1));
    right->setPointResponse(point(12, 2));

    map.record = std::make_shared<wmsg::ClanFightMapResponse>();
    // Type 1 is the watching mode: the press gives a tip and opens nothing.
    map.record->setRe_type(1);
    EXPECT_EQ(press(*left), nullptr);
    EXPECT_EQ(tips.messages, (std::vector<std::string>{"现在是观战模式!"}));
    map.record->setRe_type(0);

    auto battle = std::make_shared<wmsg::ClanFightPointResponse>();
    battle->setFireEffect(true);
    left->setPointResponse(battle);
    // The fake map keeps the player's point id and index as separate fields. Both must name the
    // left stronghold for him to stand there.
    map.currentId = 11;
    map.currentIndex = 0;
    EXPECT_EQ(press(*left), nullptr);
    // Covers both presses so far: neither the one while watching nor the one at home in battle
    // asked the map for anything.
    EXPECT_TRUE(map.calls.empty());

    auto* menu = press(*right);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(map.calls, (std::vector<std::string>{"box", "lines 1"}));
    EXPECT_EQ(menu->CountryStrongholdIndex, 1);
    EXPECT_FALSE(menu->IsCurrentPoint);
    EXPECT_LT(menu->functionButtons[1]->localPosition().x, 0) << "a stronghold on the right opens to the left";
    EXPECT_EQ(menu->spriteBack->node().localEulerAngles().y, 0);

    // Without this the first entry would be the "box" of the earlier press, not the DelMenu
    // expected from the next one.
    map.calls.clear();
    auto* other = press(*right);
    EXPECT_EQ(map.calls.front(), "DelMenu") << "one menu at a time";
    EXPECT_NE(other, nullptr);
}

TEST_F(StrongholdTest, MenuButtonsFollowTheRecordAndThePlayer) {
    struct Case {
        const char* name;
        int type, camp;
        bool canUpgrade, self, hasSelf;
        int materials;
        bool current;
        bool build, detail, function, go;
    };
    // The first row meets the build conditions and the next four each break one. Without an own
    // record even 5 materials do not count. The other rows vary the kind of stronghold and whose
    // it is. The go button is expected exactly where the player does not stand.
    const std::vector<Case> cases = {
        {"all four build conditions", 0, 1, true, true, true, 2, true, true, true, false, false},
        {"no materials", 0, 1, true, true, true, 0, true, false, true, false, false},
        {"no own record: no materials", 0, 1, true, true, false, 5, true, false, true, false, false},
        {"not standing there", 0, 1, true, true, true, 2, false, false, true, false, true},
        {"an enemy stronghold", 0, 1, true, false, true, 2, true, false, true, false, false},
        {"no banner kind: no detail", war::kNoBanner, 1, false, false, false, 0, false, false, false, false, true},
        {"attacker's outpost for the attacker", war::kAttackOutpost, 1, false, true, false, 0, false, false, true, true, true},
        {"defender's city for the attacker", war::kDefendCity, 1, false, false, false, 0, false, false, true, false, true},
        {"defender's city for the defender", war::kDefendCity, 2, false, true, false, 0, false, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = stronghold({100, 0, 0});
        s->strongholdIndex = 4;
        s->IsSelfPoint = c.self;
        auto r = point(40, c.camp, c.type);
        r->setCanUpgrade(c.canUpgrade);
        s->setPointResponse(r);
        // The case's camp serves as the record's group and as the player's side alike. What makes
        // the fifth row an enemy stronghold is IsSelfPoint.
        map.camp = c.camp;
        map.hasSelf = c.hasSelf;
        map.materials = c.materials;
        // The stronghold has index 4, so 4 puts the player on it and 2 somewhere else.
        map.currentIndex = c.current ? 4 : 2;
        auto* menu = press(*s);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->functionButtons[0]->activeSelf(), c.build);
        EXPECT_EQ(menu->functionButtons[1]->activeSelf(), c.detail);
        EXPECT_EQ(menu->functionButtons[2]->activeSelf(), c.function);
        EXPECT_EQ(menu->buttonGo->activeSelf(), c.go);
        // The back belongs to the first three buttons. The go button does not count: for the kind
        // without banner it stands alone and the back stays off.
        EXPECT_EQ(menu->spriteBack->node().activeSelf(), c.build || c.detail || c.function);
        map.DelMenu();
        app->stepFrames(1);
    }
}

TEST_F(StrongholdTest, MenuActions) {
    auto* s = stronghold({-100, 0, 0});
    s->strongholdIndex = 6;
    s->setPointResponse(point(21, 1, war::kAttackOutpost));
    map.currentIndex = 2;

    // Pressing down is enough to open the menu. The release and the frame are left out to reach
    // the menu before its start.
    s->OnPress(true);
    ASSERT_NE(map.menu, nullptr);
    map.menu->OnInspire(3);  // before the menu has started
    EXPECT_TRUE(warRequests().empty());
    EXPECT_NE(map.menu, nullptr);
    app->stepFrames(1);

    // Once started, key 3 sends request type 4 for point 21 and closes the menu.
    map.menu->OnInspire(3);
    EXPECT_EQ(warRequests(), (std::vector<std::pair<int, int>>{{4, 21}}));
    EXPECT_EQ(map.menu, nullptr);

    press(*s)->OnInspire(1);
    press(*s)->OnInspire(4);
    press(*s)->OnInspire(9);
    EXPECT_EQ(map.calls, (std::vector<std::string>{"box", "lines 6", "DelMenu", "box", "lines 6", "upgrade 21 6", "DelMenu", "box",
                                                   "lines 6", "go 4 6", "DelMenu2", "box", "lines 6", "DelMenu"}));

    s->setPointResponse(point(21, 0, war::kNoBanner));
    press(*s)->OnInspire(3);
    EXPECT_TRUE(warRequests().empty()) << "a stronghold without function sends nothing";
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

TEST_F(WarPartsTest, DraggingMovesTheViewAgainstTheFingerWithinBounds) {
    auto& view = root->createChild("View").addComponent<war::CaneraMove>();
    view.MapView = &map;
    view.node().setLocalPosition({0, 0, 5});
    struct Drag {
        float dx, dy;
        platform::Vec3 to;
    };
    // The drags add up. 500 to the right would give x -500 and stops at -346; then -100 and 40
    // lead to -346 + 100 = -246 and -40; the last would give 654 and 860 and stops at 346 and 286.
    // The depth of 5 stays as it was.
    for (const Drag& d : std::vector<Drag>{{500, 0, {-346, 0, 5}}, {-100, 40, {-246, -40, 5}}, {-900, -900, {346, 286, 5}}}) {
        view.OnDrag(std::make_shared<platform::ui::Vec2>(platform::ui::Vec2{d.dx, d.dy}));
        EXPECT_EQ(view.node().localPosition().x, d.to.x);
        EXPECT_EQ(view.node().localPosition().y, d.to.y);
        EXPECT_EQ(view.node().localPosition().z, 5);
    }
    // While the map's viewMoveInit is false a drag is dropped; otherwise x would now be 346 - 100
    // = 246.
    map.moveInit = false;
    view.OnDrag(std::make_shared<platform::ui::Vec2>(platform::ui::Vec2{100, 100}));
    EXPECT_EQ(view.node().localPosition().x, 346);
}

}  // namespace
}  // namespace tk::test
