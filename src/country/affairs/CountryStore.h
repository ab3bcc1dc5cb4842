#pragma once
// The store tab of the country's affairs: the country store's offers for contribution, one row
// each with its price, an old price struck through on a sale, sale and limit tags and a
// sold-out state; a buy goes through the quantity panel. The server keeps stock and limits.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/targets/CountryTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/account/Store.h"

namespace com::varn::manager {
class UIButtonEventScript;
}

namespace com::varn::country {

namespace msg = com::varn::messages;

// One offer of the country store.
class CountryStoreItem : public platform::Component {
    TK_MESSAGES(CountryStoreItem, platform::Component) {
        t.on("OnBuy", &CountryStoreItem::OnBuy);
        t.on("OnInfomation", &CountryStoreItem::OnInfomation);
    }

public:
    // Currency icons by consume type; 3 is the country contribution.
    static constexpr std::array<const char*, 4> MTS = {"10084", "10083", "10085", "20854"};
    static constexpr const char* kSaleTag = "10673";
    static constexpr const char* kLimitTag = "10674";
    static constexpr int kShortenFrom = 9999;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteTags;
    platform::ComponentRef<platform::ui::Label> labelDown;
    platform::ComponentRef<platform::ui::Sprite> spriteOldMoneyType;
    platform::ComponentRef<platform::ui::Label> labelOldMoneyTag;
    platform::ComponentRef<platform::ui::Label> labelOldMoney;
    platform::ComponentRef<platform::ui::Label> labelOldMoneyLine;
    platform::ComponentRef<platform::ui::Sprite> spriteNowMoneyType;
    platform::ComponentRef<platform::ui::Label> labelNowMoneyTag;
    platform::ComponentRef<platform::ui::Label> labelNowMoney;
    platform::ComponentRef<manager::UIButtonEventScript> buttonBuy;

    const std::shared_ptr<msg::StoreResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::StoreResponse> value);
    void Init();
    void OnBuy();
    void OnInfomation();
    // The quantity panel's answer: buys that many pieces.
    void NewBuy(std::uint8_t num);
    // The price in force: the sale price when it is set, else the price.
    std::int32_t Price() const;

private:
    std::shared_ptr<msg::StoreResponse> response;
};

// The store panel (component 71012), made by the affairs screen under itself.
class CountryStore : public platform::Component, public manager::targets::ICountryAffairsViewerCountryStore {
    TK_MESSAGES(CountryStore, platform::Component) {}

public:
    static constexpr std::uint8_t kListType = 9;
    static constexpr std::uint8_t kBuyType = 2;
    static constexpr float kSlideFromX = 900;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSlideDelayStep = 0.1f;

    // Template fields.
    std::string rowTemplate;
    platform::ComponentRef<platform::ui::Grid> grid;

    platform::NodeRef PanelView;

    void setResponse(std::shared_ptr<msg::StoreListResponse> value) override;
    void setUpdateSingle(std::shared_ptr<msg::StoreResponse> value) override;
    const std::vector<platform::ComponentRef<CountryStoreItem>>& Items() const { return itemList; }

protected:
    void start() override;

private:
    std::vector<platform::ComponentRef<CountryStoreItem>> itemList;
    std::shared_ptr<msg::StoreListResponse> response;
};

}  // namespace com::varn::country
