/*
 * Draws one mine from a MiningResponse and turns the two buttons into mining requests. setResponse
 * fills the labels and chooses the buttons by owner, while SetCanFight1 and SetCanFight2 join the
 * cool-down flags with the activity flag. OnFight sends its request at once; OnFight2 first starts
 * a MoraItem, whose outcome reaches MoraCallBack and is sent from there. Both paths end in OnBack,
 * which also detaches this screen from the altar.
 */
#include "pve/MineDetailViewer.h"

#include "data/cache/GameCache.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/GeneralsTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/pve/AltarMine.h"
#include "protocol/rules/ScreenIds.h"
#include "pve/FightEventMoraViewScript.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::pve {

using data::cache::GameCache;

namespace {
constexpr std::size_t kFightButton = 0;
constexpr std::size_t kStealButton = 1;
// The finger-guessing game reports 0 when the player won; the server reads 1 as won.
constexpr int kGameWon = 0;

// A template with fewer labels or an empty slot is fine: that text is skipped.
void setText(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels, std::size_t i,
             const std::string& text) {
    if (i < labels.size() && labels[i]) labels[i]->setText(text);
}
}  // namespace

// Owner id 0 marks a free mine. Without a response the answer is also false.
bool MineDetailViewer::hasOwner() const { return response && response->Owner_id() != 0; }

platform::ui::Label* MineDetailViewer::buttonLabel(std::size_t i) const {
    if (i >= buttonEvent.size() || !buttonEvent[i]) return nullptr;
    return buttonEvent[i]->labelButtonName.get();
}

void MineDetailViewer::showButton(std::size_t i, bool on) {
    if (i < buttonEvent.size() && buttonEvent[i]) buttonEvent[i]->node().setActive(on);
}

// A null value is stored but leaves the widgets as they were; the later actions test for it.
void MineDetailViewer::setResponse(std::shared_ptr<messages::MiningResponse> value) {
    response = std::move(value);
    if (!response) return;
    if (!labelInfo.empty() && labelInfo[0]) labelInfo[0]->markup = false;  // the owner's name as typed
    setText(labelInfo, 0, response->Owner_name().value_or(""));
    setText(labelInfo, 1, "00:00");
    if (labelInfo.size() > 1 && labelInfo[1]) labelInfo[1]->setColor(manager::Color_::GetColor(0, 255, 0));
    setText(labelInfo, 2, std::to_string(response->Base_money()) + "/分");
    setText(labelInfo, 3, std::to_string(response->Prob()) + "%");
    setText(labelInfo, 4, response->Name().value_or(""));
    // The quality is widened before the sum, so quality 2 gives the sprite name "21043".
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(static_cast<std::int64_t>(response->Quality()) + kQualitySprite));
    if (hasOwner()) {
        // The player's own mine offers neither action, so both buttons go.
        if (response->Owner_id() == GameCache::playerUserid) {
            showButton(kFightButton, false);
            showButton(kStealButton, false);
            return;
        }
        showButton(kStealButton, true);
        if (auto* l = buttonLabel(kFightButton)) l->setText(kRob);
        if (auto* l = buttonLabel(kStealButton)) l->setText(kSteal);
        return;
    }
    showButton(kStealButton, false);
    if (auto* l = buttonLabel(kFightButton)) l->setText(kBreak);
}

// The state is worked out from the activity flag and the owner at the time of the call, so both
// have to be set before it. A free mine gives true whatever the flags say.
void MineDetailViewer::SetCanFight1(bool value) {
    isCanfight1 = value;
    if (kFightButton < buttonEvent.size() && buttonEvent[kFightButton])
        buttonEvent[kFightButton]->setState((value && m_isActiveTime) || !hasOwner());
}

void MineDetailViewer::SetCanFight2(bool value) {
    isCanfight2 = value;
    if (kStealButton < buttonEvent.size() && buttonEvent[kStealButton])
        buttonEvent[kStealButton]->setState(value && m_isActiveTime);
}

void MineDetailViewer::OnFight() {
    if (!response) return;
    if (!m_isActiveTime) {
        manager::SceneManager::Tip(kNotInTime);
        return;
    }
    // The cool-down holds for owned mines only; a free one passes even when isCanfight1 is false.
    if (!isCanfight1 && hasOwner()) {
        manager::SceneManager::Tip(kRobCooling);
        return;
    }
    io::RequestFactory::SendMiningRequest(1, 0, response->Id());
    OnBack();
}

void MineDetailViewer::OnFight2() {
    // A set mItem means a game is already running, so a second press does nothing.
    if (!response || mItem) return;
    if (!m_isActiveTime) {
        manager::SceneManager::Tip(kNotInTime);
        return;
    }
    if (!isCanfight2) {
        manager::SceneManager::Tip(kStealCooling);
        return;
    }
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(manager::Param::MoraItem);
    auto* game = tmpl ? manager::Utils::getInst<MoraItem>(tmpl, &node()) : nullptr;
    if (!game) return;
    // Kept before StartMore, so that MoraCallBack can find the game and remove it.
    mItem = platform::ComponentRef<MoraItem>(game);
    // One round decides; the game never ends in a draw.
    game->ECallBack = [this](int outcome) { MoraCallBack(outcome); };
    if (tranMineDetail) tranMineDetail->setActive(false);
    if (labelMoraTip) labelMoraTip->node().setActive(true);
    game->StartMore();
}

void MineDetailViewer::MoraCallBack(int eventType) {
    if (MoraItem* game = mItem.get()) {
        game->node().setActive(false);
        game->node().destroy();
    }
    mItem = {};
    const std::uint8_t win = eventType == kGameWon ? 1 : 0;
    io::RequestFactory::SendMiningRequest(2, win, response ? response->Id() : 0);
    OnBack();
}

// The altar lets go of this screen before the base class closes it. The cast gives null for a
// viewer of another type, which is then passed over.
void MineDetailViewer::OnBack() {
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* altar = dynamic_cast<manager::targets::IAdviserAltarResourceViewer*>(
                sm->getSceneViewer(screens::kAdviserAltarResourceViewer)))
            altar->setMineDetail(nullptr);
    SceneViewer::OnBack();
}

}  // namespace com::varn::pve
