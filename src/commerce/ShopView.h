#pragma once
// The general store (screens::kShopView): one tab per row of the "ShopMenuItemList" table,
// the offers of the chosen tab's shop as rows, the quantity panel for a buy, the detail
// popup (screens::kShopItemInfomationView) and the recharge button. Tab rows are named
// "Tab<shop type>" and offer rows "Item<index>", so a driver can tap them. The server owns every
// offer, price and limit; the store sends one request per action and redraws from answers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "framework/targets/CommerceTargets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "protocol/account/Store.h"
#include "protocol/data/ConfigTables.h"

namespace com::varn::manager {
class UIButtonEventScript;
}

namespace com::varn::commerce {

namespace msg = com::varn::messages;

class ShopView;

// The currency sprite of a consume type; empty for a type without one.
std::string shopMoneyIcon(std::uint8_t consumeType);

// One tab of the store.
class ShopMenuItemS : public platform::Component {
    TK_MESSAGES(ShopMenuItemS, platform::Component) { t.on("OnActivate", &ShopMenuItemS::OnActivate); }

    platform::ComponentRef<ShopView> ParentView;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    const std::shared_ptr<com::oru::data::ShopMenuItem>& Config() const { return m_config; }
    void setConfig(std::shared_ptr<com::oru::data::ShopMenuItem> config);
    // The radio box's change: a checked tab selects its shop.
    void OnActivate(bool isChecked);

private:
    std::shared_ptr<com::oru::data::ShopMenuItem> m_config;
};

// One offer row.
class ShopItem : public platform::Component {
    TK_MESSAGES(ShopItem, platform::Component) {
        t.on("OnBuy", &ShopItem::OnBuy);
        t.on("OnInfomation", &ShopItem::OnInfomation);
    }

    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteMoneyType;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteTags;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelDown;
    platform::ComponentRef<platform::ui::Label> labelMoney;
    platform::ComponentRef<platform::ui::Label> labelOldMoney;
    platform::ComponentRef<platform::ui::Label> labelOldMoneyLine;
    platform::ComponentRef<platform::ui::Label> labelOldMoneyTag;
    platform::ComponentRef<platform::ui::Sprite> spriteOldMoneyType;
    platform::ComponentRef<manager::UIButtonEventScript> buttonBuy;

    const std::shared_ptr<msg::StoreResponse>& Response() const { return m_response; }
    void setResponse(std::shared_ptr<msg::StoreResponse> offer);

    void OnBuy();
    void OnInfomation();
    // The quantity panel's answer: buys that many pieces.
    void NewBuy(std::uint8_t num);

private:
    void draw();
    std::shared_ptr<msg::StoreResponse> m_response;
};

class ShopView : public manager::SceneViewer, public manager::targets::IShopView {
    TK_MESSAGES(ShopView, manager::SceneViewer) { t.on("OnCharge", &ShopView::OnCharge); }

    // The tab requested when the screen is made: none yet.
    static constexpr std::uint8_t kNoMenu = 255;
    // The store list request, the buy request.
    static constexpr std::uint8_t kBuyRequest = 2;
    // The tutorial's ids of the tabs: this base plus the tab's shop type.
    static constexpr std::int32_t kTabFunctionBase = 60227000;
    static constexpr float kTabHookDelay = 0.5f;
    static constexpr float kSlideFromX = 900;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSlideDelayStep = 0.1f;

    // Template fields.
    std::string prefabMenuItem = "Prefabs/commerce/ShopMenuItem";
    std::string prefabShopItem = "Prefabs/commerce/ShopItem";
    platform::ComponentRef<platform::ui::Grid> gridMenu;
    platform::ComponentRef<platform::ui::Grid> gridItem;
    platform::ComponentRef<platform::ui::Panel> panelItem;

    std::shared_ptr<com::oru::data::ShopMenuItemList> menuData;
    std::vector<platform::ComponentRef<ShopMenuItemS>> smis;
    std::uint8_t currentMenuType = kNoMenu;
    std::shared_ptr<msg::StoreListResponse> response;

    void SelectionMenu(ShopMenuItemS* sm);
    void setResponse(std::shared_ptr<msg::StoreListResponse> list) override;
    void setUpdateSingle(std::shared_ptr<msg::StoreResponse> offer) override;
    void OnCharge();

    // The offer rows, in list order.
    const std::vector<platform::ComponentRef<ShopItem>>& items() const { return m_items; }

protected:
    void _OnStart() override;

private:
    std::vector<platform::ComponentRef<ShopItem>> m_items;
};

// The detail popup of one offer: name, icon, description, the count left and the time left of
// a limited offer, counting down each second, and a buy button for one piece.
class ShopItemInfomationView : public manager::SceneViewer,
                               public manager::targets::IShopItemInfomationView,
                               public com::oru::core::ISecondUpdate {
    TK_MESSAGES(ShopItemInfomationView, manager::SceneViewer) { t.on("OnBuy", &ShopItemInfomationView::OnBuy); }

    static constexpr int kCountText = 10461;
    static constexpr int kTimeText = 10462;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<platform::ui::Label> labelLimit;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    std::int32_t limitTime = 0;

    std::shared_ptr<msg::StoreResponse> Response() override { return m_response; }
    void setResponse(std::shared_ptr<msg::StoreResponse> offer) override;
    void OnBuy();
    void OnUpdate() override;

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    std::string limitText() const;
    void drawLimit();
    std::shared_ptr<msg::StoreResponse> m_response;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_ticker;
};

}  // namespace com::varn::commerce
