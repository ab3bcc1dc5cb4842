// The advisers screen with a fighting adviser selected, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "AdvisersFixture.h"
#include "support/Golden.h"
#include "support/GoldenScreen.h"

#include <filesystem>

#include "generals/AdviserViews.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace tk::test {
namespace {

using namespace platform::render;

class AdvisersGoldenTest : public AdvisersFixture {
protected:
    // The recorder attaches to the app, so the base must have created it. open() returns an error
    // text, empty on success; a failed assertion here keeps the test body from running.
    void SetUp() override {
        AdvisersFixture::SetUp();
        ASSERT_EQ(pictures.open(*app), "");
    }
    void TearDown() override {
        // Closed before the base takes the app down, the reverse of SetUp.
        pictures.close();
        AdvisersFixture::TearDown();
    }
    static std::filesystem::path golden(const char* name) { return std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / name; }

    GoldenScreen pictures;
};

TEST_F(AdvisersGoldenTest, TheAdvisersWithTheFightingOneSelected) {
    com::varn::data::function::FunctionManager::instance().OnFunction(screens::kAdviser4View);
    app->stepFrames(2);
    auto* view = dynamic_cast<com::varn::generals::Adviser4View*>(sm->getSceneViewer(screens::kAdviser4View));
    ASSERT_NE(view, nullptr);
    // The fighting adviser is second, so the picture also shows that selection goes by state and
    // not by position. The list mixes all three states and includes advisers without skills.
    receive(adviserList({adviser(301, 1, "司空明", {skill(1, "运筹"), skill(2, "奇谋")}),
                         adviser(302, 2, "陆文渊", {skill(4, "火计"), skill(5, "连营"), skill(6, "料敌")}),
                         adviser(303, 0, "程子谦", {skill(7, "守城")}), adviser(304, 0, "韦元礼", {}),
                         adviser(305, 1, "孔文举", {})}));
    app->stepFrames(3);
    // Lets timed movement finish before the last draw list is read.
    app->advance(1);

    const DrawList& drawn = pictures.recorder.last();
    // The texts are looked up before the picture is compared, so a missing one is reported by
    // name.
    for (const char* shown : {"军师", "陆文渊", "陆文渊的说明", "连营", "料敌的说明", "技能"})
        EXPECT_NE(drawn.find(shown), nullptr) << shown;
    EXPECT_EQ(drawn.find("火计"), nullptr) << "the first skill is not listed";
    EXPECT_EQ(compareWithGolden(app->app(), golden("advisers.png")), "");
}

}  // namespace
}  // namespace tk::test
