#pragma once
// The quantity panel (screens::kShopNumBuyPanel): asks how many pieces of one item to buy or
// use, one button per fixed count. Its opener fills a ShopItemCell (name, icons, unit price,
// callback), opens the screen, hands the cell over and calls Init(); a button press calls the
// callback with its count and closes the panel.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/widgets/PressHandlers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::commerce {

enum class ShopUseTpye : std::int32_t { Buy = 0, Use = 1, Sell = 2 };

class ShopItemCell {
public:
    ShopItemCell() = default;
    ShopItemCell(std::string shopName, std::string shopIcon, std::string moneyIcon, std::int32_t price,
                 std::string description, manager::ShopNumBuyDelegate<std::uint8_t> shopNumBuy)
        : m_shopName(std::move(shopName)),
          m_shopIcon(std::move(shopIcon)),
          m_moneyIcon(std::move(moneyIcon)),
          m_price(price),
          m_description(std::move(description)),
          m_shopNumBuy(std::move(shopNumBuy)) {}

    ShopUseTpye shopUseTpye = ShopUseTpye::Buy;

    const std::string& ShopName() const { return m_shopName; }
    void setShopName(std::string v) { m_shopName = std::move(v); }
    const std::string& ShopIcon() const { return m_shopIcon; }
    void setShopIcon(std::string v) { m_shopIcon = std::move(v); }
    const std::string& MoneyIcon() const { return m_moneyIcon; }
    void setMoneyIcon(std::string v) { m_moneyIcon = std::move(v); }
    std::int32_t Price() const { return m_price; }
    void setPrice(std::int32_t v) { m_price = v; }
    const std::string& Description() const { return m_description; }
    void setDescription(std::string v) { m_description = std::move(v); }
    const manager::ShopNumBuyDelegate<std::uint8_t>& ShopNumBuy() const { return m_shopNumBuy; }
    void setShopNumBuy(manager::ShopNumBuyDelegate<std::uint8_t> v) { m_shopNumBuy = std::move(v); }

private:
    std::string m_shopName;
    std::string m_shopIcon;
    std::string m_moneyIcon;
    std::int32_t m_price = 0;
    std::string m_description;
    manager::ShopNumBuyDelegate<std::uint8_t> m_shopNumBuy;
};

class ShopNumBuyPanelScript : public manager::SceneViewer, public manager::targets::IShopNumBuyPanelScript {
    TK_MESSAGES(ShopNumBuyPanelScript, manager::SceneViewer) {
        t.on("BuyOneShop", &ShopNumBuyPanelScript::BuyOneShop);
        t.on("BuyTenShop", &ShopNumBuyPanelScript::BuyTenShop);
        t.on("BuyHunShop", &ShopNumBuyPanelScript::BuyHunShop);
    }

    static constexpr int kTitleBuy = 10326;
    static constexpr int kTitleUse = 10324;
    static constexpr int kTitleSell = 10325;
    static constexpr int kButtonFormats = 10399;
    // Prices above this are written in units of 万 or 亿.
    static constexpr int kPriceAbbreviation = 999999;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> mShopName;
    platform::ComponentRef<platform::ui::Label> mShopPrice1;
    platform::ComponentRef<platform::ui::Label> mShopPrice2;
    platform::ComponentRef<platform::ui::Label> mShopPrice3;
    platform::ComponentRef<platform::ui::Label> mShopTitle;
    platform::ComponentRef<platform::ui::Label> mDescription;
    platform::ComponentRef<platform::ui::Sprite> mShopIcon;
    platform::NodeRef mBuy1;
    platform::NodeRef mBuy2;
    platform::NodeRef mBuy3;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> mMoneyIcons;

    const std::shared_ptr<ShopItemCell>& mShopItem() const { return m_shopItem; }
    void setmShopItem(std::shared_ptr<ShopItemCell> cell) { m_shopItem = std::move(cell); }
    // A cell of use type Use with this item and callback, then Init.
    void showUse(std::string name, std::string icon, std::string description,
                 std::function<void(std::uint8_t)> chosen) override;

    void Init();
    // A buy for openers outside the stores: the offer as a cell, then Init().
    void showBuy(const manager::targets::ShopNumBuyOffer& offer) override;
    void BuyOneShop();
    void BuyTenShop();
    void BuyHunShop();

    // The three label formats of the count buttons; none before the first Init.
    const std::optional<std::vector<std::string>>& S_Templete1() const { return m_templates; }

private:
    void give(std::uint8_t count);
    static void setButtonLabel(platform::Node* button, const std::string& text);
    void bindClick(platform::Node* button, const char* handler);

    std::shared_ptr<ShopItemCell> m_shopItem;
    std::optional<std::vector<std::string>> m_templates;
    bool m_given = false;  // a count was handed over in this opening
};

}  // namespace com::varn::commerce
