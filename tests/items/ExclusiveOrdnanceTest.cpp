// The exclusive ordnance training screen opened through the scene manager as a training reply
// opens it: the fires a multiplier gives, the buttons of each state, its requests on the wire,
// the key lock, and the collect that flies the fires and runs the bar on the virtual clock.

#include <array>

#include "ItemsFixture.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "items/ExclusiveOrdnanceViewScript.h"
#include "platform/core/Node.h"
#include "protocol/items/OrdnanceBag.h"
#include "protocol/items/OrdnanceOperation.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test {
namespace {

using com::varn::items::ExclusiveOrdnanceViewScript;
using com::varn::messages::ExclusiveOrdnanceTrainResponse;
using com::varn::messages::OrdnanceBagResponse;
using com::varn::messages::OrdnanceDetailResponse;
using Fires = std::array<int, 8>;

class ExclusiveOrdnanceTest : public ItemsTest {
protected:
    const std::string kScreen = "Manager/UI Root/ExclusiveOrdnanceView/";

    ExclusiveOrdnanceViewScript& screen() {
        auto* s = sm->loadScene<ExclusiveOrdnanceViewScript>(screens::kExclusiveOrdnanceViewScript);
        EXPECT_NE(s, nullptr);
        app->stepFrames(2);
        return *s;
    }
    static std::shared_ptr<OrdnanceDetailResponse> detail(int level, int upgradeExp) {
        auto d = std::make_shared<OrdnanceDetailResponse>();
        d->setInstanceId(4001);
        d->setName("赤霄剑");
        d->setLevel(static_cast<std::int16_t>(level));
        d->setUpgrade_exp(upgradeExp);
        d->setExclusive_general(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{102}));
        return d;
    }
    static std::shared_ptr<OrdnanceBagResponse> ordnance(int level, int exp, int upgradeExp, int instance = 4001) {
        auto o = std::make_shared<OrdnanceBagResponse>();
        o->setInstanceId(instance);
        o->setGeneralId(102);
        o->setExp(exp);
        auto d = detail(level, upgradeExp);
        d->setInstanceId(instance);
        o->setOrdnanceDetail(d);
        return o;
    }
    static std::shared_ptr<ExclusiveOrdnanceTrainResponse> trained(int multiple, int trains = 3, int doubles = 1) {
        auto r = std::make_shared<ExclusiveOrdnanceTrainResponse>();
        r->setType(0);
        r->setMultiple(multiple);
        r->setTrain_num(trains);
        r->setDouble_num(doubles);
        r->setExp(multiple >= 1 ? 10 : 0);
        r->setGold(20);
        return r;
    }
    static std::shared_ptr<ExclusiveOrdnanceTrainResponse> ofType(int type) {
        auto r = std::make_shared<ExclusiveOrdnanceTrainResponse>();
        r->setType(static_cast<std::uint8_t>(type));
        return r;
    }
    void reply(ExclusiveOrdnanceViewScript& s, std::shared_ptr<ExclusiveOrdnanceTrainResponse> r) {
        s.setExclusiveResponse(std::move(r));
        app->stepFrames(1);
    }
    bool active(const std::string& name) {
        platform::Node* n = app->node(kScreen + name);
        EXPECT_NE(n, nullptr) << name;
        return n && n->activeInHierarchy();
    }
    std::string text(const std::string& name) {
        platform::Node* n = app->node(kScreen + name);
        auto* label = n ? n->getComponent<platform::ui::Label>() : nullptr;
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text : "";
    }
    static SentRequest ordnanceRequest(int type, int instance, int container, int general) {
        return {43,
                {{"type", type}, {"ordnanceBusinessman", 0}, {"instanceId", instance}, {"index", 0}, {"ordnanceId", 0},
                 {"automaticSynthesis", false}, {"containerType", container}, {"generalId", general}}};
    }
};

TEST_F(ExclusiveOrdnanceTest, FiresFollowTheMultiplierAndGrowFromTheLastOne) {
    struct Case {
        const char* what;
        std::vector<int> multiples;
        Fires fires;
    };
    const Case cases[] = {
        {"5", {5}, {0, 0, 0, 0, 0, -1, -1, -1}},
        {"10", {10}, {1, 1, 0, 0, 0, 0, 0, 0}},
        {"20", {20}, {2, 2, 2, 2, 1, 1, 1, 1}},
        {"30 as 24", {30}, {2, 2, 2, 2, 2, 2, 2, 2}},
        {"double 6 to 10", {6, 10}, {1, 1, 0, 0, 0, 0, 0, 0}},
        {"double 20 to 30", {20, 30}, {2, 2, 2, 2, 2, 2, 2, 2}},
        {"back to 0", {6, 0}, {-1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        auto& s = screen();
        for (int m : c.multiples) reply(s, trained(m));
        EXPECT_EQ(s.fireTypes(), c.fires);
        int made = 0;
        platform::Node* fires = app->node(kScreen + "Fires");
        for (std::size_t i = 0; fires && i < fires->childCount(); ++i)
            if (fires->child(i)->name().rfind("Fire", 0) == 0) ++made;
        EXPECT_EQ(made, static_cast<int>(std::count_if(c.fires.begin(), c.fires.end(), [](int t) { return t >= 0; })));
    }
}

TEST_F(ExclusiveOrdnanceTest, EachStateShowsItsButtonsAndTheKeysGoOnTheWire) {
    auto& s = screen();
    s.SetOrdnanceBagResponse(ordnance(3, 40, 100), true, true);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(11, 4001, 2, 102)}));
    EXPECT_EQ(text("Info/Title"), "赤霄剑");

    reply(s, trained(0, 0));
    EXPECT_TRUE(active("Train"));
    EXPECT_FALSE(active("Double"));
    EXPECT_FALSE(active("Collect"));
    EXPECT_EQ(text("Trains"), "剩余培养 : 0次");
    EXPECT_EQ(text("Gold"), "培养消耗 : 20元宝");

    reply(s, trained(3, 2, 1));
    EXPECT_FALSE(active("Train"));
    EXPECT_TRUE(active("Double"));
    EXPECT_TRUE(active("Collect"));
    EXPECT_EQ(text("AddExp"), "经验 +10 × 3");

    s.OnOperation(1);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(13, 4001, 2, 102)}));
    s.OnOperation(2);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(12, 4001, 2, 102)}));
    // Locked until a training state comes back, or at most 4 s.
    s.OnOperation(1);
    EXPECT_TRUE(sent().empty());
    reply(s, trained(6, 2, 0));
    s.OnOperation(2);
    sent();
    app->advance(3.9);
    s.OnOperation(1);
    EXPECT_TRUE(sent().empty());
    app->advance(0.2);
    s.OnOperation(1);
    EXPECT_EQ(sent().size(), 1u);

    // A general's ordnance not activated yet: only the activate button, for the named general.
    auto preview = ofType(14);
    auto d = detail(1, 100);
    d->setExclusive_general(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{205, 102}));
    d->setName("破军枪");
    preview->setOrdnanceDetail(d);
    reply(s, preview);
    for (const char* hidden : {"Train", "Double", "Collect"}) EXPECT_FALSE(active(hidden)) << hidden;
    EXPECT_TRUE(active("Activate"));
    EXPECT_EQ(text("Info/Title"), "破军枪");
    s.OnOperation(3);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(10, 0, 0, 205)}));
}

TEST_F(ExclusiveOrdnanceTest, ACollectFliesTheFiresAndRunsTheBarToTheNewState) {
    struct Case {
        int multiple;
        float ticks;
    };
    for (const Case c : {Case{2, 60}, Case{4, 100}, Case{9, 100}}) {
        SCOPED_TRACE(c.multiple);
        TearDown();
        SetUp();
        auto& s = screen();
        s.SetOrdnanceBagResponse(ordnance(1, 50, 100), true, false);
        reply(s, trained(c.multiple));
        s.setTempOrdnanceResponse(ordnance(2, 20, 200));
        reply(s, ofType(1));
        EXPECT_FLOAT_EQ(s.ticksLeft(), c.ticks);
        // From level 1 at 0.5 to level 2 at 0.1: 0.6 of a bar over the ticks.
        EXPECT_NEAR(s.barStep(), 0.6f / c.ticks, 1e-6);
    }
    // The last case runs to its end: every fire leaves, the bar wraps past the level and the
    // new state is shown with the train button back.
    auto& s = *sm->getSceneViewer<ExclusiveOrdnanceViewScript>(screens::kExclusiveOrdnanceViewScript);
    app->advance(0.35);
    // Multiplier 9: one middle fire, seven weak ones; one leaves now and one every 0.3 s.
    EXPECT_EQ(s.fireTypes(), (Fires{-1, -1, 0, 0, 0, 0, 0, 0}));
    app->advance(5);
    EXPECT_EQ(s.fireTypes(), (Fires{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(active("Train"));
    EXPECT_FALSE(active("Collect"));
    EXPECT_EQ(text("Info/Level"), "等级 2   经验 20/200");
    EXPECT_EQ(s.TempOrdnanceResponse(), nullptr);
    // The value wraps to 0 on passing 1 (dropping the rest of that step) and runs on.
    EXPECT_NEAR(s.sliderExp->value(), 0.1f, 0.05f);
}

TEST_F(ExclusiveOrdnanceTest, OnlyTheShownOrdnancesStateAndNoDivisionByZero) {
    auto& s = screen();
    // An ordnance at its top level (no experience to reach) shows a full bar.
    s.SetOrdnanceBagResponse(ordnance(9, 0, 0), true, false);
    EXPECT_FLOAT_EQ(s.sliderExp->value(), 1.0f);
    // Another item's new state is not taken.
    s.setTempOrdnanceResponse(ordnance(2, 20, 200, 4999));
    EXPECT_EQ(s.TempOrdnanceResponse(), nullptr);

    // A collect without a new state, or after a training state of multiplier 0, keeps the bar still.
    s.SetOrdnanceBagResponse(ordnance(1, 50, 100), true, false);
    reply(s, trained(4));
    s.setTempOrdnanceResponse(ordnance(2, 20, 200));
    reply(s, ofType(1));
    app->advance(6);
    reply(s, trained(5));
    reply(s, ofType(1));
    EXPECT_FLOAT_EQ(s.barStep(), 0);
    const float before = s.sliderExp->value();
    app->advance(4);
    EXPECT_FLOAT_EQ(s.sliderExp->value(), before);
    reply(s, trained(0));
    s.setTempOrdnanceResponse(ordnance(3, 20, 200));
    reply(s, ofType(1));
    EXPECT_FLOAT_EQ(s.barStep(), 0);
    EXPECT_FLOAT_EQ(s.ticksLeft(), 0);
}

}  // namespace
}  // namespace tk::test
