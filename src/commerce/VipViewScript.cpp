/*
 * Fills the VIP pages, the recharge progress and the first-recharge offer from the VipManager
 * table and the player's properties. VipViewScript builds pages for the levels above 0 and passes
 * later changes of vip_quest_id on to them; each page compares that id with its own to decide
 * whether its reward can be claimed. A claim goes out as a quest request and changes nothing on
 * screen itself: the buttons are redrawn when the property changes.
 */
#include "commerce/VipViewScript.h"

#include <algorithm>

#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/ScrollView.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::commerce {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsInt32;
using com::varn::scene::VIP::VipManager;
using manager::SceneManager;
using manager::Utils;

namespace {

using com::oru::data::constText;

std::int32_t property(Property p) { return PropertyAsInt32(PlayerManager::instance().GetProperty(p)); }
// The level is a byte on the wire and in the table.
int vipLevel() { return static_cast<std::uint8_t>(property(Property::vipLvl)); }

std::string format2(int id, const std::string& a, const std::string& b) {
    return Utils::replace(constText(id), std::vector<std::string>{"{0}", "{1}"}, std::vector<std::string>{a, b});
}

void claim(std::int32_t questId) {
    com::varn::io::RequestFactory::GetQuestRequest(1, VipFunctionDetailInfoScript::kVipQuestType, questId);
}

}  // namespace

// ---- rows and pages

void VipItemScript::setItem(const com::varn::scene::VIP::VipItem& item) {
    if (labelItemName) labelItemName->setText(item.itemName);
    if (labelItemNum) labelItemNum->setText(item.itemNum);
    if (spriteItemIcon) spriteItemIcon->setSpriteName(std::to_string(item.itemIcon));
}

void VipFunctionDetailInfoScript::setVip(VipRow vip) {
    m_vip = std::move(vip);
    if (!m_vip) return;
    if (grid) {
        if (m_vip->VipItems()) {
            auto rowTemplate = Utils::LoadResource(prefabItem);
            int index = 0;
            for (const auto& item : *m_vip->VipItems()) {
                auto* row = Utils::getInst<VipItemScript>(rowTemplate, &grid->node());
                if (!row) continue;
                row->node().setName("Item" + std::to_string(index++));
                row->setItem(item);
            }
        }
        grid->reposition();
    }
    if (labelFunctionTitle) labelFunctionTitle->setText(std::to_string(m_vip->VipLevel()));
    Vip_Page_Index = static_cast<std::uint8_t>(m_vip->VipLevel() - 1);
    // The level has to be in place before the next call, which reads it to tell claimed pages from
    // those not reached yet.
    player_vip_level = vipLevel();
    setVip_Quset_Id(property(Property::vip_quest_id));
}

// Draws the page against q, the quest id the player is at. A page is claimable on an exact match.
// With q = 3, the page with id 2 counts as claimed, id 3 can be claimed and id 4 is still ahead,
// which relies on ids rising with the levels.
void VipFunctionDetailInfoScript::setVip_Quset_Id(std::int32_t q) {
    if (!m_vip) return;
    IsCanAeecpt = q == m_vip->VipId();
    if (buttonAccept) {
        buttonAccept->setState(IsCanAeecpt);
        buttonAccept->setEnable(IsCanAeecpt);
    }
    if (!IsCanAeecpt)
        SceneManager::closeHightLight(m_vip->VipId());
    // With q = 0 there is no id to compare, so the level decides: at level 4, the pages of levels
    // 1 to 4 read as claimed.
    const bool claimed = (q == 0 && player_vip_level >= m_vip->VipLevel()) || (q != 0 && q > m_vip->VipId());
    if (claimed && buttonAccept)
        if (auto* label = buttonAccept->node().getComponentInChildren<platform::ui::Label>(true))
            label->setText(constText(kClaimedText));
}

void VipFunctionDetailInfoScript::OnUnfold() {
    if (!m_vip) return;
    SceneManager* sm = SceneManager::Instance();
    manager::SceneViewer* help = sm ? sm->loadScene(screens::kHelpText) : nullptr;
    if (!help) return;
    std::string all;
    // The lines are joined without a separator, so any line break has to be in the text itself.
    if (m_vip->VipFunctions())
        for (const auto& line : *m_vip->VipFunctions()) all += line;
    // The help screen takes these by name: its question panel closes, then title and text.
    help->node().sendMessage("ClostAsk");
    help->node().sendMessage("setHelpTitle", Utils::replace(constText(kHelpTitleText), "{0}", m_vip->VipName()));
    help->node().sendMessage("setHelpText", all);
}

void VipFunctionDetailInfoScript::OnAcceptReward() {
    if (IsCanAeecpt && m_vip) claim(m_vip->VipId());
}

// Shows the gold paid against the need of vip, while the level comes from the player's own
// property. With 300 paid of 1000 needed, the text asks for 700 more and the bar stands at 0.3;
// paying past the need is held at 1.
void VipRechargeInfoScript::setVip(const VipRow& vip) {
    if (!vip) return;
    const int level = vipLevel();
    const std::int32_t paid = property(Property::pay_gold);
    const std::int32_t need = vip->VipNextVipNeedGold();
    if (labelVipLv) labelVipLv->setText(std::to_string(level));
    if (labelVipNeedGold) labelVipNeedGold->setText(format2(kGoldText, std::to_string(paid), std::to_string(need)));
    if (labelDesc) {
        // The table includes level 0, so its size is one more than the highest level: with levels
        // 0 to 12 it has 13 rows, and level 12 is the top.
        const bool top = VipManager::instance().Configs().size() == static_cast<std::size_t>(level) + 1;
        labelDesc->setText(top ? constText(kTopText)
                               : format2(kNextText, std::to_string(static_cast<std::int64_t>(need) - paid),
                                         std::to_string(level + 1)));
    }
    // A level that needs nothing more shows a full bar.
    if (slider) slider->setValue(need > 0 ? std::clamp(static_cast<float>(paid) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f);
}

void VipRechargeInfoScript::OnRecharge() {
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kRecharge);
}

// ---- the VIP screen

void VipViewScript::_OnStart() {
    SceneViewer::_OnStart();
    auto& players = PlayerManager::instance();
    players.Regist(Property::vip_quest_id, this);
    players.Regist(Property::vipLvl, this);

    const int level = vipLevel();
    const std::int32_t questId = property(Property::vip_quest_id);
    int remembered = -1;
    auto pageTemplate = Utils::LoadResource(prefabPage);
    for (const auto& [vipLvl, row] : VipManager::instance().Configs()) {
        // Level 0 gets no page here; FirstVipViewScript reads entry 0 for its offer.
        if (vipLvl == 0 || !row || !grid) continue;
        auto* page = Utils::getInst<VipFunctionDetailInfoScript>(pageTemplate, &grid->node());
        if (!page) continue;
        page->node().setName("Page" + std::to_string(vipLvl));
        page->Viewer = this;
        page->setVip(row);
        if (row->VipId() == questId) remembered = static_cast<int>(vipList.size());
        vipList.emplace_back(page);
    }
    if (grid) grid->reposition();
    // A page's index is its level minus 1, so using the level as index opens the page after the
    // player's own: at level 3, index 3 shows level 4. At the last level nothing follows, so with
    // 12 pages level 12 steps back to 11, its own page. This needs pages made in rising level
    // order without gaps.
    const int progress = level == static_cast<int>(vipList.size()) && level > 0 ? level - 1 : level;
    showProgressOf(progress);
    switchPage(remembered >= 0 ? remembered : progress, false);
}

void VipViewScript::_OnDestroy() {
    auto& players = PlayerManager::instance();
    players.Unregist(Property::vip_quest_id, this);
    players.Unregist(Property::vipLvl, this);
    SceneViewer::_OnDestroy();
}

void VipViewScript::showProgressOf(int level) {
    // The range test comes before the cast to a byte, where 256 would turn into level 0.
    if (!vipRecharge || level < 0 || level > 255) return;
    const auto& levels = VipManager::instance().Configs();
    if (const VipRow* row = levels.find(static_cast<std::uint8_t>(level)); row && *row) vipRecharge->setVip(*row);
}

void VipViewScript::switchPage(int pageIndex, bool animated) {
    const int last = static_cast<int>(pageOffsets.size()) - 1;
    // Callers pass a level straight in, which can lie past the last offset, so the index is
    // clamped here.
    pageIndex = std::clamp(pageIndex, 0, last);
    m_shownPage = pageIndex;
    if (!panel) return;
    platform::Node& n = panel->node();
    platform::Vec3 at = n.localPosition();
    at.y = pageOffsets[static_cast<std::size_t>(pageIndex)];
    if (animated) {
        if (auto* scroll = n.getComponent<platform::ui::ScrollView>())
            scroll->springTo(at, kSpringStrength);
        else
            platform::ui::SpringPosition::begin(n, at, kSpringStrength);
        return;
    }
    n.setLocalPosition(at);
    // The clip window moves with the panel, so it is shifted the opposite way to stay in place on
    // screen: y = 400 puts its center at -400.
    panel->clipCenter.y = -at.y;
}

// A level change redraws the recharge part alone. A quest change goes to each page, the level
// first because the page's claimed test reads it, and then scrolls to the claimable page, or to
// the one after the player's level if there is none.
void VipViewScript::UpdatePlayerProperty(Property p, const com::varn::data::cache::PropertyValue& value) {
    if (p == Property::vipLvl) {
        showProgressOf(static_cast<std::uint8_t>(PropertyAsInt32(&value)));
        return;
    }
    if (p != Property::vip_quest_id) return;
    const std::int32_t q = PropertyAsInt32(&value);
    bool any = false;
    for (std::size_t i = 0; i < vipList.size(); ++i) {
        VipFunctionDetailInfoScript* page = vipList[i].get();
        if (!page) continue;
        page->player_vip_level = vipLevel();
        page->setVip_Quset_Id(q);
        if (page->IsCanAeecpt) {
            switchPage(static_cast<int>(i), true);
            any = true;
        }
    }
    if (!any) switchPage(vipLevel(), true);
}

void VipViewScript::OnRecharge() {
    // Fetched before OnBack() closes this screen; afterwards no member is touched.
    SceneManager* sm = SceneManager::Instance();
    OnBack();
    if (sm) sm->Recharge();
}

void VipViewScript::OnOldVipReward() {
    for (std::size_t i = 0; i < vipList.size(); ++i) {
        VipFunctionDetailInfoScript* page = vipList[i].get();
        if (!page || !page->IsCanAeecpt) continue;
        switchPage(static_cast<int>(i), true);
        if (buttonOldRewardBox) Utils::SetActive(buttonOldRewardBox.get(), false);
        return;
    }
    if (SceneManager* sm = SceneManager::Instance()) sm->AddTips(kNoRewardTip);
}

// ---- the first-recharge offer

void FirstVipViewScript::_OnStart() {
    SceneViewer::_OnStart();
    if (auto first = VipManager::instance().GetSceneVipItem(0)) {
        if (labelViewInfo) labelViewInfo->setText(first->VipDesc());
        // Function lines are written first and item names second, into the same labels. With 3
        // lines and 2 items, labels 0 and 1 end up with item names and label 2 keeps its line. The
        // labels are switched on in the first pass, not in the second.
        if (first->VipFunctions()) {
            std::size_t i = 0;
            for (const auto& line : *first->VipFunctions()) {
                if (i >= labelItemInfos.size()) break;
                if (auto* label = labelItemInfos[i++].get()) {
                    label->setText(line);
                    Utils::SetActive(&label->node(), true);
                }
            }
        }
        if (first->VipItems()) {
            std::size_t i = 0;
            for (const auto& item : *first->VipItems()) {
                if (i < spriteItems.size() && spriteItems[i]) spriteItems[i]->setSpriteName(std::to_string(item.itemIcon));
                if (i < labelItemNums.size() && labelItemNums[i]) labelItemNums[i]->setText(item.itemNum);
                if (i < labelItemInfos.size() && labelItemInfos[i]) labelItemInfos[i]->setText(item.itemName);
                ++i;
            }
        }
    }
    quest_id = property(Property::vip_quest_id);
    drawButton();
    PlayerManager::instance().Regist(Property::vip_quest_id, this, true);
}

void FirstVipViewScript::_OnDestroy() {
    PlayerManager::instance().Unregist(Property::vip_quest_id, this);
    SceneViewer::_OnDestroy();
}

void FirstVipViewScript::drawButton() {
    if (labelRecharge) labelRecharge->setText(constText(quest_id == kFirstRechargeQuest ? kClaimText : kRechargeText));
}

void FirstVipViewScript::UpdatePlayerProperty(Property p, const com::varn::data::cache::PropertyValue& value) {
    if (p != Property::vip_quest_id) return;
    quest_id = PropertyAsInt32(&value);
    drawButton();
}

void FirstVipViewScript::OnRecharge() {
    if (quest_id == kFirstRechargeQuest) {
        claim(kFirstRechargeQuest);
        return;
    }
    SceneManager* sm = SceneManager::Instance();
    OnBack();
    if (sm) sm->Recharge();
}

void FirstVipViewScript::OnVipDetail() {
    SceneManager* sm = SceneManager::Instance();
    OnBack();
    if (sm) sm->loadScene(screens::kVip);
}

void FirstVipViewScript::OnBack() {
    // Unregistered already here, so a property change between closing and destruction no longer
    // reaches the screen; _OnDestroy() repeats it for a close that bypasses OnBack().
    PlayerManager::instance().Unregist(Property::vip_quest_id, this);
    SceneViewer::OnBack();
}

void FirstVipViewScript::EndViewTips() {
    ExecuteAction([this](platform::Node*) { OnBack(); }, kCloseAfterHints, &node());
}

}  // namespace com::varn::commerce
