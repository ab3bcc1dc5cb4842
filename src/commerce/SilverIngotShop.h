#pragma once
// The silver-ingot shop: the panel of the exclusive equipment screen's third tab. It lists the
// server's exchange offers, priced in dragon coins or ingots, refreshes the list and exchanges an
// offer once; an exchanged offer's button is greyed. The server answers with the whole list, or
// with the one offer that changed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/targets/ItemsTargets.h"
#include "platform/core/Component.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::manager {
class UIButtonEventScript;
}
namespace com::varn::messages {
class PrivateStoreResponse;
class PrivateListStoreResponse;
}  // namespace com::varn::messages

namespace com::varn::commerce {

class SilverIngotShop;

// One exchange offer.
class SilverIngotShopItem : public platform::Component {
    TK_MESSAGES(SilverIngotShopItem, platform::Component) {
        t.on("OnClickToBuy", &SilverIngotShopItem::OnClickToBuy);
        t.on("OnClickTip", &SilverIngotShopItem::OnClickTip);
    }

    static constexpr std::int32_t kExchanged = 1;

    // Template fields.
    platform::ComponentRef<platform::ui::Texture> mTexIcon;
    platform::NodeRef mTexFrag;
    platform::ComponentRef<platform::ui::Label> MLblName;
    platform::ComponentRef<platform::ui::Label> mLblPrice;
    platform::ComponentRef<platform::ui::Label> mLblNum;
    platform::ComponentRef<platform::ui::Label> mLblPriceType;
    platform::NodeRef mObjDiscount;
    platform::ComponentRef<manager::UIButtonEventScript> mBtnBuy;

    platform::ComponentRef<SilverIngotShop> mShop;

    const std::shared_ptr<messages::PrivateStoreResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::PrivateStoreResponse> value);
    // The exchange button.
    void OnClickToBuy();
    // The row itself: the offer's tip.
    void OnClickTip();

private:
    std::shared_ptr<messages::PrivateStoreResponse> response;
};

class SilverIngotShop : public platform::Component,
                        public manager::targets::ISilverIngotShop,
                        public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(SilverIngotShop, platform::Component) {
        t.on("OnClickToRefresh", &SilverIngotShop::OnClickToRefresh);
    }

    static constexpr std::int32_t kInfoRule = 6;
    static constexpr std::uint8_t kRefresh = 1;
    static constexpr std::uint8_t kExchange = 2;
    static constexpr float kSlideFromX = -1200;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSlideDelayStep = 0.1f;

    // Template fields.
    std::string prefabItem = "Prefabs/commerce/SilverIngotShopItem";
    platform::NodeRef mBtnRefresh;
    platform::ComponentRef<platform::ui::Grid> mGrid;
    platform::ComponentRef<platform::ui::Label> mLblInfo;
    // The player's ingots, so that an exchange's price can be weighed against them.
    platform::ComponentRef<platform::ui::Label> mLblGold;

    std::vector<platform::ComponentRef<SilverIngotShopItem>> itemList;

    const std::shared_ptr<messages::PrivateListStoreResponse>& Response() const { return response; }
    // A list of several offers replaces the rows; a list of one updates the row of that offer.
    void setResponse(std::shared_ptr<messages::PrivateListStoreResponse> value) override;
    void OnClickToRefresh();
    void Exchange(const messages::PrivateStoreResponse& offer);
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    void rebuild(const std::vector<std::shared_ptr<messages::PrivateStoreResponse>>& offers);
    std::shared_ptr<messages::PrivateListStoreResponse> response;
    bool m_observing = false;
};

}  // namespace com::varn::commerce
