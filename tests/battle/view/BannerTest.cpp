// The battle screen base: its registration with the loader, the skill-name banners of both
// sides and the flag banners.

#include "battle/view/BattleUiFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "protocol/pve/FightRecord.h"

using namespace view_test;
using platform::Vec3;

namespace {

// Checks banner behaviour by driving the screen or a flag script directly and then reading the
// resulting UI nodes: position, scale, alpha, label text and parent. Time moves only when a test
// advances the fixture's clock, and the advances within a test add up, so each check belongs to
// the summed age of the banner. Both sides' skill banners sit in one list, which means newest()
// must be read right after the call that showed the banner. The flag tests build their own small
// node tree and feed it fight responses, without using the clock.
class BannerTest : public BattleUiTest {
protected:
    SkillPartNameItem* newest() { return screen->banners().back(); }
    static float alpha(SkillPartNameItem* b) { return b->node().getComponent<platform::ui::Panel>()->alpha; }
    static float x(SkillPartNameItem* b) { return b->node().localPosition().x; }
};

}  // namespace

TEST_F(BannerTest, TheScreenRegistersWithTheLoaderAndCachesTheUiOnce) {
    EXPECT_EQ(loader.ui, screen);
    EXPECT_EQ(loader.cached, 1);
    // The assertion ends the test if a pool is missing, so the lookups of 1011 and 1031 below
    // never go through a null pointer.
    for (int id : {1001, 1002, 1011, 1012, 1013, 1021, 1022, 1031}) {
        SCOPED_TRACE(id);
        ASSERT_NE(pools().pool(id), nullptr);
    }
    EXPECT_EQ(pools().pool(1011)->objs.size(), 24u);
    EXPECT_EQ(pools().pool(1031)->objs.size(), 10u);
    // Registration and caching have already happened at this point, so neither depends on Init
    // having run.
    EXPECT_FALSE(screen->initialised());
    screen->Init();
    EXPECT_TRUE(screen->initialised());
}

TEST_F(BannerTest, ABannerSlidesInWaitsFadesAndGoesBackToItsPool) {
    // The last argument picks the side: true hangs the banner under the left anchor.
    screen->ShowSkillPartName("烈火", 0, true);
    SkillPartNameItem* b = newest();
    EXPECT_EQ(b->node().parent(), screen->leftAnchor.get());
    EXPECT_EQ(b->label->text, "烈火");
    EXPECT_EQ(b->PoolId, RoleUIResources::kSkillPartName);
    t.advance(0.12);
    EXPECT_FLOAT_EQ(x(b), 40);
    t.advance(0.45);  // 0.57 s: still waiting
    EXPECT_FLOAT_EQ(alpha(b), 1);
    t.advance(0.3);  // 0.87 s: fading
    EXPECT_LT(alpha(b), 1);
    EXPECT_GT(alpha(b), 0);
    t.advance(0.3);  // past 1.1 s
    EXPECT_TRUE(screen->banners().empty());
    // The banner has left the screen's list, but b can still be read because its node was moved to
    // the pool cache and not destroyed.
    EXPECT_EQ(b->node().parent(), pools().cache());
}

TEST_F(BannerTest, ANewBannerPushesTheOlderOnesOfItsSideOnly) {
    screen->ShowSkillPartName("一", 0, true);
    SkillPartNameItem* first = newest();
    screen->ShowSkillPartName("敌", 0, false);
    SkillPartNameItem* enemy = newest();
    // Lets both banners finish their slide, so that the push below starts from the resting
    // position of 40.
    t.advance(0.3);
    EXPECT_FLOAT_EQ(x(first), 40);
    screen->ShowSkillPartName("二", 0, true);
    SkillPartNameItem* second = newest();
    // No time has passed since the second banner was shown, so the push takes effect at once: 40 +
    // 50 = 90, and the third banner adds another 50 to give 140.
    EXPECT_FLOAT_EQ(x(first), 90);
    EXPECT_EQ(first->node().localScale(), (Vec3{0.7f, 0.7f, 1}));
    EXPECT_FLOAT_EQ(x(enemy), -40);
    EXPECT_EQ(enemy->node().localScale(), (Vec3{1, 1, 1}));
    screen->ShowSkillPartName("三", 0, true);
    EXPECT_FLOAT_EQ(x(first), 140);  // moves again, shrinks once
    EXPECT_EQ(first->node().localScale(), (Vec3{0.7f, 0.7f, 1}));
    // Only the scale is checked here: the second banner was shown and pushed in the same instant,
    // before its slide could run.
    EXPECT_FLOAT_EQ(second->node().localScale().x, 0.7f);
    // The first banner and the enemy's are 0.3 + 0.85 = 1.15 s old, past their 1.1 s life, while
    // the second and third are only 0.85 s old. The list keeps the order of showing, so the second
    // comes first.
    t.advance(0.85);  // 1.15 s: the first two are gone, the newer ones still fade
    auto left = screen->banners();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], second);
}

TEST_F(BannerTest, ShowTypeTwoIsRedEveryOtherWhite) {
    for (uint8_t type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        // Even types go to the left and odd ones to the right, so white is seen on both sides and
        // red is compared with a white banner of its own side.
        screen->ShowSkillPartName("技", type, type % 2 == 0);
        const platform::Color c = newest()->label->color;
        EXPECT_EQ(c, type == 2 ? (platform::Color{1, 0, 0, 1}) : (platform::Color{1, 1, 1, 1}));
    }
}

TEST_F(BannerTest, BannersBeyondThePoolAreMadeAnewAndStayTransparentAfterTheirFade) {
    // The pool holds ten banners. Eleven are requested within 0.2 s, well before the first could
    // finish and return, so the last request finds none free.
    for (int i = 0; i < 11; ++i) {
        screen->ShowSkillPartName("技" + std::to_string(i), 0, true);
        t.advance(0.02);
    }
    SkillPartNameItem* extra = newest();
    // A pool id of 0 marks a banner that belongs to no pool.
    EXPECT_EQ(extra->PoolId, 0);
    // Taken before the fade so that the assertion below can stop the test before extra is read,
    // should the node be gone.
    platform::NodeRef extraNode = &extra->node();
    t.advance(1.3);
    EXPECT_TRUE(screen->banners().empty());
    ASSERT_TRUE(extraNode);  // not pooled: it stays where it is, faded out
    EXPECT_TRUE(extraNode->activeInHierarchy());
    EXPECT_FLOAT_EQ(alpha(extra), 0);
    // The ten pooled banners have all been handed back, although the eleventh was left on the
    // screen.
    for (const auto& o : pools().pool(1031)->objs) EXPECT_FALSE(o.active);
}

namespace {

// Builds a flag script with one label and two sprites per side under the fixture's UI root. The
// nodes own the components, so the raw label pointers are valid only while that tree lives.
class FlagBannerTest : public BattleUiTest {
protected:
    FightBannerScript* flags = nullptr;
    platform::ui::Label* player = nullptr;
    platform::ui::Label* enemy = nullptr;

    void SetUp() override {
        // Must run first, because the tree below hangs under uiRoot, which the base fixture
        // provides.
        BattleUiTest::SetUp();
        platform::Node& n = uiRoot->createChild("Flags");
        flags = &n.addComponent<FightBannerScript>();
        auto label = [&](const char* name) {
            platform::Node& c = n.createChild(name);
            // Everything starts hidden, so a node found active later was activated by Response.
            c.setActive(false);
            return &c.addComponent<platform::ui::Label>();
        };
        auto sprite = [&](const char* name) {
            platform::Node& c = n.createChild(name);
            c.setActive(false);
            auto& s = c.addComponent<platform::ui::Sprite>();
            // A starting name that is no flag number: a sprite shown without being given its flag
            // would read "blank" in look().
            s.spriteName = "blank";
            return platform::ComponentRef<platform::ui::Sprite>(&s);
        };
        flags->labelBannerPlayer = player = label("Player");
        flags->labelBannerEnemy = enemy = label("Enemy");
        flags->spritePlayer = {sprite("P0"), sprite("P1")};
        flags->spriteEnemy = {sprite("E0"), sprite("E1")};
    }
    // Folds visibility and sprite name into one string, so a hidden sprite reads "hidden" whatever
    // name it still carries.
    static std::string look(const platform::ComponentRef<platform::ui::Sprite>& s) {
        return s->node().activeSelf() ? s->spriteName : "hidden";
    }
    // Sets the names only; both flag lists stay unset until a test adds them.
    std::shared_ptr<com::varn::messages::PlayerFightResponse> fight() {
        auto r = std::make_shared<com::varn::messages::PlayerFightResponse>();
        r->setAttackerName("曹操");
        r->setTargetName("刘备");
        return r;
    }
};

}  // namespace

TEST_F(FlagBannerTest, EachSideShowsItsNameInitialAndTheFlagsItHas) {
    auto r = fight();
    // A list position selects the sprite and a 0 leaves that sprite hidden: {5, 0} shows "5" on
    // the first, {0, 8} shows "8" on the second.
    r->setAttacker_banner(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{5, 0}));
    r->setTarget_banner(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 8}));
    flags->Response(r);
    EXPECT_TRUE(player->node().activeSelf());
    EXPECT_EQ(player->text, "曹");
    EXPECT_EQ(look(flags->spritePlayer[0]), "5");
    EXPECT_EQ(look(flags->spritePlayer[1]), "hidden");
    // The enemy's initial is written even while its label stays hidden.
    EXPECT_EQ(enemy->text, "刘");
    EXPECT_FALSE(enemy->node().activeSelf());  // shown only with the first enemy flag
    EXPECT_EQ(look(flags->spriteEnemy[0]), "hidden");
    EXPECT_EQ(look(flags->spriteEnemy[1]), "8");

    r->setTarget_banner(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{3}));
    flags->Response(r);
    EXPECT_TRUE(enemy->node().activeSelf());
    EXPECT_EQ(look(flags->spriteEnemy[0]), "3");
}

TEST_F(FlagBannerTest, MissingListsShortListsAndEmptyNamesAreSafe) {
    flags->Response(fight());
    // Without a list the player's side is skipped altogether: the label stays hidden and empty
    // although the attacker has a name.
    EXPECT_FALSE(player->node().activeSelf());
    EXPECT_EQ(player->text, "");
    EXPECT_EQ(look(flags->spritePlayer[0]), "hidden");
    EXPECT_EQ(look(flags->spriteEnemy[0]), "hidden");

    auto r = std::make_shared<com::varn::messages::PlayerFightResponse>();
    r->setAttacker_banner(std::make_shared<std::vector<int32_t>>());
    r->setTarget_banner(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{9}));
    flags->Response(r);
    // An empty list is not a missing one: the player's label is shown as soon as a list is
    // present, even with no flag in it. The text is empty because this response has no names.
    EXPECT_TRUE(player->node().activeSelf());
    EXPECT_EQ(player->text, "");
    EXPECT_EQ(look(flags->spriteEnemy[0]), "9");
    EXPECT_EQ(look(flags->spriteEnemy[1]), "hidden");
    // Passes if the call returns; a null response must not be dereferenced.
    flags->Response(nullptr);
}
