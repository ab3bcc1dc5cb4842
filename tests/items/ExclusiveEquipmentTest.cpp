// The exclusive equipment screen opened through the scene manager from the built-in screen
// table: which general it opens on, its three modes drawn from the panel replies, the material
// slots, the combat lines, its requests on the wire and the replies it refuses.

#include "ExclusiveFixture.h"

#include "framework/dialog/Tip.h"

namespace tk::test {
namespace {

using Level = com::varn::messages::SpecialEquipmentDetailResponse;

// The only general has no exclusive equipment. The requests are not emptied after opening, so one
// sent while the screen opens would fail the last check.
TEST_F(ExclusiveTest, WithoutAnOwnerOnlyTheNoticeShowsAndNothingIsAsked) {
    addGeneral(7, 0);
    open();
    EXPECT_TRUE(active("NoGeneral"));
    EXPECT_FALSE(active("Bg"));
    for (const char* tab : {"Tabs/Tab0", "Tabs/Tab1", "Tabs/Tab2"}) EXPECT_FALSE(active(tab)) << tab;
    EXPECT_TRUE(sent().empty());
}

TEST_F(ExclusiveTest, OpensOnTheFirstOwnerAndDrawsTheModeTheLevelsGive) {
    // current and next say which levels the reply carries, and that pair alone selects the mode:
    // next only is sealed, both is upgradable, current only is the top level.
    struct Case {
        const char* what;
        bool current, next;
        const char* caption;
        bool nextColumn;
        const char* money;
        const char* currentLine0;
    };
    // The sealed mode shows the level's ConsumeNum of 50 and the upgrade its MaterialConsumeNum of
    // 800, so a price taken from the wrong field shows at once. Without a current level the first
    // line still appears, with 0.
    const Case cases[] = {
        {"sealed", false, true, "解封", true, "消耗元宝 : 50", "武力防御 : [ffffff]0[-]"},
        {"upgradable", true, true, "强化", true, "消耗铜钱 : 800", "武力防御 : [ffffff]12[-]"},
        {"top level", true, false, "已顶级", false, "", "武力防御 : [ffffff]12[-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new screen and cache. The test framework has already run SetUp, so the
        // pass begins with TearDown, and it ends set up because the framework runs the last
        // TearDown itself.
        TearDown();
        SetUp();
        // General 5 comes first in the cache but owns nothing, so the request for 7 shows that the
        // screen looks for the first owner and not for the first general.
        addGeneral(5, 0);
        addGeneral(7, 1);
        addGeneral(9, 1);
        open();
        EXPECT_EQ(sent(), (std::vector<SentRequest>{{98, {{"type", 0}, {"general_id", 7}, {"debris_id", 0}}}}));
        EXPECT_FALSE(active("NoGeneral"));
        EXPECT_TRUE(active("Tabs/Tab0"));
        reply(panel(7, c.current ? 3 : 0, c.current ? level(12, 2, 4) : nullptr, c.next ? level(15, 3, 4) : nullptr));
        EXPECT_EQ(text(kPanel + "Action/Label"), c.caption);
        EXPECT_EQ(active(kPanel + "Next"), c.nextColumn);
        EXPECT_EQ(text(kPanel + "Money"), c.money);
        EXPECT_EQ(text(kPanel + "Current/Line0"), c.currentLine0);
        // A panel with neither level redraws nothing.
        reply(panel(7, 3, nullptr, nullptr));
        EXPECT_EQ(text(kPanel + "Action/Label"), c.caption);
        EXPECT_EQ(text(kPanel + "Money"), c.money);
    }
}

// Walks one fragment from short to covered: 9 of 10 is red and sends nothing, 10 of 10 is green
// and sends type 1.
TEST_F(ExclusiveTest, UnsealNeedsTheMadeFragmentsAndAsksToUnseal) {
    addGeneral(7, 1);
    open();
    sent();
    auto next = level(15, 3, 1);
    // Only the first fragment received of the map counts, and only the first stack of its kind.
    auto made = debrisMap(501, 3601, 1);
    // 500 is added after 501 though its id is smaller. The map keeps the order of insertion, so
    // 501 stays first; a map sorted by id would pick 500.
    made->insert_or_assign(500, debrisMap(500, 3600, 1)->begin()->second);
    next->setMadeId(made);
    next->setMadeNum(10);
    next->setConsumeNum(50);
    next->setName("青龙偃月刀");
    // The slot must show 9. The 50 belong to fragment 500, and the 40 are a second stack of 501,
    // which is not added to the first.
    reply(panel(7, 0, nullptr, next, {{500, 50}, {501, 9}, {501, 40}}));
    EXPECT_EQ(text(kPanel + "Materials/Slot0/Owned"), "9");
    EXPECT_EQ(text(kPanel + "Materials/Slot0/Need"), "10");
    EXPECT_EQ(colorOf(kPanel + "Materials/Slot0/Owned"), red());
    EXPECT_FALSE(active(kPanel + "Materials/Slot1"));
    // The fragment has type 1, yet its mark stays hidden when unsealing; the upgrade slots do show
    // it for that type.
    EXPECT_FALSE(active(kPanel + "Materials/Slot0/Frag"));
    // There is no current level here, so both columns take their name from the next one.
    EXPECT_EQ(text(kPanel + "Current/Name"), "[ffffff]青龙偃月刀[-]");
    EXPECT_EQ(text(kPanel + "Next/Name"), "[ffffff]青龙偃月刀[-]");
    tapPanel("Action");
    EXPECT_TRUE(sent().empty()) << "a short unseal stays refused";

    // Owning exactly the needed number is enough: 10 against 10 is covered.
    reply(panel(7, 0, nullptr, next, {{501, 10}}));
    EXPECT_EQ(colorOf(kPanel + "Materials/Slot0/Owned"), green());
    tapPanel("Action");
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{98, {{"type", 1}, {"general_id", 7}, {"debris_id", 0}}}}));
    // The slot's tip shows the fragment.
    tapPanel("Materials/Slot0");
    auto* tip = sm->getSceneViewer<com::varn::manager::dialog::Tip>(screens::kTip);
    ASSERT_NE(tip, nullptr) << "the fragment tip opens";
    ASSERT_TRUE(tip->m_LblTitle);
    EXPECT_EQ(tip->m_LblTitle->text, "碎片501");
}

TEST_F(ExclusiveTest, UpgradeSlotsFollowTheNeedsAndTheButtonEveryShownSlot) {
    addGeneral(7, 1);
    open();
    sent();
    // Material 1 short, 2 not needed, 3 covered (a fragment), 4 not needed: slots 1 and 3 at 120 and 240.
    auto current = level(12, 2, 2);
    // The needs are set on the current level only, and the next level has no materials, so slots
    // filled from the next level would fail below. Material n is shown in Slot n - 1.
    current->setMaterialId_1(debrisMap(601, 3701, 0));
    current->setNum1(5);
    current->setMaterialId_2(debrisMap(602, 3702, 0));
    current->setNum2(0);
    current->setMaterialId_3(debrisMap(603, 3703, 1));
    current->setNum3(2);
    // Material 1 has 4 of 5 and is short; material 3 has 2 of 2 and is covered.
    reply(panel(7, 3, current, level(15, 3, 3), {{601, 4}, {603, 2}}));
    EXPECT_TRUE(active(kPanel + "Materials/Slot0"));
    EXPECT_FALSE(active(kPanel + "Materials/Slot1"));
    EXPECT_TRUE(active(kPanel + "Materials/Slot2"));
    EXPECT_FALSE(active(kPanel + "Materials/Slot3"));
    // Positions count the shown slots, not the slot numbers: the first stands at 120 and the
    // second at 240, so the hidden Slot1 leaves no gap.
    EXPECT_FLOAT_EQ(app->node(kPanel + "Materials/Slot0")->localPosition().x, 120);
    EXPECT_FLOAT_EQ(app->node(kPanel + "Materials/Slot2")->localPosition().x, 240);
    EXPECT_EQ(colorOf(kPanel + "Materials/Slot0/Owned"), red());
    EXPECT_EQ(colorOf(kPanel + "Materials/Slot2/Owned"), green());
    EXPECT_FALSE(active(kPanel + "Materials/Slot0/Frag"));
    EXPECT_TRUE(active(kPanel + "Materials/Slot2/Frag"));
    // Slot2 is covered, but the short Slot0 alone is enough to stop the request.
    tapPanel("Action");
    EXPECT_TRUE(sent().empty());

    // Nothing needed at all: every slot hidden and the upgrade allowed.
    reply(panel(7, 3, level(12, 2, 2), level(15, 3, 3)));
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(active(kPanel + "Materials/Slot" + std::to_string(k))) << k;
    tapPanel("Action");
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{98, {{"type", 2}, {"general_id", 7}, {"debris_id", 0}}}}));
}

// The setters are called in a different order from the lines expected, so the result cannot come
// from the order of the calls.
TEST_F(ExclusiveTest, CombatLinesKeepTheirOrderStopAtFourAndShowAOneAsAGreyZero) {
    addGeneral(7, 1);
    open();
    auto current = std::make_shared<Level>();
    current->setName("刀");
    current->setAddDander(8);      // last in the order: past the fourth label
    current->setMagicAttack(1);    // 1: a grey "0"
    current->setPhysicsDefense(30);
    current->setHitRate(4);
    current->setSkillDefense(0);   // not shown
    current->setPower(6);
    current->setEfficiencyId(9);   // past the four formats: the last one
    // A magic defence of 0 gives no line, which leaves the next column with the physics defence
    // alone.
    auto next = level(15, 3, 0);
    reply(panel(7, 3, current, next));
    EXPECT_EQ(text(kPanel + "Current/Line0"), "武力防御 : [ffffff]30[-]");
    // The grey comes from the label's own colour, as this text carries no colour tag, unlike the
    // lines around it.
    EXPECT_EQ(text(kPanel + "Current/Line1"), "法术攻击 : 0");
    EXPECT_EQ(colorOf(kPanel + "Current/Line1"), grey());
    EXPECT_EQ(text(kPanel + "Current/Line2"), "命中 : [ffffff]4[-]");
    EXPECT_EQ(text(kPanel + "Current/Line3"), "武力 : [ffffff]6[-]");
    EXPECT_EQ(text(kPanel + "Next/Line0"), "武力防御 : [7CFC00]15[-]");
    EXPECT_FALSE(active(kPanel + "Next/Line2")) << "labels past the lines are hidden";
    EXPECT_EQ(text(kPanel + "Current/Name"), "[ffff00]刀[-]");
}

// Follows one general through replies that must be ignored, for another general or on another tab,
// and then a change of general that makes such a reply welcome.
TEST_F(ExclusiveTest, RepliesReachOnlyTheirTabAndTheShownGeneral) {
    addGeneral(7, 1);
    addGeneral(9, 1);
    open();
    sent();
    auto list = std::make_shared<std::vector<std::shared_ptr<GeneralResponse>>>(
        std::vector<std::shared_ptr<GeneralResponse>>{owner(7, 1), owner(9, 1)});
    auto first = panel(7, 3, level(12, 2, 1), level(15, 3, 1));
    first->setGeneralList(list);
    reply(first);
    EXPECT_EQ(text(kPanel + "Money"), "消耗铜钱 : 800");
    // Another general's reply while 7 is shown changes nothing.
    reply(panel(9, 0, nullptr, level(15, 3, 1)));
    EXPECT_EQ(text(kPanel + "Action/Label"), "强化");

    // The material and shop tabs ask their lists and hide the panel; a panel reply then waits.
    press("UI Root/ExclusiveEquipmentView/Tabs/Tab1");
    press("UI Root/ExclusiveEquipmentView/Tabs/Tab2");
    // Both lists are asked in the order of the presses, the second with its own message id, 99.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{98, {{"type", 3}, {"general_id", 0}, {"debris_id", 0}}},
                                                {99, {{"type", 0}, {"pos", 0}}}}));
    EXPECT_FALSE(active(kPanel));
    // This reply is for the right general but arrives while the shop tab is open. Drawn late, it
    // would turn the caption to 解封.
    reply(panel(7, 0, nullptr, level(15, 3, 1)));
    press("UI Root/ExclusiveEquipmentView/Tabs/Tab0");
    EXPECT_TRUE(active(kPanel));
    EXPECT_EQ(text(kPanel + "Action/Label"), "强化") << "the reply that came on another tab is dropped";
    // Returning to the first tab asks for general 7 again, so the dropped reply is made good by a
    // new one.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{98, {{"type", 0}, {"general_id", 7}, {"debris_id", 0}}}}));

    // The general list: the last shown general again needs no request; another one does.
    auto* panelView = screen().exclusiveEquipment();
    ASSERT_NE(panelView, nullptr);
    panelView->OnActivateGeneral(owner(7, 1));
    EXPECT_TRUE(sent().empty());
    panelView->OnActivateGeneral(owner(9, 1));
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{98, {{"type", 0}, {"general_id", 9}, {"debris_id", 0}}}}));
    // The same reply that was refused above is accepted now, because general 9 has become the
    // shown one.
    reply(panel(9, 0, nullptr, level(15, 3, 1)));
    EXPECT_EQ(text(kPanel + "Action/Label"), "解封");
    // The stage under the figure names the general shown.
    ASSERT_NE(panelView->spriteStage.get(), nullptr);
    EXPECT_EQ(panelView->spriteStage->caption, "武将9");
}

TEST_F(ExclusiveTest, TheGeneralListShowsTheOwnersWithTheRepliedOneChecked) {
    addGeneral(7, 1);
    addGeneral(9, 1);
    open();
    // The reply is for the second owner although the screen opens by asking for the first, so the
    // checked box can only follow the reply.
    auto first = panel(9, 3, level(12, 2, 1), level(15, 3, 1));
    first->setGeneralList(std::make_shared<std::vector<std::shared_ptr<GeneralResponse>>>(
        std::vector<std::shared_ptr<GeneralResponse>>{owner(7, 1), owner(9, 1)}));
    reply(first);
    app->stepFrames(2);
    platform::Node* grid = app->node(kPanel + "Generals/Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), 2u);
    std::vector<bool> checked;
    for (std::size_t i = 0; i < grid->childCount(); ++i) {
        auto* box = grid->child(i)->getComponentInChildren<platform::ui::UICheckbox>(true);
        ASSERT_NE(box, nullptr);
        checked.push_back(box->isChecked());
    }
    // The boxes come in the order of the replied list, 7 then 9, and only that of 9 is checked.
    EXPECT_EQ(checked, (std::vector<bool>{false, true}));
}

TEST_F(ExclusiveTest, TheSealedEffectComesInPairsFromTheTextTable) {
    // The component is put on a bare node without opening the screen, since the lookup needs no
    // panel reply.
    platform::Node& root = app->scene().createRoot("Panel");
    auto& panel = root.addComponent<com::varn::items::ExclusiveEquipment>();
    EXPECT_EQ(panel.getUnEquipBuffer(9002), 30002);
    EXPECT_EQ(panel.getUnEquipBuffer(9001), 30001);
    // 30001 is in the table, but as the second half of a pair. Only first halves are matched, and
    // an id without a match gives 0.
    EXPECT_EQ(panel.getUnEquipBuffer(30001), 0) << "an effect id is no role";
}

}  // namespace
}  // namespace tk::test
