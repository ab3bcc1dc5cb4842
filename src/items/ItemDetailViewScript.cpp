/*
 * Fills the item detail popup and passes its button presses on. setResponse and setItemDetail both
 * store their record and end in Init, which picks the buttons by ItemType and then rebuilds the
 * texts and attribute lines, so ItemType has to be set before either of them. A press arrives at
 * OnItemOp with the code that setButton stored, and goes on to the openers that are set. The
 * attribute line helpers are static and work on a list the caller passes in, so they hold no state
 * of the popup.
 */
#include "items/ItemDetailViewScript.h"

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Logger.h"
#include "framework/widgets/GuideNotify.h"
#include "items/PackageViewScript.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/account/BagRules.h"

namespace com::varn::items {

namespace {

constexpr int kWearText = 10323, kUseText = 10324, kSellText = 10325, kUpText = 10321, kOffText = 10322;
constexpr int kReplaceText = 10326, kBuyText = 10327, kBuyText7 = 5009;
// Unlike the button captions, these three are formats: Init puts each through compositeFormat with
// a single value.
constexpr int kLevelText = 10328, kIntensifyText = 10005, kPriceText = 10329;

using com::oru::data::constText;

}  // namespace

// Replaces both records, since the detail is taken from the entry. A null entry therefore clears
// the detail as well.
void ItemDetailViewScript::setResponse(std::shared_ptr<messages::BagResponse> value) {
    response = std::move(value);
    itemDetail = response ? response->ItemDetail() : nullptr;
    Init();
}

// Leaves response as it was, so the bag openers in OnItemOp get the entry set earlier, or null,
// while the shop gets this detail.
void ItemDetailViewScript::setItemDetail(std::shared_ptr<messages::ItemDetailResponse> value) {
    itemDetail = std::move(value);
    Init();
}

// Shows button i and makes it call OnItemOp with the code. Only slots 0 and 1 have a caption
// label. With receiver false the button keeps the receiver it already has; with true it is pointed
// at this popup's node.
void ItemDetailViewScript::setButton(std::size_t i, int textId, int code, int guideId, bool receiver) {
    if (i >= buttons.size() || !buttons[i]) return;
    manager::UIButtonEventScript& b = *buttons[i];
    b.node().setActive(true);
    if (i == 0 && labelButton0) labelButton0->setText(constText(textId));
    if (i == 1 && labelButton1) labelButton1->setText(constText(textId));
    b.keyEvent = code;
    b.functionName = kHandler;
    if (receiver) b.receiver = &node();
    // The hook is optional; a button without one just gets no guide id.
    if (manager::iGuideNotify* hook = manager::iGuideNotify::of(manager::iGuideNotify::findOn(b.node())))
        hook->setGuideId(guideId);
}

void ItemDetailViewScript::hideButton(std::size_t i) {
    if (i < buttons.size() && buttons[i]) buttons[i]->node().setActive(false);
}

std::optional<std::string> ItemDetailViewScript::attributeLine(std::uint8_t key, std::int32_t value) {
    if (key == 16 || key == 17) return std::nullopt;
    const auto& names = data::cache::GameCache::PropertiesNameMapping();
    auto it = names.find(key);
    if (it == names.end()) return std::nullopt;
    // A key named N with value 25 gives "N:25".
    return it->second + ":" + std::to_string(value);
}

void ItemDetailViewScript::clearAttributeLines(std::vector<platform::NodeRef>& lines) {
    // A handle whose node is already gone yields null and is skipped.
    for (auto& line : lines)
        if (platform::Node* n = line.get()) n->destroyNow();
    lines.clear();
}

void ItemDetailViewScript::addAttributeLine(platform::Node& owner, const platform::ComponentRef<platform::ui::Label>& labelAttribute,
                                            const platform::ComponentRef<platform::ui::Grid>& grid,
                                            std::vector<platform::NodeRef>& lines, const std::string& line) {
    if (!labelAttribute || !grid) return;
    platform::App* app = owner.scene().app();
    if (!app) return;
    platform::Node& source = labelAttribute->node();
    platform::res::Placement at;
    at.position = source.localPosition();
    at.scale = source.localScale();
    at.eulerAngles = source.localEulerAngles();
    // The copy starts at the template's local placement; Init lays the lines out with one
    // reposition after the last of them is added.
    platform::Node* copy = app->templates().clone(source, &grid->node(), at);
    if (!copy) return;
    // Init turns the template line off after its first fill, so a copy made later has to be
    // switched on explicitly.
    copy->setActive(true);
    if (auto* label = copy->getComponentInChildren<platform::ui::Label>()) label->setText(line);
    lines.emplace_back(copy);
}

void ItemDetailViewScript::clearLines() { clearAttributeLines(lines); }

void ItemDetailViewScript::InstLabel(const std::string& line) {
    addAttributeLine(node(), labelAttribute, grid, lines, line);
}

void ItemDetailViewScript::Init() {
    // A null detail counts as not equipment: case 0 then offers Use and hides the sell button.
    const bool equipment = itemDetail && itemDetail->Type() == 1;
    switch (ItemType) {
        case 0:
            if (equipment) setButton(0, kWearText, static_cast<int>(OperationType::Event_Wear), 60008002, true);
            else setButton(0, kUseText, static_cast<int>(OperationType::Event_Use), 60008003, true);
            if (itemDetail && itemDetail->IsCanSellNpc())
                setButton(1, kSellText, static_cast<int>(OperationType::Event_Del), 60008012, true);
            else hideButton(1);
            break;
        case 1:
            setButton(0, kUpText, static_cast<int>(OperationType::Event_Up), 60008001, true);
            setButton(1, kOffText, static_cast<int>(OperationType::Event_Off), 60008011, true);
            break;
        case 3:
            setButton(0, kReplaceText, static_cast<int>(OperationType::Event_Replace), 60008004, false);
            hideButton(1);
            break;
        case 4:
            setButton(0, kBuyText, static_cast<int>(OperationType::Event_Buy), 60008004, false);
            hideButton(1);
            break;
        case 7:
            setButton(0, kBuyText7, static_cast<int>(OperationType::Event_Buy), 60008004, false);
            hideButton(1);
            break;
        default:
            hideButton(0);
            hideButton(1);
            if (buttons.size() > 2 && buttons[2]) buttons[2]->node().setActive(true);
            break;
    }

    // Runs before the null check, so a null detail empties the lines but leaves the name, icon and
    // level as they were.
    clearLines();
    if (!itemDetail) return;
    const auto& d = *itemDetail;
    if (labelName) {
        labelName->setText(d.GoodsName().value_or(""));
        labelName->setColor(manager::Color_::GetTraitColor(d.Trait()));
    }
    if (labelIntensifyLevel)
        labelIntensifyLevel->setText(manager::compositeFormat(constText(kLevelText), {std::to_string(d.RequiredLevel())}));
    if (labelLv) labelLv->setText(manager::compositeFormat(constText(kIntensifyText), {std::to_string(d.IntensifyLevel())}));
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(d.IconID()));
    if (icon_frame) icon_frame->node().setActive(d.Icon_frame() > 0);
    if (const auto& attributes = d.AttributeMap())
        for (const auto& [key, value] : *attributes)
            if (auto line = attributeLine(key, value)) InstLabel(*line);
    InstLabel(manager::compositeFormat(constText(kPriceText), {std::to_string(d.Price())}));
    InstLabel(::protocol::rules::account::itemDescriptionText(d));
    if (labelAttribute) labelAttribute->node().setActive(false);
    if (grid) grid->reposition();
}

// The openers are not exclusive: each one that is set gets the code, the bag pages with the entry
// and the shop with the item detail. The two generic handles are cast first, so a component
// without the interface is passed over.
void ItemDetailViewScript::OnItemOp(int code) {
    bool handed = false;
    if (PackageViewScript* bag = PackageViewer.get()) {
        bag->OperationItem(code, response);
        handed = true;
    }
    if (auto* shop = dynamic_cast<manager::targets::IShopItemOperator*>(ShopView.get())) {
        shop->OperationItem(code, itemDetail);
        handed = true;
    }
    if (auto* page = dynamic_cast<IPackageBagOperator*>(NewPackageBag.get())) {
        page->OperationBagItem(code, response);
        handed = true;
    }
    // Closes only after an opener took the operation; with none set the popup stays open.
    if (handed) OnBack();
}

}  // namespace com::varn::items
