#pragma once
// The bag's store (screens::kShopViewScriptMain): one of two offer lists at a time, switched by
// one button, each list kept once received. A buy checks the purse, asks for one offer and flies
// the item's icon to the bag button. Its variant, the secret-manual store (screens::kShop), shows
// list 4 and buys through the quantity slider screen. Offer rows are named "Item<index>", so a
// driver can tap them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/targets/ItemsTargets.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "protocol/account/Store.h"

namespace com::varn::commerce {

namespace msg = com::varn::messages;

class ShopViewScript;

// The price icon of a currency: money, gold and fragments have one; any other keeps the
// template's icon (empty).
std::string bagShopPriceIcon(std::uint8_t consumeType);

// One offer row.
class ShopItemScript : public platform::Component {
    TK_MESSAGES(ShopItemScript, platform::Component) {
        t.on("OnBuy", &ShopItemScript::OnBuy);
        t.on("OnInfomation", &ShopItemScript::OnInfomation);
    }

    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelNum;
    platform::ComponentRef<platform::ui::Label> labelPrice;
    platform::ComponentRef<platform::ui::Label> labelBuyName;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Sprite> spritePrice;
    platform::ComponentRef<ShopViewScript> mParnt;

    const std::shared_ptr<msg::StoreResponse>& Response() const { return m_response; }
    void setResponse(std::shared_ptr<msg::StoreResponse> offer);
    std::uint8_t Type() const { return m_type; }
    // Sets the buy button's label for the list type.
    void setType(std::uint8_t type);

    void OnBuy();
    void OnInfomation();

private:
    std::shared_ptr<msg::StoreResponse> m_response;
    std::uint8_t m_type = 0;
};

// The icon that flies from a bought row to the bag button and is gone when it lands.
class ShopItemBuyScript : public platform::Component {
    TK_MESSAGES(ShopItemBuyScript, platform::Component) { t.on("EndBuyItem", &ShopItemBuyScript::EndBuyItem); }

    platform::ComponentRef<platform::tween::TweenPosition> tweenPoss;
    platform::ComponentRef<platform::tween::TweenScale> twwenScal;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    void EndBuyItem(platform::tween::Tweener* tween);
};

class ShopViewScript : public manager::SceneViewer,
                       public manager::targets::IShopViewScript,
                       public manager::targets::IShopItemOperator {
    TK_MESSAGES(ShopViewScript, manager::SceneViewer) {
        t.on("OnShopList", &ShopViewScript::OnShopList);
        t.on("OnPackage", &ShopViewScript::OnPackage);
    }

    static constexpr std::uint8_t kShopList = 0;
    static constexpr std::uint8_t kPackList = 1;
    static constexpr std::uint8_t kCheatsList = 4;
    static constexpr int kTitleText = 10463;
    static constexpr int kPackText = 10464;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelButtonName;
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string prefabItem = "Prefabs/commerce/BagShopItem";
    std::string prefabBuyItem = "Prefabs/commerce/BagShopBuyIcon";
    platform::NodeRef transButtonShop;
    platform::NodeRef transButtonPackage;
    platform::ComponentRef<platform::ui::Panel> draggable;

    std::uint8_t type = kPackList;
    std::vector<platform::ComponentRef<ShopItemScript>> itemList;
    platform::ComponentRef<ShopItemScript> sisItem;
    std::shared_ptr<msg::StoreListResponse> shopList;
    std::shared_ptr<msg::StoreListResponse> packList;

    void setResponse(std::shared_ptr<msg::StoreListResponse> list) override;
    void DelShopItem(std::shared_ptr<msg::StoreUpdateResponse> notice) override;
    void UpdateAll(const std::shared_ptr<msg::StoreListResponse>& list);

    virtual void Send();
    virtual bool IsCanBuy(ShopItemScript* sis);
    virtual void ItemOperationFram(ShopItemScript* sis);
    void CheckItemDetail(ShopItemScript* sis);
    // The item detail popup's operation: buys the row whose detail it showed.
    bool OperationItem(int keyEvent, const std::shared_ptr<msg::ItemDetailResponse>& detail) override;

    void OnShopList();
    void OnPackage();

protected:
    void _OnStart() override;
    // Flies the row's item icon to the bag button.
    void flyToBag(ShopItemScript& sis);

private:
    platform::Vec3 m_panelPosition;
    platform::Vec3 m_clipCenter;
    platform::Vec3 m_clipSize;
};

// The secret-manual store: list 4, bought through the quantity slider screen without a purse
// check.
class ShopCheatsViewScript : public ShopViewScript {
    TK_MESSAGES(ShopCheatsViewScript, ShopViewScript) {}

    static constexpr std::uint8_t kSliderButType = 5;

    void Send() override;
    void ItemOperationFram(ShopItemScript* sis) override;
};

}  // namespace com::varn::commerce
