#pragma once
// The war's scores (screens::kCountryFightScreen60909): each side's names, best kill streak,
// morale, contribution and score, the awards for a win and a draw, the player's own
// contribution, and the text on where the scores come from, in a panel opened on demand.
// Labels whose fields the record does not carry keep what they show.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "protocol/country/ClanFightEvent.h"

namespace com::varn::country::warfight {

namespace msg = com::varn::messages;

class CountryPartScore : public manager::SceneViewer, public manager::targets::ICountryPartScore {
    TK_MESSAGES(CountryPartScore, manager::SceneViewer) {
        t.on("OpenDetail", &CountryPartScore::OpenDetail);
        t.on("CloseDetail", &CountryPartScore::CloseDetail);
    }

public:
    static constexpr const char* kStreakTemplate = "&（@连杀）";
    static constexpr platform::Vec3 kDetailButtonAttacker{-192, -353, 0};
    static constexpr platform::Vec3 kDetailButtonDefender{334, -353, 0};

    // Template fields: six labels per side (names twice, streak, morale, contribution, score)
    // and three awards (win, draw, own contribution).
    std::vector<platform::ComponentRef<platform::ui::Label>> labelAttacks;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelDefences;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelAwardResourse;
    platform::ComponentRef<platform::ui::Label> labelZhanDianDetail;
    platform::NodeRef buttonDetail;

    void SetCountryname(std::int32_t selfPlayerCamp, const std::string& attackCountryName,
                        const std::string& defenceCountryName) override;
    void setResponse(std::shared_ptr<msg::ClanfightPartScoreResponse> value) override;
    const std::shared_ptr<msg::ClanfightPartScoreResponse>& Response() const { return response; }
    void OpenDetail();
    void CloseDetail();

private:
    std::shared_ptr<msg::ClanfightPartScoreResponse> response;
};

}  // namespace com::varn::country::warfight
