/*
 * Drives a stage of role figures addressed by a small index. A figure is loaded into its slot
 * first; motions, buffers, grey tint and layers then act on that slot, and they do nothing when it
 * is empty. Hooks on the global battle events report blocks and skill launches with the figure's
 * index, and a reported skill can be handed back later to be launched. Darkening swaps between two
 * cameras, found through the live parts component in the scene.
 */
#include "battle/actors/CreatePlayerStage.h"

#include <algorithm>

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AISkillLite.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/actors/TGFC_Utils.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "platform/core/Log.h"

namespace com::oru::ai {

using com::oru::message::SkillLite;

// ---- CreatePlayerStageParts

void CreatePlayerStageParts::awake() {
    // Makes these parts the ones the stage finds through live(). The cameras' nodes get their
    // layers here because setFigureOnBlackLayer later reads the layer back from the camera's node.
    s_live = this;
    if (auto* cam = mCamera.get()) cam->node().setLayer(cameraLayer);
    if (auto* cam = blackCamera.get()) cam->node().setLayer(blackCameraLayer);
    // The darkening plane is seen by the black camera only.
    if (auto* plane = blockRender.get()) plane->node().setLayer(blackCameraLayer);
}

void CreatePlayerStageParts::onDestroy() {
    // Clears the reference only if it still points here, so a newer set of parts stays live.
    if (s_live.get() == this) s_live = nullptr;
}

// ---- CreatePlayerStage

AIOrder* CreatePlayerStage::figure(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_figures.size()) return nullptr;
    return m_figures[static_cast<std::size_t>(index)].get();
}

// Gives -1 for null and for a role that isn't on this stage. The events are global, so hook
// callbacks have to expect -1.
int CreatePlayerStage::indexOf(const AIOrder* order) const {
    if (!order) return -1;
    for (std::size_t i = 0; i < m_figures.size(); ++i)
        if (m_figures[i].get() == order) return static_cast<int>(i);
    return -1;
}

// Both handlers capture this, so they must be released before the stage is destroyed.
void CreatePlayerStage::installHooks(BlockHook block, LaunchHook launch) {
    m_blockHook = AIEventDelegate::onProcessBlock.add(
        [this, block = std::move(block)](AIOrder* host, std::uint8_t type, std::uint8_t color, int, float, float) {
            if (block) block(indexOf(host), type, color);
        });
    m_launchHook = AIEventDelegate::onLanuch.add([this, launch = std::move(launch)](AIOrder* host, const Args& args) {
        // The first argument must hold exactly a shared pointer to SkillLite; the type is tested
        // first because any_cast throws on a mismatch.
        if (args.empty() || args[0].type() != typeid(std::shared_ptr<SkillLite>)) return;
        auto skill = std::any_cast<std::shared_ptr<SkillLite>>(args[0]);
        if (!skill) return;
        // Only weak references are kept, so the stage doesn't prolong a skill's life. Dead ones
        // are removed at each launch, which keeps the list from growing.
        std::erase_if(m_handed, [](const auto& w) { return w.expired(); });
        m_handed.push_back(skill);
        if (launch) launch(indexOf(host), skill);
    });
}

void CreatePlayerStage::removeHooks() {
    m_blockHook.release();
    m_launchHook.release();
    // Without these entries launchSkill refuses every skill handed out earlier.
    m_handed.clear();
}

bool CreatePlayerStage::loadFigure(int index, int roleConfigId, int textureIndex, platform::Vec3 standPoint) {
    if (index < 0) return false;
    AIOrder* order = manager::ModelManager::Instance()._loadRole(
        0, roleConfigId, TGFC_RoleRoot::Root(m_scene), standPoint, {}, false, true, nullptr, nullptr, 0,
        static_cast<std::uint8_t>(std::clamp(textureIndex, 0, 255)), 0, false, true, false, 2, false);
    // The new role is built before the old one is destroyed, so a failed build leaves the slot's
    // present figure in place.
    if (!order) {
        platform::Log::warning("CreatePlayerStage: role " + std::to_string(roleConfigId) + " cannot be built");
        return false;
    }
    // Slots may be filled in any order: loading index 3 on an empty stage makes four slots, with 0
    // to 2 empty.
    if (m_figures.size() <= static_cast<std::size_t>(index)) m_figures.resize(static_cast<std::size_t>(index) + 1);
    if (AIOrder* old = m_figures[static_cast<std::size_t>(index)].get()) old->node().destroy();
    m_figures[static_cast<std::size_t>(index)] = order;
    return true;
}

void CreatePlayerStage::setGray(int index, bool gray) {
    AIOrder* order = figure(index);
    AIModelSkin* skin = order ? order->_Host()->_Skin() : nullptr;
    if (!skin || skin->renders.empty()) return;
    // Only the first renderer of the skin is tinted.
    if (auto* renderer = skin->renders.front().get()) renderer->material().setFloat("_Gray", gray ? 1.0f : 0.0f);
}

void CreatePlayerStage::startMotion(int index, int motionId, std::function<void()> onStop) {
    AIOrder* order = figure(index);
    if (!order) return;
    AIOrderEventPtr e;
    // Without a callback the event pointer stays null and is passed on as such.
    if (onStop) {
        e = std::make_shared<AIOrderEvent>();
        e->onStopMotion = [onStop = std::move(onStop)](AIOrder*, const Args&) { onStop(); };
    }
    // The stage's command replaces whatever the figure plays (a show motion included).
    order->Active(motionId, std::move(e), false, true);
}

void CreatePlayerStage::setAnimationPaused(int index, bool paused) {
    AIOrder* order = figure(index);
    if (!order) return;
    if (paused)
        order->PauseAnimation();
    else
        order->RestoreAnimation();
}

void CreatePlayerStage::setOwnBuffers(int index, const std::optional<std::vector<int>>& bufferIds) {
    AIOrder* order = figure(index);
    if (!order) return;
    std::optional<std::vector<int32_t>> ids;
    // No list and an empty list are different inputs, and the difference is kept for HandleBuffer.
    if (bufferIds) ids.emplace(bufferIds->begin(), bufferIds->end());
    order->_Host()->_BufferContainer()->HandleBuffer(ids, AIBufferType::Self, 0, 0, false, false);
}

void CreatePlayerStage::setFigureOnBlackLayer(int index, bool black) {
    AIOrder* order = figure(index);
    CreatePlayerStageParts* parts = CreatePlayerStageParts::live();
    if (!order || !parts) return;
    // The layer is taken from the camera that should see the figure, so the figure follows
    // whatever layer that camera's node has now.
    auto* cam = (black ? parts->blackCamera : parts->mCamera).get();
    if (cam) TGFC_Utils::SetLayer(order->node(), cam->node().layer());
}

void CreatePlayerStage::setAllFiguresLayer(int layer) {
    for (const auto& ref : m_figures)
        if (AIOrder* order = ref.get()) TGFC_Utils::SetLayer(order->node(), layer);
}

void CreatePlayerStage::darken(const platform::Color& color) {
    CreatePlayerStageParts* parts = CreatePlayerStageParts::live();
    if (!parts) return;
    if (auto* cam = parts->blackCamera.get()) cam->setEnabled(true);
    if (auto* cam = parts->mCamera.get()) cam->setEnabled(false);
    // Only the colour's red, green and blue are used; alpha is forced to 1, undoing the 0 that
    // lighten leaves.
    if (auto* plane = parts->blockRender.get()) plane->material().setColor({color.r, color.g, color.b, 1});
}

void CreatePlayerStage::lighten() {
    CreatePlayerStageParts* parts = CreatePlayerStageParts::live();
    if (!parts) return;
    if (auto* cam = parts->mCamera.get()) cam->setEnabled(true);
    if (auto* cam = parts->blackCamera.get()) cam->setEnabled(false);
    // The red particles are looked at only when the black ones are not active, so one call hides
    // at most one of the two.
    if (auto* black = parts->blockParticelBlack.get(); black && black->activeSelf())
        black->setActive(false);
    else if (auto* red = parts->blockParticelRed.get(); red && red->activeSelf())
        red->setActive(false);
    if (auto* plane = parts->blockRender.get()) {
        // Keeps the plane's colour and changes only its alpha.
        auto c = plane->material().color();
        c.a = 0;
        plane->material().setColor(c);
    }
}

platform::Color CreatePlayerStage::defColor(int colorIndex) {
    return manager::TempleteManager::Instance().GetDefColor(colorIndex);
}

// Takes an untyped pointer and accepts it only if its address matches a skill that the launch hook
// reported and that is still alive. The typed pointer comes from the stage's own list, so no cast
// of the caller's pointer is needed. False means an empty slot, a null skill or an unknown one.
bool CreatePlayerStage::launchSkill(int index, const std::shared_ptr<void>& skill) {
    AIOrder* order = figure(index);
    if (!order || !skill) return false;
    std::shared_ptr<SkillLite> lite;
    for (const auto& w : m_handed)
        if (auto s = w.lock(); s && s.get() == skill.get()) lite = s;
    if (!lite) return false;
    // This changes the shared record itself, so other holders of the skill see the flag cleared
    // too.
    lite->setIsNextSkill(false);
    AIHost* host = order->_Host();
    host->_Lanucher()->LanuchLite(lite, host->_Attribute()->_IgnoreTimeScale(), -1);
    return true;
}

}  // namespace com::oru::ai
