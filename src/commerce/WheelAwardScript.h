#pragma once
// The award wheel (screens::kTurntableAwardScript): a limited number of spins, one prize text
// per sector and the spins used. The server picks the sector; the pointer turns to it.

#include <cstdint>
#include <memory>
#include <vector>

#include "commerce/WheelSpin.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "platform/ui/Label.h"
#include "protocol/items/Turnplate.h"

namespace com::varn::commerce {

namespace msg = com::varn::messages;

class TurntableAwardScript : public manager::SceneViewer, public manager::targets::ITurntableAwardScript {
    TK_MESSAGES(TurntableAwardScript, manager::SceneViewer) {
        t.on("OnViewOpceration", &TurntableAwardScript::OnViewOpceration);
        t.on("SendRequest", &TurntableAwardScript::SendRequest);
    }

    static constexpr int kUsedText = 1005;
    static constexpr int kAgainText = 10081;
    static constexpr int kNoSpinsText = 10082;

    // Template fields.
    platform::NodeRef tranRewardPointer;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelAwards;
    platform::ComponentRef<platform::ui::Label> labelAwardNum;

    void setResponse(std::shared_ptr<msg::TurntableResponse> answer) override;
    void OnViewOpceration();
    void SendRequest();
    const WheelSpin& spin() const { return m_spin; }

protected:
    void _OnAwake() override;
    void _OnStart() override;

private:
    std::shared_ptr<msg::TurntableResponse> response;
    WheelSpin m_spin;
};

}  // namespace com::varn::commerce
