#pragma once
// The batch refining screen: one piece refined up to ten times in one request, one result row
// per refining, and the row the player keeps. The cost line counts free refinings first and
// lock stones only on the refinings paid with stones; at most two of the three troughs lock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "items/UpgradeStars.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class EquipWashTroughResponse;
}

namespace com::varn::items {

// One result row.
class UpgradeXiLianAllItem : public platform::Component {
    TK_MESSAGES(UpgradeXiLianAllItem, platform::Component) {}

public:
    // Template fields.
    platform::ComponentRef<platform::ui::UICheckbox> checkBox;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelItems;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteGood;

    void SetLabelSingle(const messages::EquipWashTroughResponse* trough, platform::Node* grid);
    void SetLabelSingle(std::int32_t index, std::int32_t value, std::int32_t colour, std::int32_t attribute);
    void ShowGoodTipSingle(std::int32_t index, bool show);
    bool GetCheckBoxIsCheck() const { return checkBox && checkBox->isChecked(); }
};

// A trough line of the batch screen and its rows: text 1009 with the grade's colour code (grade
// 1's when the grade has none), the attribute's name and the value.
std::string batchTroughLine(std::int32_t value, std::int32_t colour, std::int32_t attribute);

class UpgradeXiLianAllViewer : public manager::SceneViewer,
                               public data::cache::PlayerPropertyUpdater,
                               public manager::targets::IUpgradeXiLianAllView,
                               public manager::targets::IBatchRefiningLink {
    TK_MESSAGES(UpgradeXiLianAllViewer, manager::SceneViewer) {
        t.on("OnLockXiLianItems", &UpgradeXiLianAllViewer::OnLockBox);
        t.on("OnXiLianAll", &UpgradeXiLianAllViewer::OnXiLianAll);
        t.on("OnXiLianAlllSave", &UpgradeXiLianAllViewer::OnXiLianAlllSave);
        t.on("OnJinjie", &UpgradeXiLianAllViewer::OnJinjie);
        t.on("OnOpenXiLianAdd", &UpgradeXiLianAllViewer::OnOpenXiLianAdd);
        t.on("OnAddXiLian", &UpgradeXiLianAllViewer::OnAddXiLian);
    }

public:
    static constexpr int kBatchSize = 10;
    static constexpr int kStonesText = 10392;
    static constexpr int kLockedStonesText = 10393;
    static constexpr int kNoStonesText = 10401;
    static constexpr float kRowHeight = 80;
    static constexpr float kRowStartX = 1100;
    static constexpr float kRowSlideSeconds = 0.2f;
    static constexpr float kRowDelayStep = 0.1f;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<UpgradeStars> upgradeStars;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelItems;
    platform::ComponentRef<platform::ui::Label> labelXiLianShi;
    platform::ComponentRef<platform::ui::Label> labelTip;
    std::vector<platform::ComponentRef<platform::ui::UICheckbox>> checkBoxItems;
    std::string rowTemplate;
    platform::NodeRef grid;  // the rows' parent; rows are placed 80 apart, not laid out
    platform::NodeRef btnJinjie;
    platform::ComponentRef<platform::ui::Label> labelJinJie;
    platform::NodeRef panelList;

    bool needStarsPlayAni = false;
    std::int32_t WashStoneNum = 0;
    std::int32_t WashFreeNum = 0;

    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;
    void OnBack() override;
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;

    void setItemDetailResponse(std::shared_ptr<messages::ItemDetailResponse> detail) override;
    void setEquipmentWashBaseDataResponse(std::shared_ptr<messages::EquipmentWashBaseDataResponse> response) override;
    void setEquipmentBatchWashResponse(std::shared_ptr<messages::EquipmentBatchWashResponse> response) override;
    void setWashStoneShopResponse(std::shared_ptr<messages::WashStoneShopResponse> offer) override;
    void setWashStoneNum(std::int32_t stones) override;
    void setLockStates(const std::vector<bool>& states) override { OnLockXiLianItems(states); }

    // A lock box (1 to 3) was pressed, before it changes.
    void OnLockXiLianItems(int number);
    void OnLockXiLianItems(const std::vector<bool>& states);
    void ShowLock(int number, bool show, bool uncheck);
    void OnXiLianAll();
    void OnXiLianAlllSave();
    std::uint8_t GetCheckItemsIndex() const;
    void OnJinjie();
    void OnOpenXiLianAdd();
    void UpdateXiLianAdd(const messages::WashStoneShopResponse* offer);
    void OnAddXiLian(int key);
    // The cost line for that many locked troughs.
    void SetTip(int locked);
    void SetLabelSingle(std::int32_t index, std::int32_t value, std::int32_t colour, std::int32_t attribute);

    std::vector<bool> lockStates() const;
    const std::vector<platform::ComponentRef<UpgradeXiLianAllItem>>& itemList() const { return m_rows; }

private:
    void OnLockBox(int number) { OnLockXiLianItems(number); }
    void CleanList();
    int lockedCount() const;
    void showBox(std::size_t i, bool shown, bool checked);

    std::shared_ptr<messages::ItemDetailResponse> m_detail;
    std::shared_ptr<messages::EquipmentBatchWashResponse> m_batch;
    std::shared_ptr<messages::EquipmentWashBaseDataResponse> m_settings;
    std::shared_ptr<messages::WashStoneShopResponse> m_offer;
    std::vector<platform::ComponentRef<UpgradeXiLianAllItem>> m_rows;
    bool m_listening = false;
};

}  // namespace com::varn::items
