#pragma once
// The one shared object of a 3D battle: the battle record built from the server's fight, the
// cursor over its actions, the role actors with their creation and placement on the entry
// paths, and the place where the battle core, the screens and the camera find each other.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/actors/AIOrder.h"
#include "battle/view/core/IFightUI.h"
#include "battle/view/ui/IFightDataLoader.h"
#include "platform/core/Seam.h"
#include "platform/tween/Waypoints.h"
#include "protocol/battle/UnitCopy.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/pve/ReplayRecord.h"

namespace platform {
class Scene;
}

namespace com::oru::fight {

class BattleFieldCoreController;

using RpgFightPtr = std::shared_ptr<com::varn::messages::RpgFightResponse>;
using ActionPtr = std::shared_ptr<com::varn::messages::FightActionResponseL>;
using UnitPtr = std::shared_ptr<com::varn::messages::FightFriendDataResponse>;
using UnitCopyPtr = std::shared_ptr<com::oru::message::FightFriendDataResponseL>;

// Where and how one battle role is made.
struct RolePlacement {
    int imageId = 0;
    std::uint8_t textureIndex = 1;
    platform::Node* parent = nullptr;
    platform::Node* target = nullptr;  // position and rotation
    std::uint8_t teamId = 0;
    int grid = -1;
    int instanceId = 0;
    UnitCopyPtr response;
    bool isGeneral = true;
    std::uint8_t enterState = 0;
    bool handleSelfBuffer = true;
    bool addShadow = true;
    bool needCache = false;
};

// Makes the role actor of an image (figure, template, data, grid and team); null when the
// image has no template or figure.
class IRoleBuilder {
public:
    virtual ~IRoleBuilder() = default;
    virtual com::oru::ai::AIOrder* Load(const RolePlacement& placement) = 0;
};

class FightDataLoader : public com::oru::ai::IFightDataLoader {
public:
    static constexpr int kPoolRoleBarTeam1 = 1001;
    static constexpr int kPoolRoleBarOther = 1002;
    static constexpr int kLordKey = 100;
    static constexpr int kLordGrid = 9;
    static constexpr int kReinforceGrid = 8;

    static inline platform::Seam<IRoleBuilder> roleBuilder{"FightDataLoader.roleBuilder"};

    static FightDataLoader& Instance();

    // ---- the record
    static RpgFightPtr translateResponse(const com::varn::messages::PlayerFightResponse& response);
    static UnitCopyPtr translateResponse2(const com::varn::messages::FightFriendDataResponse& unit);

    const RpgFightPtr& Response() const { return _response; }
    void Response(RpgFightPtr record);

    ActionPtr GetAction(int index) const;
    ActionPtr CurrentAction() const { return GetAction(cursor); }
    ActionPtr NextAction() const { return GetAction(cursor + 1); }
    int Cursor() const { return cursor; }
    bool Next();
    void gotoNextAction();
    bool NextActionIsOutage() const;
    com::oru::ai::AIOrder* GetNextActionOutageRole() const;
    com::oru::ai::AIOrder* GetNextActionFailOutageRole() const;
    bool IsSameTeamNextAction(std::uint8_t team) const;

    // ---- roles
    void Load();
    // The live roles in creation order.
    std::vector<com::oru::ai::AIOrder*> Roles() const override;
    bool HasRoleList() const override { return hasRoleList; }
    com::oru::ai::AIOrder* GetRole(int instanceId) const;
    com::oru::ai::AIOrder* GetPlayer();
    platform::Node* GetOrderTarget(com::oru::ai::AIOrder& role) const;

    static int GetStartPathId(int team, int grid, int wave) { return grid * 100 + team * 1000 + wave; }
    static int GetMovePathId(int team, int grid, int startWave, int endWave) {
        return grid * 10000 + team * 100000 + startWave * 100 + endWave;
    }
    // A unit's map key as a grid index: the lord 9, keys 0-9 themselves, reinforcements 8.
    static int GridOfKey(int key);
    static bool IsReinforceKey(int key) { return key > 9 && key != kLordKey; }

    platform::tween::WaypointPath* GetPath(int id) const;
    static platform::Node* GetPathStartPoint(const platform::tween::WaypointPath* path);
    static platform::Node* GetPathEndPoint(const platform::tween::WaypointPath* path);
    platform::tween::WaypointPaths& Paths() { return paths; }

    IRoleCoreUI* CreateRoleUI(com::oru::ai::AIOrder& role);
    static IRoleCoreUI* RoleUIOf(com::oru::ai::AIOrder& role);
    void RemoveRole(com::oru::ai::AIOrder& role);
    void HideRole(com::oru::ai::AIOrder& role);
    void SetRoleUIVisiable(bool visible) override;

    void OnReset(bool isNew);
    void ClearAll(bool reset);

    // ---- who is there
    BattleFieldCoreController* Controller = nullptr;
    // The battle screen the loader serves (it registers itself when it is made).
    IFightCoreUI* UI() const override { return ui; }
    void UI(IFightCoreUI* screen) override { ui = screen; }
    // Loads the templates of role bars, numbers and banners and fills their pools.
    void CacheUIResource() override;
    // The controller's battle camera, which bars and popups follow their roles through.
    platform::world::Camera3D* battleCamera() const override;
    bool IsPause = false;
    bool IsRunToEnter = false;
    bool IsLoadedRoles = false;
    std::uint8_t cacheTextureIndex = 1;
    int RoleCountToLoad() const { return roleCountToLoad; }
    int RolesLoaded() const { return rolesLoaded; }

    // A bar goes back to the pool of its role's team.
    static int RoleBarPool(const com::oru::ai::AIOrder& role);
    static void FreeRoleBar(com::oru::ai::AIOrder& role);

private:
    FightDataLoader() = default;
    void loadRoles();
    com::oru::ai::AIOrder* createRole(const UnitPtr& unit, std::uint8_t team, int key);
    void OnLoadedRoleHandler(com::oru::ai::AIOrder& role);
    void onLoadedResource();
    void onLoadedResourceCheck();
    void clearRoles();
    // The battlefield enters a wave: its positions, and the backdrop's scenery of that wave.
    static void startWave(int wave);
    const com::varn::messages::FightActionResponseL* lookedAtNextAction() const;

    IFightCoreUI* ui = nullptr;
    RpgFightPtr _response;
    int cursor = 0;
    bool hasRoleList = false;
    std::vector<platform::ComponentRef<com::oru::ai::AIOrder>> roles;
    int roleCountToLoad = 0;
    int rolesLoaded = 0;
    platform::ComponentRef<com::oru::ai::AIOrder> player;
    platform::tween::WaypointPaths paths;
};

}  // namespace com::oru::fight
