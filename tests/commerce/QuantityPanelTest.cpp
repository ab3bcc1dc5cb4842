// The quantity panel opened as its screen, filled by an opener and pressed by tapping.

#include "CommerceFixture.h"
#include "commerce/ShopNumBuyPanelScript.h"

namespace tk::test {
namespace {

using com::varn::commerce::ShopItemCell;
using com::varn::commerce::ShopNumBuyPanelScript;
using com::varn::commerce::ShopUseTpye;

// Checks what the panel shows for a cell and what count it hands back. openWith() goes through the
// opener's steps, and cell() makes an item whose callback appends the given count to counts. The
// cell's mode decides the title, the number of buttons and the count behind each of them. Tests
// then read the labels, or tap a button and look at counts and isOpen().
constexpr const char* kPanel = "ShopNumBuyPanel/";

class QuantityPanelTest : public CommerceTest {
protected:
    // Opens the panel the way an opener does: screen, cell, Init.
    ShopNumBuyPanelScript* openWith(std::shared_ptr<ShopItemCell> cell) {
        auto* panel = open<ShopNumBuyPanelScript>(screens::kShopNumBuyPanel);
        if (!panel) return nullptr;
        // The cell has to be in place before Init(), which fills the panel from it; without one
        // the template stays unfilled.
        panel->setmShopItem(std::move(cell));
        panel->Init();
        app->step();
        return panel;
    }
    std::shared_ptr<ShopItemCell> cell(ShopUseTpye mode, int price, std::string moneyIcon, bool withCallback = true) {
        auto c = std::make_shared<ShopItemCell>("铁剑", "3001", std::move(moneyIcon), price, "锋利的剑", nullptr);
        c->shopUseTpye = mode;
        // The count arrives as one byte, so 99 fits and 255 is the limit. The callback holds the
        // fixture's address and must not be called after the test.
        if (withCallback) c->setShopNumBuy([this](std::uint8_t n) { counts.push_back(n); });
        return c;
    }
    bool isOpen() const { return sm->getSceneViewer(screens::kShopNumBuyPanel) != nullptr; }
    std::string label(ShopNumBuyPanelScript& p, platform::Node* button) {
        auto* l = button ? button->getComponentInChildren<platform::ui::Label>(true) : nullptr;
        // A missing button or label gives a text that no expectation matches, so the test fails
        // there instead of crashing.
        return l ? l->text : "<none>";
    }

    std::vector<int> counts;
};

TEST_F(QuantityPanelTest, ABuyShowsTheTitleTheButtonsAndTheThreePrices) {
    auto* p = openWith(cell(ShopUseTpye::Buy, 12000, "10083"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mShopTitle->text, "购买铁剑") << "the function name runs straight into the item name";
    EXPECT_EQ(p->mShopName->text, "铁剑");
    EXPECT_EQ(p->mDescription->text, "锋利的剑");
    EXPECT_EQ(p->mShopIcon->spriteName, "3001");
    EXPECT_EQ(label(*p, p->mBuy1.get()), "购买1个");
    EXPECT_EQ(label(*p, p->mBuy2.get()), "购买10个");
    EXPECT_EQ(label(*p, p->mBuy3.get()), "购买99个");
    EXPECT_TRUE(p->mBuy2->activeInHierarchy());
    EXPECT_EQ(p->mShopPrice1->text, "12000");
    // 12000 x 10 = 120000 is still written in digits. 12000 x 99 = 1188000 is shortened, and its
    // 118.8 ten-thousands are cut to 118, not rounded to 119.
    EXPECT_EQ(p->mShopPrice2->text, "120000");
    EXPECT_EQ(p->mShopPrice3->text, "118万") << "1188000 in whole ten-thousands";
    for (auto& icon : p->mMoneyIcons) {
        EXPECT_EQ(icon->spriteName, "10083");
        EXPECT_GT(icon->alpha(), 0.f);
    }
}

TEST_F(QuantityPanelTest, APriceWhose99PiecesPassThe32BitRangeIsStillRight) {
    // 30000000 x 99 = 2970000000 is above 2147483647, the largest signed 32-bit value, so the
    // product has to be formed in a wider type.
    auto* p = openWith(cell(ShopUseTpye::Buy, 30000000, "10083"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mShopPrice3->text, "29亿") << "2970000000 in whole hundred-millions";
}

TEST_F(QuantityPanelTest, UseFromTheBagShowsTwoButtonsAndNoPrices) {
    auto* p = openWith(cell(ShopUseTpye::Use, 0, ""));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mShopTitle->text, "使用铁剑");
    // With the middle button gone, the third one stands for 10 here and not for the 99 of a
    // purchase.
    EXPECT_FALSE(p->mBuy2->activeSelf());
    EXPECT_EQ(label(*p, p->mBuy3.get()), "使用10个");
    // Prices and icons are hidden by their alpha, so the test reads that and not their active
    // state.
    for (auto* price : {p->mShopPrice1.get(), p->mShopPrice2.get(), p->mShopPrice3.get()})
        EXPECT_EQ(price->alpha(), 0.f);
    for (auto& icon : p->mMoneyIcons) EXPECT_EQ(icon->alpha(), 0.f);
}

TEST_F(QuantityPanelTest, EachButtonGivesItsCountOnceAndCloses) {
    struct Case {
        ShopUseTpye mode;
        const char* button;
        int count;
    };
    for (const Case& c : {Case{ShopUseTpye::Buy, "Row1/Buy", 1}, Case{ShopUseTpye::Buy, "Row2/Buy", 10},
                          Case{ShopUseTpye::Buy, "Row3/Buy", 99}, Case{ShopUseTpye::Sell, "Row3/Buy", 99},
                          Case{ShopUseTpye::Use, "Row1/Buy", 1}, Case{ShopUseTpye::Use, "Row3/Buy", 10}}) {
        SCOPED_TRACE(c.button + std::string(" mode ") + std::to_string(static_cast<int>(c.mode)));
        // All cases share one fixture, so the count of the case before has to go.
        counts.clear();
        auto* p = openWith(cell(c.mode, 50, "10084"));
        ASSERT_NE(p, nullptr);
        tap(kPanel + std::string(c.button));
        // Comparing the whole vector also catches a callback that runs twice.
        EXPECT_EQ(counts, std::vector<int>{c.count});
        EXPECT_FALSE(isOpen());
    }
}

TEST_F(QuantityPanelTest, WithoutACallbackAPressOnlyClosesAndBackGivesNothing) {
    auto* p = openWith(cell(ShopUseTpye::Buy, 50, "10084", false));
    ASSERT_NE(p, nullptr);
    tap(std::string(kPanel) + "Row2/Buy");
    EXPECT_FALSE(isOpen());

    // This cell does have a callback, so the empty counts below show that leaving by Outside does
    // not call it.
    ASSERT_NE(openWith(cell(ShopUseTpye::Buy, 50, "10084")), nullptr);
    tap(std::string(kPanel) + "Outside");
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(counts.empty());
}

TEST_F(QuantityPanelTest, AMissingCellLeavesTheTemplateAsItIs) {
    auto* p = open<ShopNumBuyPanelScript>(screens::kShopNumBuyPanel);
    ASSERT_NE(p, nullptr);
    p->Init();
    EXPECT_EQ(p->mShopTitle->text, "");
    EXPECT_FALSE(p->S_Templete1().has_value());
    // Even an unfilled panel must close on a press, with no cell to ask for a callback.
    tap(std::string(kPanel) + "Row1/Buy");
    EXPECT_FALSE(isOpen());
}

}  // namespace
}  // namespace tk::test
