#pragma once
// The soul stone screen (screens::kSoulStonePackageViewScript): the chosen general's stone
// slots, the soul stone bag as a grid of 64 cells and the two set-bonus lines. Every redraw
// comes from the server's bag reply; the stones' detail popup equips and takes off.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "game/GeneralCore.h"
#include "items/SoulStoneData.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

namespace com::varn::messages {
class GeneralResponse;
class LivingStoneBagResponse;
class LivingStoneOnBodyDetailResponse;
}

namespace com::varn::items {

class SoulStoneEquipItem;
class SoulStoneItem;
class SoulStoneItemPackage;

class SoulStonePackageViewScript : public manager::SceneViewer, public manager::targets::ISoulStonePackageViewScript {
    TK_MESSAGES(SoulStonePackageViewScript, manager::SceneViewer) {
        t.on("OnActivateGeneral", &SoulStonePackageViewScript::OnActivateGeneral);
        t.on("OnActivateGeneral", &SoulStonePackageViewScript::OnActivateGeneralRow);
        t.on("OnGeneralAttribute", &SoulStonePackageViewScript::OnGeneralAttribute);
        t.on("Arrangement", &SoulStonePackageViewScript::Arrangement);
        t.on("OnShop", &SoulStonePackageViewScript::OnShop);
    }

public:
    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    static constexpr int kBagCells = 64;

    // Template fields.
    platform::ComponentRef<generals::NewGeneralAttribute> GeneralAttributes;
    platform::ComponentRef<platform::ui::Grid> TablePackage;
    std::vector<platform::ComponentRef<SoulStoneEquipItem>> EquipItems;  // slot n (from 1) is element n - 1
    std::vector<platform::ComponentRef<platform::ui::Label>> SpecialAttribute1;  // [0] bonus or goal, [1] reached
    std::vector<platform::ComponentRef<platform::ui::Label>> SpecialAttribute2;
    platform::NodeRef DragItems;
    std::string stoneTemplate;  // one stone icon
    std::string cellTemplate;   // one bag cell

    const GeneralPtr& CurrentGeneral() const { return m_currentGeneral; }

    void OnActivateGeneral(GeneralPtr general);
    // A row of the general list was chosen.
    void OnActivateGeneralRow(generals::GeneralCore* row);
    void InitItem(std::shared_ptr<messages::PlayerLivingStoneBagResponse> response) override;
    void OnGeneralAttribute();
    void Arrangement();
    void OnShop();

    // The first slot without a stone, or none.
    SoulStoneEquipItem* GetSlot() const;
    // False when a worn stone has the kind of `stone`.
    bool CheckKind(const SoulStoneItemDetailData& stone) const;
    // The amount of the first bag stack of that stone; 0 when there is none.
    std::int32_t GetSoulStoneNumber(std::int32_t stoneId) const;
    // The stone icon a slot or a bag cell holds, or none.
    static SoulStoneItem* stoneIn(const platform::Node& holder);

protected:
    void _OnStart() override;

private:
    void InitGrid();
    void Clear();
    void InitEquipItem(const std::vector<std::shared_ptr<messages::LivingStoneOnBodyDetailResponse>>& worn,
                       std::int32_t att1, std::int32_t att2);
    void InitBagItem(const std::vector<std::shared_ptr<messages::LivingStoneBagResponse>>& bag);
    void AttributeActivate(std::int32_t minLv, std::int32_t middleLv, std::int32_t att1, std::int32_t att2);
    void AttributeTextShow(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels, bool isShow,
                           const std::string& t1, const std::string& t2);
    SoulStoneItem* makeStone(std::shared_ptr<SoulStoneItemDataBag> data, platform::Node& parent);

    GeneralPtr m_currentGeneral;
    std::vector<platform::ComponentRef<SoulStoneItemPackage>> _itemPackages;
    std::vector<std::int32_t> _levesList;
};

}  // namespace com::varn::items
