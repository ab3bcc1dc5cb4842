#include "country/CountryShared.h"

#include <memory>

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AIInterfaces.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "data/cache/PlayerManager.h"
#include "protocol/battle/MotionSkill.h"

namespace com::varn::country {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsInt32;

std::int32_t ownCountry() { return PropertyAsInt32(PlayerManager::instance().GetProperty(Property::clan)); }
std::int32_t ownUserId() { return PropertyAsInt32(PlayerManager::instance().GetProperty(Property::user_id)); }

std::string countryName(std::int32_t countryId) {
    switch (countryId) {
    case 1: return "魏";
    case 2: return "蜀";
    case 3: return "吴";
    default: return {};
    }
}

void playLoopingMotion(com::oru::ai::AIOrder& figure, int behaviourState) {
    // A motion that ends while another one is being started (the one it gives way to, or one
    // that cannot play) is not started again: only a motion that ran out repeats.
    static bool starting = false;
    auto again = std::make_shared<com::oru::ai::AIOrderEvent>();
    again->onStopMotion = [behaviourState](com::oru::ai::AIOrder* host, const com::oru::ai::Args&) {
        if (host && !starting) playLoopingMotion(*host, behaviourState);
    };
    starting = true;
    figure.Active(static_cast<com::oru::message::BehaviorState>(behaviourState), again);
    starting = false;
}

void applyFigureBuffs(com::oru::ai::AIOrder& figure, const std::optional<std::vector<std::int32_t>>& buffIds) {
    auto* host = figure._Host();
    if (auto* buffers = host ? host->_BufferContainer() : nullptr)
        buffers->HandleBuffer(buffIds, com::oru::ai::AIBufferType::Self, kFigureRenderQueue, 0, true, true);
}

}  // namespace com::varn::country
