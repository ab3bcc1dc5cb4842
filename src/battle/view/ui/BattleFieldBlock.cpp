/*
 * Sets the roles of a skill apart from the rest of the battlefield by swapping cameras. Block type
 * 1 turns on blackCamera in place of mCamera, colours the block surface, switches the fog off and
 * moves the host, its target and the harmed roles to the black camera's layer; type 2 undoes this
 * through cancelBlock. The role list comes from the shared IFightDataLoader, and the two particle
 * nodes are built on first use and then switched on and off.
 */
#include "battle/view/ui/BattleFieldBlock.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/actors/TGFC_Utils.h"
#include "battle/model/TempleteManager.h"
#include "battle/view/ui/IFightDataLoader.h"
#include "battle/view/ui/RoleCoreUI.h"
#include "battle/view/ui/RoleUIResources.h"
#include "framework/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/world/Camera3D.h"
#include "platform/world/Renderer3D.h"

namespace com::oru::ai {
namespace {

using com::varn::manager::Utils;

// Without a loader the list is empty, so the loops over roles do nothing.
std::vector<AIOrder*> roles() {
    return IFightDataLoader::Instance ? IFightDataLoader::Instance->Roles() : std::vector<AIOrder*>{};
}

int instanceId(AIOrder* o) { return o->_Host()->_Data()->InstanceId; }

void switchOn(platform::world::Camera3D* cam, bool on) {
    if (cam) cam->setEnabled(on);
}

// A missing camera gives layer 0.
int layerOf(const platform::ComponentRef<platform::world::Camera3D>& cam) { return cam ? cam->node().layer() : 0; }

// Deactivates the first of the two particles that is up.
void hideParticles(platform::NodeRef& black, platform::NodeRef& red) {
    if (black && black->activeSelf())
        black->setActive(false);
    else if (red && red->activeSelf())
        red->setActive(false);
}

}  // namespace

// Either camera can lead to the scene; with neither, the callers skip the fog and the layer reset.
platform::Scene* BattleFieldBlock::blockScene() const {
    if (mCamera) return &mCamera->node().scene();
    if (blackCamera) return &blackCamera->node().scene();
    return nullptr;
}

void BattleFieldBlock::processBlock(AIOrder* host, std::uint8_t blockType, std::uint8_t blockColorIndex,
                                    int blockParticleId, float, float) {
    if (Debug)
        platform::Log::error("----->processBlock:::host=" + (host ? host->node().name() : std::string("null")) +
                             "/blockType=" + std::to_string(blockType));
    if (blockType == 1) {
        showBlock(com::oru::manager::TempleteManager::Instance().GetDefColor(blockColorIndex), 0, blockParticleId);
        if (platform::Scene* s = blockScene()) s->fog().enabled = false;
        // The cameras, colour and fog have changed by now even without a host; only the layers and
        // bars need one.
        if (!host) return;
        setLayer(host, layerOf(blackCamera), layerOf(mCamera));
        AIAttribute* attr = host->_Host()->_Attribute();
        AIOrder* target = attr ? attr->Target.get() : nullptr;
        // The host is not put on this list. If host 1 strikes target 2 and also harms 3, the bars
        // of 2 and 3 show, and those of 1 and all other roles hide.
        std::vector<int> involved;
        if (target) involved.push_back(instanceId(target));
        if (attr)
            for (const auto& h : attr->HarmList)
                if (AIOrder* o = h.get(); o && o->_Host()) involved.push_back(instanceId(o));
        for (AIOrder* r : roles()) {
            auto* bar = dynamic_cast<RoleCoreUI*>(r->_Host()->_Data()->UIListener());
            if (!bar) continue;
            if (std::find(involved.begin(), involved.end(), instanceId(r)) != involved.end())
                bar->ShowHpMpBar();
            else
                bar->HideHpMpBar();
        }
    } else if (blockType == 2 && !DisableCancelBlock) {
        if (platform::Scene* s = blockScene()) s->fog().enabled = true;
        cancelBlock(true);
    }
}

platform::Node* BattleFieldBlock::particle(platform::NodeRef& slot, int id) {
    // The node is kept in its slot and reused. On failure the slot stays empty, so the next block
    // tries again.
    if (slot) return slot.get();
    auto tmpl = RoleUIResources::Template(std::to_string(id));
    WavePosition* wave = BattleFieldPositionHandler::Instance().Wave();
    platform::Node* parent = wave ? wave->cameraLookAt.get() : nullptr;
    if (!tmpl || !parent) {
        platform::Log::warning("processBlock: no block effect " + std::to_string(id));
        return nullptr;
    }
    platform::Node* o = Utils::getInst(tmpl, parent);
    if (!o) return nullptr;
    TGFC_Utils::PrepareParticle(*o, layerOf(blackCamera), kParticleRenderQueue, true, false);
    slot = o;
    return o;
}

void BattleFieldBlock::showBlock(platform::Color blockColor, float, int blockParticleId) {
    switchOn(blackCamera.get(), true);
    switchOn(mCamera.get(), false);
    if (blockRender) blockRender->material().setColor({blockColor.r, blockColor.g, blockColor.b, 1});
    if (blockParticleId < 1) {
        hideParticles(blockParticelBlack, blockParticelRed);
        return;
    }
    const bool black = blockParticleId == kBlackParticle;
    // An id that is neither particle leaves both as they are, though the cameras and colour have
    // already changed.
    if (!black && blockParticleId != kRedParticle) return;
    platform::NodeRef& mine = black ? blockParticelBlack : blockParticelRed;
    platform::NodeRef& other = black ? blockParticelRed : blockParticelBlack;
    platform::Node* shown = particle(mine, blockParticleId);
    // The other particle goes off even if this one could not be made. That keeps at most one up,
    // which hideParticles needs, as it switches off just one per call.
    if (other && other->activeSelf()) other->setActive(false);
    if (shown && !shown->activeSelf()) shown->setActive(true);
}

void BattleFieldBlock::cancelBlock(bool showHpMpBar) {
    switchOn(blackCamera.get(), false);
    switchOn(mCamera.get(), true);
    // The roles have to return to the role root's layer, because the black camera whose layer they
    // were moved to is now off.
    if (platform::Scene* s = blockScene()) ResetLayer(TGFC_RoleRoot::Root(*s)->layer());
    disableBlock();
    if (showHpMpBar && IFightDataLoader::Instance) IFightDataLoader::Instance->SetRoleUIVisiable(true);
}

void BattleFieldBlock::disableBlock() {
    hideParticles(blockParticelBlack, blockParticelRed);
    if (blockRender) {
        platform::Color c = blockRender->material().color();
        // Only the alpha drops to 0; the colour stays until showBlock writes a new one with alpha
        // 1.
        c.a = 0;
        blockRender->material().setColor(c);
    }
}

void BattleFieldBlock::setLayer(AIOrder* host, int layer, int mainLayer) {
    std::vector<AIOrder*> group{host};
    auto add = [&group](AIOrder* o) {
        // The target may also be in HarmList, so each role is added once, and null references are
        // left out.
        if (o && std::find(group.begin(), group.end(), o) == group.end()) group.push_back(o);
    };
    if (AIAttribute* attr = host->_Host()->_Attribute()) {
        add(attr->Target.get());
        for (const auto& h : attr->HarmList) add(h.get());
    }
    // Of the active roles, group members go to the block's layer and falling outsiders to the main
    // one; the others keep the layer they have.
    for (AIOrder* r : roles()) {
        if (!r->node().activeInHierarchy()) continue;
        if (std::find(group.begin(), group.end(), r) != group.end())
            r->SetLayer(layer);
        else if (r->_Host()->_Data()->IsFalling)
            r->SetLayer(mainLayer);
    }
}

void BattleFieldBlock::ResetLayer(int layer) {
    if (!IFightDataLoader::Instance || !IFightDataLoader::Instance->HasRoleList()) return;
    for (AIOrder* r : roles())
        if (r->node().activeInHierarchy()) r->SetLayer(layer);
}

}  // namespace com::oru::ai
