#pragma once
// The military strategies: the strategies screen (screens::kStrategyViewScript) with one tab per
// series and up to two strategy panels of the chosen series, the player's knowledge points,
// levelling up and the way to the amount picker that turns gold or stamina into knowledge; the
// detail popup (screens::kStrategyDetailScript) with what the next level brings; the help screen
// (screens::kStrategyHelpViewScript) listing the texts of the "Strategy" table.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "platform/core/Handle.h"
#include "protocol/OrderedMap.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class PlayerStrategyResponse;
class PlayerStrategyListResponse;
}  // namespace com::varn::messages

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::generals {

using StrategyPtr = std::shared_ptr<com::varn::messages::PlayerStrategyResponse>;
using StrategyListPtr = std::shared_ptr<com::varn::messages::PlayerStrategyListResponse>;
using AttributeMap = protocol::OrderedMap<std::uint8_t, std::int32_t>;

// "克制达成，" and each entry as its attribute's name, "+" for a value above 0 and the value,
// each followed by "," when the map holds more than one entry.
std::string restraintText(const AttributeMap& map);

// One strategy panel: icon, name, effect, restraint bonus, level, the icons and names of the
// first two restrained groups, and the level-up and detail buttons.
class StrategyInfoScript : public platform::Component {
    TK_MESSAGES(StrategyInfoScript, platform::Component) {
        t.on("OnLevelUp", &StrategyInfoScript::OnLevelUp);
        t.on("OnStrategyDetail", &StrategyInfoScript::OnStrategyDetail);
    }

public:
    static constexpr std::int32_t kNotifyBase = 60216000;
    static constexpr std::uint8_t kLevelUp = 1;
    static constexpr const char* kTooFewPoints = "知识点不够，无法升级";

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon, spriteIconK1, spriteIconK2;
    platform::ComponentRef<platform::ui::Label> labelNameK1, labelNameK2;  // optional
    platform::ComponentRef<platform::ui::Label> labelName, labelAttributeInfo;
    platform::ComponentRef<platform::ui::Label> labelLv, labelSubjoin;     // optional
    bool IsDungeonList = true;  // the detail button opens the strategies screen
    platform::NodeRef objUpLv;  // optional

    const StrategyPtr& Response() const { return response; }
    void setResponse(StrategyPtr value);

    void OnLevelUp();
    void OnStrategyDetail();

private:
    void draw();
    StrategyPtr response;
};

class StrategyViewScript : public com::varn::manager::SceneViewer,
                           public com::varn::manager::targets::IStrategyViewScript,
                           public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(StrategyViewScript, com::varn::manager::SceneViewer) {
        t.on("OnSelectionStrategy", &StrategyViewScript::OnSelectionStrategy);
        t.on("OnUpdateStrategy", &StrategyViewScript::OnUpdateStrategy);
        t.on("OnSpurt", &StrategyViewScript::OnSpurt);
        t.on("OnStrategyHelp", &StrategyViewScript::OnStrategyHelp);
    }

public:
    static constexpr std::size_t kSeries = 4;
    static constexpr const char* kNoStrategy = "尚未学会军策";
    static constexpr const char* kNoToken = "体力不足，无法兑换";
    static constexpr const char* kNoGold = "元宝不足，无法兑换";
    static constexpr const char* kFinish = "OnUpdateStrategy";
    static inline const std::array<std::string, kSeries + 1> names{"战\n阵\n系", "计\n谋\n系", "外\n交\n系",
                                                                   "幻\n术\n系", ""};
    // The chosen series; it outlives the screen, so the screen reopens on it.
    static inline std::uint8_t StrategyType = 0;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTechnique;
    std::vector<platform::ComponentRef<platform::tween::TweenPosition>> tStrategys;
    platform::ComponentRef<platform::tween::TweenPosition> tStrategy;
    std::vector<platform::ComponentRef<StrategyInfoScript>> stragtes;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelStrategyTypeName;
    std::int32_t strategyFrameValue = 0;

    std::int64_t gold = 0, token = 0;

    // IStrategyViewScript.
    void UpdatePlayerStrategyList(StrategyListPtr response, bool isFirst) override;
    void AddPlayerStrategy(StrategyPtr ps) override;

    void OnSelectionStrategy(int index);
    // The panel tween's end: the panels of the chosen series are redrawn and slide back in.
    void OnUpdateStrategy();
    void UpdateStrategy();
    void SetTweenState(bool state);
    // Key 1 exchanges gold, key 2 stamina, through the amount picker.
    void OnSpurt(int index);
    void OnStrategyHelp();

    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _OnDisable() override;
};

// Popup screens::kStrategyDetailScript: the strategy's level, its next level's cost and effects.
class StrategyDetailScript : public com::varn::manager::SceneViewer {
    TK_MESSAGES(StrategyDetailScript, com::varn::manager::SceneViewer) {}

public:
    static constexpr int kNoUpgradeTextId = 50021;

    platform::ComponentRef<platform::ui::Label> labelName, labelLv, labelAttribute, labelInfo, labelXiaoHao,
        labelLvInfo;

    void setResponse(const StrategyPtr& ps);
};

// One help row: its title, a line of its text and the button that shows the whole text.
class StrategyItem : public platform::Component {
    TK_MESSAGES(StrategyItem, platform::Component) { t.on("OnClickDetails", &StrategyItem::OnClickDetails); }

public:
    platform::NodeRef mBtnDetails;
    platform::ComponentRef<platform::ui::Label> mLblTitle, mLblContent;

    void Init(const std::string& title, const std::string& content);
    void OnClickDetails();
    const std::string& content() const { return m_content; }

private:
    std::string m_content;
};

class StrategyHelpViewScript : public com::varn::manager::SceneViewer {
    TK_MESSAGES(StrategyHelpViewScript, com::varn::manager::SceneViewer) {
        t.on("ShowList", &StrategyHelpViewScript::ShowList);
    }

public:
    static StrategyHelpViewScript* Instance() { return s_instance.get(); }
    static bool Exit() { return s_instance.get() != nullptr; }

    platform::ComponentRef<platform::ui::Label> mLblContent;
    platform::NodeRef mStrategyList, mStrategyContent, mPreStrategyItem, mBtnList;
    platform::ComponentRef<platform::ui::Grid> mGrid;
    platform::ComponentRef<platform::ui::ScrollView> mDragPanel, mDragPanel2;

    void ShowContent(const std::string& content);
    void ShowList();
    const std::vector<platform::ComponentRef<StrategyItem>>& rows() const { return m_rows; }

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    static inline platform::ComponentRef<StrategyHelpViewScript> s_instance;
    std::vector<platform::ComponentRef<StrategyItem>> m_rows;
};

void registerStrategyClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::generals
