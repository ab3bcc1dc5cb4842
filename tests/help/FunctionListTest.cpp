// The function list opened by its HUD button, its padding, removals and background, a hidden
// feature left uncounted, its items running their features; and the function panel's rows with
// the exclusions of its holding screen.

#include "HelpFixture.h"

#include <fstream>
#include <iterator>

#include "data/cache/CDTimeManager.h"
#include "framework/Utils.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/Social.h"
#include "country/affairs/AffairsClasses.h"
#include "startup/sdk/SDKInfo.h"

namespace tk::test {
namespace {

using com::varn::help::FunctionListViewScript2;
using com::varn::help::FunctionViewScript;

// A hook that hides its item when the feature-state table has it hidden.
class HidingNotify : public FakeNotify {
    TK_MESSAGES(HidingNotify, FakeNotify) {}

public:
    // One list for all instances; the set-up empties it before each test.
    static inline std::vector<int> hidden;
    // The base call comes first, so the id is recorded even for a hidden item. Hiding happens
    // while the id is being set, so the list of hidden ids must be filled before the items are
    // made.
    void setFunctionId(int v) override {
        FakeNotify::setFunctionId(v);
        if (std::find(hidden.begin(), hidden.end(), v) != hidden.end()) node().setActive(false);
    }
};

// The added rows follow the last fixed entry directly, so they must be empty or start with a
// comma. The text ends in the two characters ] and }, and a test that adds more rows later inserts
// them before these. Neither fixed row is among the items expected in the list.
std::string table(const std::string& rows) {
    return R"({"function": [
  {"type": 0, "eventId": 60130, "icon": 330, "notify": 0, "scene": 60130, "description": "more"},
  {"type": 4, "eventId": 60035, "icon": 435, "notify": 0, "scene": 60035, "description": "harem"})" +
           rows + "]}";
}

// Of these four rows only 60042 and 40002 reach the list by default: 90007 needs a kept
// announcements response and 99901 a user centre.
constexpr const char* kTwoFeatures = R"(,
  {"type": 5, "eventId": 90007, "icon": 507, "notify": 5007, "scene": 0, "description": "announcements"},
  {"type": 5, "eventId": 60042, "icon": 542, "notify": 5042, "scene": 60042, "description": "service"},
  {"type": 5, "eventId": 99901, "icon": 501, "notify": 5001, "scene": 0, "description": "user centre"},
  {"type": 4, "eventId": 40002, "icon": 402, "notify": 4002, "scene": 60094, "description": "wheel"})";

class FunctionListTest : public HelpTest {
protected:
    // The class is registered and the item template written before a list is opened, so that the
    // items made from the template carry the hook.
    void SetUp() override {
        HelpTest::SetUp();
        app->classes().add<HidingNotify>("HidingNotify");
        HidingNotify::hidden.clear();
        // The items carry a hook that the test can read and that hides what the table hides.
        app->writeAsset("templates/Prefabs/help/FunctionItem.json", R"({"name": "FunctionItem",
          "components": [{"class": "BoxCollider", "fields": {"size": [60, 60, 0]}}, {"class": "UIButtonEventScript", "fields": {"functionName": "OnFunction"}},
                         {"class": "HidingNotify"}],
          "children": [{"name": "Icon", "scale": [60, 60, 1], "components": [{"class": "UISprite", "fields": {"spriteName": "0"}}]}]})");
    }
    // Opens the list the way the HUD's button does.
    FunctionListViewScript2* openList() {
        // A test may open the list more than once, so the HUD is opened only when the conquest map
        // is not there yet.
        if (!sm->getSceneViewer(screens::kConquerMap)) openMain();
        app->advance(1.0);
        EXPECT_EQ(app->tap("UI Root/ConquerMap/MainUI/More"), "");
        app->stepFrames(2);
        auto* list = shown<FunctionListViewScript2>(screens::kFunctionList);
        // Does not end the test, because a fatal assertion cannot stand in a function that returns
        // a value; the callers assert on the pointer.
        EXPECT_NE(list, nullptr);
        return list;
    }
    // Per grid child: its key event, or -1 for a placeholder.
    static std::vector<int> events(FunctionListViewScript2& list) {
        std::vector<int> out;
        for (platform::Node* n : list.table->placedChildren()) {
            auto* b = n->getComponent<com::varn::manager::UIButtonEventScript>();
            // A missing button script and a disabled one both count as a placeholder.
            out.push_back(b && b->enabled() ? b->keyEvent : -1);
        }
        return out;
    }
    // The background is sized through its node's scale, so the y scale is the height.
    float backHeight(FunctionListViewScript2& list) const { return list.spriteBackground->node().localScale().y; }
};

TEST_F(FunctionListTest, TwoFeaturesGetFourPlaceholdersInFrontAndTheRemovalsApply) {
    // Inside the test the member table hides the function of the same name, hence the full
    // qualification.
    table = tk::test::table(kTwoFeatures);
    const float templateHeight = 150;
    auto* list = openList();
    ASSERT_NE(list, nullptr);
    // No announcements kept and no user centre: those two go; the wheel of group 4 is added.
    EXPECT_EQ(events(*list), (std::vector<int>{-1, -1, -1, -1, 60042, 40002}));
    // Placeholders count towards the size: four of them and two features give 6.
    EXPECT_EQ(list->size, 6);
    EXPECT_FLOAT_EQ(backHeight(*list), templateHeight);
    const auto placed = list->table->placedChildren();
    EXPECT_FALSE(placed[0]->find("Icon")->activeSelf()) << "a placeholder shows no icon";
    EXPECT_FALSE(placed[0]->getComponent<platform::ui::BoxCollider>()->enabled());
    // Index 4 is the first real item, behind the placeholders 0 to 3.
    EXPECT_EQ(placed[4]->find("Icon")->getComponent<platform::ui::Sprite>()->spriteName, "542");
    EXPECT_EQ(placed[4]->getComponent<HidingNotify>()->FunctionId(), 5042);
}

TEST_F(FunctionListTest, SevenItemsMakeTheBackgroundTallAndAHiddenFeatureIsNotCounted) {
    table = tk::test::table(kTwoFeatures) ;
    // With a user centre and a kept announcements response, 99901 and 90007 stay, so the shared
    // rows give four items. The three rows inserted before the closing ] and } bring the list to
    // seven.
    com::oru::data::SDKInfo::instance().setUserCenter(true);
    com::varn::manager::targets::IAnnouncementViewer2::mResponse = std::make_shared<com::varn::messages::SystemAnnouncesResponse>();
    // Four more of group 5 make seven items.
    table.insert(table.size() - 2, R"(,
  {"type": 5, "eventId": 60401, "icon": 540, "notify": 5040, "scene": 60401, "description": "a"},
  {"type": 5, "eventId": 60402, "icon": 541, "notify": 5041, "scene": 60402, "description": "b"},
  {"type": 5, "eventId": 60403, "icon": 543, "notify": 5043, "scene": 60403, "description": "c"})");
    auto* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size, 7);
    // Six items leave the background at 150; the seventh takes it to 216.
    EXPECT_FLOAT_EQ(backHeight(*list), 216);
    // The list is removed first, so that the next opening makes new items under the changed hidden
    // ids.
    sm->RemoveScene(screens::kFunctionList);
    app->stepFrames(2);

    // This is the notify id of the added row 60401, not its event id, since the hook compares what
    // it receives in setFunctionId.
    HidingNotify::hidden = {5040};
    list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->table->node().childCount(), 7u) << "the hidden one is made";
    // The inactive item stays in the grid but is left out of the size, and the height follows the
    // size: 6 gives 150 again.
    EXPECT_EQ(list->size, 6);
    EXPECT_FLOAT_EQ(backHeight(*list), 150);
}

TEST_F(FunctionListTest, AnItemSlidesTheListOutAndRunsItsFeature) {
    table = tk::test::table(kTwoFeatures);
    auto* list = openList();
    ASSERT_NE(list, nullptr);
    app->advance(0.5);
    // The name is read before the tap, because the tap closes the list.
    const std::string item = list->table->placedChildren()[4]->name();
    tap("FunctionList/Panel/Grid/" + item);
    EXPECT_EQ(shown<FunctionListViewScript2>(screens::kFunctionList), nullptr);
    EXPECT_NE(shown<SceneViewer>(screens::kCustomerServiceViewScript), nullptr);
}

// The shipped table's list reaches the world-map switch, the conquest map's collect-all and the
// rankings: each item sends what its feature sends.
TEST_F(FunctionListTest, TheBuiltInListSwitchesToTheWorldMapCollectsAllAndOpensTheRankings) {
    com::varn::help::registerHelpClasses(app->classes());
    com::varn::country::registerAffairsClasses(app->classes());
    // The function table as the client ships it.
    FunctionManager::instance().setTextSource([] {
        // The file is read anew on each call. One that cannot be opened gives an empty text, not
        // an empty optional.
        std::ifstream in(TK_FUNCTIONS_JSON);
        return std::optional<std::string>(std::string(std::istreambuf_iterator<char>(in), {}));
    });
    // event is the item to tap, request the id of the one message it must send, and field with
    // value a pair that this message must contain.
    struct Case {
        int event;
        int request;
        const char* field;
        int value;
    } cases[] = {
        {90201, 6, "type", 1},         // enter the world map
        {90005, 65, "collectType", 1},  // collect all
        {60203, 83, "type", 0},        // the rankings ask for their kinds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Running an item closes the list, so each case opens it again.
        auto* list = openList();
        ASSERT_NE(list, nullptr);
        app->advance(0.5);
        // Stays empty when no child carries the event, which the assertion after the loop reports.
        std::string item;
        for (platform::Node* n : list->table->placedChildren())
            if (auto* b = n->getComponent<com::varn::manager::UIButtonEventScript>(); b && b->keyEvent == c.event)
                item = n->name();
        ASSERT_FALSE(item.empty()) << "the list has the feature";
        // Drops what was sent up to here, so that the single request counted below comes from the
        // tap.
        sent();
        tap("FunctionList/Panel/Grid/" + item);
        app->stepFrames(2);
        const auto out = sent();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].id, c.request);
        // A missing field reads as -1, which matches none of the expected values.
        EXPECT_EQ(out[0].fields.value(c.field, -1), c.value);
        if (c.event == 90005) {
            // The field has to be absent altogether; a mapID of 0 would fail too.
            EXPECT_FALSE(out[0].fields.contains("mapID"));
        }
    }
    EXPECT_TRUE(GameCache::IsWorldMap);
    EXPECT_NE(shown<SceneViewer>(screens::kStanding), nullptr);
}

// The panel as a screen sets it up with its row.
class FunctionPanelTest : public HelpTest {
protected:
    // Each call makes its own host root and panel, so the cases share no buttons. The result is
    // null when no panel could be made.
    FunctionViewScript* panelOn(int hostId) {
        auto tmpl = com::varn::manager::Utils::LoadResource("Prefabs/help/FunctionView");
        platform::Node* made = com::varn::manager::Utils::getInst(tmpl, &app->scene().createRoot("Host" + std::to_string(hostId)));
        auto* panel = made ? made->getComponent<FunctionViewScript>() : nullptr;
        if (!panel) return nullptr;
        // The hooks have to be on the buttons before setConfigure, which hands out the function
        // ids that the tests read back from them.
        for (auto* row : {&panel->bottomFuncs, &panel->bottomViews})
            for (auto& b : *row) b->node().addComponent<FakeNotify>();
        // Only the id is filled in, because the exclusions depend on which screen holds the panel.
        auto row = std::make_shared<com::oru::data::ScenePrefabItem>();
        row->setId(hostId);
        panel->setConfigure(row);
        return panel;
    }
    // Slots that are not used stay in the vector but are inactive, so only the active ones are
    // listed, in column order.
    static std::vector<int> side(const FunctionViewScript& p) {
        std::vector<int> out;
        for (const auto& b : p.bottomViews)
            if (b->node().activeSelf()) out.push_back(b->keyEvent);
        return out;
    }
};

TEST_F(FunctionPanelTest, TheSideColumnLeavesOutWhatItsHoldingScreenExcludes) {
    table = R"({"function": [
  {"type": 2, "eventId": 20001, "icon": 201, "notify": 2001, "scene": 60201, "description": "bottom"},
  {"type": 2, "eventId": 90201, "icon": 202, "notify": 2002, "scene": 0, "description": "world"},
  {"type": 3, "eventId": 30001, "icon": 301, "notify": 3001, "scene": 50114, "description": "plunder"},
  {"type": 3, "eventId": 30002, "icon": 302, "notify": 3002, "scene": 60070, "description": "kept off plunder"},
  {"type": 3, "eventId": 90005, "icon": 303, "notify": 3003, "scene": 0, "description": "collect all"},
  {"type": 3, "eventId": 30004, "icon": 304, "notify": 3004, "scene": 60094, "description": "wheel"}]})";
    struct Case {
        int host;
        int mapId;
        int cooldown;
        std::vector<int> shown;
    };
    // The feature that opens the holding screen itself is left out: 30001 on 50114 and 30004 on
    // 60094. 50114 drops 30002 as well. Collect-all, 90005, appears only in the third case, with
    // host 50110, map 3 and no cool-down; map 2 or a cool-down of 60 takes it away.
    for (const Case& c : {Case{50114, 3, 0, {30004}}, Case{60094, 3, 0, {30001, 30002}},
                          Case{50110, 3, 0, {30001, 30002, 90005, 30004}}, Case{50110, 2, 0, {30001, 30002, 30004}},
                          Case{50110, 3, 60, {30001, 30002, 30004}}}) {
        set(Property::map_id, std::int32_t{c.mapId});
        // The timer is written in each case, even with 0, so no value carries over from an earlier
        // one. It and the map id must be set before the panel is made, as the column is read right
        // after.
        auto cd = std::make_shared<com::varn::messages::CDTimeResponse>();
        cd->setType(255);
        cd->setCdTime(c.cooldown);
        com::varn::data::cache::CDTimeManager::instance().UpdateCDTimeResponse(cd);
        auto* p = panelOn(c.host);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(side(*p), c.shown) << c.host << " map " << c.mapId << " cd " << c.cooldown;
        // The bottom row: the world switch keeps its template settings.
        EXPECT_EQ(p->bottomFuncs[0]->keyEvent, 20001);
        EXPECT_EQ(p->bottomFuncs[0]->node().getComponent<FakeNotify>()->FunctionId(), 2001);
        // The row for 90201 falls on this second button, but its event is not applied, so the key
        // event stays 0.
        EXPECT_EQ(p->bottomFuncs[1]->keyEvent, 0);
        // The kept features move up to the first slot: on 50114 that is 30004 with notify id 3004,
        // on the other hosts 30001 with 3001.
        EXPECT_EQ(p->bottomViews[0]->node().getComponent<FakeNotify>()->FunctionId(), c.host == 50114 ? 3004 : 3001);
    }
}

TEST_F(FunctionPanelTest, AHiddenButtonLeavesNoGap) {
    table = R"({"function": [
  {"type": 2, "eventId": 20001, "icon": 201, "notify": 2001, "scene": 60201, "description": "a"},
  {"type": 2, "eventId": 20002, "icon": 202, "notify": 2002, "scene": 60202, "description": "b"}]})";
    auto* p = panelOn(60094);
    ASSERT_NE(p, nullptr);
    auto& first = p->bottomFuncs[0]->node();
    auto& second = p->bottomFuncs[1]->node();
    // Taken before the change, since the second button must end up in exactly this place.
    const float x0 = first.localPosition().x;
    first.setActive(false);
    // The test reports the change itself, passing the hook of the hidden button, and the panel
    // then closes the row up.
    p->OnChangeNotifyState(first.getComponent<FakeNotify>());
    EXPECT_FLOAT_EQ(second.localPosition().x, x0);
}

}  // namespace
}  // namespace tk::test
