// Culture: opened from its function with the list's first general, the query on the wire, a
// rolled result with its arrows and colours, the prices and kinds on offer, culture, save and
// cancel, and the general's new values coming with the server's update.

#include "GeneralsFixture.h"

#include <fstream>

#include "dispatch/Handlers.h"
#include "generals/CultureView.h"
#include "generals/PlayerGenerals.h"
#include "protocol/generals/Culture.h"

namespace tk::test {
namespace {

using com::varn::generals::CultureGeneralAttributeUpdateScript;
using com::varn::generals::CultureViewScript;
using com::varn::messages::PlayerWashPointResponse;

// Exercises the culture screen from opening to picking another general, with both ends of the wire
// in the test's hands. Server results are built by roll() and enter through the dispatcher's
// handler table, while outgoing requests are read back as JSON by cultureRequests(). Two sources
// feed the display and must stay apart: the rolled result fills the attribute bars and change
// labels, and the general's own values come from GeneralManager when the server's update reaches
// it. Reading the requests uses them up, so each check covers what was sent since the last one.
struct Roll {
    int power, skill, magic;
    int changePower, changeSkill, changeMagic;
    bool isSave = true;
    std::array<int, 5> prices = {20, 5, 0, 30, 0};
};

// The maximum for skill is fixed at 0 so that a roll also covers the bar with nothing to divide
// by, while power has 200 and magic 100. The five prices are set in the order in which the screen
// lists its kinds.
std::shared_ptr<PlayerWashPointResponse> roll(const Roll& r) {
    auto w = std::make_shared<PlayerWashPointResponse>();
    w->setPower(r.power);
    w->setMaxPower(200);
    w->setSkill(r.skill);
    w->setMaxSkill(0);
    w->setMagic(r.magic);
    w->setMaxMagic(100);
    w->setChangePower(r.changePower);
    w->setChangeSkill(r.changeSkill);
    w->setChangeMagic(r.changeMagic);
    w->setNeedExploit(r.prices[0]);
    w->setNeedGold1(r.prices[1]);
    w->setNeedGold3(r.prices[2]);
    w->setNeedGold5(r.prices[3]);
    w->setNeedGold6(r.prices[4]);
    w->setIsSave(r.isSave);
    return w;
}

// Changes the record it is given and returns the same pointer, so calls can be nested inside a
// roster list.
GeneralPtr withBase(GeneralPtr g, int power, int skill, int magic, int specialty) {
    auto base = std::make_shared<com::varn::messages::BasePropertyResponse>();
    base->setPower(power);
    base->setSkill(skill);
    base->setMagic(magic);
    g->setBaseProp(base);
    g->setSpecialty_type(static_cast<std::uint8_t>(specialty));
    return g;
}

class CultureTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        // The handlers take a ResponseParser as their first argument, so one is kept on a node of
        // its own for receive().
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        // The function table is read from the file named by TK_FUNCTIONS_JSON. It has to be in
        // place before open() calls OnFunction, which finds the screen through it.
        com::varn::data::function::FunctionManager::instance().setTextSource([] {
            std::ifstream in(TK_FUNCTIONS_JSON);
            return std::optional<std::string>(std::string(std::istreambuf_iterator<char>(in), {}));
        });
    }
    CultureViewScript* open() {
        // General 1 comes first in the roster, so he is the one the screen opens with. His
        // specialty 2 and the other general's 0 put the attribute tip at different heights.
        roster({withBase(general(1, 0, "关羽"), 90, 60, 40, 2), withBase(general(2, 1, "张飞"), 95, 30, 20, 0)});
        com::varn::data::function::FunctionManager::instance().OnFunction(screens::kCulture);
        auto* screen = sm->getSceneViewer<CultureViewScript>(screens::kCulture);
        // A gtest ASSERT can't be used in a function that returns a value, so a missing screen is
        // recorded here and returned as null, and the callers assert on it.
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        settle(listOf(screen));
        return screen;
    }
    // The result goes through row 40 of the handler table, which tests the route to the screen
    // along with the screen itself. A missing row makes at() throw.
    void receive(const Roll& r) { com::varn::io::handlers::rows().at(40)(*parser, roll(r)); }
    // An unset label shows up as "?" and not as an empty text, since empty is a valid expectation
    // when there is no change to show.
    static std::vector<std::string> col(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels) {
        std::vector<std::string> out;
        for (const auto& l : labels) out.push_back(l ? l->text : "?");
        return out;
    }
    static bool shown(const platform::NodeRef& n) { return n && n->activeSelf(); }
    // Checks on the way that each message has id 30, so any other request sent in the meantime
    // fails the test as well.
    std::vector<nlohmann::json> cultureRequests() {
        std::vector<nlohmann::json> out;
        for (const auto& [id, f] : sent()) {
            EXPECT_EQ(id, 30);
            out.push_back(f);
        }
        return out;
    }
    com::varn::io::ResponseParser* parser = nullptr;
};

TEST_F(CultureTest, TheFirstGeneralsQueryAndARolledResult) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->currentGeneral(), nullptr);
    EXPECT_EQ(s->currentGeneral()->General_id(), 1);
    // Opening the screen is enough to send the query, which has type 0; culture has type 1 and
    // save type 2.
    EXPECT_EQ(cultureRequests(), std::vector{nlohmann::json::parse(R"({"type": 0, "general_id": 1, "washType": 0})")});
    auto& panel = *s->clutrueAttribute;
    EXPECT_EQ(col(panel.general_attribute), (std::vector<std::string>{"90", "60", "40"})) << "power, skill, magic";
    EXPECT_EQ(s->objAttributeTip->localPosition().y, -7) << "specialty 2";
    ASSERT_NE(panel.selectionGeneral(), nullptr);
    EXPECT_EQ(panel.selectionGeneral()->getRobotGeneralId(), 1);
    EXPECT_FALSE(shown(s->cultureType[2]->node().ref())) << "kinds 2 to 4 wait for their prices";

    // Changes (-3, 0, 5) in the screen's order power, skill, magic; the wire orders them power,
    // magic, skill.
    receive({87, 60, 45, -3, 0, 5});
    // The columns keep the order power, skill, magic: the roll's 45 for magic stands third,
    // against its maximum of 100. The 87 of 200 for power gives the 0.435 of the first bar.
    EXPECT_EQ(col(panel.attribute), (std::vector<std::string>{"87/200", "60/0", "45/100"}));
    EXPECT_FLOAT_EQ(panel.attribute_slider[0]->value(), 0.435f);
    EXPECT_FLOAT_EQ(panel.attribute_slider[1]->value(), 0.0f) << "a maximum of 0 gives an empty bar";
    // A zero among other changes still reads "+0" and is coloured like a gain, but it gets no
    // arrow. A loss takes arrow 10040 and a gain 10041.
    EXPECT_EQ(col(panel.attribute_add), (std::vector<std::string>{"-3", "+0", "+5"}));
    EXPECT_EQ(panel.attribute_add[0]->color, (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(panel.attribute_add[1]->color, (platform::Color{0, 1, 0, 1}));
    EXPECT_TRUE(panel.attribute_sprite[0]->node().activeSelf());
    EXPECT_EQ(panel.attribute_sprite[0]->spriteName, "10040");
    EXPECT_FALSE(panel.attribute_sprite[1]->node().activeSelf());
    EXPECT_EQ(panel.attribute_sprite[2]->spriteName, "10041");
    EXPECT_EQ(col(s->labelCultureName),
              (std::vector<std::string>{"[10df00]军功20", "[ffb400]元宝5", "[ffb400]元宝0", "[ffb400]元宝30", "[ffb400]元宝0"}));
    std::vector<bool> kinds;
    for (const auto& box : s->cultureType) kinds.push_back(box->node().activeSelf());
    // The prices were 20, 5, 0, 30 and 0: kinds 2 and 4 cost nothing and stay hidden, while kind 3
    // appears because it has a price.
    EXPECT_EQ(kinds, (std::vector<bool>{true, true, false, true, false}));
    EXPECT_FALSE(shown(s->function[0]));
    EXPECT_TRUE(shown(s->function[1]));
    EXPECT_TRUE(shown(s->function[2]));

    // No change at all: no arrows, no change labels.
    receive({87, 60, 45, 0, 0, 0, false});
    // In the roll before, a single zero still read "+0"; with all three changes at zero the texts
    // are empty.
    EXPECT_EQ(col(panel.attribute_add), (std::vector<std::string>{"", "", ""}));
    for (const auto& arrow : panel.attribute_sprite) EXPECT_FALSE(arrow->node().activeSelf());
    EXPECT_TRUE(shown(s->function[0]));
    EXPECT_FALSE(shown(s->function[1]));
}

TEST_F(CultureTest, CultureSaveAndCancelAndTheServersUpdate) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    // Throws away the query that opening sent, so the comparison below starts with the culture
    // request.
    sent();
    // Selection 4 goes out as washType 3: the argument is one higher than the number on the wire.
    // The choice also holds for the save that follows.
    s->OnSelectionCultureType(4);
    s->OnCulture(CultureViewScript::kCulture);
    receive({93, 60, 40, 3, 0, 0});
    s->OnCulture(CultureViewScript::kSave);
    EXPECT_EQ(cultureRequests(), (std::vector{nlohmann::json::parse(R"({"type": 1, "general_id": 1, "washType": 3})"),
                                              nlohmann::json::parse(R"({"type": 2, "general_id": 1, "washType": 3})")}));
    auto& panel = *s->clutrueAttribute;
    // Saving sends a request and leaves the cached record alone, so power stays at 90 although the
    // roll said 93. The new value arrives with the server's update further down.
    EXPECT_EQ(GeneralManager::instance().GetGeneralById(1)->BaseProp()->Power(), 90)
        << "the cached record waits for the server";
    EXPECT_EQ(panel.attribute_add[0]->text, "+3") << "the saved result stays shown";
    EXPECT_TRUE(shown(s->function[0]));
    EXPECT_FALSE(shown(s->function[1]));

    // The server's update carries the saved values; another general's update changes nothing.
    GeneralManager::instance().UpdateGeneral(withBase(general(2, 1, "张飞"), 1, 1, 1, 0));
    // The update for general 2 set his power to 1; the 90 shown belongs to general 1, who is still
    // the current one.
    EXPECT_EQ(panel.general_attribute[0]->text, "90");
    GeneralManager::instance().UpdateGeneral(withBase(general(1, 0, "关羽"), 93, 60, 40, 2));
    EXPECT_EQ(col(panel.general_attribute), (std::vector<std::string>{"93", "60", "40"}));

    // Cancel is local: the change display empties and nothing is sent.
    receive({96, 60, 40, 3, 0, 0});
    s->OnCulture(CultureViewScript::kCancel);
    EXPECT_TRUE(cultureRequests().empty());
    EXPECT_EQ(panel.attribute_add[0]->text, "");
    EXPECT_TRUE(shown(s->function[0]));

    // Another general replaces the card; the same one keeps it.
    auto* card = panel.selectionGeneral();
    // The card is compared by address, so a card rebuilt for the same general would fail here even
    // if it looked the same.
    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(1));
    EXPECT_EQ(panel.selectionGeneral(), card);
    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(2));
    ASSERT_NE(panel.selectionGeneral(), nullptr);
    EXPECT_EQ(panel.selectionGeneral()->getRobotGeneralId(), 2);
    EXPECT_EQ(s->objAttributeTip->localPosition().y, 129);
    // The two activations since the last read sent two requests between them.
    EXPECT_EQ(cultureRequests().size(), 2u);

    // The picker lists the other generals and hands the one picked back to the screen.
    s->OnSelectionGeneral();
    auto* picker = s->node().getComponentInChildren<com::varn::generals::MJGeneralViewScript>(true);
    ASSERT_NE(picker, nullptr);
    app->stepFrames(2);
    std::vector<int> offered;
    // Empty card references are skipped, so the list holds just the generals on offer. General 2
    // is current and therefore missing from it.
    for (const auto& card : picker->cards())
        if (card) offered.push_back(card->getRobotGeneralId());
    EXPECT_EQ(offered, std::vector<int>{1});
    picker->OnActivateGeneral(GeneralManager::instance().GetGeneralById(1));
    app->stepFrames(2);
    EXPECT_EQ(s->currentGeneral()->General_id(), 1);
    EXPECT_EQ(cultureRequests(), std::vector{nlohmann::json::parse(R"({"type": 0, "general_id": 1, "washType": 0})")});

    // The share is held between 0 and 1: 50 of 200 gives 0.25, a maximum of 0 gives 0, -4 of 10 is
    // raised to 0 and 300 of 200 is cut to 1.
    for (auto [value, maximum, share] : {std::tuple{50, 200, 0.25f}, {5, 0, 0.0f}, {-4, 10, 0.0f}, {300, 200, 1.0f}})
        EXPECT_FLOAT_EQ(CultureGeneralAttributeUpdateScript::share(value, maximum), share) << value << "/" << maximum;
}

}  // namespace
}  // namespace tk::test
