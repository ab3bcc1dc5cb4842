#pragma once
// The refining screen: a general list with a bag tab, the equipment of the general (or of the
// bag) and the refining panel around its display widget. The panel shows the chosen piece's
// troughs, takes the trough locks (two at most) and sends the refining requests; the server's
// replies come back through the dispatcher, and every changed piece through the bag cache.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "items/IntensifyWidgets.h"
#include "items/UpgradeStars.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class EquipWashTroughResponse;
class EquipmentWashBaseDataResponse;
class EquipmentWashOpenResponse;
class GeneralResponse;
class ItemDetailResponse;
class WashStoneBuyResponse;
class WashStoneShopResponse;
}  // namespace com::varn::messages

namespace com::varn::data::cache::package {
class PackageItem;
}

namespace com::varn::items {

class UpgradeXiLianUnlockEffect;

// Request 95's operations.
namespace wash {
inline constexpr std::uint8_t kSettings = 0;
inline constexpr std::uint8_t kOpen = 1;
inline constexpr std::uint8_t kRefine = 2;
inline constexpr std::uint8_t kAdvance = 3;
inline constexpr std::uint8_t kBatch = 4;
inline constexpr std::uint8_t kKeepBatch = 5;
inline constexpr std::uint8_t kStoneOffer = 6;
inline constexpr std::uint8_t kBuyStones = 7;
inline constexpr std::uint8_t kEnterBatch = 8;
inline constexpr std::uint8_t kNoRow = 255;
}  // namespace wash

// The refining-stone buy popup, shared by the refining panel and the batch screen. While it is
// open it is filled from an offer (empty without one), its buy buttons answering "OnAddXiLian"
// on `receiver`.
void refreshStonePopup(const messages::WashStoneShopResponse* offer, platform::Node* receiver);
// Opens the popup when it is not open, asking for the offer; then fills it from the offer known so far.
void openStonePopup(const messages::WashStoneShopResponse* offer, platform::Node* receiver);
// The popup's buy key 1 to 3 buys the offer's row key - 1; other keys buy nothing.
void buyStones(int key);

// The three lock boxes of the refining panel and of the batch screen, each in a holder object
// that hides it; `show` shows or hides box i (with what goes with it on its screen) and sets it.
using LockBoxes = std::vector<platform::ComponentRef<platform::ui::UICheckbox>>;
using ShowLockBox = std::function<void(std::size_t i, bool shown, bool checked)>;
int lockedBoxes(const LockBoxes& boxes);
std::vector<bool> boxStates(const LockBoxes& boxes);
// Box n (from 0) pressed, before it changes: a checked box is being unlocked, and every hidden
// box comes back unchecked; an unchecked one is being locked, and once two are locked the box
// left over is hidden, so that at most two troughs lock. Returns how many are locked.
int pressLockBox(const LockBoxes& boxes, std::size_t n, const ShowLockBox& show);
// The boxes set from another screen's states; with two locked the one left over is hidden.
// Returns how many are locked.
int copyLockStates(const LockBoxes& boxes, const std::vector<bool>& states, const ShowLockBox& show);

// The bag's equipment in bag order, and among it the last piece of item `itemId` (none for 0).
// Entries that are not equipment are neither listed nor chosen.
struct BagEquipment {
    std::vector<BagPtr> pieces;
    BagPtr wanted;
};
BagEquipment bagEquipment(const data::cache::package::PackageItem& bag, std::int32_t itemId);

// The display widget inside the refining panel.
class UpgradeXiLian : public platform::Component {
    TK_MESSAGES(UpgradeXiLian, platform::Component) {}

public:
    static constexpr int kTroughText = 10400;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<UpgradeStars> upgradeStars;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelItems;
    platform::ComponentRef<platform::ui::Label> labelXiLianShi;
    platform::ComponentRef<platform::ui::Label> labelCostTip;
    platform::ComponentRef<platform::ui::Label> labelJinJieTip;

    // True while refining has not been opened for the piece shown.
    bool isLock = false;

    void SetLabelTextSingle(std::int32_t index, std::int32_t value, const std::string& reference, std::int32_t colour,
                            std::int32_t attribute);
    void SetLabelTextSingle(const messages::EquipWashTroughResponse* trough);
    void SetLabelTextSingleNull();
    // Empties every trough label, so that a label no trough of the piece fills stays blank.
    void ClearTroughLabels();
    void SetIconState(bool visible);
    void SetStars(std::int32_t level, bool play);
    void SetIcon(std::int32_t iconId, std::uint8_t trait);
    void SetName(const std::string& name, std::int32_t colour);
    void SetXiLianShi(std::int32_t stones);
    void SetCostTip(const std::string& text);
    void SetJinJieTip(bool show, const std::string& text);

private:
    std::optional<std::string> S_Templete1;
};

// The item panel of the production and refining screens. Its making half shows the piece beside
// the piece its recipe makes, with up to four materials and how many of each the bag holds, and
// asks for the making; its refining half shows the piece's troughs, takes the trough locks (two
// at most) and sends the refining requests. Each screen's template carries the widgets of the
// half it uses.
class ProductionItemInfoScript : public platform::Component,
                                 public manager::targets::IProductionItemInfo,
                                 public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(ProductionItemInfoScript, platform::Component) {
        t.on("OnIntensify", &ProductionItemInfoScript::OnIntensify);
        t.on("OnSelectionItem", &ProductionItemInfoScript::OnSelectionItem);
        t.on("OnShowHeCheng", &ProductionItemInfoScript::OnShowHeCheng);
        t.on("CloseTips", &ProductionItemInfoScript::CloseTips);
        t.on("OnXiLian", &ProductionItemInfoScript::OnXiLian);
        t.on("OnXiLianAll", &ProductionItemInfoScript::OnXiLianAll);
        t.on("OnJinJie", &ProductionItemInfoScript::OnJinJie);
        t.on("OnOpenXiLianAdd", &ProductionItemInfoScript::OnOpenXiLianAdd);
        t.on("OnAddXiLian", &ProductionItemInfoScript::OnAddXiLian);
        t.on("OnUnlockSure", &ProductionItemInfoScript::OnUnlockSure);
        t.on("OnLockXiLianItems", &ProductionItemInfoScript::OnLockBox);
        t.on("UnlockXiLianEx", &ProductionItemInfoScript::UnlockXiLianEx);
    }

public:
    static constexpr int kLockBoxes = 3;
    static constexpr int kFreeText = 10391;
    static constexpr int kStonesText = 10392;
    static constexpr int kLockedStonesText = 10393;
    static constexpr int kOpenLevelText = 10394;
    static constexpr int kOpenCostText = 10395;
    static constexpr int kBatchVipText = 10396;
    static constexpr double kUnlockEffectSeconds = 2.2;
    static constexpr double kAdvanceEffectSeconds = 2.0;
    static constexpr int kMaterials = 4;
    static constexpr int kNeedText = 1008;
    static constexpr int kGoldMakeAboveLevel = 39;
    static constexpr double kPointerSeconds = 3.0;

    // Template fields of the making half: [0] the piece, [1] the product.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteItemIcon;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> icon_frames;
    // Names [0] [1] and intensify levels [2] [3]; the first two attributes of the piece (2) and
    // of the product (3) as name and value at [2k] and [2k + 1].
    std::vector<platform::ComponentRef<platform::ui::Label>> labelAttributes1;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelAttributes2;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelAttributes3;
    // Per material slot i: its icon, [2i] the needed count and [2i + 1] the owned count, a pointer mark.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteIcon;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelDate;
    std::vector<platform::NodeRef> spriteCheckMack;
    platform::NodeRef objHasNumTips;
    platform::ComponentRef<platform::ui::Label> labelLimit;
    platform::ComponentRef<manager::UIButtonEventScript> buttonProduction;
    platform::ComponentRef<manager::UIButtonEventScript> buttonProductionGold;
    platform::NodeRef goOffset;  // slides between the two halves

    // Template fields of the refining half.
    platform::ComponentRef<UpgradeXiLian> goXiLian;
    platform::NodeRef parent;  // the refining screen; none on the production screen
    std::vector<platform::ComponentRef<platform::ui::UICheckbox>> lockBoxes;
    std::vector<platform::NodeRef> lockMarks;
    platform::NodeRef buttonJinJie;
    std::string advanceEffect;  // template placed on an advance, removed 2 s later
    platform::ComponentRef<UpgradeXiLianUnlockEffect> unlockEffect;  // played when refining is opened

    // The making half: shows a piece and its recipe, or nothing.
    void setItemDetail(std::shared_ptr<messages::ItemDetailResponse> detail);
    const std::shared_ptr<messages::ItemDetailResponse>& ItemDetail() const { return m_detail; }
    void UpdateMaterialNum();
    // Draws material slot index with the count the bag holds; true when it is enough.
    bool SetMaterialNum(int index, std::int32_t num);
    void setLimit(bool isLimit);
    void UpdateMaterialTip();
    // Points at the last lacking material for a while; true when none lacks.
    bool TipsByItemNum();
    void CloseTips();
    // 1 makes once every material is there, 2 makes with gold.
    void OnIntensify(int keyEvent);
    // Material slot 1 to 4: its detail screen.
    void OnSelectionItem(int index);
    void OnShowHeCheng();
    // False locks refining for the piece shown.
    void UnlockXiLian(bool unlocked);
    const std::array<bool, kMaterials>& materialsEnough() const { return MaterialNumGnough; }
    bool isPointing() const { return isTipsByNum; }

    // Shows a piece for refining, or nothing.
    void setItemDetailXiLianResponse(std::shared_ptr<messages::ItemDetailResponse> detail);
    const std::shared_ptr<messages::ItemDetailResponse>& ItemDetailXiLianResponse() const { return m_detail; }

    void OnXiLian();
    void OnXiLianAll();
    void OnJinJie();
    void OnOpenXiLianAdd();
    void OnAddXiLian(int key);
    void OnUnlockSure();
    // A lock box (1 to 3) was pressed, before it changes.
    void OnLockXiLianItems(int number);
    // The three lock states of another screen.
    void OnLockXiLianItems(const std::vector<bool>& states);
    void AffterXiLianAffterEffect();
    std::vector<bool> lockStates() const;

    void setEquipmentWashBaseDataResponse(std::shared_ptr<messages::EquipmentWashBaseDataResponse> response) override;
    void UnlockXiLian(std::shared_ptr<messages::EquipmentWashOpenResponse> response) override;
    void PlayJinJieAnimation() override;
    void setWashStoneShopResponse(std::shared_ptr<messages::WashStoneShopResponse> response) override;
    void setWashStoneBuyResponse(std::shared_ptr<messages::WashStoneBuyResponse> response) override;

    // Stones, free refinings and the fight capacity while the panel lives.
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;
    std::int32_t capacityBefore() const { return capacity_value_old; }
    std::int32_t capacityAfter() const { return capacity_value_new; }

protected:
    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void clearMaking();
    void showTroughBoxes(const messages::ItemDetailResponse* detail);
    void OnLockBox(int number) { OnLockXiLianItems(number); }
    // The opening offer made instead of a refining while the shown piece is locked: the level
    // tip below the level it needs, else the confirmation of its gold cost. False while the
    // piece is open.
    bool OnUnlockXiLian();
    // 2.2 s after an opening: the refining screen redraws the opened piece.
    void UnlockXiLianEx();
    void costLine(int locked);
    int lockedCount() const;
    std::optional<std::vector<std::uint8_t>> lockedTroughs() const;
    // Lock box `index` (from 0) shown or hidden, checked or not; its mark shows while it locks.
    void ShowLock(std::size_t index, bool show, bool changeCheck);
    void ShowLockAll(bool show, bool changeCheck);
    std::int32_t shownInstance() const;

    std::shared_ptr<messages::ItemDetailResponse> m_detail;
    std::shared_ptr<messages::EquipmentWashBaseDataResponse> m_settings;
    std::shared_ptr<messages::WashStoneShopResponse> m_offer;
    std::shared_ptr<messages::BagResponse> unlockBagResponse;
    std::array<bool, kMaterials> HasNum{};
    std::array<bool, kMaterials> MaterialNumGnough{};
    int packageProductionMaterialSpecies = 0;
    bool isTipsByNum = false;
    std::int32_t capacity_value_old = 0;
    std::int32_t capacity_value_new = 0;
    bool m_listening = false;
};

// The refining screen.
class UpgradeXiLianView2 : public manager::SceneViewer,
                           public data::cache::IPackageUpdater,
                           public manager::targets::IUpgradeXiLianView {
    TK_MESSAGES(UpgradeXiLianView2, manager::SceneViewer) {
        t.on("OnActivateGeneral", &UpgradeXiLianView2::OnActivateGeneral);
        t.on("OnActivatePackage", &UpgradeXiLianView2::OnActivatePackage);
        t.on("OnSelectItem", &UpgradeXiLianView2::OnSelectItem);
    }

public:
    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    // Template fields.
    platform::ComponentRef<ProductionItemInfoScript> itemInfoPanel;
    platform::ComponentRef<IntensifyEquipUpdateScript> equipUpdate;
    platform::ComponentRef<platform::ui::Label> labelCostTip;

    void _OnStart() override;
    void OnActivateGeneral(GeneralPtr general);
    void OnActivatePackage();
    void UpdatePackage(const data::cache::package::PackageItem* pi);
    void OnSelectItem(BagPtr bag);
    void UpdateCostTip();
    void OnXiLianItem(std::shared_ptr<messages::BagResponse> item) override;
    void AffterXiLianAffterEffect(const BagPtr& item);
    manager::targets::IProductionItemInfo* itemInfo() override { return itemInfoPanel.get(); }

    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr&) override {}

    const GeneralPtr& currentGeneral() const { return m_currentGeneral; }
    const BagPtr& currentBag() const { return m_currentBag; }

private:
    GeneralPtr m_currentGeneral;
    BagPtr m_currentBag;
};

}  // namespace com::varn::items
