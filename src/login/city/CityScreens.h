#pragma once
// The small screens beside the building screen: the city summary (food, forces, merit and
// prestige), the levy screen with its cool-down, the conscription screen, and the campsite
// detail list of the country war.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/LoginTargets.h"
#include "framework/widgets/CDList.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class CollectResponse;
class ConscriptResponse;
}  // namespace com::varn::messages

namespace com::varn::login::city {

// One row of the city summary.
class CityInfoItem {
public:
    CityInfoItem(std::string content, std::string iconName)
        : m_content(std::move(content)), m_iconName(std::move(iconName)) {}
    const std::string& Content() const { return m_content; }
    const std::string& IconName() const { return m_iconName; }

private:
    std::string m_content;
    std::string m_iconName;
};

class CityInfoItemViewScript : public platform::Component {
    TK_MESSAGES(CityInfoItemViewScript, platform::Component) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Label> label;
    platform::ComponentRef<platform::ui::Sprite> icon;

    void setInfoItem(const CityInfoItem& item);
};

// The city summary (screens::kCityInfo): four rows read from the player's numbers once.
class CityInfoViewScript : public com::varn::manager::SceneViewer {
    TK_MESSAGES(CityInfoViewScript, com::varn::manager::SceneViewer) {}

    static constexpr int kAbbreviateAbove = 9999;

    // Template fields.
    platform::NodeRef prefabListItem;  // the row template, kept inactive
    platform::NodeRef dragPanel;
    platform::NodeRef grid;

    // The four rows as the player's numbers give them now.
    static std::vector<CityInfoItem> rows();

protected:
    void _OnStart() override;
};

// The levy screen (screens::kCollection).
class CollectionViewScript : public com::varn::manager::SceneViewer,
                             public com::varn::manager::targets::ICollectionView {
    TK_MESSAGES(CollectionViewScript, com::varn::manager::SceneViewer) {
        t.on("OnPressColltion", &CollectionViewScript::OnPressColltion);
        t.on("OnPressColltionCmp", &CollectionViewScript::OnPressColltionCmp);
    }

    static constexpr std::uint8_t COLLECT_TIMES = 0;
    static constexpr std::uint8_t COLLECT_MONEY = 1;
    static constexpr std::uint8_t COLLECT_PEOPLE = 2;
    static constexpr std::uint8_t COLLECT_GOLD = 3;
    static constexpr std::uint8_t COLLECT_TIPS = 4;

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Label>> viewInfo;
    platform::ComponentRef<com::varn::manager::CDListItemViewer> cdItemViewer;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> btnCollect;

    void setResponse(std::shared_ptr<messages::CollectResponse> value) override;
    void OnPressColltion();
    void OnPressColltionCmp();
    void OnUpdateCDTime();

protected:
    void _OnStart() override;

private:
    void setInfo(std::uint8_t slot, const std::string& value);
    void setCollectUsable(bool usable);

    std::shared_ptr<messages::CollectResponse> response;
};

// The conscription screen (screens::kCollectSolider).
class CollectSoliderViewScript : public com::varn::manager::SceneViewer,
                                 public com::varn::manager::targets::ICollectSoliderView,
                                 public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(CollectSoliderViewScript, com::varn::manager::SceneViewer) {
        t.on("OnFunction", &CollectSoliderViewScript::OnFunction);
    }

    static constexpr int kAbbreviateAbove = 999999;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<platform::ui::Label> labelForce;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> btnCollect;

    void setResponse(std::shared_ptr<messages::ConscriptResponse> value) override;
    void OnFunction();
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

protected:
    void _OnStart() override;
    void _OnDisable() override;

private:
    std::int32_t force = 0;
    std::int32_t maxForce = 0;
    bool m_listening = false;
};

// One row of the campsite detail.
class CampsiteDetailItem : public platform::Component {
    TK_MESSAGES(CampsiteDetailItem, platform::Component) { t.on("OnGet", &CampsiteDetailItem::OnGet); }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelItem;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    void OnGet() {}
};

// The campsite detail of the country war: its list loads the row template and shows nothing yet.
class CampsiteDetailViewer : public com::varn::manager::SceneViewer {
    TK_MESSAGES(CampsiteDetailViewer, com::varn::manager::SceneViewer) {}

    // Template field.
    platform::NodeRef grid;

    void InitList();
};

}  // namespace com::varn::login::city
