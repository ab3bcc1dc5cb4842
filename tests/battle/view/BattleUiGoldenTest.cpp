// Role bars with floating numbers, a defence popup and a skill-name banner over a
// battlefield, drawn through the SDL backend and compared with their golden picture.
// TK_UPDATE_GOLDEN=1 writes the picture.

#include <filesystem>

#include "battle/view/BattleUiFixture.h"
#include "platform/render/FontLibrary.h"
#include "platform/world/Animation.h"
#include "platform/world/Renderer3D.h"
#include "platform/world/WorldView.h"
#include "support/Golden.h"

using namespace view_test;
using platform::Vec3;

namespace {

// Swaps the base fixture's fixed text measurer for real fonts and adds a scene pass that draws the
// 3D world, since the picture needs real glyphs and figures.
class BattleUiGolden : public BattleUiTest {
protected:
    platform::render::FontLibrary fonts;
    std::unique_ptr<platform::world::WorldView> world;

    void SetUp() override {
        BattleUiTest::SetUp();
        std::string error;
        // A failed assertion ends the set-up here and the test body is skipped, but TearDown still
        // runs. World is null then, which its reset accepts.
        ASSERT_TRUE(fonts.open(&error)) << error;
        // The base's UI system is destroyed first; assigning directly would construct the second
        // one while the first still exists.
        ui.reset();
        ui = std::make_unique<platform::ui::UISystem>(t.app(), renderer, fonts, atlases);
        world = std::make_unique<platform::world::WorldView>(t.scene());
        ui->addScenePass([this](platform::render::DrawList& list) { world->fill(list); });
        t.app().setClearColor({0.36f, 0.42f, 0.3f, 1});
        camera->setPixelSize(1280, 800);
        camera->fieldOfView = 40;
        camera->node().setPosition({0, 7, -13});
        camera->node().setEulerAngles({25, 0, 0});
        t.step();
    }
    void TearDown() override {
        // The scene pass held by the UI system draws through world, so the system has to go before
        // it.
        ui.reset();
        world.reset();
        BattleUiTest::TearDown();
    }

    actors_test::Role3D figure(const std::string& name, Vec3 at, int hp, int dander, uint8_t team) {
        auto r = fieldRole(name, at, hp, 1000, dander, team);
        // Opposite quarter turns make the two teams face each other along the x axis.
        r.root->setEulerAngles({0, team == 1 ? 90.0f : -90.0f, 0});
        r.anim->AddClip(std::make_shared<platform::world::AnimationClip>("0", 1.2f, platform::world::WrapMode::Loop));
        r.anim->defaultClip = std::string(1, '0');
        return r;
    }
};

}  // namespace

TEST_F(BattleUiGolden, BarsNumbersAndABannerOverTheField) {
    auto a0 = figure("A0", {-2, 0, -1.5f}, 800, 100, 1);
    auto a1 = figure("A1", {-4, 0, 1.5f}, 450, 30, 1);
    auto d0 = figure("D0", {2.5f, 0, 0}, 1000, 60, 2);
    attachBar(a0);
    attachBar(a1);
    // The team must be passed here: the default of 1 would take the bar from the first team's
    // pool.
    attachBar(d0, 2);
    t.step();
    a1.data->setChangeHp(120, 0, 0, 0, false);      // a heal
    d0.data->setChangeHp(-380, 1, 1, 35, false);    // a critical hit blocked in part
    a0.data->setChangeHp(-60, 0, 0, 0, false);
    a0.data->ChangeSkillDander(-20);
    screen->ShowSkillPartName("烈火燎原", 2, true);
    t.advance(0.3);
    // Three HP changes and one dander change make four floating numbers; only the partly blocked
    // hit adds a defence popup.
    EXPECT_EQ(shown<BloodUI>().size(), 4u);
    EXPECT_EQ(shown<DefenseTypeUI>().size(), 1u);
    EXPECT_EQ(screen->banners().size(), 1u);
    EXPECT_EQ(tk::test::compareWithGolden(t.app(), std::filesystem::path(TK_VIEW_GOLDEN_DIR) / "bars_and_banner.png"), "");
}
