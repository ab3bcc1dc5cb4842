/*
 * Fills the checkpoint menu and turns touches into requests. An answer reaches the menu either
 * directly or through GameCache::BloodyBattle, which is emptied as it is taken; Init then rebuilds
 * the rows, sets the claim-all button and opens the reward popup if an award came along. Each row
 * keeps its own checkpoint answer and reads it again when touched, so updateMenuItem can replace
 * one row without a rebuild. Entering a checkpoint leaves it in GameCache before the request goes
 * out.
 */
#include "pve/bloody/Pve3MenuView.h"

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/pve/BloodyBattle.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::pve::bloody {

using com::oru::data::ConstDict;
using data::cache::GameCache;
using manager::Utils;

namespace {
constexpr std::uint8_t kClaimBox = 2;
constexpr std::uint8_t kClaimAll = 3;
constexpr std::uint8_t kEnter = 4;
constexpr std::size_t kStars = 5;
constexpr int kAbbreviateAbove = 9999;
}  // namespace

// Builds the text by appending one line per usable entry. Null entries and unknown kinds are
// passed over before the line break is added, so they leave no blank line, and a missing list
// gives an empty string.
std::string awardDescription(const messages::ResourceListResponse& award) {
    std::string out;
    const auto& lines = award.ListResponse();
    if (!lines) return out;
    const auto& names = manager::Param::SOURCE_NAME;
    bool first = true;
    for (const auto& r : *lines) {
        if (!r) continue;
        std::string line;
        // Kind 0 carries its own text. The others count from 1 into SOURCE_NAME, so kind 1 reads
        // names[0] and the highest valid kind equals names.size(). A negative kind becomes a huge
        // number in the cast and falls through to the unknown case.
        if (r->Type() == 0) {
            line = r->Resource().value_or("");
        } else if (static_cast<std::size_t>(r->Type()) <= names.size()) {
            line = std::string(names[r->Type() - 1]) + Utils::GetValString(r->Num(), kAbbreviateAbove);
        } else {
            // A kind this client does not know has no name to show.
            continue;
        }
        if (!first) out += '\n';
        out += line;
        first = false;
    }
    return out;
}

// ---- Row ----

void Pve3MenuItem::setResponse(std::shared_ptr<messages::BloodyBattleCheckpointResponse> value) {
    response = std::move(value);
    Init();
}

// Safe to call again with a new answer, since each visible part is set from the response. Template
// fields are tested one by one, so a template without, say, a lock label still works.
void Pve3MenuItem::Init() {
    if (!response) return;
    if (platform::ui::Texture* t = textureBackground.get()) {
        t->shader = manager::Param::ShaderNames[0];
        const std::string path = "Ui/" + std::to_string(response->Image());
        t->texturePath = Utils::LoadTextureAsResource(path) ? path : "";
    }
    // The name comes from the server, so markup is switched off and it shows as written.
    if (labelName) {
        labelName->markup = false;
        labelName->setText(response->CheckpointName().value_or(""));
    }
    if (labelProgress)
        labelProgress->setText(std::to_string(response->Progress_num()) + "/" + std::to_string(response->Max_num()));
    if (response->StarLevel() != 0) {
        // The smallest of three limits, so neither a high star level nor a template with few
        // sprites can index past the end: level 7 with 5 sprites lights 5, level 3 lights 3.
        const std::size_t lit = std::min<std::size_t>({response->StarLevel(), kStars, spriteStars.size()});
        for (std::size_t i = 0; i < lit; ++i)
            if (spriteStars[i]) spriteStars[i]->setSpriteName(kStarSprite);
    }
    if (parentBox) parentBox->setActive(response->HasAward());
    // The presence of the unlock text is what marks a checkpoint as locked, even when that text is
    // empty. OnActive uses the same test, so a row that looks locked also ignores touches.
    const bool locked = response->__isset.unlock_desc;
    if (labelLockDesc) {
        labelLockDesc->node().setActive(locked);
        labelLockDesc->markup = false;
        if (locked) labelLockDesc->setText(response->Unlock_desc().value_or(""));
    }
    if (textureBackground) Utils::SetTextureGray(*textureBackground, locked);
}

// Shows the open box first and hides it by a delayed message, so the player sees it open. The
// string must match the name in the row's message table.
void Pve3MenuItem::clickAwardBox() {
    if (spriteAwardBox) spriteAwardBox->setSpriteName(kOpenBoxSprite);
    invoke("hideAwardBox", kBoxHideDelay);
}

void Pve3MenuItem::hideAwardBox() {
    if (parentBox) parentBox->setActive(false);
}

// A locked row does nothing. A waiting award goes before fighting, so a touch on a row with an
// award claims it and returns without entering the checkpoint.
void Pve3MenuItem::OnActive() {
    if (!response || response->__isset.unlock_desc) return;
    if (response->HasAward()) {
        io::RequestFactory::sendBloodyBattleRequest(kClaimBox, {response->DungeonId()});
        clickAwardBox();
        return;
    }
    if (!response->Canfight()) return;
    // Both cache values are stored before the request is sent, so they are in place when the
    // answer arrives. A progress of 0 marks the first battle at this checkpoint.
    GameCache::isFirstBloodyBattle = response->Progress_num() == 0;
    GameCache::currentBloodBattlePoint = response;
    io::RequestFactory::sendBloodyBattleRequest(kEnter, {response->DungeonId()});
}

// ---- Menu ----

void Pve3MenuView::_OnStart() {
    SceneViewer::_OnStart();
    // Set before the cached answer is taken. Until then _InitData leaves that answer alone, so the
    // rows are not built before the start.
    m_started = true;
    takeWaitingAnswer();
}

// The menu is asked for again while it is open: the new answer replaces the rows at once.
void Pve3MenuView::_InitData() {
    SceneViewer::_InitData();
    if (m_started) takeWaitingAnswer();
}

// The exchange empties the cache slot, so one answer is shown once and its award popup doesn't
// open again on a later call.
void Pve3MenuView::takeWaitingAnswer() {
    if (!GameCache::BloodyBattle) return;
    response = std::exchange(GameCache::BloodyBattle, nullptr);
    Init();
}

void Pve3MenuView::setResponse(std::shared_ptr<messages::BloodyBattleResponse> value) {
    response = std::move(value);
    Init();
}

void Pve3MenuView::Init() {
    if (!response) return;
    // An answer without a checkpoint list keeps the rows that are there and still updates the
    // claim-all button and the award.
    if (const auto& points = response->BloodyBattleCheckpointResponse(); points && grid) {
        // The old rows are destroyed at once and not at some later point, so they no longer sit
        // under the grid when the new ones are added and laid out.
        for (auto& row : m_menuList)
            if (row) row->node().destroyNow();
        m_menuList.clear();
        auto tmpl = Utils::LoadResource(prefabItem);
        for (const auto& point : *points) {
            auto* row = Utils::getInst<Pve3MenuItem>(tmpl, &grid->node());
            if (!row) continue;
            // Numbered by the rows made so far, so the names run Checkpoint0, Checkpoint1 and so
            // on without a gap even if an instance could not be made.
            row->node().setName("Checkpoint" + std::to_string(m_menuList.size()));
            row->ParentView = this;
            row->setResponse(point);
            m_menuList.push_back(row);
        }
        grid->reposition();
    }
    // The button is touched only if the answer carries the field; otherwise it keeps its present
    // state.
    if (response->__isset.reciveAllAward && parentGetAll) parentGetAll->setActive(response->ReciveAllAward());
    if (const auto& award = response->Resource()) {
        auto* sm = manager::SceneManager::Instance();
        // The popup is reached through its interface. If the scene manager is missing or the
        // loaded scene doesn't offer that interface, the award text is dropped.
        auto* popup = sm ? dynamic_cast<manager::targets::IOhYeahView*>(sm->loadScene(screens::kOhYeah)) : nullptr;
        if (!popup) return;
        popup->setRewardName(ConstDict::Instance().Get(kAwardTitle));
        popup->setRewardDesc(awardDescription(*award));
    }
}

// Looks the row up by dungeon id and stops at the first match. An id with no row changes nothing.
void Pve3MenuView::updateMenuItem(std::shared_ptr<messages::BloodyBattleCheckpointResponse> value) {
    if (!value) return;
    for (auto& row : m_menuList)
        if (row && row->Response() && row->Response()->DungeonId() == value->DungeonId()) {
            row->setResponse(value);
            return;
        }
}

// The button and all boxes are hidden without waiting for the server's answer, so the button can't
// be pressed twice in the meantime.
void Pve3MenuView::OnGetAll() {
    io::RequestFactory::sendBloodyBattleRequest(kClaimAll, {});
    if (parentGetAll) parentGetAll->setActive(false);
    for (auto& row : m_menuList)
        if (row) row->hideAwardBox();
}

void Pve3MenuView::OnCard() {
    if (auto* sm = manager::SceneManager::Instance()) sm->loadScene(screens::kGeneralStarUpgradeViewer);
    OnBack();
}

}  // namespace com::varn::pve::bloody
