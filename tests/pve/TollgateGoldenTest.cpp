// The tollgate run after its run-in on a list of five, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "support/Golden.h"
#include "PveFixture.h"
#include "DrawnWithRealFonts.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "protocol/pve/ThroughDungeon.h"
#include "pve/tollgate/TollgateView.h"

namespace tk::test {
namespace {

using namespace platform::render;
namespace msg = com::varn::messages;

// Opens the tollgate screen with five generals and the run at checkpoint 2, lets it come to rest,
// then judges it twice: main captions must be found in the recorded drawing, and the frame must
// agree with the stored picture.
class TollgateGoldenTest : public DrawnWithRealFonts<PveTest> {};

TEST_F(TollgateGoldenTest, TollgateRunScreen) {
    auto* v = sm->loadScene<com::varn::pve::TollgateViewScript>(screens::kThroughDungeon);
    ASSERT_NE(v, nullptr);
    auto list = std::make_shared<msg::ThroughDungeonGeneralListResponse>();
    list->setCurrentDungeonMapId(20001);
    list->setCurrentDungeonMapName("汜水关");
    list->setDropItem("可得：军功、铜钱、将魂");
    list->setCurrentCheckPointsNum(2);
    list->setNotPassCheckPointsNum(2);
    list->setCanAatomatic(true);
    auto generals = std::make_shared<std::vector<std::shared_ptr<msg::ThroughDungeonGeneralResponse>>>();
    const char* names[] = {"华雄", "胡轸", "李肃", "赵岑", "徐荣"};
    for (int i = 0; i < 5; ++i) {
        auto g = std::make_shared<msg::ThroughDungeonGeneralResponse>();
        g->setGeneral_id(3001 + i);
        g->setCheckPointsNum(i + 1);
        g->setGeneralName(names[i]);
        // Only i = 0, checkpoint 1, has no fight left; checkpoints 2 to 5 can be fought, which
        // fits the current checkpoint 2 set above.
        g->setIsCanFight(i >= 1);
        generals->push_back(g);
    }
    list->setThroughDungeonGeneralResponseList(generals);
    v->setResponse(list);
    // Has to outlast both the laying out of the gates and the run-in, or the picture would catch
    // the runner midway.
    app->advance(2.5);
    // Looked up before the picture is compared, so a lost caption is reported by name.
    for (const char* shown : {"过关斩将", "汜水关", "胡轸", "▼ 挑战", "自动闯关"})
        EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "tollgate_run.png"), "");
}

}  // namespace
}  // namespace tk::test
