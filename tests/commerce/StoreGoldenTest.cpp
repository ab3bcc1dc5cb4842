// The general store with a list of offers and the quantity panel over it, drawn by the
// software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "CommerceFixture.h"
#include "commerce/ShopNumBuyPanelScript.h"
#include "commerce/ShopView.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "support/Golden.h"

#include <filesystem>

namespace tk::test {
namespace {

using com::varn::commerce::ShopView;

class StoreGoldenTest : public CommerceTest {
protected:
    void SetUp() override {
        // The fonts are opened before the base set-up so that glyphs() has a loaded library to
        // hand out whenever the fixture asks for it. If opening fails, the assert leaves before
        // anything else is built.
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        CommerceTest::SetUp();
        // The clear colour and the fixed UI height affect the whole picture, so changing either
        // means writing both golden pictures again.
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(StoreGoldenTest, TheStoreWithOffersAndTheQuantityPanel) {
    auto* store = open<ShopView>(screens::kShopView);
    ASSERT_NE(store, nullptr);
    auto sale = offer(1, "强化石", 120);
    sale->setSale_consume(88);
    sale->setSale(true);
    auto food = offer(2, "行军干粮", 500, 0);
    auto limited = offer(3, "招贤令", 300);
    limited->setLimit(true);
    auto sold = offer(4, "名将卡", 2000);
    sold->setDown(true);
    store->setResponse(offers(3, {sale, food, limited, sold}));
    // The app runs for a second before the draw list is read, so the pictures are taken from a
    // settled screen and not from its first frame.
    app->advance(1.0);
    const auto& list = renderer.last();
    // The texts are checked apart from the picture, so a missing one is reported by name.
    for (const char* shown : {"热卖", "道具", "特惠", "强化石", "88", "120", "行军干粮", "已售罄"})
        EXPECT_NE(list.find(shown), nullptr) << shown;
    // The sold-out card's buy button is drawn grey; the others keep their colour.
    for (const auto& [item, mode] : {std::pair{"Item0", platform::render::DrawMode::Normal},
                                     std::pair{"Item3", platform::render::DrawMode::Gray}}) {
        // Cards are named from 0 in the order of the offers, so Item3 is the fourth one, marked
        // with setDown(true).
        const auto* back = list.findByNode(std::string("Manager/UI Root/ShopView/Items/Grid/") + item + "/BtnBuy/Back");
        ASSERT_NE(back, nullptr) << item;
        EXPECT_EQ(back->mode, mode) << item;
    }
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COMMERCE_GOLDEN_DIR) / "store.png"), "");

    // Item1 is the second offer, the food. Both tap and the golden comparison return an empty
    // string on success and a message otherwise, so a failure prints its cause.
    ASSERT_EQ(app->tap("UI Root/ShopView/Items/Grid/Item1/BtnBuy"), "");
    app->advance(0.5);
    EXPECT_NE(renderer.last().find("购买10个"), nullptr);
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COMMERCE_GOLDEN_DIR) / "store_quantity.png"), "");
}

}  // namespace
}  // namespace tk::test
