/*
 * Runs the daily activity screen: a list of task rows, a bar with reward boxes along it, and a
 * light around the claim button. The screen asks for its data on start, and
 * DialySceneView::setResponse merges each answer into the response it keeps, then rebuilds the
 * rows and boxes from that merged state. Rows follow their cooldown through CDTimeManager and must
 * leave it when destroyed. Boxes open a detail panel under the screen's node, and the claim button
 * sends a second kind of request whose effect shows once an answer is merged.
 */
#include "commerce/DialySceneView.h"

#include <algorithm>

#include "data/cache/CDTimeManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "protocol/rules/items/EventRules.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/items/ActiveDegree.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::commerce {

using com::varn::data::cache::CDTimeItem;
using com::varn::data::cache::CDTimeManager;
using manager::SceneManager;
using manager::Utils;

namespace {

using com::oru::data::constText;

}  // namespace

// ---- task rows

void DialyViewItem::setParentView(DialySceneView* view) { m_parent = view; }

// A null task is stored but leaves the labels as they were. The widgets are tested one by one, so
// a template may lack some of them.
void DialyViewItem::setResponse(std::shared_ptr<msg::ActiveMsgResponse> task) {
    response = std::move(task);
    if (!response) return;
    const msg::ActiveMsgResponse& t = *response;
    if (labelName) labelName->setText(t.Active_name().value_or(""));
    if (labelNumber) labelNumber->setText(t.ProgressDesc().value_or(""));
    if (labelVitality) labelVitality->setText(Utils::replace(constText(kVitalityText), "{0}", std::to_string(t.ActiveDegree())));
    Utils::SetActive(spriteComplete.get(), t.State() == 1);
    // The icon number becomes part of the material path: icon 12 loads "Ui/12". If no material is
    // found, the texture is set to null, so no earlier picture remains.
    if (auto* picture = texture.get()) {
        picture->shader = kPictureShader;
        auto material = Utils::GetMaterial("Ui/" + std::to_string(t.Icon()));
        picture->setTexture(material ? material->mainTexture() : nullptr);
    }
    // Only a row whose cooldown type is known to the manager registers for updates. m_registered
    // keeps a second setResponse on the same row from registering it twice.
    if (auto cd = CDTimeManager::instance().GetCDTimeResponseByType(t.CdType())) {
        if (!m_registered) CDTimeManager::instance().regist(this);
        m_registered = true;
        showCooldown(cd);
    }
}

void DialyViewItem::showCooldown(const std::shared_ptr<msg::CDTimeResponse>& cd) {
    if (!labelTime || !cd) return;
    labelTime->setText(Utils::GetDurationTimeString(cd->CdTime()));
    labelTime->setColor(manager::Color_::GetCdColor(cd->Color()));
}

// Updates arrive for other cooldowns and item kinds as well. The cast gives null for a null item
// or another kind, and the type comparison drops cooldowns that belong to other tasks.
void DialyViewItem::UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType) {
    const auto* cd = dynamic_cast<const CDTimeItem*>(item.get());
    if (!cd || !cd->Response || !response || cd->Response->Type() != response->CdType()) return;
    showCooldown(cd->Response);
}

// Takes the row off the manager's list, so that no update reaches a destroyed row.
void DialyViewItem::onDestroy() {
    if (m_registered) CDTimeManager::instance().unregist(this);
    m_registered = false;
}

// The target is copied before OnBack, since closing the screen can take this row and its response
// with it. Nothing of the row is read after that call.
void DialyViewItem::OnActive() {
    if (!response) return;
    const std::string target = response->QuestTarget().value_or("");
    if (DialySceneView* view = ParentView()) view->OnBack();
    if (SceneManager* sm = SceneManager::Instance()) sm->GetTaskGuide(target);
}

// ---- boxes

void DialyAward::setResponse(std::shared_ptr<msg::ActiveAwardResponse> tier) {
    response = std::move(tier);
    if (!response) return;
    const bool claimed = response->Had_got();
    if (labelType) labelType->setText(claimed ? constText(kClaimedText) : std::to_string(response->Required_active()));
    if (spriteBox) spriteBox->setSpriteName(claimed ? kClaimedSprite : kClosedSprite);
}

// Builds one line per award, each ending in a newline. Types from 1 up to the size of SOURCE_NAME
// give the source's name followed by the amount, with type 1 at index 0. Type 0 is an item,
// coloured by its trait, and shows its amount only above 1. Null entries and other types add no
// line.
std::string DialyAward::awardText(const msg::ActiveAwardResponse& tier) {
    std::string out;
    const auto& awards = tier.ListAward();
    if (!awards) return out;
    for (const auto& a : *awards) {
        if (!a) continue;
        const int type = a->Type();
        if (type >= 1 && type <= static_cast<int>(manager::Param::SOURCE_NAME.size())) {
            out += std::string(manager::Param::SOURCE_NAME[static_cast<std::size_t>(type - 1)]) + std::to_string(a->Num());
        } else if (type == 0) {
            const std::string colour = "[" + manager::Color_::GetTraitColorStringValue(a->Trait()) + "]";
            const std::string name = a->Resource().value_or("");
            if (a->Num() > 1) {
                // The template text is fetched at first use and kept for later awards.
                if (!S_Templete2) S_Templete2 = constText(kItemsText);
                out += Utils::replace(Utils::replace(Utils::replace(*S_Templete2, "{0}", colour), "{1}", name), "{2}",
                                      std::to_string(a->Num()));
            } else {
                if (!S_Templete1) S_Templete1 = constText(kOneItemText);
                out += Utils::replace(Utils::replace(*S_Templete1, "{0}", colour), "{1}", name);
            }
        } else {
            // A resource kind this client does not know has no name to show.
            continue;
        }
        out += "\n";
    }
    return out;
}

// The panel is made under the screen's node, not the box's, so hiding the box does not hide it.
void DialyAward::OnActivateAward() {
    if (!response) return;
    DialySceneView* screen = MParnt.get();
    if (!screen) return;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(manager::Param::DIALY_BOX_DETAIL);
    auto* detail = Utils::getInst<DialyBoxDetailView>(tmpl, &screen->node());
    if (detail && detail->labelDetail) detail->labelDetail->setText(awardText(*response));
}

void DialyBoxDetailView::OnBack() {
    node().setActive(false);
    node().destroy();
}

// ---- the screen

void DialySceneView::_OnStart() {
    SceneViewer::_OnStart();
    com::varn::io::RequestFactory::SendActiveDegreeRequest(0);
}

// Closes the light before the base class tears down, and resets the id so that it counts as
// closed.
void DialySceneView::_OnDestroy() {
    if (lightId != 0) SceneManager::closeHightLight(lightId);
    lightId = 0;
    SceneViewer::_OnDestroy();
}

// The first answer is kept whole. Later ones overwrite only the parts whose __isset flag is on: an
// answer carrying just the points leaves the tasks and tiers in place.
void DialySceneView::setResponse(std::shared_ptr<msg::ActiveDegreeResponse> answer) {
    if (!answer) return;
    if (!response) {
        response = answer;
    } else {
        if (answer->__isset.active_degree) response->setActive_degree(answer->Active_degree());
        if (answer->__isset.activeMsgResponseList) response->setActiveMsgResponseList(answer->ActiveMsgResponseList());
        if (answer->__isset.activeAwardList) response->setActiveAwardList(answer->ActiveAwardList());
    }
    bool tierChanged = false;
    // An answer of type 1 may carry a single changed tier, which replaces the one with the same id
    // in the kept list. An id not found there changes nothing.
    if (answer->RespType() == 1 && answer->__isset.ActiveAwardResponse) {
        const auto& changed = answer->ActiveAwardResponse();
        if (const auto& tiers = response->ActiveAwardList(); tiers && changed) {
            auto it = std::find_if(tiers->begin(), tiers->end(),
                                   [&](const auto& t) { return t && t->Id() == changed->Id(); });
            if (it != tiers->end()) {
                *it = changed;
                tierChanged = true;
            }
        }
        // Puts the light out first; InitDialyAward below lights it again, under a new id, if a
        // shown tier can still be claimed.
        CreateLightByBox(false);
    }
    if (response->__isset.activeMsgResponseList) InitDialyList();
    if (response->__isset.activeAwardList || tierChanged) InitDialyAward();
    if (response->__isset.active_degree && labelActivityData)
        labelActivityData->setText(std::to_string(response->Active_degree()));
}

// Old rows are destroyed at once and the list is cleared before the new rows are made, so
// reposition lays out only the new ones. The slide starts after the layout, when the rows have
// their places.
void DialySceneView::InitDialyList() {
    for (auto& ref : dialyList)
        if (DialyViewItem* row = ref.get()) {
            row->node().setActive(false);
            row->node().destroyNow();
        }
    dialyList.clear();
    const auto& tasks = response ? response->ActiveMsgResponseList() : nullptr;
    if (!grid || !tasks) return;
    auto tmpl = Utils::LoadResource(prefabItem);
    for (const auto& task : *tasks) {
        if (!task) continue;
        auto* row = Utils::getInst<DialyViewItem>(tmpl, &grid->node());
        if (!row) continue;
        row->setParentView(this);
        row->setResponse(task);
        dialyList.emplace_back(row);
    }
    grid->reposition();
    std::vector<platform::Node*> rows;
    for (auto& ref : dialyList)
        if (DialyViewItem* row = ref.get()) rows.push_back(&row->node());
    Utils::TweenInScreen(rows, false, kSlideFromY, kSlideSeconds, kSlideDelayStep);
}

// Finds the first shown tier needing at least the points and interpolates between the anchors on
// either side. With tiers at 20, 50 and 100 and 35 points, c is 1, r is 20 and span is 30, so the
// bar ends halfway between kAnchors[0] and kAnchors[1]. Exactly 50 points reach kAnchors[1], and
// more than 100 fill the bar.
float DialySceneView::barValue(std::int32_t points, const std::vector<std::shared_ptr<msg::ActiveAwardResponse>>& tiers,
                               std::size_t shown) {
    shown = std::min({shown, tiers.size(), kAnchors.size()});
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < shown; ++i)
        if (tiers[i] && tiers[i]->Required_active() >= points) {
            current = i;
            break;
        }
    if (!current) return 1.0f;
    const std::size_t c = *current;
    const float a = c == 0 ? 0.0f : kAnchors[c - 1];
    const double r = c == 0 || !tiers[c - 1] ? 0.0 : tiers[c - 1]->Required_active();
    // Tier c is the first that needs at least the points, so it needs more than tier c - 1.
    const double span = static_cast<double>(tiers[c]->Required_active()) - r;
    return static_cast<float>(a + (kAnchors[c] - a) * (static_cast<double>(points) - r) / span);
}

// Hides every box first, so boxes without a tier stay hidden. The same shown count goes to the
// boxes, the claim check and the bar, which keeps a tier without a box from lighting the button.
void DialySceneView::InitDialyAward() {
    for (auto& ref : transBox)
        if (DialyAward* box = ref.get()) box->node().setActive(false);
    const auto& tiers = response ? response->ActiveAwardList() : nullptr;
    auto fill = [this](float v) {
        if (sliderActivity) sliderActivity->setValue(v);
    };
    if (!tiers || tiers->empty()) return fill(1.0f);
    if (transBox.empty()) {
        CreateLightByBox(false);
        return fill(1.0f);
    }
    const std::int32_t points = response->Active_degree();
    // A box beyond the bar's anchors has no place on it and is not shown.
    const std::size_t shown = std::min({tiers->size(), transBox.size(), kAnchors.size()});
    for (std::size_t i = 0; i < shown; ++i) {
        DialyAward* box = transBox[i].get();
        const auto& tier = (*tiers)[i];
        if (!box || !tier) continue;
        box->setResponse(tier);
        box->node().setActive(true);
    }
    CreateLightByBox(protocol::rules::items::anyTierClaimable(*response, shown));
    fill(barValue(points, *tiers, shown));
}

void DialySceneView::CreateLightByBox(bool hasAward) {
    if (spriteLingJiang) Utils::ChangeSpriteGrayAtlas(*spriteLingJiang, !hasAward);
    SceneManager* sm = SceneManager::Instance();
    if (hasAward && lightId == 0) {
        // The id is the low 24 bits of the current time. Zero stands for no light, so a time whose
        // low bits are all zero, such as 0x1000000, gives 1 instead.
        lightId = static_cast<int>(Utils::getCurrentTime() & 0xFFFFFF);
        if (lightId == 0) lightId = 1;
        platform::Node* around = spriteLingJiang ? spriteLingJiang->node().parent() : nullptr;
        if (sm && around) sm->createHighLight(lightId, around, kLightType, 0, 0);
    } else if (!hasAward && lightId != 0) {
        SceneManager::closeHightLight(lightId);
        lightId = 0;
    }
}

// Sends nothing until a first answer has been kept.
void DialySceneView::OnLingJiang() {
    if (response) com::varn::io::RequestFactory::SendActiveDegreeRequest(1);
}

}  // namespace com::varn::commerce
