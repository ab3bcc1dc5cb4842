/*
 * Fills the fort action request and flattens the grouped forts of a dungeon map into one list of
 * numbered progress bars. The map is only read, and each entry carries its own bar number because
 * forts without a percent leave gaps. The list is empty when nothing in the map has a percent.
 */
#include "protocol/rules/pvp/CountryDungeonRules.h"

#include <string>

namespace protocol::rules::pvp {

using namespace com::varn::messages;

std::shared_ptr<NationFightRequest> makeNationFightRequest(uint8_t type, uint8_t activityId, int32_t pos,
                                                           int32_t line) {
    auto r = std::make_shared<NationFightRequest>();
    r->setType(type);
    r->setActivityId(activityId);
    r->setPos(pos);
    r->setLine(line);
    return r;
}

std::vector<FortProgress> fortProgress(const NationMapResponse& map) {
    std::vector<FortProgress> out;
    const std::string key(kPercentKey);
    if (const auto& groups = map.NodeInfo()) {
        int32_t bar = 0;
        const auto keyCount = static_cast<int32_t>(groups->size());
        for (int32_t group = 1; group <= keyCount && bar < kCentreFortBar; ++group) {
            const auto* forts = groups->find(group);
            if (!forts) break;
            // A key with a null list uses up no bar numbers: with key 1 null and key 2 holding two
            // forts, those two get bars 0 and 1.
            if (!*forts) continue;
            for (const auto& fort : **forts) {
                if (bar >= kCentreFortBar) break;
                const int32_t* percent = fort ? fort->find(key) : nullptr;
                if (percent) out.push_back({bar, *percent});
                ++bar;
            }
        }
    }
    if (const auto& centre = map.CenterNode())
        if (const int32_t* percent = centre->find(key)) out.push_back({kCentreFortBar, *percent});
    return out;
}

} // namespace protocol::rules::pvp
