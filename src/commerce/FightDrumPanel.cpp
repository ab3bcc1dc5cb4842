/*
 * Turns each drum answer into either the offer page or the level page, and sends the requests that
 * bring those answers. Opening the panel sends request 0; SetData then keeps the answer in m_data
 * and picks the page by level and type. A whole answer rebuilds the stars and attribute rows,
 * while an upgrade answer only changes the level in the held data, so it needs a whole one before
 * it. Both end in showLevel, which also looks up the gold price that OnClickUpgrade later compares
 * with the player's gold.
 */
#include "commerce/FightDrumPanel.h"

#include <algorithm>

#include "battle/view/formation/FormationWidgets.h"
#include "data/cache/PlayerManager.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/world/Animation.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/PlayerRecord.h"

namespace com::varn::commerce {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using manager::SceneManager;
using manager::Utils;

namespace {

// The three drums stand at these anchors by how many of them the level shows.
int anchorOf(int level, int model) {
    // Anchor 0 serves a single drum, 1 and 2 a pair, 3 to 5 the full three. At level 5, model 1
    // stands at anchor 2 and model 2 gets -1, which means hidden.
    if (level >= 7) return 3 + model;
    if (level >= 4) return model < 2 ? 1 + model : -1;
    if (level >= 1) return model == 0 ? 0 : -1;
    return -1;
}

// References whose node is already gone are skipped, and the list is emptied in any case, so it
// can be filled again from index 0.
void removeAll(std::vector<platform::NodeRef>& objs) {
    for (auto& ref : objs)
        if (platform::Node* n = ref.get()) {
            n->setActive(false);
            n->destroy();
        }
    objs.clear();
}

}  // namespace

void FightDrumPanel::_OnStart() {
    SceneViewer::_OnStart();
    com::varn::io::RequestFactory::SendDrumRequest(0);
}

// Within each band of levels the newest model climbs through the textures while the earlier ones
// keep the last. Level 3 gives model 0 texture 2; level 5 gives models 0 and 1 textures 2 and 1;
// level 8 gives 2, 2 and 1.
int FightDrumPanel::textureOf(int level, int model) {
    if (anchorOf(level, model) < 0) return -1;
    // Past the ninth level the last model keeps the last texture.
    constexpr int kLast = 2;
    if (level >= 7) return model < 2 ? kLast : std::min(level - 7, kLast);
    if (level >= 4) return model == 0 ? kLast : level - 4;
    return level - 1;
}

// False while no data is held, so callers that need data must test m_data themselves.
bool FightDrumPanel::atMaxLevel() const { return m_data && m_data->Level() >= m_data->Max_level(); }

void FightDrumPanel::SetData(std::shared_ptr<msg::FightDrumAllResponse> data) {
    if (!data) return;
    if (data->Level() <= 0) {
        // The offer is kept too, because OnClickActive takes its goods id from m_data.
        m_data = data;
        Utils::SetActive(NotActivePage.get(), true);
        Utils::SetActive(ActivePage.get(), false);
        const bool full = data->Goods_id() == kFullPriceGoods;
        if (PriceLabel) PriceLabel->setText(full ? kFullPriceText : kDiscountText);
        if (TimeLabel) {
            // The time belongs to the discount offer only; an absent time is written as empty
            // text.
            Utils::SetActive(&TimeLabel->node(), !full);
            if (!full) TimeLabel->setText(data->Time().value_or(""));
        }
        return;
    }
    if (data->Type() == 0) {
        // The old stars and rows go first, otherwise a second whole answer would add its own to
        // them.
        RemoveStarTempObjs();
        Utils::SetActive(ActivePage.get(), true);
        Utils::SetActive(NotActivePage.get(), false);
        // Must be set before showLevel, which reads the maximum level and the level list from
        // m_data without a null check.
        m_data = data;
        const auto starTmpl = Utils::LoadResource(StarObj);
        const auto rowTmpl = Utils::LoadResource(AttrItemsObj);
        for (int i = 0; i < data->Max_level(); ++i) {
            if (StarTable)
                if (platform::Node* star = Utils::getInst(starTmpl, &StarTable->node())) {
                    star->setLocalScale(ScaleStar);
                    TmpStars.push_back(star->ref());
                }
            if (AttrItemsTable)
                if (platform::Node* row = Utils::getInst(rowTmpl, &AttrItemsTable->node())) TmpAttrItems.push_back(row->ref());
        }
        for (auto* table : {StarTable.get(), AttrItemsTable.get()})
            if (table) {
                table->reposition();
                table->requestReposition();
            }
        showLevel(data->Level(), true);
        return;
    }
    // Only the level is taken from an upgrade answer; the maximum, the level list and the goods id
    // stay those of the held data. With nothing held, the answer is dropped.
    if (data->Type() == 1 && m_data) {
        m_data->setLevel(data->Level());
        showLevel(data->Level(), false);
    }
}

void FightDrumPanel::showLevel(int level, bool offset) {
    for (std::size_t i = 0; i < TmpStars.size(); ++i)
        if (platform::Node* star = TmpStars[i].get())
            if (auto* sprite = star->getComponentInChildren<platform::ui::Sprite>(true)) {
                // Star indexes start at 0, so level 3 lights stars 0, 1 and 2.
                const bool lit = static_cast<int>(i) < level;
                if (lit) sprite->setSpriteName(kLitStar);
                sprite->setAlpha(lit ? 1.0f : kUnlitStarAlpha);
            }
    if (LevelLabel) LevelLabel->setText("等级 " + std::to_string(level) + "/" + std::to_string(m_data->Max_level()));
    if (const auto& levels = m_data->DrumList())
        for (std::size_t i = 0; i < levels->size() && i < TmpAttrItems.size(); ++i)
            if (platform::Node* row = TmpAttrItems[i].get())
                if (auto* item = row->getComponent<com::oru::ai::DrumAttrItem>()) item->SetData((*levels)[i], level);
    lookUpPrice(level);
    layoutDrums(level, offset);
}

// The price is the first upgrade condition of the list entry whose own level equals the current
// one. If there is no such entry or it has no condition, CurrentGoldCost and its label stay
// unchanged.
void FightDrumPanel::lookUpPrice(int level) {
    if (const auto& levels = m_data->DrumList()) {
        auto it = std::find_if(levels->begin(), levels->end(), [&](const auto& l) { return l && l->Level() == level; });
        if (it != levels->end()) {
            const auto& cost = (*it)->UpgradeConditionList();
            if (cost && !cost->empty() && cost->front()) {
                CurrentGoldCost = cost->front()->Num();
                if (CostLabel) CostLabel->setText(std::to_string(CurrentGoldCost));
            }
        }
    }
    // Hides the label's parent, so whatever else stands in that node disappears with the price at
    // the top level.
    if (CostLabel) Utils::SetActive(CostLabel->node().parent(), !atMaxLevel());
}

void FightDrumPanel::layoutDrums(int level, bool offset) {
    for (std::size_t m = 0; m < Drums.size(); ++m) {
        const int anchor = anchorOf(level, static_cast<int>(m));
        platform::Node* model = Drums[m].get();
        platform::Node* area = m < ClickableObjs.size() ? ClickableObjs[m].get() : nullptr;
        // An anchor of -1 and one beyond the end of Points both give null here, and the drum is
        // then hidden together with its clickable area.
        platform::Node* at = anchor >= 0 && static_cast<std::size_t>(anchor) < Points.size() ? Points[static_cast<std::size_t>(anchor)].get() : nullptr;
        const bool shown = at != nullptr;
        Utils::SetActive(model, shown);
        Utils::SetActive(area, shown);
        if (!shown) continue;
        // Only the model takes PosOffset; the clickable area stands on the anchor itself in both
        // cases.
        if (model) model->setLocalPosition(offset ? at->localPosition() + PosOffset : at->localPosition());
        if (area) area->setLocalPosition(at->localPosition());
        const int texture = textureOf(level, static_cast<int>(m));
        auto* renderer = m < DrumMaterials.size() ? DrumMaterials[m].get() : nullptr;
        if (renderer && texture >= 0 && static_cast<std::size_t>(texture) < DrumsTextures.size()) {
            auto material = Utils::GetMaterial(DrumsTextures[static_cast<std::size_t>(texture)]);
            renderer->setTexture(material ? material->mainTexture() : nullptr);
        }
        if (renderer && texture >= 0 && static_cast<std::size_t>(texture) < DrumsCaptions.size())
            renderer->setCaption(DrumsCaptions[static_cast<std::size_t>(texture)]);
    }
}

void FightDrumPanel::RemoveStarTempObjs() {
    removeAll(TmpStars);
    removeAll(TmpAttrItems);
}

// The index counts from 1, so 3 means Drums[2]. A drum without an animator does nothing at all,
// while one without a sound still plays its animation.
void FightDrumPanel::InteractDrum(int index) {
    if (index < 1 || static_cast<std::size_t>(index) > Drums.size()) return;
    platform::Node* model = Drums[static_cast<std::size_t>(index - 1)].get();
    if (!model) return;
    auto* animator = model->getComponent<platform::world::Animator>();
    if (!animator) return;
    animator->SetTrigger(kInteractTrigger);
    if (auto* sound = model->getComponent<platform::audio::AudioSource>()) sound->play();
}

void FightDrumPanel::OnClickActive() {
    if (!m_data) return;
    // Uses the same goods id test as the offer text in SetData, so the price charged and the price
    // shown must be changed together.
    const int price = m_data->Goods_id() == kFullPriceGoods ? kFullPrice : kDiscountPrice;
    if (SceneManager* sm = SceneManager::Instance()) sm->Recharge(price, {}, m_data->Goods_id());
}

void FightDrumPanel::OnClickUpgrade() {
    if (!m_data || atMaxLevel()) return;
    const auto gold = com::varn::data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(Property::gold));
    // Gold equal to the cost is enough. The level is not raised here: it changes when SetData
    // receives the answer.
    if (gold >= CurrentGoldCost) {
        com::varn::io::RequestFactory::SendDrumRequest(1);
        return;
    }
    AddViewTip2(manager::Param::OTHER_Tip2, &node(), kNoGoldText);
}

}  // namespace com::varn::commerce
