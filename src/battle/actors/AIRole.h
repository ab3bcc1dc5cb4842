#pragma once
// A role: one animated figure. The role object carries the host and one component per
// concern; its child, the model object, carries the animation, the skin and the anchors.
// Every part of the actors reaches a role's parts through its host, which finds (and for
// most parts creates) a component on first use.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "battle/actors/AIInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/world/Animation.h"
#include "platform/tween/Waypoints.h"
#include "platform/world/Renderer3D.h"
#include "protocol/battle/MotionSkill.h"
#include "protocol/battle/RoleTemplate.h"
#include "protocol/battle/UnitCopy.h"

namespace com::oru::ai {

using com::oru::message::BehaviorState;
using RolePtr = std::shared_ptr<com::oru::message::Role>;
using RoleMotionPtr = std::shared_ptr<com::oru::message::RoleMotion>;

class AIHost;
class AIOrder;
class AIModel;
class AIAnchor;
class AIModelSkin;
class AIAudio;
class AIData;
class AITeam;
class AIGrid;
class AIAttribute;
class AIBufferContainer;
class AISkillLiteLanucher;

class AIFunc : public platform::Component {
    TK_MESSAGES(AIFunc, platform::Component) {}

    // The host of this component's object, added there when there is none.
    AIHost* _Host();
    void _Host(AIHost* host);

private:
    platform::ComponentRef<AIHost> _host;
};

class AIHost : public platform::Component {
    TK_MESSAGES(AIHost, platform::Component) {}

    AIModel* _Model();
    AIAnchor* _Anchor();
    void _Anchor(AIAnchor* anchor);
    AIModelSkin* _Skin();
    AIAudio* _Audio();
    AIData* _Data();
    AITeam* _Team();
    AIGrid* _Grid();
    AIAttribute* _Attribute();
    AIOrder* _Order();
    platform::tween::WaypointMover* _MoveHandler();
    AIBufferContainer* _BufferContainer();
    AISkillLiteLanucher* _Lanucher();

    // The model object (the object of the model's animation component), or null.
    platform::Node* modelObject();

private:
    template <class T>
    T* cached(platform::ComponentRef<T>& cache, platform::Node* on, bool create);

    platform::ComponentRef<AIModel> _model;
    platform::ComponentRef<AIAnchor> _anchor;
    platform::ComponentRef<AIModelSkin> _skin;
    platform::ComponentRef<AIAudio> _audio;
    platform::ComponentRef<AIData> _data;
    platform::ComponentRef<AITeam> _team;
    platform::ComponentRef<AIGrid> _grid;
    platform::ComponentRef<AIAttribute> _attribute;
    platform::ComponentRef<AIOrder> _order;
    platform::ComponentRef<platform::tween::WaypointMover> _move;
    platform::ComponentRef<AIBufferContainer> _bufferContainer;
    platform::ComponentRef<AISkillLiteLanucher> _lanucher;
};

class AIData : public AIFunc {
    TK_MESSAGES(AIData, AIFunc) {}

    static constexpr int ReduceMaxParticles = 5;

    int MaxHp = 0;
    int Hp = 0;
    int CurrentHp = 0;
    int DamageHp = 0;
    int RealDamageHp = 0;
    bool NeedCache = false;
    std::shared_ptr<com::oru::message::FightFriendDataResponseL> _Response;
    bool isReinforce = false;
    bool isEnemyLeader = false;
    bool isNeedReduceResource = false;
    int InstanceId = 0;
    int ConfigId = 0;
    std::uint8_t TextureIndex = 0;
    int ModelId = 0;
    bool IsFalling = false;
    std::map<BehaviorState, std::vector<int32_t>> behaviorMotionDict;
    float deathMotionDuration = 1.0f;

    const RolePtr& _Data() const { return _data; }
    // Stores the template and applies it: walking moves at the run speed, and the motion
    // index is built. A failure is logged; the role keeps the template.
    void _Data(RolePtr data);

    const std::shared_ptr<com::oru::message::RoleBaseAttribute>& BaseAttribute() const { return _baseAttribute; }
    void BaseAttribute(std::shared_ptr<com::oru::message::RoleBaseAttribute> attribute);
    AIRoleUIListener* UIListener() const { return _listener; }
    void UIListener(AIRoleUIListener* listener);

    void setChangeHp(int changeValue, std::uint8_t damageType, std::uint8_t defenseType, int defenseValue,
                     bool isLastHarm);
    void Dander(int value);
    void ChangeSkillDander(int value);
    void UpdateDefense(std::uint8_t defenseType, int defenseValue, std::uint8_t damageType);

    bool IsDead() const { return _isDead; }
    void IsDead(bool dead);

    std::string RoleName() const;
    void RoleName(std::string name);
    std::shared_ptr<com::oru::message::RoleModelAttribute> ModelAttribute() const;
    std::shared_ptr<std::vector<RoleMotionPtr>> MotionList() const;

    RoleMotionPtr GetMotion(int motionId) const;
    // A motion of the state: the smallest id weighs five, every other one.
    RoleMotionPtr GetMotion(BehaviorState behavior);
    static float GetMotionDuration(const com::oru::message::RoleMotion& motion);
    void collectBehaviorMotion();

    // The draws of the weighted motion choice; tests seed it.
    static std::mt19937& random();

private:
    void fillBar();

    RolePtr _data;
    std::shared_ptr<com::oru::message::RoleBaseAttribute> _baseAttribute;
    AIRoleUIListener* _listener = nullptr;
    bool _isDead = false;
};

class AIGrid : public platform::Component {
    TK_MESSAGES(AIGrid, platform::Component) {}

    int gridIndex = -1;
    bool IsGeneral() const { return _isGeneral; }
    void IsGeneral(bool v) { _isGeneral = v; }
    std::uint8_t EnterState() const { return _enterState; }
    void EnterState(std::uint8_t v) { _enterState = v; }

private:
    bool _isGeneral = false;
    std::uint8_t _enterState = 0;
};

class AITeam : public platform::Component {
    TK_MESSAGES(AITeam, platform::Component) {}

    static constexpr std::uint8_t TEAM_ID_ATTACKER = 1;
    static constexpr std::uint8_t TEAM_ID_DEFENDER = 2;
    std::uint8_t teamId = 0;
};

class AIAnchor : public AIFunc {
    TK_MESSAGES(AIAnchor, AIFunc) {}

    static constexpr int TI_HUD_TARGET = 0;
    static constexpr int TI_SHADOW = 7;

    std::vector<platform::NodeRef> anchors = std::vector<platform::NodeRef>(9);
    // Any bad index or empty slot gives anchor 0.
    platform::Node* GetAnchorSafe(int index) const;
};

class AIAttribute : public platform::Component {
    TK_MESSAGES(AIAttribute, platform::Component) {}

    bool _IgnoreTimeScale() const { return _ignoreTimeScale; }
    bool _ignoreTimeScale = false;
    // The roles are held weakly: a role destroyed meanwhile reads null and is skipped.
    platform::ComponentRef<AIOrder> Target;
    std::vector<platform::ComponentRef<AIOrder>> HarmList;
    bool hasHarmList = false;  // HarmList was set (it may be empty)
    bool StopBreath = false;
    platform::NodeRef enemy;

    // The time every per-frame timer of the role advances by.
    float deltaTime() const;
};

class AIAudio : public platform::Component {
    TK_MESSAGES(AIAudio, platform::Component) {}
    void Play(int audioId);
};

class AIModel : public AIFunc {
    TK_MESSAGES(AIModel, AIFunc) {}

    platform::ComponentRef<platform::world::Animation> characterAnimation;
    std::shared_ptr<platform::world::AnimationClip> GetAnimationClip(int animationClipId) const;
};

class AIModelSkin : public AIFunc {
    TK_MESSAGES(AIModelSkin, AIFunc) {}

    std::vector<std::shared_ptr<platform::render::Material>> materials;
    std::vector<int32_t> textureIds;
    std::vector<platform::ComponentRef<platform::world::Renderer3D>> renders;
    platform::NodeRef shadow;
    platform::world::Bounds bounds;
    platform::NodeRef colliderMarker;

    void AddBoxCollide();
    void RemoveBoxCollider();
    void CalculateBounds();
    void TestBounds();
    void AddRenderController();

    // The box of a mesh as the role uses it: a mesh lying along z is stood up, and a mesh
    // deeper than 3 units is halved.
    static platform::world::Bounds ModelBox(const platform::world::Bounds& mesh);
};

class AIRenderController : public platform::Component {
    TK_MESSAGES(AIRenderController, platform::Component) {
        t.on("OnBecameVisible", &AIRenderController::OnBecameVisible);
        t.on("OnBecameInvisible", &AIRenderController::OnBecameInvisible);
    }

    platform::ComponentRef<platform::world::Renderer3D> mRender;
    AIModelSkin* mSkin = nullptr;
    void Render(platform::world::Renderer3D* render) { mRender = platform::ComponentRef<platform::world::Renderer3D>(render); }

    void OnBecameVisible();
    void OnBecameInvisible();
};

enum class WeaponType : std::uint8_t { Scroll = 0, Spear = 1, Zither = 2, Sword = 3 };

class AIWeapon : public platform::Component {
    TK_MESSAGES(AIWeapon, platform::Component) {}
    std::vector<platform::NodeRef> weapons;
    std::vector<WeaponType> weaponTypes;
};

}  // namespace com::oru::ai
