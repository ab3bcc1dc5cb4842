// Investiture: the query for the list's first general, the specialty attribute against the
// target, the confer test, the conferral answer, the portrait the cached general takes when a
// new answer brings another, the buttons to the secret manuals and to culture, and the
// highlight when the tollgate sends the player here.

#include "GeneralsFixture.h"

#include "data/cache/GameCache.h"
#include "dispatch/Handlers.h"
#include "generals/CultureView.h"
#include "generals/InvestitureView.h"
#include "generals/MiJiView.h"
#include "protocol/generals/Inheritance.h"

namespace tk::test {
namespace {

using com::varn::generals::InvestitureViewSript;
using com::varn::messages::InvestitureResponse;

std::shared_ptr<InvestitureResponse> answer(int type, int generalId, int nextIcon, const std::string& name, int target) {
    auto r = std::make_shared<InvestitureResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    r->setGeneral_id(generalId);
    r->setNext_icon(nextIcon);
    r->setNext_name(name);
    r->setTarget_value(target);
    return r;
}

GeneralPtr titled(int id, int cell, const std::string& name, int specialty, int power, int skill, int magic) {
    auto g = general(id, cell, name);
    auto base = std::make_shared<com::varn::messages::BasePropertyResponse>();
    base->setPower(power);
    base->setSkill(skill);
    base->setMagic(magic);
    g->setBaseProp(base);
    g->setSpecialty_type(static_cast<std::uint8_t>(specialty));
    return g;
}

class InvestitureTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
    }
    InvestitureViewSript* open(bool fromTollgate) {
        roster({titled(1, 0, "关羽", 1, 90, 70, 40), titled(2, 1, "诸葛亮", 2, 30, 50, 99)});
        // What the tollgate's manual button does: it points the screen at the manuals and opens it.
        if (fromTollgate) GameCache::Save_Function_Id = screens::kMiJiView;
        auto* screen = sm->loadScene<InvestitureViewSript>(screens::kInvestitureViewSript);
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        settle(listOf(screen));
        return screen;
    }
    void receive(std::shared_ptr<InvestitureResponse> r) { com::varn::io::handlers::rows().at(185)(*parser, r); }
    std::vector<nlohmann::json> requests() {
        std::vector<nlohmann::json> out;
        for (const auto& [id, f] : sent()) {
            EXPECT_EQ(id, 84);
            out.push_back(f);
        }
        return out;
    }
    static nlohmann::json req(int type, int id) { return {{"type", type}, {"general_id", id}}; }
    com::varn::io::ResponseParser* parser = nullptr;
};

TEST_F(InvestitureTest, TheSpecialtyAgainstTheTargetAndTheConferral) {
    auto* s = open(false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(requests(), std::vector{req(0, 1)}) << "the list's first general is asked for";
    EXPECT_EQ(s->currentInvestiture->labelGeneralName->text, "关羽");
    EXPECT_EQ(s->currentInvestiture->labelGeneralLv->text, "等级:11");
    EXPECT_EQ(s->currentInvestiture->shownIcon(), "101");

    s->OnOperation(1);
    EXPECT_EQ(requests(), std::vector{req(1, 1)}) << "no target yet: the value reaches 0, the server decides";

    // Specialty 1 measures skill: 70 against a target of 70 may be conferred.
    receive(answer(0, 1, 205, "偏将军", 70));
    EXPECT_EQ(s->labelAttributeYou->text, "技巧");
    EXPECT_EQ(s->labelGeneralAttribute->text, "70/70");
    EXPECT_FLOAT_EQ(s->sliderGeneralAttribute->value(), 1.0f);
    EXPECT_EQ(s->spriteButtonBackground->spriteName, "10288");
    EXPECT_EQ(s->nextInvestiture->labelInvestiture->text, "偏将军");
    EXPECT_EQ(s->nextInvestiture->shownIcon(), "205");
    s->OnOperation(1);
    EXPECT_EQ(requests(), std::vector{req(1, 1)});

    // The conferral answer changes the titles, not the progress; it brings another portrait,
    // so the title kept for the general took effect: the cached general takes its portrait.
    receive(answer(1, 1, 206, "裨将军", 120));
    EXPECT_EQ(s->nextInvestiture->labelInvestiture->text, "裨将军");
    EXPECT_EQ(s->labelGeneralAttribute->text, "70/70");
    EXPECT_EQ(s->spriteButtonBackground->spriteName, "10288");
    EXPECT_EQ(GeneralManager::instance().GetGeneralById(1)->Icon(), 205);
    EXPECT_EQ(s->currentInvestiture->shownIcon(), "205") << "the cache's listeners are told";

    // A target of 0 shows the button grey, yet the value reaches it and the confer is sent; a
    // target above the value sends nothing. The same portrait changes nothing in the cache.
    for (int target : {0, 71}) {
        receive(answer(0, 1, 206, "裨将军", target));
        EXPECT_EQ(s->spriteButtonBackground->spriteName, "10296") << target;
        EXPECT_FLOAT_EQ(s->sliderGeneralAttribute->value(), target == 0 ? 0.0f : 70.0f / 71) << target;
        s->OnOperation(1);
        EXPECT_EQ(requests().size(), target == 0 ? 1u : 0u) << target;
    }
    EXPECT_EQ(GeneralManager::instance().GetGeneralById(1)->Icon(), 205);

    // Another general of specialty 2 measures magic; an answer for someone else draws nothing.
    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(2));
    EXPECT_EQ(requests(), std::vector{req(0, 2)});
    receive(answer(0, 1, 300, "别人", 10));
    EXPECT_EQ(s->labelGeneralAttribute->text, "70/71");
    receive(answer(0, 2, 301, "军师", 150));
    EXPECT_EQ(s->labelAttributeYou->text, "智力");
    EXPECT_EQ(s->labelGeneralAttribute->text, "99/150");
}

TEST_F(InvestitureTest, FromTheTollgateTheManualsButtonIsPointedAtOnce) {
    auto* s = open(true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(GameCache::Save_Function_Id, 0);
    ASSERT_TRUE(sm->hightLights());
    EXPECT_EQ(sm->hightLights()->size(), 1u);
    app->advance(4.2);
    EXPECT_TRUE(sm->hightLights()->empty()) << "the highlight closes after four seconds";

    // The two ways of raising the attribute, with the chosen general.
    s->OnOperation(3);
    auto* culture = sm->getSceneViewer<com::varn::generals::CultureViewScript>(screens::kCulture);
    ASSERT_NE(culture, nullptr);
    ASSERT_NE(culture->currentGeneral(), nullptr);
    EXPECT_EQ(culture->currentGeneral()->General_id(), 1);
    culture->OnBack();
    app->stepFrames(3);
    // Culture took the investiture's place; the player comes back to it.
    s = sm->getSceneViewer<InvestitureViewSript>(screens::kInvestitureViewSript);
    if (!s) s = open(false);
    ASSERT_NE(s, nullptr);
    s->OnOperation(2);
    auto* manuals = sm->getSceneViewer<com::varn::generals::MJViewScript>(screens::kMiJiView);
    ASSERT_NE(manuals, nullptr);
    ASSERT_NE(manuals->Response(), nullptr);
    EXPECT_EQ(manuals->Response()->General_id(), 1);
}

TEST_F(InvestitureTest, OpenedNormallyNothingIsHighlighted) {
    auto* s = open(false);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(!sm->hightLights() || sm->hightLights()->empty());
}

}  // namespace
}  // namespace tk::test
