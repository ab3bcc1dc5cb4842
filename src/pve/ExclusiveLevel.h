#pragma once
// The exclusive levels: a chain of single door fights the server runs, ten levels to a
// chapter. The map screen (screens::kExclusiveLevel) shows the chapter's route of ten points
// with the cleared ones stamped and the next one open; the door screen
// (screens::kExclusiveLevelSelect) flies in from the tapped point, sends the chosen door and
// its fight, and asks for the map again when the fight's result closes. A sweep's rewards
// float over their levels' points one after another. Every state is the server's answer to a
// doors request; the client only asks and shows.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ResourceResponse;
}

namespace com::varn::pve {

namespace msg = com::varn::messages;

// One reward floating over a swept level: its icon and "name  +amount".
class ExclusiveLevelRewardItem : public platform::Component {
    TK_MESSAGES(ExclusiveLevelRewardItem, platform::Component) {}

public:
    platform::ComponentRef<platform::ui::Sprite> sprIcon;
    platform::ComponentRef<platform::ui::Texture> TexIcon;  // inside its frame object
    platform::ComponentRef<platform::ui::Texture> TexFrag;
    platform::ComponentRef<platform::ui::Label> lblreward;

    // The default name and sprite of a reward type; empty outside the table.
    static std::string DefaultName(int type);
    static std::string DefaultSprite(int type);

    void setResponse(std::shared_ptr<msg::ResourceResponse> reward);
    void SetReward(platform::ui::Sprite* sprite, const std::string& icon, platform::ui::Label* label,
                   const std::string& name, const std::string& num);
};

// Marks a level point in the route templates.
class ExclusiveLevelPointItem : public platform::Component {
    TK_MESSAGES(ExclusiveLevelPointItem, platform::Component) {}
};

// A chapter's route: ten points, the lines between them and the current-point marker.
class ExclusiveLevelRouteItem : public platform::Component {
    TK_MESSAGES(ExclusiveLevelRouteItem, platform::Component) {
        t.on("OnLevelGate", &ExclusiveLevelRouteItem::OnLevelGate);
        t.on("OnAllCleared", &ExclusiveLevelRouteItem::OnAllCleared);
    }

public:
    static constexpr double kRewardStep = 0.5;
    static constexpr float kRewardRise = 0.5f;
    static constexpr double kRewardLife = 0.6;
    static constexpr const char* kStampName = "Stamp";

    // Template fields.
    std::string mRewardItemPre;
    std::vector<platform::NodeRef> mRouteLines;
    std::vector<platform::NodeRef> mPoints;  // each: a click area, its first child the stamp
    platform::NodeRef mObjXX;                // the current-point marker
    float mopupTime = 1.0f;

    void setResponse(std::shared_ptr<msg::DoorsMapResponse> value);
    void setDsResponse(std::shared_ptr<msg::DoorsSweepResponse> value);
    void Init(int currentPoint);
    void InitFinal();
    void InitMopup();
    void StartMopup();
    void ChangeRouteLine(platform::Node* line, bool show);

    void OnLevelGate();
    void OnAllCleared();

    bool isMopup() const { return m_isMopup; }
    int currentPoint() const { return m_currentPoint; }

    // The point of a level: (level - 1) mod 10, always 0..9.
    static int PointOf(std::int32_t level);

private:
    void addStamp(platform::Node& point);
    void setClickable(platform::Node& point, bool on);
    void attachHandler(platform::Node& point, const char* handler);
    void mopupLevel();
    void mopupReward();

    std::shared_ptr<msg::DoorsMapResponse> m_response;
    std::shared_ptr<msg::DoorsSweepResponse> m_sweep;
    int m_currentPoint = 0;
    bool m_isMopup = false;
    // The sweep under way: levels in ascending order, the level and reward being shown.
    std::vector<std::pair<std::int32_t, std::vector<std::shared_ptr<msg::ResourceResponse>>>> m_sweepLevels;
    std::size_t m_sweepLevel = 0;
    std::size_t m_sweepReward = 0;
};

class ExclusiveLevel : public manager::SceneViewer,
                       public manager::targets::IExclusiveLevel,
                       public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(ExclusiveLevel, manager::SceneViewer) {
        t.on("SendRequest", &ExclusiveLevel::SendRequest);
    }

public:
    // Template fields.
    std::vector<std::string> mlevelroutes;  // route templates by route number - 1
    platform::NodeRef mAnchor;
    platform::ComponentRef<platform::ui::Label> mLblCurrentLevel;
    platform::ComponentRef<platform::ui::Label> mLblCurrentToken;
    platform::NodeRef mBtnReset;
    platform::NodeRef mBtnSaoDang;

    static ExclusiveLevel* Instance;
    static bool Exit() { return Instance != nullptr; }

    void setResponse(std::shared_ptr<msg::DoorsMapResponse> value) override;
    void setDsResponse(std::shared_ptr<msg::DoorsSweepResponse> value) override;
    void SendRequest(int id);
    void SetBtnAble(bool visible);
    void ChangeChapter(int chapter);
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;

    const std::shared_ptr<msg::DoorsMapResponse>& response() const { return m_response; }
    ExclusiveLevelRouteItem* currentRoute() const { return m_currentRoute.get(); }

protected:
    void _OnAwake() override;
    void _OnEable() override;
    void _OnDisable() override;
    void _OnDestroy() override;

private:
    void closeByEvent();

    std::shared_ptr<msg::DoorsMapResponse> m_response;
    platform::ComponentRef<ExclusiveLevelRouteItem> m_currentRoute;
    std::vector<std::pair<std::string, int>> m_eventIds;  // the close events subscribed
    bool m_observing = false;
};

// A door of the door screen; its number is set in the template.
class ExclusiveLevelSelectItem : public platform::Component {
    TK_MESSAGES(ExclusiveLevelSelectItem, platform::Component) {
        t.on("SendToFightRequest", &ExclusiveLevelSelectItem::SendToFightRequest);
    }

public:
    static constexpr double kReenable = 10.0;

    std::int32_t mSelectId = 0;
    platform::ComponentRef<platform::ui::Sprite> mSprResult;

    void SendToFightRequest();
    void SetResult(int imageType);
    void ResetBtnAble();
    void setClickable(bool on);
};

class ExclusiveLevelSelect : public manager::SceneViewer, public manager::targets::IExclusiveLevelSelect {
    TK_MESSAGES(ExclusiveLevelSelect, manager::SceneViewer) {}

public:
    static constexpr double kFightDelay = 0.5;

    // Template fields.
    platform::NodeRef uiRoot;  // flies in: a scale tween and a position tween
    platform::ComponentRef<platform::ui::Label> mCurrenLevel;
    std::vector<platform::ComponentRef<ExclusiveLevelSelectItem>> selectItems;

    std::int32_t CurrentSelectId = 0;

    static ExclusiveLevelSelect* Instance;

    void Init(std::int32_t level, platform::Node* point);
    void setResponse(std::shared_ptr<msg::DoorsMonsterResponse> value) override;
    void SetAllItemDisable();
    void SendToFight();
    static void SendToRefresh();

    const std::shared_ptr<msg::DoorsMonsterResponse>& response() const { return m_response; }

protected:
    void _OnAwake() override;
    void _OnDestroy() override;

private:
    std::shared_ptr<msg::DoorsMonsterResponse> m_response;
};

}  // namespace com::varn::pve
