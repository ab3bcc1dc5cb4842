/*
 * Draws the country's technologies as rows and sends the player's requests about them. The panel
 * asks for the list when it starts, then ticks its rows once a second. Each row derives its state
 * from its record: the remaining time and the level against the cap decide the button, the
 * confirmation text and the request type. A press goes through a dialog before anything is sent,
 * and the answers come back through the panel, which either rebuilds the list or redraws the
 * matching rows.
 */
#include "country/affairs/CountryTechnology.h"
#include "country/affairs/AffairsRows.h"

#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/GeneralWidgets.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace com::varn::country {

using manager::Utils;

namespace {

// Shares its number with TechnologyState::Lock. OnSure refuses a locked row, so an action is not
// sent with the list's type.
constexpr std::uint8_t kListType = 0;
constexpr int kSecondsPerMinute = 60;

void countryTechnologyShow(platform::Component* widget, bool state) {
    if (widget) Utils::SetActive(&widget->node(), state);
}

}  // namespace

// ---- row ---------------------------------------------------------------------------------

void CountryTechnologyItem::setResponse(std::shared_ptr<msg::ClanKnowledgeResponse> value) {
    response = std::move(value);
    SetInfo();
}

// Blank slate for SetInfo and UpdateTimer, which then show just what their case needs. It also
// resets the state to Investment, so a caller must set its own state after this call. The level
// label is left as it is.
void CountryTechnologyItem::Init() {
    technologyState = TechnologyState::Investment;
    countryTechnologyShow(technologyStar.get(), false);
    countryTechnologyShow(technologySlider.get(), false);
    countryTechnologyShow(labelTechnologyTime.get(), false);
    countryTechnologyShow(labelTechnologyName.get(), false);
    countryTechnologyShow(labelTechnologyDesc.get(), false);
    countryTechnologyShow(spriteTechnologyIcon.get(), false);
    countryTechnologyShow(buttonPress.get(), false);
    countryTechnologyShow(spriteFinished.get(), false);
    countryTechnologyShow(labelOpenNext.get(), false);
}

void CountryTechnologyItem::showLevel(int level, int top) {
    if (auto* label = labelTechnologyLevel.get()) label->setText(std::to_string(level) + "/" + std::to_string(top) + "级");
}

void CountryTechnologyItem::showStars(int lit, int total) {
    // Comes before the star check, so the level is still written in words when the row has no star
    // widget.
    showLevel(lit, total);
    if (!technologyStar) return;
    countryTechnologyShow(technologyStar.get(), true);
    technologyStar->Star3(lit, total);
    // One-shot: OnSure sets the flag, and the next time stars are drawn the animation plays and
    // the flag is cleared. Later redraws stay still.
    if (needStarsPlayAni) {
        needStarsPlayAni = false;
        technologyStar->PlayAniamtion(lit);
    }
}

void CountryTechnologyItem::showFinished() {
    if (!spriteFinished) return;
    countryTechnologyShow(spriteFinished.get(), true);
    if (auto* tween = spriteFinished->node().getComponent<platform::tween::TweenScale>()) {
        // Rewound first, so the effect plays from its beginning even on a row that has shown it
        // before.
        tween->resetToBeginning();
        tween->playForward();
    }
}

void CountryTechnologyItem::showButton(const char* caption, const char* picture) {
    if (!buttonPress) return;
    countryTechnologyShow(buttonPress.get(), true);
    buttonPress->setEnable(true);
    buttonPress->setState(true);
    // A null caption or picture leaves whatever the button showed last.
    if (caption && labelBtnBG) labelBtnBG->setText(caption);
    if (picture && spriteBtnBG) spriteBtnBG->setSpriteName(picture);
}

void CountryTechnologyItem::showProgress() {
    if (technologySlider) {
        countryTechnologyShow(technologySlider.get(), true);
        // The share of the time already passed: with 600 s needed and 150 s left, (600 - 150) /
        // 600 = 0.75. A needed time of 0 gives an empty bar instead of a division by zero.
        technologySlider->setValue(updateNeedTimer == 0 ? 0.0f
                                                        : static_cast<float>(updateNeedTimer - updateTimer) /
                                                              static_cast<float>(updateNeedTimer));
    }
    if (labelTechnologyTime) {
        countryTechnologyShow(labelTechnologyTime.get(), true);
        labelTechnologyTime->setText(Utils::GetDurationTimeString(updateTimer));
    }
}

void CountryTechnologyItem::SetInfo() {
    if (!response) return;
    Init();
    // Keeps the low 32 bits and reads them as signed, so a value with all of them set becomes -1,
    // which a branch below tests for. 0 means finished, 1 or more is the seconds left.
    updateTimer = static_cast<std::int32_t>(static_cast<std::uint32_t>(response->CurUpgradeTime()));
    // The record gives minutes and the countdown runs in seconds: 10 becomes 600. The product is
    // formed in 64 bits before it is narrowed.
    updateNeedTimer = static_cast<std::int32_t>(static_cast<std::int64_t>(response->SysUpgradeTime()) * kSecondsPerMinute);
    if (spriteTechnologyIcon) {
        countryTechnologyShow(spriteTechnologyIcon.get(), true);
        spriteTechnologyIcon->setSpriteName(std::to_string(response->Icon()));
        // Without its art the icon names the technology.
        spriteTechnologyIcon->setCaption(response->Name().value_or(""));
    }
    if (labelTechnologyName) {
        countryTechnologyShow(labelTechnologyName.get(), true);
        labelTechnologyName->setText(response->Name().value_or(""));
    }
    if (labelTechnologyDesc) {
        countryTechnologyShow(labelTechnologyDesc.get(), true);
        labelTechnologyDesc->setText(response->PropertyIntro().value_or(""));
    }
    const int lvl = response->Lvl();
    const int maxLvl = response->MaxLvl();
    // Needed here because a running research doesn't call showStars, which would otherwise write
    // the level.
    showLevel(lvl, maxLvl);
    // Checked before the timer, so a locked technology gets no button whatever its remaining time
    // says.
    if (response->OptOpen() == 0) {
        technologyState = TechnologyState::Lock;
        showStars(lvl, maxLvl);
        countryTechnologyShow(labelOpenNext.get(), true);
        return;
    }
    countryTechnologyShow(labelOpenNext.get(), false);
    if (updateTimer == 0) {
        technologyState = TechnologyState::Completion;
        showFinished();
        showStars(lvl, maxLvl);
    } else if (updateTimer == -1) {
        showStars(lvl, maxLvl);
        // No research is running, so the level decides: 3 of 5 offers investing in the next level,
        // 5 of 5 offers research.
        if (lvl < maxLvl) {
            technologyState = TechnologyState::Investment;
            showButton("注资", "10090");
        } else if (lvl == maxLvl) {
            technologyState = TechnologyState::Development;
            showButton("研发", "10095");
        } else {
            showButton(nullptr, nullptr);
        }
    } else if (updateTimer >= 1) {
        // The stars stay hidden from Init while the research runs; the slider and the time are
        // shown instead.
        technologyState = TechnologyState::SpeedUp;
        showProgress();
        showButton("加速", "20866");
    }
}

void CountryTechnologyItem::UpdateTimer() {
    // Ticks for rows in any other state do nothing, so the panel can call this on every row.
    if (technologyState != TechnologyState::SpeedUp || updateTimer < 1) return;
    --updateTimer;
    // Going from 2 to 1 just redraws the progress; going from 1 to 0 falls through and finishes
    // the row on the client, without waiting for a new record.
    if (updateTimer >= 1) {
        showProgress();
        return;
    }
    Init();
    showFinished();
    const int maxLvl = response ? response->MaxLvl() : 0;
    showStars(maxLvl, maxLvl);
    // Must come after Init, which sets the state back to Investment. From here on the ticks and
    // OnUpgrade leave the row alone.
    technologyState = TechnologyState::Completion;
}

// The [FFC000] and [-] marks around each figure are label colour codes. A row without a record,
// locked or completed gives an empty text.
std::string CountryTechnologyItem::ConfirmText() const {
    if (!response) return {};
    const std::string consume = std::to_string(response->Consume());
    switch (technologyState) {
        case TechnologyState::Investment:
            return "你需要消耗[FFC000]" + consume + "[-]国库资源，确定吗？";
        case TechnologyState::Development:
            // Passes the research time in minutes, as the record has it, while the other durations
            // in this code are in seconds.
            return "研发该项科技需要时间[FFC000]" + Utils::GetDurationTimeString5(response->SysUpgradeTime()) +
                   "[-]，并且需要消耗[FFC000]" + consume + "[-]国库资源，确定吗？";
        case TechnologyState::SpeedUp: {
            std::string text = "你需要消耗";
            // Each cost is named only when above zero. With 200 from the treasury, no gold and no
            // speed-up time, the text reads 你需要消耗[FFC000]200[-]国库资源，确定吗？
            if (response->Treasury_money_speed() > 0)
                text += "[FFC000]" + std::to_string(response->Treasury_money_speed()) + "[-]国库资源，";
            if (response->Gold_speed() > 0) text += "[FFC000]" + std::to_string(response->Gold_speed()) + "[-]元宝，";
            const std::int32_t speed = Panel_Country ? Panel_Country->SpeedUseTime() : 0;
            if (speed > 0) text += "你可以加速[FFC000]" + Utils::GetDurationTimeString2(speed) + "[-],";
            return text + "确定吗？";
        }
        default:
            return {};
    }
}

void CountryTechnologyItem::OnUpgrade() {
    if (!response || technologyState == TechnologyState::Lock || technologyState == TechnologyState::Completion) return;
    // The dialog answers by message name, so both strings must match the names registered in the
    // row's TK_MESSAGES, "OnCanel" in that spelling too.
    manager::dialog::DialogManager::instance().OpenDialog(ConfirmText(), &node(), "OnSure", "OnCanel");
}

void CountryTechnologyItem::OnSure() {
    if (!response || technologyState == TechnologyState::Lock) return;
    needStarsPlayAni = true;
    // The state's number is the request type: Investment sends 1, Development 2, SpeedUp 3.
    // Renumbering the enum would change what is sent.
    com::varn::io::RequestFactory::SendTechnologyRequest(static_cast<std::uint8_t>(technologyState), response->Type());
}

// ---- panel -------------------------------------------------------------------------------

void CountryTechnology::start() {
    com::varn::io::RequestFactory::SendTechnologyRequest(kListType, 0);
    OnUpdate();
    // This single timer drives the countdown of all rows; the rows have none of their own.
    invokeRepeating("OnUpdate", 1.0, 1.0, [this] { OnUpdate(); });
}

void CountryTechnology::OnUpdate() {
    for (auto& row : itemList)
        if (row) row->UpdateTimer();
}

// Rows read this through Panel_Country when they build the speed-up text.
std::int32_t CountryTechnology::SpeedUseTime() const { return response ? response->SpeedUseTime() : 0; }

void CountryTechnology::rebuild(const std::vector<std::shared_ptr<msg::ClanKnowledgeResponse>>& entries) {
    if (!grid) return;
    // Refills as many rows as both sides have, then creates the rest: 4 rows and 6 entries reuse 0
    // to 3 and add 4 and 5.
    const std::size_t kept = std::min(itemList.size(), entries.size());
    for (std::size_t i = 0; i < kept; ++i)
        if (auto* row = itemList[i].get()) row->setResponse(entries[i]);
    auto tmpl = rowTemplate.empty() ? nullptr : Utils::LoadResource(rowTemplate);
    for (std::size_t i = kept; i < entries.size() && tmpl; ++i) {
        auto* row = Utils::getInst<CountryTechnologyItem>(tmpl, &grid->node());
        if (!row) break;
        row->node().setName("Technology" + std::to_string(i));
        // Gives new rows descending heights in list order, so row 2 starts at y = -2.
        row->node().setLocalPosition({0, -static_cast<float>(i), 0});
        // Set on creation and kept when the row is refilled. Without it the confirmation would
        // leave out the speed-up time.
        row->Panel_Country = this;
        row->setResponse(entries[i]);
        itemList.emplace_back(row);
    }
    trimAndSlideIn(itemList, entries.size(), *grid, kSlideFromX, kSlideSeconds, kSlideDelayStep);
}

namespace {

// Drops null entries because a row given a null record would keep its old drawing. A null list
// gives an empty one.
std::vector<std::shared_ptr<msg::ClanKnowledgeResponse>> entriesOf(
    const std::shared_ptr<std::vector<std::shared_ptr<msg::ClanKnowledgeResponse>>>& list) {
    std::vector<std::shared_ptr<msg::ClanKnowledgeResponse>> out;
    if (list)
        for (const auto& e : *list)
            if (e) out.push_back(e);
    return out;
}

}  // namespace

void CountryTechnology::setResponse(std::shared_ptr<msg::PlayerClanKnowledgeResponse> value) {
    // A null answer keeps the present list, whereas an answer with a null list rebuilds with no
    // entries.
    if (!value) return;
    response = std::move(value);
    rebuild(entriesOf(response->ClanKnowledgeResponseList()));
}

void CountryTechnology::setUpgradeResponse(std::shared_ptr<msg::ClanKnowledgeUpgradeResponse> value) {
    if (!value || !value->ClanKnowledge()) return;
    // Matches by type, the same key OnSure sends, while the research and speed-up answers match by
    // id. The loop doesn't stop at the first hit, so every matching row is redrawn.
    for (auto& row : itemList)
        if (row && row->Response() && row->Response()->Type() == value->ClanKnowledge()->Type())
            row->setResponse(value->ClanKnowledge());
}

void CountryTechnology::setRDResponse(std::shared_ptr<msg::ClanKnowledgeRDResponse> value) {
    if (!value || !value->ClanKnowledge()) return;
    // An answer whose id has no row changes nothing; rows are added only by a rebuild.
    for (auto& row : itemList)
        if (row && row->Response() && row->Response()->Id() == value->ClanKnowledge()->Id())
            row->setResponse(value->ClanKnowledge());
}

void CountryTechnology::setSpeedResponse(std::shared_ptr<msg::ClanKnowledgeSpeedResponse> value) {
    if (!value) return;
    // The answer may carry a whole list, one technology or both. The list goes first, so the
    // single record is then drawn over its row in the rebuilt list.
    if (value->ClanKnowledgeResponseList()) {
        // Lets a speed-up answer arrive before the first list: an empty record is made to hold its
        // entries.
        if (!response) response = std::make_shared<msg::PlayerClanKnowledgeResponse>();
        response->setClanKnowledgeResponseList(value->ClanKnowledgeResponseList());
        rebuild(entriesOf(response->ClanKnowledgeResponseList()));
    }
    if (!value->ClanKnowledge()) return;
    for (auto& row : itemList)
        if (row && row->Response() && row->Response()->Id() == value->ClanKnowledge()->Id())
            row->setResponse(value->ClanKnowledge());
}

}  // namespace com::varn::country
