// The officer arena with a country's seats and the player's own seat marked, drawn by the
// software renderer. TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "AffairsFixture.h"

#include <filesystem>

#include "country/affairs/OfficerArena.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "protocol/country/ClanRanking.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;

class OfficerArenaGoldenTest : public AffairsTest {
protected:
    // The fonts are opened before the base set-up, so text measured through glyphs() while the app
    // is built finds them ready. A failed open stops the set-up there with its error. The clear
    // colour and the UI root height are then fixed, since both affect the picture.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        AffairsTest::SetUp();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    // Replaces the fixture's glyph measurer with the font library, so text is laid out with real
    // font metrics.
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(OfficerArenaGoldenTest, TheArenaWithSeatsAndTheOwnSeatMarked) {
    // The third value is the seat held: 4 is the fourth row below, where the marker belongs.
    player(9, 1, 4);
    auto list = std::make_shared<msg::ClanRankingListResponse>();
    list->setClan_id(1);
    list->setAward_msg("你的官职：将军，每日俸禄2000铜钱");
    auto seats = std::make_shared<std::vector<std::shared_ptr<msg::ClanRankingResponse>>>();
    const std::pair<const char*, const char*> rows[] = {{"丞相", "荀彧"}, {"太尉", "夏侯惇"}, {"司徒", ""},
                                                        {"将军", "曹仁"}, {"校尉", ""}, {"侍郎", "许褚"}};
    int id = 1;
    for (const auto& [name, holderName] : rows) {
        auto s = std::make_shared<msg::ClanRankingResponse>();
        // The id is increased before the image is derived from it, so seat 1 uses image 502 and
        // seat 6 uses 507.
        s->setClan_ranking_id(id++);
        s->setName(name);
        s->setImage(500 + id);
        // An empty name leaves the holder unset, which makes the seat vacant.
        if (*holderName) s->setPlayerName(holderName);
        seats->push_back(s);
    }
    list->setListRanking(seats);
    com::varn::io::handlers::rows().at(204)(*parser, list);
    app->advance(1.0);
    ASSERT_NE(sm->getSceneViewer(screens::kOfficerArenaViewer), nullptr);
    // Looking for the texts first names a missing one directly, where the picture comparison
    // covers the whole screen at once.
    for (const char* text : {"官职竞技", "丞相", "荀彧", "我的官职", "你的官职：将军，每日俸禄2000铜钱"})
        EXPECT_NE(renderer.last().find(text), nullptr) << text;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COUNTRY_GOLDEN_DIR) / "officer_arena.png"), "");
}

}  // namespace
}  // namespace tk::test
