#pragma once
// The battle's role builder: a placement becomes a role through the role builder of the
// battle data model, in its battle form (at the target, on its team, grid and cell).

#include "battle/view/core/FightDataLoader.h"

namespace com::oru::fight {

class ModelRoleBuilder : public IRoleBuilder {
public:
    com::oru::ai::AIOrder* Load(const RolePlacement& placement) override;
};

}  // namespace com::oru::fight
