// The general trial: opened from its function, the selected general's two stages, the feat
// check before the request, the advance when the server's new record arrives, and a change
// of general during an advance.

#include "GeneralsFixture.h"

#include "data/cache/PlayerManager.h"
#include "dispatch/Handlers.h"
#include "framework/dialog/DialogClasses.h"
#include "framework/dialog/DialogManager.h"
#include "generals/GeneralTrial.h"
#include "platform/tween/Tweens.h"

namespace tk::test {
namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::generals::ShiLianItemScript;
using com::varn::generals::ShiLianViewScript;
using com::varn::messages::GeneralPeirasmosResponse;

// Drives the trial screen from outside: a function opens it, response 159 reaches it through the
// handler table, and OnSpurt asks for a trial. A Stage is the short form of a server record, which
// trial() turns into a message for the roster or for receive(). The tests then read the screen's
// labels, buttons and stage nodes, and collect what was sent with trialRequests(). Time moves only
// when a test steps or advances the app, so the middle of an advance can be examined.
struct Stage {
    int id;
    std::string name;
    int hp, skill;
    std::string next;
    int nextHp, nextSkill, cost;
    // The default lets a brace list stop at the cost; such a stage offers the trial button.
    bool upgrade = true;
};

// The general is passed apart from the stage, so one Stage can serve several generals. Each call
// makes a new message, so an arriving record is never the same object as the one the roster holds.
std::shared_ptr<GeneralPeirasmosResponse> trial(int generalId, const Stage& s) {
    auto p = std::make_shared<GeneralPeirasmosResponse>();
    p->setGeneral_id(generalId);
    p->setPeirasmos_id(s.id);
    p->setPeirasmos_name(s.name);
    p->setAdd_hp(s.hp);
    p->setTotal_skillAttack(s.skill);
    p->setNext_peirasmos_name(s.next);
    p->setNext_add_hp(s.nextHp);
    p->setNext_add_skillAttack(s.nextSkill);
    p->setConsume_feat(s.cost);
    p->setIsUpgrade(s.upgrade);
    return p;
}

// kThird follows on from kSecond, with the same name 试炼三 and hp 200, but the skill attack
// announced as 45 arrives as 40. Keep that difference: it shows which of the two records a label
// was filled from during the advance.
const Stage kSecond{3, "试炼二", 120, 30, "试炼三", 200, 45, 500};
const Stage kThird{4, "试炼三", 200, 40, "试炼四", 260, 60, 800};

class GeneralTrialTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        // The refusal for too little feat is told in a dialog, which needs its classes registered
        // with the app.
        com::varn::manager::dialog::registerDialogClasses(app->classes());
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
    }
    void TearDown() override {
        // Both managers are singletons that would otherwise carry feat and dialogs from one test
        // into the next.
        PlayerManager::resetInstance();
        com::varn::manager::dialog::DialogManager::reset();
        GeneralsTest::TearDown();
    }
    // The roster: 关羽 on cell 0 (selected first) on the second stage, 张飞 on cell 1 on the first.
    ShiLianViewScript* open(int feat, const Stage& guan = kSecond) {
        // Set before the screen opens, so the feat label must pick up a value that is already
        // there; later changes are tested separately.
        PlayerManager::instance().SetProperty(Property::feat, std::int32_t{feat});
        auto g1 = general(1, 0, "关羽", 4);
        g1->setGeneralPeirasmos(trial(1, guan));
        auto g2 = general(2, 1, "张飞", 3);
        g2->setGeneralPeirasmos(trial(2, {1, "试炼一", 50, 0, "试炼二", 120, 30, 300}));
        return openWith({g1, g2});
    }
    ShiLianViewScript* openWith(std::vector<GeneralPtr> generals) {
        roster(std::move(generals));
        auto& functions = com::varn::data::function::FunctionManager::instance();
        // The function list is supplied as text with a single row, so opening the screen depends
        // on no data file.
        functions.setTextSource([] {
            return std::optional<std::string>(
                R"({"function": [{"type": 2, "eventId": 60089, "icon": 1, "notify": 0, "scene": 60089, "description": "试炼"}]})");
        });
        functions.OnFunction(screens::kGeneralTrial);
        auto* screen = dynamic_cast<ShiLianViewScript*>(sm->getSceneViewer(screens::kGeneralTrial));
        // gtest's ASSERT macros can't be used in a function that returns a value, so this records
        // the failure and returns null; callers must check the result before using it.
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        settle(listOf(screen));
        return screen;
    }
    // Response 159 through the dispatcher's row.
    void receive(int generalId, const Stage& s) { com::varn::io::handlers::rows().at(159)(*parser, trial(generalId, s)); }
    // Gives an empty name both for a missing stage and for a stage without an effect, so a test
    // that cares about the difference checks the stage first.
    static std::string effectOf(const ShiLianItemScript* s) { return s && s->effect() ? s->effect()->name() : ""; }
    // A label under the node that is showing the text.
    static bool shownText(const platform::Node& n, const std::string& text) {
        // An inactive node hides its whole subtree, so the search stops here and doesn't find text
        // in closed panels.
        if (!n.activeInHierarchy()) return false;
        // The whole label text has to match, not a part of it.
        if (auto* l = n.getComponent<platform::ui::Label>(); l && l->text == text) return true;
        for (std::size_t i = 0; i < n.childCount(); ++i)
            if (shownText(*n.child(i), text)) return true;
        return false;
    }
    // Looks at the node's own flag and not at its parents, unlike shownText. A null component
    // counts as not shown.
    static bool shown(const platform::Component* c) { return c && c->node().activeSelf(); }
    // Returns the general ids of the trials requested since the last call. The tests rely on
    // sent() handing over each request once: after a call that returns {1}, the next is empty
    // unless something new was sent.
    std::vector<int> trialRequests() {
        std::vector<int> out;
        for (const auto& [id, fields] : sent()) {
            EXPECT_EQ(id, 29);
            // The default of -1 makes a missing field fail the check instead of passing for a real
            // value.
            EXPECT_EQ(fields.value("site", -1), 0);
            EXPECT_EQ(fields.value("type", -1), 2);
            out.push_back(fields.value("general_id", -1));
        }
        return out;
    }
    com::varn::io::ResponseParser* parser = nullptr;
};

TEST_F(GeneralTrialTest, OpensFromItsFunctionWithTheFirstGeneralsTwoStages) {
    auto* s = open(650);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->Response(), nullptr);
    EXPECT_EQ(s->Response()->General_id(), 1) << "the list's first card selects its general";
    ASSERT_NE(s->currentS(), nullptr);
    ASSERT_NE(s->nextS(), nullptr);
    EXPECT_EQ(s->currentS()->labelName->text, "试炼二");
    EXPECT_EQ(s->currentS()->labelAddHp->text, "兵力+120");
    EXPECT_EQ(s->currentS()->labelAddHp1->text, "技攻+30");
    // Blue alone tells the two stages apart: 0 for the current one, 1 for the next.
    EXPECT_EQ(s->currentS()->labelName->color.b, 0) << "the current stage in yellow";
    // The effect repeats every five stages: the cases at the end of this test fit 40051 plus the
    // id modulo 5. So 3 and 8 both give 40054, and -2 counts as remainder 3, where C++'s % would
    // give -2.
    EXPECT_EQ(effectOf(s->currentS()), "GeneralTrialGlow3") << "stage 3: effect 40054";
    EXPECT_EQ(s->nextS()->labelName->text, "试炼三");
    EXPECT_EQ(s->nextS()->labelAddHp->text, "兵力+200");
    EXPECT_EQ(s->nextS()->labelName->color.b, 1);
    EXPECT_EQ(effectOf(s->nextS()), "") << "a next stage carries no effect";
    EXPECT_EQ(s->currentS()->node().localPosition(), s->transShiLian[0]->localPosition());
    EXPECT_EQ(s->nextS()->node().localPosition(), s->transShiLian[1]->localPosition());
    EXPECT_EQ(s->labelShiLianInfo->text, "500");
    EXPECT_EQ(s->labelGold->text, "650");
    // The record's upgrade flag picks the button: true shows buttonShiLian, false shows
    // buttonUpgrade.
    EXPECT_TRUE(shown(s->buttonShiLian.get()));
    EXPECT_FALSE(shown(s->buttonUpgrade.get()));
    auto* card = s->selectionGeneral();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getRobotGeneralId(), 1);
    EXPECT_FALSE(card->labelName->node().activeSelf());
    EXPECT_FALSE(card->labelLv->node().activeSelf());
    ASSERT_NE(card->spriteIcon.get(), nullptr);
    EXPECT_EQ(card->spriteIcon->caption, "关羽") << "without its name label the portrait names the general";

    // No frame is stepped before the check, so the label has to change within SetProperty itself.
    PlayerManager::instance().SetProperty(Property::feat, std::int32_t{40});
    EXPECT_EQ(s->labelGold->text, "40") << "the feat label follows the property";

    // Effects by stage id, any id the server sends.
    for (auto [id, effect] : {std::pair{3, 40054}, {8, 40054}, {0, 40051}, {-2, 40054}, {9999 + 1, 40051}})
        EXPECT_EQ(ShiLianItemScript::effectTemplate(id), effect) << id;
}

TEST_F(GeneralTrialTest, FeatBelowTheCostHighlightsTheFeatButtonAndSendsNothing) {
    // One below the cost of 500; the same call is repeated further down with exactly 500.
    auto* s = open(499);
    ASSERT_NE(s, nullptr);
    s->OnSpurt(1);
    EXPECT_TRUE(trialRequests().empty());
    // Must be fatal, since the next line dereferences the result.
    ASSERT_TRUE(sm->hightLights());
    EXPECT_EQ(sm->hightLights()->count(ShiLianViewScript::kGetFeatHighLight), 1u);
    app->stepFrames(2);
    bool told = false;
    // Searches every root, so the test doesn't depend on where the dialog is attached.
    for (platform::Node* root : app->app().scene().roots()) told = told || shownText(*root, "功勋不足，可前往获取功勋");
    EXPECT_TRUE(told) << "the dialog tells the player";

    PlayerManager::instance().SetProperty(Property::feat, std::int32_t{500});
    s->OnSpurt(1);
    EXPECT_EQ(trialRequests(), std::vector<int>{1}) << "feat equal to the cost is enough";
    s->OnSpurt(3);
    EXPECT_TRUE(trialRequests().empty()) << "a key above 2 opens the dice game";
}

TEST_F(GeneralTrialTest, TheNewRecordMovesTheNextStageIntoPlace) {
    // 5000 covers both costs, 500 and 800, so a trial refused below is refused because of the
    // advance and not for lack of feat.
    auto* s = open(5000);
    ASSERT_NE(s, nullptr);
    // Kept only to compare addresses while the old stage still exists; it must not be dereferenced
    // after the move starts.
    auto* oldCurrent = s->currentS();
    receive(1, kThird);
    EXPECT_TRUE(s->advancing());
    s->OnSpurt(1);
    EXPECT_TRUE(trialRequests().empty()) << "no trial while advancing";

    // First of three looks at the advance, at 0.85, 1.95 and 2.45 on the running clock. Here the
    // next stage already has its new effect but still stands in its old place, with the old
    // record's numbers.
    app->advance(0.85);
    ASSERT_NE(s->nextS(), nullptr);
    EXPECT_EQ(s->nextS()->labelName->text, "试炼三");
    EXPECT_EQ(s->nextS()->labelAddHp1->text, "技攻+45") << "the skill attack the old record promised";
    EXPECT_EQ(effectOf(s->nextS()), "GeneralTrialGlow4");
    EXPECT_EQ(s->currentS(), oldCurrent);

    app->advance(1.1);
    // From here until the advance ends there is no current stage, so code that runs in between has
    // to allow for null.
    EXPECT_EQ(s->currentS(), nullptr) << "the old stage goes as the move starts";
    s->OnSpurt(1);
    EXPECT_TRUE(trialRequests().empty());

    app->advance(0.5);
    EXPECT_FALSE(s->advancing());
    ASSERT_NE(s->currentS(), nullptr);
    ASSERT_NE(s->nextS(), nullptr);
    EXPECT_EQ(s->currentS()->node().localPosition(), s->transShiLian[0]->localPosition());
    EXPECT_EQ(s->currentS()->labelName->text, "试炼三");
    // 45 has become 40: once in place, the stage is filled from the new record.
    EXPECT_EQ(s->currentS()->labelAddHp1->text, "技攻+40");
    EXPECT_EQ(s->currentS()->labelName->color.b, 0);
    // The tween is removed once the move is over, so nothing goes on driving the node's position.
    EXPECT_EQ(s->currentS()->node().getComponentExact<platform::tween::TweenPosition>(), nullptr);
    EXPECT_EQ(s->nextS()->node().name(), "nextS");
    EXPECT_EQ(s->nextS()->labelName->text, "试炼四");
    EXPECT_EQ(s->labelShiLianInfo->text, "800");
    s->OnSpurt(1);
    EXPECT_EQ(trialRequests(), std::vector<int>{1});

    // Only the buttons change: no advance.
    Stage locked = kThird;
    // Same stage id as the one on screen, so a record that changes only the flag must not start a
    // second advance.
    locked.upgrade = false;
    receive(1, locked);
    EXPECT_FALSE(s->advancing());
    EXPECT_FALSE(shown(s->buttonShiLian.get()));
    EXPECT_TRUE(shown(s->buttonUpgrade.get()));
    EXPECT_TRUE(s->GeneralShiLian->activeSelf());

    // Another general's record leaves the screen alone.
    receive(2, kThird);
    EXPECT_FALSE(s->advancing());
    EXPECT_EQ(s->currentS()->labelName->text, "试炼三");
}

TEST_F(GeneralTrialTest, NoActionButtonShowsUntilAGeneralsRecordNamesOne) {
    // The two buttons share one place: without a record to choose between them, neither shows,
    // with no general to select or with one the server sent no record of.
    for (const bool withGeneral : {false, true}) {
        // The second pass opens the screen again in the same app, after the first one was removed
        // and two frames have run.
        auto* s = openWith(withGeneral ? std::vector<GeneralPtr>{general(1, 0, "关羽", 4)} : std::vector<GeneralPtr>{});
        ASSERT_NE(s, nullptr);
        // A general without a server record still gives a non-null Response(), so a null check
        // alone doesn't tell whether there is a stage to show.
        EXPECT_EQ(s->Response() != nullptr, withGeneral);
        EXPECT_FALSE(shown(s->buttonShiLian.get())) << withGeneral;
        EXPECT_FALSE(shown(s->buttonUpgrade.get())) << withGeneral;
        sm->RemoveScene(screens::kGeneralTrial);
        app->stepFrames(2);
    }
}

TEST_F(GeneralTrialTest, TheLastStageShowsNoNextStageAndNoButton) {
    // The upgrade flag stays at its default of true and the feat covers the cost of 1200, so it is
    // the lack of a next stage that hides both buttons.
    auto* s = open(5000, {9, "试炼十", 900, 300, "", 0, 0, 1200});
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->currentS(), nullptr);
    EXPECT_EQ(s->nextS(), nullptr);
    EXPECT_FALSE(shown(s->buttonShiLian.get()));
    EXPECT_FALSE(shown(s->buttonUpgrade.get()));
    EXPECT_EQ(s->labelShiLianInfo->text, "1200");
}

TEST_F(GeneralTrialTest, PickingAnotherGeneralDuringAnAdvanceDropsIt) {
    auto* s = open(5000);
    ASSERT_NE(s, nullptr);
    receive(1, kThird);
    ASSERT_TRUE(s->advancing());
    // Well before the 0.85 at which the other test first looks, so the advance is interrupted
    // while the old stage is still in place.
    app->advance(0.3);
    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(2));
    EXPECT_FALSE(s->advancing());
    // Longer than the whole advance, which is over by 2.45, so a step left over from the dropped
    // one would have run by now and disturbed the second general's stages.
    app->advance(3);
    ASSERT_NE(s->currentS(), nullptr);
    EXPECT_EQ(s->currentS()->labelName->text, "试炼一");
    EXPECT_EQ(s->nextS()->labelName->text, "试炼二");
    EXPECT_EQ(s->selectionGeneral()->getRobotGeneralId(), 2);
    s->OnSpurt(1);
    EXPECT_EQ(trialRequests(), std::vector<int>{2}) << "the screen takes trials again at once";
}

}  // namespace
}  // namespace tk::test
