#pragma once
// The dice game (screens::kTouZiViewScript): six dice thrown on the table, the dice that do not
// show the top face thrown again (free a few times, then for gold), and the award their faces
// earn taken. The server throws the dice and decides the awards and prices; the screen only
// animates the throw and shows the faces the server sent. Where the dice land on the table is
// the client's own choice, drawn from the shared random source (Utils::GetRand).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ResourceResponse;
}

namespace com::varn::commerce {

namespace msg = com::varn::messages;

class TouZiViewScript;

// One die: it bounces across the table until the answer came and its speed fell low enough,
// then lands on a free slot; on a re-throw it spins in place for at least two seconds.
class TouZiItwmScript : public platform::Component {
    TK_MESSAGES(TouZiItwmScript, platform::Component) {}

    static constexpr int kStartSpeed = 1400;
    static constexpr int kSpeedStep = 100;
    // The die lands at the first bounce end after the answer at this speed or lower.
    static constexpr int kLandingSpeed = 600;
    // Without an answer the die keeps bouncing at this speed instead of slowing to a stop.
    static constexpr int kMinSpeed = kLandingSpeed;
    static constexpr float kBounceRadius = 160;
    static constexpr float kDepth = -2;
    // How long each face shows while the face animation runs.
    static constexpr float kFaceSeconds = 0.08f;
    static constexpr float kMinSegmentSeconds = 0.02f;

    platform::ComponentRef<platform::ui::Sprite> sprite;
    platform::ComponentRef<TouZiViewScript> mParnt;
    int count = -1;  // -1 idle, 0 moving
    float maxTime = 2;
    double lastTime = 0;
    int sped = kStartSpeed;
    std::uint8_t TIndex = 0;
    int roll = 5;
    platform::Vec3 vP{};
    int oldDirection = 0;
    bool EndMove = false;

    bool IsSpriteAnimation() const { return isSpriteAnimatio; }
    void setIsSpriteAnimation(bool on);
    const std::string& TouZiSpriteName() const { return touZiSpriteName; }
    void setTouZiSpriteName(const std::string& name);
    bool IsUpdate() const { return isUpdate; }
    void setIsUpdate(bool spinning);

    void StartTouZiMove();
    void AddTweenMove(bool last, platform::Vec3 target);
    platform::Vec3 getUnlockTexturePosition(float distance, int direction) const;
    void EndRemove();
    void EndRemoveLast();
    void EndSpriteAni();
    // Stops every flight and spin at once (a throw the server never answered).
    void halt();

    // The speeds of the segments flown so far, the first one included.
    const std::vector<int>& speeds() const { return m_speeds; }

protected:
    void update() override;

private:
    bool isSpriteAnimatio = false;
    bool isUpdate = false;
    std::string touZiSpriteName;
    double m_faceClock = 0;
    std::size_t m_face = 0;
    std::vector<int> m_speeds;
};

class TouZiViewScript : public manager::SceneViewer,
                        public manager::targets::ITouZiViewScript,
                        public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(TouZiViewScript, manager::SceneViewer) {
        t.on("OnPressTouZi", &TouZiViewScript::OnPressTouZi);
        t.on("SendUpdateShiLian", &TouZiViewScript::SendUpdateShiLian);
    }

    static constexpr int kPaidRethrowText = 10501;
    static constexpr int kNoFreeRethrowText = 10502;
    static constexpr int kNoGoldText = 50005;
    static constexpr int kTopFace = 5;
    static constexpr std::size_t kSlots = 6;
    // A throw or re-throw the server has not answered with faces by then is given up.
    static constexpr float kAnswerTimeout = 10;
    // Four landing layouts of six slots each, x then y per slot.
    static constexpr std::array<std::array<int, 12>, 4> tPoints{{
        {-122, 44, -30, -10, 60, 29, 149, -36, -124, -62, 63, -95},
        {-128, -27, -30, -10, 81, -7, 83, -99, -35, -107, 9, 83},
        {-128, -27, -30, -10, 81, -7, 15, -96, 134, 74, 9, 83},
        {-27, 85, -30, -10, 83, 38, -23, -110, -124, -62, 63, -54},
    }};

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelGaiCiShu;
    platform::ComponentRef<platform::ui::Label> labelJiangLi1;
    platform::ComponentRef<platform::ui::Label> labelJiangLi2;
    platform::ComponentRef<platform::ui::Label> labelTouCiShu;
    platform::ComponentRef<platform::ui::Label> labelButtonGaiMing;
    platform::ComponentRef<manager::UIButtonEventScript> buttonUpdate;
    platform::ComponentRef<manager::UIButtonEventScript> buttonGetAward;
    platform::NodeRef transTouZi;

    std::vector<platform::ComponentRef<TouZiItwmScript>> sirpteTz;
    std::vector<platform::Vec3> tZPoints;
    bool isStartTouZi = false;
    bool isUpdateTouZi = false;
    bool isInit = false;
    int tM = 0, maxTm = 0, tU = 0, maxTU = 0;
    std::vector<int> MPs{0, 1, 2, 3, 4, 5};
    int touPointIndex = 0;

    const std::shared_ptr<msg::RollDiceResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::RollDiceResponse> answer) override;
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;
    // The buttons: 1 take the award, 2 throw again, 3 throw.
    void OnPressTouZi(int keyEvent);
    // The dice area pressed (down) and released.
    void OnPressArea(bool down);
    void SendUpdateShiLian();
    void StartTouZiAni();
    void StartUpdateTouZi();
    void StopTouZiAni();
    void GetTouZiValue(TouZiItwmScript& die);
    platform::Vec3 getEndLastMovePoint();
    void SetAwardInfo();

    // One award line: the resource's name with "+", or the item's, and the amount.
    static std::string awardLine(const msg::ResourceResponse& award);

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    bool canThrow() const;
    bool hasPendingFaces() const;
    bool canRethrow() const;
    std::int64_t property(com::varn::data::cache::Property p) const;
    void throwDice();
    void takeAward();
    void giveUp();
    void showFace(TouZiItwmScript& die, int value);
    void setButton(manager::UIButtonEventScript* button, bool on);

    std::shared_ptr<msg::RollDiceResponse> response;
    bool m_registered = false;
};

}  // namespace com::varn::commerce
