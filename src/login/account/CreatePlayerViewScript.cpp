/*
 * Runs the character creation screen and the stage of figures behind it. The screen instantiates
 * the stage template, calls Init on its controller and from then on passes it each new selection.
 * The controller keeps one slot per stand point and works on the figures only through the
 * installed stage world, which it looks up again on each use. On the screen side, the selection
 * index decides the highlight, the name lists, the sex and the head icon, and confirming sends all
 * but the highlight to the server.
 */
#include "login/account/CreatePlayerViewScript.h"

#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "login/account/AccountServices.h"
#include "login/account/LoginManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/App.h"
#include "platform/ui/UIRoot.h"
#include "protocol/rules/account/SessionRules.h"
#include "startup/ClientApp.h"
#include "startup/sdk/SDKInfo.h"

namespace com::varn::login {

using com::oru::data::SDKInfo;
using com::varn::data::cache::GameCache;
using manager::Utils;

namespace {
// Strips blanks, tabs and line ends at both ends; text made only of these becomes empty, which
// splitNames then drops.
std::string trim(std::string s) {
    const char* ws = " \t\r\n";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// A uniformly random entry; empty for an empty list.
std::string pick(const std::vector<std::string>& names) {
    // Without this return the upper bound below would be -1 for an empty list; a list of one entry
    // draws between 0 and 0.
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(Utils::GetRand(0, static_cast<int>(names.size()) - 1))];
}
}  // namespace

// Stage.

void CreatePlayerSceneController::Init() {
    // Must run before OnSelection, which indexes roles by figure. The hooks capture this object
    // directly, so they are installed once, guarded by m_hooked, and onDestroy has to take them
    // out again.
    ICreatePlayerStageWorld* w = world();
    if (w && !m_hooked) {
        w->installHooks([this](int host, int type, int color) { processBlock(host, type, color); },
                        [this](int host, const std::shared_ptr<void>& skill) { lanuchSkill(host, skill); });
        m_hooked = true;
    }
    const int n = figureCount();
    roles.assign(static_cast<std::size_t>(n), false);
    mBufferLists.assign(static_cast<std::size_t>(n), std::nullopt);
    // The flat id list is cut into equal groups, one per figure. With 3 figures and 7 ids a group
    // has 2 ids: figure 1 gets the entries 2 and 3, and the entry 6 stays unused. With fewer ids
    // than figures no figure gets a list.
    if (n > 0 && static_cast<int>(bufferIds.size()) >= n) {
        const std::size_t group = bufferIds.size() / static_cast<std::size_t>(n);
        for (int i = 0; i < n; ++i) {
            const auto first = bufferIds.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(i) * group);
            mBufferLists[static_cast<std::size_t>(i)] =
                std::vector<int>(first, first + static_cast<std::ptrdiff_t>(group));
        }
    }
    // The per-figure lists are already sized at this point, so indexing them stays valid even when
    // no world is installed.
    if (!w) {
        platform::Log::error("CreatePlayerSceneController:::Init::: no battle stage");
        return;
    }
    for (int j = 0; j < n; ++j) {
        platform::Node* standPoint = roleRoots[static_cast<std::size_t>(j)].get();
        const platform::Vec3 at_ = standPoint ? standPoint->position() : platform::Vec3{};
        // A figure that cannot be placed keeps its false entry in roles, and selection and layer
        // changes pass over it. A short template array yields the fallback given to at() instead
        // of reading past its end.
        if (!w->loadFigure(j, at(roleConfigIds, j, 0), at(roleTextureIndexs, j, 1), at_)) continue;
        roles[static_cast<std::size_t>(j)] = true;
        w->setGray(j, true);
        w->startMotion(j, at(idleMotionIds, j, 0), {});
    }
}

// Freezes the unselected figures in grey at their idle motion and plays the show motion of the
// chosen one. Choosing the current index again does nothing, so the show motion does not restart.
void CreatePlayerSceneController::OnSelection(int index) {
    if (index == currentIndex) return;
    currentIndex = index;
    ICreatePlayerStageWorld* w = world();
    if (!w) return;
    for (int j = 0; j < figureCount(); ++j) {
        if (j == index || !roles[static_cast<std::size_t>(j)]) continue;
        w->setOwnBuffers(j, std::nullopt);
        w->setGray(j, true);
        w->startMotion(j, at(idleMotionIds, j, 0), {});
        w->setAnimationPaused(j, true);
    }
    // An index without a standing figure still puts the others back to idle; only the show part is
    // left out.
    if (index < 0 || index >= figureCount() || !roles[static_cast<std::size_t>(index)]) return;
    w->setGray(index, false);
    // An earlier selection may have paused this figure, so it is released before its show motion
    // starts.
    w->setAnimationPaused(index, false);
    const int idle = at(idleMotionIds, index, 0);
    // The motion can end after the stage is gone, so the callback holds a component reference and
    // checks it, and fetches the world anew, before going back to idle.
    platform::ComponentRef<CreatePlayerSceneController> self(this);
    w->startMotion(index, at(showMotionsIds, index, 0), [self, index, idle] {
        if (self.get())
            if (ICreatePlayerStageWorld* live = world()) live->startMotion(index, idle, {});
    });
    if (const auto& buffers = mBufferLists[static_cast<std::size_t>(index)]) w->setOwnBuffers(index, buffers);
}

// Block type 1 darkens the view and type 2 ends the darkening; other types are ignored. The alpha
// is forced to 1 whatever the colour table holds.
void CreatePlayerSceneController::processBlock(int host, int blockType, int colorIndex) {
    ICreatePlayerStageWorld* w = world();
    if (!w) return;
    if (blockType == 1) {
        platform::Color c = w->defColor(colorIndex);
        c.a = 1;
        w->darken(c);
        setLayer(host);
    } else if (blockType == 2) {
        cancelBlock();
    }
}

void CreatePlayerSceneController::setRoleBlackLayer(int figure) {
    if (ICreatePlayerStageWorld* w = world()) w->setFigureOnBlackLayer(figure, true);
}

void CreatePlayerSceneController::cancelBlock() {
    if (ICreatePlayerStageWorld* w = world()) w->lighten();
}

// Only the host moves to the black layer; the other standing figures are put back, which also
// undoes the layer of an earlier host.
void CreatePlayerSceneController::setLayer(int host) {
    ICreatePlayerStageWorld* w = world();
    if (!w) return;
    for (int j = 0; j < figureCount(); ++j)
        if (roles[static_cast<std::size_t>(j)]) w->setFigureOnBlackLayer(j, j == host);
}

void CreatePlayerSceneController::ResetLayer(int layer) {
    if (ICreatePlayerStageWorld* w = world()) w->setAllFiguresLayer(layer);
}

void CreatePlayerSceneController::lanuchSkill(int host, const std::shared_ptr<void>& skill) {
    if (ICreatePlayerStageWorld* w = world(); w && skill) w->launchSkill(host, skill);
}

// A negative figure marks the slot as empty; an index outside the stand points is ignored.
void CreatePlayerSceneController::OnloadedRole(int figure, int index) {
    if (index < 0 || index >= figureCount()) return;
    roles[static_cast<std::size_t>(index)] = figure >= 0;
}

// The installed hooks point at this object, so they must not outlive it.
void CreatePlayerSceneController::onDestroy() {
    if (m_hooked)
        if (ICreatePlayerStageWorld* w = world()) w->removeHooks();
    m_hooked = false;
}

// Screen.

std::vector<std::string> CreatePlayerViewScript::splitNames(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The bound includes text.size() because a trailing comma puts start exactly there; the empty
    // piece is then dropped. For example "a, b,,c," gives a, b and c.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        std::string entry = trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!entry.empty()) out.push_back(std::move(entry));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Init runs before the first selection because the selection needs the loaded figures. Key 1
// selects index 0, which differs from the initial -1 and so passes the check for an unchanged
// selection.
void CreatePlayerViewScript::_OnStart() {
    if (auto tmpl = Utils::LoadResource(CreatePlayerSceneController::kTemplatePath)) {
        if (platform::App* app = com::oru::core::clientApp()) {
            if (platform::Node* stage = app->templates().instantiate(*tmpl, nullptr, {})) {
                m_stage = stage;
                controller = stage->getComponent<CreatePlayerSceneController>();
                if (controller) controller->Init();
            }
        }
    }
    Utils::SetActive(parentUserCenter.get(), SDKInfo::instance().UserCenter());
    RandomName();
    OnSelectionPlayer(1);
}

void CreatePlayerViewScript::_OnDestroy() {
    // The stage is instantiated without a parent, so it is destroyed here explicitly.
    if (platform::Node* stage = m_stage.get()) stage->destroy();
}

void CreatePlayerViewScript::RandomName() {
    // The family names are loaded once per screen; a missing resource is remembered as an empty
    // list and not tried again.
    if (!firstName) {
        auto text = Utils::LoadTextResource(FIRST_NAME_PATH);
        firstName = text ? splitNames(text->text()) : std::vector<std::string>{};
    }
    const std::string family = pick(*firstName);
    // Odd indices draw from the girl lists, even ones from the boy lists. The list number runs
    // from 0 to the number of lists minus 1, so 0 to 74 for girls and 0 to 92 for boys.
    const bool girl = selectionIndex % 2 != 0;
    const int k = Utils::GetRand(0, (girl ? kGirlNameLists : kBoyNameLists) - 1);
    auto list = Utils::LoadTextResource(std::string(girl ? GIRL_NAME_PATH : BOY_NAME_PATH) + std::to_string(k));
    const std::string given = list ? pick(splitNames(list->text())) : std::string{};
    if (inputName) inputName->setText(family + given);
    if (labelName) labelName->setText(family + given);
}

// Keys count from 1 and indices from 0. The old highlight fades out over 0.3 s and the new one
// waits just as long, so the two follow each other. The index is set before RandomName, which
// chooses the name lists by it.
void CreatePlayerViewScript::OnSelectionPlayer(int keyEvent) {
    const int index = keyEvent - 1;
    if (index == selectionIndex) return;
    auto tween = [this](int i) -> platform::tween::TweenAlpha* {
        return i >= 0 && static_cast<std::size_t>(i) < alphaSelection.size() ? alphaSelection[static_cast<std::size_t>(i)].get()
                                                                             : nullptr;
    };
    if (auto* old = tween(selectionIndex)) {
        old->delay = 0;
        old->duration = 0.3f;
        old->playReverse();
    }
    selectionIndex = index;
    if (auto* now = tween(selectionIndex)) {
        now->delay = 0.3f;
        now->duration = 0.5f;
        now->playForward();
    }
    RandomName();
    if (controller) controller->OnSelection(selectionIndex);
}

void CreatePlayerViewScript::OnCreateName() {
    // The dice animation: each step turns the face and rolls, the end rolls the final name.
    m_diceLeft = diceSteps;
    // A second press during a roll starts the count afresh; cancelling first keeps two timers from
    // running side by side. With the default values a roll takes 8 steps of 0.08 s, 0.64 s in all.
    cancelInvoke("diceStep");
    invokeRepeating("diceStep", diceStepSeconds, diceStepSeconds, [this] { diceStep(); });
}

void CreatePlayerViewScript::diceStep() {
    if (m_diceLeft <= 0) return;
    --m_diceLeft;
    UpdateShaiZhi();
    if (m_diceLeft == 0) EndUpdateShaiZi();
}

void CreatePlayerViewScript::UpdateShaiZhi() {
    count = (count + 1) % 4 + 1;
    if (spriteSz) spriteSz->spriteName = "TouZi_0" + std::to_string(count);
    RandomName();
}

// Also reachable as a message of its own, so it clears the remaining steps as well as the timer
// and can end a roll early.
void CreatePlayerViewScript::EndUpdateShaiZi() {
    m_diceLeft = 0;
    cancelInvoke("diceStep");
    RandomName();
}

void CreatePlayerViewScript::OnCreatePlayer() {
    AccountServices& services = AccountServices::instance();
    if (SDKInfo::instance().LogData())
        services.enterUI(201, std::vector<std::string>{"level"},
                         std::vector<com::oru::sdk::KWGameSdkPlugin::BoxedValue>{std::int32_t{1}});
    GameCache::IsCreateNewRole = true;
    // No selection counts as index 0. The one index gives both the sex and the head icon, and the
    // name is taken from the label, not from the input.
    const auto index = static_cast<std::uint8_t>(selectionIndex < 0 ? 0 : selectionIndex);
    sendServerRequest(2, GameCache::server_id, labelName ? labelName->text : std::string{},
                      protocol::rules::account::characterSex(index), index);
}

void CreatePlayerViewScript::OnUserCenter() {
    if (SDKInfo::instance().UserCenter()) AccountServices::instance().enterUI(kUserCenterUi);
}

void CreatePlayerViewScript::SetLayer(int layer, int level) {
    platform::ui::UICamera* cam = UICam();
    if (!cam || (mConfig && mConfig->Standalone())) return;
    const platform::Node* skip = otherLayerRoot.get();
    std::vector<platform::Node*> stack{&node()};
    while (!stack.empty()) {
        platform::Node* n = stack.back();
        stack.pop_back();
        // A node already on the layer ends the walk there, together with everything below it, as
        // does the excluded root. A child left on another layer under such a node is therefore not
        // reached.
        if (n == skip || n->layer() == layer) continue;
        n->setLayer(layer);
        auto children = n->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    cam->setDepth(static_cast<float>(kCameraDepthBase + kCameraDepthStep * level));
    // The double remainder keeps the shift between 0 and 31 for negative layers too: -1 gives 31
    // and 33 gives 1.
    cam->setCullingMask(1u << (((layer % 32) + 32) % 32));
}

}  // namespace com::varn::login
