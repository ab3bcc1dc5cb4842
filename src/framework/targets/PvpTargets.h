/*
 * Declares abstract interfaces through which response handlers push decoded server messages into
 * the PvP screens without knowing the concrete screen classes. Data flows mostly one way: a
 * handler passes a message as a shared pointer, and the implementing screen decides what to keep
 * and draw. The plunder screens also answer questions, with IsSelf and cdTime returning values to
 * the caller. The interfaces hold no data of their own except typeFight, a static that has to be
 * set before the record list is drawn.
 */
#pragma once
// What the response handlers hand to the screens of the arena, the king war, plunder, the group
// battle, the cross-server war and the standings.
// A screen class implements the interface of its rows; a handler finds the screen by id and
// reaches it by cast, so a screen of another class, or none, changes nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::varn::messages {
// Declarations are enough here because the messages appear only inside shared_ptr parameters,
// which may name an incomplete class. Code that creates a message or reads its fields has to
// include the full definition. The deleter is bound when the shared_ptr is created, so a screen
// can release its copy without that definition.
class BetMsgResponse;
class GVGActionResponse;
class GVGFightResponse;
class GVGObjectResponse;
class HeroRankingResponse;
class InvestitureResponse;
class KingsFightLogResponse;
class KingsFightResponse;
class KingsMoBaiResponse;
class NewCrossFightResultConfirmResponse;
class NewCrossRefreshFoeResponse;
class NewCrossScoreRankResponse;
class NewCrossServerKingsFightLogResponse;
class NewCrossServerKingsFightResponse;
class NewCrossServerKingsFightTableListResponse;
class NewCrossServerKingsFightWeedOutResponse;
class NewCrossServerKingsFightWeedOutResultResponse;
class NewPlunderPlayerResponse;
class NewPlunderResponse;
class PlayerNewPlunderMapResponse;
class RankingResponse;
class TopResponse;
class TopTypeResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {

namespace msg = com::varn::messages;

class IArenaViewScript;
class IArenaHeroesScript;
class IKingSignUpViewScript;
class IKingWarRankViewScript;
class IKingWarInfoViewScript;
class IKingHistoryViewScript;
class IKingChampionViewScript;
class IKingWarFightLogViewScript;
class IKingWarBetViewScript;
class IGvgSceneView;
class IStandingViewScript;
class IInvestitureViewSript;
class IPlunderEntranceViewer;
class IPlunderPlayerViewer;
class IPlunderMapView;
class ICrossServerWar1ViewScript;
class IBattleCrossFightTableViewScript;
class IBattleCrossRecordSelfScript;
class ICrossServerWar2ViewScript;
class ICrossServerWar4ViewScript;

// The ArenaViewScript screen (50109).
class IArenaViewScript {
public:
    // Being virtual, it lets a screen be destroyed correctly through this interface. It also makes
    // the type polymorphic, which a dynamic_cast to or from it at run time relies on; the same
    // holds for the interfaces below.
    virtual ~IArenaViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::RankingResponse> value) = 0;
};

// The ArenaHeroesScript screen (60024).
class IArenaHeroesScript {
public:
    virtual ~IArenaHeroesScript() = default;
    // Spelled with a small r, unlike setResponse elsewhere. An implementer that writes setResponse
    // instead overrides nothing and stays abstract.
    virtual void setresponse(std::shared_ptr<msg::HeroRankingResponse> value) = 0;
};

// The KingSignUpViewScript screen (60110).
class IKingSignUpViewScript {
public:
    virtual ~IKingSignUpViewScript() = default;
    // The sign-up, rank, info and history screens take this same message type through the same
    // signature. The type therefore doesn't tell them apart, and the handler has to choose the
    // interface that matches the screen. A class inheriting two of them would serve both with a
    // single override.
    virtual void setResponse(std::shared_ptr<msg::KingsFightResponse> value) = 0;
};

// The KingWarRankViewScript screen (60113).
class IKingWarRankViewScript {
public:
    virtual ~IKingWarRankViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::KingsFightResponse> value) = 0;
};

// The KingWarInfoViewScript screen (60111).
class IKingWarInfoViewScript {
public:
    virtual ~IKingWarInfoViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::KingsFightResponse> value) = 0;
};

// The KingHistoryViewScript screen (60114).
class IKingHistoryViewScript {
public:
    virtual ~IKingHistoryViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::KingsFightResponse> value) = 0;
};

// The KingChampionViewScript screen.
class IKingChampionViewScript {
public:
    virtual ~IKingChampionViewScript() = default;
    // An 8-bit number; streams print it as a character unless it is widened to int first.
    virtual void setKings_fight_type(std::uint8_t value) = 0;
    // The title is optional, so no title (nullopt) and an empty title are different inputs.
    virtual void SetMbInfo(std::shared_ptr<msg::KingsMoBaiResponse> info, const std::optional<std::string>& title) = 0;
};

// The KingWarFightLogViewScript screen (60116).
class IKingWarFightLogViewScript {
public:
    virtual ~IKingWarFightLogViewScript() = default;
    // The vector is shared, not copied, so a change made through one holder shows up for the
    // others. A null pointer and an empty vector are distinct values, and only the latter can be
    // looped over.
    virtual void setResponse(std::shared_ptr<std::vector<std::shared_ptr<msg::KingsFightLogResponse>>> value) = 0;
};

// The KingWarBetViewScript screen (60112).
class IKingWarBetViewScript {
public:
    virtual ~IKingWarBetViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::BetMsgResponse> value) = 0;
};

// The GvgSceneView screen (50123).
class IGvgSceneView {
public:
    virtual ~IGvgSceneView() = default;
    virtual void setObjectResponse(std::shared_ptr<msg::GVGObjectResponse> value) = 0;
    virtual void setFightResponse(std::shared_ptr<msg::GVGFightResponse> value) = 0;
    virtual void setActionResponse(std::shared_ptr<msg::GVGActionResponse> value) = 0;
};

// The StandingViewScript screen (60203).
class IStandingViewScript {
public:
    virtual ~IStandingViewScript() = default;
    // The names run crosswise: setTopResponse takes the TopTypeResponse, while the TopResponse
    // goes to setResponse.
    virtual void setTopResponse(std::shared_ptr<msg::TopTypeResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::TopResponse> value) = 0;
};

// The InvestitureViewSript screen (60204).
class IInvestitureViewSript {
public:
    virtual ~IInvestitureViewSript() = default;
    virtual void setResponse(std::shared_ptr<msg::InvestitureResponse> value) = 0;
};

// The PlunderEntranceViewer screen (60230).
class IPlunderEntranceViewer {
public:
    virtual ~IPlunderEntranceViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::NewPlunderResponse> value) = 0;
};

// The PlunderPlayerViewer screen (60231).
class IPlunderPlayerViewer {
public:
    virtual ~IPlunderPlayerViewer() = default;
    virtual bool IsSelf() = 0;
    virtual void setIsSelf(bool value) = 0;
    virtual void setCdTime(std::int32_t value) = 0;
    // Easily confused with the map screen's message: this player screen takes
    // PlayerNewPlunderMapResponse, and IPlunderMapView takes NewPlunderPlayerResponse.
    virtual void setResponse(std::shared_ptr<msg::PlayerNewPlunderMapResponse> value) = 0;
};

// The PlunderMapView screen (60232).
class IPlunderMapView {
public:
    virtual ~IPlunderMapView() = default;
    // Not const, so it can't be called through a pointer to a const view. The value has the same
    // 32-bit type that IPlunderPlayerViewer::setCdTime accepts.
    virtual std::int32_t cdTime() = 0;
    virtual void setResponse(std::shared_ptr<msg::NewPlunderPlayerResponse> value) = 0;
};

// The CrossServerWar1ViewScript screen (60611).
class ICrossServerWar1ViewScript {
public:
    virtual ~ICrossServerWar1ViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::NewCrossServerKingsFightResponse> value) = 0;
};

// The BattleCrossFightTableViewScript screen (60912).
class IBattleCrossFightTableViewScript {
public:
    virtual ~IBattleCrossFightTableViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::NewCrossServerKingsFightTableListResponse> value) = 0;
};

// The BattleCrossRecordSelfScript screen (60913).
class IBattleCrossRecordSelfScript {
public:
    virtual ~IBattleCrossRecordSelfScript() = default;
    // The list arrives without its kind, which travels separately in typeFight: for opponents'
    // records, typeFight is 4. That static is one variable for the whole program, so it can be
    // written before a screen exists and keeps its last value after the screen is gone. It starts
    // at 0, which is neither of the two kinds.
    virtual void setListLog(
        std::shared_ptr<std::vector<std::shared_ptr<msg::NewCrossServerKingsFightLogResponse>>> value) = 0;
    // Which record list ListLog draws (3 own fights, 4 opponents); written before ListLog.
    static inline std::uint8_t typeFight = 0;
};

// The CrossServerWar2ViewScript screen (60612).
class ICrossServerWar2ViewScript {
public:
    virtual ~ICrossServerWar2ViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::NewCrossServerKingsFightWeedOutResponse> value) = 0;
    virtual void setWeedOutResponse(std::shared_ptr<msg::NewCrossServerKingsFightWeedOutResultResponse> value) = 0;
    // Shares its name with the setter in ICrossServerWar4ViewScript but takes a different message,
    // the result confirmation instead of the score ranking. The two are separate functions, and
    // overriding one doesn't implement the other.
    virtual void setScoreResponse(std::shared_ptr<msg::NewCrossFightResultConfirmResponse> value) = 0;
    virtual void setRefightResponse(std::shared_ptr<msg::NewCrossRefreshFoeResponse> value) = 0;
};

// The CrossServerWar4ViewScript screen (60614).
class ICrossServerWar4ViewScript {
public:
    virtual ~ICrossServerWar4ViewScript() = default;
    virtual void setScoreResponse(std::shared_ptr<msg::NewCrossScoreRankResponse> value) = 0;
};

}  // namespace com::varn::manager::targets
