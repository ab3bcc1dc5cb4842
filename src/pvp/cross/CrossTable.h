#pragma once
// The cross-server kings war's knockout stage: the table (screens::kCrossFightTable) in one of
// three modes (the player's three knockout groups, the matches of the round with a countdown to
// the next one, or the champion with his fights) and the player's own record
// (screens::kCrossRecord), one row per logged fight or opponent with a replay button.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PvpTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "pvp/kingwar/MatchRow.h"

namespace com::varn::messages {
class NewCrossServerKingsFightLogResponse;
class NewCrossServerKingsFightTableListResponse;
class NewCrossServerKingsFightTableResponse;
}  // namespace com::varn::messages

namespace com::varn::pvp::kingwar {
class KingFightLogItem;
}

namespace com::varn::pvp::cross {

class BattleCrossFightTableViewScript;
class BattleCrossRecordSelfScript;

using CrossLogList = std::vector<std::shared_ptr<messages::NewCrossServerKingsFightLogResponse>>;

// One match of the round.
class BattleCrossFightTableItemScript : public kingwar::MatchRow {
    TK_MESSAGES(BattleCrossFightTableItemScript, kingwar::MatchRow) {
        t.on("OnFight", &BattleCrossFightTableItemScript::OnFight);
        t.on("OnSelectionPlayer", &BattleCrossFightTableItemScript::OnSelectionPlayer);
    }

    static constexpr int kEmptyText = 10022;
    static constexpr std::uint8_t kWatch = 5;

    platform::ComponentRef<BattleCrossFightTableViewScript> MParent;

    const std::shared_ptr<messages::NewCrossServerKingsFightTableResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::NewCrossServerKingsFightTableResponse> value);
    void OnFight();
    void OnSelectionPlayer(int keyEvent);

private:
    std::shared_ptr<messages::NewCrossServerKingsFightTableResponse> response;
};

// A list component with the rows of 1, 2, 4 or 8 matches.
class BattleCrossFightTableListScript : public platform::Component {
    TK_MESSAGES(BattleCrossFightTableListScript, platform::Component) {}

    // Template field.
    std::vector<platform::ComponentRef<BattleCrossFightTableItemScript>> battlePlayers;

    platform::ComponentRef<BattleCrossFightTableViewScript> MParnt;

    void setFightTableList(
        const std::shared_ptr<std::vector<std::shared_ptr<messages::NewCrossServerKingsFightTableResponse>>>& list);
};

class BattleCrossFightTableViewScript : public manager::SceneViewer,
                                        public manager::targets::IBattleCrossFightTableViewScript {
    TK_MESSAGES(BattleCrossFightTableViewScript, manager::SceneViewer) {
        t.on("OnClick", &BattleCrossFightTableViewScript::OnClick);
        t.on("OnExit", &BattleCrossFightTableViewScript::OnExit);
        t.on("ShowKing", &BattleCrossFightTableViewScript::ShowKing);
    }

    static constexpr int kChampionTitle = 10023;
    static constexpr int kChampionLabel = 10024;
    static constexpr int kNextEventText = 10025;
    static constexpr int kOneMatch = 72047;
    static constexpr int kChampionRow = 72055;
    static constexpr std::uint8_t kOwnRecord = 3;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    std::vector<platform::ComponentRef<platform::ui::Label>> winNums;   // the three groups' wins
    std::vector<platform::ComponentRef<platform::ui::Label>> loseNums;  // and losses
    std::vector<platform::ComponentRef<platform::ui::Label>> labelLowests;
    std::vector<platform::NodeRef> KonckoutMatchLogs;
    platform::ComponentRef<platform::ui::Label> kingName;
    platform::ComponentRef<platform::ui::Label> fightingCapacity;
    platform::ComponentRef<platform::ui::Label> activityNum;
    platform::ComponentRef<platform::ui::Label> nextTime;
    platform::ComponentRef<platform::ui::Label> labelBattleTitle;
    platform::ComponentRef<platform::ui::Label> labelTimeTile;
    platform::ComponentRef<platform::ui::Label> labelTime;
    platform::NodeRef kingUser;
    platform::ComponentRef<platform::ui::Texture> kingUserIcon;
    platform::ComponentRef<platform::ui::Grid> kingFightGrid;
    platform::NodeRef btnFightLogSelf;

    std::int32_t fightTimeValue = 0;

    const std::shared_ptr<messages::NewCrossServerKingsFightTableListResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::NewCrossServerKingsFightTableListResponse> value) override;
    BattleCrossFightTableListScript* List() const { return battleCrossFightTableList.get(); }
    const std::vector<platform::ComponentRef<kingwar::KingFightLogItem>>& KingRows() const { return kingRows; }

    void OnClick(int keyEvent);
    void OnExit();
    void ShowKing();
    void UpdateCountryFightTime();
    // Month and day of a time in milliseconds since 1970, in the server's zone (UTC+8).
    static std::string GetDataByLong(std::int64_t ms);

private:
    void groups(const messages::NewCrossServerKingsFightTableListResponse& r);
    void matches(const messages::NewCrossServerKingsFightTableListResponse& r);
    void champion(const messages::NewCrossServerKingsFightTableListResponse& r);

    platform::ComponentRef<BattleCrossFightTableListScript> battleCrossFightTableList;
    std::vector<platform::ComponentRef<kingwar::KingFightLogItem>> kingRows;
    std::shared_ptr<messages::NewCrossServerKingsFightTableListResponse> response;
};

// What both rows of the own record hold: the fight's name, the fighters, the result, and the
// replay button that closes the record.
class RecordRow : public platform::Component {
    TK_MESSAGES(RecordRow, platform::Component) {}

    platform::ComponentRef<platform::ui::Label> labelFightName;
    platform::ComponentRef<platform::ui::Label> labelUserName;
    platform::ComponentRef<platform::ui::Label> labelResult;
    platform::ComponentRef<BattleCrossRecordSelfScript> MParnt;

protected:
    // Asks for the replay of the row's fight under that request type and closes the record;
    // false without a fight.
    bool replay(std::uint8_t type);

    std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> response;
};

// A row of the own record: a logged fight (modes 3 and 4) or a plain one.
class BattleCrossRecordSelfItemTop : public RecordRow {
    TK_MESSAGES(BattleCrossRecordSelfItemTop, RecordRow) {
        t.on("ShowFightLog", &BattleCrossRecordSelfItemTop::ShowFightLog);
    }

    static constexpr std::uint8_t kReplay = 6;
    static constexpr int kFightersText = 10028;

    void setResponce(std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> value);
    void ShowFightLog();
};

class BattleCrossRecordSelfItemScript : public RecordRow {
    TK_MESSAGES(BattleCrossRecordSelfItemScript, RecordRow) {
        t.on("ShowFightLog", &BattleCrossRecordSelfItemScript::ShowFightLog);
    }

    static constexpr std::uint8_t kReplay = 7;

    void setResponce(std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> value);
    void ShowFightLog();
};

class BattleCrossRecordSelfScript : public manager::SceneViewer, public manager::targets::IBattleCrossRecordSelfScript {
    TK_MESSAGES(BattleCrossRecordSelfScript, manager::SceneViewer) {
        t.on("OnExit", &BattleCrossRecordSelfScript::OnExit);
    }

    static constexpr int kWinText = 10026;
    static constexpr int kLossText = 10027;
    static constexpr int kRecordTitle = 10029;
    static constexpr int kLogsTitle = 10030;
    static constexpr int kOpponentsTitle = 10031;
    static constexpr int kPlainRow = 72051;
    static constexpr int kRow = 72054;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> winNum;
    platform::ComponentRef<platform::ui::Label> loseNum;
    platform::ComponentRef<platform::ui::Label> topTitle;
    platform::ComponentRef<platform::ui::Label> menuTitle;
    platform::ComponentRef<platform::ui::Grid> grid;

    std::int64_t userLongId = 0;

    const std::shared_ptr<CrossLogList>& ListLog() const { return listLog; }
    void setListLog(std::shared_ptr<CrossLogList> value) override;
    void OnExit();
    // The result text of a fight's state.
    static std::string ResultText(std::uint8_t state);
    const std::vector<platform::NodeRef>& Rows() const { return rows; }

private:
    std::shared_ptr<CrossLogList> listLog;
    std::vector<platform::NodeRef> rows;
};

}  // namespace com::varn::pvp::cross
