#pragma once
// The live lane battle between two groups (screens::kGvgSceneView): three lanes of 50 cells.
// The server runs the fight; the screen asks for the state when it opens, sends the player's
// deployments (a soldier on the deployment column, a skill on a cell) and draws what the server
// reports: units appearing, moving, attacking and going, skill effects, hit-point changes with
// floating numbers, buff effects and both groups' points. A viewer of the defending group sees
// every column mirrored, so that every player deploys on the seventh column from the left.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PvpTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/tween/Tweens.h"

namespace com::varn::messages {
class GVGActionResponse;
class GVGFightResponse;
class GVGHarmTargetResponse;
class GVGObjectResponse;
}  // namespace com::varn::messages

namespace com::varn::pvp::gvg {

class GvgSceneView;

// One cell of the grid.
class GvgCellItem : public platform::Component {
    TK_MESSAGES(GvgCellItem, platform::Component) {
        t.on("OnSelectCell", &GvgCellItem::OnSelectCell);
    }

public:
    static constexpr float kShineAlpha = 0.28f;
    static constexpr float kShineTime = 0.3f;
    static constexpr float kDeploymentAlpha = 0.3f;

    // Template fields.
    int cellIndex = 0;
    int cellX = 0;
    int cellY = 0;
    platform::ComponentRef<platform::ui::Sprite> spriteShadow;

    GvgSceneView* ParentView() const;
    void OnSelectCell();
    void StartShine();
    void StopShine();
    bool isDeploymentCell() const;

private:
    mutable platform::ComponentRef<GvgSceneView> m_parent;
};

// One unit on the grid.
class GvgPlayer : public platform::Component {
    TK_MESSAGES(GvgPlayer, platform::Component) {
        t.on("DestroyDamageHp", &GvgPlayer::DestroyDamageHp);
    }

public:
    enum class GPAction : std::uint8_t { Run = 1, Attack = 2 };
    static constexpr float kFrameTime = 0.2f;
    static constexpr int kBufferTemplates = 30000;
    static constexpr const char* kFrameTimer = "NextFrame";

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> sprites;
    platform::ComponentRef<platform::ui::Slider> sliderHp;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelDamageHp;
    float mActionDuration = kFrameTime;

    int hp = 0, maxHp = 0;

    const std::shared_ptr<messages::GVGObjectResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::GVGObjectResponse> value);
    void Init();
    void setHarm(const messages::GVGHarmTargetResponse& harm);
    GPAction Action() const { return mAction; }
    void setAction(GPAction action);
    void startAction();
    void createDamageHp(int damageHp);
    void DestroyDamageHp(platform::tween::Tweener* tweener);
    platform::Node* bufferObject() const { return m_buffer.get(); }
    // The frame shown now, "01" on.
    const std::string& currentFrame() const;

private:
    void nextFrame();

    std::shared_ptr<messages::GVGObjectResponse> response;
    GPAction mAction = GPAction::Run;
    std::vector<std::string> mActionSprites;
    std::size_t mActionSpriteIndex = 0;
    bool isLoop = true;
    platform::NodeRef m_buffer;
};

// The soldier button with its cool-down.
class GvgSoilder : public platform::Component {
    TK_MESSAGES(GvgSoilder, platform::Component) {
        t.on("OnSelectSoliderToFight", &GvgSoilder::OnSelectSoliderToFight);
        t.on("OnChangeSolider", &GvgSoilder::OnChangeSolider);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon, spriteShadow;
    int iconId = 0;
    float CdDuration = 8;

    float cd = 0;
    void StartCd();
    void OnSelectSoliderToFight();
    void OnChangeSolider();

protected:
    void start() override;

private:
    void tick();
};

// One entry of the soldier-kind list.
class GvgSoliderItem : public platform::Component {
    TK_MESSAGES(GvgSoliderItem, platform::Component) {
        t.on("OnSelectSolider", &GvgSoliderItem::OnSelectSolider);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    int iconId = 0;
    int soliderType = 0;

    void OnSelectSolider();

protected:
    void start() override;
};

// One skill button with its cool-down.
class GvgSkillItem : public platform::Component {
    TK_MESSAGES(GvgSkillItem, platform::Component) {
        t.on("OnSelecSkill", &GvgSkillItem::OnSelecSkill);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon, spriteShadow;
    platform::ComponentRef<platform::ui::Label> labelCost;
    int skillId = 0;
    float skillCdDuration = 1.5f;

    float cd = 0;
    void StartCd();
    // Ignored while the button cools down.
    void OnSelecSkill();

private:
    void tick();
};

class GvgSceneView : public manager::SceneViewer, public manager::targets::IGvgSceneView {
    TK_MESSAGES(GvgSceneView, manager::SceneViewer) {
        t.on("OnSetAutoClearSkillCD", &GvgSceneView::OnSetAutoClearSkillCD);
    }

public:
    static constexpr std::uint8_t kOpen = 0, kDeploy = 1, kSkill = 2;
    static constexpr std::uint8_t kSelectNone = 0, kSelectSoldier = 1, kSelectSkill = 2;
    static constexpr std::uint8_t kMove = 2, kAttack = 5, kCast = 6;

    // Template fields.
    std::vector<platform::ComponentRef<GvgSkillItem>> skills;
    platform::ComponentRef<GvgSoilder> currentSolider;
    platform::ComponentRef<platform::ui::Sprite> spriteSoliderIcon;
    platform::NodeRef parentSoliderList;
    std::vector<platform::ComponentRef<GvgCellItem>> cells;
    platform::ComponentRef<platform::ui::Label> labelAttackGroupName, labelDefendGroupName;
    platform::ComponentRef<platform::ui::Slider> sliderAttackerScore, sliderDefenderScore;
    platform::ComponentRef<platform::ui::Label> labelAttackerScore, labelDefenderScore;
    std::vector<std::string> prefabAttacker, prefabDefender;

    // The deployment column and the cells a skill may aim at, as indexes into `cells`.
    static const std::vector<int>& deploymentCells();
    static const std::vector<int>& skillCells();

    void setObjectResponse(std::shared_ptr<messages::GVGObjectResponse> value) override;
    void setFightResponse(std::shared_ptr<messages::GVGFightResponse> value) override;
    void setActionResponse(std::shared_ptr<messages::GVGActionResponse> value) override;
    void OnBack() override;

    void OnSelectCell(int cellX, int cellY);
    void OnChangeSolider();
    void OnSelectSolider(int id, int soliderType);
    void OnSelectSoliderToFight();
    void OnSelecSkill(int skillId);
    void OnSetAutoClearSkillCD(bool isChecked) { mIsAutoClearSkillCd = isChecked; }
    bool IsAutoClearSkillCd() const { return mIsAutoClearSkillCd; }

    bool isDefender() const { return m_isDefender; }
    std::uint8_t cellSelectType() const { return m_cellSelectType; }
    std::uint8_t defaultSoliderType() const { return m_defaultSoliderType; }
    int attackerScore() const { return m_attackerScore; }
    int defenderScore() const { return m_defenderScore; }
    const std::vector<platform::ComponentRef<GvgPlayer>>& players() const { return m_players; }
    GvgPlayer* findPlayer(std::int32_t objectId) const;
    const std::shared_ptr<messages::GVGFightResponse>& fightResponse() const { return mFightResponse; }

protected:
    void _OnStart() override;

private:
    void applyObject(const std::shared_ptr<messages::GVGObjectResponse>& record);
    void applyAction(const messages::GVGActionResponse& action);
    void showSkillEffect(int skillId, int cellX, int cellY);
    void redrawScore();
    // The cell of a column and row, or null outside the grid; cellOrFirst falls back to cell 0.
    GvgCellItem* cellAt(int cellX, int cellY) const;
    GvgCellItem* cellOrFirst(int cellX, int cellY) const;
    void place(GvgPlayer& unit, int cellX, int cellY) const;
    void highlight(const std::vector<int>& indexes);
    void stopHighlight();

    std::shared_ptr<messages::GVGFightResponse> mFightResponse;
    int defaultsoliderIconId = 0;
    std::uint8_t m_defaultSoliderType = 0;
    std::uint8_t m_cellSelectType = kSelectNone;
    int useSkillId = 0;
    int m_attackerScore = 0, m_defenderScore = 0;
    std::vector<platform::ComponentRef<GvgPlayer>> m_players;
    bool m_isDefender = false;
    std::vector<int> cacheCellIndexes;
    bool mIsAutoClearSkillCd = false;
};

}  // namespace com::varn::pvp::gvg
