// The bloody battle's checkpoint menu and its fight screen during a replay, drawn by the
// software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "support/Golden.h"
#include "BloodyFixture.h"
#include "DrawnWithRealFonts.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"

namespace tk::test {
namespace {

using namespace platform::render;

class BloodyGoldenTest : public DrawnWithRealFonts<BloodyTest> {
protected:
    void SetUp() override {
        // useUi needs the system that the base set-up provides, so it comes second.
        DrawnWithRealFonts::SetUp();
        app->useUi(*system);
    }
    // Looks only at the last recorded frame, so a text drawn earlier and gone since does not
    // count.
    bool drawn(const char* text) { return recorder.last().find(text) != nullptr; }
};

TEST_F(BloodyGoldenTest, CheckpointMenu) {
    // The three rows cover the three looks of a checkpoint: open with two stars, locked with its
    // condition, and finished with an award waiting.
    auto open = point(301, "黄巾之乱", 2, 3);
    open->setStarLevel(2);
    auto locked = point(302, "董卓进京", 0, 3);
    locked->setCanfight(false);
    locked->setUnlock_desc("通关黄巾之乱开启");
    auto award = point(303, "讨伐董卓", 3, 3);
    award->setHasAward(true);
    award->setStarLevel(3);
    auto m = menu({open, locked, award});
    m->setReciveAllAward(true);
    push(193, m);
    app->stepFrames(3);
    for (const char* text : {"血战", "黄巾之乱", "2/3", "通关黄巾之乱开启", "一键领取", "将星"}) EXPECT_TRUE(drawn(text)) << text;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "bloody_menu.png"), "");
}

TEST_F(BloodyGoldenTest, FightScreenDuringARound) {
    // Set before the screen opens, so the header has to read values that are already there.
    PlayerManager::instance().SetProperty(Property::food, std::int32_t{12000});
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{880});
    enter();
    tap("Pve3Fight/Buttons/Fight");
    app->advance(2.0);
    // The first action kills 101 and ends round one, so -500 and -120 float together. The death of
    // 102 belongs to round two and is not part of this picture.
    fight(record(71, true, {{1, 1000}, {2, 800}}, {{101, 500}, {102, 500}}, {{{101, -500}, {2, -120}}, {{102, -500}}}));
    app->advance(0.7);  // the first clash has ended: its numbers float
    for (const char* text : {"黄巾之乱", "关羽", "张飞", "黄巾前军", "-500", "-120", "12000", "880"})
        EXPECT_TRUE(drawn(text)) << text;
    // compareWithGolden returns an empty text on a match; anything else is printed as the reason
    // for the failure.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "bloody_fight.png"), "");
}

}  // namespace
}  // namespace tk::test
