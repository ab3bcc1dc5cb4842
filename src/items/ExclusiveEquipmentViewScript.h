#pragma once
// The exclusive equipment screen (screens::kExclusiveEquipmentViewScript): three tabs, the
// exclusive equipment of one general, the material bag and the silver-ingot shop. It opens on
// the first general that owns exclusive equipment; with none it shows only its notice.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "items/StuffPackage.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

namespace com::varn::items {

class EEquipBtnItem;
class ExclusiveEquipment;

class ExclusiveEquipmentViewScript : public manager::SceneViewer,
                                     public manager::targets::IExclusiveEquipmentViewScript {
    TK_MESSAGES(ExclusiveEquipmentViewScript, manager::SceneViewer) {
        t.on("OnSelectView", &ExclusiveEquipmentViewScript::OnSelectView);
    }

    static constexpr int kEquipmentTemplate = 72056;
    static constexpr int kIngotShopTemplate = 72059;
    static constexpr int kMaterialsTemplate = 72058;
    enum Tab : std::int32_t { Equipment = 0, Materials = 1, Shop = 2 };

    // Template fields.
    std::vector<platform::ComponentRef<EEquipBtnItem>> mEEquipBtnItems;  // the three tab buttons
    platform::NodeRef mAnchor;                                         // where the tab panels are made
    platform::ComponentRef<platform::ui::Label> labelNoGeneral;
    platform::NodeRef spriteBg;

    std::int32_t CurrentIndex() const { return currentIndex; }
    void setCurrentIndex(std::int32_t value);
    // A tab button (1..3).
    void OnSelectView(int number);
    void OnExclusiveEquipment();
    void OnStuffPackage();
    void OnSilverIngotShop();

    void setEEquipmentResponse(std::shared_ptr<messages::SpecialEquipmentPanelResponse> value) override;
    void setPDebrisBagResponse(std::shared_ptr<messages::PlayerDebrisBagResponse> value) override;
    void setPStoreResponse(std::shared_ptr<messages::PrivateListStoreResponse> value) override;

    ExclusiveEquipment* exclusiveEquipment() const { return m_equipment.get(); }
    StuffPackage* stuffPackage() const { return m_materials.get(); }

protected:
    void _OnStart() override;

private:
    std::int32_t currentIndex = -1;
    platform::ComponentRef<ExclusiveEquipment> m_equipment;
    // The silver-ingot shop panel, made on its first list.
    platform::NodeRef m_ingotShop;
    void showIngotShop(bool shown);
    platform::ComponentRef<StuffPackage> m_materials;
};

}  // namespace com::varn::items
