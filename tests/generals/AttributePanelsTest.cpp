// A general in full: the list screen opened by the first-recharge generals response, the
// panel's fill rules (culture progress, full markers, attack types, specialty, stars), the
// attribute screen's inheritance and recruit buttons, and the panel following the cache.

#include "GeneralsFixture.h"

#include "data/cache/PlayerManager.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "generals/GeneralAttributes.h"
#include "protocol/account/Payment.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/GeneralUpdate.h"

namespace tk::test {
namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::generals::GeneralAttributesScript;
using com::varn::generals::GeneralAttributeViewScript;
using com::varn::generals::GeneralListAttributeViewScript;
using com::varn::generals::GeneralStar;

// Sets the upper limits through the base properties and the current power through attribute 34. A
// negative power leaves the general without any attribute list, which is a different case from a
// list with power 0.
GeneralPtr withPotentials(GeneralPtr g, int power, int maxPower, int maxSkill, int maxMagic) {
    auto base = std::make_shared<com::varn::messages::BasePropertyResponse>();
    base->setPower(80);
    base->setPowerPotential(maxPower);
    base->setSkillPotential(maxSkill);
    base->setMagicPotential(maxMagic);
    g->setBaseProp(base);
    if (power >= 0) {
        auto a = std::make_shared<com::varn::messages::UpdateGeneralAttributeResponse>();
        a->setAttribute_id(34);
        a->setAttribute_value(power);
        g->setAttributeList(std::make_shared<std::vector<std::shared_ptr<com::varn::messages::UpdateGeneralAttributeResponse>>>(
            std::vector<std::shared_ptr<com::varn::messages::UpdateGeneralAttributeResponse>>{a}));
    }
    return g;
}

class AttributePanelsTest : public GeneralsTest {
protected:
    // Loads the screen, runs one frame and only then hands over the general. Returns null if the
    // screen did not load; EXPECT does not end the test, so callers check the pointer before using
    // it.
    GeneralAttributeViewScript* openAttribute(int id, GeneralPtr g) {
        auto* screen = sm->loadScene<GeneralAttributeViewScript>(id);
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        app->step();
        screen->setResponse(std::move(g));
        return screen;
    }
    // A null component counts as not shown, so a missing widget passes an EXPECT_FALSE as well.
    static bool shown(const platform::Component* c) { return c && c->node().activeSelf(); }
};

TEST_F(AttributePanelsTest, FirstPayGeneralsOpenTheListScreenWithTheFirstCardChecked) {
    auto& parserNode = app->app().scene().createRoot("Parser");
    auto& parser = parserNode.addComponent<com::varn::io::ResponseParser>();
    auto response = std::make_shared<com::varn::messages::FirstPayGeneralListResponse>();
    response->setGeneralList(std::make_shared<std::vector<GeneralPtr>>(
        std::vector<GeneralPtr>{general(21, 255, "黄忠", 5, 3), general(22, 255, "马超", 4, 2)}));
    // Calls the handler registered for response 176 directly, with a parser made for the test. The
    // handler itself opens the list screen, which is then looked up through the scene manager.
    com::varn::io::handlers::rows().at(176)(parser, response);
    auto* screen = dynamic_cast<GeneralListAttributeViewScript*>(sm->getSceneViewer(screens::kGeneralListAttributeViewScript));
    ASSERT_NE(screen, nullptr);
    app->stepFrames(3);
    ASSERT_EQ(screen->gLs().size(), 2u);
    EXPECT_EQ(screen->gLs()[0]->node().name(), "GeneralCardLarge");
    EXPECT_TRUE(screen->gLs()[0]->checkBox()->isChecked());
    EXPECT_FALSE(screen->gLs()[1]->checkBox()->isChecked());
    ASSERT_NE(screen->Response(), nullptr);
    EXPECT_EQ(screen->attributes->labelName->text, "黄忠");
    EXPECT_FALSE(shown(screen->buttonInheritance.get()));

    // Checking the second card has to move the panel to its general and also store that general's
    // id, 22, in the shared game cache.
    screen->gLs()[1]->checkBox()->setChecked(true);
    EXPECT_EQ(screen->attributes->labelName->text, "马超");
    EXPECT_EQ(GameCache::upgradeGeneralId, 22);

    // The cards go away with an empty list, but the panel keeps the general it showed last, since
    // there is no new one to fill it with.
    screen->setgenerals(std::make_shared<std::vector<GeneralPtr>>());
    app->step();
    EXPECT_TRUE(screen->gLs().empty());
    EXPECT_EQ(screen->attributes->labelName->text, "马超") << "an empty list leaves the panel as it was";
}

TEST_F(AttributePanelsTest, PanelFillsProgressMarkersAndAttackTypes) {
    struct Case {
        const char* name;
        int power, maxPower;  // current power -1: no attribute list
        int attack, attack2;
        std::string progress;
        bool full;
        float bar;
        bool enemy, me;
    };
    // The bar is current over maximum, 43/86 = 0.5. With 0/0 it has to be 0, and the full marker
    // stays off although both numbers are equal. The first attack type drives the enemy marker and
    // the second the own one: 0 hides either, and 11 as the first type hides the enemy marker too.
    const std::vector<Case> cases = {
        {"no attribute list", -1, 86, 1, 2, "0/86", false, 0, true, true},
        {"full", 86, 86, 0, 3, "86/86", true, 1, false, true},
        {"zero of zero", 0, 0, 3, 0, "0/0", false, 0, true, false},
        {"half", 43, 86, 11, 10, "43/86", false, 0.5f, false, true},
    };
    GeneralAttributeViewScript* screen = nullptr;
    // One screen is filled again for every case, so each fill also has to undo the one before. The
    // "full" case, for example, is followed by one whose marker must be off again.
    for (const auto& c : cases) {
        auto g = withPotentials(general(1, 0), c.power, c.maxPower, 10, 0);
        g->setAttack_type(static_cast<std::uint8_t>(c.attack));
        g->setAttack_type2(static_cast<std::uint8_t>(c.attack2));
        if (!screen) screen = openAttribute(screens::kGeneralAttributeRecruit, g);
        else screen->setResponse(g);
        ASSERT_NE(screen, nullptr);
        auto& p = *screen->attributes;
        EXPECT_EQ(p.labelAddWL->text, c.progress) << c.name;
        EXPECT_EQ(p.labelAddWLFull->activeSelf(), c.full) << c.name;
        // A full value is tinted, with green at 235 of 255; otherwise the label keeps its green at
        // 1.
        EXPECT_FLOAT_EQ(p.labelAddWL->color.g, c.full ? 235.0f / 255 : 1) << c.name;
        EXPECT_FLOAT_EQ(p.sliderAttribute[0]->value(), c.bar) << c.name;
        // withPotentials was given a magic limit of 0, so this bar has no maximum to divide by and
        // has to stay empty.
        EXPECT_FLOAT_EQ(p.sliderAttribute[2]->value(), 0) << c.name << ": a maximum of 0";
        EXPECT_EQ(shown(p.spriteSkillEnemy.get()), c.enemy) << c.name;
        EXPECT_EQ(shown(p.spriteArrow.get()), c.enemy) << c.name;
        EXPECT_EQ(shown(p.spriteSkillMe.get()), c.me) << c.name;
    }
    EXPECT_EQ(screen->attributes->spriteSkillMe->spriteName, "10023");
    EXPECT_EQ(screen->attributes->labelLv->text, "等级:11") << "the level fills the \"&\" of its label";
}

TEST_F(AttributePanelsTest, SpecialtyBadgeAndOneStarRowFollowTheShownGeneral) {
    auto* screen = openAttribute(screens::kGeneralAttributeRecruit, general(1, 0, "", 1, 3, "勇"));
    ASSERT_NE(screen, nullptr);
    auto& p = *screen->attributes;
    // The badge is the label's parent node, which is hidden as a whole when a general has no
    // specialty.
    platform::Node* badge = p.labelSpecialty->node().parent();
    EXPECT_TRUE(badge->activeSelf());
    ASSERT_NE(p.starRow(), nullptr);
    EXPECT_EQ(p.starRow()->star, 3);
    screen->setResponse(general(2, 0, "", 1, 0));
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(p.starRow()->node().activeSelf()) << "no stars for a general without";
    screen->setResponse(general(3, 0, "", 1, 5, "智"));
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(p.labelSpecialty->text, "智");
    EXPECT_EQ(p.starRow()->star, 5);
    // Three generals have been shown by now. The star row and the card are reused from fill to
    // fill; adding new ones would leave three children here.
    EXPECT_EQ(p.generalStarOffset->childCount(), 1u) << "one star row for every fill";
    EXPECT_EQ(p.transGeneralHead->childCount(), 1u) << "one card for every fill";
    // The third general was created with an empty name, and the card shows 将3, which carries its
    // id.
    EXPECT_EQ(p.generalHead()->labelName->text, "将3");
}

TEST_F(AttributePanelsTest, InheritanceNeedsTheLevelAndAnOwnGeneral) {
    roster({general(5, 0), general(6, 255)});
    PlayerManager::instance().SetProperty(Property::inherit_level, std::int32_t{15});
    auto* screen = openAttribute(screens::kGeneralAttribute, GeneralManager::instance().GetGeneralById(5));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shown(screen->buttonInheritance.get()));
    // Reaching the required level exactly is enough.
    EXPECT_TRUE(screen->isCanChuanCheng) << "level 15 of 15";
    EXPECT_EQ(screen->labelButton->text, "15级可传承");
    // Kept for comparison with the colour after the requirement has been raised to 17.
    const platform::Color met = screen->labelButton->color;

    PlayerManager::instance().SetProperty(Property::inherit_level, std::int32_t{17});
    // Fills the screen again with the same general, so that the raised requirement is applied to
    // the button.
    screen->setResponse(GeneralManager::instance().GetGeneralById(5));
    EXPECT_FALSE(screen->isCanChuanCheng);
    // The requirement reads differently once the general falls short of it.
    EXPECT_NE(screen->labelButton->color, met);
    EXPECT_EQ(screen->labelButton->color.g < screen->labelButton->color.r, true) << "a requirement still ahead is red";
    MessageLog tips;
    // The log catches the tips that would go to the dialog queue. The seam holds a pointer to this
    // local object, so it is reset as soon as ChuanCheng has returned.
    SceneManager::dialogQueueSeam.install(&tips);
    screen->ChuanCheng();
    SceneManager::dialogQueueSeam.reset();
    EXPECT_EQ(tips.messages, std::vector<std::string>{"武将达到17级才能传承"});
    EXPECT_EQ(sm->getSceneViewer(screens::kGeneralAttribute), screen) << "the screen stays";

    auto stranger = general(99, 255);
    // An instance id that the roster does not contain, which makes this general someone else's.
    stranger->setGeneral_instance_id(4242);
    screen->setResponse(stranger);
    EXPECT_FALSE(shown(screen->buttonInheritance.get())) << "another player's general";
}

TEST_F(AttributePanelsTest, RecruitSendsTheShownGeneralAndCloses) {
    auto* screen = openAttribute(screens::kGeneralAttributeRecruit, general(31, 255));
    ASSERT_NE(screen, nullptr);
    screen->OnRecruit();
    // One message with command 26 is expected, carrying the id of the general on display and the
    // recruit flag.
    const auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 26);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"general_id": 31, "isRecruit": true})"));
    // The screen is looked up after a few frames, which gives its closing time to finish.
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kGeneralAttributeRecruit), nullptr);
}

TEST_F(AttributePanelsTest, PanelRefillsOnlyForItsOwnGeneral) {
    roster({general(5, 0, "甲"), general(6, 255, "乙")});
    auto* screen = openAttribute(screens::kGeneralAttribute, GeneralManager::instance().GetGeneralById(5));
    ASSERT_NE(screen, nullptr);
    app->step();
    // Both updates go to the cache alone, without another setResponse. The one for general 6 must
    // leave the panel untouched; the one for general 5 has to show at once, before any further
    // frame.
    GeneralManager::instance().UpdateGeneral(general(6, 255, "乙二"));
    EXPECT_EQ(screen->attributes->labelName->text, "甲");
    GeneralManager::instance().UpdateGeneral(general(5, 0, "甲二"));
    EXPECT_EQ(screen->attributes->labelName->text, "甲二");
}

}  // namespace
}  // namespace tk::test
