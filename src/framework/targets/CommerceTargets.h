#pragma once
// What the response handlers hand to the screens of the shops, the sign-in, the VIP screens, the
// activities, the turntable, the dice and the payment log.
// A screen class implements the interface of its rows; a handler finds the screen by id and
// reaches it by cast, so a screen of another class, or none, changes nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::varn::manager {
class SceneViewer;
}

namespace com::varn::messages {
class ActiveDegreeResponse;
class ListActivityResponse;
class PayRecordListResponse;
class QianDaoResponse;
class RollDiceResponse;
class SkipHintResponse;
class StoreListResponse;
class StoreResponse;
class StoreUpdateResponse;
class TurnplateRankingListResponse;
class TurnplateResponse;
class TurntableResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {

namespace msg = com::varn::messages;

class IActiveteListViewScript;
class IQianDaoViewScript;
class IVipViewScript;
class IFirstVipViewScript;
class IShopView;
class IShopItemInfomationView;
class IShopViewScript;
class IPayLogViewer;
class ITouZiViewScript;
class ITurntableViewScript;
class ITurntableRankViewScript;
class IDialogEventViewScript;
class IDialySceneView;
class ITurntableAwardScript;
class IAwardsViewScript;

// The ActiveteListViewScript screen (60029).
class IActiveteListViewScript {
public:
    virtual ~IActiveteListViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::ListActivityResponse> value) = 0;
};

// The QianDaoViewScript screen (60045).
class IQianDaoViewScript {
public:
    virtual ~IQianDaoViewScript() = default;
    virtual com::varn::manager::SceneViewer* viewer() = 0;
    virtual void setResponse(std::shared_ptr<msg::QianDaoResponse> value) = 0;
};

// The VipViewScript screen.
class IVipViewScript {
public:
    virtual ~IVipViewScript() = default;
    virtual com::varn::manager::SceneViewer* viewer() = 0;
};

// The FirstVipViewScript screen.
class IFirstVipViewScript {
public:
    virtual ~IFirstVipViewScript() = default;
    virtual com::varn::manager::SceneViewer* viewer() = 0;
};

// The ShopView screen (60227).
class IShopView {
public:
    virtual ~IShopView() = default;
    virtual void setUpdateSingle(std::shared_ptr<msg::StoreResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::StoreListResponse> value) = 0;
};

// The ShopItemInfomationView screen.
class IShopItemInfomationView {
public:
    virtual ~IShopItemInfomationView() = default;
    virtual std::shared_ptr<msg::StoreResponse> Response() = 0;
    virtual void setResponse(std::shared_ptr<msg::StoreResponse> value) = 0;
};

// One item offered for a buy by the quantity panel: names and icons as shown, the unit price,
// and what to do with the chosen count.
struct ShopNumBuyOffer {
    std::string name;
    std::string icon;
    std::string moneyIcon;  // empty: no currency icons
    std::int32_t price = 0;
    std::string description;
    std::function<void(std::uint8_t)> onBuy;
};

// The quantity panel (60123, ShopNumBuyPanelScript), as screens outside the stores open it: to
// use an item (it shows the item and calls `chosen` with each quantity the player picks) or to
// buy an offer.
class IShopNumBuyPanelScript {
public:
    virtual ~IShopNumBuyPanelScript() = default;
    virtual void showUse(std::string name, std::string icon, std::string description,
                         std::function<void(std::uint8_t)> chosen) = 0;
    virtual void showBuy(const ShopNumBuyOffer& offer) = 0;
};

// The ShopViewScript screen (60044, 60072).
class IShopViewScript {
public:
    virtual ~IShopViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::StoreListResponse> value) = 0;
    virtual void DelShopItem(std::shared_ptr<msg::StoreUpdateResponse> value) = 0;
};

// The PayLogViewer screen (60082).
class IPayLogViewer {
public:
    virtual ~IPayLogViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::PayRecordListResponse> value) = 0;
};

// The TouZiViewScript screen (60090).
class ITouZiViewScript {
public:
    virtual ~ITouZiViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::RollDiceResponse> value) = 0;
};

// The TurntableViewScript screen (60094).
class ITurntableViewScript {
public:
    virtual ~ITurntableViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::TurnplateResponse> value) = 0;
    virtual void setRankListResponse(std::shared_ptr<msg::TurnplateRankingListResponse> value) = 0;
};

// The TurntableRankViewScript screen (60095).
class ITurntableRankViewScript {
public:
    virtual ~ITurntableRankViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::TurnplateRankingListResponse> value) = 0;
};

// The DialogEventViewScript screen (60117).
class IDialogEventViewScript {
public:
    virtual ~IDialogEventViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::SkipHintResponse> value) = 0;
};

// The DialySceneView screen (60401).
class IDialySceneView {
public:
    virtual ~IDialySceneView() = default;
    virtual void setResponse(std::shared_ptr<msg::ActiveDegreeResponse> value) = 0;
};

// The TurntableAwardScript screen (60096).
class ITurntableAwardScript {
public:
    virtual ~ITurntableAwardScript() = default;
    virtual void setResponse(std::shared_ptr<msg::TurntableResponse> value) = 0;
};


// The AwardsViewScript screen (the award menu, screens::kAwards).
class IAwardsViewScript {
public:
    virtual ~IAwardsViewScript() = default;
    virtual void Init(std::int32_t value) = 0;
};

// The granary screen (screens::kGarin).
class IGarinView {
public:
    virtual ~IGarinView() = default;
    virtual void initInfo(float multiple, std::int32_t tradeVolume, std::int32_t maxTradeVolume, std::int32_t applanet,
                          std::uint8_t market) = 0;
};

}  // namespace com::varn::manager::targets
