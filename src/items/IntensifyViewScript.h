#pragma once
// The intensify screen: a general list with a bag card, the equipment the chosen general wears
// (or that lies in the bag), the chosen item's property panel and two intensify buttons. The
// buttons are enabled while the player's money covers the item's cost and its level is below
// the forge's; the server's answer replaces the item in the bag cache, and the screen redraws
// from the cache's notice and lets the gains rise as tips.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "items/IntensifyWidgets.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace com::varn::messages {
class GeneralResponse;
}

namespace com::varn::data::cache::package {
class PackageItem;
}

namespace com::varn::items {

class IntensifyViewScript : public manager::SceneViewer,
                            public data::cache::IPackageUpdater {
    TK_MESSAGES(IntensifyViewScript, manager::SceneViewer) {
        t.on("OnActivateGeneral", &IntensifyViewScript::OnActivateGeneral);
        t.on("OnActivatePackage", &IntensifyViewScript::OnActivatePackage);
        t.on("OnSelectItem", &IntensifyViewScript::OnSelectItem);
        t.on("OnIntensify", &IntensifyViewScript::OnIntensify);
        t.on("OnGeneralAttribute", &IntensifyViewScript::OnGeneralAttribute);
        t.on("AddAttributeTip", &IntensifyViewScript::AddAttributeTip);
        t.on("EndIntensifyMove", &IntensifyViewScript::EndIntensifyMove);
    }

public:
    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kNoMoneyText = 50004;
    static constexpr int kForgeLimitText = 50008;
    static constexpr std::uint8_t kForgeBuilding = 7;
    static constexpr float kTipInterval = 0.5f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr const char* addKey = " + ";
    static constexpr const char* sColor = "[00ff00]";

    // Template fields.
    platform::ComponentRef<IntensifyPropertyViewScript> propertyView;
    platform::ComponentRef<IntensifyEquipUpdateScript> equipUpdate;
    platform::ComponentRef<platform::ui::Label> labelLimit;
    platform::ComponentRef<manager::UIButtonEventScript> buttonIntensify;
    platform::ComponentRef<manager::UIButtonEventScript> buttonIntensify5;
    std::vector<platform::NodeRef> particleIns;
    platform::NodeRef TransformAttribute;

    void _OnStart() override;
    void _OnDestroy() override;

    void OnActivateGeneral(GeneralPtr general);
    void OnActivatePackage();
    void OnSelectItem(BagPtr bag);
    // Intensifies the selected equipment; with none selected it sends nothing.
    void OnIntensify(int index);
    // Opens the chosen general's attributes; with the bag listed it does nothing.
    void OnGeneralAttribute();

    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr&) override {}

    bool checkIntensifyValid(const BagPtr& equip);
    void activeLimit(const std::string& text);
    void UpdatePackage(const data::cache::package::PackageItem& pi);
    void UpdateItemAttribute();
    void AddAttributeTip();
    // Moves an object to a place in 0.5 s and destroys it there.
    void AddTweenPos(platform::Node& o, const platform::Vec3& to);
    void EndIntensifyMove(platform::tween::Tweener* tw);

    const GeneralPtr& currentGeneral() const { return m_currentGeneral; }
    const BagPtr& currentEquip() const { return m_currentEquip; }

private:
    void setButtons(bool enabled);
    GeneralPtr m_currentGeneral;
    BagPtr m_currentEquip;
    BagPtr tempBagResponse;
    std::vector<std::string> attributeLists;
};

}  // namespace com::varn::items
