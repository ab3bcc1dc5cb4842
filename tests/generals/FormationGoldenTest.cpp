// The formation screen with generals on the grid, a general of an assist cell standing in the
// list as the screen opens, the open and the locked cells and the selected general's side
// panel, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "GeneralsFixture.h"
#include "support/Golden.h"
#include "support/GoldenScreen.h"

#include <filesystem>

#include "data/cache/PlayerManager.h"
#include "dispatch/Handlers.h"
#include "generals/MatrixView.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/generals/Embattle.h"

namespace tk::test {
namespace {

using namespace platform::render;
using com::varn::messages::EmbattleListResponse;
using com::varn::messages::EmbattleResponse;

// The pictures are opened after the base SetUp because they need its app, and TearDown undoes the
// steps in reverse order.
class FormationGoldenTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        ASSERT_EQ(pictures.open(*app), "");
    }
    void TearDown() override {
        pictures.close();
        // The test writes 268 into the PlayerManager singleton, and without this reset the value
        // would carry over to later tests in the same process.
        com::varn::data::cache::PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }

    GoldenScreen pictures;
};

TEST_F(FormationGoldenTest, GridCellsTheListAndTheSelectedGeneral) {
    // The first two arguments are the id and the cell: 1 stands on cell 4, 2 on cell 1 and 3 on
    // assist cell 10, while 255 puts 4 and 5 outside.
    auto su = general(1, 4, "苏定远", 3, 3);
    su->setTacticsName("铁壁");
    su->setShort_desc("守护前排");
    su->setTactics_icon(3101);
    roster({su, general(2, 1, "韩青锋", 2, 1), general(3, 10, "孟长风", 1, 2, "勇"), general(4, 255, "周子衡", 5, 5),
            general(5, 255, "陈伯言", 4, 2)});
    auto* screen = dynamic_cast<com::varn::generals::MatrixViewScript*>(sm->loadScene(screens::kMatrix));
    ASSERT_NE(screen, nullptr);
    app->stepFrames(3);
    auto cells = std::make_shared<EmbattleListResponse>();
    auto entries = std::make_shared<std::vector<std::shared_ptr<EmbattleResponse>>>();
    // Sites 3, 8 and 11 get no entry, and of these only 3 is named as the next cell, so its
    // requirement text must show in the picture.
    for (int site : {0, 1, 2, 4, 5, 6, 7, 9, 10}) {
        auto e = std::make_shared<EmbattleResponse>();
        e->setSite(static_cast<std::uint8_t>(site));
        e->setApprove(true);
        entries->push_back(e);
    }
    cells->setEmbattle(entries);
    cells->setNext_site(3);
    cells->setNext_require("主公20级开启");
    auto& parser = app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
    // The handler for response 36 is looked up and called directly, so the cells are updated
    // without a connection.
    com::varn::io::handlers::rows().at(36)(parser, cells);
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::initiative, std::int32_t{268});
    // Cell 4 holds 苏定远, so selecting it fills the side panel with the tactics set on him above.
    screen->matrix[4]->OnActivateMaxtrix(true);
    app->stepFrames(3);

    const DrawList& drawn = pictures.recorder.last();
    // The texts are checked before the picture so that a missing one is reported by name and not
    // just as a picture that differs.
    for (const char* shown : {"布阵", "苏定远", "韩青锋", "孟长风", "周子衡", "主公20级开启", "铁壁", "守护前排", "268", "下阵"})
        EXPECT_NE(drawn.find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / "formation.png"), "");
}

}  // namespace
}  // namespace tk::test
