/*
 * Drives the lottery wheel and its ranking screen. Opening the wheel registers for the two spin
 * counts and requests the state; setResponse then fills the pools, prizes, prices and ranking
 * texts, and gives m_spin the result when one comes. A tap arrives in OnViewOperation, usually
 * passes a dialog that calls back by name, and ends in SendStartLottery, which checks the balance,
 * starts the pointer and sends the request. Hints are collected until the wheel reports its end.
 * The ranking screen sends its own request for one list type and ignores answers of another type.
 */
#include "commerce/WheelLotteryScript.h"

#include "data/cache/CacheHooks.h"
#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/ScrollView.h"
#include "protocol/items/Hint.h"

namespace com::varn::commerce {

using data::cache::PlayerManager;
using data::cache::Property;
using manager::SceneManager;
using manager::Utils;

namespace {

using com::oru::data::constText;

// Fills numbered slots from the values in order: "{0}. {1}" with "3" and "Ann" gives "3. Ann". A
// slot without a value stays in the text.
std::string format(std::string pattern, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string slot = "{";
        slot += std::to_string(i);
        slot += '}';
        pattern = Utils::replace(pattern, slot, values[i]);
    }
    return pattern;
}

void tip(int id) {
    if (SceneManager* sm = SceneManager::Instance()) sm->AddTips(constText(id));
}

// The text without its last character (whole UTF-8 characters).
std::string dropLastChar(std::string s) {
    // Bytes are removed from the end until one that is not a UTF-8 continuation byte (10xxxxxx)
    // has gone. For E9 87 91 the bytes 91 and 87 are continuations and E9 is the lead byte, so
    // three bytes go; for a plain "+" just one goes.
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
    return s;
}

// Registering and unregistering both loop over this list, which keeps them in step.
constexpr Property kWatched[] = {Property::moeny_turnplate_num, Property::gold_turnplate_num};

}  // namespace

// ---- the lottery wheel

void TurntableViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    // These lines carry players' names.
    for (auto* label : {labelRank.get(), labelGoldNo1.get(), labelMoneyNo1.get()})
        if (label) label->markup = false;
    m_spin.bind(this, tranRewardPointer.get(),
                [this](int sector) -> platform::Node* {
                    // Sectors without an icon give null, as do numbers outside the list.
                    if (sector < 0 || static_cast<std::size_t>(sector) >= rewardIcons.size()) return nullptr;
                    auto* icon = rewardIcons[static_cast<std::size_t>(sector)].get();
                    return icon ? &icon->node() : nullptr;
                },
                [this] {
                    // The hints held back during the spin come now, one every half second.
                    if (!m_heldHints) return;
                    // Moving the list out first leaves m_heldHints null, so hints that arrive from
                    // here on start a new list. The base method is named explicitly because the
                    // override in this class would hold them again.
                    auto held = std::move(m_heldHints);
                    SceneViewer::SetViewTips(held);
                });
}

void TurntableViewScript::_OnStart() {
    SceneViewer::_OnStart();
    for (Property p : kWatched) PlayerManager::instance().Regist(p, this, true);
    // Remembered so that _OnDestroy unregisters just what _OnStart registered, even if the screen
    // goes away before it has started.
    m_registered = true;
    com::varn::io::RequestFactory::SendTurnplateRequest(0);
}

void TurntableViewScript::_OnDestroy() {
    // The manager was given a plain pointer to this object, so it has to be taken back before the
    // object is gone.
    if (m_registered)
        for (Property p : kWatched) PlayerManager::instance().Unregist(p, this);
    m_registered = false;
    SceneViewer::_OnDestroy();
}

std::int64_t TurntableViewScript::property(Property p) const {
    return data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(p));
}

void TurntableViewScript::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    const std::string shown = std::to_string(data::cache::PropertyAsInt64(&value));
    if (p == Property::moeny_turnplate_num && labelMoneyNum) labelMoneyNum->setText(shown);
    if (p == Property::gold_turnplate_num && labelGoldNum) labelGoldNum->setText(shown);
}

// Takes full and partial answers alike: each part is drawn or stored when the answer carries it
// and otherwise keeps its earlier value.
void TurntableViewScript::setResponse(std::shared_ptr<msg::TurnplateResponse> answer) {
    if (!answer) return;
    const msg::TurnplateResponse& r = *answer;
    // The __isset flag tells a pool of 0, which is shown, from a pool that was not sent.
    if (r.__isset.moeny_pond && labelMoney) labelMoney->setText(std::to_string(r.Moeny_pond()));
    if (r.__isset.gold_pond && labelGold) labelGold->setText(std::to_string(r.Gold_pond()));
    if (r.Award()) {
        listRewards = r.Award();
        for (std::size_t i = 0; i < rewardIcons.size(); ++i) {
            // A sector the server gave no prize for keeps what it showed.
            if (i >= listRewards->size() || !(*listRewards)[i]) continue;
            const msg::TurnplateResourceResponse& prize = *(*listRewards)[i];
            platform::ui::Sprite* icon = rewardIcons[i].get();
            // Icons and names run in parallel by sector; the name list may be shorter, and then
            // the icon is still set.
            platform::ui::Label* name = i < rewardNames.size() ? rewardNames[i].get() : nullptr;
            if (icon) icon->setSpriteName(std::to_string(prize.Icon()));
            // Type 0 brings its own name text. Other types index SOURCE_NAME_AWARD from 1, so type
            // 2 reads entry 1. A type past the end of the table changes the icon but leaves the
            // name as it was.
            if (prize.Type() == 0) {
                if (name) name->setText(prize.Resource().value_or(std::string{}));
            } else if (prize.Type() <= manager::Param::SOURCE_NAME_AWARD.size()) {
                if (icon) icon->makePixelPerfect();
                // A copy, so that adding the amount does not change the shared table. With amount
                // 0 a name such as "Gold+" becomes "Gold".
                std::string award = manager::Param::SOURCE_NAME_AWARD[prize.Type() - 1];
                // Without an amount the name loses its plus sign.
                if (prize.Num() >= 1) award += Utils::GetValString(prize.Num(), 9999);
                else award = dropLastChar(award);
                if (name) name->setText(award);
            }
            if (icon) Utils::SetActive(&icon->node(), true);
            if (name) Utils::SetActive(&name->node(), true);
        }
    }
    // Type 0 is the short ranking of this screen; the ranking screen asks for types 1 and 2.
    if (const auto& ranking = r.Turnplate_ranking(); ranking && ranking->Ranking_type() == 0) setRankListResponse(ranking);
    if (const auto& first = r.Money_award(); first && labelMoneyNo1)
        labelMoneyNo1->setText(format(constText(kMoneyFirstText), {first->Name().value_or(std::string{}), std::to_string(first->Num())}));
    // Comes after the prizes are stored, so one answer may bring both. An id is ignored while no
    // prizes are known, and it is passed on unchanged as the sector.
    if (r.__isset.id && listRewards) m_spin.SetResult(r.Id());
    if (r.__isset.money_consume) startLotteryMoney = r.Money_consume();
    if (r.__isset.gold_consume) startLotteryGold = r.Gold_consume();
    // From here on a tap may spin; OnViewOperation drops spin taps until then.
    IsInit = true;
}

void TurntableViewScript::setRankListResponse(std::shared_ptr<msg::TurnplateRankingListResponse> ranking) {
    if (!ranking) return;
    if (const auto& list = ranking->Ranking_list(); list && labelRank) {
        std::string lines;
        for (const auto& e : *list) {
            if (!e) continue;
            // The break goes before each line but the first, so skipped null entries leave no
            // blank lines.
            if (!lines.empty()) lines += "\n";
            lines += format(constText(kRankLineText),
                            {std::to_string(e->Ranking_id()), e->Name().value_or(std::string{}), std::to_string(e->Num())});
        }
        labelRank->setText(lines);
    }
    if (const auto& last = ranking->Last_msg(); last && labelGoldNo1)
        labelGoldNo1->setText(format(constText(kGoldFirstText), {last->Name().value_or(std::string{}), std::to_string(last->Num())}));
}

void TurntableViewScript::OnViewOperation(int keyEvent) {
    switch (keyEvent) {
    case 1:
    case 2:
        // The key event doubles as the ranking type: 1 and 2 open the same screen with a different
        // list.
        if (SceneManager* sm = SceneManager::Instance())
            if (auto* rank = sm->loadScene<TurntableRankViewScript>(screens::kTurntableRankViewScript))
                rank->setRankType(static_cast<std::uint8_t>(keyEvent));
        break;
    case 3: OnHelp(); break;
    case 4: {
        if (!IsInit || m_spin.IsStartLottery()) return;
        auto& dialogs = manager::dialog::DialogManager::instance();
        // One money spin left is enough to offer the money price; at 0 the code goes on to gold.
        if (property(Property::moeny_turnplate_num) >= 1) {
            dialogs.OpenDialog(format(constText(kSpinText), {std::to_string(startLotteryMoney), constText(kMoneyName)}), &node(),
                               "SendStartLottery", "");
            return;
        }
        auto* store = data::cache::CacheHooks::store.get();
        // The presence of the key counts, not its value. With it the gold spin starts without a
        // dialog.
        if (store && store->has(kNoGoldDialogKey)) {
            SendStartLottery();
            return;
        }
        // This dialog carries a checkbox, so it answers through StartLottery, which takes the
        // choice as a flag, while the money dialog goes straight to SendStartLottery.
        auto item = std::make_shared<manager::dialog::DialogItem>();
        item->dialogType = manager::dialog::DialogType::Dialog;
        item->requestType = 99;
        item->confirmType = 1;
        item->isChecked = true;
        item->CallbackSelection = true;
        item->content = format(constText(kSpinText), {std::to_string(startLotteryGold), constText(kGoldName)});
        item->uid = screens::kTurntableViewScript;
        item->eventReceiver = node().ref();
        item->applyFunctionName = "StartLottery";
        dialogs.append(std::move(item));
        break;
    }
    default: break;
    }
}

void TurntableViewScript::StartLottery(bool isCheck) {
    // Without a store the choice is not kept, but the spin still goes ahead.
    if (isCheck)
        if (auto* store = data::cache::CacheHooks::store.get()) {
            store->setInt(kNoGoldDialogKey, 1);
            store->save();
        }
    SendStartLottery();
}

void TurntableViewScript::SendStartLottery() {
    // Counts and balances are read afresh here, since they may have changed while the dialog was
    // open. With a price of 100 a balance of 100 passes and 99 gives the tip.
    if (m_spin.IsStartLottery()) return;
    if (property(Property::moeny_turnplate_num) >= 1) {
        if (property(Property::money) < startLotteryMoney) return tip(kNoMoneyText);
    } else if (property(Property::gold) < startLotteryGold) {
        return tip(kNoGoldText);
    }
    // Reached after the balance checks, so a refused spin leaves the pointer still and sends
    // nothing.
    m_spin.Start();
    com::varn::io::RequestFactory::SendTurnplateRequest(3);
}

void TurntableViewScript::SetViewTips(const std::shared_ptr<msg::UIHintListResponse>& hints) {
    if (!hints || !hints->UiHintList()) return;
    if (!m_heldHints) {
        // Copying the response alone would share its hint vector, and the push_back below would
        // then grow the sender's list too. So the vector is copied as well, while the hints in it
        // stay shared. Two hints followed by three end up as one list of five in order of arrival.
        m_heldHints = std::make_shared<msg::UIHintListResponse>(*hints);
        m_heldHints->setUiHintList(
            std::make_shared<std::vector<std::shared_ptr<msg::UIHintResponse>>>(*hints->UiHintList()));
        return;
    }
    for (const auto& h : *hints->UiHintList()) m_heldHints->UiHintList()->push_back(h);
}

// ---- the ranking screen

void TurntableRankViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    // The lines carry players' names.
    if (labelRankInfo) labelRankInfo->markup = false;
}

void TurntableRankViewScript::setRankType(std::uint8_t type) {
    // Stored before the request because setResponse compares each answer with it.
    rankType = type;
    if (labelTitle) labelTitle->setText(constText(type == 1 ? kWinnersTitle : kPrizesTitle));
    com::varn::io::RequestFactory::SendTurnplateRequest(type);
}

void TurntableRankViewScript::setResponse(std::shared_ptr<msg::TurnplateRankingListResponse> ranking) {
    // Drops a list of another type, which would not fit the title or the line template.
    if (!ranking || ranking->Ranking_type() != rankType || !ranking->Ranking_list()) return;
    std::string lines;
    std::size_t count = 0;
    for (const auto& e : *ranking->Ranking_list()) {
        if (!e) continue;
        // Counts non-null entries and, being 0 the first time, also skips the break before the
        // first line.
        if (count++) lines += "\n";
        if (rankType == 1) {
            // The template is looked up once per screen and then reused for each line.
            if (!S_Templete1) S_Templete1 = constText(kWinnerLineText);
            lines += format(*S_Templete1, {std::to_string(e->Ranking_id()), e->Name().value_or(std::string{})});
        } else {
            if (!S_Templete2) S_Templete2 = constText(kPrizeLineText);
            lines += format(*S_Templete2, {e->Name().value_or(std::string{}), std::to_string(e->Num()),
                                           e->Award_type().value_or(std::string{})});
        }
    }
    if (!labelRankInfo) return;
    labelRankInfo->setText(lines);
    // Nine lines stay fixed; a tenth makes the text draggable.
    if (count > kLinesWithoutDrag) {
        platform::Node& n = labelRankInfo->node();
        // An existing collider is reused, so a later list resizes it instead of adding a second
        // one.
        auto* area = n.getComponent<platform::ui::BoxCollider>();
        if (!area) area = &n.addComponent<platform::ui::BoxCollider>();
        // Measured after setText, so the touch area covers the new text.
        const auto size = labelRankInfo->printedSize();
        area->size = {size.x, size.y, 0};
        if (!n.getComponent<platform::ui::DragContents>()) n.addComponent<platform::ui::DragContents>();
    }
}

}  // namespace com::varn::commerce
