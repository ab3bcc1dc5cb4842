#pragma once
// What the response handlers hand to the screens of the harem, unique skills, strategies,
// recruitment, inheritance, star stones, the adviser screens and the altar.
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
class ArmyAdviserListResponse;
class ArmyUnitsResponse;
class CureWaterResponse;
class EmbattleListResponse;
class GeneralResponse;
class HaremListResponse;
class HaremOperateListResponse;
class HaremOperateResponse;
class HaremResponse;
class InheritResponse;
class MiningLogsResponse;
class MiningMainResponse;
class MiningResponse;
class PlayerKnowledgeResponse;
class PlayerKnowledgeUpgradeResponse;
class PlayerRecruitGeneralResponse;
class PlayerStarBagResponse;
class PlayerStrategyListResponse;
class PlayerStrategyResponse;
class PlayerTrainListResponse;
class PlayerTrainResponse;
class PlayerWashPointResponse;
class StarBagResponse;
class StarDetailResponse;
class UniqueSkillGroupResponse;
class UniqueSkillListResponse;
class UniqueSkillResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {

namespace msg = com::varn::messages;

class IHouGongViewScript;
class ICureWaterViewScript;
class IUniqueSkillGroupViewNew;
class IUniqueSkillGroupViewScript;
class IGeneralRecruitViewScript;
class IStrategyViewScript;
class ITechniqueBuyViewScript;
class IRecruitViewScript;
class IGeneralListAttributeViewScript;
class IInheritanceViewScript;
class IAdviser4View;
class IGeneralStarSynthesisViewer;
class IGeneralStarUpgradeViewer;
class IAdviserAltarViewer;
class IAdviserAltarResourceViewer;

// The HouGongViewScript screen (60035, 160035 in review mode).
class IHouGongViewScript {
public:
    virtual ~IHouGongViewScript() = default;
    virtual void setHarmRes(std::shared_ptr<msg::HaremResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::HaremListResponse> value) = 0;
    virtual void setOperateResponse(std::shared_ptr<msg::HaremOperateResponse> value) = 0;
    virtual void setOperateListResponse(std::shared_ptr<msg::HaremOperateListResponse> value) = 0;
};

// The CureWaterViewScript screen (60034).
class ICureWaterViewScript {
public:
    virtual ~ICureWaterViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::CureWaterResponse> value) = 0;
};

// The UniqueSkillGroupViewNew screen (160040).
class IUniqueSkillGroupViewNew {
public:
    virtual ~IUniqueSkillGroupViewNew() = default;
    virtual void setPoint(std::shared_ptr<msg::UniqueSkillResponse> value) = 0;
    virtual void setPage(std::shared_ptr<msg::UniqueSkillGroupResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::UniqueSkillListResponse> value) = 0;
};

// The UniqueSkillGroupViewScript screen (60040).
class IUniqueSkillGroupViewScript {
public:
    virtual ~IUniqueSkillGroupViewScript() = default;
    virtual void setPoint(std::shared_ptr<msg::UniqueSkillResponse> value) = 0;
    virtual void setPage(std::shared_ptr<msg::UniqueSkillGroupResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::UniqueSkillListResponse> value) = 0;
};

// The GeneralRecruitViewScript screen (60017).
class IGeneralRecruitViewScript {
public:
    virtual ~IGeneralRecruitViewScript() = default;
    virtual com::varn::manager::SceneViewer* viewer() = 0;
    virtual void setResponse(std::shared_ptr<msg::PlayerRecruitGeneralResponse> value) = 0;
};

// The StrategyViewScript screen (60049).
class IStrategyViewScript {
public:
    virtual ~IStrategyViewScript() = default;
    virtual void AddPlayerStrategy(std::shared_ptr<msg::PlayerStrategyResponse> value) = 0;
    virtual void UpdatePlayerStrategyList(std::shared_ptr<msg::PlayerStrategyListResponse> value, bool refresh) = 0;
};

// The TechniqueBuyViewScript screen (60051), the amount picker: its openers set the kind first
// (3 knowledge for gold, 4 knowledge for stamina, 5 a store offer paid in recipes), then, for a
// store offer, its instance, its price per piece and the goods' name. It sends the buy itself.
class ITechniqueBuyViewScript {
public:
    virtual ~ITechniqueBuyViewScript() = default;
    virtual void setButType(std::uint8_t value) = 0;
    virtual void setInstanceID(std::int32_t value) = 0;
    virtual void setRatio(std::int32_t value) = 0;
    virtual void setTarget(const std::string& value) = 0;
};

// The RecruitViewScript screen (60083).
class IRecruitViewScript {
public:
    virtual ~IRecruitViewScript() = default;
    virtual void setExchangeResponse(std::shared_ptr<msg::PlayerRecruitGeneralResponse> value) = 0;
};

// The GeneralListAttributeViewScript screen (60041).
class IGeneralListAttributeViewScript {
public:
    virtual ~IGeneralListAttributeViewScript() = default;
    virtual void setgenerals(std::shared_ptr<std::vector<std::shared_ptr<msg::GeneralResponse>>> value) = 0;
};

// The InheritanceViewScript screen (60118).
class IInheritanceViewScript {
public:
    virtual ~IInheritanceViewScript() = default;
    // The general who passes his growth on; the openers set it right after opening.
    virtual void setGeneralId(std::int32_t id) = 0;
    virtual void setResponse(std::shared_ptr<msg::InheritResponse> value) = 0;
};

// The Adviser4View screen (60221).
class IAdviser4View {
public:
    virtual ~IAdviser4View() = default;
    virtual void setResponse(std::shared_ptr<msg::ArmyAdviserListResponse> value) = 0;
};

// The GeneralStarSynthesisViewer screen (60600).
class IGeneralStarSynthesisViewer {
public:
    virtual ~IGeneralStarSynthesisViewer() = default;
    virtual void setStarList(std::shared_ptr<msg::PlayerStarBagResponse> value) = 0;
    virtual void setStarBag(std::shared_ptr<msg::StarBagResponse> value) = 0;
};

// The GeneralStarUpgradeViewer screen (60602).
class IGeneralStarUpgradeViewer {
public:
    virtual ~IGeneralStarUpgradeViewer() = default;
    virtual void setStarList(std::shared_ptr<msg::PlayerStarBagResponse> value) = 0;
    virtual void setStarDetail(std::shared_ptr<msg::StarDetailResponse> value) = 0;
    virtual void setStarBag(std::shared_ptr<msg::StarBagResponse> value) = 0;
};

// The AdviserAltarViewer screen (60635).
class IAdviserAltarViewer {
public:
    virtual ~IAdviserAltarViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::ArmyUnitsResponse> value) = 0;
};

// The AdviserAltarResourceViewer screen (60636).
class IAdviserAltarResourceViewer {
public:
    virtual ~IAdviserAltarResourceViewer() = default;
    virtual void setMResponse(std::shared_ptr<msg::MiningResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::MiningMainResponse> value) = 0;
    virtual void setLogResponse(std::shared_ptr<msg::MiningLogsResponse> value) = 0;
    // The mine detail screen it opened; the detail clears it when it closes.
    virtual void setMineDetail(manager::SceneViewer* detail) = 0;
};


// The knowledge screen (screens::kKnowledge, its review variant in review mode).
class IKnowledgeView {
public:
    virtual ~IKnowledgeView() = default;
    virtual void setKnowledges(std::shared_ptr<com::varn::messages::PlayerKnowledgeResponse> response) = 0;
    virtual void setKnowledge(std::shared_ptr<com::varn::messages::PlayerKnowledgeUpgradeResponse> response) = 0;
};

// The formation screen (screens::kMatrix).
class IMatrixView {
public:
    virtual ~IMatrixView() = default;
    virtual void setEmbattleListResponse(std::shared_ptr<com::varn::messages::EmbattleListResponse> response) = 0;
    // The server refused a request with a warning: a formation change it answers is undone.
    virtual void refuseChange() = 0;
};

// The culture (potential wash) screen (screens::kCulture).
class ICultureView {
public:
    virtual ~ICultureView() = default;
    virtual void UpdateView(std::shared_ptr<com::varn::messages::PlayerWashPointResponse> response) = 0;
};

// The training screen (screens::kTrain).
class ITrainView {
public:
    virtual ~ITrainView() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::PlayerTrainResponse> response) = 0;
    virtual void setResponses(std::shared_ptr<com::varn::messages::PlayerTrainListResponse> response) = 0;
};

// The quick training screen (screens::kTrainSquart, its review variant in review mode).
class ITrainSquartView {
public:
    virtual ~ITrainSquartView() = default;
    virtual void setTrainResponse(std::shared_ptr<com::varn::messages::PlayerTrainListResponse> response) = 0;
};

// The general attribute screen (GeneralAttributeViewScript, screens::kGeneralAttribute).
class IGeneralAttributeView {
public:
    virtual ~IGeneralAttributeView() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::GeneralResponse> general) = 0;
};

// The star row of a general (component 8106): the line-up overlay lights its stars.
class IGeneralStar {
public:
    virtual ~IGeneralStar() = default;
    virtual void setStar(int stars) = 0;
};

// A star stone widget dropped on a general card: the card asks for the stone on its general
// and sends the stone back to its place.
class IStarStoneItem {
public:
    virtual ~IStarStoneItem() = default;
    virtual const std::shared_ptr<com::varn::messages::StarDetailResponse>& StarDetail() const = 0;
    virtual void returnToPlace() = 0;
};

}  // namespace com::varn::manager::targets
