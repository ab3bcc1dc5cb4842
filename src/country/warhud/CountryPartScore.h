#pragma once
// The war's part scores: per side the country, best kill streak, morale, contribution and
// score, the player's awards and the score-source text in a fold-out panel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

namespace com::varn::country::warhud {

// Screen screens::kCountryFightScreen60909.
class CountryPartScore : public com::varn::manager::SceneViewer, public com::varn::manager::targets::ICountryPartScore {
    TK_MESSAGES(CountryPartScore, com::varn::manager::SceneViewer) {
        t.on("OpenDetail", &CountryPartScore::OpenDetail);
        t.on("CloseDetail", &CountryPartScore::CloseDetail);
    }

    // Template fields: six labels per side (0 and 1 the country, 2 the best kill streak, 3 the
    // morale, 4 the contribution, 5 the score) and three award labels (win, draw, own).
    std::vector<platform::ComponentRef<platform::ui::Label>> labelAttacks;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelDefences;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelAwardResourse;
    platform::ComponentRef<platform::ui::Label> labelZhanDianDetail;
    platform::NodeRef buttonDetail;
    std::string lianshaTip = "&（@连杀）";

    void SetCountryname(std::uint8_t selfPlayerCamp, const std::string& attackCountryName,
                        const std::string& defenceCountryName) override;
    void setResponse(std::shared_ptr<messages::ClanfightPartScoreResponse> value) override;
    const std::shared_ptr<messages::ClanfightPartScoreResponse>& Response() const { return response; }
    void OpenDetail();
    void CloseDetail();

private:
    std::string streak(const std::string& name, std::int32_t count) const;

    std::shared_ptr<messages::ClanfightPartScoreResponse> response;
};

}  // namespace com::varn::country::warhud
