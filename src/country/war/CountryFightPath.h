#pragma once
// One way of the war map: the way record as the server last described it, the markers of the
// players travelling it, and the fight effect while duels play on it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace com::varn::messages {
class ClanFightPlayerResponse;
class ClanFightSimpleFightDataResponse;
class ClanFightWaytResponse;
}  // namespace com::varn::messages
namespace protocol {
template <class T>
class OrderedSet;
}

namespace com::varn::country::war {

class CountryFightMapPlayer;
class WarMapHost;

class CountryFightPath : public platform::Component {
    TK_MESSAGES(CountryFightPath, platform::Component) {
        t.on("CloseFightEffect", &CountryFightPath::CloseFightEffect);
    }

    using PlayerSet = protocol::OrderedSet<std::shared_ptr<messages::ClanFightPlayerResponse>>;
    static constexpr float kFightEffectTime = 1.5f;

    WarMapHost* MParnt = nullptr;
    platform::NodeRef PathFightEffect;

    const std::shared_ptr<messages::ClanFightWaytResponse>& WaytResponse() const { return waytResponse; }
    // Merges the record and places the markers of its travellers.
    void setWaytResponse(const std::shared_ptr<messages::ClanFightWaytResponse>& value);
    const std::vector<platform::ComponentRef<CountryFightMapPlayer>>& players() const { return m_players; }

    CountryFightMapPlayer* FindMapPlayer(const messages::ClanFightPlayerResponse& player) const;
    void AddPlayer(CountryFightMapPlayer* cfm);
    // A marker removed itself.
    void DelPlayer(CountryFightMapPlayer* dPlayer, const std::string& removeName);
    // The player has left this way.
    void DelPlayer(std::int32_t playerId, const std::string& playerName, const std::string& removeName);
    void setFightData(const messages::ClanFightSimpleFightDataResponse& value);
    // A duel started: the fight effect stays until 1.5 s after the last one.
    void setIsFight(bool value);
    void CloseFightEffect() { DelFightEffect(false); }
    void DelFightEffect(bool isCanMove);
    void ClearFightPlayer();
    // Takes every player of oldList out of newList (the first with the same uid each).
    static void UpdatData(const PlayerSet& oldList, PlayerSet& newList);

private:
    void place(const std::shared_ptr<PlayerSet>& set, const std::vector<std::int32_t>& only, bool forward);

    std::shared_ptr<messages::ClanFightWaytResponse> waytResponse;
    std::vector<platform::ComponentRef<CountryFightMapPlayer>> m_players;
};

}  // namespace com::varn::country::war
