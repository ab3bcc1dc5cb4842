/*
 * Tests clip playback: time and wrap modes, events sent to handlers on the same node, speed, pause
 * and cross-fades, with a short test of named Animator flags at the end. The first test runs on
 * the app's clock; the later clip tests call advance by hand to pass exact amounts of time.
 */
#include <gtest/gtest.h>

#include "platform/world/Animation.h"
#include "support/TestApp.h"

using namespace platform;
using namespace platform::world;

namespace {

// Records the messages that clip events send. The name given to AddEvent has to match one
// registered here to be logged.
class EventLog : public Component {
    TK_MESSAGES(EventLog, Component) {
        t.on("Hit", &EventLog::hit);
        t.on("Mark", &EventLog::mark);
    }
    void hit(int n) { calls.push_back("Hit" + std::to_string(n)); }
    void mark() { calls.push_back("Mark"); }
    std::vector<std::string> calls;
};

class AnimationTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    Node& role = t.scene().createRoot("Role");
    EventLog& log = role.addComponent<EventLog>();
    Animation& anim = role.addComponent<Animation>();
    std::shared_ptr<AnimationClip> attack = std::make_shared<AnimationClip>("9", 1.0f);
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("0", 2.0f, WrapMode::Loop);

    void SetUp() override {
        // The later event goes in first, yet the tests expect Hit1 before Hit2: events fire by
        // time, not by order of adding.
        attack->AddEvent({0.5f, "Hit", 2});
        attack->AddEvent({0.2f, "Hit", 1});
        anim.AddClip(attack);
        anim.AddClip(idle);
        anim.defaultClip = "0";
    }
};

}  // namespace

TEST_F(AnimationTest, ClipsByNamePlayStopsTheOthers) {
    EXPECT_EQ(anim.GetClip("9"), attack);
    EXPECT_EQ(anim.GetClip("7"), nullptr);
    EXPECT_FALSE(anim.Play("7"));
    t.step();  // start plays the default clip
    EXPECT_TRUE(anim.IsPlaying("0"));
    EXPECT_TRUE(anim.Play("9"));
    EXPECT_FALSE(anim.IsPlaying("0"));
    EXPECT_EQ(anim.currentClip(), "9");
    t.advance(1.1, 0.1);
    EXPECT_FALSE(anim.isPlaying());  // a Once clip stops at its end
    EXPECT_EQ(anim.currentClip(), "");
}

TEST_F(AnimationTest, WrapModesPlaceTheClipTime) {
    // raw is the time put into the state, local the place in the 1 second clip. Loop wraps
    // negative times too, so -0.25 gives 0.75. PingPong runs back after 1, so 1.25 gives 2 - 1.25
    // = 0.75, and at 2.25 it runs forward again.
    struct Case {
        WrapMode mode;
        float raw;
        float local;
    } cases[] = {
        {WrapMode::Loop, 2.5f, 0.5f},     {WrapMode::Loop, -0.25f, 0.75f},
        {WrapMode::PingPong, 1.25f, 0.75f}, {WrapMode::PingPong, 2.25f, 0.25f},
        {WrapMode::ClampForever, 3.0f, 1.0f}, {WrapMode::Once, 0.4f, 0.4f},
    };
    AnimationState& s = *anim.state("9");
    for (const auto& c : cases) {
        s.time = c.raw;
        EXPECT_FLOAT_EQ(s.localTime(c.mode), c.local) << static_cast<int>(c.mode) << " " << c.raw;
    }
    // ClampForever stays playing at its end; Loop keeps going.
    s.wrapMode = WrapMode::ClampForever;
    anim.Play("9");
    anim.advance(5);
    EXPECT_TRUE(anim.IsPlaying("9"));
    EXPECT_FLOAT_EQ(s.time, 1.0f);
    EXPECT_FLOAT_EQ(s.normalizedTime(), 1.0f);
}

TEST_F(AnimationTest, EventsFireOnceWhenTheirTimeIsPassed) {
    anim.Play("9");
    anim.advance(0.1f);
    EXPECT_TRUE(log.calls.empty());
    anim.advance(0.15f);  // 0.25
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Hit1"}));
    // The time stands at 0.25, already past 0.2: neither a zero step nor the move to 0.30 may send
    // Hit1 again.
    anim.advance(0.0f);
    anim.advance(0.05f);
    EXPECT_EQ(log.calls.size(), 1u);
    anim.advance(0.7f);  // past 0.5 and the end
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Hit1", "Hit2"}));
    EXPECT_FALSE(anim.IsPlaying("9"));

    // Looping fires each pass, in order; an event added at run time joins later passes.
    log.calls.clear();
    anim.state("9")->wrapMode = WrapMode::Loop;
    anim.Play("9");
    // Play began again at 0, so 1.3 passes 0.2 and 0.5, then 0.2 of the second pass at 1.2.
    anim.advance(1.3f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Hit1", "Hit2", "Hit1"}));
    attack->AddEvent({0.0f, "Mark", {}});
    anim.advance(0.8f);  // 1.3 -> 2.1: 1.5, then the wrap at 2.0
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Hit1", "Hit2", "Hit1", "Hit2", "Mark"}));
}

TEST_F(AnimationTest, SpeedNormalizedTimeNegativeSpeedAndPause) {
    AnimationState& s = *anim.state("9");
    s.speed = 2;
    anim.Play("9");
    anim.advance(0.2f);
    EXPECT_FLOAT_EQ(s.time, 0.4f);
    EXPECT_FLOAT_EQ(s.normalizedTime(), 0.4f);
    // A jump moves the time without sending events, so the log still holds just the Hit1 passed on
    // the way to 0.4.
    s.setNormalizedTime(0.1f);
    EXPECT_FLOAT_EQ(s.time, 0.1f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Hit1"}));

    anim.Pause();
    anim.advance(1);
    EXPECT_FLOAT_EQ(s.time, 0.1f);
    anim.Resume();

    // Backwards from the end: the later event comes first.
    anim.Stop();
    log.calls.clear();
    // Set before Play, which starts a clip with negative speed at its end. The time goes from 1.0
    // to 0.4 past the event at 0.5, then below 0 past the one at 0.2, where the Once clip stops.
    s.speed = -1;
    anim.Play("9");
    EXPECT_FLOAT_EQ(s.time, 1.0f);
    anim.advance(0.6f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Hit2"}));
    anim.advance(0.6f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Hit2", "Hit1"}));
    EXPECT_FALSE(anim.IsPlaying("9"));
}

TEST_F(AnimationTest, CrossFadeMovesTheWeightsAndStopsTheFadedClip) {
    anim.Play("0");
    anim.CrossFade("9", 0.4f);
    EXPECT_TRUE(anim.IsPlaying("0"));
    EXPECT_TRUE(anim.IsPlaying("9"));
    // Half of the 0.4 second fade, hence equal weights. The next step makes 0.45 and completes it;
    // clip 0 loops, so the fade is what stops it.
    anim.advance(0.2f);
    EXPECT_NEAR(anim.state("9")->weight, 0.5f, 1e-5);
    EXPECT_NEAR(anim.state("0")->weight, 0.5f, 1e-5);
    EXPECT_EQ(anim.currentClip(), "9");  // the one fading in
    anim.advance(0.25f);
    EXPECT_FALSE(anim.IsPlaying("0"));
    EXPECT_FLOAT_EQ(anim.state("9")->weight, 1.0f);
    anim.Sample();
    EXPECT_EQ(anim.sampleCount(), 1);
}

TEST(Animator, BooleansAndTriggersByName) {
    tk::test::TestApp t;
    auto& a = t.scene().createRoot("R").addComponent<Animator>();
    EXPECT_FALSE(a.GetBool("Run"));
    a.SetBool("Run", true);
    EXPECT_TRUE(a.GetBool("Run"));
    a.SetTrigger("Attack");
    EXPECT_TRUE(a.IsTriggerSet("Attack"));
    // Consuming reads and clears the trigger in one call, so the second call gets false;
    // IsTriggerSet leaves it set.
    EXPECT_TRUE(a.ConsumeTrigger("Attack"));
    EXPECT_FALSE(a.ConsumeTrigger("Attack"));
    a.SetTrigger("Attacked");
    a.ResetTrigger("Attacked");
    EXPECT_FALSE(a.IsTriggerSet("Attacked"));
}
