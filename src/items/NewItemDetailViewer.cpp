/*
 * Fills the detail popup for one bag entry and carries out what its buttons ask. setResponse
 * stores the entry and runs Init, which records the template's button looks once, rebuilds the
 * attribute lines and then chooses the worn or the bag layout. The Key values written to the
 * buttons are the ones OnItemOperation switches on, so the layouts and that switch have to agree.
 * Every path through OnItemOperation closes the popup, with or without a request, a tip or a
 * change of screen.
 */
#include "items/NewItemDetailViewer.h"

#include <algorithm>

#include "data/cache/PackageManager.h"
#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogManager.h"
#include "items/ItemDetailViewScript.h"
#include "items/NewBagScreens.h"
#include "game/PackageCells.h"
#include "items/SidePackage.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/account/BagRules.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::items {

namespace {

using data::cache::package::PackageManager;
using io::RequestFactory;

// The key values of the buttons.
enum Key : int { kReplace = 1, kUpgrade = 2, kIntensify = 3, kTakeOff = 4, kUse = 5, kWear = 6, kSell = 7 };

}  // namespace

// Setting the same entry again rebuilds the popup too. A null entry only clears the attribute
// lines, because Init returns before it touches the labels and buttons.
void NewItemDetailViewer::setResponse(BagPtr value) {
    response = std::move(value);
    Init();
}

// Gives null for an index past the end or an empty slot, so callers may name fixed slots even when
// the template has fewer buttons. Without a labelButtonName it falls back to a Label found below
// the button's node.
platform::ui::Label* NewItemDetailViewer::buttonLabel(std::size_t i) const {
    if (i >= buttons.size() || !buttons[i]) return nullptr;
    manager::UIButtonEventScript& b = *buttons[i];
    return b.labelButtonName ? b.labelButtonName.get() : b.node().getComponentInChildren<platform::ui::Label>(true);
}

// The key is set even when the button has no label, so the operation does not depend on the text.
void NewItemDetailViewer::setButton(std::size_t i, const char* label, int key) {
    if (i >= buttons.size() || !buttons[i]) return;
    manager::UIButtonEventScript& b = *buttons[i];
    b.node().setActive(true);
    b.keyEvent = key;
    if (platform::ui::Label* text = buttonLabel(i)) text->setText(label);
}

void NewItemDetailViewer::hideButton(std::size_t i) {
    if (i < buttons.size() && buttons[i]) buttons[i]->node().setActive(false);
}

void NewItemDetailViewer::clearLines() { ItemDetailViewScript::clearAttributeLines(lines); }

// The vector given to the helper here is the one clearLines hands back at the next fill, so a line
// added any other way would not be cleared with the rest.
void NewItemDetailViewer::InstLabel(const std::string& line) {
    ItemDetailViewScript::addAttributeLine(node(), labelAttribute, grid, lines, line);
}

void NewItemDetailViewer::Init() {
    // This has to run before setButton or hideButton changes anything, or the popup's own edits
    // would be recorded as the template's look. An empty slot gets a default record as well, which
    // keeps the indexes of templateLooks and buttons equal.
    if (templateLooks.empty())
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            ButtonLook look;
            if (buttons[i]) {
                look.active = buttons[i]->node().activeSelf();
                look.key = buttons[i]->keyEvent;
            }
            if (platform::ui::Label* text = buttonLabel(i)) look.label = text->text;
            templateLooks.push_back(look);
        }

    // Clearing comes before the null test so that lines of the previous entry do not stay when the
    // response is null.
    clearLines();
    if (!response) return;
    const auto& detail = response->ItemDetail();

    if (detail) {
        const auto& d = *detail;
        if (labelName) {
            labelName->setText(d.GoodsName().value_or(""));
            labelName->setColor(manager::Color_::GetTraitColor(d.Trait()));
        }
        if (labelIntensifyLevel) labelIntensifyLevel->setText(d.IntensifyLvl().value_or(""));
        if (labelLv) labelLv->setText("Lv." + std::to_string(d.RequiredLevel()));
        if (spriteIcon) spriteIcon->setSpriteName(std::to_string(d.IconID()));
        if (icon_frame) icon_frame->node().setActive(d.Icon_frame() > 0);
        // attributeLine may give no line for a pair, and such a pair is skipped.
        if (const auto& attributes = d.AttributeMap())
            for (const auto& [key, value] : *attributes)
                if (auto line = ItemDetailViewScript::attributeLine(key, value)) InstLabel(*line);
        InstLabel("价格:" + std::to_string(d.Price()));
        InstLabel(::protocol::rules::account::itemDescriptionText(d));
    }
    // Hidden only after the last InstLabel, since each of those calls passes this label to the
    // helper. The grid is then laid out once for all the lines.
    if (labelAttribute) labelAttribute->node().setActive(false);
    if (grid) grid->reposition();

    // Both values must be set for the worn layout: Type 1 with GeneralID 0 is still an entry of
    // the bag, while Type 1 with GeneralID 7 is worn.
    const bool worn = response->Type() != 0 && response->GeneralID() != 0;
    if (worn) {
        for (std::size_t i = 0; i < buttons.size() && i < templateLooks.size(); ++i) {
            if (!buttons[i]) continue;
            buttons[i]->node().setActive(templateLooks[i].active);
            buttons[i]->keyEvent = templateLooks[i].key;
            if (platform::ui::Label* text = buttonLabel(i)) text->setText(templateLooks[i].label);
        }
        return;
    }
    // In the bag layout slots 0 and 3 go, and slots 1 and 2 get new texts and keys. The worn
    // branch undoes this from templateLooks.
    hideButton(0);
    hideButton(3);
    if (response->Type() == 1) setButton(1, "装备", kWear);
    else setButton(1, "使用", kUse);
    setButton(2, "卖出", kSell);
    // Must follow setButton, which makes slot 2 active. An entry without item detail cannot be
    // sold either.
    if (!detail || !detail->IsCanSellNpc()) hideButton(2);
}

void NewItemDetailViewer::close() { OnBack(); }

void NewItemDetailViewer::OnItemOperation(int code) {
    // Keep what the buttons act on: closing lets the popup go.
    const BagPtr entry = response;
    const GeneralPtr general = General;
    if (!entry) {
        close();
        return;
    }
    auto* sm = manager::SceneManager::Instance();
    const auto& detail = entry->ItemDetail();
    switch (code) {
        // Searches the bag for a piece with Type 1 and the same BodyPart. The result only decides
        // between opening the bag screen and showing the tip; no piece is chosen here. Without
        // item detail nothing matches, so the tip appears.
        case kReplace: {
            bool found = false;
            if (auto bag = PackageManager::instance().GetPackageItemByOwnerUserId(0))
                for (const auto& goods : bag->Bags())
                    if (goods && goods->Response && goods->Response->Type() == 1)
                        if (const auto& other = goods->Response->ItemDetail();
                            other && detail && other->BodyPart() == detail->BodyPart()) {
                            found = true;
                            // Leaves the loop over the bag, not the switch.
                            break;
                        }
            if (found) {
                if (auto* screen = sm ? sm->getSceneViewer<NewPackageViewer>(screens::kPackage) : nullptr)
                    screen->OnOpenPackage(2);
            } else if (sm) {
                sm->AddTips(switchItemTip);
            }
            close();
            return;
        }
        case kUpgrade:
        case kIntensify:
            // The kind to upgrade is left as it is: the production screen chooses its own piece.
            close();
            if (sm) {
                // The bag screen is removed before the next one is loaded. sm was fetched before
                // close, so this step needs nothing from the popup.
                sm->RemoveScene(screens::kPackage);
                sm->loadScene(code == kUpgrade ? screens::kProduction : screens::kIntensify);
            }
            return;
        case kTakeOff: {
            auto bag = PackageManager::instance().GetPackageItemByOwnerUserId(0);
            const std::size_t held = bag ? bag->Bags().size() : 0;
            // Taking off needs a free place: with 20 places unlocked, 19 entries send the request
            // and 20 give the tip. std::max keeps a negative limit from turning into a huge
            // unsigned number, which would let every bag pass.
            if (held < static_cast<std::size_t>(std::max(0, PackageManager::PlayerBagUnLoackMaxNum)))
                RequestFactory::GetPackageOperation(2, entry->GeneralID(), entry->InstanceID(), entry->Index(), kNoCount);
            else if (sm)
                sm->AddTips(kBagFull);
            close();
            return;
        }
        case kUse:
        case kWear:
        case kSell:
            // Without a chosen general nothing is sent and the popup just closes. Wearing goes
            // through wear for its extra check; the others send operation 6 for use and 3 for
            // sell.
            if (general) {
                if (code == kWear) wear(entry, *general);
                else
                    RequestFactory::GetPackageOperation(code == kUse ? 6 : 3, general->General_id(), entry->InstanceID(),
                                                        entry->Index(), kNoCount);
            }
            close();
            return;
        default: close(); return;
    }
}

// Compares the entry with the general's Soldiers_type before sending operation 4. On a mismatch
// the player gets a message and no request goes out; OnItemOperation closes the popup in both
// cases.
void NewItemDetailViewer::wear(const BagPtr& entry, const messages::GeneralResponse& general) {
    if (!entry) return;
    if (!vocationAllows(*entry, general.Soldiers_type())) {
        manager::dialog::DialogManager::instance().OpenMessage(kWrongVocation);
        return;
    }
    RequestFactory::GetPackageOperation(4, general.General_id(), entry->InstanceID(), entry->Index(), kNoCount);
}

}  // namespace com::varn::items
