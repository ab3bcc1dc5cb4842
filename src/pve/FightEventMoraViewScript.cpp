/*
 * Plays the round as two chains of timers that meet in one field. StartMore() starts both: one
 * counts down and may go on into the automatic selection, the other ticks in time with the shaking
 * hands. A tap or the automatic selection ends in choose(), which draws the outcome and so takes
 * m_sussIndex off -1; the next shake tick notices that and runs reveal(), finalShake() and
 * showResult(). The outcome then passes through ECallBack to the view script, which talks to the
 * server. setModeResponse() has to come before the round ends, because the general's id and the
 * prize are read from what it stored.
 */
#include "pve/FightEventMoraViewScript.h"

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/VipManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/pve/Dungeon.h"
#include "pve/DungeonEvent.h"

namespace com::varn::pve {

using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;

namespace {
constexpr const char* kCountDown = "CountDown";
constexpr const char* kAutoStep = "AutoStep";
constexpr const char* kShake = "ShakeTick";
constexpr int kWin = 0;
constexpr int kLoss = 1;
// The opponent's hand for the player's hand 1, 2, 3.
constexpr int kBeatenBy[] = {3, 1, 2};
// Used on a loss: the player's hand 1 meets 2, hand 2 meets 3 and hand 3 meets 1.
constexpr int kBeating[] = {2, 3, 1};
}  // namespace

void MoraItem::awake() {
    // Shake ticks take the period of the player's own rotation tween, which lets reveal() count
    // them as whole swings. Without a tween the field's 0.3 s stays.
    if (!rMore.empty() && rMore[0]) m_moreDurationTime = rMore[0]->duration;
}

void MoraItem::StartMore() {
    if (m_started) return;
    m_started = true;
    invoke(kCountDown, 1, [this] { countDown(); });
    invoke(kShake, m_moreDurationTime, [this] { shakeTick(); });
}

// Re-arms itself once a second. From 10, nine calls show 9 down to 1; the tenth reaches 0 and
// hands over to autoStep().
void MoraItem::countDown() {
    if (m_moreTime <= 0) return;
    --m_moreTime;
    if (m_moreTime > 0) {
        if (labelMoreTime) labelMoreTime->setText(std::to_string(m_moreTime));
        invoke(kCountDown, 1, [this] { countDown(); });
        return;
    }
    if (labelMoreTime) labelMoreTime->setText("");
    if (spriteAutoSelection) spriteAutoSelection->setActive(true);
    m_maxMoveCount = manager::Utils::GetRand(12, 21);
    m_isAutoMore = true;
    invoke(kAutoStep, m_destly, [this] { autoStep(); });
}

void MoraItem::placeHighlight(int slot) {
    if (!spriteAutoSelection) return;
    platform::Vec3 p = spriteAutoSelection->localPosition();
    // Slots wrap after three: 0, 1 and 2 lie at x = -151, 0 and 151, and slot 13 is back at 0.
    p.x = static_cast<float>(slot % 3) * kHandSpacing - kHandSpacing;
    spriteAutoSelection->setLocalPosition(p);
}

void MoraItem::autoStep() {
    const int c = m_moveCount;
    if (c >= m_maxMoveCount) {
        // The previous step lit slot c, so this picks the hand already under the highlight: after
        // 13 moves slot 13 is lit, 13 % 3 = 1, hence hand 2 in the middle.
        choose(c % 3 + 1);
        return;
    }
    m_destly += 0.01f;
    placeHighlight(c + 1);
    ++m_moveCount;
    invoke(kAutoStep, m_destly, [this] { autoStep(); });
}

void MoraItem::OnMore(int keyEvent) {
    if (m_isAutoMore || keyEvent < 1 || keyEvent > 3) return;
    cancelInvoke(kCountDown);
    cancelInvoke(kAutoStep);
    if (labelMoreTime) labelMoreTime->node().setActive(false);
    if (spriteTime) spriteTime->setActive(false);
    choose(keyEvent);
}

void MoraItem::choose(int hand) {
    // The first choice stands; a later tap must not draw the outcome again.
    if (m_sussIndex != -1) return;
    // The hand has no influence on the outcome: a draw above 7 loses, anything else wins. reveal()
    // picks the opponent's hand afterwards to fit.
    m_sussIndex = manager::Utils::GetRand(0, 10) > 7 ? kLoss : kWin;
    m_moreKeyIndex = hand;
    placeHighlight(hand - 1);
    if (spriteAutoSelection) spriteAutoSelection->setActive(true);
}

void MoraItem::setShaking(bool on, float duration) {
    for (auto& t : rMore) {
        if (!t) continue;
        t->duration = duration;
        if (on)
            t->playForward();
        else
            t->setEnabled(false);
    }
}

void MoraItem::shakeTick() {
    ++m_moreCount;
    if (m_sussIndex == -1) {
        invoke(kShake, m_moreDurationTime, [this] { shakeTick(); });
        return;
    }
    reveal();
}

void MoraItem::reveal() {
    // Set by choose() in the same call as the outcome, with a value from 1 to 3, so k - 1 is a
    // valid index into both tables.
    const int k = m_moreKeyIndex;
    m_tempMoreIndex = k;
    m_tempMoreIndex2 = m_sussIndex == kWin ? kBeatenBy[k - 1] : m_sussIndex == kLoss ? kBeating[k - 1] : k;
    // The shaking stops after an odd number of ticks either way: an odd count stops at once, an
    // even one runs a tick longer. With 0.3 s ticks and a 0.1 s wait, the final shake follows
    // after 0.1 s or 0.7 s.
    if (m_moreCount % 2 == 1) {
        setShaking(false, m_moreDurationTime);
        invoke("FinalShake", moreWaitTime, [this] { finalShake(); });
    } else {
        invoke("StopShake", m_moreDurationTime, [this] { setShaking(false, m_moreDurationTime); });
        invoke("FinalShake", moreWaitTime + 2 * m_moreDurationTime, [this] { finalShake(); });
    }
}

void MoraItem::finalShake() {
    setShaking(true, moreDuntion);
    invoke("ShowResult", moreDuntion, [this] { showResult(); });
}

void MoraItem::showResult() {
    setShaking(false, moreDuntion);
    if (spriteMore.size() > 0 && spriteMore[0]) spriteMore[0]->setSpriteName(moreName[m_tempMoreIndex - 1]);
    if (spriteMore.size() > 1 && spriteMore[1]) spriteMore[1]->setSpriteName(moreName[m_tempMoreIndex2 - 1]);
    if (spriteMoreResult) {
        // Gives 10647 for a win and 10648 for a loss.
        spriteMoreResult->setSpriteName(std::to_string(kResultSprite + m_sussIndex));
        spriteMoreResult->node().setActive(true);
    }
    if (tSMoreResult) tSMoreResult->playForward();
    // The report waits so that the result stays on view before the callback can close the screen.
    invoke("Report", resultTime, [this] {
        if (ECallBack) ECallBack(m_sussIndex);
    });
}

void FightEventMoraViewScript::_OnStart() {
    SceneViewer::_OnStart();
    if (texturePlayer) {
        texturePlayer->texturePath = "Login/Player-" + std::to_string(PlayerManager::instance().Icon());
        texturePlayer->shader = kPortraitShader;
    }
    if (mItem) mItem->ECallBack = [this](int s) { OnEndMore(s); };
}

void FightEventMoraViewScript::setModeResponse(
    std::shared_ptr<com::varn::messages::DungeonGeneralModelResponse> value) {
    modeResponse = std::move(value);
    if (labelMonsterName) labelMonsterName->setText(modeResponse ? modeResponse->GeneralName().value_or("") : "");
    if (labelPlayerName) {
        // The player's own name, shown as it stands.
        labelPlayerName->markup = false;
        labelPlayerName->setText(data::cache::PropertyAsText(PlayerManager::instance().GetProperty(Property::userName)));
    }
    const auto& icons = scene::dungeonMap::EventManager::instance().GetDiceIcon();
    const int n = diceIconCount();
    // Counted from 1, hence the - 1 for the icon below. The same number is sent as the prize after
    // a win, so it must not be drawn again during the round.
    m_rewardIndex = manager::Utils::GetRand(1, n);
    if (spriteRewardIcon && icons && m_rewardIndex >= 1 && m_rewardIndex <= n)
        spriteRewardIcon->setSpriteName((*icons)[static_cast<std::size_t>(m_rewardIndex - 1)]);
}

void FightEventMoraViewScript::OnPlayerMoveEnd() { invoke("StartMora", 1); }

void FightEventMoraViewScript::StartMora() {
    if (!mItem) return;
    mItem->node().setActive(true);
    if (objReward) objReward->setActive(true);
    mItem->StartMore();
}

void FightEventMoraViewScript::OnEndMore(int sussIndex) {
    const int generalId = modeResponse ? modeResponse->General_id() : 0;
    // A loss closes the screen at once, while a win leaves it open until EndViewTips().
    if (sussIndex == kLoss) {
        OnBack();
        io::RequestFactory::SendDungeonRequest(2, GameCache::CurrentDungeonId, generalId, GameCache::dungeonMapID, false,
                                               0, true);
    } else if (sussIndex == kWin) {
        sendDungeonEvent(generalId, DungeonEventKind::FingerGuessing, static_cast<std::uint8_t>(m_rewardIndex), 0, 0);
    }
}

void FightEventMoraViewScript::EndViewTips() {
    invoke("delayClose", 0.5, [this] {
        OnBack();
        openDungeonPoint();
    });
}

}  // namespace com::varn::pve
