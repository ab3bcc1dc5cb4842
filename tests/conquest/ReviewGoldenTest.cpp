// The conquest map of review mode with its reduced HUD, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "ConquestFixture.h"

#include <filesystem>

#include "conquest/SceneConquerView_New.h"
#include "data/cache/TaskManager.h"
#include "login/main/MainUI_New.h"
#include "protocol/items/Quest.h"
#include "support/Golden.h"
#include "support/GoldenScreen.h"

namespace tk::test {
namespace {

class ReviewGoldenTest : public ConquestTest {
protected:
    void SetUp() override {
        ConquestTest::SetUp();
        // open() reports its error as text, so an empty string means success. A failed ASSERT here
        // keeps the test body from running.
        ASSERT_EQ(pictures.open(*app), "");
        set(Property::userName, std::string("赵子龙"));
        set(Property::playerLevel, std::int32_t{12});
        set(Property::vipLvl, std::int32_t{1});
        set(Property::money, std::int64_t{45600});
        set(Property::gold, std::int32_t{120});
        set(Property::exp, std::int32_t{30});
        set(Property::expNextLevel, std::int32_t{120});
        set(Property::map_id, std::int32_t{2});
        // The quest goes into the shared TaskManager before the scene is loaded; its name is one
        // of the texts looked for in the HUD.
        auto quest = std::make_shared<com::varn::messages::QuestNotifyResponse>();
        quest->setQuestID(1);
        quest->setQuestName("初入乱世");
        quest->setQuestState(1);
        com::varn::data::cache::task::TaskManager::instance().setNotifyResponse(quest);
    }
    void TearDown() override {
        // The pictures use the app, so they are closed before the base class takes its part down.
        pictures.close();
        ConquestTest::TearDown();
    }
    GoldenScreen pictures;
};

TEST_F(ReviewGoldenTest, TheReviewMapWithItsReducedHud) {
    // The mode is set before the scene id is asked for and the scene is loaded.
    GameCache::IsIOSChkMode = true;
    auto* map = sm->loadScene<com::varn::map::SceneConquerView_New>(sm->ConquerSceneId());
    ASSERT_NE(map, nullptr);
    app->stepFrames(3);
    ASSERT_NE(map->GetComponentView<com::varn::manager::mainui::MainUI_New>(), nullptr);
    // find() gives null for a text that was not drawn in the last frame, so a missing name, level
    // or quest is reported by itself before the pictures are compared.
    for (const char* shown : {"赵子龙", "12", "初入乱世"})
        EXPECT_NE(pictures.recorder.last().find(shown), nullptr) << shown;
    // An empty string means the picture matches; otherwise the text tells what went wrong.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_CONQUEST_GOLDEN_DIR) / "review_map.png"), "");
}

}  // namespace
}  // namespace tk::test
