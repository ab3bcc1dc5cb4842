#pragma once
// What the response handlers hand to the screens of the shops, the sign-in, the VIP screens, the activities, the turntable, the dice and the payment log.
// A screen class implements the interface of its rows; a handler finds the screen by id and
// reaches it by cast, so a screen of another class, or none, changes nothing.

#include <cstdint>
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

// The screen class ActiveteListViewScript.
class IActiveteListViewScript {
public:
    virtual ~IActiveteListViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::ListActivityResponse> value) = 0;
};

// The screen class QianDaoViewScript.
class IQianDaoViewScript {
public:
    virtual ~IQianDaoViewScript() = default;
    virtual com::varn::manager::SceneViewer* viewer() = 0;
    virtual void setResponse(std::shared_ptr<msg::QianDaoResponse> value) = 0;
};

// The screen class VipViewScript.
class IVipViewScript {
public:
    virtual ~IVipViewScript() = default;
    virtual com::varn::manager::SceneViewer* viewer() = 0;
};

// The screen class FirstVipViewScript.
class IFirstVipViewScript {
public:
    virtual ~IFirstVipViewScript() = default;
    virtual com::varn::manager::SceneViewer* viewer() = 0;
};

// The screen class ShopView.
class IShopView {
public:
    virtual ~IShopView() = default;
    virtual void setUpdateSingle(std::shared_ptr<msg::StoreResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::StoreListResponse> value) = 0;
};

// The screen class ShopItemInfomationView.
class IShopItemInfomationView {
public:
    virtual ~IShopItemInfomationView() = default;
    virtual std::shared_ptr<msg::StoreResponse> Response() = 0;
    virtual void setResponse(std::shared_ptr<msg::StoreResponse> value) = 0;
};

// The screen class ShopViewScript.
class IShopViewScript {
public:
    virtual ~IShopViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::StoreListResponse> value) = 0;
    virtual void DelShopItem(std::shared_ptr<msg::StoreUpdateResponse> value) = 0;
};

// The screen class PayLogViewer.
class IPayLogViewer {
public:
    virtual ~IPayLogViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::PayRecordListResponse> value) = 0;
};

// The screen class TouZiViewScript.
class ITouZiViewScript {
public:
    virtual ~ITouZiViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::RollDiceResponse> value) = 0;
};

// The screen class TurntableViewScript.
class ITurntableViewScript {
public:
    virtual ~ITurntableViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::TurnplateResponse> value) = 0;
    virtual void setRankListResponse(std::shared_ptr<msg::TurnplateRankingListResponse> value) = 0;
};

// The screen class TurntableRankViewScript.
class ITurntableRankViewScript {
public:
    virtual ~ITurntableRankViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::TurnplateRankingListResponse> value) = 0;
};

// The screen class DialogEventViewScript.
class IDialogEventViewScript {
public:
    virtual ~IDialogEventViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::SkipHintResponse> value) = 0;
};

// The screen class DialySceneView.
class IDialySceneView {
public:
    virtual ~IDialySceneView() = default;
    virtual void setResponse(std::shared_ptr<msg::ActiveDegreeResponse> value) = 0;
};

// The screen class TurntableAwardScript.
class ITurntableAwardScript {
public:
    virtual ~ITurntableAwardScript() = default;
    virtual void setResponse(std::shared_ptr<msg::TurntableResponse> value) = 0;
};

}  // namespace com::varn::manager::targets
