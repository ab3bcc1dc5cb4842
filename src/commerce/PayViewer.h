#pragma once
// Recharge: the payment methods of the "Pay" table as this build's publisher keeps them, the
// recharge screen (screens::kRechargeScreen, and screens::kRecharge from the VIP screen) where
// the player picks a method and an amount, the method's help (screens::kPayHelp), the record of
// past recharges (screens::kPayLogViewer) and the chooser of the server's payment channels
// (screens::kPayModel). The payment itself is the scene manager's pay flow; the server decides
// prices and credits the gold, which comes back as player properties.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ManagerServices.h"
#include "framework/SceneViewer.h"
#include "framework/pay/PayHooks.h"
#include "framework/targets/CommerceTargets.h"
#include "platform/lang/Json.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "startup/sdk/SdkHosts.h"

namespace com::varn::messages {
class PayRecordListResponse;
}

namespace com::varn::commerce {

namespace msg = com::varn::messages;

struct PayFee {
    std::uint8_t Type = 0;  // 1 an amount button, 2 a typed amount is allowed
    std::int32_t Price = 0;
    bool IsDefault = false;
    std::string ExtraProductId;
    std::int32_t GoodsId = 0;
};

struct PayMethod {
    std::int32_t Type = 0;
    std::string Name;
    std::string Help;
    float Rate = 0;
    bool IsDefault = false;
    std::vector<PayFee> fees;
};

// The methods one "Pay" text offers this publisher; none when a required key is missing or
// malformed. A build without platform SDK keeps the methods below 1000, an app-store publisher
// and an SDK build the method of its own number; with none kept, the first method 1001.
std::optional<std::vector<PayMethod>> readPayMethods(const platform::lang::Json& document, std::int32_t publisher,
                                                     std::int32_t sdkType, std::string* payCallbackUrl);

// The process-wide method list. It loads on first use from the version store's "Pay" (the
// downloaded copy, else the built-in one); a text that does not read leaves the list unloaded
// and empty, and is read again at the next use.
class PayMethodLoader final : public manager::IManagerPayMethodHook {
public:
    static PayMethodLoader& instance();
    // An app-store publisher: 8000 to 99999, except 11002 and 11007.
    static bool IsIOSPublisherID(std::int32_t publisher);

    const std::vector<PayMethod>& PayMethodList();
    // For an app-store publisher, the first fee with that goods id of the first kept method.
    const PayFee* GetFeeItemByGoodsId(std::int32_t goodsId);
    bool isLoad() const { return m_loaded; }
    const std::string& payCallbackUrl() const { return m_payCallbackUrl; }
    // Unloaded again (tests, a new version of the table).
    void reset();

    void loadPayMethodList() override { PayMethodList(); }
    void setPayCallbackUrl(const std::string& url) override { m_payCallbackUrl = url; }
    std::optional<std::string> extraProductIdOfGoods(int goodsId) override;
    bool IsIOSPublisherID() override;
    void ReloadIOSPurchase() override;

private:
    void loadJson();
    bool m_loaded = false;
    std::vector<PayMethod> m_methods;
    std::string m_payCallbackUrl;
};

// The SDK's store values: the app id it reports reaches the in-app store of the payment
// services; its request for a fresh product list goes to the method list's reload.
class PayStoreHost final : public com::oru::sdk::ISdkStoreHost {
public:
    void SetAppleId(const std::string& appleId) override;
    void ReloadPurchaseList() override;
};

class PayViewer;

// One method of the menu.
class PayMenuItem : public platform::Component {
    TK_MESSAGES(PayMenuItem, platform::Component) { t.on("OnActivate", &PayMenuItem::OnActivate); }

    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<PayViewer> ParentViewer;

    const PayMethod* Method() const { return m_method; }
    void setPayMethod(const PayMethod* method);
    void OnActivate(bool isChecked);

private:
    const PayMethod* m_method = nullptr;
};

// One amount button.
class PayFeeItem : public platform::Component {
    TK_MESSAGES(PayFeeItem, platform::Component) { t.on("OnActivate", &PayFeeItem::OnActivate); }

    static constexpr int kPriceText = 10343;

    platform::ComponentRef<platform::ui::Label> labelPrice;
    platform::ComponentRef<PayViewer> ParentViewer;

    const PayFee& Fee() const { return m_fee; }
    void setPayFee(const PayFee& fee);
    void OnActivate(bool isChecked);

private:
    PayFee m_fee;
};

class PayViewer : public manager::SceneViewer {
    TK_MESSAGES(PayViewer, manager::SceneViewer) {
        t.on("OnSubmit", &PayViewer::OnSubmit);
        t.on("OnPay", &PayViewer::OnPay);
        t.on("OnPayHelp", &PayViewer::OnPayHelp);
        t.on("OnPayLog", &PayViewer::OnPayLog);
    }

    static constexpr int kMethodText = 10341;
    static constexpr int kRateText = 10342;
    static constexpr int kMinimumText = 10547;
    static constexpr std::uint8_t kFeeButton = 1;
    static constexpr std::uint8_t kFeeTyped = 2;

    // Template fields.
    std::string prefabMenuItem = "Prefabs/commerce/PayMenuItem";
    std::string prefabFeeItem = "Prefabs/commerce/PayFeeItem";
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::ComponentRef<platform::ui::Grid> table;
    platform::ComponentRef<platform::ui::UIInput> inputPrice;
    platform::ComponentRef<platform::ui::Label> labelMethod;
    platform::ComponentRef<platform::ui::Label> labelRate;
    platform::NodeRef buttonHelp;

    const PayMethod* current = nullptr;
    std::optional<PayFee> currentFee;
    std::int32_t currentPrice = 0;
    // No method chosen yet: every method type, 0 included, can be the first choice.
    std::int32_t lastPmType = -1;

    void OnSelectionPayMethod(const PayMethod* pm);
    void OnSelectionPayFee(const PayFee& fee);
    void OnSubmit(const std::string& inputString);
    void OnPay();
    void OnPayHelp();
    void OnPayLog();

    const std::vector<platform::ComponentRef<PayMenuItem>>& menuItems() const { return m_menu; }
    const std::vector<platform::ComponentRef<PayFeeItem>>& feeItems() const { return m_fees; }

protected:
    void _OnStart() override;

private:
    void replaceRateText(std::int32_t price);
    std::vector<platform::ComponentRef<PayMenuItem>> m_menu;
    std::vector<platform::ComponentRef<PayFeeItem>> m_fees;
};

// A method's help: its name and its text.
class PayHelpViewer : public manager::SceneViewer {
    TK_MESSAGES(PayHelpViewer, manager::SceneViewer) {}

    platform::ComponentRef<platform::ui::Label> labelHelp;
    platform::ComponentRef<platform::ui::Label> labelTitle;

    void setPayMethod(const PayMethod& method);
};

// One line of the recharge record.
class PayLogItem : public platform::Component {
    TK_MESSAGES(PayLogItem, platform::Component) {}

    platform::ComponentRef<platform::ui::Label> labelLog;
    void setLog(const std::string& text);
};

// The record of past recharges, as the server lists them; each answer adds its lines.
class PayLogViewer : public manager::SceneViewer, public manager::targets::IPayLogViewer {
    TK_MESSAGES(PayLogViewer, manager::SceneViewer) {}

    static constexpr std::uint8_t kRecordRequest = 2;

    std::string prefabLogItem = "Prefabs/commerce/PayLogItem";
    platform::ComponentRef<platform::ui::Grid> grid;

    void setResponse(std::shared_ptr<msg::PayRecordListResponse> value) override;
    const std::vector<platform::ComponentRef<PayLogItem>>& items() const { return m_items; }

protected:
    void _OnStart() override;

private:
    std::vector<platform::ComponentRef<PayLogItem>> m_items;
};

// One channel of the chooser.
class PayModelItem : public platform::Component {
    TK_MESSAGES(PayModelItem, platform::Component) { t.on("OnFunction", &PayModelItem::OnFunction); }

    platform::ComponentRef<platform::ui::Label> labelContent;
    platform::ComponentRef<class PayModelViewer> ParentViewer;

    void setPayConf(manager::pay::PayTypeObj conf);
    const manager::pay::PayTypeObj& PayConf() const { return m_conf; }
    void OnFunction();

private:
    manager::pay::PayTypeObj m_conf;
};

// The server's payment channels for one recharge; a touched channel pays through it.
class PayModelViewer : public manager::SceneViewer, public manager::pay::IPayModelView {
    TK_MESSAGES(PayModelViewer, manager::SceneViewer) {}

    std::string prefabModelItem = "Prefabs/commerce/PayModelItem";
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::ComponentRef<platform::ui::Sprite> spriteFrameBackground;
    platform::NodeRef offsetList;
    platform::NodeRef offsetTitle;
    // Background scale, list position and title position with three or more channels, and
    // with fewer.
    std::vector<platform::Vec3> threePos;
    std::vector<platform::Vec3> twoPos;

    void setPayConfig(const manager::pay::SubPayObj& config) override;
    void choose(const manager::pay::PayTypeObj& conf);
    const std::vector<platform::ComponentRef<PayModelItem>>& items() const { return m_items; }

private:
    std::vector<platform::ComponentRef<PayModelItem>> m_items;
};

}  // namespace com::varn::commerce
