#pragma once
// The exclusive equipment panel of one general: the sealed weapon with what unsealing it
// costs, then level by level the current and the next level's combat lines, the fragment
// materials and coins of the upgrade, and at the top level the last level alone. Beside it the
// list of the generals that own exclusive equipment and the general's figure wearing the
// weapon's effects. Every number comes from the server's panel replies; the panel only asks.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/AIOrder.h"
#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class DebrisBagResponse;
class DebrisDetailResponse;
class GeneralResponse;
class SpecialEquipmentDetailResponse;
class SpecialEquipmentPanelResponse;
}  // namespace com::varn::messages

namespace com::varn::manager {
class UIButtonEventScript;
}

namespace com::varn::items {

class ExclusiveEquipment : public manager::SceneViewer, public data::cache::IGeneralUpdater {
    TK_MESSAGES(ExclusiveEquipment, manager::SceneViewer) {
        t.on("OnActivateGeneral", &ExclusiveEquipment::OnActivateGeneral);
        t.on("SendToCompoundOrUpdate", &ExclusiveEquipment::SendToCompoundOrUpdate);
        t.on("OnMaterialTip", &ExclusiveEquipment::OnMaterialTip);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using PanelPtr = std::shared_ptr<messages::SpecialEquipmentPanelResponse>;
    using LevelPtr = std::shared_ptr<messages::SpecialEquipmentDetailResponse>;
    using DebrisPtr = std::shared_ptr<messages::DebrisDetailResponse>;

    static constexpr int kSlots = 4;
    static constexpr int kLines = 4;
    static constexpr int kCardTemplate = 5001;
    static constexpr int kUnequipBufferTextId = 10431;
    static constexpr int kFigureRenderQueue = 3000;
    static constexpr float kSlotStep = 120;
    // Name formats by quality 1..4: white, light blue, magenta, yellow.
    static constexpr std::array<const char*, 4> colorStr{"[ffffff]{0}[-]", "[50f8ff]{0}[-]", "[ff00ff]{0}[-]",
                                                         "[ffff00]{0}[-]"};
    // Display modes of the combat lines: below 2 white values, 2 and above green ones.
    static constexpr int kWhite = 0;
    static constexpr int kGreen = 2;

    enum State : std::int32_t { Unseal = 0, Upgrade = 1 };

    // Template fields.
    platform::NodeRef roleRoot;  // where the general's figure stands
    platform::ComponentRef<platform::ui::Sprite> spriteStage;  // the stage under the figure, which names him
    std::vector<platform::ComponentRef<platform::ui::Label>> mLblmaterials;      // owned counts
    std::vector<platform::ComponentRef<platform::ui::Label>> mLblmaterialNeeds;  // needed counts
    std::vector<platform::ComponentRef<platform::ui::Texture>> mSprmaterials;    // pictures; each slot is its parent
    std::vector<platform::NodeRef> mSprfrags;                                    // fragment marks
    platform::ComponentRef<platform::ui::Label> mLblCurrentWeaponName;
    platform::ComponentRef<platform::ui::Label> mLblNextWeaponName;
    std::vector<platform::ComponentRef<platform::ui::Label>> mLblCurrentAttributes;
    std::vector<platform::ComponentRef<platform::ui::Label>> mLblNextAttributes;
    platform::ComponentRef<platform::ui::Label> mLblMoney;
    platform::ComponentRef<platform::ui::Label> mLblBtn;
    platform::ComponentRef<manager::UIButtonEventScript> mBtnCastOrUpdate;
    platform::NodeRef attrRoot;  // the panel's visible part
    platform::ComponentRef<platform::ui::Grid> grid;  // the general list
    platform::NodeRef mObjAttriNext;  // the next-level column

    const PanelPtr& Response() const { return response; }
    // Shows a panel reply.
    void setResponse(PanelPtr value);
    const std::shared_ptr<std::vector<GeneralPtr>>& GeneralList() const { return generalList; }
    // Builds the general list, once.
    void setGeneralList(std::shared_ptr<std::vector<GeneralPtr>> value);

    void OnActivateGeneral(GeneralPtr general);
    void SendToCompoundOrUpdate();
    // A material slot's click (slot 1..4): its fragment's tip.
    void OnMaterialTip(int slot);
    // Puts the figure back to its idle stance.
    void ResetGeneralState();

    void SetInfoUnCompound();
    void SetInfoUpdate();
    void SetInfoMost();
    // Writes the level's combat lines on the labels and returns them all.
    std::vector<std::string> SetDesc(const LevelPtr& level,
                                     const std::vector<platform::ComponentRef<platform::ui::Label>>& labels, int mode);

    std::shared_ptr<messages::DebrisBagResponse> GetDebrisById(std::int32_t debrisId) const;
    std::int32_t GetGetDebrisNum(std::int32_t debrisId) const;
    // The extra effect the figure wears while the weapon is sealed; 0 when the table has none.
    std::int32_t getUnEquipBuffer(std::int32_t roleTemplateId);

    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr&) override {}

    std::int32_t currentId() const { return m_currentId; }
    std::int32_t state() const { return m_state; }
    com::oru::ai::AIOrder* figure() const;
    const DebrisPtr& tipOf(int slot) const { return m_tips.at(static_cast<std::size_t>(slot)); }

private:
    void createRole();
    void OnLoadRole(com::oru::ai::AIOrder* order);
    void wearEffects(const std::vector<std::int32_t>& buffers);
    std::vector<std::int32_t> figureEffects(bool sealed) const;
    void OnTip(int slot, DebrisPtr debris);
    void ClearEvent();
    void ControlMaterilPos(const std::vector<int>& shown);
    void setButton(bool enabled);
    void showSlot(int slot, bool shown);
    // Fills a material slot: picture, owned and needed counts; returns whether enough is owned.
    bool fillSlot(int slot, const DebrisPtr& debris, std::int32_t need);
    void setCaption(const std::string& text);

    PanelPtr response;
    std::shared_ptr<std::vector<GeneralPtr>> generalList;
    // The last reply received, by general: returning to that general needs no request.
    std::map<std::int32_t, PanelPtr> genralDic;
    GeneralPtr currGeneral;
    std::int32_t m_currentId = 0;
    std::int32_t m_state = Unseal;
    std::shared_ptr<std::vector<std::shared_ptr<messages::DebrisBagResponse>>> playerDebrisBagList;
    LevelPtr currentSpecialEquipmentDetailResponse;
    LevelPtr nextSpecialEquipmentDetailResponse;
    std::optional<std::map<std::int32_t, std::int32_t>> unequipBufferDict;
    platform::ComponentRef<com::oru::ai::AIOrder> orderGeneral;
    std::array<DebrisPtr, kSlots> m_tips{};
    std::vector<platform::NodeRef> m_cards;
};

}  // namespace com::varn::items
