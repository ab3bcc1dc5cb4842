#pragma once
// The player's own numbers and texts, keyed by Property: filled from the enter-game record,
// changed by single attribute updates, observed per property by the screens that show them.

#include "data/cache/Property.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace com::varn::messages {
class EnterGameResponse;
class UpdatePlayerAttributeResponse;
class UpdatePLayerAttributeListResponse;
class MyFriendsResponse;
}  // namespace com::varn::messages

namespace com::varn::data::cache {

// A stored value keeps the type it was stored with; monostate is a stored null (a text the
// record did not carry), which reads like an absent value.
using PropertyValue =
    std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, std::string>;

// Reading a stored value as what the reader needs: absent or null gives 0 or the empty text;
// a text is parsed (0 when it is not a number).
std::int64_t PropertyAsInt64(const PropertyValue* value);
std::int32_t PropertyAsInt32(const PropertyValue* value);
std::string PropertyAsText(const PropertyValue* value);

class PlayerPropertyUpdater {
public:
    virtual ~PlayerPropertyUpdater() = default;
    virtual void UpdatePlayerProperty(Property p, const PropertyValue& value) = 0;
};

// A map position with the server's percentages.
struct MapOccupyPresent {
    std::int32_t MapId = 0;
    std::int32_t OldPresent = 0;
    std::int32_t Present = 0;
    std::int32_t Direction = 0;
    float getOldPresent() const { return static_cast<float>(OldPresent) / 100.0f; }
    float getPresent() const { return static_cast<float>(Present) / 100.0f; }
};

class PlayerManager {
public:
    static PlayerManager& instance();
    // Back to the first state: no properties, no observers (tests).
    static void resetInstance();

    // Null when p was never stored.
    const PropertyValue* GetProperty(Property p) const;
    void SetProperty(Property p, PropertyValue o);

    void Regist(Property p, PlayerPropertyUpdater* updater, bool getValueNow = false);
    void Unregist(Property p, PlayerPropertyUpdater* updater);
    bool HasListeners(Property p) const { return listeners.count(p) != 0; }

    void UpdateAllAttribute(const messages::EnterGameResponse& resp);
    void UpdateAttribute(const messages::UpdatePLayerAttributeListResponse& resp);
    // Response 37: only the value fields the server set take part.
    void UpdateAttribute(const messages::UpdatePlayerAttributeResponse& resp);
    void UpdateAttribute(std::int32_t attribute_id, std::optional<std::int32_t> keyValue_1,
                         std::optional<std::int64_t> keyValue_2, std::optional<std::string> keyValue_3);
    // Response 154's counters, each only when set.
    void UpdateFriendCounters(const messages::MyFriendsResponse& resp);

    std::optional<Property> GetPlayerAttributeType(std::uint8_t type);
    void SendLogData(std::int32_t logType);
    void resetConquerAnimationState();
    void resetWorldAnimationState();

    // The return to the login screen: the previous account's properties and map state go;
    // the observers (screens) stay registered.
    void ClearSession();

    std::int32_t Player_UserId = 0;

    std::int32_t PlayerLevel() const { return mPlayerLevel; }
    void setPlayerLevel(std::int32_t v) { mPlayerLevel = v; }
    std::int32_t VipLevel() const { return mVipLevel; }
    void setVipLevel(std::int32_t v) { mVipLevel = v; }
    std::uint8_t OfficalLevel() const { return mOfficialLevel; }
    void setOfficalLevel(std::uint8_t v) { mOfficialLevel = v; }
    std::uint8_t GuanZhiLevel() const { return mGuanZhiLevel; }
    void setGuanZhiLevel(std::uint8_t v) { mGuanZhiLevel = v; }
    std::int32_t Icon() const { return mIcon; }
    void setIcon(std::int32_t v) { mIcon = v; }
    std::uint8_t Sex() const { return mSex; }
    void setSex(std::uint8_t v) { mSex = v; }

    std::int32_t ConquerCurrentMapId() const { return mConquerCurrentMapId; }
    float ConquerCurrentPresent() const { return percent(mConquerCurrentPresent); }
    std::int32_t ConquerCurrentDirection() const { return mConquerCurrentDirection; }
    std::int32_t ConquerAnimationMapId() const { return mConquerAnimMapId; }
    float ConquerAnimationPresentFrom() const { return percent(mConquerAnimPresentFrom); }
    float ConquerAnimationPresentTo() const { return percent(mConquerAnimPresentTo); }
    std::int32_t ConquerAnimationDirection() const { return mConquerAnimDirection; }
    std::int32_t DungeonGeneralId() const { return mDungeonGeneralId; }
    std::int32_t WorldCurrentMapId() const { return mWorldCurrentMapId; }
    float WorldCurrentPresent() const { return percent(mWorldCurrentPresent); }
    std::int32_t WorldCurrentDirection() const { return mWorldCurrentDirection; }
    std::int32_t WorldAnimationMapId() const { return mWorldAnimMapId; }
    float WorldAnimationPresentFrom() const { return percent(mWorldAnimPresentFrom); }
    float WorldAnimationPresentTo() const { return percent(mWorldAnimPresentTo); }
    std::int32_t WorldAnimationDirection() const { return mWorldAnimDirection; }

    bool IsInFill() const { return isInst; }

private:
    PlayerManager() = default;
    static float percent(std::int32_t v) { return static_cast<float>(v) / 100.0f; }
    void applySideEffect(Property p, const PropertyValue& o);
    // Calls every observer of p with the value, in registration order.
    void notify(Property p, const PropertyValue& value);
    void trackConquerPresent(std::int32_t value);
    void trackWorldMap(std::int32_t value);
    void fill(Property p, PropertyValue v);

    std::map<Property, PropertyValue> properties;
    std::map<Property, std::vector<PlayerPropertyUpdater*>> listeners;
    bool isInst = false;
    std::int32_t mPlayerLevel = 1;
    std::int32_t mVipLevel = 0;
    std::uint8_t mOfficialLevel = 127;
    std::uint8_t mGuanZhiLevel = 127;
    std::int32_t mIcon = 0;
    std::uint8_t mSex = 0;
    std::int32_t mConquerCurrentMapId = 0;
    std::int32_t mConquerCurrentPresent = 0;
    std::int32_t mConquerCurrentDirection = 0;
    std::int32_t mConquerAnimMapId = -1;
    std::int32_t mConquerAnimPresentFrom = -1;
    std::int32_t mConquerAnimPresentTo = -1;
    std::int32_t mConquerAnimDirection = 0;
    std::int32_t mDungeonGeneralId = 0;
    std::int32_t mWorldCurrentMapId = 0;
    std::int32_t mWorldCurrentPresent = 0;
    std::int32_t mWorldCurrentDirection = 0;
    std::int32_t mWorldAnimMapId = -1;
    std::int32_t mWorldAnimPresentFrom = -1;
    std::int32_t mWorldAnimPresentTo = -1;
    std::int32_t mWorldAnimDirection = 0;
    std::map<std::uint8_t, Property> mProDict;
};

}  // namespace com::varn::data::cache
