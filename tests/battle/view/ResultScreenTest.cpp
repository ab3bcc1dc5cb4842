// The fight result screen: panels, rewards, the animation chain and the ways out.

#include "ResultFixture.h"

namespace tk::test {
namespace {

TEST_F(ResultScreenTest, VictoryShowsLossesStarsAndTheButtonsOnlyAfterTheChain) {
    // The result type is not a star count: a lower type means a better win, and several types
    // share a count. Types 1 and 2 both show two stars, 3 to 5 show one, 6 and 7 none.
    struct Case {
        int resultType, stars;
    } cases[] = {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 0}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resultType);
        auto* s = open(won(c.resultType));
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(shown(s, "Victory"));
        EXPECT_FALSE(shown(s, "Failure"));
        EXPECT_EQ(text(s, "Victory/Losses/LostNum"), "120");
        EXPECT_EQ(text(s, "Victory/Losses/KillNum"), "3400");
        // Stars fill from the left: for type 3 with one star, Star0 is shown and Star1 and Star2
        // are not.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(s, "Victory/Stars/Star" + std::to_string(i)), i < c.stars) << i;
        // Checked before finishChain on purpose. The same four nodes are checked again after it,
        // so the pair proves that the chain brings them out and not the opening of the screen.
        for (const char* b : {"Victory/BtnShare", "Victory/BtnBack", "Victory/BtnReplay", "Victory/RoleRoot"})
            EXPECT_FALSE(shown(s, b)) << b;
        finishChain();
        for (const char* b : {"Victory/BtnShare", "Victory/BtnBack", "Victory/BtnReplay", "Victory/RoleRoot"})
            EXPECT_TRUE(shown(s, b)) << b;
        // Removes this case's screen and steps a frame, so that the lookups by path in the next
        // case find the new one.
        sm->RemoveScene(screens::kFightResult);
        app->stepFrames(1);
    }
}

TEST_F(ResultScreenTest, TheChainPlaysOneStarStepPerShownStarAndClosesByWhetherThereWereRewards) {
    // Which tween groups played, read from the tweens they left on their targets.
    auto groupsPlayed = [&](std::shared_ptr<PlayerFightResponse> f) {
        // The steps are done by hand instead of through open(), because the recorder must sit on
        // the victory panel before setResponse hands over the fight; added later, it could miss
        // the first groups.
        sm->loadScene(screens::kBattle);
        auto* s = sm->loadScene<FightResultOperationScript2>(screens::kFightResult);
        auto& rec = s->victoryComp->node().addComponent<ChainRecorder>();
        s->setResponse(std::move(f));
        finishChain();
        // A copy, not a reference: the recorder lives on the panel's node and goes away with the
        // scene removed on the next line.
        const auto played = rec.groups;
        sm->RemoveScene(screens::kFightResult);
        app->stepFrames(1);
        return played;
    };
    // One reward of any size is enough to change the closing group, so only money is set.
    auto rich = [](int type) {
        auto f = won(type);
        f->setMoney(10);
        return f;
    };
    // Three stars play groups 1 to 3, one star only group 1, and the end is group 4 with rewards
    // or 5 without. Type 7 shows no star and still plays group 1, so its {0, 1, 5} must not be
    // read as one star shown.
    EXPECT_EQ(groupsPlayed(rich(0)), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(groupsPlayed(rich(4)), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(groupsPlayed(won(0)), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(groupsPlayed(won(7)), (std::vector<int>{0, 1, 5}));
}

TEST_F(ResultScreenTest, RewardSlotsFollowTheFixedOrderAndStopAtFive) {
    // Six rewards are set for five slots. Experience comes last in the order and is the one left
    // out.
    auto f = won(0);
    f->setMoney(250);
    f->setExploit(1);
    f->setPrestige(30);
    f->setFood(40);
    f->setTechnique(50);
    f->setExp(60);
    auto* s = open(f);
    const auto got = slots(s);
    // Asserted, not just expected, because the loop below indexes five entries.
    ASSERT_EQ(got.size(), 5u);
    const std::pair<const char*, const char*> expected[] = {
        {"10084", "铜钱"}, {"10080", "军功"}, {"10087", "魂玉"}, {"10077", "粮草"}, {"10075", "知识"}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(got[i].icon, expected[i].first);
        EXPECT_EQ(got[i].name, expected[i].second);  // the trailing "+" goes
    }
    EXPECT_TRUE(got[0].numShown);
    EXPECT_EQ(got[0].num, "+250");
    // Exploit is 1 here; a number is shown only for larger amounts, such as "+250" for money.
    EXPECT_FALSE(got[1].numShown);  // a single one shows no number
}

TEST_F(ResultScreenTest, AwardListTypesAndTheItem) {
    auto award = [](int type, const std::string& resource, int num, int icon) {
        auto a = std::make_shared<ResourceResponse>();
        a->setType(static_cast<uint8_t>(type));
        a->setResource(resource);
        a->setNum(num);
        a->setIcon(icon);
        return a;
    };
    // Seven things compete for five slots: the item and six awards. The item comes first, then
    // types 2, 15, 7 and 99 in list order. Types 18 and 20 take no slot, so the rest move up and
    // all fit.
    auto f = won(0);
    f->setItemID(33);
    f->setItemImage(4410);
    f->setItemName("青釭剑");
    f->setListAward(listOf<ResourceResponse>({award(18, "碎片", 5, 0), award(20, "", 5, 0), award(2, "", 9, 0),
                                              award(15, "", 3, 0), award(7, "新粮", 2, 6001), award(99, "", 2, 0)}));
    auto* s = open(f);
    const auto got = slots(s);
    ASSERT_EQ(got.size(), 5u);
    // The item brings its own picture and name, and shows no number.
    EXPECT_EQ(got[0].icon, "4410");
    EXPECT_EQ(got[0].name, "青釭剑");
    EXPECT_FALSE(got[0].numShown);
    // Icon 0 and an empty name mean that the award has none of its own, so both come from the
    // tables by type.
    EXPECT_EQ(got[1].icon, "10083");  // type 2 without icon or name of its own
    EXPECT_EQ(got[1].name, "元宝");
    EXPECT_EQ(got[1].num, "+9");
    EXPECT_EQ(got[2].icon, "10095");  // stars without an icon index
    EXPECT_EQ(got[2].name, "星星");
    EXPECT_EQ(got[2].background, "");
    // Type 7 carries icon 6001 and a name, and these win over the table's entries.
    EXPECT_EQ(got[3].icon, "6001");
    EXPECT_EQ(got[3].name, "新粮");
    // Type 99 has no table entry. It still takes a slot, with empty icon and name, and must not
    // read past the tables' end.
    EXPECT_EQ(got[4].icon, "");  // a type beyond the tables
    EXPECT_EQ(got[4].name, "");
}

TEST_F(ResultScreenTest, ShareButtonOnlyForTheOwnFightAndNotOverTheWeedOutResult) {
    // The three cases change one condition at a time: the own fight, somebody else's fight, and
    // the own fight with the weed-out result open.
    struct Case {
        const char* attacker;
        bool weedOut, shareShown;
    } cases[] = {{"赵子龙", false, true}, {"曹孟德", false, false}, {"赵子龙", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attacker);
        pvp.weedOutOpen = c.weedOut;
        auto f = won(0);
        f->setAttackerName(c.attacker);
        auto* s = open(f);
        finishChain();
        EXPECT_EQ(shown(s, "Victory/BtnShare"), c.shareShown);
        // Guards the two cases without a share button: Back is shown, so the chain did finish and
        // the share button is hidden by the rule, not because it is too early.
        EXPECT_TRUE(shown(s, "Victory/BtnBack"));
        sm->RemoveScene(screens::kFightResult);
        app->stepFrames(1);
    }
}

TEST_F(ResultScreenTest, TheLordStandsInItsPoseWithTheFightsGeneral) {
    // The lord is the player's figure, made by the model manager from the built-in data set,
    // in the texture the battle loader kept (none counts as the first, at most the eighth).
    struct Case {
        // Only sex 1 gives figure 10001; 2 and 0 both give 10002. The texture is brought into 1 to
        // 8: 0 becomes 1, 12 becomes 8 and 5 stays.
        bool win;
        std::uint8_t sex, texture;
        int image, usedTexture;
    } cases[] = {{true, 1, 0, 10001, 1}, {false, 2, 12, 10002, 8}, {true, 0, 5, 10002, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        // Sex and texture have to be set before open(), as the lord is made while the screen
        // opens.
        PlayerManager::instance().setSex(c.sex);
        FightDataLoader::Instance().cacheTextureIndex = c.texture;
        auto* s = open(c.win ? won(0) : lost());
        AIOrder* role = lord(s, c.win ? "Victory/RoleRoot" : "Failure/RoleRoot");
        ASSERT_NE(role, nullptr);
        // The lord stands in one panel only; the other panel's root must stay empty.
        EXPECT_EQ(lord(s, c.win ? "Failure/RoleRoot" : "Victory/RoleRoot"), nullptr);
        auto* data = role->node().getComponent<AIHost>()->_Data();
        ASSERT_TRUE(data->_Data());
        EXPECT_EQ(data->_Data()->RoleId(), c.image);
        EXPECT_EQ(role->node().getComponent<AIHost>()->_Team()->teamId, 1);
        EXPECT_EQ(role->node().getComponent<AIRoleLoader>()->TextureIndex, c.usedTexture);
        EXPECT_EQ(role->node().find("Shadow"), nullptr);
        // The pose is not there at once, so the behaviour state is read after two frames.
        app->stepFrames(2);
        EXPECT_EQ(role->lastestBehaviorState, c.win ? BehaviorState::Win : BehaviorState::Fail);
        // The figure's RoleId changes with the sex, while InstanceId is 1205 in every case: the
        // fight's general is carried apart from the look.
        EXPECT_EQ(data->InstanceId, 1205);
        sm->RemoveScene(screens::kFightResult);
        app->stepFrames(1);
    }
}

TEST_F(ResultScreenTest, FailureHighlightsTheLowestScoredSuggestions) {
    auto score = [](int index, int value, const std::string& icon) {
        auto p = std::make_shared<PlayerFightScoreResponse>();
        p->setIndex(static_cast<uint8_t>(index));
        p->setScore(static_cast<uint8_t>(value));
        p->setIcon(icon);
        return p;
    };
    auto f = lost();
    // Indexes 1, 2 and 9 share the lowest score, 1, but there are only slots 0 to 4. Index 9 must
    // be passed over, and slot 4, which has no entry, gets neither an icon nor a highlight.
    f->setDefeat_score(listOf<PlayerFightScoreResponse>(
        {score(0, 3, "s0"), score(1, 1, "s1"), score(2, 1, "s2"), score(3, 5, "s3"), score(9, 1, "s9")}));
    auto* s = open(f);
    EXPECT_TRUE(shown(s, "Failure"));
    EXPECT_FALSE(shown(s, "Victory"));
    EXPECT_EQ(text(s, "Failure/Losses/LostNum"), "120");
    for (int i = 0; i < 5; ++i) {
        const std::string slot = "Failure/Suggests/Suggest" + std::to_string(i);
        const bool lowest = i == 1 || i == 2;
        EXPECT_EQ(shown(s, slot + "/Tip"), lowest) << i;
        EXPECT_EQ(shown(s, slot + "/HighLight"), lowest) << i;
        EXPECT_EQ(at(s, slot + "/Icon")->getComponent<Sprite>()->spriteName, i < 4 ? "s" + std::to_string(i) : "")
            << i;
    }
    // Sorted in place: higher score first, equal scores by lower index.
    std::vector<int> order;
    // Read from the response the test still holds, as the screen sorts that very list. The scores
    // 5, 3, 1, 1, 1 belong to 3, 0, 1, 2, 9, the last three kept in index order.
    for (const auto& e : *f->Defeat_score()) order.push_back(e->Index());
    EXPECT_EQ(order, (std::vector<int>{3, 0, 1, 2, 9}));
}

TEST_F(ResultScreenTest, BackRunsTheRegisteredCallbacksOnceAndClearsTheFightState) {
    int ran = 0;
    // The callback holds a reference to the local `ran`, so it must be run or dropped before the
    // test ends; the check on HasBackToDo further down covers that.
    FightResultOperationScript2::Regist([&] { ++ran; }, this);
    GameCache::saveDugeon = std::make_shared<com::varn::messages::BossDungeonRequest>();
    GameCache::IsLockFightResult = false;
    auto* s = open(won(0));
    finishChain();
    // Makes sure the battle is there beforehand, so that its absence after the tap is the work of
    // Back.
    ASSERT_NE(sm->getSceneViewer(screens::kBattle), nullptr);
    ASSERT_EQ(app->tap("UI Root/FightResultView/Victory/BtnBack"), "");  // no quiz, no garrison: OnBack
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(pvp.cleared, 1);
    // The saved dungeon fight goes too, so a later borrowed general cannot resend a fight that is
    // over.
    EXPECT_EQ(GameCache::saveDugeon, nullptr);
    EXPECT_EQ(sm->getSceneViewer(screens::kBattle), nullptr);
    EXPECT_FALSE(FightResultOperationScript2::HasBackToDo());
    // The first Back took the callbacks out of the list, so a second one finds nothing to run and
    // the count stays at 1.
    s->OnBack();
    EXPECT_EQ(ran, 1);
}

TEST_F(ResultScreenTest, ASuggestionDropsTheCallbacksAndOpensItsScreenUnlessAFightLogIsWatched) {
    int ran = 0;
    FightResultOperationScript2::Regist([&] { ++ran; }, this);
    auto f = lost();
    // Stands for a fight log being watched; OnFightFail must then do nothing at all.
    GameCache::IsLockFightResult = true;
    auto* s = open(f);
    // A focus on another layer shuts this UI camera off; leaving gives it its own layer back.
    auto& other = app->scene().createRoot("OtherUICamera");
    other.setLayer(platform::Layers::nameToLayer("PVE"));
    other.addComponent<platform::ui::UICamera>();
    auto& focused = app->scene().createRoot("Focused");
    focused.setLayer(platform::Layers::nameToLayer("Main"));
    CameraMaskControl::SetFocus(&focused);
    // Fetches the mask anew on each call, so the same check works before and after the focus is
    // released.
    const auto otherMask = [&] { return other.getComponent<platform::ui::UICamera>()->events(); };
    // The focus lies on "Main" and this camera on "PVE", so its mask must be 0 here; otherwise the
    // restored mask below would prove nothing.
    ASSERT_EQ(otherMask(), 0u);
    // While locked, the suggestion leaves the mask, the registered callback and the battle scene
    // as they were.
    s->OnFightFail(5);
    EXPECT_EQ(otherMask(), 0u);
    EXPECT_TRUE(FightResultOperationScript2::HasBackToDo());
    EXPECT_NE(sm->getSceneViewer(screens::kBattle), nullptr);

    GameCache::IsLockFightResult = false;
    s->OnFightFail(3);  // opens nothing
    EXPECT_EQ(otherMask(), platform::Layers::mask(other.layer()));
    // The callbacks are thrown away, not run: the list is empty and `ran` is still 0. Back, in
    // contrast, runs them.
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(FightResultOperationScript2::HasBackToDo());
    EXPECT_EQ(sm->getSceneViewer(screens::kBattle), nullptr);
}

TEST_F(ResultScreenTest, ReplayRemovesTheScreenAndRestartsThePlayback) {
    open(won(0));
    finishChain();
    auto& loader = FightDataLoader::Instance();
    // Cleared first, so that finding it true later can only come from the replay.
    loader.IsRunToEnter = false;
    ASSERT_EQ(app->tap("UI Root/FightResultView/Victory/BtnReplay"), "");
    app->stepFrames(1);
    EXPECT_EQ(sm->getSceneViewer(screens::kFightResult), nullptr);
    EXPECT_TRUE(loader.IsRunToEnter);  // the battle walks in again
}

TEST_F(ResultScreenTest, ShareSendsTheFightOnTheWire) {
    open(won(0));
    finishChain();
    // Empties the record, so the share request is the only one left to count.
    sent();
    ASSERT_EQ(app->tap("UI Root/FightResultView/Victory/BtnShare"), "");
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 64);
    EXPECT_EQ(requests[0].fields.value("showOff_type", -1), 3);
    // The id and the name are not set in this test; they belong to the fight that won() builds, so
    // a change there has to be followed here.
    EXPECT_EQ(requests[0].fields.value("showOff_id", -1), 7781);
    EXPECT_EQ(requests[0].fields.value("show_name", std::string()), "长坂坡");
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

// The victory panel drawn by the software renderer with the real fonts.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.
TEST_F(ResultScreenTest, VictoryPanelPicture) {
    platform::render::FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    // The old UI system has to go first. Assigning the new one directly would build it while the
    // old one still exists on the same app.
    ui.reset();
    app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
    ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, fonts, atlases);
    app->useUi(*ui);
    platform::Node* uiRoot = app->scene().find("UI Root");
    ASSERT_NE(uiRoot, nullptr);
    // Fixes the height the layout is scaled by, so that the picture comes out in the same size as
    // the stored one.
    uiRoot->getComponent<platform::ui::UIRoot>()->manualHeight = 640;

    auto f = won(1);
    f->setMoney(2500);
    f->setExploit(120);
    f->setExp(300);
    f->setItemID(33);
    f->setItemImage(4410);
    f->setItemName("青釭剑");
    auto* s = open(f);
    ASSERT_NE(s, nullptr);
    // The buttons appear only after the chain, and their captions are among the words looked for
    // below.
    finishChain();
    app->stepFrames(2);
    // The drawn words are checked before the picture, so a missing one is reported by name and not
    // just as a difference in pixels.
    const auto& list = renderer.last();
    for (const char* seen : {"战斗胜利", "120", "3400", "铜钱", "+2500", "军功", "经验", "青釭剑", "分享", "返回", "重播"})
        EXPECT_NE(list.find(seen), nullptr) << seen;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_RESULT_GOLDEN_DIR) / "victory_panel.png"), "");
}

}  // namespace
}  // namespace tk::test
