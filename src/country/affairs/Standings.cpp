/*
 * Builds the tabs and rows from the server's answers and colours the first three ranks. Opening
 * the standings sends a request, and setResponse makes one tab per kind from the answer; checking
 * a tab calls ScelecRank, which draws the rows the kind carries or asks for them. That answer
 * arrives in setTopResponse, which draws it through the same ScelecRank and stores its rows with
 * the matching tab. rankType holds the kind shown and lets a repeated press be ignored. The kill
 * ranking has no tabs and is rebuilt whole from one answer.
 */
#include "country/affairs/Standings.h"

#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/SocialTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "protocol/pvp/Arena.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::country {

using com::oru::data::ConstDict;
using data::cache::PlayerManager;
using data::cache::Property;
using manager::SceneManager;
using manager::Utils;

namespace {


// A template may have fewer labels than there are texts; a missing one is skipped. For a player's
// text markup goes off first, so that the characters of a name are drawn as they are.
void setLabel(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels, std::size_t i,
              const std::string& text, bool playerText = false) {
    if (i >= labels.size() || !labels[i]) return;
    if (playerText) labels[i]->markup = false;
    labels[i]->setText(text);
}

void removeRow(platform::Component* row) {
    if (!row) return;
    row->node().setActive(false);
    row->node().destroyNow();
}

}  // namespace

std::string countryNameOf(std::int32_t countryId) {
    const auto names = ConstDict::Instance().GetArray(SkillNumItem::kCountryNames);
    // The id is the index itself: a list of three names covers ids 0 to 2, while 3 or -1 gives an
    // empty name.
    if (!names || countryId < 0 || static_cast<std::size_t>(countryId) >= names->size()) return {};
    return (*names)[static_cast<std::size_t>(countryId)];
}

const std::vector<platform::Color>& rankColors() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A rank's colour is at rank - 1.
    static const std::vector<platform::Color> colors = {manager::Color_::GetColor(255, 127, 107),
                                                        manager::Color_::GetColor(255, 215, 32),
                                                        manager::Color_::GetColor(145, 255, 232)};
    return colors;
}

// ---- ranking row -------------------------------------------------------------------------

void StandingRankDetailItem::setResponse(std::shared_ptr<msg::TopPlayerResponse> value) {
    response = std::move(value);
    if (!response) return;
    userId = response->User_id();
    setLabel(labelRanks, 0, std::to_string(response->Top_id()));
    setLabel(labelRanks, 1, response->Top_name().value_or(""), true);
    setLabel(labelRanks, 2, response->User_name().value_or(""), true);
    if (labelRanks.size() < 4 || !labelRanks[3]) return;
    auto& change = *labelRanks[3];
    const std::int32_t contrast = response->Contrast();
    auto& texts = ConstDict::Instance();
    m_changeColor.reset();
    // Tested before the negative case, because -1000 would otherwise read as a fall of 1000
    // places. A change of 0 matches no branch, so the label keeps the text and colour it has.
    if (contrast == kNoEarlierRank) {
        change.setText(texts.Get(kNewText));
    } else if (contrast >= 1) {
        change.setText(platform::lang::formatComposite(texts.Get(kRisenText), {std::to_string(contrast)}));
        m_changeColor = manager::Color_::GetColor(255, 255, 0);
    } else if (contrast < 0) {
        // Widened before the sign is turned, since the lowest 32-bit value has no positive
        // counterpart in 32 bits; -3 is shown as 3.
        change.setText(platform::lang::formatComposite(texts.Get(kFallenText), {std::to_string(-std::int64_t{contrast})}));
        m_changeColor = manager::Color_::GetColor(255, 0, 0);
    }
    colourChange();
}

void StandingRankDetailItem::setBackgroundColor(platform::Color color) {
    if (!spriteBackground) return;
    spriteBackground->setColor(color);
    // On a light tint the rank, the figure, the name and a change without a colour of its own
    // ("新上榜") turn dark, and a risen or fallen place takes a dark shade of its colour, so that
    // they stand out from it; a row whose background draws nothing keeps them as they are.
    m_lightTint = !spriteBackground->spriteName.empty() && 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b >= 0.5f;
    // The brightness above weighs green most. With 255 scaled to 1 the three rank colours give
    // about 0.60, 0.82 and 0.90, so all three count as light.
    if (!m_lightTint) return;
    for (std::size_t i = 0; i < labelRanks.size() && i < 4; ++i)
        if (labelRanks[i]) labelRanks[i]->setColor(manager::Color_::GetColor(40, 30, 20));
    // The loop has darkened the change label along with the others, so a risen or fallen place
    // gets its own colour back here, in the dark shade.
    colourChange();
}

// Called from both setters, so the change and the tint may arrive in either order. On a light tint
// a channel of 1 becomes 0.15, while alpha stays as it is.
void StandingRankDetailItem::colourChange() {
    if (!m_changeColor || labelRanks.size() < 4 || !labelRanks[3]) return;
    platform::Color c = *m_changeColor;
    if (m_lightTint) c = {c.r * kDarkShade, c.g * kDarkShade, c.b * kDarkShade, c.a};
    labelRanks[3]->setColor(c);
}

void StandingRankDetailItem::OnSelection() {
    if (userId == data::cache::PropertyAsInt32(PlayerManager::instance().GetProperty(Property::user_id))) return;
    SceneManager* sm = SceneManager::Live();
    if (!sm) return;
    if (auto* profile = sm->loadScene<manager::targets::IPlayerViewer>(screens::kPlayerViewer)) profile->setUserID(userId);
}

// ---- kill row ----------------------------------------------------------------------------

void SkillNumItem::setResponse(std::shared_ptr<msg::KillNumRankResponse> value) {
    response = std::move(value);
    if (!response) return;
    userId = response->UserId();
    setLabel(labelRanks, 0, std::to_string(response->Rank()));
    setLabel(labelRanks, 1, std::to_string(response->KillNum()));
    setLabel(labelRanks, 2, response->UserName().value_or(""), true);
    // A country the name list does not have shows no name.
    setLabel(labelRanks, 3, countryNameOf(response->Clan()));
}

void SkillNumItem::setBackgroundColor(platform::Color color) {
    if (spriteBackground) spriteBackground->setColor(color);
}

// ---- tab ---------------------------------------------------------------------------------

void StandingItem::setResponse(std::shared_ptr<msg::TopTypeResponse> value) {
    response = std::move(value);
    if (!response) return;
    if (labelRankName) labelRankName->setText(response->Type_name().value_or(""));
    if (checkBox) {
        // MParnt has to be set before this runs, or the radio group gets no root. functionName
        // must match the name registered in TK_MESSAGES for the check to reach SceleRankItem.
        checkBox->radioButtonRoot = MParnt ? MParnt->node().ref() : platform::NodeRef{};
        checkBox->eventReceiver = node().ref();
        checkBox->functionName = "SceleRankItem";
    }
}

void StandingItem::SceleRankItem(bool checked) {
    // Unchecking is ignored, so the tab being left does not draw its kind. With isCurrent false, a
    // press on the kind already shown does nothing.
    if (checked && MParnt && response) MParnt->ScelecRank(response, false, true);
}

// ---- standings ---------------------------------------------------------------------------

void StandingViewScript::_OnStart() {
    SceneViewer::_OnStart();
    com::varn::io::RequestFactory::SendTopRequest(0);
}

void StandingViewScript::clearRows() {
    for (auto& row : rankDetailList) removeRow(row.get());
    rankDetailList.clear();
}

void StandingViewScript::setResponse(std::shared_ptr<msg::TopResponse> value) {
    for (auto& tab : rankList) removeRow(tab.get());
    rankList.clear();
    clearRows();
    // The new tabs show no kind yet, so the kind shown before must answer its tab's press too.
    rankType = 0;
    // The old tabs and rows are gone by now, so an answer without kinds leaves the screen empty.
    if (!value || !value->Top() || !gridRank) return;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kTabTemplate);
    if (!tmpl) return;
    for (const auto& kind : *value->Top()) {
        if (!kind) continue;
        auto* tab = Utils::getInst<StandingItem>(tmpl, &gridRank->node());
        if (!tab) break;
        tab->node().setName("Tab" + std::to_string(kind->Type()));
        tab->MParnt = this;
        tab->setResponse(kind);
        rankList.emplace_back(tab);
    }
    gridRank->reposition();
}

void StandingViewScript::ScelecRank(const std::shared_ptr<msg::TopTypeResponse>& kind, bool isCurrent, bool isSend) {
    if (!kind || (kind->Type() == rankType && !isCurrent)) return;
    // Set before the request below goes out, so that setTopResponse recognises the answer as the
    // kind shown.
    rankType = kind->Type();
    if (labelRank) labelRank->setText(kind->Type_value().value_or(""));
    clearRows();
    // A list that came empty still counts as present: the kind is shown without rows and is not
    // asked for again.
    if (kind->Top()) {
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kRowTemplate);
        if (tmpl && gridRankListDetail) {
            for (const auto& entry : *kind->Top()) {
                if (!entry) continue;
                auto* row = Utils::getInst<StandingRankDetailItem>(tmpl, &gridRankListDetail->node());
                if (!row) break;
                row->node().setName("Row" + std::to_string(rankDetailList.size() + 1));
                row->setResponse(entry);
                if (auto* box = row->node().getComponent<platform::ui::BoxCollider>())
                    box->setEnabled(kind->Type() != kUnpressableKind);
                rankDetailList.emplace_back(row);
                // The tint follows the entry's rank, not the row's place, so two entries of rank 2
                // both get the second colour. Ranks outside 1 to 3 keep the template's background.
                const std::int32_t rank = entry->Top_id();
                if (rank >= 1 && rank <= 3) row->setBackgroundColor(rankColors()[static_cast<std::size_t>(rank - 1)]);
            }
            gridRankListDetail->reposition();
        }
    } else if (isSend) {
        com::varn::io::RequestFactory::SendTopRequest(kind->Type());
    }
    // From here on the steps also run while the rows are still awaited, and once more when the
    // answer is drawn.
    if (mPanel) mPanel->resetPosition();
    if (mlabelRank3) mlabelRank3->setText(ConstDict::Instance().Get(kind->Type() == kUnpressableKind ? kKind16Title : kTitle));
    if (gridRankListDetail) Utils::TweenInScreen(&gridRankListDetail->node(), true, kSlideFrom, kSlideSeconds, kSlideDelayStep);
}

void StandingViewScript::setTopResponse(std::shared_ptr<msg::TopTypeResponse> value) {
    if (!value) return;
    // For the kind shown isCurrent is true, which gets the answer past the guard against repeats.
    // isSend is false, because an answer without rows would otherwise send the next request
    // itself, over and over.
    ScelecRank(value, value->Type() == rankType, false);
    for (auto& tab : rankList) {
        if (!tab || !tab->Response() || tab->Response()->Type() != value->Type()) continue;
        // The tab hands this same object to ScelecRank when pressed, which is how the stored rows
        // get drawn later. An answer without rows stores nothing, so the tab can ask again.
        if (value->Top()) tab->Response()->setTop(value->Top());
        break;
    }
}

// ---- kill ranking ------------------------------------------------------------------------

void StandingWorldScript::setResponse(std::shared_ptr<msg::KillNumRankListResponse> value) {
    // The old rows go before the new answer is looked at, so a null or empty one clears the
    // ranking instead of leaving outdated rows.
    for (auto& row : rankList) removeRow(row.get());
    rankList.clear();
    if (!value || !value->KillNumList() || value->KillNumList()->empty() || !gridRankListDetail) return;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kRowTemplate);
    if (!tmpl) return;
    for (const auto& entry : *value->KillNumList()) {
        if (!entry) continue;
        auto* row = Utils::getInst<SkillNumItem>(tmpl, &gridRankListDetail->node());
        if (!row) break;
        row->node().setName("Row" + std::to_string(rankList.size() + 1));
        row->setResponse(entry);
        rankList.emplace_back(row);
    }
    gridRankListDetail->reposition();
}

}  // namespace com::varn::country
