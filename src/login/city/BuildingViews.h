#pragma once
// The home city's buildings: the row of building buttons with their levels, and the building
// screen that shows one building's description, upgrade cost and build time, upgrades it and
// reaches the building's own functions.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/LoginTargets.h"
#include "framework/widgets/CDList.h"
#include "framework/widgets/RollingLabels.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ConstructResponse;
class PlayerCityResponse;
}  // namespace com::varn::messages

namespace com::varn::login::city {

// One button per building (type t on element t - 1) with its level; a press opens the building.
class BuildingsViewScript : public platform::Component {
    TK_MESSAGES(BuildingsViewScript, platform::Component) {
        t.on("OnInfomation", &BuildingsViewScript::OnInfomation);
    }

    static constexpr const char* kLevelLabelName = "Label - Level";
    // The building whose button opens a screen of its own instead of the building screen.
    static constexpr int kOwnScreenBuilding = 11;

    // Template field.
    std::vector<platform::NodeRef> buildings;

    void setResponse(std::shared_ptr<messages::PlayerCityResponse> value);
    void setSingleBuilding(std::shared_ptr<messages::ConstructResponse> value);
    void hideNotify();
    void OnInfomation(int index);

protected:
    void start() override;

private:
    platform::Node* buttonOf(const messages::ConstructResponse& building) const;
    void layout();

    std::shared_ptr<messages::PlayerCityResponse> response;
    std::shared_ptr<messages::ConstructResponse> singleBuilding;
};

// The building screen (screens::kBuildInfo).
class BuildInfoViewScript : public com::varn::manager::SceneViewer,
                            public com::varn::manager::targets::IBuildInfoView {
    TK_MESSAGES(BuildInfoViewScript, com::varn::manager::SceneViewer) {
        t.on("OnUpgrade", &BuildInfoViewScript::OnUpgrade);
        t.on("OnFunction", &BuildInfoViewScript::OnFunction);
        t.on("OnEndMove", &BuildInfoViewScript::OnEndMove);
        t.on("setUnActiveGuideView", &BuildInfoViewScript::setUnActiveGuideView);
    }

    // The label slots.
    static constexpr std::size_t kDescription = 1;
    static constexpr std::size_t kUpgradeCost = 2;
    static constexpr std::size_t kBuildTime = 3;
    // The building everything else may not outgrow.
    static constexpr std::uint8_t kMainBuilding = 1;
    static constexpr std::uint8_t kNoBuilding = 255;
    // The build queue and the extra build queue among the cool-downs.
    static constexpr std::uint8_t kBuildQueueType = 5;
    static constexpr std::uint8_t kExtraQueueType = 6;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kWarningSeconds = 3.0f;
    static constexpr float kBubbleX = -252.0f;
    // Function events the screen answers itself.
    static constexpr int kConscriptEvent = 4002;
    static constexpr int kConscriptSecondEvent = 4001;
    static constexpr int kTimedStudyEvent = 1002;
    static constexpr int kUpgradeNoticeBase = 70000;
    static constexpr int kOneKeyNoticeBase = 71000;

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Label>> labels;
    platform::ComponentRef<com::varn::manager::LabelTickUpdater> ltuLevel;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> btnUpgrade;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> btnUpgradeOneKey;
    std::vector<platform::ComponentRef<com::varn::manager::UIButtonEventScript>> functions;
    std::vector<platform::ComponentRef<platform::ui::Label>> functionsName;
    platform::NodeRef texture;
    // The picture drawn without its art: its caption names the building it stands for.
    platform::ComponentRef<platform::ui::Sprite> spritePicture;
    platform::ComponentRef<com::varn::manager::CDListViewScript> cdList;
    platform::ComponentRef<platform::ui::Label> labelUpgradeName;
    platform::ComponentRef<platform::ui::Label> labelLimit;
    platform::NodeRef guideView;  // the small guide bubble; its first label carries the message
    std::vector<platform::Vec3> points;
    std::vector<std::uint8_t> buildingTypes{1, 7, 9, 6, 5};

    const std::shared_ptr<messages::ConstructResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ConstructResponse> value) override;
    bool isUpgrade() const { return m_isUpgrade; }
    std::uint8_t lastBuildingType() const { return m_lastBuildingType; }

    void OnSwitch(int eventId) override;
    void OnUpgrade(int keyEvent);
    void OnFunction(int keyEvent);
    void OnEndMove();
    void setUnActiveGuideView();

protected:
    void _OnStart() override;

private:
    void upgradeCheck();
    void refuse(int textId);
    void busyQueue();
    void showBubble(platform::Node& row, const std::string& message);
    std::int64_t money() const;
    std::vector<platform::Node*> panels() const;

    bool m_isUpgrade = false;
    std::uint8_t m_lastBuildingType = kNoBuilding;
    bool m_isInit = false;
    std::shared_ptr<messages::ConstructResponse> response;
};

}  // namespace com::varn::login::city
