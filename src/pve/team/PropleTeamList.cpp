/*
 * Shows the player's team in up to three slots and turns server answers into slot contents and
 * button visibility. A full list rebuilds the slots, while a single member's message works as a
 * toggle: a known id leaves, a new id joins, and the player's own id closes the team view. Each
 * slot gets copies of the captain and dungeon ids, so it can send its own requests. An empty
 * response pointer marks an empty slot, and in the panel it means that no team is shown.
 */
#include "pve/team/PropleTeamList.h"

#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/pve/PersonsDungeon.h"
#include "protocol/rules/ScreenIds.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::pve {

using data::cache::PlayerManager;
using data::cache::Property;

namespace {

using com::varn::manager::setActive;
using com::oru::data::constText;
}  // namespace

int ownUserId() {
    return static_cast<int>(data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(Property::user_id)));
}

// ---- a member slot ----

void PropleListInfoScript::showButton(bool shown, int textId) {
    setActive(objButton, shown);
    // A hidden button keeps its last text, which is why callers that hide it can pass 0 as the
    // text id.
    if (shown && labelButton) labelButton->setText(constText(textId));
}

void PropleListInfoScript::SetPropleListInfo(std::shared_ptr<msg::PersonsDungeonPlayersResponse> member, int captainId,
                                             bool isActivity, int dungeonInstanceId, int dungeonId) {
    m_response = std::move(member);
    // The ids are stored before the check for an empty slot, because ClertPlayer sends them for an
    // empty slot too.
    m_captainId = captainId;
    m_isActivity = isActivity;
    m_dungeonInstanceId = dungeonInstanceId;
    m_dungeonId = dungeonId;
    if (!m_response) {
        // An empty slot keeps its texts; outside the activity time it offers its button.
        showButton(!isActivity, kOpenSlotText);
        return;
    }
    if (labelName) {
        labelName->markup = false;  // the member's name as typed
        labelName->setText(m_response->User_name().value_or(""));
    }
    if (labelLv) labelLv->setText(manager::compositeFormat(constText(kLevelText), {std::to_string(m_response->Level())}));
    m_playerUserId = ownUserId();
    const bool isPlayer = m_response->User_id() == m_playerUserId;
    const bool playerIsCaptain = m_captainId == m_playerUserId;
    // The order of the cases matters: the player's own slot comes first, so a captain gets the
    // leave button there and not the captain mark. If the player and captain are both 7, slot 7
    // offers leaving and slot 9 kicking; seen by player 9, slot 7 shows the mark without a button.
    if (isPlayer) {
        setActive(labelDuiZhang, false);
        showButton(true, kLeaveText);
    } else if (m_response->User_id() == m_captainId) {
        setActive(labelDuiZhang, true);
        showButton(false, 0);
    } else if (playerIsCaptain) {
        setActive(labelDuiZhang, false);
        showButton(true, kKickText);
    } else {
        showButton(false, 0);
    }
}

void PropleListInfoScript::DelPlayer() {
    // From here on the panel counts this slot as free. The captain and dungeon ids stay, so the
    // slot's button can still send a request.
    m_response.reset();
    if (labelName) labelName->setText(constText(kEmptyNameText));
    if (labelLv) labelLv->setText(constText(kEmptyLevelText));
    setActive(labelDuiZhang, false);
    showButton(m_captainId == m_playerUserId && !m_isActivity, kOpenSlotText);
}

void PropleListInfoScript::ClertPlayer() {
    // The server decides whether the player may leave, kick or fill; nothing is checked here.
    if (!m_response) {
        io::RequestFactory::SendPersonsDungeonRequest(5, m_dungeonInstanceId, m_dungeonId, 0);
        return;
    }
    const int own = ownUserId();
    if (m_response->User_id() != own) {
        // Operation 6 names the other member in the last argument; operation 5 above, for an empty
        // slot, passes 0 there.
        io::RequestFactory::SendPersonsDungeonRequest(6, m_dungeonInstanceId, m_dungeonId, m_response->User_id());
        return;
    }
    // A captain leaves with operation 3, any other member with 4.
    io::RequestFactory::SendPersonsDungeonRequest(m_captainId == own ? 3 : 4, m_dungeonInstanceId, m_dungeonId, own);
    // The view closes without waiting for the answer. This call also empties the slot it came
    // from, so m_response must not be read after it.
    if (m_parent) m_parent->DissolutionTeam();
}

void PropleListInfoScript::OnOperation() {
    if (!m_response || m_response->User_id() == PlayerManager::instance().Player_UserId) return;
    // The profile screen, once open, is filled by the member's details.
    auto* sm = manager::SceneManager::Instance();
    if (sm && sm->loadScene(screens::kPlayerViewer))
        io::RequestFactory::SendQueryPlayerDetailRequest(0, m_response->User_id(), 0, 0);
}

// ---- the panel ----

void PropleTeamListScript::awake() {
    setActive(objTeamList, false);
    setActive(objFight, false);
    setActive(objButtonInvite, false);
    setActive(spriteAutoFightBackground, false);
}

// The check of m_response is needed because DissolutionTeam leaves m_captainId as it was; without
// it a former captain would still count as one.
bool PropleTeamListScript::playerIsCaptain() const { return m_response && ownUserId() == m_captainId; }

void PropleTeamListScript::sendFight() {
    if (!m_response) return;
    io::RequestFactory::SendPersonsDungeonRequest(7, m_response->Dungeon_instance_id(), m_response->Dungeon_id(), 0);
}

void PropleTeamListScript::setplayerListResponse(std::shared_ptr<msg::PersonsDungeonPlayersListResponse> value) {
    if (!value) return;
    m_response = std::move(value);
    // The list's own user id is the captain's. It has to be set before the slots are filled and
    // before playerIsCaptain is asked.
    m_captainId = m_response->User_id();
    const auto& members = m_response->ListPlayer();
    const std::size_t count = members ? members->size() : 0;
    for (std::size_t k = 0; k < listInfo.size() && k < 3; ++k) {
        PropleListInfoScript* slot = listInfo[k].get();
        if (!slot) continue;
        slot->setParent(this);
        // Slots past the last member get null and are thereby emptied: with two members, slot 2 is
        // cleared of whoever was there before.
        slot->SetPropleListInfo(k < count ? (*members)[k] : nullptr, m_captainId, m_isActivity,
                                m_response->Dungeon_instance_id(), m_response->Dungeon_id());
    }
    setActive(objButton, false);
    setActive(objTeamList, true);
    const bool captain = playerIsCaptain();
    // A captain can start with two members by hand; the automatic start below waits for exactly
    // three.
    setActive(objFight, captain && count >= 2);
    setActive(objButtonInvite, m_isActivity && captain);
    setActive(parentAutoFight, captain);
    if (captain && m_isAutoFight && count == 3) sendFight();
}

void PropleTeamListScript::setPlayerResponse(std::shared_ptr<msg::PersonsDungeonPlayersResponse> value) {
    if (!value) return;
    // A message about the player's own id means leaving the team, so the view closes and no slot
    // is searched.
    if (value->User_id() == ownUserId()) {
        DissolutionTeam();
        return;
    }
    if (!m_response) return;  // no team shown: nobody to add the member to
    PropleListInfoScript* firstEmpty = nullptr;
    bool left = false;
    // The search goes on past a free slot, since the member may sit behind it. With slots 7, free,
    // 9, a message for 9 empties the third slot and one for 5 fills the second. Stopping at the
    // free slot would list 9 twice.
    for (const auto& ref : listInfo) {
        PropleListInfoScript* slot = ref.get();
        if (!slot) continue;
        if (!slot->Response()) {
            if (!firstEmpty) firstEmpty = slot;
            continue;
        }
        if (slot->Response()->User_id() == value->User_id()) {
            slot->DelPlayer();
            left = true;
            break;
        }
    }
    // With no free slot an unknown member is dropped and the slots stay as they are.
    if (!left && firstEmpty) {
        firstEmpty->setParent(this);
        firstEmpty->SetPropleListInfo(value, m_captainId, m_isActivity, m_response->Dungeon_instance_id(),
                                      m_response->Dungeon_id());
    }
    // Counted afresh from the slots, so joining and leaving need no separate bookkeeping.
    int count = 0;
    for (const auto& ref : listInfo)
        if (ref && ref->Response()) ++count;
    // The buttons below belong to the captain; for other members the update ends with the slots.
    if (!playerIsCaptain()) return;
    setActive(objButtonInvite, m_isActivity);
    setActive(objFight, count >= 2);
    if (count == 3 && m_isAutoFight) sendFight();
}

void PropleTeamListScript::DissolutionTeam() {
    setActive(objButton, true);
    setActive(objTeamList, false);
    setActive(objFight, false);
    for (const auto& ref : listInfo)
        if (PropleListInfoScript* slot = ref.get()) slot->DelPlayer();
    // From now on sendFight does nothing and messages about other members are ignored until a full
    // list arrives.
    m_response.reset();
}

void PropleTeamListScript::OnCreateTeam() {
    if (auto* sm = manager::SceneManager::Instance()) sm->loadScene(screens::kPropleDungeonListScript);
}

void PropleTeamListScript::OnFight() { sendFight(); }

void PropleTeamListScript::OnAutoFight() {
    // Only flips the flag. A team that already has three members is not started by this; the flag
    // is read when the next team message comes in.
    m_isAutoFight = !m_isAutoFight;
    setActive(spriteAutoFightBackground, m_isAutoFight);
}

void PropleTeamListScript::OnInvite() {
    const std::string name = data::cache::PropertyAsText(PlayerManager::instance().GetProperty(Property::userName));
    // The name and the text are joined directly, so any space or punctuation between them has to
    // be part of the text entry.
    io::RequestFactory::sendChatRequest(kWorldChat, "", name + constText(kInviteText));
}

}  // namespace com::varn::pve
