#pragma once
// Timed study: experience gathers with time up to a cap. The screen shows the studies used and
// left, the price, the time left and the experience, and between the server's answers counts
// the time down and adds the experience of each whole minute on its own. A study whose time is
// used up or whose experience is full says it is over, and its finish-now button stands grey.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "framework/targets/GeneralsTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

namespace com::varn::messages {
class CureWaterResponse;
}

namespace com::varn::generals {

class CureWaterViewScript : public com::varn::manager::SceneViewer,
                            public com::varn::manager::targets::ICureWaterViewScript,
                            public com::oru::core::ISecondUpdate {
    TK_MESSAGES(CureWaterViewScript, com::varn::manager::SceneViewer) {
        t.on("OnButton", &CureWaterViewScript::OnButton);
    }

    using ResponsePtr = std::shared_ptr<messages::CureWaterResponse>;

    // The labels, by index.
    enum Slot : std::size_t { Studies, Efficiency, SpeedExp, Price, TimeLeft, StudiesLeft, Exp, TimeToFull, kLabelCount };
    static constexpr int kStudiesTextId = 1005;
    static constexpr int kPriceTextId = 2102;
    static constexpr int kTimeToFullTextId = 10111;
    static constexpr int kStudiesLeftTextId = 10112;
    static constexpr const char* kTimeUsedUp = "修炼时间已用完，本次修炼结束";
    static constexpr const char* kExpFull = "经验已存满，本次修炼结束";

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Label>> labels;
    platform::NodeRef btnAll;
    platform::ComponentRef<platform::ui::Label> labelOver;  // optional

    // What the time-until-full label shows: nothing while the study gathers nothing a minute.
    static std::string timeToFull(const messages::CureWaterResponse& response);

    const ResponsePtr& Response() const { return response; }
    void setResponse(ResponsePtr value) override;
    // Sends the button's operation.
    void OnButton(int key);
    void OnUpdate() override;
    std::int32_t surplusTime() const { return m_surplusTime; }
    std::int32_t exp() const { return m_exp; }

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _OnDisable() override;

private:
    void draw();
    // Whether the study still runs: time left and room for experience; else it says why not.
    void showRunning();
    void setLabel(std::size_t index, const std::string& value);
    void tick(bool on);
    void send(std::uint8_t type);

    ResponsePtr response;
    std::int32_t m_surplusTime = 0;
    std::int32_t m_exp = 0;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_ticker;
    bool m_ticking = false;
};

}  // namespace com::varn::generals
