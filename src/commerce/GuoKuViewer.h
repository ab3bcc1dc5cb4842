#pragma once
// The treasury (screens::kGuoKu): the player's stored resources, each with the countdown to its
// collection, a button to collect it once it is ready and one to go plundering for it, and the
// log of the plunders suffered. The screen tells the server when it opens and when it closes;
// the treasury itself is the server's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class TreasuryResponse;
class TreasuryResourceResponse;
}  // namespace com::varn::messages

namespace com::varn::commerce {

// One stored resource.
class GuoKuItemView : public platform::Component {
    TK_MESSAGES(GuoKuItemView, platform::Component) {
        t.on("OnAttack", &GuoKuItemView::OnAttack);
        t.on("OnGather", &GuoKuItemView::OnGather);
    }

public:
    static constexpr std::uint8_t kPlunder = 1;
    static constexpr std::uint8_t kGather = 2;
    static inline const std::string kReadyText = "[ffffff]可领取";

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> resourceTypeIcon;
    platform::ComponentRef<platform::ui::Label> labelResourceSum;
    platform::ComponentRef<platform::ui::Label> labelResourceName;
    platform::ComponentRef<platform::ui::Texture> textureResourceType;
    platform::ComponentRef<platform::ui::Label> labelCDTip;
    platform::ComponentRef<platform::ui::Label> labelCDTime;
    platform::NodeRef shadow;

    const std::shared_ptr<messages::TreasuryResourceResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::TreasuryResourceResponse> value);
    // The seconds until collection; redraws the countdown.
    void setCdTime(std::int32_t seconds);
    void OnAttack();
    void OnGather();

private:
    std::shared_ptr<messages::TreasuryResourceResponse> response;
    std::int32_t cdTime = 0;
};

// One line of the plunder log.
class GuoKuLogView : public platform::Component {
    TK_MESSAGES(GuoKuLogView, platform::Component) {}

public:
    platform::ComponentRef<platform::ui::Label> labelText;
    void setText(const std::string& text);
};

class GuoKuViewer : public manager::SceneViewer, public com::oru::core::ISecondUpdate {
    TK_MESSAGES(GuoKuViewer, manager::SceneViewer) {}

public:
    static constexpr std::uint8_t kOpen = 0;
    static constexpr std::uint8_t kClose = 5;

    // Template fields.
    std::string itemTemplate;
    std::string logTemplate;
    platform::ComponentRef<platform::ui::Grid> gridResource;
    platform::ComponentRef<platform::ui::Grid> gridLog;

    std::int32_t cdTime = 0;
    std::vector<platform::ComponentRef<GuoKuItemView>> items;

    const std::shared_ptr<messages::TreasuryResponse>& Respone() const { return response; }
    void setRespone(std::shared_ptr<messages::TreasuryResponse> value);
    void OnUpdate() override;

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    std::shared_ptr<messages::TreasuryResponse> response;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_ticker;
};

}  // namespace com::varn::commerce
