#pragma once
// The standings: one tab per ranking kind the server offers and the ranked players of the
// chosen kind with their change since the last count (screens::kStanding); the world kill
// ranking (screens::kStandingWorldScript). A kind's rows stay with its tab once they came, so
// pressing it again shows them without asking. The ranking row is shared with the country's
// contribution ranking.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "framework/targets/PvpTargets.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/pvp/Standings.h"

namespace platform::ui {
class UICheckbox;
}
namespace com::varn::messages {
class KillNumRankListResponse;
class KillNumRankResponse;
}  // namespace com::varn::messages

namespace com::varn::country {

namespace msg = com::varn::messages;

class StandingViewScript;

// The colours of ranks 1, 2 and 3.
const std::vector<platform::Color>& rankColors();

// A country's name by its id out of the country names' text; empty for an id it does not name.
std::string countryNameOf(std::int32_t countryId);

// One ranked player: rank, second column, name and, with a fourth label, the change of rank.
// Pressing another player's row opens that player's profile.
class StandingRankDetailItem : public platform::Component {
    TK_MESSAGES(StandingRankDetailItem, platform::Component) {
        t.on("OnSelection", &StandingRankDetailItem::OnSelection);
    }

public:
    static constexpr std::int32_t kNoEarlierRank = -1000;
    static constexpr std::int32_t kNewText = 10471;
    static constexpr std::int32_t kRisenText = 10472;
    static constexpr std::int32_t kFallenText = 10473;

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Label>> labelRanks;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;

    std::int32_t userId = 0;
    const std::shared_ptr<msg::TopPlayerResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::TopPlayerResponse> value);
    void setBackgroundColor(platform::Color color);
    void OnSelection();

private:
    // How much of its colour the change keeps on a light tint: dark enough to be read on the
    // lightest and on the darkest of the three.
    static constexpr float kDarkShade = 0.15f;
    void colourChange();

    std::shared_ptr<msg::TopPlayerResponse> response;
    std::optional<platform::Color> m_changeColor;
    bool m_lightTint = false;
};

// One kill ranking row: rank, kills, name and country.
class SkillNumItem : public platform::Component {
    TK_MESSAGES(SkillNumItem, platform::Component) { t.on("OnSelection", &SkillNumItem::OnSelection); }

public:
    static constexpr std::int32_t kCountryNames = 10292;

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Label>> labelRanks;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;

    std::int32_t userId = 0;
    const std::shared_ptr<msg::KillNumRankResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::KillNumRankResponse> value);
    void setBackgroundColor(platform::Color color);
    void OnSelection() {}

private:
    std::shared_ptr<msg::KillNumRankResponse> response;
};

// One kind's tab: a check box of the tabs' radio group.
class StandingItem : public platform::Component {
    TK_MESSAGES(StandingItem, platform::Component) { t.on("SceleRankItem", &StandingItem::SceleRankItem); }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelRankName;
    platform::ComponentRef<platform::ui::UICheckbox> checkBox;

    platform::ComponentRef<StandingViewScript> MParnt;
    const std::shared_ptr<msg::TopTypeResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::TopTypeResponse> value);
    // The check box's change: a checked tab shows its kind.
    void SceleRankItem(bool checked);

private:
    std::shared_ptr<msg::TopTypeResponse> response;
};

// Screen screens::kStanding.
class StandingViewScript : public manager::SceneViewer, public manager::targets::IStandingViewScript {
    TK_MESSAGES(StandingViewScript, manager::SceneViewer) {}

public:
    static constexpr std::int32_t kTabTemplate = 40080;
    static constexpr std::int32_t kRowTemplate = 40081;
    static constexpr std::uint8_t kUnpressableKind = 16;
    static constexpr std::int32_t kKind16Title = 10474;
    static constexpr std::int32_t kTitle = 10475;
    static constexpr float kSlideFrom = 800;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr float kSlideDelayStep = 0.06f;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelRank;
    platform::ComponentRef<platform::ui::Label> mlabelRank3;
    platform::ComponentRef<platform::ui::Grid> gridRank;
    platform::ComponentRef<platform::ui::Grid> gridRankListDetail;
    platform::ComponentRef<platform::ui::ScrollView> mPanel;

    int rankType = 0;

    void setResponse(std::shared_ptr<msg::TopResponse> value) override;
    void setTopResponse(std::shared_ptr<msg::TopTypeResponse> value) override;
    // Shows a kind: its cached rows, or none and (with isSend) a request for them. The kind
    // already shown is shown again only when isCurrent is set.
    void ScelecRank(const std::shared_ptr<msg::TopTypeResponse>& kind, bool isCurrent, bool isSend);

    const std::vector<platform::ComponentRef<StandingItem>>& Tabs() const { return rankList; }
    const std::vector<platform::ComponentRef<StandingRankDetailItem>>& Rows() const { return rankDetailList; }

protected:
    void _OnStart() override;

private:
    void clearRows();

    std::vector<platform::ComponentRef<StandingItem>> rankList;
    std::vector<platform::ComponentRef<StandingRankDetailItem>> rankDetailList;
};

// Screen screens::kStandingWorldScript.
class StandingWorldScript : public manager::SceneViewer, public manager::targets::IStandingWorldScript {
    TK_MESSAGES(StandingWorldScript, manager::SceneViewer) {}

public:
    static constexpr std::int32_t kRowTemplate = 40082;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelRank;
    platform::ComponentRef<platform::ui::Label> mlabelRank3;
    platform::ComponentRef<platform::ui::Grid> gridRankListDetail;
    platform::ComponentRef<platform::ui::ScrollView> mPanel;

    void setResponse(std::shared_ptr<msg::KillNumRankListResponse> value) override;
    const std::vector<platform::ComponentRef<SkillNumItem>>& Rows() const { return rankList; }

private:
    std::vector<platform::ComponentRef<SkillNumItem>> rankList;
};

}  // namespace com::varn::country
