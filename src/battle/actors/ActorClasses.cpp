/*
 * Ties component classes and some of their members to text names, so a template that stores a
 * component by name can have it created and its fields filled. Each add call starts the entry of
 * one class, and the field calls chained to it pair a stored name with a member pointer. The other
 * code here then reads those members as plain data, for instance when a battlefield builds its
 * waves. Nothing is kept here: the entries go into the registry that the caller passes in.
 */
#include "battle/actors/ActorClasses.h"

#include "battle/actors/AIOrder.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/actors/BattleScene.h"
#include "battle/actors/CreatePlayerStage.h"
#include "platform/res/ComponentClasses.h"
#include "platform/world/WorldFields.h"

namespace com::oru::ai {

// The strings are keys that have to match the stored templates, while the member pointers are
// checked by the compiler. Renaming a member is therefore harmless as long as its string stays,
// but changing a string cuts the link to the data.
void registerActorClasses(platform::res::ComponentClasses& classes) {
    classes.add<AIHost>("AIHost");
    classes.add<AIModel>("AIModel").field("characterAnimation", &AIModel::characterAnimation);
    classes.add<AIModelSkin>("AIModelSkin")
        .field("materials", &AIModelSkin::materials)
        .field("textureIds", &AIModelSkin::textureIds)
        .field("renders", &AIModelSkin::renders)
        .field("shadow", &AIModelSkin::shadow);
    classes.add<AIAnchor>("AIAnchor").field("anchors", &AIAnchor::anchors);
    // The stored name has no leading underscore although the member has one; the two need not
    // agree.
    classes.add<AIAttribute>("AIAttribute").field("ignoreTimeScale", &AIAttribute::_ignoreTimeScale);
    classes.add<AIWeapon>("AIWeapon").field("weapons", &AIWeapon::weapons);
    classes.add<TeamPosition>("TeamPosition").field("positions", &TeamPosition::positions);
    // Odd spellings such as "ceterUp" and "centerMiddlet" are part of the keys. The wave's index
    // is not listed, because BattleFieldPosition::awake writes it after creating the wave.
    classes.add<WavePosition>("WavePosition")
        .field("enterAttacker", &WavePosition::enterAttacker)
        .field("enterDefender", &WavePosition::enterDefender)
        .field("stayAttacker", &WavePosition::stayAttacker)
        .field("stayDefender", &WavePosition::stayDefender)
        .field("attackerJumpToDefender", &WavePosition::attackerJumpToDefender)
        .field("defenderJumpToAttack", &WavePosition::defenderJumpToAttack)
        .field("attackerJumpToDefenderFar", &WavePosition::attackerJumpToDefenderFar)
        .field("defenderJumpToAttackFar", &WavePosition::defenderJumpToAttackFar)
        .field("attackerAttackSelf", &WavePosition::attackerAttackSelf)
        .field("defenderAttackSelf", &WavePosition::defenderAttackSelf)
        .field("ceterUp", &WavePosition::ceterUp)
        .field("centerMiddlet", &WavePosition::centerMiddlet)
        .field("centerBottom", &WavePosition::centerBottom)
        .field("cameraLookAt", &WavePosition::cameraLookAt)
        .field("winPosePosition", &WavePosition::winPosePosition);
    // The waves list is left out: awake fills it from wavePos at run time.
    classes.add<BattleFieldPosition>("BattleFieldPosition")
        .field("wavePos", &BattleFieldPosition::wavePos)
        .field("fieldPositionIds", &BattleFieldPosition::fieldPositionIds)
        .field("fieldPositions", &BattleFieldPosition::fieldPositions);
    // The two root classes carry no data; findOrMake puts them on the root nodes as markers.
    classes.add<TGFC_RoleRoot>("TGFC_RoleRoot");
    classes.add<TGFC_SkillRoot>("TGFC_SkillRoot");
    classes.add<CreatePlayerStageParts>("CreatePlayerStageParts")
        .field("mCamera", &CreatePlayerStageParts::mCamera)
        .field("blackCamera", &CreatePlayerStageParts::blackCamera)
        .field("blockRender", &CreatePlayerStageParts::blockRender)
        .field("blockParticelBlack", &CreatePlayerStageParts::blockParticelBlack)
        .field("blockParticelRed", &CreatePlayerStageParts::blockParticelRed)
        .field("cameraLayer", &CreatePlayerStageParts::cameraLayer)
        .field("blackCameraLayer", &CreatePlayerStageParts::blackCameraLayer);
    classes.add<SelectFog>("SelectFog")
        .field("color", &SelectFog::color)
        .field("starfog", &SelectFog::starfog)
        .field("endfog", &SelectFog::endfog);
    classes.add<ScenesCacheElements>("ScenesCacheElements")
        .field("Prospects", &ScenesCacheElements::Prospects)
        .field("Cameraparticles", &ScenesCacheElements::Cameraparticles)
        .field("NeedHideObjs", &ScenesCacheElements::NeedHideObjs);
}

}  // namespace com::oru::ai
