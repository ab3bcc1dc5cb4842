// The plunder entrance with a banner, resources and log, and a target's map with free, held and
// empty points, drawn by the software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead
// of comparing.

#include "PlunderFixture.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "pvp/plunder/PlunderEntrance.h"
#include "pvp/plunder/PlunderMap.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

// Draws with real fonts instead of the base fixture's glyph measures, so that the pictures show
// readable text.
class PlunderGoldenTest : public PlunderTest {
protected:
    // The fonts are opened before the base set-up, which has to find them ready when it asks for
    // glyphs(). If opening fails, the assertion returns at once and the base set-up is not run.
    // The clear colour and the height need the app, so they come last.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        PlunderTest::SetUp();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        // Fixes the height the layout is scaled to, on which every position in the pictures
        // depends.
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    // Handed out by reference, so the library is a member and lives as long as the fixture.
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(PlunderGoldenTest, TheEntranceAndATargetsMap) {
    setProperty(Property::plunder_score, 150);
    auto b = std::make_shared<plunder_msg::BannerResponse>();
    b->setBanner_icon(1);
    b->setBanner_flag("林");
    b->setBanner_name("青龙旗");
    b->setTrait(3);
    b->setUpgrade_score(100);
    // A copy of the first banner: icon and score are then changed without touching b, while flag,
    // name and trait stay the same.
    auto next = std::make_shared<plunder_msg::BannerResponse>(*b);
    next->setBanner_icon(2);
    next->setUpgrade_score(300);
    auto e = std::make_shared<plunder_msg::NewPlunderResponse>();
    e->setBanner(b);
    e->setNext_banner(next);
    e->setMoney(1200);
    e->setFood(800);
    e->setGeneral_soul(12);
    e->setSlogan("来者何人");
    e->setPlunder_log(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"关羽掠夺了你的洛阳", "你掠夺了张辽的襄阳"}));
    receive(188, e);
    app->advance(1.0);
    // The score is shown uncapped, as 150/100, and an amount below ten thousand is written in
    // full.
    for (const char* shown : {"青龙旗", "150/100", "来者何人", "+1200"})
        EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PLUNDER_GOLDEN_DIR) / "entrance.png"), "");

    auto t = std::make_shared<plunder_msg::NewPlunderPlayerResponse>();
    t->setUser_id(30001);
    t->setName("S1\xE2\x80\xA2关羽");
    t->setFighting(12800);
    t->setLevel(32);
    t->setBanner_icon(2);
    auto points = std::make_shared<std::vector<std::shared_ptr<plunder_msg::WorldCollectResponse>>>();
    // Each entry is id, money and holder: points 1 and 4 are free with money, 2 has nothing, and 3
    // is held. The first entry names its type so that the bare braces after it are built as the
    // same one.
    for (auto [id, money, holder] : {std::tuple{1, 1500, 0}, {2, 0, 0}, {3, 0, 10001}, {4, 40, 0}}) {
        auto p = std::make_shared<plunder_msg::WorldCollectResponse>();
        p->setMapID(id);
        p->setMoney(money);
        p->setUser_id(holder);
        if (holder) p->setBanner_name("林");
        p->setOutput_type(1);
        points->push_back(p);
    }
    t->setDungeonPlunder(points);
    // The map opens while the entrance is still there, so the second picture depends on the first
    // half of the test.
    receive(190, t);
    app->advance(1.0);
    for (const char* shown : {"S1\xE2\x80\xA2关羽", "12800", "等级:32", "林"})
        EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PLUNDER_GOLDEN_DIR) / "target.png"), "");
}

}  // namespace
}  // namespace tk::test
