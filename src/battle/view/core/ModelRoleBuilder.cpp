/*
 * Passes each placement's fields on to the ModelManager singleton as separate arguments and
 * returns its result as it comes; nothing is kept here, so the argument order is what to guard.
 */
#include "battle/view/core/ModelRoleBuilder.h"

#include "battle/model/ModelManager.h"

namespace com::oru::fight {

com::oru::ai::AIOrder* ModelRoleBuilder::Load(const RolePlacement& p) {
    return com::oru::manager::ModelManager::Instance().Load(p.imageId, p.textureIndex, p.parent, p.target, p.teamId,
                                                            p.grid, p.instanceId, p.response, p.isGeneral,
                                                            p.enterState, p.handleSelfBuffer, p.addShadow,
                                                            p.needCache);
}

}  // namespace com::oru::fight
