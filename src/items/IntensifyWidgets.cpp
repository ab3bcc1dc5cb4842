/*
 * Draws the equipment list and the property panel of the intensify screen. The list rebuilds its
 * rows from a prefab, sorted, and checks one of them; a checked row sends its item to the receiver
 * the list handed it. The panel shows one item's level, costs and up to three attributes with
 * their gain at the next level. Rows and panel alike keep the item they were given and redraw from
 * it, so a new record reaches the screen through setResponse.
 */
#include "items/IntensifyWidgets.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/widgets/RollingLabels.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "platform/ui/BoxCollider.h"
#include "data/cache/PackageManager.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/account/BagRules.h"

namespace com::varn::items {

namespace {

using data::cache::GameCache;

constexpr std::uint8_t kForgeBuilding = 7;

void show(platform::Component* c, bool shown) {
    if (c) c->node().setActive(shown);
}

using com::oru::data::constText;

// A key without a name yields a shared empty string, which is static so that the returned
// reference stays valid.
const std::string& attributeNameOf(std::uint8_t key) {
    static const std::string none;
    const auto& names = GameCache::PropertiesNameMapping();
    auto it = names.find(key);
    return it == names.end() ? none : it->second;
}

}  // namespace

// ---- one item ----

void IntensifyEquipItemViewScript::setResponse(BagPtr value) {
    response = std::move(value);
    refresh();
}

void IntensifyEquipItemViewScript::refresh() {
    const auto* detail = response ? response->ItemDetail().get() : nullptr;
    if (!detail) {
        // An empty row hides its content and switches its collider off, so it does not react to
        // touch.
        for (platform::Node* child : node().children()) child->setActive(false);
        if (auto* box = node().getComponent<platform::ui::BoxCollider>()) box->setEnabled(false);
        return;
    }
    if (labelName) {
        labelName->setText(detail->GoodsName().value_or(""));
        labelName->color = manager::Color_::GetTraitColor(detail->Trait());
    }
    if (labelIntensifyLevel) labelIntensifyLevel->setText(std::to_string(detail->IntensifyLevel()));
    if (icon) icon->setSpriteName(std::to_string(detail->IconID()));
    show(icon_frame.get(), detail->Icon_frame() > 0);
    // With mShowUpgrade off the sprite is left in whatever state it had, not hidden.
    if (mShowUpgrade && spriteUpgrade) show(spriteUpgrade.get(), detail->IsUpgrade());
    show(spriteIntensifyLv.get(), IsCanIntensify());
}

// The level must be strictly below the forge's: 9 against a forge of 10 qualifies, 10 does not.
// Money plays no part here, unlike in the screen's own check.
bool IntensifyEquipItemViewScript::IsCanIntensify() const {
    const auto* detail = response ? response->ItemDetail().get() : nullptr;
    return isIntensify && detail && detail->IntensifyLevel() < GameCache::GetBuildingLevel(kForgeBuilding);
}

void IntensifyEquipItemViewScript::OnActivate(bool isChecked) {
    // Unchecking is ignored, so moving the check from one row to another reports just the newly
    // chosen item.
    if (!isChecked) return;
    if (platform::Node* receiver = eventReceiver.get()) receiver->sendMessage(functionName, platform::Arg(response));
}

// ---- the list ----

void IntensifyEquipUpdateScript::Clear() {
    // The references go first, so the list holds none to rows that are about to be destroyed.
    m_items.clear();
    if (!grid) return;
    for (platform::Node* child : grid->node().children()) {
        child->setActive(false);
        // Rows are destroyed at once because Refresh adds new ones to the same grid and then lays
        // it out.
        child->destroyNow();
    }
}

// Null and an empty list both simply clear the grid.
void IntensifyEquipUpdateScript::Refresh(const std::vector<BagPtr>* equips) {
    Clear();
    if (equips && !equips->empty()) {
        std::vector<BagPtr> sorted;
        for (const auto& e : *equips)
            if (e) sorted.push_back(e);
        // The stable sort keeps items that compare equal in the order they came in.
        std::stable_sort(sorted.begin(), sorted.end(), [](const BagPtr& a, const BagPtr& b) {
            return data::cache::package::PackageManager::SortByIndex(*a, *b) < 0;
        });
        for (std::size_t i = 0; i < sorted.size(); ++i) CreateEquip(sorted[i], i == 0);
    }
    if (grid) grid->reposition();
}

void IntensifyEquipUpdateScript::CreateEquip(const BagPtr& item, bool isChecked) {
    if (!grid) return;
    platform::App* app = node().scene().app();
    platform::Node* made = app ? app->templates().instantiate(prefab, &grid->node()) : nullptr;
    auto* widget = made ? made->getComponent<IntensifyEquipItemViewScript>() : nullptr;
    if (!widget) {
        manager::KWLogger::LogError("IntensifyEquipUpdateScript: no item widget in " + prefab);
        if (made) made->destroyNow();
        return;
    }
    // Both flags are set before the item, because setResponse redraws immediately and refresh
    // reads them.
    widget->setShowUpgrade(showUpgrade);
    widget->setIsIntensify(IsIntensify);
    widget->setResponse(item);
    // The receiver and message name must be in place before the checkbox is set below, since
    // checking it can run OnActivate, which forwards the item to them.
    widget->eventReceiver = eventReceiver;
    widget->functionName = functionName;
    const auto* detail = item ? item->ItemDetail().get() : nullptr;
    made->setName("item" + std::to_string(detail ? detail->BodyPart() : 0));
    m_items.emplace_back(widget);
    if (!item) return;
    platform::ui::UICheckbox* box = widget->checkBox.get();
    if (!box) return;
    box->radioButtonRoot = platform::NodeRef(&grid->node());
    box->eventReceiver = platform::NodeRef(&widget->node());
    // A pending upgradeItemId overrides the default of checking the first row. With 7 pending and
    // rows 5, 7 and 9, row 5 is unchecked, row 7 is checked and resets the id to 0, and row 9
    // falls through to the default, which is unchecked. If no row matches, the id stays pending
    // for the next list.
    if (GameCache::upgradeItemId != 0) {
        if (item->ItemId() == GameCache::upgradeItemId || (detail && detail->ItemId() == GameCache::upgradeItemId)) {
            GameCache::upgradeItemId = 0;
            box->Set(true, true);
        } else {
            box->Set(false, false);
        }
        return;
    }
    box->Set(isChecked, isChecked);
}

// Redraws the row with the same instance id in place, so order and selection stay as they are. An
// item that is not listed changes nothing.
void IntensifyEquipUpdateScript::RefreshSingle(const BagPtr& item) {
    if (!item) return;
    for (auto& ref : m_items) {
        IntensifyEquipItemViewScript* w = ref.get();
        if (w && w->Response() && w->Response()->InstanceID() == item->InstanceID()) {
            w->setIsIntensify(IsIntensify);
            w->setResponse(item);
            return;
        }
    }
}

// ---- the property panel ----

void IntensifyPropertyViewScript::awake() { setActive(false); }

void IntensifyPropertyViewScript::setResponse(BagPtr value) {
    response = std::move(value);
    refresh();
}

void IntensifyPropertyViewScript::showRow(std::size_t row, bool shown) {
    // Each list is tested by its own size, as the template may fill the three with different
    // lengths.
    if (row < attributeName.size()) show(attributeName[row].get(), shown);
    if (row < properties.size()) show(properties[row].get(), shown);
    if (row < addition.size()) show(addition[row].get(), shown);
}

void IntensifyPropertyViewScript::refresh() {
    const auto* detail = response ? response->ItemDetail().get() : nullptr;
    if (!detail) {
        if (platform::Node* gold = objGoldIntensify.get()) gold->setActive(false);
        setActive(false);
        return;
    }
    setActive(true);
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(detail->IconID()));
    show(icon_frame.get(), detail->Icon_frame() > 0);
    if (labelName) {
        labelName->setText(detail->GoodsName().value_or(""));
        labelName->color = manager::Color_::GetTraitColor(detail->Trait());
    }
    if (labelDesc) labelDesc->setText(detail->Description().value_or(""));
    if (labelLevel) {
        // The flag is raised before the text changes, so it is already set when the label takes
        // the new level.
        if (auto* shine = labelLevel->node().getComponent<manager::TickShineElement>()) shine->isSkipOnce = true;
        labelLevel->setText(manager::compositeFormat(constText(kLevelText), {std::to_string(detail->IntensifyLevel())}));
    }
    const auto* values = detail->AttributeMap().get();
    const auto costs = ::protocol::rules::account::intensifyCosts(*detail);
    if (costs.copper && labelConst) labelConst->setText(manager::Utils::GetValString(*costs.copper, kAbbreviateAbove));
    // The gold part is shown only for items that have a gold cost.
    if (platform::Node* gold = objGoldIntensify.get()) gold->setActive(costs.gold.has_value());
    if (costs.gold && labelConstGold) labelConstGold->setText(manager::Utils::GetValString(*costs.gold, kAbbreviateAbove));
    // setActive(true) has just shown the value and gain labels, so all rows are hidden again and
    // only those filled below reappear. An item without next-level attributes therefore ends with
    // none.
    for (std::size_t i = 0; i < properties.size(); ++i) showRow(i, false);
    const auto* next = detail->IntensifyAttributeMap().get();
    if (!next) return;
    std::size_t row = 0;
    for (const auto& [key, after] : *next) {
        if (row >= properties.size() || row >= 3) break;
        showRow(row, true);
        const std::int32_t* now = values ? values->find(key) : nullptr;
        // An attribute the item does not have yet counts as 0, so its whole next value appears as
        // gain.
        const std::int32_t current = now ? *now : 0;
        if (row < attributeName.size() && attributeName[row]) attributeName[row]->setText(attributeNameOf(key));
        if (auto* tick = properties[row].get()) tick->setText(std::to_string(current));
        // With 120 now and 150 next, the row shows 120 and a gain of 30 in the gain text. With 110
        // next the difference is -10 and is printed as a bare number, as it already carries its
        // sign.
        const std::int64_t gain = static_cast<std::int64_t>(after) - current;
        if (row < addition.size() && addition[row])
            addition[row]->setText(gain < 0 ? std::to_string(gain)
                                            : manager::compositeFormat(constText(kGainText), {std::to_string(gain)}));
        ++row;
    }
}

void IntensifyPropertyViewScript::setActive(bool isActive) {
    show(spriteIcon.get(), isActive);
    show(labelName.get(), isActive);
    show(labelDesc.get(), isActive);
    show(labelLevel.get(), isActive);
    show(labelConst.get(), isActive);
    for (auto& p : properties) show(p.get(), isActive);
    for (auto& a : addition) show(a.get(), isActive);
    // The frame depends on the item as well as on isActive, so the response must be stored before
    // this runs.
    const auto* detail = response ? response->ItemDetail().get() : nullptr;
    show(icon_frame.get(), isActive && detail && detail->Icon_frame() > 0);
}

}  // namespace com::varn::items
