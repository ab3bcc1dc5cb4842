// The training ground with a general training under a cool-down, an open slot, a slot at the
// top level and closed slots, drawn by the software renderer. TK_UPDATE_GOLDEN=1 writes the
// picture instead of comparing.

#include "GeneralsFixture.h"
#include "support/Golden.h"
#include "support/GoldenScreen.h"

#include <filesystem>

#include "data/cache/PlayerManager.h"
#include "dispatch/Handlers.h"
#include "generals/TrainView.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/generals/Training.h"

namespace tk::test {
namespace {

using namespace platform::render;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;

class TrainingGoldenTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        // The recorder needs the app that the base SetUp creates, so it opens second. An empty
        // string means it opened; otherwise the text of the error shows in the failure.
        ASSERT_EQ(pictures.open(*app), "");
        // The id list is static and shared by all training grounds. It is emptied before and after
        // the test, so ids left by another test cannot change the picture.
        com::varn::generals::TrainView::GeneralIds().clear();
    }
    void TearDown() override {
        // Closed before the base TearDown, while the app it was opened on is still there.
        pictures.close();
        com::varn::generals::TrainView::GeneralIds().clear();
        PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }
    static std::filesystem::path golden(const char* name) { return std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / name; }

    GoldenScreen pictures;
};

TEST_F(TrainingGoldenTest, TrainingGroundWithItsSlots) {
    useFigures();
    auto figure = general(2, 255, "韩青锋", 2, 1);
    figure->setImage(10001);
    roster({general(1, 0, "苏定远", 3, 3), figure});
    auto& players = PlayerManager::instance();
    // These properties supply numbers looked for below: 4 trainings left, 1280 gold, 3500 exploit,
    // and the tokens as 12/20.
    players.SetProperty(Property::train_num, std::int32_t{4});
    players.SetProperty(Property::gold, std::int32_t{1280});
    players.SetProperty(Property::exploit, std::int32_t{3500});
    players.SetProperty(Property::token, std::int32_t{12});
    players.SetProperty(Property::maxTokenNum, std::int32_t{20});
    auto* screen = sm->loadScene<com::varn::generals::TrainView>(screens::kTrain);
    ASSERT_NE(screen, nullptr);
    app->stepFrames(2);
    auto list = std::make_shared<com::varn::messages::PlayerTrainListResponse>();
    auto rows = std::make_shared<std::vector<std::shared_ptr<com::varn::messages::PlayerTrainResponse>>>();
    // Each row is site, level, general and cool-down in seconds. General 2 trains at site 0 with
    // an hour and a half to go, site 1 is open and empty, and site 2 is at level 9. Sites without
    // a row are the closed ones.
    for (auto [site, lvl, generalId, cd] : {std::tuple{0, 3, 2, 5400}, {1, 1, 0, 0}, {2, 9, 0, 0}}) {
        auto r = std::make_shared<com::varn::messages::PlayerTrainResponse>();
        r->setSite(static_cast<std::uint8_t>(site));
        r->setLvl(static_cast<std::uint8_t>(lvl));
        r->setGeneral_id(generalId);
        r->setCd_time(cd);
        rows->push_back(r);
    }
    list->setPlayerTrainList(rows);
    screen->setResponses(list);
    app->stepFrames(40);

    const DrawList& drawn = pictures.recorder.last();
    // A text missing from the draw list is reported by its own words, which the comparison of
    // whole pictures below could not do.
    for (const char* shown : {"训练场", "剩余训练次数:", "4", "1280", "3500", "12/20", "未开放", "加速", "结束", "开启", "升级", "突飞", "返回"})
        EXPECT_NE(drawn.find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), golden("training.png")), "");
}

}  // namespace
}  // namespace tk::test
