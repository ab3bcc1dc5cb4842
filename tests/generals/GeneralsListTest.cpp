// The generals list and its cards, hosted by real screens through the scene manager: the
// roster opened from the function table, what the hosting screen changes, selection and the
// remembered general, the cache's changes, hiding, drops, overlapping builds, and the
// operation press on the wire.

#include "GeneralsFixture.h"

#include "generals/GeneralAdvancedView.h"
#include "generals/GeneralAttributes.h"

namespace tk::test {
namespace {

class GeneralsListTest : public GeneralsTest {};

// Goes in by the function table instead of loading the screen directly: the injected text supplies
// one row for event 60012, and OnFunction has to bring up the roster from it.
TEST_F(GeneralsListTest, RosterOpensFromItsFunctionAndShowsCardsByFormationCell) {
    roster({general(1, 3, "关羽", 4, 2), general(2, 0, "[ff0000]张飞"), general(3, 255), general(4, 10)});
    auto& functions = com::varn::data::function::FunctionManager::instance();
    functions.setTextSource([] {
        return std::optional<std::string>(
            R"({"function": [{"type": 2, "eventId": 60012, "icon": 1, "notify": 0, "scene": 60012, "description": "武将"}]})");
    });
    functions.OnFunction(60012);
    auto* screen = dynamic_cast<com::varn::generals::GeneralAdvancedViewScript*>(sm->getSceneViewer(screens::kGeneralAdvanced));
    ASSERT_NE(screen, nullptr);
    auto* list = listOf(screen);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->sceneId, screens::kGeneralAdvanced);
    settle(list);

    // Cards are sorted by cell, not by id: general 2 is on cell 0, general 1 on 3, general 4 on
    // 10, and 255, on no cell, comes last.
    EXPECT_EQ(ids(*list), (std::vector<int>{2, 1, 4, 3})) << "cells 0, 3, 10, 255";
    std::vector<int> cacheOrder;
    // Reads the cache after the list has sorted its cards. Sorting the shared items in place would
    // show here as 2, 1, 4, 3.
    for (const auto& item : *GeneralManager::instance().Items())
        cacheOrder.push_back(static_cast<GeneralItem&>(*item).Response->General_id());
    EXPECT_EQ(cacheOrder, (std::vector<int>{1, 2, 3, 4})) << "the cache keeps its own order";
    EXPECT_TRUE(checked(*list).empty()) << "the roster keeps no card checked, so any card can be touched";
    // The first card belongs to general 2. It was checked during the build and unchecked again,
    // and the unchecking does not clear what was remembered.
    EXPECT_EQ(GameCache::upgradeGeneralId, 2) << "checking a card remembers its general";

    auto* guan = list->findGeneralListItem(1);
    ASSERT_NE(guan, nullptr);
    EXPECT_EQ(guan->labelName->text, "关羽");
    // The frame's name follows the general's type: type 4 gives 20804.
    EXPECT_EQ(guan->spriteBackground->spriteName, "20804");
    EXPECT_TRUE(guan->spriteFlag->node().activeSelf()) << "on cell 3";
    EXPECT_FALSE(guan->labelLv->node().activeSelf());
    // Star level 2 lights indexes 0 and 1, so index 2 is the first one that must be off.
    EXPECT_TRUE(guan->spriteGeneralStar[1]->node().activeSelf());
    EXPECT_FALSE(guan->spriteGeneralStar[2]->node().activeSelf());
    // The row shifts left by half a star's step of 26 for each star beyond the first, starting
    // from 52: with two stars, 52 - (2 * 26 - 26) / 2 = 39.
    EXPECT_FLOAT_EQ(guan->spriteGeneralStar[0]->node().parent()->localPosition().x, 39);
    EXPECT_FALSE(list->findGeneralListItem(3)->spriteFlag->node().activeSelf()) << "on no cell";
    EXPECT_FALSE(list->findGeneralListItem(2)->labelName->markup) << "a name is shown as it stands";
}

// Touching a card on the roster shows that general in the attribute popup, the first card too;
// building the cards opens nothing by itself.
TEST_F(GeneralsListTest, TouchingARosterCardShowsItsGeneral) {
    roster({general(1, 3, "关羽", 4, 2), general(2, 0, "张飞")});
    auto* screen = sm->loadScene(screens::kGeneralAdvanced);
    ASSERT_NE(screen, nullptr);
    auto* list = listOf(screen);
    ASSERT_NE(list, nullptr);
    settle(list);
    EXPECT_EQ(sm->getSceneViewer(screens::kGeneralAttribute), nullptr);
    // Starts with general 2, whose card was checked during the build: had it stayed checked,
    // touching it would bring no change and no popup. Coming back to it after general 1 shows that
    // a card can be touched more than once.
    for (int id : {2, 1, 2}) {
        auto* card = list->findGeneralListItem(id);
        ASSERT_NE(card, nullptr);
        platform::sendMessage(card->node(), "OnClick");
        app->stepFrames(2);
        auto* popup = dynamic_cast<com::varn::generals::GeneralAttributeViewScript*>(sm->getSceneViewer(screens::kGeneralAttribute));
        ASSERT_NE(popup, nullptr) << id;
        EXPECT_EQ(popup->attributes->labelName->text, id == 1 ? "关羽" : "张飞");
        // The popup is removed each round, so the next lookup can't be satisfied by the one opened
        // for the previous card.
        sm->RemoveScene(screens::kGeneralAttribute);
        app->stepFrames(2);
    }
    EXPECT_TRUE(sent().empty()) << "everything came from the generals cache";
}

TEST_F(GeneralsListTest, HostingScreenDecidesBagEntryLevelsSelectionAndDragging) {
    // What one hosting screen should make of the same two generals. levels says whether the level
    // label is shown, locked whether a long press leaves the card where it is.
    struct Case {
        int screen;
        std::vector<int> cards;  // 0: the bag entry
        std::vector<int> checked;
        std::vector<std::string> told;
        bool levels;
        bool locked;
    };
    // The order of the messages matters. A background build checks the first card on its way and
    // reports the list at the end, while the matrix screen reports the list first and then
    // activates. Where a bag entry exists it counts as a card, so two generals give "list 3". The
    // inheritance screen checks no card and so activates nobody.
    const std::vector<Case> cases = {
        {screens::kEquipGenerals, {7, 8, 0}, {7}, {"activate 7", "list 3"}, false, true},
        {screens::kProduction, {7, 8, 0}, {7}, {"activate 7", "list 3"}, true, true},
        {screens::kInheritanceViewScript, {7, 8}, {}, {"list 2"}, true, true},
        {screens::kMatrix, {7, 8}, {7}, {"list 2", "activate 7"}, false, false},
        {screens::kGeneralAdvanced, {7, 8}, {7}, {"activate 7", "list 2"}, false, false},
    };
    for (const auto& c : cases) {
        // Each case starts from empty caches, so neither the remembered general nor the roster of
        // the previous screen has a say in the next.
        resetState();
        // Given in reverse on purpose: general 7 on cell 1 has to move ahead of general 8, which
        // is on no cell.
        roster({general(8, 255), general(7, 1)});
        auto* screen = host(c.screen);
        auto* list = listOf(screen);
        ASSERT_NE(list, nullptr) << c.screen;
        // This has to be looked at before settle(), which would step further frames and hide the
        // difference between a build in one go and one spread over frames.
        if (c.screen == screens::kMatrix) {
            app->step();
            EXPECT_EQ(ids(*list), (std::vector<int>{7, 8})) << "built at once";
            EXPECT_FALSE(list->building());
        }
        settle(list);
        EXPECT_EQ(ids(*list), c.cards) << c.screen;
        EXPECT_EQ(checked(*list), c.checked) << c.screen;
        EXPECT_EQ(screen->told, c.told) << c.screen;
        auto* first = list->findGeneralListItem(7);
        EXPECT_EQ(first->labelLv->node().activeSelf(), c.levels) << c.screen;
        if (c.levels) {
            EXPECT_EQ(first->labelLv->text, "等级:17");
        }
        const platform::Vec3 before = first->node().localScale();
        first->OnLongPress();  // picks a card up unless it is locked
        // Compares two truths: the scale is unchanged exactly when the screen locks its cards. A
        // card that was picked up changes its scale.
        EXPECT_EQ(first->node().localScale().x == before.x, c.locked) << c.screen;
        // Puts a picked-up card back before the checks that follow.
        first->Back();
        // Only the screens that offer the bag entry list a 0, and it comes last.
        if (c.cards.back() == 0) {
            auto* bag = list->listItems().back().get();
            EXPECT_EQ(bag->node().name(), "GeneralListItem-zzz");
            EXPECT_EQ(bag->labelName->text, "未穿戴");
            // Checking the entry reports "package" to the screen instead of activating a general,
            // as there is no general behind it.
            bag->checkBox()->setChecked(true);
            EXPECT_EQ(screen->told.back(), "package");
            EXPECT_EQ(GameCache::upgradeGeneralId, 0) << "the bag entry forgets the remembered general";
        }
        // Takes the screen and its list away, so the next case's roster does not drive a list left
        // over from this one.
        sm->RemoveScene(c.screen);
        app->stepFrames(2);
    }
}

// After a rebuild: the remembered general's card (hidden or not), else the first card shown,
// else the first card.
TEST_F(GeneralsListTest, RememberedGeneralIsSelectedFirstElseTheFirstCardShown) {
    roster({general(1, 0), general(2, 1), general(3, 255)});
    // Set before the screen opens, so the very first build must pass over the first card in favour
    // of the last.
    GameCache::upgradeGeneralId = 3;
    auto* screen = host(screens::kGeneralAdvanced);
    auto* list = listOf(screen);
    settle(list);
    EXPECT_EQ(checked(*list), std::vector<int>{3});
    EXPECT_EQ(screen->told.front(), "activate 3");

    list->Hide(1);
    // Instance ids are the id plus 1000, so 1002 is general 2. This way of hiding does not outlast
    // the rebuild below, unlike the two calls around it.
    list->HideByInstanceId(1002);
    list->Hide(3);
    // Zero means that no general is remembered, so the choice falls to the first card shown. With
    // 1 and 3 hidden that is general 2.
    GameCache::upgradeGeneralId = 0;
    screen->told.clear();
    // Hands the cache its own items again: the content stays the same, but the list builds all its
    // cards anew.
    GeneralManager::instance().Init(GeneralManager::instance().Items());  // the cache reloads
    settle(list);
    EXPECT_EQ(ids(*list), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(list->findGeneralListItem(1)->node().activeSelf()) << "hidden by id across rebuilds";
    EXPECT_TRUE(list->findGeneralListItem(2)->node().activeSelf()) << "hidden by instance id only until a rebuild";
    EXPECT_EQ(checked(*list), std::vector<int>{2});

    GameCache::upgradeGeneralId = 3;
    GeneralManager::instance().Init(GeneralManager::instance().Items());
    settle(list);
    EXPECT_EQ(checked(*list), std::vector<int>{3}) << "the remembered card, though hidden";

    // Now all three are hidden by id, which leaves only the last fallback.
    list->Hide(2);
    GeneralManager::instance().Init(GeneralManager::instance().Items());
    settle(list);
    EXPECT_EQ(checked(*list), std::vector<int>{1}) << "no card shown: the first card";
    // Undoes the hiding on the existing card at once, without a rebuild.
    list->Wake(2);
    EXPECT_TRUE(list->findGeneralListItem(2)->node().activeSelf());
}

// No frame is stepped between a change and its check: the list must follow the cache within the
// call, by touching the one card concerned and not by starting a build.
TEST_F(GeneralsListTest, CacheChangesPatchOneCardAndTellTheScreen) {
    roster({general(1, 0), general(2, 255)});
    auto* screen = host(screens::kGeneralAdvanced);
    auto* list = listOf(screen);
    settle(list);
    screen->told.clear();

    GeneralManager::instance().UpdateGeneral(general(2, 4, "赵云"));
    EXPECT_EQ(list->findGeneralListItem(2)->labelName->text, "赵云");
    GeneralManager::instance().AddGeneral(general(5, 255));
    EXPECT_EQ(ids(*list), (std::vector<int>{1, 2, 5}));
    // No card has general 9, so the 2 found afterwards can only come from the removal, which
    // remembers the first card left. No "activate" line appears for it.
    GameCache::upgradeGeneralId = 9;
    GeneralManager::instance().RemoveGeneral(1);
    EXPECT_EQ(ids(*list), (std::vector<int>{2, 5}));
    EXPECT_EQ(screen->told, (std::vector<std::string>{"update 2", "delete 1"})) << "an added card tells nobody";
    EXPECT_EQ(GameCache::upgradeGeneralId, 2) << "the first card's general is remembered";
    EXPECT_EQ(list->findGeneral(1), nullptr);
    EXPECT_EQ(list->GetGeneralSize(), 2);
}

TEST_F(GeneralsListTest, DropsOnACardOrTheListReachTheScreen) {
    roster({general(1, 0), general(2, 255)});
    auto* screen = host(screens::kGeneralAdvanced);
    auto* list = listOf(screen);
    settle(list);
    screen->told.clear();
    auto* a = list->findGeneralListItem(1);
    auto* b = list->findGeneralListItem(2);
    // The argument is the node being dragged and the receiver is where it lands: a card landing on
    // a card asks for an exchange, a card landing on the list goes to the list.
    b->OnDrop(&a->node());
    list->OnDrop(&b->node());
    b->OnDrop(&list->node());  // not a card: nothing
    EXPECT_EQ(screen->told, (std::vector<std::string>{"replace 1 2", "to list 2"}));
    // Ends the drag of a card that no target has taken; its parent must then be the grid again.
    a->Drop();
    EXPECT_EQ(a->node().parent(), &list->grid->node()) << "a dragged card always goes home";
}

TEST_F(GeneralsListTest, NewBuildReplacesOneStillOnItsWay) {
    std::vector<GeneralPtr> many;
    // Thirty cards are more than the three frames below can build, so the second roster arrives
    // while the first build is still running.
    for (int i = 1; i <= 30; ++i) many.push_back(general(i, 255));
    roster(many);
    auto* screen = host(screens::kGeneralAdvanced);
    auto* list = listOf(screen);
    app->stepFrames(3);
    roster({general(40, 255), general(41, 2)});
    settle(list);
    EXPECT_EQ(ids(*list), (std::vector<int>{41, 40}));
    // Counts the nodes as well as the list's entries: cards already made by the abandoned build
    // must not stay behind under the grid.
    EXPECT_EQ(list->grid->node().childCount(), 2u);
    // The new build reports exactly once.
    EXPECT_EQ(std::count(screen->told.begin(), screen->told.end(), "list 2"), 1);
    // Clearing the cache empties the list at once, with no frame in between.
    GeneralManager::instance().Clear();
    EXPECT_TRUE(list->listItems().empty());
}

// At the client's own pause between cards, a test's frames (far quicker than the pause) still
// get one card each, and the build ends in the frame after the last card.
TEST_F(GeneralsListTest, BackgroundBuildAtTheRealPauseAddsOneCardPerFrame) {
    // Undoes the zero pause from SetUp for this test only.
    GeneralsListScript::buildPause = platform::thread::WorkerHelper::kStepInterval;
    roster({general(1, 255), general(2, 255), general(3, 255), general(4, 255), general(5, 255)});
    auto* screen = host(screens::kGeneralAdvanced);
    auto* list = listOf(screen);
    ASSERT_NE(list, nullptr);
    // Steps to the first card, however many of these three frames the start takes, so that the
    // count below begins at 1.
    for (int i = 0; i < 3 && list->listItems().empty(); ++i) app->step();
    std::vector<std::size_t> cards;
    for (int i = 0; i < 6; ++i) {
        // Reads the size before each step: four steps bring cards 2 to 5 and the fifth brings
        // none, hence the 5 at the end appears twice.
        cards.push_back(list->listItems().size());
        app->step();
    }
    EXPECT_EQ(cards, (std::vector<std::size_t>{1, 2, 3, 4, 5, 5}));
    EXPECT_FALSE(list->building());
    EXPECT_EQ(ids(*list), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(screen->told, (std::vector<std::string>{"activate 1", "list 5"}));
}

TEST_F(GeneralsListTest, OutOfRangeServerNumbersDrawNothingWrong) {
    // Type 9 has no frame of its own, and 40 stars are far more than the card has sprites for.
    roster({general(1, 0, "", 9, 40)});
    auto* list = listOf(host(screens::kGeneralAdvanced));
    settle(list);
    auto* card = list->findGeneralListItem(1);
    EXPECT_EQ(card->spriteBackground->spriteName, "20800") << "unknown general type keeps the template's frame";
    // Lighting stops at the sprites the card has, so all are on and nothing past them is touched.
    for (auto& s : card->spriteGeneralStar) EXPECT_TRUE(s->node().activeSelf());
    // The position is not capped like the lighting: 52 - (40 * 26 - 26) / 2 = -455.
    EXPECT_FLOAT_EQ(card->spriteGeneralStar[0]->node().parent()->localPosition().x, 52 - (40 * 26 - 26) / 2.0f)
        << "the row moves by the star level";
    // Called directly, so the sprite follows the number handed in and not the card's own cell,
    // which is 0.
    card->SetFlag(6);
    EXPECT_EQ(card->spriteFlag->spriteName, "10162");
    card->SetFlag(3);
    EXPECT_EQ(card->spriteFlag->spriteName, "10164");
}

TEST_F(GeneralsListTest, StarRowShowsLitAndEmptyStars) {
    auto& node = app->app().scene().createRoot("Stars");
    auto& row = node.addComponent<com::varn::generals::GeneralStar>();
    for (int i = 0; i < 5; ++i) {
        std::string name = "s";
        name += std::to_string(i);
        row.stars.emplace_back(&node.createChild(name).addComponent<platform::ui::Sprite>());
    }
    // Draws the row as text: '-' for a hidden star, '*' for a lit one, 'o' for one that is shown
    // with any other sprite.
    auto shown = [&] {
        std::string out;
        for (auto& s : row.stars) out += !s->node().activeSelf() ? '-' : s->spriteName == "10210" ? '*' : 'o';
        return out;
    };
    // The first number is how many are lit, the second how many are shown: 2 of 5 gives two lit
    // and three empty.
    row.Star3(2, 5);
    EXPECT_EQ(shown(), "**ooo");
    // With none to show, the lit count no longer matters and the whole row is hidden.
    row.Star3(3, 0);
    EXPECT_EQ(shown(), "-----");
    // Unlike Star3, this hides the stars that are not lit, and it moves the row by the same rule
    // as on the cards: 52 - (3 * 26 - 26) / 2 = 26.
    row.setStar(3);
    EXPECT_EQ(shown(), "***--");
    EXPECT_FLOAT_EQ(node.localPosition().x, 26);
    row.setIsOpen(false);
    EXPECT_EQ(shown(), "-----");
    // The row has five stars, so 0 and 6 lie just outside on either side. Neither call may hang
    // anything under the first star.
    row.PlayAniamtion(0);
    row.PlayAniamtion(6);
    EXPECT_EQ(row.stars[0]->node().childCount(), 0u);
}

// The press sends when pressed down, with the panel's general id and flag as they stand: a
// panel that was never filled sends general 0, and the server decides.
TEST_F(GeneralsListTest, OperationPressSendsWhenPressedDown) {
    auto& root = app->app().scene().createRoot("Op");
    auto& block = root.createChild("Block").addComponent<com::varn::generals::GeneralsAttributeScript>();
    auto& press = root.addComponent<com::varn::generals::GeneralsOperationScript>();
    // The press is given the root and finds the attribute block among what lies under it.
    press.objl = root.ref();
    press.OnPress(true);
    EXPECT_EQ(sent(), (std::vector<std::pair<int, nlohmann::json>>{
                          {26, nlohmann::json::parse(R"({"general_id": 0, "isRecruit": false})")}}));
    // Both values change between two presses of the same button, and the second request must carry
    // the new ones: they are read at the moment of the press, not kept from before.
    block.setId(12);
    block.setHasOwnership(true);
    press.OnPress(true);
    // The call above has drained the queue, so only the second press can be in here.
    const auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 26);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"general_id": 12, "isRecruit": true})"));
    press.OnPress(false);
    EXPECT_TRUE(sent().empty()) << "the release sends nothing";
}

// Follows one general from the block's labels to the request: UpdateAll writes the texts, names
// the button and leaves the id and flag that the press will send.
TEST_F(GeneralsListTest, TheAttributeBlockFillsFromItsGeneralAndArmsTheOperationPress) {
    auto& root = app->app().scene().createRoot("Op");
    auto& block = root.createChild("Block").addComponent<com::varn::generals::GeneralsAttributeScript>();
    // Makes n labels under the block, named by prefix and index, to stand in for those a template
    // would wire up.
    auto labels = [&](const char* name, std::size_t n) {
        std::vector<platform::ComponentRef<platform::ui::Label>> out;
        for (std::size_t i = 0; i < n; ++i)
            out.emplace_back(&block.node().createChild(name + std::to_string(i)).addComponent<platform::ui::Label>());
        return out;
    };
    block.generalsAttributeL1 = labels("L1-", 5);
    block.generalsAttributeL2 = labels("L2-", 3);
    block.generalsExplain = labels("Ex-", 3);
    for (int i = 0; i < 2; ++i)
        block.spriteZhanFa.emplace_back(&block.node().createChild("ZF" + std::to_string(i)).addComponent<platform::ui::Sprite>());
    // The button is found by name, so the child must carry the block's own constant and have its
    // label below it.
    auto& opName = root.createChild(com::varn::generals::GeneralsAttributeScript::kOperationButton)
                       .createChild("Label")
                       .addComponent<platform::ui::Label>();
    auto& press = root.addComponent<com::varn::generals::GeneralsOperationScript>();
    press.objl = root.ref();

    // The name carries a colour tag to show that it reaches the label as plain text. Level 17
    // comes from the id, 10 + 7.
    auto g = general(7, 255, "[ff0000]赵云", 1, 3);
    auto base = std::make_shared<com::varn::messages::BasePropertyResponse>();
    base->setPower(88);
    base->setSkill(77);
    base->setMagic(66);
    g->setBaseProp(base);
    auto adv = std::make_shared<com::varn::messages::AdvPropertyResponse>();
    adv->setMaxHp(5200);
    g->setAdvProp(adv);
    g->setCategory("骑兵");
    g->setTacticsName("突击");
    g->setCategory_intro("快");
    g->setTactics_intro("冲");
    g->setGeneral_intro("常山");
    g->setAttack_type(3);
    // The last argument decides both the button's text and the isRecruit flag of the request.
    block.UpdateAll(0, g, false);
    auto texts = [](const std::vector<platform::ComponentRef<platform::ui::Label>>& ls) {
        std::vector<std::string> out;
        for (auto& l : ls) out.push_back(l->text);
        return out;
    };
    // Health comes from the advanced properties and the next three lines from the base ones; name
    // and level share the last label.
    EXPECT_EQ(texts(block.generalsAttributeL1),
              (std::vector<std::string>{"生命:5200", "武力:88", "技能:77", "法术:66", "[ff0000]赵云 Lv:17"}));
    EXPECT_FALSE(block.generalsAttributeL1[4]->markup) << "the name is the server's";
    EXPECT_EQ(texts(block.generalsAttributeL2), (std::vector<std::string>{"3", "骑兵", "突击"}));
    EXPECT_EQ(texts(block.generalsExplain), (std::vector<std::string>{"快", "冲", "常山"}));
    EXPECT_EQ(opName.text, "下野");
    EXPECT_TRUE(block.spriteZhanFa[1]->node().activeSelf());
    EXPECT_EQ(block.spriteZhanFa[1]->spriteName, "window2_bg20_05");

    // Nobody called setId here. The 7 on the wire shows that filling the block is enough to arm
    // the press.
    press.OnPress(true);
    EXPECT_EQ(sent(), (std::vector<std::pair<int, nlohmann::json>>{
                          {26, nlohmann::json::parse(R"({"general_id": 7, "isRecruit": false})")}}));

    // The same general is shown again, so the sprite that type 3 switched on must be switched off
    // by the refill, not merely left untouched.
    g->setAttack_type(0);
    block.UpdateAll(0, g, true);
    EXPECT_EQ(opName.text, "招募");
    EXPECT_FALSE(block.spriteZhanFa[1]->node().activeSelf());
}

}  // namespace
}  // namespace tk::test
