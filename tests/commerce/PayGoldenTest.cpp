// The recharge screen with a method chosen and the VIP screen of a player with a reward to
// claim, drawn by the software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of
// comparing.

#include "CommerceFixture.h"
#include "commerce/PayViewer.h"
#include "commerce/VipViewScript.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/VipManager.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "support/Golden.h"

#include <filesystem>

namespace tk::test {
namespace {

using com::varn::commerce::PayMethodLoader;
using com::varn::commerce::PayViewer;
using com::varn::commerce::VipViewScript;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyValue;

// Opens each screen with real fonts, checks that the expected texts were drawn, then compares the
// whole frame with a stored picture. The fonts are opened before the base setup runs, and glyphs()
// supplies them as the measurer. The pay methods, the player and the VIP data are shared
// singletons, so they are reset both before and after each test.
class PayGoldenTest : public CommerceTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        CommerceTest::SetUp();
        PayMethodLoader::instance().reset();
        PlayerManager::resetInstance();
        com::varn::scene::VIP::VipManager::instance().reset();
        // The background colour and the UI height are part of the result: changing either one
        // calls for new stored pictures.
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    void TearDown() override {
        PayMethodLoader::instance().reset();
        PlayerManager::resetInstance();
        com::varn::scene::VIP::VipManager::instance().reset();
        CommerceTest::TearDown();
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(PayGoldenTest, TheRechargeScreenWithAMethodChosen) {
    ASSERT_NE(open<PayViewer>(screens::kRechargeScreen), nullptr);
    // Choosing the method also chooses its default fee of 30, which is where the rate line's 300
    // comes from.
    tap("PayView/Methods/Method0");
    app->advance(0.5);
    for (const char* shown : {"支付宝", "银行卡", "30元", "648元", "充值30元，可获得300元宝", "立即充值"})
        EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COMMERCE_GOLDEN_DIR) / "recharge.png"), "");
}

TEST_F(PayGoldenTest, TheVipScreenWithARewardToClaim) {
    auto& p = PlayerManager::instance();
    // Level 3 with 500 paid, against the 1000 needed for level 4, leaves 1000 - 500 = 500, the
    // amount in the expected sentence.
    p.SetProperty(Property::vipLvl, PropertyValue(std::uint8_t(3)));
    p.SetProperty(Property::pay_gold, PropertyValue(std::int32_t(500)));
    p.SetProperty(Property::vip_quest_id, PropertyValue(std::int32_t(40003)));
    ASSERT_NE(open<VipViewScript>(screens::kVip), nullptr);
    app->advance(0.5);
    for (const char* shown : {"500/1000", "再充值500元宝即可成为VIP4", "领取"})
        EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COMMERCE_GOLDEN_DIR) / "vip.png"), "");
}

}  // namespace
}  // namespace tk::test
