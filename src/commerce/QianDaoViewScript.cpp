/*
 * Draws the sign-in calendar from server answers and turns presses into numbered requests.
 * Starting the screen sends request 0, and each answer goes through setResponse() to Init(), which
 * switches on its type and redraws either the calendar with its boxes or the single cell or box it
 * names. A press on a day or on a ready box only sends a request; the cell or box changes when an
 * answer of the matching type arrives. A box can also hand its award to the detail screen, which
 * turns it into text.
 */
#include "commerce/QianDaoViewScript.h"

#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/rules/items/EventRules.h"

namespace com::varn::commerce {

namespace items = protocol::rules::items;

using manager::SceneManager;
using manager::Utils;

namespace {

using com::oru::data::constText;

const platform::Color kWhite{1, 1, 1, 1};
// Channels run from 0 to 1, so 251/255 is about 0.98 green, which with full red and no blue gives
// yellow.
const platform::Color kHighlight{1, 251.0f / 255.0f, 0, 1};

}  // namespace

// ---- day cells

void QianDaoDataScript::setType(std::uint8_t state) {
    type = state;
    if (state == kSigned) {
        Utils::SetActive(objButton.get(), false);
        Utils::SetActive(spriteZhang.get(), true);
        setCanQianDao(false);
        highlight(false);
        return;
    }
    Utils::SetActive(objButton.get(), true);
    Utils::SetActive(spriteZhang.get(), false);
    const char* sprite = nullptr;
    int label = 0;
    if (state == kMissed) {
        label = kMakeUpText;
        sprite = kMakeUpSprite;
    } else if (state == kUnsigned) {
        label = kSignText;
        sprite = kSignSprite;
    }
    // A state outside the three known ones keeps the label and sprite the cell already had.
    if (!sprite) return;
    if (labelButtonName) labelButtonName->setText(constText(label));
    if (spriteButtonBack) spriteButtonBack->setSpriteName(sprite);
}

// Reads type, so it must follow setType(). A missed day keeps its button and highlight for either
// value, an unsigned day has both only when value is true, and a signed day has neither.
void QianDaoDataScript::setCanQianDao(bool value) {
    const bool button = (value && type != kSigned) || (!value && type == kMissed);
    Utils::SetActive(objButton.get(), button);
    highlight(type == kMissed || (value && type == kUnsigned));
}

void QianDaoDataScript::highlight(bool on) {
    // Recorded before the widgets are touched, so highlighted() is right even for a cell without
    // sprite or animation.
    m_highlighted = on;
    if (spriteBack) spriteBack->color = on ? kHighlight : kWhite;
    if (auto* a = anim.get()) {
        if (on) a->Play(kHighlightClip);
        else a->Stop(kHighlightClip);
    }
}

// Sends the day stored by setData(): as request 1 for an unsigned day, otherwise as request 2, the
// make-up.
void QianDaoDataScript::OnPressData() {
    com::varn::io::RequestFactory::SendQianDaoRequest(type == kUnsigned ? 1 : 2, data);
}

// ---- boxes

void QianDaoBoxScript::setResponse(std::shared_ptr<msg::QianDaoAwardResponse> award) {
    response = std::move(award);
    if (response) setBoxState(response->State());
}

void QianDaoBoxScript::setBoxState(std::uint8_t state) {
    // Written back into the award, because OnPressBox() judges the press by that object and not by
    // what is drawn.
    if (response) response->setState(state);
    if (state == 2) {
        // State 2 is an opened box, so its tween is stopped and switched off. State 1 is a box
        // ready to open and starts the tween; other states change nothing on screen.
        OldBox();
        if (auto* group = activeGroup.get()) {
            group->OnStop();
            group->setEnabled(false);
        }
    } else if (state == 1) {
        if (auto* group = activeGroup.get()) group->OnStart();
    }
}

// Needs no award, so Init() can also use it for a box the answer has no entry for.
void QianDaoBoxScript::OldBox() {
    Utils::SetActive(boxClose.get(), true);
    if (spriteBox) spriteBox->setSpriteName(kOpenedSprite);
}

void QianDaoBoxScript::OnPressBox() {
    if (!response) return;
    switch (items::qianDaoBoxTouch(*response)) {
    case items::QianDaoBoxTouch::ShowAward:
        if (SceneManager* sm = SceneManager::Instance())
            if (auto* detail = sm->loadScene<QianDaoItemDetailViewScript>(screens::kQianDaoItemDetail))
                detail->setResponse(response);
        break;
    case items::QianDaoBoxTouch::Open:
        com::varn::io::RequestFactory::SendQianDaoRequest(3, response->Type());
        break;
    case items::QianDaoBoxTouch::Nothing:
        break;
    }
}

// ---- the screen

void QianDaoViewScript::_OnStart() {
    SceneViewer::_OnStart();
    com::varn::io::RequestFactory::SendQianDaoRequest(0, 0);
}

void QianDaoViewScript::setResponse(std::shared_ptr<msg::QianDaoResponse> answer) {
    // The newest answer replaces the one before, even if it concerns a single day, so Response()
    // does not always hold the calendar maps.
    response = std::move(answer);
    Init();
}

QianDaoDataScript* QianDaoViewScript::cell(std::uint8_t day) const {
    // A day outside the calendar has no cell.
    const auto at = items::qianDaoDayCell(day, datas.size());
    return at ? datas[*at].get() : nullptr;
}

// Null for a key that matches no box and for an empty template slot alike, so callers must check
// the result.
QianDaoBoxScript* QianDaoViewScript::box(std::uint8_t key) const {
    const auto at = items::qianDaoBox(key, boxs.size());
    return at ? boxs[*at].get() : nullptr;
}

void QianDaoViewScript::writeCount() {
    if (labelQianDanDate && response)
        labelQianDanDate->setText(Utils::replace(constText(kCountText), "{0}", std::to_string(response->Times())));
}

void QianDaoViewScript::Init() {
    if (!response) return;
    const msg::QianDaoResponse& r = *response;
    switch (r.Type()) {
    case 0:
        writeCount();
        if (const auto& awards = r.QianDaoAwardMap()) {
            for (std::size_t i = 0; i < boxs.size(); ++i) {
                QianDaoBoxScript* b = boxs[i].get();
                if (!b) continue;
                // Keys follow the box's position: box 0 looks up key 8 and box 2 looks up key 10.
                const auto* award = awards->find(static_cast<std::uint8_t>(kFirstBoxKey + i));
                if (award && *award) b->setResponse(*award);
                else b->OldBox();
            }
        }
        if (const auto& days = r.DayStateMap()) {
            for (const auto& [day, state] : *days) {
                QianDaoDataScript* c = cell(day);
                if (!c) continue;
                // Shown first, so that a cell of the template's hidden ones can start its animation.
                Utils::SetActive(&c->node(), true);
                c->setType(state);
                c->setData(day);
                // Comes after setType(), whose button it may hide again. If today is day 12, an
                // unsigned day 15 loses its button here, while a missed day 9 keeps its make-up
                // button.
                c->setCanQianDao(day == r.CurrentDay());
            }
        }
        break;
    case 1:
    case 2:
        // Answers to signing and to making up are drawn alike: the new total, then the named day
        // as signed.
        writeCount();
        if (QianDaoDataScript* c = cell(r.Number())) c->setType(QianDaoDataScript::kSigned);
        break;
    case 3:
        if (QianDaoBoxScript* b = box(r.Number())) b->setBoxState(2);
        break;
    case 4:
        if (QianDaoBoxScript* b = box(r.Number())) b->setBoxState(1);
        break;
    default:
        break;
    }
}

void QianDaoViewScript::OnGetAdviser() {
    SceneManager* sm = SceneManager::Instance();
    if (!sm) return;
    // Without the adviser screen the sign-in stays and says that the feature is not open.
    if (!sm->loadScene(screens::kSignInAdviser)) {
        sm->FunctionClose();
        return;
    }
    OnBack();
}

// ---- the box detail

void QianDaoItemDetailViewScript::setResponse(const std::shared_ptr<msg::QianDaoAwardResponse>& award) {
    if (!award) return;
    // Must be filled before partText runs, since the lambda dereferences it without a check.
    if (!S_Templete1) S_Templete1 = constText(kPartText);
    const msg::QianDaoAwardResponse& a = *award;
    const items::QianDaoAwardLines lines = items::qianDaoAwardLines(a);
    auto partText = [this](const items::AwardLine& line) {
        return Utils::replace(Utils::replace(*S_Templete1, "{0}", constText(line.nameTextId)), "{1}",
                              std::to_string(line.amount));
    };
    std::string base;
    for (const items::AwardLine& line : lines.resources) base += partText(line);
    if (lines.itemLine)
        base += Utils::replace(Utils::replace(constText(kItemText), "{0}", a.ItemName().value_or(std::string{})), "{1}",
                               std::to_string(a.Item_num()));
    std::string vip;
    // At a rate of 0 the text stays empty and the label is hidden below.
    if (a.Vip_rate() > 0) {
        vip = constText(kVipText);
        for (const items::AwardLine& line : lines.vip) vip += partText(line);
    }
    if (labelAttributes) {
        labelAttributes->setText(base);
        if (auto* area = labelAttributes->node().getComponent<platform::ui::BoxCollider>()) {
            // Measured after setText(), so the collider takes the size of the new text rather than
            // the old.
            const auto size = labelAttributes->printedSize();
            area->size = {size.x, size.y, 0};
        }
    }
    if (labelAttributesVip) {
        labelAttributesVip->setText(vip);
        Utils::SetActive(&labelAttributesVip->node(), a.Vip_rate() >= 1);
    }
}

}  // namespace com::varn::commerce
