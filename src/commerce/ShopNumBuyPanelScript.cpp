/*
 * Fills the quantity panel from one ShopItemCell and passes the chosen count to the cell's
 * callback. showUse() and showBuy() build the cell and run Init() themselves; other openers set
 * the cell first and then call Init(), which does nothing without one. Init() writes the texts and
 * prices and points the three buttons at their handlers, which all end in give().
 */
#include "commerce/ShopNumBuyPanelScript.h"

#include "data/tables/ConstDict.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Node.h"

namespace com::varn::commerce {

using manager::Utils;

namespace {

// An index past the end of the list gives an empty label, so a short or absent format list does no
// harm.
std::string formatted(const std::vector<std::string>& formats, std::size_t i, const std::string& name) {
    return i < formats.size() ? Utils::replace(formats[i], "{0}", name) : std::string{};
}

}  // namespace

void ShopNumBuyPanelScript::setButtonLabel(platform::Node* button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->getComponentInChildren<platform::ui::Label>(true)) label->setText(text);
}

void ShopNumBuyPanelScript::showUse(std::string name, std::string icon, std::string description,
                                    std::function<void(std::uint8_t)> chosen) {
    // With price 0 and no money icon, Init() makes the price labels and currency sprites
    // transparent.
    auto cell = std::make_shared<ShopItemCell>(std::move(name), std::move(icon), std::string{}, 0,
                                               std::move(description), std::move(chosen));
    cell->shopUseTpye = ShopUseTpye::Use;
    setmShopItem(std::move(cell));
    Init();
}

void ShopNumBuyPanelScript::showBuy(const manager::targets::ShopNumBuyOffer& offer) {
    auto cell = std::make_shared<ShopItemCell>(offer.name, offer.icon, offer.moneyIcon, offer.price, offer.description,
                                               offer.onBuy);
    cell->shopUseTpye = ShopUseTpye::Buy;
    setmShopItem(std::move(cell));
    Init();
}

void ShopNumBuyPanelScript::Init() {
    if (!m_shopItem) return;
    const ShopItemCell& cell = *m_shopItem;
    // Each Init() allows one more callback, so the panel can be filled again for another item.
    m_given = false;

    int titleId = 0;
    switch (cell.shopUseTpye) {
    case ShopUseTpye::Buy: titleId = kTitleBuy; break;
    case ShopUseTpye::Use: titleId = kTitleUse; break;
    case ShopUseTpye::Sell: titleId = kTitleSell; break;
    }
    auto& texts = com::oru::data::ConstDict::Instance();
    if (titleId != 0) {
        // Fetched once per panel. A missing list is stored as an empty one, so it is not looked up
        // again and the buttons get empty labels.
        if (!m_templates) {
            auto list = texts.GetArray(kButtonFormats);
            m_templates = list ? *list : std::vector<std::string>{};
        }
        const std::string& functionName = texts.Get(titleId);
        if (mShopTitle) mShopTitle->setText(functionName);
        setButtonLabel(mBuy1.get(), formatted(*m_templates, 0, functionName));
        // Using offers two counts, not three: the middle button is hidden, and the third takes the
        // second format to match the 10 that BuyHunShop() gives in this mode.
        if (cell.shopUseTpye == ShopUseTpye::Use) {
            setButtonLabel(mBuy3.get(), formatted(*m_templates, 1, functionName));
            Utils::SetActive(mBuy2.get(), false);
        } else {
            setButtonLabel(mBuy2.get(), formatted(*m_templates, 1, functionName));
            setButtonLabel(mBuy3.get(), formatted(*m_templates, 2, functionName));
        }
    }

    if (mShopName) mShopName->setText(cell.ShopName());
    // Appends to the bare function name written above. That earlier write keeps a repeated Init()
    // from piling up item names in the title.
    if (mShopTitle) mShopTitle->setText(mShopTitle->text + cell.ShopName());

    const std::array<platform::ui::Label*, 3> prices{mShopPrice1.get(), mShopPrice2.get(), mShopPrice3.get()};
    if (cell.Price() < 1) {
        for (auto* label : prices)
            if (label) label->setAlpha(0);
    } else {
        // In 64 bits: 99 pieces of a dear item pass the 32-bit range.
        const std::int64_t unit = cell.Price();
        // A unit price of 30,000,000 makes 2,970,000,000 for 99 pieces, above the 32-bit limit of
        // 2,147,483,647.
        const std::array<std::int64_t, 3> totals{unit, unit * 10, unit * 99};
        for (std::size_t i = 0; i < prices.size(); ++i)
            if (prices[i]) prices[i]->setText(Utils::GetValString(totals[i], kPriceAbbreviation));
    }

    if (mDescription) mDescription->setText(cell.Description());
    if (mShopIcon) mShopIcon->setSpriteName(cell.ShopIcon());
    for (auto& ref : mMoneyIcons) {
        platform::ui::Sprite* icon = ref.get();
        if (!icon) continue;
        if (cell.MoneyIcon().empty()) icon->setAlpha(0);
        else icon->setSpriteName(cell.MoneyIcon());
    }
    // These names must match the ones registered in TK_MESSAGES, because the buttons find their
    // handler by text.
    bindClick(mBuy1.get(), "BuyOneShop");
    bindClick(mBuy2.get(), "BuyTenShop");
    bindClick(mBuy3.get(), "BuyHunShop");
}

void ShopNumBuyPanelScript::bindClick(platform::Node* button, const char* handler) {
    if (!button) return;
    if (auto* click = button->getComponent<manager::UIButtonEventScript>()) {
        click->receiver = &node();
        click->functionName = handler;
    }
}

void ShopNumBuyPanelScript::give(std::uint8_t count) {
    if (!m_given && m_shopItem && m_shopItem->ShopNumBuy()) {
        // Set before the callback runs, so a second press, even one arriving during the callback,
        // cannot hand over another count. The panel closes whether or not a callback was called.
        m_given = true;
        m_shopItem->ShopNumBuy()(count);
    }
    OnBack();
}

void ShopNumBuyPanelScript::BuyOneShop() { give(1); }

void ShopNumBuyPanelScript::BuyTenShop() { give(10); }

void ShopNumBuyPanelScript::BuyHunShop() {
    const bool use = m_shopItem && m_shopItem->shopUseTpye == ShopUseTpye::Use;
    give(use ? 10 : 99);
}

}  // namespace com::varn::commerce
