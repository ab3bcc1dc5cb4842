// The adviser altar: opened from the function table, its state drawn from the server's answer,
// the two ways a new state is shown (at once, or after the result effects), the result
// messages, the bounds of the server's values, and the requests on the wire.

#include "AdvisersFixture.h"

#include "framework/Color_.h"
#include "generals/AdviserAltar.h"
#include "generals/AdviserAltarResource.h"

namespace tk::test {
namespace {

using com::varn::generals::AdviserAltarResourceViewer;
using com::varn::generals::AdviserAltarViewer;
using com::varn::manager::Color_;
using com::varn::messages::ArmyUnitsResponse;

// One state of the altar as the server would answer it; the defaults are a plain, affordable state
// on level effect 70101. Tests name just the fields they change, as in {.upgrade = 1, .luck = 45},
// and the rest keep these values. Designated initialisers must follow the declaration order, so
// moving a field breaks those calls.
struct Altar {
    int efficiency = 70101;
    int upgrade = 0;
    int status = 0;
    int resourceType = 1;
    int num1 = 500;
    int num = 5;
    int bag = 5;
    int luck = 30;
    int maxLuck = 100;
};

// Turns the plain numbers into the protocol object. Name, attribute range 15 and image 3301 are
// fixed here because the first test expects exactly those on the screen.
std::shared_ptr<ArmyUnitsResponse> altar(const Altar& a) {
    auto r = std::make_shared<ArmyUnitsResponse>();
    r->setName("智谋祭坛");
    r->setAtt_range(15);
    r->setResourcetype_1(a.resourceType);
    r->setNum1(a.num1);
    r->setNum(a.num);
    r->setBag_material(a.bag);
    r->setCurrent_luck(a.luck);
    r->setMax_luck(a.maxLuck);
    r->setEfficiency_id(a.efficiency);
    r->setImage_id(3301);
    r->setStatus(a.status);
    r->setUpgrade_status(a.upgrade);
    return r;
}

class AdviserAltarTest : public AdvisersFixture {
protected:
    // The money is set before the screen opens, and the colour checks depend on it: a price of 500
    // is covered by 800, one of 801 is not. The result is null when the screen did not open or has
    // another type, so callers assert it first. The opening request is left in the sent list.
    AdviserAltarViewer* open() {
        com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::money, std::int64_t{800});
        com::varn::data::function::FunctionManager::instance().OnFunction(screens::kAdviserAltarViewer);
        app->stepFrames(2);
        return dynamic_cast<AdviserAltarViewer*>(sm->getSceneViewer(screens::kAdviserAltarViewer));
    }
    // Hides the base class overloads of the same name, hence the qualified call for answer 241.
    void receive(const Altar& a) { AdvisersFixture::receive(241, altar(a)); }
    static std::string label(const AdviserAltarViewer& v, std::size_t i) { return v.altarUpgrade->labelResource[i]->text; }
    static platform::Color colour(const AdviserAltarViewer& v, std::size_t i) { return v.altarUpgrade->labelResource[i]->color; }
    // The floating result messages under the screen.
    static std::vector<std::string> tips(const AdviserAltarViewer& v) {
        // Collected in the order of the child search; the success check further down takes the
        // last one as the newest message.
        std::vector<std::string> out;
        for (auto* t : v.node().getComponentsInChildren<com::varn::manager::MoveUpAlphaTip>())
            if (t->label) out.push_back(t->label->text);
        return out;
    }
    // Names of the active children in child order, so comparisons also check which effect was
    // added later. A null parent gives an empty list.
    static std::vector<std::string> effects(const platform::Node* parent) {
        std::vector<std::string> out;
        for (std::size_t i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->activeSelf()) out.push_back(parent->child(i)->name());
        return out;
    }
    // The level's effect is a sibling of the image sprite, which is why "Picture" appears in the
    // expected lists beside the effect names.
    static const platform::Node* behindImage(const AdviserAltarViewer& v) { return v.altarImage->spriteImage->node().parent(); }
};

TEST_F(AdviserAltarTest, TheFirstStateShowsEverythingAtOnceWithoutAMessage) {
    auto* v = open();
    ASSERT_NE(v, nullptr);
    // Reading the sent list also empties it: the same call after the tap below finds one request
    // again, not two.
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 102);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 0})")) << "the altar's request carries its type alone";

    receive({});
    EXPECT_EQ(v->altarImage->labelName->text, "智谋祭坛");
    EXPECT_EQ(v->altarImage->labelAttribute->text, "技能能力提升15%");
    EXPECT_EQ(v->altarImage->spriteImage->spriteName, "3301");
    EXPECT_EQ(effects(behindImage(*v)), (std::vector<std::string>{"Picture", "70101"})) << "the level's effect";
    EXPECT_EQ(label(*v, 0), "铜钱:");
    EXPECT_EQ(label(*v, 1), "500");
    EXPECT_EQ(colour(*v, 1), Color_::GetColor(0, 255, 0)) << "800 money covers 500";
    EXPECT_EQ(label(*v, 3), "5/5");
    EXPECT_EQ(colour(*v, 3), Color_::GetColor(0, 255, 0)) << "as much material as needed";
    EXPECT_EQ(v->altarUpgrade->labelLucky->text, "30/100");
    // 30 of 100 luck fills 0.3 of the bar.
    EXPECT_FLOAT_EQ(v->altarUpgrade->sliderExp->rawValue, 0.3f);
    EXPECT_EQ(v->altarUpgrade->buttonUpgrade->labelButtonName->text, "升级");
    EXPECT_TRUE(tips(*v).empty());

    tap(*v->altarUpgrade->buttonUpgrade);
    got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 102);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 1})"));
}

TEST_F(AdviserAltarTest, ResultsShowTheirEffectsAndMessageBeforeTheNewState) {
    auto* v = open();
    ASSERT_NE(v, nullptr);
    receive({});

    // A failure on the same level: the failure effect and the red message, then the state.
    receive({.upgrade = 1, .luck = 45});
    EXPECT_EQ(effects(v->altarImage->tranUpgradeEffect.get()), std::vector<std::string>{"70040"});
    EXPECT_EQ(tips(*v), std::vector<std::string>{"升级失败"});
    // The message and the effects are already there, but the numbers still belong to the previous
    // answer. Checking this before time advances is what tells the delayed path from the immediate
    // one.
    EXPECT_EQ(v->altarUpgrade->labelLucky->text, "30/100") << "drawn after the effects";
    // Long enough for the delayed drawing to have happened.
    app->advance(0.6);
    EXPECT_EQ(v->altarUpgrade->labelLucky->text, "45/100");
    EXPECT_FALSE(v->altarImage->isInit);

    // Another result on that level is drawn at once.
    receive({.upgrade = 1, .luck = 60});
    EXPECT_TRUE(v->altarImage->isInit);
    EXPECT_EQ(v->altarUpgrade->labelLucky->text, "60/100");

    // A success that raises the level: both success effects, the green message, the new level's
    // effect in place of the old one.
    app->advance(2);
    // A new efficiency id together with upgrade 2 stands for a raised level; luck starts again
    // from 0.
    receive({.efficiency = 70102, .upgrade = 2, .luck = 0});
    EXPECT_EQ(effects(v->altarImage->tranUpgradeEffect.get()), std::vector<std::string>{"70039"});
    // Until the delay is over the old level's effect 70101 stays beside the success effect 70041.
    EXPECT_EQ(effects(behindImage(*v)), (std::vector<std::string>{"Picture", "70101", "70041"}));
    auto* message = v->node().getComponentsInChildren<com::varn::manager::MoveUpAlphaTip>().back();
    EXPECT_EQ(message->label->text, "升级成功");
    EXPECT_EQ(message->label->color, Color_::GetColor(0, 255, 0));
    app->advance(0.6);
    EXPECT_EQ(v->altarImage->lastEfficiency(), 70102);
    // The order shows the exchange: 70101 is gone, and 70102 was added after 70041, which is still
    // active.
    EXPECT_EQ(effects(behindImage(*v)), (std::vector<std::string>{"Picture", "70041", "70102"}));
    // The sent list was not read earlier in this test, so the opening's request is still in it;
    // the three results added none.
    EXPECT_TRUE(sent().size() == 1u) << "only the opening's request";
}

TEST_F(AdviserAltarTest, ValuesOutsideTheirRangesShowNothingWrong) {
    auto* v = open();
    ASSERT_NE(v, nullptr);
    // One odd answer and what the screen must show for it: resource name, button caption, whether
    // the caption has its active colour, and the fill of the luck bar.
    struct Case {
        Altar state;
        const char* resource;
        const char* button;
        bool coloured;
        float luck;
    };
    // Unknown resource types (16, 0, -3) and the unknown status 7 give empty texts. The bar stays
    // between 0 and 1: a maximum of 0 gives 0 for 5/0, and 150/100 is cut from 1.5 to 1. Statuses
    // 0 and 2 colour the caption, 1, 3 and 7 grey it.
    const Case cases[] = {
        {{.status = 3, .resourceType = 15}, "符文:", "不可升阶", false, 0.3f},
        {{.status = 2, .resourceType = 16, .num1 = 900}, "", "升阶", true, 0.3f},
        {{.status = 7, .resourceType = 0, .bag = 4}, "", "", false, 0.3f},
        {{.status = 1, .resourceType = -3, .luck = 5, .maxLuck = 0}, "", "不可升级", false, 0.0f},
        {{.efficiency = 0, .luck = 150}, "铜钱:", "升级", true, 1.0f},
    };
    for (const Case& c : cases) {
        receive(c.state);
        // Waits out a possible effect delay, so the checks hold whether the state was drawn at
        // once or later.
        app->advance(0.6);
        EXPECT_EQ(label(*v, 0), c.resource) << c.button;
        EXPECT_EQ(v->altarUpgrade->buttonUpgrade->labelButtonName->text, c.button);
        EXPECT_EQ(v->altarUpgrade->buttonUpgrade->labelButtonName->color,
                  c.coloured ? Color_::GetColor(255, 250, 142) : Color_::GetColor(158, 158, 158));
        EXPECT_FLOAT_EQ(v->altarUpgrade->sliderExp->rawValue, c.luck) << c.button;
    }
    // Still the last case of the table, which kept the default 5 of 5 material.
    EXPECT_EQ(colour(*v, 3), Color_::GetColor(0, 255, 0));
    receive({.num = 6, .bag = 5});
    app->advance(0.6);
    EXPECT_EQ(colour(*v, 3), Color_::GetColor(255, 0, 0)) << "less material than needed";
    // One more than the 800 set in open(), the nearest price that is not covered.
    receive({.num1 = 801});
    app->advance(0.6);
    EXPECT_EQ(colour(*v, 1), Color_::GetColor(255, 0, 0)) << "less money than needed";
}

TEST_F(AdviserAltarTest, TheMinesButtonClosesTheAltarAndOpensTheMines) {
    auto* v = open();
    ASSERT_NE(v, nullptr);
    receive({});
    // Drops the opening's request, so the count below covers the mines alone.
    sent();
    // Called directly instead of through a button press; closing and opening then need a few
    // frames.
    v->OnResource();
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kAdviserAltarViewer), nullptr);
    ASSERT_NE(dynamic_cast<AdviserAltarResourceViewer*>(sm->getSceneViewer(screens::kAdviserAltarResourceViewer)), nullptr);
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 103);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 0, "win": 0, "id": 0})"));
}

}  // namespace
}  // namespace tk::test
