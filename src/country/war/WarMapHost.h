#pragma once
// What the parts of the war map (strongholds and their menu, paths, player markers) ask of the
// map screen that owns them. The map screen implements it; the parts never reach the screen
// another way.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Math.h"

namespace platform {
class Node;
}
namespace com::varn::messages {
class ClanFightMapResponse;
class ClanFightPlayerResponse;
class ClanFightPlayerSelfResponse;
}  // namespace com::varn::messages

namespace com::varn::country::war {

class CountryFightMapPlayer;
class CountryFightPath;
class CountryFightStronghold;
class CountryStrongholdMenu;

// The path joining two strongholds: {path number from 1, 1 when walked from the pair's first
// stronghold to its second}.
using PathData = std::array<std::uint8_t, 2>;

class WarMapHost {
public:
    virtual ~WarMapHost() = default;

    // Move orders and dragging are taken only while this is true.
    virtual bool viewMoveInit() const = 0;
    // The war record of the HUD (null before the first map response).
    virtual const std::shared_ptr<com::varn::messages::ClanFightMapResponse>& warRecord() const = 0;
    // 1 attacking side, 2 defending side.
    virtual int SelfPlayerCamp() const = 0;
    virtual std::int16_t CurrentPlayerStrongholdId() const = 0;
    virtual int CurrentPlayerStrongholdIndex() const = 0;
    virtual bool hasPlayerSelfResponse() const = 0;
    virtual int BodyMaterialNum() const = 0;

    // The stronghold menu: the template copied for a press, the open one, closing it.
    virtual platform::Node* menuTemplate() const = 0;
    virtual CountryStrongholdMenu* StrongholdMenu() const = 0;
    virtual void setStrongholdMenu(CountryStrongholdMenu* menu) = 0;
    virtual void DelMenu() = 0;
    virtual void DelMenu2() = 0;
    // Shows the catcher that closes the menu on a touch elsewhere.
    virtual void showBoxButton() = 0;
    virtual void CreatePathLine(int strongholdIndex) = 0;
    virtual void StartPointUpgrade(std::int16_t upgradePointId, int countryStrongholdIndex) = 0;
    // The menu's go button.
    virtual void OnInspire(int keyEvent, CountryStrongholdMenu& menu) = 0;
    // A main city's HP bar reached 0.
    virtual void MovePoint(CountryFightStronghold& cPoint) = 0;

    // Paths and markers.
    virtual std::optional<PathData> FihtPath(std::int16_t pointIdA, std::int16_t pointIdB) const = 0;
    virtual int GetMoveDir(std::int16_t pointA, std::int16_t pointB) const = 0;
    virtual CountryFightMapPlayer* CreateMapPlayer(const std::shared_ptr<com::varn::messages::ClanFightPlayerResponse>& player,
                                                   const std::optional<PathData>& pathData, std::int16_t targetPoint,
                                                   std::int16_t wayTime, bool isSelf, int moveDir,
                                                   CountryFightPath* fightPath) = 0;
    // The stronghold at a list position; null outside the list.
    virtual CountryFightStronghold* GetStronghold(int index) const = 0;
    // The own marker reached the stronghold at that list position.
    virtual void StartMove(int currentPointIndex) = 0;
    virtual void setPlayerSelfResponse(std::shared_ptr<com::varn::messages::ClanFightPlayerSelfResponse> value) = 0;
    // Where a marker stands on path pathId (from 1) after that fraction of the walk from the
    // pair's first stronghold to its second, in the markers' parent's space.
    virtual platform::Vec3 pathPoint(int pathId, float fraction) const = 0;
    // The effect placed where markers duel on a path.
    virtual platform::Node* pathFightEffectTemplate() const = 0;
};

// Directions of a move: 0 up, 1 down, 2 left, 3 right. The longer axis of the offset wins;
// equal axes count as vertical.
inline int moveDirOf(platform::Vec3 from, platform::Vec3 to) {
    const float x = to.x - from.x, y = to.y - from.y;
    const float ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
    if (ax > ay) return x > 0 ? 3 : 2;
    return y > 0 ? 0 : 1;
}

}  // namespace com::varn::country::war
