#pragma once
// Registers the fight definition with the config registry during the manager's preload.

#include "framework/ManagerServices.h"

namespace com::oru::manager {

class FightConfigHook final : public com::varn::manager::IManagerConfigHook {
public:
    // Fetched under its type name, "FightDataDefinition".
    void registFightDataDefinition() override;
};

}  // namespace com::oru::manager
