// Role bars, floating numbers and defence popups over real roles: the reports come from the
// actors' own hp, dander and defence calls.

#include <climits>

#include "battle/model/TempleteManager.h"
#include "battle/view/BattleUiFixture.h"
#include "data/tables/KWConfigures.h"
#include "protocol/battle/FightDefinition.h"
#include "support/ConfigFetches.h"
#include "framework/Utils.h"
#include "framework/widgets/UISliderBlock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/world/FollowTarget.h"

using namespace view_test;
using platform::Node;

namespace {

class RoleBarTest : public BattleUiTest {
protected:
    actors_test::Role3D role;
    RoleCoreUI* bar = nullptr;

    void SetUp() override {
        BattleUiTest::SetUp();
        role = fieldRole("Zhao", {0, 0, 0}, 500, 1000, 40);
        bar = attachBar(role);
        ASSERT_NE(bar, nullptr);
    }

    float hp() const { return bar->sliderHp->value(); }
    float dander() const { return bar->sliderDander->value(); }
    bool markShown() const { return bar->tweenDamageType->node().activeSelf(); }
    static std::string text(BloodUI* b) { return b->label->text; }
    // A number without an effect sprite counts as one whose effect is hidden.
    static bool effectShown(BloodUI* b) { return b->spriteEffect && b->spriteEffect->node().activeSelf(); }
};

}  // namespace

TEST_F(RoleBarTest, AttachingShowsTheRolesVitalsAndFollowsItsAnchor) {
    // The role's 500 of 1000 hp gives 0.5, and its 40 dander gives 0.4 because dander is measured
    // against 100.
    EXPECT_FLOAT_EQ(hp(), 0.5f);
    EXPECT_FLOAT_EQ(bar->sliderBlock->Value(), 0.5f);
    EXPECT_FLOAT_EQ(dander(), 0.4f);
    EXPECT_EQ(bar->sliderBlock->BlockSize(), com::varn::manager::Utils::GetSliderHpBlockSize(1000));
    auto* follow = bar->node().getComponent<platform::world::FollowTarget>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->target.get(), bar->Target.get());
    EXPECT_EQ(follow->gameCamera.get(), camera);
    EXPECT_EQ(follow->uiSystem, ui.get());
    // Attaching sets the bars without reporting a change, so no number may rise.
    EXPECT_TRUE(shown<BloodUI>().empty());
}

TEST_F(RoleBarTest, AReportWithoutChangeSetsBothBarsAndPlaysTheMarkWithoutANumber) {
    // The change is 0, so only the damage type, 4, brings up the mark; hp stays at 500 of 1000 and
    // both bars stay at 0.5.
    bar->UpdateHp(500, 1000, 0, 4, false, 0, 0, false);
    EXPECT_FLOAT_EQ(hp(), 0.5f);
    EXPECT_FLOAT_EQ(bar->sliderBlock->Value(), 0.5f);
    EXPECT_TRUE(markShown());
    EXPECT_EQ(bar->spriteDamageType->spriteName, "1200372");
    EXPECT_TRUE(shown<BloodUI>().empty());
    t.advance(0.7);
    EXPECT_FALSE(markShown());  // the mark's tween group ended
}

TEST_F(RoleBarTest, AHitSlidesTheHpBarAndRaisesANumberThatGoesBackToItsPool) {
    // 500 - 100 leaves 400 of 1000. HpProgress and the block slider take 0.4 at once, while the hp
    // slider still has to slide there from 0.5.
    role.data->setChangeHp(-100, 0, 0, 0, false);
    EXPECT_FLOAT_EQ(bar->HpProgress, 0.4f);
    EXPECT_FLOAT_EQ(bar->sliderBlock->Value(), 0.4f);
    EXPECT_FALSE(markShown());
    auto numbers = shown<BloodUI>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(text(numbers[0]), "-100");
    EXPECT_FALSE(effectShown(numbers[0]));
    EXPECT_EQ(numbers[0]->PoolId, RoleUIResources::kBlood0);
    // At 0.2 s the slide must be under way, strictly between the old and the new value; at 0.45 s
    // it has arrived, with the number still on screen.
    t.advance(0.2);
    EXPECT_LT(hp(), 0.5f);
    EXPECT_GT(hp(), 0.4f);
    t.advance(0.25);
    EXPECT_FLOAT_EQ(hp(), 0.4f);
    EXPECT_EQ(shown<BloodUI>().size(), 1u);
    t.advance(0.4);  // past 0.8 s
    EXPECT_TRUE(shown<BloodUI>().empty());
    // The number is parked under the pool's cache node rather than destroyed, which is why the
    // pointer taken earlier can still be read here.
    EXPECT_EQ(numbers[0]->node().parent(), pools().cache());
}

TEST_F(RoleBarTest, NumbersTakeThePoolAndTextOfTheirSignAndDamageType) {
    struct Case {
        int change;
        uint8_t damageType;
        int pool;
        const char* text;
        const char* effect;  // the effect sprite shown, "" hidden, null left as it was
    } cases[] = {
        {250, 3, RoleUIResources::kBlood0, "lpsn", ""},  // healing: type 8, whatever the hit's type
        {-37, 0, RoleUIResources::kBlood0, "-37", ""},
        {-5, 2, RoleUIResources::kBlood1, "-5", "1200366"},
        {-12, 1, RoleUIResources::kBlood1, "-12", "1200371"},
        {-37, 6, RoleUIResources::kBlood1, "YDH", nullptr},
        {-40, 5, RoleUIResources::kBlood1, "yea", nullptr},
        {-3, 7, RoleUIResources::kBlood1, "MQ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bar->UpdateHp(500, 1000, c.change, c.damageType, true, 0, 0, false);
        auto numbers = shown<BloodUI>();
        ASSERT_FALSE(numbers.empty());
        // The 0.9 s at the end of each round outlasts a number's life, so the last one shown
        // belongs to this case.
        BloodUI* n = numbers.back();
        EXPECT_EQ(n->PoolId, c.pool);
        EXPECT_EQ(text(n), c.text);
        // A null effect skips the check: for types 5, 6 and 7 the table makes no claim about the
        // effect sprite.
        if (c.effect) {
            EXPECT_EQ(effectShown(n), *c.effect != 0);
            if (*c.effect) {
                EXPECT_EQ(n->spriteEffect->spriteName, c.effect);
            }
        }
        t.advance(0.9);
    }
    // Only damage types 1 and 4 play the mark.
    bar->UpdateHp(500, 1000, -5, 2, true, 0, 0, false);
    // The mark from the type 1 case has ended by now, since each round ran 0.9 s and the mark
    // lasts less than 0.7 s. Type 2 shows an effect on its number but must not start the mark
    // again.
    EXPECT_FALSE(markShown());
    bar->UpdateHp(500, 1000, -5, 1, true, 0, 0, false);
    EXPECT_TRUE(markShown());
    EXPECT_EQ(bar->spriteDamageType->spriteName, "1200371");
}

// The letters depend on the type. With type 6, -37 becomes Y for minus, then D and H, counting
// digits from A as 0; type 8 counts them from n, so 250 is l for plus followed by p, s, n. Zero
// has no sign. INT_MIN is included because its magnitude, 2147483648, does not fit in an int, so
// simply negating the value would overflow.
TEST(BloodUIText, EncodesSignAndDigitsInTheLettersOfEachType) {
    struct Case {
        int value;
        int type;  // -1: a dander number
        const char* text;
    } cases[] = {
        {1, 0, "+1"},     {0, 0, "0"},        {-9, 4, "-9"},      {30, 11, "+30"},  {-30, 12, "-30"},
        {250, 8, "lpsn"}, {-250, 8, "mpsn"},  {19, 5, "xbj"},     {19, 10, "xbj"},  {-37, 6, "YDH"},
        {37, 9, "XDH"},   {105, 7, "LONS"},   {-20, -1, "yca"},   {7, -1, "xh"},
        {INT_MIN, 6, "YCBEHEIDGEI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The -1 marker is tested before the cast; as a uint8_t it would turn into 255 and pass
        // for a damage type.
        EXPECT_EQ(c.type < 0 ? BloodUI::DanderText(c.value) : BloodUI::DamageText(c.value, static_cast<uint8_t>(c.type)),
                  c.text);
    }
}

TEST_F(RoleBarTest, WhenThePoolIsExhaustedANewNumberIsMadeAndDestroyedAfterItsTime) {
    // No time passes between the calls, so none of the pool's 12 numbers can come back before the
    // thirteenth is asked for.
    for (int i = 0; i < 12; ++i) bar->UpdateHp(500, 1000, -1, 2, true, 0, 0, false);
    bar->UpdateHp(500, 1000, -1, 2, true, 0, 0, false);
    auto numbers = shown<BloodUI>();
    ASSERT_EQ(numbers.size(), 13u);
    BloodUI* extra = numbers.back();
    // A PoolId of 0 tells a number made outside the pools from a pooled one, and decides whether
    // it is destroyed or handed back at its end.
    EXPECT_EQ(extra->PoolId, 0);
    // The reference is taken while the node lives, because the extra pointer must not be used once
    // the number is destroyed; the reference then tests as false.
    platform::NodeRef extraNode = &extra->node();
    t.advance(0.9);
    EXPECT_TRUE(shown<BloodUI>().empty());
    EXPECT_FALSE(extraNode);
    const auto* pool = pools().pool(RoleUIResources::kBlood1);
    ASSERT_NE(pool, nullptr);
    // The thirteenth number does not enlarge the pool: its 12 objects remain, all free again.
    EXPECT_EQ(pool->objs.size(), 12u);
    for (const auto& o : pool->objs) EXPECT_FALSE(o.active);
}

TEST_F(RoleBarTest, DanderFillsToAHundredAndLightsTheFullMarkAboveNinetyNine) {
    // The full mark lights at once, while the slider needs its slide from 0.4 before it reads 1.
    role.data->Dander(100);
    EXPECT_TRUE(bar->danderFull->activeSelf());
    t.advance(0.45);
    EXPECT_FLOAT_EQ(dander(), 1.0f);
    bar->UpdateDander(100, 100, 0, true);
    EXPECT_FLOAT_EQ(dander(), 1.0f);
    bar->UpdateDander(99, 100, 0, true);
    EXPECT_FALSE(bar->danderFull->activeSelf());
    EXPECT_FLOAT_EQ(dander(), 0.99f);
    // 150 of 200 would be 0.75 if the maximum counted. The bar is full instead, because dander is
    // measured against 100 and stops at 1.
    bar->UpdateDander(150, 200, 0, true);
    EXPECT_TRUE(bar->danderFull->activeSelf());
    EXPECT_FLOAT_EQ(dander(), 1.0f);
    // A change on a shown bar slides.
    role.data->Dander(20);
    // After one step the slider must still be above 0.2, which shows that the role's own change
    // slides instead of jumping as the direct calls above do.
    t.step();
    EXPECT_GT(dander(), 0.2f);
    t.advance(0.45);
    EXPECT_FLOAT_EQ(dander(), 0.2f);
}

TEST_F(RoleBarTest, SkillDanderRaisesADanderNumberOfItsSign) {
    role.data->ChangeSkillDander(-20);
    role.data->ChangeSkillDander(15);
    // A change of 0 raises nothing, so only the two numbers before it are counted.
    bar->UpdateSkillDander(0);
    auto numbers = shown<BloodUI>();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->PoolId, RoleUIResources::kDander1);
    EXPECT_EQ(text(numbers[0]), "yca");
    EXPECT_EQ(numbers[1]->PoolId, RoleUIResources::kDander0);
    EXPECT_EQ(text(numbers[1]), "xbf");
}

TEST_F(RoleBarTest, DefencePopupsAreMadeAnewAndGoAfterTheirTime) {
    // One hit carries both an hp loss of 10 and a defence of type 1 with value 35; the popup's
    // label takes the 35.
    role.data->setChangeHp(-10, 0, 1, 35, false);  // defence type 1 rides on the hit
    role.data->UpdateDefense(3, 0, 0);
    role.data->UpdateDefense(7, 9, 0);
    auto popups = shown<DefenseTypeUI>();
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[0]->sprite->spriteName, "300103");
    EXPECT_EQ(popups[0]->label->text, "35");
    EXPECT_EQ(popups[1]->sprite->spriteName, "300100");
    EXPECT_EQ(popups[1]->label->text, "");
    EXPECT_EQ(popups[2]->sprite->spriteName, "");  // an unknown type keeps the template's look
    EXPECT_EQ(popups[2]->label->text, "0");
    t.advance(1.1);
    // The popups outlive the blood numbers: they are still up at 1.1 s and gone by 1.3 s.
    EXPECT_EQ(shown<DefenseTypeUI>().size(), 3u);
    t.advance(0.2);
    EXPECT_TRUE(shown<DefenseTypeUI>().empty());
}

TEST_F(RoleBarTest, HiddenForGoodStaysHiddenUntilTheBarIsAttachedAgain) {
    bar->HideHpMpBar();
    EXPECT_FALSE(bar->barRoot->activeSelf());
    bar->ShowHpMpBar();
    EXPECT_TRUE(bar->barRoot->activeSelf());
    // This hide is a latch that ShowHpMpBar does not lift, unlike HideHpMpBar above; only a new
    // attachment clears it.
    bar->HideHpMpAllways();
    bar->ShowHpMpBar();
    EXPECT_FALSE(bar->barRoot->activeSelf());
    // The role lets go of the bar before the bar returns to its pool, so that no report reaches a
    // bar that is not in use.
    role.data->UIListener(nullptr);
    pools().Free(RoleUIResources::kRoleUI0, &bar->node());
    RoleCoreUI* again = attachBar(role);
    EXPECT_EQ(again, bar);  // the same pooled bar
    EXPECT_TRUE(bar->barRoot->activeSelf());
}

// With a maximum of 0 the ratio 10 / 0 has no value, so the bar must settle on 0 rather than
// divide.
TEST_F(RoleBarTest, AnHpMaximumOfZeroShowsAnEmptyBar) {
    bar->UpdateHp(10, 0, 0, 0, false, 0, 0, false);
    EXPECT_FLOAT_EQ(bar->HpProgress, 0.0f);
    EXPECT_FLOAT_EQ(hp(), 0.0f);
}

// A hit's numbers take two neighbouring colours of the fight colour table by their damage type.
TEST(BloodColours, TheDamageTypeChoosesTwoNeighbouringColoursOfTheFightTable) {
    // Both managers are process-wide, so they are emptied before the test and again after it, to
    // keep this made-up table from other tests.
    com::oru::manager::TempleteManager::Instance().reset();
    auto& configs = com::oru::manager::KWConfigures::Instance();
    configs.reset();
    // Colour i of the table has i as its red component.
    tk::test::ConfigFetches fetches([](std::string_view, std::string_view) -> std::optional<std::shared_ptr<protocol::TBase>> {
        auto def = std::make_shared<com::oru::message::FightDataDefinition>();
        auto colors = nlohmann::json::array();
        // Sixteen entries are the least that work here: type 8 reads colours 14 and 15.
        for (int i = 0; i < 16; ++i) colors.push_back({{"red", i}, {"green", 0}, {"blue", 0}, {"alpha", 255}});
        def->fromJson(nlohmann::json{{"colors", colors}});
        return def;
    });
    ASSERT_TRUE(configs.Regist<com::oru::message::FightDataDefinition>());
    const struct {
        int damageType;
        int top;
    } cases[] = {{5, 6}, {10, 6}, {6, 8}, {9, 8}, {7, 10}, {8, 14}, {0, 12}, {1, 12}, {4, 12}, {11, 12}, {255, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damageType);
        platform::Color top, down;
        RoleCoreUI::GetBloodColor(static_cast<std::uint8_t>(c.damageType), top, down);
        // Color holds its components as fractions of 1, so multiplying by 255 brings back the
        // index written into the red component.
        EXPECT_NEAR(top.r * 255, c.top, 1e-3);
        EXPECT_NEAR(down.r * 255, c.top + 1, 1e-3);
    }
    com::oru::manager::TempleteManager::Instance().reset();
    configs.reset();
}
