#pragma once
// A button that a notice-layer template may carry: it is highlighted while it
// shows, takes the notice camera's input for itself, and leads to the
// announcement screen.

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/UIRoot.h"
#include "protocol/country/ClanNotice.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::social {

class NoticeButtonCountry : public platform::Component {
    TK_MESSAGES(NoticeButtonCountry, platform::Component) { t.on("Onchoice", &NoticeButtonCountry::Onchoice); }

    static constexpr int kHighLightType = 1;
    static constexpr int kHighLightBoundsType = 0;

    using ClanNoticeListResponse = com::varn::messages::ClanNoticeListResponse;

    const std::shared_ptr<ClanNoticeListResponse>& Response() const { return m_response; }
    void setResponse(std::shared_ptr<ClanNoticeListResponse> response) { m_response = std::move(response); }

    // Template fields.
    platform::NodeRef tranButton;

    int lightId = 0;
    platform::ComponentRef<platform::ui::UICamera> uc;

    // Opens the announcement screen and clears the notice host.
    void Onchoice();

    // The active UI camera of the highest depth that draws the node's layer; null when none does.
    static platform::ui::UICamera* cameraForLayer(const platform::Node& node);

protected:
    void start() override;
    void onDestroy() override;

private:
    std::shared_ptr<ClanNoticeListResponse> m_response;
};

}  // namespace com::varn::social
