// The guide screen: dialog and story steps opened by the engine through the scene manager,
// what the player sees of them, and how each advance hands the step back to the engine.

#include "TutorialFixture.h"

#include "platform/ui/Sprite.h"

namespace tk::test {
namespace {

using com::varn::tutorial::GuideDialogView;
using com::varn::tutorial::GuideStoryView;

// Told when a chain opened on a caller's request ends.
class Caller : public platform::Component {
    TK_MESSAGES(Caller, platform::Component) { t.on("OnShowResult", &Caller::OnShowResult); }

    int calls = 0;
    void OnShowResult() { ++calls; }
};

class GuideSceneTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        app->classes().add<Caller>("Caller");
    }
    static std::shared_ptr<GuideItem> step(int id, int type, const std::string& message, int icon = 0, int postion = 4) {
        auto item = std::make_shared<GuideItem>();
        item->Id = id;
        item->Type = static_cast<std::uint8_t>(type);
        item->Message = message;
        item->Icon = icon;
        item->Postion = static_cast<std::uint8_t>(postion);
        return item;
    }
    // The guide screen's messages, as their template names, oldest first.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        if (auto* s = guideScreen())
            for (const auto& c : s->messages())
                if (c) out.push_back(c->node().name());
        return out;
    }
    template <class V>
    V* message(std::size_t i = 0) {
        auto* s = guideScreen();
        if (!s || i >= s->messages().size()) return nullptr;
        return dynamic_cast<V*>(s->messages()[i].get());
    }
    static std::string portrait(GuideDialogView& d) {
        if (d.sprite && d.sprite->node().activeInHierarchy()) return "sprite " + d.sprite->spriteName;
        if (d.texture && d.texture->node().activeInHierarchy()) return "picture";
        return "none";
    }
};

TEST_F(GuideSceneTest, ConsecutiveDialogsShareTheScreenAndEachAdvanceReachesTheEngine) {
    enterGame({stepLine(101, 5, -1, "%&^，我是^&%，愿随主公征战！", 0, 4, 0, 1, 0, 5001),
               stepLine(102, 6, 101, "好，与我同去。", 0, 5)});
    ASSERT_NE(guideScreen(), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{"GuideDialogLeft"});
    EXPECT_EQ(shown("GuideScene/Dialogs/GuideDialogLeft/Bottom/Message"), "刘禅，我是赵云，愿随主公征战！");
    // The step keeps the text with the names in it.
    ASSERT_EQ(GuideManager::instance().actives().size(), 1u);
    EXPECT_EQ(GuideManager::instance().actives()[0]->Message, "刘禅，我是赵云，愿随主公征战！");
    EXPECT_EQ(portrait(*message<GuideDialogView>()), "sprite 1201");
    EXPECT_EQ(dialogs->held, std::vector<bool>{true});

    // The first dialog slides in; its advance shows once the halves are in place.
    EXPECT_FALSE(visible("GuideScene/Dialogs/GuideDialogLeft/Infomation"));
    app->advance(0.2);
    EXPECT_FALSE(visible("GuideScene/Dialogs/GuideDialogLeft/Infomation"));
    app->advance(0.3);
    EXPECT_TRUE(visible("GuideScene/Dialogs/GuideDialogLeft/Infomation"));
    EXPECT_EQ(app->node("Manager/UI Root/GuideScene/Dialogs/GuideDialogLeft/Bottom")->localPosition(),
              (platform::Vec3{0, -285, 0}));
    EXPECT_TRUE(sent().empty());

    tap("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next");
    // The saved step on the wire, and the next step in the same screen, already in place.
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 48);
    EXPECT_EQ(requests[0].fields.value("type", -1), 2);
    EXPECT_EQ(requests[0].fields.value("opration_id", -1), 5001);
    EXPECT_EQ(requests[0].fields.value("id", -1), 101);
    EXPECT_EQ(messages(), std::vector<std::string>{"GuideDialogRight"});
    auto* second = message<GuideDialogView>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsSameLast());
    EXPECT_EQ(shown("GuideScene/Dialogs/GuideDialogRight/Bottom/Message"), "好，与我同去。");
    EXPECT_EQ(portrait(*second), "sprite 1001");
    EXPECT_TRUE(visible("GuideScene/Dialogs/GuideDialogRight/Infomation"));
    EXPECT_FALSE(visible("GuideScene/Dialogs/GuideDialogLeft"));

    tap("GuideScene/Dialogs/GuideDialogRight/Infomation/Next");
    app->step();
    EXPECT_EQ(guideScreen(), nullptr);
    EXPECT_EQ(GuideManager::instance().triggeredIds(), (std::vector<std::int32_t>{101, 102}));
    EXPECT_EQ(dialogs->held, (std::vector<bool>{true, false}));
    EXPECT_EQ(dialogs->pops, 1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(GuideSceneTest, DialogTemplateAndPortraitFollowTheStepsIcon) {
    struct Case {
        int type;
        int icon;
        int postion;
        const char* dialog;
        const char* portrait;
    };
    const Case cases[] = {
        {5, 0, 4, "GuideDialogLeft", "sprite 1201"},       // the first general's icon
        {5, 1, 3, "GuideDialogRightLarge", "sprite 1202"},  // the first general's image, large
        {5, 20000, 4, "GuideDialogLeftLarge", "picture"},   // the guide's own picture
        {5, 25000, 2, "GuideDialogRightLarge", "none"},
        {5, 1500, 4, "GuideDialogLeft", "sprite 1500"},
        {6, 20000, 1, "GuideDialogRight", "sprite 1001"},  // the player's own portrait
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.icon));
        sm->ClearAllScene();
        app->step();
        sm->activeGuideView(step(7, c.type, "来", c.icon, c.postion), nullptr);
        app->step();
        EXPECT_EQ(messages(), std::vector<std::string>{c.dialog});
        auto* d = message<GuideDialogView>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(portrait(*d), c.portrait);
    }
}

TEST_F(GuideSceneTest, WithoutAChosenGeneralTheDialogStillShowsAndAdvances) {
    store.setInt(GameCache::PLAYER_PREFS_GENERAL_ID, 0);
    auto* receiver = &app->scene().createRoot("Caller");
    auto& caller = receiver->addComponent<Caller>();
    auto item = step(8, 5, "我是^&%。", 0);
    sm->activeGuideView(item, receiver);
    app->advance(0.5);
    EXPECT_EQ(shown("GuideScene/Dialogs/GuideDialogLeft/Bottom/Message"), "我是。");
    EXPECT_EQ(portrait(*message<GuideDialogView>()), "none");
    tap("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next");
    app->step();
    EXPECT_EQ(guideScreen(), nullptr);
    // The short form's receiver hears the default handler: none here, the caller has another.
    EXPECT_EQ(caller.calls, 0);
}

TEST_F(GuideSceneTest, StoryTypesACharacterAtItsPaceWithTagsAndBreaksWhole) {
    sm->activeGuideView(step(9, 8, "乱世[ffcc00]群雄[-]\\n起", 0, 0), nullptr);
    auto* story = message<GuideStoryView>();
    ASSERT_NE(story, nullptr);
    // The page's own pace, seconds a character.
    const double pace = story->duration;
    ASSERT_GT(pace, 0);
    const std::string label = "GuideScene/GuideStory/AnchorText/Offset/Label";
    std::vector<std::string> typed;
    app->advance(pace / 2, pace / 6);
    for (int i = 0; i < 9; ++i) {
        typed.push_back(shown(label));
        app->advance(pace, pace / 6);
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"乱", "乱世", "乱世[ffcc00]", "乱世[ffcc00]群", "乱世[ffcc00]群雄",
                                               "乱世[ffcc00]群雄[-]", "乱世[ffcc00]群雄[-]\n", "乱世[ffcc00]群雄[-]\n起",
                                               "乱世[ffcc00]群雄[-]\n起"}));
    EXPECT_TRUE(story->isShowAllWord());
    // The screen's full-size button reaches the page.
    EXPECT_TRUE(visible("GuideScene/Btn"));
}

TEST_F(GuideSceneTest, AnAdvanceWhileTypingShowsTheWholeTextAndTheNextOneAdvances) {
    enterGame({stepLine(301, 8, -1, "长坂坡前\\n一骑当千", 0, 2), stepLine(302, 5, 301, "走！")});
    const std::string label = "GuideScene/GuideStory/AnchorText/Offset/Label";
    EXPECT_NE(shown(label), "长坂坡前\n一骑当千") << "still typing";
    tap("GuideScene/Btn");
    EXPECT_EQ(shown(label), "长坂坡前\n一骑当千");
    EXPECT_EQ(messages(), std::vector<std::string>{"GuideStory"});
    EXPECT_TRUE(GuideManager::instance().triggeredIds().empty());
    tap("GuideScene/Btn");
    // Handed to the engine, whose next step is a dialog in the same screen.
    EXPECT_EQ(GuideManager::instance().triggeredIds(), std::vector<std::int32_t>{301});
    EXPECT_EQ(messages(), std::vector<std::string>{"GuideDialogLeft"});
    EXPECT_FALSE(visible("GuideScene/Btn"));
}

TEST_F(GuideSceneTest, AnOpenBracketWithoutCloseStillTypesToTheEndAndAdvances) {
    sm->activeGuideView(step(10, 8, "前[方有伏兵", 0, 0), nullptr);
    const std::string label = "GuideScene/GuideStory/AnchorText/Offset/Label";
    app->advance(0.3 * 7, 0.05);
    EXPECT_EQ(shown(label), "前[方有伏兵");
    EXPECT_TRUE(message<GuideStoryView>()->isShowAllWord());
    tap("GuideScene/Btn");
    app->step();
    EXPECT_EQ(guideScreen(), nullptr);
}

TEST_F(GuideSceneTest, StepsTheScreenCannotShowAreDoneSoTheTutorialGoesOn) {
    // A type-7 step, then a dialog that waits for it, then a step of a type nobody knows.
    enterGame({stepLine(401, 7, -1, "看"), stepLine(402, 5, 401, "继续前进。"), stepLine(403, 99, 402, "?")});
    app->step();
    EXPECT_EQ(GuideManager::instance().triggeredIds(), std::vector<std::int32_t>{401});
    EXPECT_EQ(messages(), std::vector<std::string>{"GuideDialogLeft"});
    EXPECT_EQ(shown("GuideScene/Dialogs/GuideDialogLeft/Bottom/Message"), "继续前进。");
    app->advance(0.5);
    tap("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next");
    app->stepFrames(2);
    EXPECT_EQ(GuideManager::instance().triggeredIds(), (std::vector<std::int32_t>{401, 402, 403}));
    EXPECT_EQ(guideScreen(), nullptr);
    EXPECT_EQ(dialogs->held.back(), false);
}

TEST_F(GuideSceneTest, ADelayedStepAdvancesByItselfAndAStoryOnlyCompletesItsText) {
    // Twenty characters: longer to type than the page's delay.
    const std::string text = "一二三四五六七八九十壹贰叁肆伍陆柒捌玖拾";
    enterGame({stepLine(501, 5, -1, "稍候。", 0, 4, 0, 0, 1500), stepLine(502, 8, 501, text, 0, 0, 0, 0, 600)});
    app->advance(1.4);
    EXPECT_EQ(messages(), std::vector<std::string>{"GuideDialogLeft"});
    app->advance(0.2);
    EXPECT_EQ(GuideManager::instance().triggeredIds(), std::vector<std::int32_t>{501});
    EXPECT_EQ(messages(), std::vector<std::string>{"GuideStory"});
    const std::string label = "GuideScene/GuideStory/AnchorText/Offset/Label";
    app->advance(0.3);
    EXPECT_EQ(text.rfind(shown(label), 0), 0u) << shown(label);
    EXPECT_NE(shown(label), text) << "still typing";
    app->advance(0.3);
    // Its delay came while it typed: the whole text, and the page waits for the player.
    EXPECT_EQ(shown(label), text);
    app->advance(3);
    EXPECT_EQ(messages(), std::vector<std::string>{"GuideStory"});
    tap("GuideScene/Btn");
    app->step();
    EXPECT_EQ(guideScreen(), nullptr);
}

TEST_F(GuideSceneTest, APageWithAFinishStepStaysUntilThatStepIsAdvanced) {
    enterGame({stepLine(601, 8, -1, "赤壁", 3, 0, 602), stepLine(602, 5, 601, "火攻！")});
    app->advance(0.3 * 3);
    tap("GuideScene/Btn");
    // Handed on at once; its picture stays under the dialog of the step that ends it.
    EXPECT_EQ(GuideManager::instance().triggeredIds(), std::vector<std::int32_t>{601});
    EXPECT_EQ(messages(), (std::vector<std::string>{"GuideStory", "GuideDialogLeft"}));
    EXPECT_FALSE(visible("GuideScene/GuideStory/AnchorText"));
    EXPECT_TRUE(visible("GuideScene/GuideStory/AnchorImage"));
    tap("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next");
    app->step();
    EXPECT_EQ(guideScreen(), nullptr);
}

TEST_F(GuideSceneTest, AChainOpenedForACallerTellsItOnceAtItsLastStep) {
    // Neither step is ever active by itself: the caller starts 701, 702 follows it.
    table = stepLine(701, 5, 0, "敌将已退。") + "\n" + "702,0,0,0,6,0,0,0,0,0,701,追击！,0,5,0,0,0,0,0,0\n";
    GuideManager::instance().init();
    auto* receiver = &app->scene().createRoot("Caller");
    auto& caller = receiver->addComponent<Caller>();
    ASSERT_TRUE(GuideManager::instance().activeGuideFromOutside(701, receiver, "OnShowResult"));
    app->advance(0.5);
    EXPECT_EQ(shown("GuideScene/Dialogs/GuideDialogLeft/Bottom/Message"), "敌将已退。");
    tap("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next");
    EXPECT_EQ(caller.calls, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"GuideDialogRight"});
    app->advance(0.5);
    tap("GuideScene/Dialogs/GuideDialogRight/Infomation/Next");
    app->step();
    EXPECT_EQ(caller.calls, 1);
    EXPECT_EQ(guideScreen(), nullptr);
    // The dialog queue stayed held from one screen of the chain to the next.
    EXPECT_EQ(dialogs->held, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(dialogs->pops, 1);
}

TEST_F(GuideSceneTest, ADoneStepOpensItsTargetOnlyWhenTheScreenTableHasIt) {
    constexpr int kTarget = 60998;
    auto rows = com::oru::data::ScenePrefabManager::Instance().rows();
    rows.push_back(makeRow({kTarget, 1}));
    com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    // 60997 is no screen of the table, 60998 is.
    for (const char* uid : {"60997#2", "60998#2"}) {
        SCOPED_TRACE(uid);
        auto item = step(11, 5, "去看看。");
        item->Uid = uid;
        sm->activeGuideView(item, nullptr);
        app->advance(0.5);
        tap("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next");
        app->step();
        EXPECT_EQ(guideScreen(), nullptr);
        EXPECT_EQ(sm->getSceneViewer(kTarget) != nullptr, std::string(uid) == "60998#2");
    }
}

}  // namespace
}  // namespace tk::test
