#pragma once
// Small components of the boss fight's templates, driven by the templates themselves (clip
// events, configured messages, a flag): the slanted layout of an enemy squad, a soldier that
// plays its clip and steps a picture sequence, and the boss's big figure whose pictures step
// at random short delays while its fight clip plays.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/ui/Sprite.h"

namespace com::varn::pve::boss {

class BossSlash45EmbattleScript : public platform::Component {
    TK_MESSAGES(BossSlash45EmbattleScript, platform::Component) {
        t.on("Reposition", &BossSlash45EmbattleScript::Reposition);
    }

    int arrangement = 0;  // 0: cells run along the width, else along the height
    bool repositionNow = false;
    int maxPerLine = 0;  // below 2: one row
    float cellWidth = 200, cellHeight = 200;
    float switchLineWidth = 200, switchLineHeight = 200;
    bool hideInactive = true;

    void Reposition();

protected:
    void update() override;
};

class BossSoliderScript : public platform::Component {
    TK_MESSAGES(BossSoliderScript, platform::Component) {
        t.on("FightStart", &BossSoliderScript::FightStart);
        t.on("FightStop", &BossSoliderScript::FightStop);
        t.on("UpdateSprite", &BossSoliderScript::UpdateSprite);
    }
    static constexpr const char* kClip = "boss_solider";

    platform::NodeRef obj;              // its texture widget shows the pictures
    int fps = 0;
    std::vector<std::string> Textrues;  // picture resources, in order

    void FightStart();
    void FightStop();
    void UpdateSprite();
};

class BossUpdateScript : public platform::Component {
    TK_MESSAGES(BossUpdateScript, platform::Component) {
        t.on("StartFight", &BossUpdateScript::StartFight);
        t.on("StopFight", &BossUpdateScript::StopFight);
        t.on("OnUpdateFight", &BossUpdateScript::OnUpdateFight);
    }
    static constexpr const char* kClip = "boss_boss_fight";

    std::vector<std::string> TextruesFight;  // picture resources, in order
    int fps = 0;

    void StartFight();
    void StopFight();
    void OnUpdateFight();

protected:
    void awake() override;

private:
    void show(int index);
    platform::ComponentRef<platform::ui::Texture> texture;
};

}  // namespace com::varn::pve::boss
