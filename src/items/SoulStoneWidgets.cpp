/*
 * Draws stone icons and slot texts, and turns clicks and drops on an icon into requests to equip
 * or take off. An icon learns whether it is worn or in the bag from its parent node's component,
 * not from a flag, so it has to hang directly under its slot or cell. A click opens the detail
 * popup, whose action equips or takes off; a drop makes its request without the popup. Neither
 * moves the icon itself: the server's bag reply redraws the screen.
 */
#include "items/SoulStoneWidgets.h"

#include "data/cache/PlayerManager.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogManager.h"
#include "items/SoulStoneDetailView.h"
#include "items/SoulStonePackageViewScript.h"
#include "platform/core/Node.h"
#include "protocol/account/Confirmation.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::items {

namespace {

// The soul stone screen while it is open and shows a general.
SoulStonePackageViewScript* packageWithGeneral() {
    auto* sm = manager::SceneManager::Instance();
    auto* screen = sm ? sm->getSceneViewer<SoulStonePackageViewScript>(screens::kSoulStonePackageViewScript) : nullptr;
    return screen && screen->CurrentGeneral() ? screen : nullptr;
}
}  // namespace

void SoulStoneEquipItem::Init(const SoulStoneItemDetailData& detail) {
    const std::string text = soulstone::slotText(detail.Kind, detail.kindValue());
    // An empty text leaves the labels as they are; the screen has already blanked them with Clear
    // before a redraw.
    if (text.empty()) return;
    // Splits at the first colon: a text such as "武攻:30" gives the name "武攻" and the value "30".
    // Without a colon the whole text becomes the name and the value is empty.
    const auto colon = text.find(':');
    if (ValueName) ValueName->setText(text.substr(0, colon));
    if (Value) Value->setText(colon == std::string::npos ? "" : text.substr(colon + 1));
}

void SoulStoneEquipItem::Clear() {
    if (Value) Value->setText("");
    if (ValueName) ValueName->setText("");
}

void SoulStoneItem::Init(std::shared_ptr<SoulStoneItemDataBag> data, platform::Node& parent) {
    m_data = std::move(data);
    const SoulStoneItemDetailData* detail = m_data ? m_data->LivingStoneDetail.get() : nullptr;
    if (Icon) {
        Icon->setSpriteName(detail ? std::to_string(detail->Icon_id) : "");
        Icon->setCaption(detail ? detail->Stone_name : "");  // without its picture the stone names itself
        Icon->depth = 2;
    }
    if (Number) {
        // An amount of 0 or less hides the label instead of showing a zero.
        const bool counted = m_data && m_data->Amount > 0;
        Number->node().setActive(counted);
        if (counted) Number->setText(std::to_string(m_data->Amount));
    }
    if (Background && detail)
        if (auto c = soulstone::colour(detail->Kind)) Background->setColor(*c);
    // The parent is set first because the scale and position that follow are relative to it.
    node().setParent(&parent, false);
    node().setLocalScale(platform::Vec3::one());
    node().setLocalPosition({0, 0, -1});
    if (m_data && m_data->LivingStoneDetail) {
        // The detail is shared and can outlive the icon, so the callback keeps a handle to the
        // node and looks the component up again when called.
        platform::NodeRef self(&node());
        m_data->LivingStoneDetail->Detail = [self](SoulStoneItemDetailData& d) {
            if (platform::Node* n = self.get())
                if (auto* icon = n->getComponent<SoulStoneItem>()) icon->ItemDetail(d);
        };
    }
}

SoulStoneEquipItem* SoulStoneItem::slot() const {
    platform::Node* parent = node().parent();
    return parent ? parent->getComponent<SoulStoneEquipItem>() : nullptr;
}

void SoulStoneItem::OnClick() {
    // The two zeros stand where equip and take-off pass the general and the slot; showing the
    // detail needs neither.
    if (m_data) m_data->SoulStoneItemOperateFunction(SoulStoneItemOperate::Detail, 0, 0);
    // OnPress hides the background while the icon is held, so a click brings it back if it is
    // still hidden.
    if (Background && !Background->node().activeSelf()) Background->node().setActive(true);
}

void SoulStoneItem::ItemDetail(SoulStoneItemDetailData& detail) {
    auto* sm = manager::SceneManager::Instance();
    if (!sm) return;
    platform::Node* parent = node().parent();
    const bool worn = slot() != nullptr;
    const bool inBag = parent && parent->getComponent<SoulStoneItemPackage>();
    // An icon that is in neither a slot nor a bag cell, such as one being dragged, opens no popup.
    if (!worn && !inBag) return;
    auto* popup = sm->loadScene<SoulStoneDetailView>(screens::kSoulStoneDetailView);
    if (!popup) return;
    platform::NodeRef self(&node());
    // A bag reply can replace the icons while the popup is open, so the action goes through a
    // handle and does nothing once this icon is gone. Whether the stone is worn is fixed when the
    // popup opens.
    auto act = [self, worn] {
        if (platform::Node* n = self.get())
            if (auto* icon = n->getComponent<SoulStoneItem>()) worn ? icon->UnEquip() : icon->Eqiup();
    };
    // The mode names the stone's present state, Equip for a worn stone, while act does the
    // opposite and takes it off.
    popup->Show(worn ? SoulStoneItemOperate::Equip : SoulStoneItemOperate::UnEquip, detail, act);
}

void SoulStoneItem::UnEquip() {
    SoulStonePackageViewScript* screen = packageWithGeneral();
    SoulStoneEquipItem* from = slot();
    if (!screen || !from || !m_data) return;
    m_data->SoulStoneItemOperateFunction(SoulStoneItemOperate::UnEquip, screen->CurrentGeneral()->General_id(),
                                         from->Index);
    // The icon stays until the server's bag reply redraws the slots: a refused take-off then
    // leaves the stone where it is.
}

void SoulStoneItem::Eqiup() {
    SoulStonePackageViewScript* screen = packageWithGeneral();
    if (!screen || !m_data || !m_data->LivingStoneDetail) return;
    // The popup names no target slot, so the first empty one is used. With none free, the player
    // is prompted and nothing is sent.
    SoulStoneEquipItem* free = screen->GetSlot();
    if (!free) {
        Prompt("当前武将魂石位已满，请先选择需替换的魂石卸下");
        return;
    }
    m_data->SoulStoneItemOperateFunction(SoulStoneItemOperate::Equip, screen->CurrentGeneral()->General_id(),
                                         free->Index);
}

void SoulStoneItem::OnPress(bool down) {
    if (Background) Background->node().setActive(!down);
    node().setLocalScale(down ? platform::Vec3{kPressedScale, kPressedScale, 1} : platform::Vec3::one());
    DragDropItem::OnPress(down);
}

bool SoulStoneItem::takesDrag(platform::ui::Vec2 direction) const {
    // A worn stone can be dragged in any direction. A bag stone is taken only while the vertical
    // part lies strictly between -kSteepest and kSteepest, so a steeper move does not pick it up.
    return slot() != nullptr || (direction.y > -kSteepest && direction.y < kSteepest);
}

bool SoulStoneItem::onDragDropDrop(platform::Node* surface) {
    // The origin is the parent at the start of the drag, since the icon may hang elsewhere by the
    // time it is dropped.
    platform::Node* from = startParent();
    if (!from || !m_data) return false;
    const auto* fromSlot = from->getComponent<SoulStoneEquipItem>();
    SoulStonePackageViewScript* screen = packageWithGeneral();
    // What lies under the finger: a stone icon, or the slot or bag cell it or the finger is in.
    platform::Node* holder = surface;
    const bool onStone = surface && surface->getComponent<SoulStoneItem>();
    if (onStone) holder = surface->parent();
    auto* toSlot = holder ? holder->getComponent<SoulStoneEquipItem>() : nullptr;
    const bool toBag = holder && holder->getComponent<SoulStoneItemPackage>();
    // Tested first, so a taken slot refuses stones from the bag and from other slots alike; stones
    // are not swapped.
    if (onStone && toSlot) {
        Prompt(kSlotTaken);
        return false;
    }
    // Any bag cell will do, empty or not, because the target cell is not part of the request.
    if (fromSlot && toBag) {
        if (screen) m_data->SoulStoneItemOperateFunction(SoulStoneItemOperate::UnEquip, screen->CurrentGeneral()->General_id(), fromSlot->Index);
        return false;
    }
    // What remains is a bag stone over an empty slot. The kind is checked before the level, so
    // only one prompt appears. A player at level 29 is refused a stone that needs 30, and one at
    // level 30 may equip it in the slot under the finger.
    if (!fromSlot && toSlot && screen && m_data->LivingStoneDetail) {
        const SoulStoneItemDetailData& stone = *m_data->LivingStoneDetail;
        const auto level = data::cache::PropertyAsInt64(data::cache::PlayerManager::instance().GetProperty(data::cache::Property::playerLevel));
        if (!screen->CheckKind(stone)) Prompt(kSameKind);
        else if (level < stone.NeedLevel) Prompt(kLevelTooLow);
        else m_data->SoulStoneItemOperateFunction(SoulStoneItemOperate::Equip, screen->CurrentGeneral()->General_id(), toSlot->Index);
    }
    // Every path returns false: a drop only sends a request, and the stone changes place when the
    // bag reply is drawn.
    return false;
}

void SoulStoneItem::Prompt(const std::string& message) {
    auto warning = std::make_shared<messages::WarningResponse>();
    warning->setWarningContent(message);
    warning->setType(0);
    manager::dialog::DialogManager::instance().setWarning(warning);
}

}  // namespace com::varn::items
