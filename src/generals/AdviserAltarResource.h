#pragma once
// The altar's resource mines: the player's daily income and counters, the rob and steal
// cool-downs, the token count, the status line and a scrolling help text; a button per mine
// point with the mine's caption, a marker on the player's own mine, the mine's detail screen on
// a press, and the plunder log whose lines replay their fight. The overview is asked for every
// 10 s; the countdowns live in the cool-down cache as the client's own records.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class MiningFightLogResponse;
class MiningLogsResponse;
class MiningMainResponse;
class MiningResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {
class IMineDetailViewer;
}

namespace com::varn::generals {

// One line of the plunder log.
class ResourceFightLogItem : public platform::Component {
    TK_MESSAGES(ResourceFightLogItem, platform::Component) { t.on("OnFight", &ResourceFightLogItem::OnFight); }

public:
    platform::ComponentRef<platform::ui::Label> label;

    void SetFightLog(const std::string& text, std::int32_t fightId);
    std::int32_t FightId() const { return fightId; }
    // Asks the server for the replay of the recorded fight.
    void OnFight();

private:
    std::int32_t fightId = 0;
};

// The plunder log panel: its first row is the pattern of the others.
class ResourceFightLog : public platform::Component {
    TK_MESSAGES(ResourceFightLog, platform::Component) { t.on("OnClose", &ResourceFightLog::OnClose); }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Grid> gridFightLog;
    std::vector<platform::ComponentRef<ResourceFightLogItem>> fightLogs;

    bool IsOpen() const { return isOpen; }
    // Opening a closed panel shows it and asks for the log; any other change does nothing.
    void setIsOpen(bool value);
    void setResponse(std::shared_ptr<messages::MiningLogsResponse> value);
    void OnClose();
    // Row index shows the line: the row is reused, or made as a copy of the first row.
    void GetFightLog(const messages::MiningFightLogResponse& line, std::size_t index);

private:
    bool isOpen = false;
    std::shared_ptr<messages::MiningLogsResponse> response;
};

// Screen screens::kAdviserAltarResourceViewer.
class AdviserAltarResourceViewer : public manager::SceneViewer,
                                   public manager::targets::IAdviserAltarResourceViewer,
                                   public data::cache::ICDUpdater,
                                   public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(AdviserAltarResourceViewer, manager::SceneViewer) {
        t.on("OnSelection", &AdviserAltarResourceViewer::OnSelection);
        t.on("OnFunction", &AdviserAltarResourceViewer::OnFunction);
    }

public:
    static constexpr double kPollSeconds = 10;
    static constexpr std::int32_t kHelpTextId = 7;
    static constexpr std::int32_t kResourceSpriteBase = 21041;
    static constexpr float kHelpScrollExtra = 600;
    // Countdowns of the client's own range in the cool-down cache: a mine's time left (keyed
    // by the mine's id), and the player's rob and steal cool-downs (keyed by the user id).
    static constexpr std::uint8_t kMineCdType = 252;
    static constexpr std::uint8_t kRobCdType = 253;
    static constexpr std::uint8_t kStealCdType = 254;

    // Template fields: labels 0 steal count, 1 rob cool-down, 2 today's money, 3 today's
    // items, 4 tokens, 5 steal cool-down, 6 income per minute, 7 help text, 8 status line.
    std::vector<platform::ComponentRef<platform::ui::Label>> labelInfo;
    platform::ComponentRef<platform::ui::Sprite> spriteReource;
    platform::ComponentRef<ResourceFightLog> fightLog;
    platform::NodeRef tranResources;
    platform::NodeRef tranSelfTip;

    void setResponse(std::shared_ptr<messages::MiningMainResponse> value) override;
    void setMResponse(std::shared_ptr<messages::MiningResponse> value) override;
    void setLogResponse(std::shared_ptr<messages::MiningLogsResponse> value) override;
    void setMineDetail(manager::SceneViewer* detail) override;
    const std::shared_ptr<messages::MiningMainResponse>& Response() const { return response; }
    const std::vector<platform::ComponentRef<manager::UIButtonEventScript>>& Buttons() const { return bResources; }
    bool LoopExecute() const { return loopExecute; }

    void OnSelection(int n);
    void OnFunction(int keyEvent);
    void OnResetSendMsg();

    // The clock of t seconds into the label: green at 0, red otherwise.
    static void GetCdTime(std::int32_t t, int colorType, platform::ui::Label* label);

    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr& items) override;
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    manager::targets::IMineDetailViewer* detail() const;
    void SetCdTime(std::int32_t cdId, std::int32_t cdTime, std::uint8_t cdType);
    void ClearCd();
    void scrollHelp();

    std::vector<platform::ComponentRef<manager::UIButtonEventScript>> bResources;
    std::shared_ptr<messages::MiningMainResponse> response;
    platform::ComponentRef<manager::SceneViewer> MineDetail;
    bool loopExecute = false;
    bool propertyRegistered = false;
};

}  // namespace com::varn::generals
