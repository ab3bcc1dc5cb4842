/*
 * Declares the screen that receives the exchange list and the row that acts on one entry. The
 * screen hands each entry to a row, and the row keeps it, because the touch and the later
 * confirmation arrive as two separate messages that both read it.
 */
#pragma once
// The ordnance exchange (screens::kWeiPaiViewScript1): the pieces the player can get for ordnance
// fragments or money. A row checks the balance, asks for confirmation and sends the exchange.

#include <cstdint>
#include <memory>

#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

namespace com::varn::messages {
class ExchangeOrdnanceResponse;
}

namespace com::varn::items {

class WeiPaiDuiHuanScript : public platform::Component {
    TK_MESSAGES(WeiPaiDuiHuanScript, platform::Component) {
        t.on("OnDuiHuan", &WeiPaiDuiHuanScript::OnDuiHuan);
        // The confirmation dialog finds this handler by its string, so renaming the message means
        // changing the OpenDialog call too.
        t.on("SendRequest", &WeiPaiDuiHuanScript::SendRequest);
    }

    static constexpr int kInfoTextId = 10566;
    static constexpr int kConfirmTextId = 10567;
    static constexpr int kShortTextId = 10568;
    // These two ids serve twice: as the currency name in the row's text and as the missing
    // currency in the tip.
    static constexpr int kMoneyTextId = 2001;
    static constexpr int kFragmentsTextId = 2020;
    static constexpr int kThreshold = 9999;

    platform::ComponentRef<platform::ui::Label> labelName, labelInfo;

    const std::shared_ptr<messages::ExchangeOrdnanceResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ExchangeOrdnanceResponse> value);
    void Init();
    void OnDuiHuan();
    void SendRequest();

private:
    // Null until the first setResponse; Init and both message handlers return without effect while
    // it is.
    std::shared_ptr<messages::ExchangeOrdnanceResponse> response;
};

class WeiPaiViewScript1 : public manager::SceneViewer, public manager::targets::IWeiPaiViewScript1 {
    TK_MESSAGES(WeiPaiViewScript1, manager::SceneViewer) {}

    platform::ComponentRef<platform::ui::Grid> grid;

    void setResponse(std::shared_ptr<messages::ListExchangeOrdnanceResponse> value) override;
    void Init();

protected:
    void _OnStart() override;

private:
    std::shared_ptr<messages::ListExchangeOrdnanceResponse> response;
};

}  // namespace com::varn::items
