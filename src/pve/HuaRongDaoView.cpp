/*
 * Shows a row of slots split between generals and soldiers, with rewards, level and the price of
 * an invitation, and sends the player's requests. Answers arrive in setResponse, which keeps the
 * latest one and either calls Init to redraw at once or sets m_isUpdate so that OnForceground does
 * it later.
 */
#include "pve/HuaRongDaoView.h"

#include "data/tables/ConstDict.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/pve/PickPeach.h"

namespace com::varn::pve {

namespace {
std::string huaRongDaoViewFormat(int id, std::initializer_list<std::string> args) {
    return manager::compositeFormat(com::oru::data::ConstDict::Instance().Get(id), args);
}
void show(const platform::ComponentRef<platform::ui::Sprite>& sprite, bool shown) {
    if (sprite) sprite->node().setActive(shown);
}
}  // namespace

void HuaRongDaoViewScript::_OnStart() {
    SceneViewer::_OnStart();
    io::RequestFactory::SendPickPeachHandler(0);
}

// After the first answer, the invited count tells the kinds apart. With 1 stored, a new count of 2
// without an upgrade is an invitation and is drawn at once, while 1 or 0 is treated as a fight's
// answer and waits.
void HuaRongDaoViewScript::setResponse(std::shared_ptr<msg::PickPeachResponse> value) {
    if (!value) return;
    if (!m_response) {
        m_response = std::move(value);
        m_isUpdate = false;
        Init();
        return;
    }
    if (value->Invite_num() == m_response->Invite_num() || value->Invite_num() == 0 || value->Is_upgrade() != 0) {
        // The answer to a fight: drawn when the screen is on top again.
        if (value->Surplus_num() == 0 || value->RequiredLevel() != m_response->RequiredLevel()) {
            // The levels must be compared before the stored response is replaced below. Going from
            // level 30 to 40 sets state 2, which makes the next Init announce level 40.
            if (value->RequiredLevel() == m_response->RequiredLevel())
                m_tipState = 1;
            else if (value->RequiredLevel() > m_response->RequiredLevel())
                m_tipState = 2;
        }
        m_response = std::move(value);
        m_isUpdate = true;
        return;
    }
    // An invitation was bought.
    m_response = std::move(value);
    m_isUpdate = false;
    Init();
}

void HuaRongDaoViewScript::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    if (!m_isUpdate) return;
    m_isUpdate = false;
    Init();
}

void HuaRongDaoViewScript::Init() {
    if (!m_response) return;
    const auto& r = *m_response;
    if (labelExp) labelExp->setText(huaRongDaoViewFormat(kExpText, {manager::Utils::GetValString(r.Award_exp(), kAbbreviateAbove)}));
    if (labelNextExp)
        labelNextExp->setText(huaRongDaoViewFormat(kNextExpText, {manager::Utils::GetValString(r.Next_award_exp(), kAbbreviateAbove)}));
    if (labelNanDu) labelNanDu->setText(huaRongDaoViewFormat(kLevelText, {std::to_string(r.RequiredLevel())}));
    if (labelYuanBao) labelYuanBao->setText(huaRongDaoViewFormat(kPriceText, {std::to_string(r.Invite_consume())}));
    if (labelGeneralNum)
        labelGeneralNum->setText(r.Invite_num() < 1
                                     ? huaRongDaoViewFormat(kCountText, {std::to_string(r.Surplus_num())})
                                     : huaRongDaoViewFormat(kCountInvitedText, {std::to_string(r.Surplus_num()), std::to_string(r.Invite_num())}));
    // The first 5 - remaining slots hold generals, the others soldiers.
    for (int i = 0; i < kSlots; ++i) {
        // With 5 slots and 3 remaining, slots 0 and 1 show generals and slots 2 to 4 soldiers.
        const bool general = i < kSlots - r.Surplus_num();
        if (static_cast<std::size_t>(i) < spriteGeneral.size()) show(spriteGeneral[static_cast<std::size_t>(i)], general);
        if (static_cast<std::size_t>(i) < spriteBing.size()) show(spriteBing[static_cast<std::size_t>(i)], !general);
    }
    // Inviting needs someone remaining and a free place: 3 remaining plus 1 invited enables the
    // button, 3 plus 2 fills the five slots and disables it.
    if (buttonYaoQing) buttonYaoQing->setState(r.Surplus_num() != 0 && r.Surplus_num() + r.Invite_num() < kSlots);
    if (m_tipState == 2) {
        // Cleared first, so a later redraw doesn't announce the same level again.
        m_tipState = 0;
        manager::dialog::DialogManager::instance().OpenDialog(
            manager::Utils::replace(tipUpLv, "&", std::to_string(r.RequiredLevel())), &node(), "OkLevelTip",
            "OkLevelTip");
    }
}

void HuaRongDaoViewScript::OnTollFight() {
    if (m_response && m_response->Surplus_num() > 0) io::RequestFactory::SendPickPeachHandler(1);
}

// Only asks for confirmation, quoting the current price; the purchase request is sent by
// OnConfirm.
void HuaRongDaoViewScript::OnBarrierOperating() {
    const int price = m_response ? m_response->Invite_consume() : 0;
    manager::dialog::DialogManager::instance().OpenDialog(huaRongDaoViewFormat(kInviteText, {std::to_string(price)}), &node(),
                                                          "OnConfirm", "OnCancel");
}

void HuaRongDaoViewScript::OnConfirm() {
    // The count is tested against the response held at the moment of confirming, which may be
    // newer than the one the dialog was opened with. With 5 remaining nothing is sent.
    if (m_response && m_response->Surplus_num() <= 4) io::RequestFactory::SendPickPeachHandler(2);
}

}  // namespace com::varn::pve
