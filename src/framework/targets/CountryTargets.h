#pragma once
// What the response handlers hand to the screens of the countries: affairs, technology and store,
// elections, the live country-war map and its screens.
// A screen class implements the interface of its rows; a handler finds the screen by id and
// reaches it by cast, so a screen of another class, or none, changes nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace com::varn::messages {
class ClanFightEndAwardResponse;
class ClanFightEnterInterfaceResponse;
class ClanFightMapResponse;
class ClanFightPlayerBuffListResponse;
class ClanFightPlayerBuffResponse;
class ClanFightPlayerMoveResponse;
class ClanFightPlayerResponse;
class ClanFightRankingListResponse;
class ClanfightPartScoreResponse;
class ClanFightPlayerSelfResponse;
class ClanFightPointPeopleListResponse;
class ClanFightPointResponse;
class ClanFightResponse;
class ClanFightSimpleFightDataResponse;
class ClanFightWaytResponse;
class ClanfightPartScoreResponse;
class ClanFightPlayerMoveResponse;
class ClanFightRankingListResponse;
class ClanFightPlayerResponse;
class ClanInviteListResponse;
class ClanKnowledgeRDResponse;
class ClanKnowledgeSpeedResponse;
class ClanKnowledgeUpgradeResponse;
class ClanListResponse;
class ClanRankingDetailResponse;
class ClanRankingListResponse;
class ClanResponse;
class ClanVoteListResponse;
class ClanfightPointInsideResponse;
class KillNumRankListResponse;
class NationMapResponse;
class OpenWorldMapResponse;
class PlayerClanKnowledgeResponse;
class StoreListResponse;
class StoreResponse;
class TopTypeResponse;
class WorldMapInfluenceResponse;
}  // namespace com::varn::messages

namespace platform {
class Node;
}

namespace com::varn::manager::targets {

namespace msg = com::varn::messages;

class ICountryAffairsViewerCountryStore;
class ICountryAffairsViewer;
class ICountyIntroduceViewScript;
class ICountryViewer;
class ICountryEntranceView;
class IOfficerArenaViewer;
class IOfficerArenaPlayerViewer;
class ICountryElectionViewer;
class ICountryAffairsViewerCountryTechnology;
class ICountryFightNoticeViewer;
class ICountryFightMapViewer;
class ICountryFightSkillViewer;
class ICountryFightMapViewerFightMain;
class ICountryFightWarViewer;
class ICountryCensusViewer;
class ICountryBaYeViewer;
class IStandingWorldScript;
class ICountryDungeonView;

// The country store panel of CountryAffairsViewer.
class ICountryAffairsViewerCountryStore {
public:
    virtual ~ICountryAffairsViewerCountryStore() = default;
    virtual void setUpdateSingle(std::shared_ptr<msg::StoreResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::StoreListResponse> value) = 0;
};

// The CountryAffairsViewer screen (60803).
class ICountryAffairsViewer {
public:
    virtual ~ICountryAffairsViewer() = default;
    virtual ICountryAffairsViewerCountryStore* countryStore() = 0;
    virtual void setTopResponse(std::shared_ptr<msg::TopTypeResponse> value) = 0;
    virtual void UpdateCountryResponse(std::shared_ptr<msg::ClanResponse> value) = 0;
    virtual ICountryAffairsViewerCountryTechnology* countryTechnology() = 0;
};

// The text input panel of the country screens (component 71004, CountryInput): the affairs
// screen opens it for an appointment, as its owner, with operation 4 (queen or prince) or 5
// (chancellor).
class ICountryInput {
public:
    virtual ~ICountryInput() = default;
    virtual void setMParnt(platform::Node* owner) = 0;
    virtual void setOperationType(int operationType) = 0;
};

// The CountyIntroduceViewScript screen (60058).
class ICountyIntroduceViewScript {
public:
    virtual ~ICountyIntroduceViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::WorldMapInfluenceResponse> value) = 0;
};

// The CountryViewer screen (60800).
class ICountryViewer {
public:
    virtual ~ICountryViewer() = default;
    virtual void UpdateCountryResponse(std::shared_ptr<msg::ClanResponse> value) = 0;
    virtual void setClanList(std::shared_ptr<msg::ClanListResponse> value) = 0;
};

// The CountryEntranceView screen (60810).
class ICountryEntranceView {
public:
    virtual ~ICountryEntranceView() = default;
    virtual void setResponse(std::shared_ptr<msg::ClanInviteListResponse> value) = 0;
    virtual void OnBack() = 0;
};

// The OfficerArenaViewer screen (60801).
class IOfficerArenaViewer {
public:
    virtual ~IOfficerArenaViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::ClanRankingListResponse> value) = 0;
};

// The OfficerArenaPlayerViewer screen (60802).
class IOfficerArenaPlayerViewer {
public:
    virtual ~IOfficerArenaPlayerViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::ClanRankingDetailResponse> value) = 0;
};

// The CountryElectionViewer screen (60805).
class ICountryElectionViewer {
public:
    virtual ~ICountryElectionViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::ClanVoteListResponse> value) = 0;
};

// The countryTechnology panel of CountryAffairsViewer.
class ICountryAffairsViewerCountryTechnology {
public:
    virtual ~ICountryAffairsViewerCountryTechnology() = default;
    virtual void setResponse(std::shared_ptr<msg::PlayerClanKnowledgeResponse> value) = 0;
    virtual void setUpgradeResponse(std::shared_ptr<msg::ClanKnowledgeUpgradeResponse> value) = 0;
    virtual void setRDResponse(std::shared_ptr<msg::ClanKnowledgeRDResponse> value) = 0;
    virtual void setSpeedResponse(std::shared_ptr<msg::ClanKnowledgeSpeedResponse> value) = 0;
};

// The CountryFightNoticeViewer screen (60900).
class ICountryFightNoticeViewer {
public:
    virtual ~ICountryFightNoticeViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::ClanFightEnterInterfaceResponse> value) = 0;
};

// The CountryFightMapViewer screen (50130).
class ICountryFightMapViewer {
public:
    virtual ~ICountryFightMapViewer() = default;
    virtual void setPointResponse(std::shared_ptr<msg::ClanFightPointResponse> value) = 0;
    virtual void setWaytResponse(std::shared_ptr<msg::ClanFightWaytResponse> value) = 0;
    virtual void setMapResponse(std::shared_ptr<msg::ClanFightMapResponse> value) = 0;
    virtual ICountryFightMapViewerFightMain* FightMain() = 0;
    virtual void setPlayerSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> value) = 0;
    virtual void addResponse(std::shared_ptr<msg::ClanFightResponse> value) = 0;
    virtual void setFightDateResponse(std::shared_ptr<msg::ClanFightSimpleFightDataResponse> value) = 0;
    virtual void setPointInsideResponse(std::shared_ptr<msg::ClanfightPointInsideResponse> value) = 0;
    virtual void setPointPlayerNum(std::shared_ptr<msg::ClanFightPointPeopleListResponse> value) = 0;
    virtual std::int16_t CurrentPlayerStrongholdId() = 0;
    virtual bool EndPointState() = 0;
    virtual void setTempAwardResponse(std::shared_ptr<msg::ClanFightEndAwardResponse> value) = 0;
    // What the war's other screens ask of the map (war map).
    // 1 attacking side (also a country that helps it), 2 defending side.
    virtual int SelfPlayerCamp() const = 0;
    // The own country is neither side of this war.
    virtual bool IsHelp() const = 0;
    // Whether the own side won, for the winning country's id.
    virtual bool GetCuntryWin(std::int32_t winCountryId) const = 0;
    // {attacking country id, defending country id} of the last map response.
    virtual std::array<std::int32_t, 2> CountryFight() const = 0;
    // The record of the own stronghold; null while the player walks.
    virtual std::shared_ptr<msg::ClanFightPointResponse> PlayerSelfPoint() const = 0;
    // The own stronghold is a revive point of the map.
    virtual bool InResurrectionPoints() const = 0;
    // Asks whether to rebuild the map (the HUD's repair button).
    virtual void ResetCountryFight() = 0;
    virtual void setSendPointFight_Id(std::int32_t value) = 0;
    // An own state the stronghold battle screen hands back, applied when the map is on top.
    virtual void setTempSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> value) = 0;
};

// The CountryFightSkillViewer screen (60907).
class ICountryFightSkillViewer {
public:
    virtual ~ICountryFightSkillViewer() = default;
    virtual void setBuffResponse(std::shared_ptr<msg::ClanFightPlayerBuffResponse> value) = 0;
    // The skill list the war map opens the screen with, and the own side's contribution and
    // morale (war map).
    virtual void setPointResponse(std::shared_ptr<msg::ClanFightPlayerBuffListResponse> value) = 0;
    virtual void SetResourseData(std::int32_t contribution, std::int32_t energy) = 0;
};

// The resurrection screen (60905), which the war map opens when the player is defeated
// (war map).
class ICountryFightResurrection {
public:
    virtual ~ICountryFightResurrection() = default;
    virtual void setSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> value) = 0;
    virtual void setResurrectionPrice(std::int32_t gold) = 0;
};

// The war HUD (CountryFightMain): the map screen links itself in and hands it the map record,
// the scores, the player's HP and texts; the dispatcher hands it the buffs.
class ICountryFightMapViewerFightMain {
public:
    virtual ~ICountryFightMapViewerFightMain() = default;
    virtual void setBuffResponse(std::shared_ptr<msg::ClanFightPlayerBuffResponse> value) = 0;
    virtual void setBuffListResponse(std::shared_ptr<msg::ClanFightPlayerBuffListResponse> value) = 0;
    virtual void setMParnt(ICountryFightMapViewer* map) = 0;
    virtual void setResponse(std::shared_ptr<msg::ClanFightMapResponse> value) = 0;
    // The map record last given.
    virtual std::shared_ptr<msg::ClanFightMapResponse> MapResponse() = 0;
    // Keeps the larger of the stored and the given count.
    virtual void setKillNum(std::int32_t value) = 0;
    virtual void SetFightScore(std::int32_t attackIntegral, std::int32_t defendIntegral) = 0;
    virtual float PlayerMaxHp() = 0;
    virtual void setPlayerMaxHp(float value) = 0;
    virtual void setPlayerHpValue(float value) = 0;
    // The merged part scores; null until the first arrives.
    virtual std::shared_ptr<msg::ClanfightPartScoreResponse> ScoreResponse() = 0;
    virtual void setScoreResponse(std::shared_ptr<msg::ClanfightPartScoreResponse> value) = 0;
    virtual std::string AttackCountryName() = 0;
    virtual void setAttackCountryName(const std::string& value) = 0;
    virtual std::string DefenceCountryName() = 0;
    virtual void setDefenceCountryName(const std::string& value) = 0;
    virtual void setIsFightState(bool value) = 0;
    virtual void CloseFightLight() = 0;
    // A rising tip over the map.
    virtual void setCountryFightNotice(const std::string& text) = 0;
    // The own state's inspire texts (player_inspire, dead_inspire).
    virtual void setInspireTexts(const std::string& playerInspire, const std::string& deadInspire) = 0;
};

// The CountryFightBufferDetailViewer screen (60901): the player's buffs with their texts.
class ICountryFightBufferDetailViewer {
public:
    virtual ~ICountryFightBufferDetailViewer() = default;
    // Adds a row, or updates the row of the same buff.
    virtual void setBuffResponse(std::shared_ptr<msg::ClanFightPlayerBuffResponse> value) = 0;
    // Removes the row of that buff id.
    virtual void setDelBuffCd(std::int32_t buffId) = 0;
};

// The CountryPointDetailViewer screen (60906): one stronghold of the war map.
class ICountryPointDetailViewer {
public:
    virtual ~ICountryPointDetailViewer() = default;
    virtual void setIsCanBuild(bool value) = 0;
    virtual std::shared_ptr<msg::ClanFightPointResponse> PointResponse() = 0;
    virtual void setPointResponse(std::shared_ptr<msg::ClanFightPointResponse> value) = 0;
};

// The CountryPartScore screen (60909): the war's part scores.
class ICountryPartScore {
public:
    virtual ~ICountryPartScore() = default;
    virtual void SetCountryname(std::uint8_t selfPlayerCamp, const std::string& attackCountryName,
                                const std::string& defenceCountryName) = 0;
    virtual void setResponse(std::shared_ptr<msg::ClanfightPartScoreResponse> value) = 0;
};

// The CountryFightWarViewer screen (60904): the battle inside the player's stronghold. The war
// map opens it with the revive points, the player's side and the inside record, in that order.
class ICountryFightWarViewer {
public:
    virtual ~ICountryFightWarViewer() = default;
    virtual void setFightData2(std::shared_ptr<msg::ClanFightSimpleFightDataResponse> value) = 0;
    virtual void setAttackRevivePoint(std::int32_t seatId) = 0;
    virtual void setDefendRevivePoint(std::int32_t seatId) = 0;
    virtual void setSelfGroup(std::int32_t group) = 0;
    virtual void setIsCityPoint(bool value) = 0;
    // The inside of the stronghold: builds the screen, and on an open screen brings its queues
    // in line with the record.
    virtual void setResponse(std::shared_ptr<msg::ClanfightPointInsideResponse> value) = 0;
    // The inside record shown; its targetPointId names the stronghold.
    virtual const std::shared_ptr<msg::ClanfightPointInsideResponse>& InsideResponse() const = 0;
    virtual void setFightDateResponse(std::shared_ptr<msg::ClanFightSimpleFightDataResponse> value) = 0;
    virtual void setAddPlayer(std::shared_ptr<msg::ClanFightPlayerResponse> value) = 0;
    virtual void RemovePlayer(const std::shared_ptr<msg::ClanFightPlayerMoveResponse>& move) = 0;
    virtual void setPlayerSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> value) = 0;
};

// What the war's battle, census and ranking screens ask of the war map (50130) beside
// ICountryFightMapViewer. A map that does not offer it counts as one without a record: no
// side won, no country pair, no fall playing.
class ICountryFightMapWar {
public:
    virtual ~ICountryFightMapWar() = default;
    // Whether the player's side won when that country won.
    virtual bool GetCuntryWin(std::int32_t clanId) const = 0;
    // The attacking and the defending country.
    virtual std::array<std::int32_t, 2> CountryFight() const = 0;
    // Whether a main city's fall is playing; the end awards wait for it only then.
    virtual bool CityFallPlaying() = 0;
    // The price of a revive for gold, from the HUD's map record.
    virtual std::int32_t RevivePrice() = 0;
    // The battle screen left: no stronghold battle is awaited, and the player's dead state
    // it held goes back to the map.
    virtual void setSendPointFight_Id(std::int32_t id) = 0;
    virtual void setTempSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> value) = 0;
};

// The CountryFightRewardViewer screen (60903): the war ranking of both countries.
class ICountryFightRewardViewer {
public:
    virtual ~ICountryFightRewardViewer() = default;
    virtual void setCountryFight(std::int32_t attackClan, std::int32_t defendClan) = 0;
    virtual void setListResponse(std::shared_ptr<msg::ClanFightRankingListResponse> value) = 0;
};

// The CountryCensusViewer screen (60908).
class ICountryCensusViewer {
public:
    virtual ~ICountryCensusViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::ClanFightEndAwardResponse> value) = 0;
};

// The CountryBaYeViewer screen (60811).
class ICountryBaYeViewer {
public:
    virtual ~ICountryBaYeViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::OpenWorldMapResponse> value) = 0;
};

// The StandingWorldScript screen (60242).
class IStandingWorldScript {
public:
    virtual ~IStandingWorldScript() = default;
    virtual void setResponse(std::shared_ptr<msg::KillNumRankListResponse> value) = 0;
};

// The CountryDungeonView screen (69638).
class ICountryDungeonView {
public:
    virtual ~ICountryDungeonView() = default;
    virtual void setMapResponse(std::shared_ptr<msg::NationMapResponse> value) = 0;
};

}  // namespace com::varn::manager::targets
