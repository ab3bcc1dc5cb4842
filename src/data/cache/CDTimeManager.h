#pragma once
// Every cool-down timer of the player, counted down once a second. At zero a timer becomes
// usable and, by its state, asks the server for its next value, leaves the cache or stays.

#include "data/cache/IManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace com::varn::messages {
class CDTimeResponse;
class CDTimeListResponse;
}  // namespace com::varn::messages

namespace com::varn::data::cache {

class CDTimeItem : public IUpdateItem {
public:
    explicit CDTimeItem(std::shared_ptr<messages::CDTimeResponse> response, bool inCdList = true,
                        bool priv = false)
        : Response(std::move(response)), isPrivate(priv), isInCdList(inCdList) {}

    UpdateItemType GetUpdateItemType() const override { return UpdateItemType::CDTime; }
    int CompareTo(const IUpdateItem& other) const override;

    bool IsPrivate() const { return isPrivate; }
    void setIsPrivate(bool v) { isPrivate = v; }
    bool IsInCdList() const { return isInCdList; }
    void setIsInCdList(bool v) { isInCdList = v; }

    std::shared_ptr<messages::CDTimeResponse> Response;

private:
    bool isPrivate = false;
    bool isInCdList = true;
};

class CDTimeManager : public IManager {
public:
    static CDTimeManager& instance();
    static void resetInstance();

    // The local collect timer of the conquest map.
    static constexpr std::int32_t kCollectTimerId = 999;
    static constexpr std::uint8_t kCollectTimerType = 255;
    // The types of the client's own countdowns start here.
    static constexpr std::uint8_t kClientTypeFirst = 250;

    int Contains(const IUpdateItem& item) const override;

    void InitCdTimeList(const messages::CDTimeListResponse& listResponse);
    void UpdateCDTimeResponse(std::shared_ptr<messages::CDTimeResponse> response);
    void UpdateCDTimeResponse(std::shared_ptr<messages::CDTimeResponse> response, bool isInCdList);
    void RemoveCDTimeResponse(std::shared_ptr<messages::CDTimeResponse> response);
    // The first of the server's timers with that id (the client's own stay).
    void RemoveCDTimeById(std::int32_t id);
    // A countdown the client keeps for itself: kept apart from the server's by a type of the
    // client's own range (kClientTypeFirst and up), never reset through the server, and
    // removed by its id and type together.
    void UpdateClientCDTime(std::shared_ptr<messages::CDTimeResponse> response);
    void RemoveCDTime(std::int32_t id, std::uint8_t type);
    void RemoveCDTime(std::uint8_t type);
    void UpdateCDTime(std::uint8_t type, std::int32_t cdTime);
    std::shared_ptr<messages::CDTimeResponse> GetCDTimeResponseByType(std::uint8_t type) const;
    std::shared_ptr<messages::CDTimeResponse> GetCDTimeResonseById(std::int32_t id, std::uint8_t cdType) const;
    std::shared_ptr<std::vector<std::shared_ptr<messages::CDTimeResponse>>> GetCDTimeListResponseByType(
        std::uint8_t type) const;
    bool CanUseCDTimeByType(std::uint8_t type) const;

    // The once-a-second tick.
    void OnUpdate();
    void SendResetCDRequest(const messages::CDTimeResponse& response);

    // The return to the login screen: the previous account's timers go (observers get an
    // empty list).
    void ClearSession();

private:
    CDTimeManager() = default;
    void removeFirst(bool byId, std::int32_t key);
};

}  // namespace com::varn::data::cache
