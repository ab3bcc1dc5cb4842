#pragma once
// The dungeon map's generals list: a map's enemy generals as three checkpoints, each with a
// progress slider over its generals, a k/n state and a fight marker on the checkpoint whose
// general is next. A tap attacks the checkpoint's current general, or opens the event game the
// map's point table gives that general. The dungeon map screen (screens::kDungeonMap) hosts it
// and passes on the won generals and the changed ones the server sends.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class DungeonGeneralListResponse;
class DungeonGeneralModelResponse;
class DungeonGeneralResponse;
}  // namespace com::varn::messages

namespace com::varn::scene::dungeonMap {
struct PointGeneralItem;
}

namespace com::varn::pve {

namespace msg = com::varn::messages;
using PointRow = com::varn::scene::dungeonMap::PointGeneralItem;

class FightGeneralList;

// One checkpoint: its generals, the slider over them and the beaten stamp.
class FightGeneralItem : public platform::Component {
    TK_MESSAGES(FightGeneralItem, platform::Component) {
        t.on("OnFight", &FightGeneralItem::OnFight);
        t.on("UpAutoFight", &FightGeneralItem::UpAutoFight);
    }

public:
    static constexpr double kStepPeriod = 0.01;
    static constexpr float kStep = 0.01f;
    static constexpr double kLockTime = 3.0;
    static constexpr int kEventUsed = 999;

    // Template fields.
    platform::ComponentRef<platform::ui::Slider> sliderGneral;
    platform::ComponentRef<platform::ui::Label> LabelDungeonState;
    platform::NodeRef spritePo;
    platform::NodeRef objSaoDang;
    platform::ComponentRef<platform::ui::Texture> textureBackground;
    platform::NodeRef spriteTaskTarget;
    bool isBossPoint = false;

    FightGeneralList* mFight = nullptr;
    std::optional<std::vector<std::int32_t>> PointEvent;

    void setModeList(std::vector<std::shared_ptr<msg::DungeonGeneralResponse>> list);
    const std::vector<std::shared_ptr<msg::DungeonGeneralResponse>>& ModeList() const { return m_modeList; }
    void setSliderValue(float v);
    float SliderValue() const { return m_sliderValue; }
    bool IsCurrentGeneral() const;
    bool UpdateDungeon(std::int32_t generalId);
    bool UpdateDungeon(const std::shared_ptr<msg::DungeonGeneralModelResponse>& model);
    void Init();
    void LockPoint();
    void SetBackgroundColor(const std::string& imageId, bool isLock);
    void setPointBackgroundName(const std::string& name);
    void OnFight();
    void UpAutoFight();

    bool isLock() const { return m_isLock; }
    bool IsSliderMove() const { return m_isSliderMove; }
    int fightNum() const { return m_fightNum; }

private:
    void UpdateSliderValue();
    void attack(std::size_t index);
    void sendFight(std::int32_t generalId);
    std::string stateText() const;

    std::vector<std::shared_ptr<msg::DungeonGeneralResponse>> m_modeList;
    float m_sliderValue = 0;
    bool m_isSliderMove = false;
    float m_updateValue = kStep;
    int m_updateCount = 0;
    int m_maxCount = 0;
    int m_fightNum = 0;
    bool m_isLock = true;
    std::string m_pointBackgroundName = "1050";
    std::string m_oldPointBackgroundName;
};

class FightGeneralList : public platform::Component {
    TK_MESSAGES(FightGeneralList, platform::Component) {}

public:
    static constexpr double kShowFirst = 0.1;
    static constexpr double kShowStep = 0.1;

    // Template fields.
    std::vector<platform::ComponentRef<FightGeneralItem>> GItems;
    platform::NodeRef buttonGo;
    platform::ComponentRef<platform::ui::Label> labelLockTip;

    std::shared_ptr<PointRow> GeneralEventItem;
    std::int32_t TaskTargetId = 0;

    // The bounds of the three checkpoints for n generals: the first gets n / 3, the second
    // n / 3 + (n mod 3) / 2, the third the rest.
    static std::vector<std::size_t> Split(std::size_t n);

    void setGeneralListResponse(std::shared_ptr<msg::DungeonGeneralListResponse> list);
    void setPointModeResponse(std::shared_ptr<msg::DungeonGeneralModelResponse> model);
    void SetDungeonGeneralIsSucc(std::int32_t generalId);
    void LockPoint(const std::string& tipInfo, bool isOpen, std::shared_ptr<PointRow> pgi);
    void UpdateGeneralFightTip();
    void CloseFightTip();

    const std::shared_ptr<msg::DungeonGeneralListResponse>& generalList() const { return m_generalList; }
    int shownCount() const { return m_count; }

private:
    void showNext();

    std::shared_ptr<msg::DungeonGeneralListResponse> m_generalList;
    int m_count = 0;
    double m_updateTime = 0;
};

// The dungeon map screen, as far as its generals list needs it: it passes the won generals
// and the changed ones to the list, at once on top, else when it comes back to the top.
class DungeonMapViewScript : public manager::SceneViewer,
                             public manager::targets::IDungeonMapView {
    TK_MESSAGES(DungeonMapViewScript, manager::SceneViewer) {}

public:
    platform::ComponentRef<FightGeneralList> mFightGeneralList;
    platform::NodeRef buttonJunLing;

    static DungeonMapViewScript* Instance;
    static bool Exit() { return Instance != nullptr; }

    void SetDungeonGeneralIsSucc(std::int32_t generalId) override;
    void setPointModeResponse(std::shared_ptr<msg::DungeonGeneralModelResponse> response) override;
    void OnForceground(bool topViewerIsfullScreen) override;

protected:
    void _OnAwake() override;
    void _OnDestroy() override;

private:
    bool onTop() const;
    std::vector<std::int32_t> m_wonWaiting;
    std::vector<std::shared_ptr<msg::DungeonGeneralModelResponse>> m_modelsWaiting;
};

}  // namespace com::varn::pve
