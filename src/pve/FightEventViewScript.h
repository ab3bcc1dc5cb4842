#pragma once
// The dice reels of a dungeon point (screens::kDiceReel): a tap on the intro starts three
// slot-machine reels over the dice icons; 1.5 s later they slow down and stop, one after the
// other, on icons the client draws, and the three results go to the server as a dungeon
// event. The dungeon map learns the outcome from the server's answer.

#include <vector>

#include "framework/SceneViewer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"

namespace com::varn::pve {

class FightEventViewScript;

// One reel: a strip of the dice icons, `vH` apart, and a copy of it below, looping upwards.
class EventTickItem : public platform::Component {
    TK_MESSAGES(EventTickItem, platform::Component) {
        t.on("_StartMove", &EventTickItem::_StartMove);
        t.on("_StopMove", &EventTickItem::_StopMove);
    }

    static constexpr float kStartDuration = 1.5f;
    static constexpr float kSlowest = 0.5f;
    static constexpr float kSlowDownStep = 0.01f;
    static constexpr float kSlowDownPeriod = 0.02f;

    // Template fields.
    platform::NodeRef tickItems;  // the strip
    std::vector<platform::ComponentRef<platform::ui::Sprite>> sprite_items;
    float vH = 105;
    platform::ComponentRef<FightEventViewScript> MParnt;
    platform::ComponentRef<platform::tween::TweenAlpha> tAlpha;  // the reel's shine

    void _StartMove();
    void StopMove();
    void _StopMove();

    int ItemIndex() const { return m_itemIndex; }
    float duration() const { return m_duration; }
    bool spinning() const { return m_spinning; }

protected:
    void awake() override;

private:
    void faster();
    void faster2();
    void setLoop(float duration);
    void dim(float alpha);

    int m_resourseNum = 0;
    float m_duration = kStartDuration;
    int m_itemIndex = 0;
    bool m_spinning = false;
    platform::Vec3 m_home;
    platform::NodeRef m_copy;
};

class FightEventViewScript : public manager::SceneViewer {
    TK_MESSAGES(FightEventViewScript, manager::SceneViewer) {
        t.on("OnStartDiceEvent", &FightEventViewScript::OnStartDiceEvent);
        t.on("EndShine", &FightEventViewScript::EndShine);
    }

    static constexpr float kStopAfter = 1.5f;
    static constexpr float kSendAfter = 1.5f;
    static constexpr float kCloseAfter = 3.0f;
    static constexpr float kCloseAfterHints = 1.0f;

    float duration_min = 0.1f;
    float duration_minus = 0.1f;
    float duration_delay = 0.1f;

    // Template fields.
    std::vector<platform::ComponentRef<EventTickItem>> tickItems;
    platform::NodeRef diceCg;
    platform::NodeRef textureBg;
    platform::NodeRef spriteBackgroundFrame;
    platform::NodeRef objDice;
    platform::ComponentRef<platform::tween::TweenAlpha> tAlpha;  // the screen's shine
    platform::NodeRef maxTip;

    std::int32_t General_Id() const { return m_generalId; }
    void setGeneral_Id(std::int32_t value) { m_generalId = value; }

    // The start button; the reels start once.
    void OnStartDiceEvent();
    // A reel has stopped.
    void EndMove();
    void EndShine();
    void EndViewTips() override;

    bool isStartDice() const { return m_isStartDice; }

private:
    void sendResult();

    std::int32_t m_generalId = 0;
    bool m_isStartDice = false;
    int m_count = 0;
};

}  // namespace com::varn::pve
