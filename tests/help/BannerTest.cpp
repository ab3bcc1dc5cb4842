// The advance-notice banner of the main HUD over the built-in "TellInAdvanceList": which row the
// player's level, dungeon and guide progress choose, redrawn only for a new row, the preview
// dialog it opens, and the fly-in after the first dialog of the run.

#include "HelpFixture.h"

namespace tk::test {
namespace {

using com::varn::help::TellInAdvanceDialog;
using com::varn::help::TellInAdvanceScript;

// Checks which preview row the HUD banner picks from three inputs: level, dungeon and last guide.
// The set-up loads the row table before the HUD opens and keeps pointers to the HUD and its
// banner; progress() then changes the inputs and steps a frame so that the banner can follow, and
// shows() reads the result back. The dialog tests go on from there with taps and timed waits,
// because the fly-in and the filling of a bare dialog take time.
class BannerTest : public HelpTest {
protected:
    void SetUp() override {
        HelpTest::SetUp();
        ASSERT_TRUE(com::oru::manager::TellInAdvanceManger::Instance().LoadData());
        hud = openMain();
        ASSERT_NE(hud, nullptr);
        banner = hud->tellScript->getComponent<TellInAdvanceScript>();
        ASSERT_NE(banner, nullptr);
    }
    // All three inputs are in place before the frame is stepped, so the banner is judged on the
    // complete set.
    void progress(int level, int dungeon, int guide) {
        GameCache::lastestGuideId = guide;
        set(Property::dungeon_general_id, std::int32_t{dungeon});
        set(Property::playerLevel, std::int32_t{level});
        app->stepFrames(1);
    }
    // The feature the banner shows, or "" when its body is hidden.
    std::string shows() const { return banner->offset->activeSelf() ? banner->nameLabel->text : std::string{}; }

    MainUI* hud = nullptr;
    TellInAdvanceScript* banner = nullptr;
};

TEST_F(BannerTest, TheLastRowThePlayerHasReachedIsShownUntilTheTablesEnd) {
    struct Case {
        int level, dungeon, guide;
        const char* shows;
    };
    // Rows: 酒馆招募 (1, 1, 1), 英雄副本 (3, 1, 1), 过关斩将 (10, 3, 1), 血战 (15, 5, 1); none from level 20.
    for (const Case& c : {Case{1, 1, 1, "酒馆招募"}, Case{9, 1, 1, "英雄副本"}, Case{10, 1, 1, "英雄副本"},
                          Case{10, 3, 1, "过关斩将"}, Case{19, 5, 1, "血战"}, Case{20, 5, 1, ""},
                          Case{5, 0, 1, ""}, Case{5, 1, 0, ""}, Case{12, 3, 1, "过关斩将"}}) {
        // One banner goes through the cases in turn, also from hidden back to shown. Each
        // condition of a row must hold: 10, 1, 1 has the level for 过关斩将 but not its dungeon 3, so
        // 英雄副本 stays, and 5, 1, 0 misses the guide step that all rows ask for.
        progress(c.level, c.dungeon, c.guide);
        EXPECT_EQ(shows(), c.shows) << c.level << " " << c.dungeon << " " << c.guide;
    }
}

TEST_F(BannerTest, TheBannerIsRedrawnOnlyForANewRow) {
    progress(3, 1, 1);
    ASSERT_EQ(shows(), "英雄副本");
    EXPECT_EQ(banner->simpelIcon->spriteName, "322");
    // The row shown starts at level 3, but its text names level 10, where the next row begins.
    EXPECT_EQ(banner->requirementLabel->text, "主公10级开启");
    // A marker that a redraw would overwrite. Level 4 chooses the same row, so the marker
    // survives; 10, 3, 1 chooses another and replaces it.
    banner->nameLabel->setText("改动");
    progress(4, 1, 1);
    EXPECT_EQ(shows(), "改动") << "the same row is not handed again";
    progress(10, 3, 1);
    EXPECT_EQ(shows(), "过关斩将");
}

TEST_F(BannerTest, TouchingTheBannerOpensThePreviewAndTheFirstCloseFliesItIn) {
    progress(3, 1, 1);
    tap("ConquerMap/MainUI/TellInAdvance/Offset/Back");
    auto* d = shown<TellInAdvanceDialog>(screens::kTellInAdvanceDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nameLabel->text, "英雄副本");
    EXPECT_EQ(d->shortDescLabel->text, "挑战英雄，获取武将碎片");
    // Twelve bytes are four Chinese characters of three bytes each in UTF-8, so only the leading
    // feature name is compared.
    EXPECT_EQ(d->nextDescLabel->text.substr(0, 12), "英雄副本");
    EXPECT_EQ(d->simpelIcon->spriteName, "322");
    EXPECT_FALSE(d->textureIcon->node().activeSelf());

    ASSERT_EQ(app->tap("UI Root/TellInAdvanceDialog/BtnBack"), "");
    // A single frame closes the dialog but leaves the fly-in waiting, so the start values 600 and
    // 1.3 can still be read.
    app->stepFrames(1);
    EXPECT_EQ(shown<TellInAdvanceDialog>(screens::kTellInAdvanceDialog), nullptr);
    platform::Node& body = *banner->offset;
    EXPECT_EQ(body.localPosition().x, 600);
    EXPECT_FLOAT_EQ(body.localScale().x, 1.3f) << "the fly-in waits 0.2 s";
    app->advance(0.7);
    EXPECT_NEAR(body.localPosition().x, 0, 0.01);
    EXPECT_NEAR(body.localScale().x, 1, 0.001);

    // Later dialogs close without it.
    tap("ConquerMap/MainUI/TellInAdvance/Offset/Back");
    ASSERT_NE(shown<TellInAdvanceDialog>(screens::kTellInAdvanceDialog), nullptr);
    tap("TellInAdvanceDialog/BtnBack");
    // A second fly-in would have put the body back at its start of 600.
    EXPECT_EQ(body.localPosition().x, 0);
}

TEST_F(BannerTest, AHiddenBannerOpensNothingAndABareDialogTakesTheCurrentRow) {
    progress(25, 5, 1);
    ASSERT_EQ(shows(), "");
    // Called directly instead of by a tap, so the handler itself has to refuse while no row is
    // shown.
    banner->OnOpen();
    app->stepFrames(2);
    EXPECT_EQ(shown<TellInAdvanceDialog>(screens::kTellInAdvanceDialog), nullptr);

    progress(1, 1, 1);
    // Opened without a row handed to it, so the name is blank and the icon transparent until the
    // dialog falls back on the current row, which has happened by 0.6 s.
    auto* d = open<TellInAdvanceDialog>(screens::kTellInAdvanceDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nameLabel->text, "");
    EXPECT_FLOAT_EQ(d->simpelIcon->alpha(), 0);
    app->advance(0.6);
    EXPECT_EQ(d->nameLabel->text, "酒馆招募");
    EXPECT_FLOAT_EQ(d->simpelIcon->alpha(), 1);
}

}  // namespace
}  // namespace tk::test
