/*
 * Passes FightDataDefinition as the template argument and its name as text to the shared
 * KWConfigures instance.
 */
#include "battle/model/FightConfigHook.h"

#include "data/tables/KWConfigures.h"
#include "protocol/battle/FightDefinition.h"

namespace com::oru::manager {

void FightConfigHook::registFightDataDefinition() {
    KWConfigures::Instance().Regist<com::oru::message::FightDataDefinition>("FightDataDefinition");
}

}  // namespace com::oru::manager
