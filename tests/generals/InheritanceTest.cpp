// Inheritance: opened from a general's attribute screen with that general as the source, the
// target picked from the list (level rule, the source's own card), the preview with its ratio
// and kinds, confirming once a preview has come, and the result that locks the screen.

#include "GeneralsFixture.h"

#include "data/cache/PlayerManager.h"
#include "dispatch/Handlers.h"
#include "generals/GeneralAttributes.h"
#include "generals/InheritanceView.h"
#include "protocol/generals/Inheritance.h"

namespace tk::test {
namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::generals::GeneralAttributeViewScript;
using com::varn::generals::InheritanceGeneralAttribute;
using com::varn::generals::InheritanceViewScript;
using com::varn::messages::GeneralInheritAttributeResponse;
using com::varn::messages::GeneralInheritResponse;
using com::varn::messages::InheritResponse;
using Sent = std::vector<std::pair<int, nlohmann::json>>;

// Drives the inheritance screen by calling its handlers directly and compares the requests it
// sends under number 81. Answers go in through push: type 0 is a preview, type 1 the final result.
// The builders derive all values from one base number per side, so a column on the screen shows
// which general and which of the three value sets it came from. The open helper has already read
// the first preview request, and reading empties the record, so a test starts with nothing sent.
std::shared_ptr<GeneralInheritAttributeResponse> values(int level, int power, int skill, int magic, const std::string& trial) {
    auto v = std::make_shared<GeneralInheritAttributeResponse>();
    v->setLevel(static_cast<std::int16_t>(level));
    v->setPower(power);
    v->setSkill(skill);
    v->setMagic(magic);
    v->setPeirasmos(trial);
    return v;
}

// Five values for each of three stages: base 10 gives 10, 20, 30, 40 before, 15, 25, 35, 45 after
// the plain kind and 19, 29, 39, 49 after the perfect one. The instance id is 1000 higher than the
// general id, so the two cannot be mixed up unnoticed.
std::shared_ptr<GeneralInheritResponse> side(int id, int base) {
    auto s = std::make_shared<GeneralInheritResponse>();
    s->setGeneral_id(id);
    s->setGeneral_instance_id(id + 1000);
    s->setBeforeInherit(values(base, base * 2, base * 3, base * 4, "初试"));
    s->setLatteInherit(values(base + 5, base * 2 + 5, base * 3 + 5, base * 4 + 5, "二试"));
    s->setPerfectLatteInherit(values(base + 9, base * 2 + 9, base * 3 + 9, base * 4 + 9, "三试"));
    return s;
}

// a is the source with base 20, b the target with base 10. An id of 0 leaves that side unset, as
// in a preview for the source alone.
std::shared_ptr<InheritResponse> answer(int type, int a, int b, int ratio) {
    auto r = std::make_shared<InheritResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    if (a) r->setInheritGeneral(side(a, 20));
    if (b) r->setBeInheritGeneral(side(b, 10));
    r->setRatio(ratio);
    return r;
}

// The fields expected in a request. The arguments go source first, then target, while the object
// names the target be_general_id. Type 0 asks for a preview and 1 confirms; kind is 0 for plain
// and 1 for perfect.
nlohmann::json inherit(int type, int a, int b, int kind) {
    return {{"be_general_id", b}, {"general_id", a}, {"inherit_type", kind}, {"type", type}};
}

class InheritanceTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        // The scene owns the parser; the fixture keeps a bare pointer for passing it to the
        // handler.
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        // From here on the dialog messages land in tips, where a test can read them.
        SceneManager::dialogQueueSeam.install(&tips);
    }
    void TearDown() override {
        // The seam points at a member of this fixture, so it is taken out before the fixture goes.
        // Resetting PlayerManager drops the inherit_level that open sets, so it does not reach the
        // next test.
        SceneManager::dialogQueueSeam.reset();
        PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }
    // 关羽 (level 11) is the source, opened from his attribute screen; 张飞 12, 赵云 11, 马超 14
    // by the fixture's levels (10 + id), so 赵云 is given level 11 to match.
    InheritanceViewScript* open() {
        auto zhao = general(3, 255, "赵云");
        zhao->setLevel(11);
        auto guan = general(1, 0, "关羽");
        roster({guan, general(2, 1, "张飞"), zhao, general(4, 255, "马超")});
        PlayerManager::instance().SetProperty(Property::inherit_level, std::int32_t{10});
        auto* attribute = sm->loadScene<GeneralAttributeViewScript>(screens::kGeneralAttribute);
        // ASSERT cannot be used in a function that returns a value, hence the pairs of EXPECT and
        // an early null; the tests assert on the result.
        EXPECT_NE(attribute, nullptr);
        if (!attribute) return nullptr;
        app->step();
        attribute->setResponse(GeneralManager::instance().GetGeneralById(1));
        // The attribute screen must hold 关羽 before this call, since it opens the inheritance with
        // the general shown there as the source.
        attribute->ChuanCheng();
        auto* s = dynamic_cast<InheritanceViewScript*>(sm->getSceneViewer(screens::kInheritanceViewScript));
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        settle(listOf(s));
        EXPECT_EQ(sent(), (Sent{{81, inherit(0, 1, 0, 0)}})) << "the source's preview";
        return s;
    }
    // Calls the handler registered under 178 straight away, with no bytes encoded or decoded in
    // between.
    void push(std::shared_ptr<InheritResponse> r) { com::varn::io::handlers::rows().at(178)(*parser, r); }
    static std::vector<std::string> column(const std::vector<InheritanceGeneralAttribute::LabelRef>& labels) {
        std::vector<std::string> out;
        // A missing label gives "?", so it is not taken for an empty one: the result test expects
        // empty texts.
        for (auto& l : labels) out.push_back(l && l->label ? l->label->text : "?");
        return out;
    }
    // The tip is switched on and off through its parent node, so the label's own state would not
    // tell.
    static bool tipShown(const InheritanceViewScript& s) { return s.labelTip->node().parent()->activeSelf(); }

    com::varn::io::ResponseParser* parser = nullptr;
    MessageLog tips;
};

TEST_F(InheritanceTest, TheTargetMayNotOutrankTheSourceAndTheSourcesOwnCardHides) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->iGeneralA->selectionGeneral(), nullptr);
    EXPECT_EQ(s->iGeneralA->selectionGeneral()->Response()->General_id(), 1);

    // Picking the source as its own target is ignored: no request goes out, and its card is hidden
    // in the list.
    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(1));
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(listOf(s)->findGeneralListItem(1)->node().activeSelf());

    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(2));
    EXPECT_TRUE(sent().empty()) << "level 12 above 11";
    EXPECT_EQ(tips.messages, std::vector<std::string>{"传承目标的等级不能高于传承武将"});
    EXPECT_TRUE(tipShown(*s));
    // The refused general leaves no trace on the target side, neither an id nor a card.
    EXPECT_EQ(s->iGeneralB->GeneralId(), 0);
    EXPECT_EQ(s->iGeneralB->selectionGeneral(), nullptr);

    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(3));
    EXPECT_EQ(sent(), (Sent{{81, inherit(0, 1, 3, 0)}})) << "the same level is accepted";
    EXPECT_FALSE(tipShown(*s));
    EXPECT_EQ(s->iGeneralB->GeneralId(), 3);
}

TEST_F(InheritanceTest, ThePreviewShowsTheRatioAndTheChosenKindsValues) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(3));
    // Drops the preview request that picking the target sent.
    sent();
    push(answer(0, 1, 3, 65));
    EXPECT_EQ(s->labelSider->text, "65%");
    EXPECT_FLOAT_EQ(s->slider_inheritance->value(), 0.65f);
    EXPECT_EQ(column(s->iGeneralB->labelGeneralAttributs_old), (std::vector<std::string>{"10", "20", "30", "40", "初试"}));
    EXPECT_EQ(column(s->iGeneralB->labelGeneralAttributs_new), (std::vector<std::string>{"15", "25", "35", "45", "二试"}));
    EXPECT_TRUE(s->buttonInheritance->enabled());

    // 3 picks the perfect kind. It shows 100% and the third value set from the preview already
    // held; the next check finds the confirmation alone, so switching asked the server nothing.
    s->OnIntensify(3);
    EXPECT_EQ(s->labelSider->text, "100%");
    EXPECT_FLOAT_EQ(s->slider_inheritance->value(), 1.0f);
    EXPECT_EQ(column(s->iGeneralB->labelGeneralAttributs_new), (std::vector<std::string>{"19", "29", "39", "49", "三试"}));
    s->OnIntensify(1);
    EXPECT_EQ(sent(), (Sent{{81, inherit(1, 1, 3, 1)}}));

    // 2 goes back to the plain kind, and 1 then confirms with kind 0.
    s->OnIntensify(2);
    s->OnIntensify(1);
    EXPECT_EQ(sent(), (Sent{{81, inherit(1, 1, 3, 0)}}));

    push(answer(0, 1, 3, 0));
    EXPECT_EQ(s->labelSider->text, "65%") << "a ratio of 0 leaves the label";
    EXPECT_TRUE(s->buttonInheritance->enabled());
}

// Confirming waits for a preview; the request then names the sides as they stand, also a
// preview for the source alone (target 0): the server decides.
TEST_F(InheritanceTest, ConfirmingAfterAPreviewNamesTheSidesAsTheyStand) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    // The source's preview was asked for in open, but its answer has not been pushed, so
    // confirming does nothing.
    s->OnIntensify(1);
    EXPECT_TRUE(sent().empty()) << "no preview yet";
    push(answer(0, 1, 0, 50));
    EXPECT_TRUE(s->buttonInheritance->enabled());
    s->OnIntensify(1);
    EXPECT_EQ(sent(), (Sent{{81, inherit(1, 1, 0, 0)}}));

    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(3));
    // The preview for 赵云 is requested but left unanswered. Confirming still works on the older
    // preview and names the new target 3.
    sent();
    s->OnIntensify(1);
    EXPECT_EQ(sent(), (Sent{{81, inherit(1, 1, 3, 0)}})) << "the last preview stays until the next";
}

TEST_F(InheritanceTest, TheResultPlaysAndLocksTheScreen) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(3));
    push(answer(0, 1, 3, 65));
    s->OnIntensify(1);
    sent();
    push(answer(1, 1, 3, 65));
    EXPECT_TRUE(s->IsHasInheritance());
    EXPECT_FALSE(s->buttonInheritance->enabled());
    EXPECT_NE(s->node().find("InheritanceEffect"), nullptr);
    // The source's old column now holds the plain values of base 20: 20 + 5, 40 + 5, 60 + 5 and 80
    // + 5.
    EXPECT_EQ(column(s->iGeneralA->labelGeneralAttributs_old), (std::vector<std::string>{"25", "45", "65", "85", "二试"}));
    // The target's numbers are looked at after three seconds, when the stepped labels have run
    // out.
    app->advance(3);
    EXPECT_EQ(column(s->iGeneralB->labelGeneralAttributs_old), (std::vector<std::string>{"15", "25", "35", "45", "二试"}));
    EXPECT_EQ(column(s->iGeneralB->labelGeneralAttributs_new), (std::vector<std::string>{"", "", "", "", ""}))
        << "the stepped labels empty themselves";

    // After the result a new target, another kind and a second confirmation are all refused: the
    // kind stays 2, the target stays 3 and nothing is sent.
    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(4));
    s->OnIntensify(3);
    s->OnIntensify(1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(s->inheritanceType(), 2);
    EXPECT_EQ(s->iGeneralB->GeneralId(), 3);
}

}  // namespace
}  // namespace tk::test
