// The refining screen opened through the scene manager with its general list: the equipment it
// lists and chooses, the panel's trough lines, locks and cost lines, the requests on the wire and
// a refined piece coming back.

#include "ForgeFixtures.h"

#include "framework/FrameworkFixture.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/dialog/DialogItem.h"
#include "items/RefiningViews.h"
#include "platform/ui/Sprite.h"
#include "protocol/items/EquipWashBase.h"
#include "protocol/items/Refining.h"

namespace tk::test {
namespace {

// Stands in for the unseal success popup: records the capacities it is given.
class UnsealPopup : public com::varn::manager::SceneViewer, public com::varn::manager::targets::IKaiGuangChengGongViewer {
    TK_MESSAGES(UnsealPopup, com::varn::manager::SceneViewer) {}

public:
    void SetValue(std::int32_t before) override { calls.push_back("before " + std::to_string(before)); }
    void SetValue2(std::int32_t after) override { calls.push_back("after " + std::to_string(after)); }
    // Static because the scene manager creates the popup itself, so a test has no instance to ask.
    // The list outlives a test, which is why addUnsealPopup() clears it first.
    static inline std::vector<std::string> calls;
};

using com::varn::items::ProductionItemInfoScript;
using com::varn::items::UpgradeXiLianView2;
using com::varn::messages::EquipWashBaseResponse;
using com::varn::messages::EquipWashTroughResponse;
namespace cache = com::varn::data::cache;

// One trough of a test piece. The index is the zero-based line it is written to and not its place
// in the list, so a piece with troughs 0 and 2 leaves the middle line blank.
struct Trough {
    int index;
    int attribute;
    int value;
    int color = 1;
};

// Builds a bag entry that can be refined: the plain entry plus the wash data the panel reads. With
// open false the piece still has to be opened, and the level becomes the number of stars shown
// when it has troughs.
std::shared_ptr<BagResponse> refinable(const Entry& e, std::vector<Trough> troughs, bool open = true, int level = 2) {
    auto b = entry(e);
    // The detail is copied before it is changed, so the object that entry() put in place is left
    // as it was and the entry gets the copy at the end.
    auto d = std::make_shared<ItemDetailResponse>(*b->ItemDetail());
    d->setInstanceID(e.instance);
    auto base = std::make_shared<EquipWashBaseResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<EquipWashTroughResponse>>>();
    for (const Trough& t : troughs) {
        auto r = std::make_shared<EquipWashTroughResponse>();
        r->setIndex(static_cast<std::uint8_t>(t.index));
        r->setAttributeIndex(static_cast<std::uint8_t>(t.attribute));
        r->setCurValue(t.value);
        // The range is derived from the value: 12 gives "1-24". The helper line() builds the same
        // text for the expected lines, so the two must change together.
        r->setReferenceValue("1-" + std::to_string(t.value * 2));
        r->setColor(static_cast<std::uint8_t>(t.color));
        list->push_back(r);
    }
    // Without troughs this is an empty list, not a null one. The panel then writes "+0" on its
    // lines instead of leaving them blank.
    base->setEquipWashTroughResponseList(list);
    base->setIsOpen(open ? 1 : 0);
    // This price comes back as the "50" in the question that offers to open a piece.
    base->setConsumeGold(50);
    base->setLevle(static_cast<std::int16_t>(level));
    // The level a player needs before a piece can be opened. SetUp() puts the player at 30, above
    // it; the test that wants a refusal lowers the player to 5.
    base->setMinPlayerLvl(10);
    d->setEquipWashBase(base);
    b->setItemDetail(d);
    return b;
}

class RefiningTest : public ForgeTest {
protected:
    void SetUp() override {
        ForgeTest::SetUp();
        set(cache::Property::playerLevel, 30);
    }
    UpgradeXiLianView2& open() {
        auto* screen = sm->loadScene<UpgradeXiLianView2>(screens::kUpgradeXiLian);
        EXPECT_NE(screen, nullptr);
        settle(*screen);
        return *screen;
    }
    static ProductionItemInfoScript& panel(UpgradeXiLianView2& s) { return *s.itemInfoPanel; }
    static std::vector<std::string> troughLines(UpgradeXiLianView2& s) {
        std::vector<std::string> out;
        for (auto& l : panel(s).goXiLian->labelItems) out.push_back(l->text);
        return out;
    }
    static std::string text(int id) { return com::oru::data::ConstDict::Instance().Get(id); }
    static std::string format(int id, std::initializer_list<std::string> args) {
        return com::varn::manager::compositeFormat(text(id), args);
    }
    // Gives the text expected for one trough, from the same dictionary entry and formatter as the
    // program's texts. The value 30 yields the range "1-60".
    static std::string line(const char* name, int value) {
        return format(10400, {name, std::to_string(value), "1-" + std::to_string(value * 2)});
    }
    void lockPress(int n) { press("UI Root/RefiningView/Panel/Lock" + std::to_string(n)); }
    // Lock boxes are counted from 1 here, as in the node names, while lockBoxes starts at 0. The
    // parent node is what gets hidden, so it is asked and not the box itself.
    static bool boxShown(UpgradeXiLianView2& s, int n) {
        return panel(s).lockBoxes[static_cast<std::size_t>(n - 1)]->node().parent()->activeSelf();
    }
    // Puts UnsealPopup in place of the real success popup. It has to run before the unlocking that
    // loads the popup, since the scene manager finds the popup through this table.
    void addUnsealPopup() {
        UnsealPopup::calls.clear();
        app->classes().add<UnsealPopup>("UnsealPopup");
        // The class named in the template must be the name registered on the line before, and the
        // row below must point to this template's path.
        app->writeAsset("templates/test/UnsealPopup.json", R"({"name": "UnsealPopup", "components": [{"class": "UnsealPopup"}]})");
        auto& table = com::oru::data::ScenePrefabManager::Instance();
        // This is a copy of the rows, so the removal and the addition count only once setRows()
        // hands them back.
        auto rows = table.rows();
        // In place of the built-in popup's row.
        std::erase_if(rows, [](const auto& r) { return r && r->Id() == screens::kKaiGuangChengGong; });
        rows.push_back(makeRow({screens::kKaiGuangChengGong, 4}, "test/UnsealPopup"));
        table.setRows(std::move(rows));
    }
    // The server's answer to an opening. The instance id stands both in the answer and in the
    // piece it carries, now open and at level 3, so a test can answer for the shown piece or for
    // another one.
    static std::shared_ptr<com::varn::messages::EquipmentWashOpenResponse> openedAnswer(int instance) {
        auto opened = std::make_shared<com::varn::messages::EquipmentWashOpenResponse>();
        opened->setInstanceId(instance);
        opened->setBagResponse(refinable({.instance = instance, .index = 0, .general = 7}, {{0, 1, 12}}, true, 3));
        return opened;
    }
};

TEST_F(RefiningTest, ListsTheGeneralsEquipmentAndDrawsTheChosenPiecesTroughsByTheirIndex) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(
        7, 1, 20,
        {refinable({.instance = 10, .index = 0, .general = 7}, {{0, 1, 12}, {2, 5, 30, 3}}),
         entry({.instance = 11, .index = 1, .type = 0, .general = 7})}));
    setBag({refinable({.instance = 20, .index = 0}, {})});
    UpgradeXiLianView2& s = open();

    ASSERT_NE(s.currentBag(), nullptr);
    EXPECT_EQ(s.currentBag()->InstanceID(), 10);
    EXPECT_EQ(s.equipUpdate->items().size(), 1u);  // goods are not refined
    // Trough index 2 writes the third line; a line that no trough of the piece fills stays blank.
    EXPECT_EQ(troughLines(s), (std::vector<std::string>{line("武力", 12), "", line("速度", 30)}));
    EXPECT_EQ(panel(s).goXiLian->labelName->text, "物品10");
    // Reading sent() also empties it, so later checks count only what was sent since. Opening the
    // screen sends exactly one request.
    EXPECT_TRUE(sent().size() == 1);  // the panel's refining settings

    // A trough the server numbers beyond the lines is left out.
    auto odd = refinable({.instance = 10, .index = 0, .general = 7}, {{0, 1, 40}, {7, 2, 99}});
    s.OnXiLianItem(odd);
    // The third line is blank again although the earlier piece had written 30 there: showing a
    // piece clears the lines it does not fill.
    EXPECT_EQ(troughLines(s), (std::vector<std::string>{line("武力", 40), "", ""}));
    // The new response has the same instance id, 10, so it replaces the list's entry as well as
    // the panel's piece.
    EXPECT_EQ(s.equipUpdate->items()[0]->Response(), odd);

    // A piece with no troughs: every line reads "+0", the cost line is still written.
    press("UI Root/RefiningView/BagTab");
    EXPECT_EQ(s.currentGeneral(), nullptr);
    EXPECT_EQ(s.currentBag()->InstanceID(), 20);
    EXPECT_EQ(troughLines(s), (std::vector<std::string>{"+0", "+0", "+0"}));
    EXPECT_EQ(s.labelCostTip->text, format(10392, {"1"}));
    // The pointers are compared, not the texts: both names must lead to the same label, or one
    // could show an outdated cost.
    EXPECT_EQ(s.labelCostTip.get(), panel(s).goXiLian->labelCostTip.get()) << "the screen and its panel show one cost line";

    // An empty bag: icon and name hidden.
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    // Neither side now has anything to refine: the general's equipment is gone and the bag holds
    // goods alone, so no piece can be chosen.
    setBag({entry({.instance = 30, .index = 0, .type = 0})});
    s.OnActivatePackage();
    EXPECT_EQ(s.currentBag(), nullptr);
    EXPECT_FALSE(panel(s).goXiLian->labelName->node().activeSelf());
}

TEST_F(RefiningTest, OnlyListedEquipmentIsChosenAndTheCostLineFollowsTheFreeRefinings) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    setBag({entry({.instance = 1, .index = 0, .type = 0}), refinable({.instance = 2, .index = 1}, {{0, 1, 5}}),
            refinable({.instance = 3, .index = 2}, {{0, 1, 6}})});
    set(cache::Property::wash_free_num, 3);
    UpgradeXiLianView2& s = open();
    // Asks for the kind of instance 3, which is not the first equipment in the bag. Choosing it
    // shows that the wish was followed and not the order of the cells.
    cache::GameCache::upgradeItemId = 1003;
    s.OnActivatePackage();
    app->stepFrames(2);
    EXPECT_EQ(s.currentBag()->InstanceID(), 3);
    // The wish is used up by one activation. If it stayed, the next activation would choose
    // instance 3 again instead of the first equipment.
    EXPECT_EQ(cache::GameCache::upgradeItemId, 0);
    EXPECT_EQ(s.labelCostTip->text, format(10391, {"3"}));

    // With no kind asked for, the goods in cell 0 never reach the panel: the first equipment does.
    s.OnActivatePackage();
    app->stepFrames(2);
    EXPECT_EQ(s.currentBag()->InstanceID(), 2);
    EXPECT_EQ(panel(s).ItemDetailXiLianResponse()->InstanceID(), 2);

    // A notice for the bag while a general is shown changes nothing.
    s.OnActivateGeneral(general(7, 1, 20));
    app->stepFrames(2);
    PackageManager::instance().UpdateBagResponse(refinable({.instance = 4, .index = 3}, {}));
    setBag({refinable({.instance = 5, .index = 0}, {})});
    app->stepFrames(2);
    EXPECT_TRUE(s.equipUpdate->items().empty());
}

TEST_F(RefiningTest, RefineSendsTheLockedTroughsAndAtMostTwoTroughsLock) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(
        *general(7, 1, 20, {refinable({.instance = 10, .index = 0, .general = 7}, {{0, 1, 12}, {1, 2, 8}, {2, 5, 30}})}));
    UpgradeXiLianView2& s = open();
    auto settings = std::make_shared<com::varn::messages::EquipmentWashBaseDataResponse>();
    // The price of one locked trough. One lock makes the cost line read 3 and 2, two locks 5 and
    // 4, so each lock adds 2 to both numbers.
    settings->setLockTroughGoodNum(2);
    panel(s).setEquipmentWashBaseDataResponse(settings);
    // Drops the requests made while opening, so that the size check after the refining counts that
    // request alone.
    sent();

    lockPress(1);
    EXPECT_EQ(panel(s).goXiLian->labelCostTip->text, format(10393, {"3", "2"}));
    lockPress(3);
    EXPECT_FALSE(boxShown(s, 2));  // two locked: the third cannot be
    EXPECT_EQ(panel(s).goXiLian->labelCostTip->text, format(10393, {"5", "4"}));
    press("UI Root/RefiningView/Panel/Buttons/Refine");
    auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id, 95);
    // The request names troughs by their zero-based index: the buttons Lock1 and Lock3 become 0
    // and 2.
    EXPECT_EQ(asked[0].fields, (nlohmann::json{{"reqType", 2}, {"instanceId", 10}, {"lockTrough", {0, 2}}}));

    lockPress(3);  // unlocking brings the hidden box back, unchecked
    EXPECT_TRUE(boxShown(s, 2));
    // Only the pressed lock is released. The first one stays, and the cost falls back to that of a
    // single lock.
    EXPECT_EQ(panel(s).lockStates(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(panel(s).goXiLian->labelCostTip->text, format(10393, {"3", "2"}));
}

TEST_F(RefiningTest, ARefiningOrAnAdvanceWaitsForTheServerWithoutATip) {
    MessageLog said;
    // The seam now points to a local object, so it is reset at the end of the test, before that
    // object is gone.
    SceneManager::dialogQueueSeam.install(&said);
    auto piece = refinable({.instance = 10, .index = 0, .general = 7}, {{0, 1, 12}});
    // Lets the piece advance. With 0 and no reason given, the button would be hidden and the press
    // below would have nothing to act on.
    piece->ItemDetail()->EquipWashBase()->setIsCanUpgrade(1);
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {piece}));
    open();
    sent();
    press("UI Root/RefiningView/Panel/Buttons/Refine");
    press("UI Root/RefiningView/Panel/Buttons/Advance");
    // No answer comes in these 30 seconds, long enough for a tip about a slow server to appear in
    // the log if one were shown.
    app->advance(30);
    EXPECT_TRUE(said.messages.empty());
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 2u);
    // An advance goes out as type 3 and, unlike a refining, carries no list of locked troughs.
    EXPECT_EQ(asked[1].fields, (nlohmann::json{{"reqType", 3}, {"instanceId", 10}}));
    SceneManager::dialogQueueSeam.reset();
}

TEST_F(RefiningTest, APieceNotYetOpenedAsksToOpenItFirst) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(
        *general(7, 1, 20, {refinable({.instance = 10, .index = 0, .general = 7}, {{0, 1, 12}}, false)}));
    UpgradeXiLianView2& s = open();
    sent();
    press("UI Root/RefiningView/Panel/Buttons/Refine");
    EXPECT_EQ(dialogs(), (std::vector<std::string>{format(10395, {"50"})}));
    EXPECT_TRUE(sent().empty());
    // Its answers: "OnUnlockSure" opens, "OnUnlockCanel" does nothing.
    auto offer = com::varn::manager::dialog::DialogManager::instance().items().back();
    EXPECT_EQ(offer->applyFunctionName, "OnUnlockSure");
    EXPECT_EQ(offer->cancelFunctionName, "OnUnlockCanel");
    // The answers are sent by name to the receiver, as the dialog does. The names are matched as
    // text, so "OnUnlockCanel" must keep this spelling on both sides.
    offer->eventReceiver->sendMessage(offer->cancelFunctionName);
    EXPECT_TRUE(sent().empty());
    offer->eventReceiver->sendMessage(offer->applyFunctionName);
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fields, (nlohmann::json{{"reqType", 1}, {"instanceId", 10}}));

    // The server opened it: 2.2 s later the panel is unlocked and refining goes out.
    panel(s).UnlockXiLian(openedAnswer(10));
    // The panel stays locked until the 2.2 s wait after the answer is over, so the clock goes just
    // past it before the next press.
    app->advance(2.3);
    EXPECT_FALSE(panel(s).goXiLian->isLock);
    press("UI Root/RefiningView/Panel/Buttons/Refine");
    EXPECT_EQ(sent().at(0).fields["reqType"], 2);
}

// Below the level that opening needs, a piece not yet opened still asks to be opened (and then
// names the level), even after an opened piece was shown.
TEST_F(RefiningTest, BelowTheOpeningLevelAPieceNotOpenedIsNotRefinedAfterAnOpenedOne) {
    set(cache::Property::playerLevel, 5);
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(
        *general(7, 1, 20, {refinable({.instance = 10, .index = 0, .general = 7}, {{0, 1, 12}}),
                            refinable({.instance = 11, .index = 1, .general = 7, .bodyPart = 1}, {{0, 1, 12}}, false)}));
    UpgradeXiLianView2& s = open();
    ASSERT_EQ(s.currentBag()->InstanceID(), 10);
    sent();
    press("UI Root/RefiningView/Panel/Buttons/Refine");
    // At level 5 the opened piece is still refined: the level of 10 holds for the opening and not
    // for the refining.
    EXPECT_EQ(sent().at(0).fields["reqType"], 2);

    ASSERT_EQ(s.equipUpdate->items().size(), 2u);
    ASSERT_EQ(app->tap(s.equipUpdate->items()[1]->node().path()), "");
    app->advance(1.0);
    ASSERT_EQ(s.currentBag()->InstanceID(), 11);
    // Choosing the other piece may have sent requests or left messages. Both logs are emptied so
    // the checks below see only the effect of the last press.
    sent();
    messages->messages.clear();
    press("UI Root/RefiningView/Panel/Buttons/Refine");
    EXPECT_TRUE(sent().empty()) << "a piece not opened is not refined";
    EXPECT_EQ(messages->messages, (std::vector<std::string>{format(10394, {"10"})}));
}

TEST_F(RefiningTest, AnOpeningCelebratesWithTheFightCapacityBeforeAndAfter) {
    addUnsealPopup();
    set(cache::Property::fight_capacity, 1000);
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(
        *general(7, 1, 20, {refinable({.instance = 10, .index = 0, .general = 7}, {{0, 1, 12}}, false)}));
    // The screen opens at a capacity of 1000, which the popup later reports as the value before.
    // The change to 1200 comes before the server's answer, so the old value must be kept from
    // earlier.
    UpgradeXiLianView2& s = open();
    set(cache::Property::fight_capacity, 1200);

    // An answer for another piece changes nothing.
    panel(s).UnlockXiLian(openedAnswer(11));
    // The shown piece is instance 10 and the answer is for 11, so no popup is loaded and the lock
    // stays on.
    EXPECT_EQ(sm->getSceneViewer(screens::kKaiGuangChengGong), nullptr);
    EXPECT_TRUE(panel(s).goXiLian->isLock);

    const auto answer = openedAnswer(10);
    panel(s).UnlockXiLian(answer);
    ASSERT_NE(sm->getSceneViewer<UnsealPopup>(screens::kKaiGuangChengGong), nullptr);
    EXPECT_EQ(UnsealPopup::calls, (std::vector<std::string>{"before 1000", "after 1200"}));
    // A capacity change while the popup is loaded reaches it too.
    set(cache::Property::fight_capacity, 1300);
    // Each change is reported as a new pair that starts from the last value: 1200 to 1300, not
    // 1000 to 1300.
    EXPECT_EQ(UnsealPopup::calls,
              (std::vector<std::string>{"before 1000", "after 1200", "before 1200", "after 1300"}));

    // 2.2 s later the screen shows the opened piece and opens nothing more.
    app->advance(2.3);
    EXPECT_EQ(s.currentBag(), answer->BagResponse());
    EXPECT_EQ(s.equipUpdate->items()[0]->Response(), answer->BagResponse());
    EXPECT_FALSE(panel(s).goXiLian->isLock);
    // Still the four calls from before, so the delayed finish neither loaded the popup again nor
    // gave it new values.
    EXPECT_EQ(UnsealPopup::calls.size(), 4u);
}

// The opening's effect: shown when the server opened the shown piece, its two parts moving
// and fading, and hidden again when its time is up.
TEST_F(RefiningTest, AnOpeningPlaysTheUnlockEffectForItsLength) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(
        *general(7, 1, 20, {refinable({.instance = 10, .index = 0, .general = 7}, {{0, 1, 12}}, false)}));
    UpgradeXiLianView2& s = open();
    const std::string effect = "Manager/UI Root/RefiningView/Panel/UnlockEffect";
    platform::Node* shown = app->node(effect);
    platform::Node* ring = app->node(effect + "/Ring");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(shown->activeInHierarchy());
    panel(s).UnlockXiLian(openedAnswer(11));  // another piece
    app->stepFrames(1);
    EXPECT_FALSE(shown->activeInHierarchy());

    // The second round shows that the effect starts afresh. If the ring stayed where the first
    // round left it, or stayed faded out, it could not rise again from its start.
    for (int round = 0; round < 2; ++round) {
        panel(s).UnlockXiLian(openedAnswer(10));
        app->stepFrames(1);
        EXPECT_TRUE(shown->activeInHierarchy()) << round;
        // Taken one frame after the start, so the later height is compared with this round's own
        // beginning.
        const float startY = ring->localPosition().y;
        app->advance(1.0);
        EXPECT_GT(ring->localPosition().y, startY) << round;
        auto* words = ring->getComponent<platform::ui::Widget>();
        ASSERT_NE(words, nullptr);
        EXPECT_LT(words->color.a, 0.9f) << round;
        // Together with the second above this makes 2.3 s, just past the length of the effect, so
        // it must be hidden and the panel unlocked.
        app->advance(1.3);
        EXPECT_FALSE(shown->activeInHierarchy()) << round;
        EXPECT_FALSE(panel(s).goXiLian->isLock) << round;
    }
}

TEST_F(RefiningTest, AnOpeningNoLongerFinishesOnAScreenThatWasClosed) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(
        *general(7, 1, 20, {refinable({.instance = 10, .index = 0, .general = 7}, {{0, 1, 12}}, false)}));
    UpgradeXiLianView2& s = open();
    const auto before = s.currentBag();
    panel(s).UnlockXiLian(openedAnswer(10));
    // Closed before the 2.2 s are over, so the finish is still waiting at this moment. The 2.5 s
    // that follow would be enough for it.
    s.node().setActive(false);  // closed into the screen cache
    app->advance(2.5);
    s.node().setActive(true);
    // One frame after the screen is shown again, so that a finish left over from before would have
    // had its chance to change the piece.
    app->stepFrames(1);
    EXPECT_EQ(s.currentBag(), before);
    EXPECT_EQ(s.equipUpdate->items()[0]->Response(), before);
}

TEST_F(RefiningTest, TheAdvanceButtonAndItsEffectFollowTheServersAnswers) {
    struct Case {
        const char* what;
        int canUpgrade;
        std::string prompt;
        bool shown;
        bool enabled;
        bool tipShown;
    };
    // The reason decides between the two refusals: with a text the button stays in view but
    // disabled beside its tip, and without one it is hidden.
    const std::vector<Case> cases = {
        {"allowed", 2, "", true, true, false},
        {"refused with a reason", 0, "需要主公60级", true, false, true},
        {"refused without a reason", 0, "", false, false, false},
    };
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    UpgradeXiLianView2& s = open();
    auto stars = [&] {
        int n = 0;
        for (auto& star : panel(s).goXiLian->upgradeStars->itemsList) n += star->node().activeSelf() ? 1 : 0;
        return n;
    };
    for (const Case& c : cases) {
        auto piece = refinable({.instance = 10, .index = 0, .general = 7}, {{0, 1, 12}}, true, 3);
        piece->ItemDetail()->EquipWashBase()->setIsCanUpgrade(static_cast<std::uint8_t>(c.canUpgrade));
        piece->ItemDetail()->EquipWashBase()->setUpgradeLimitPrompt(c.prompt);
        // The piece is handed straight to the screen, as a server answer would be. The general
        // wears nothing, so the panel shows it without a matching entry in the list.
        s.OnXiLianItem(piece);
        platform::Node* advance = panel(s).buttonJinJie.get();
        EXPECT_EQ(advance->activeSelf(), c.shown) << c.what;
        // Shown and enabled are separate states: the first belongs to the node, the second to the
        // button script on it.
        EXPECT_EQ(advance->getComponent<com::varn::manager::UIButtonEventScript>()->enabled(), c.enabled) << c.what;
        EXPECT_EQ(panel(s).goXiLian->labelJinJieTip->node().activeSelf(), c.tipShown) << c.what;
        if (c.tipShown) {
            EXPECT_EQ(panel(s).goXiLian->labelJinJieTip->text, c.prompt) << c.what;
        }
        // The stars follow the level of 3 and do not depend on whether an advance is allowed.
        EXPECT_EQ(stars(), 3) << c.what;
    }
    // No troughs: no stars, whatever the level.
    s.OnXiLianItem(refinable({.instance = 11, .index = 0, .general = 7}, {}, true, 3));
    EXPECT_EQ(stars(), 0);

    // The server's advance answer plays the effect over the panel for 2 s.
    panel(s).advanceEffect = "Prefabs/items/Fire0";
    // The effect is added below the panel under the last part of its path, "Fire0", and that is
    // the name by which it is looked up here and after it has ended.
    panel(s).PlayJinJieAnimation();
    platform::Node* effect = panel(s).node().find("Fire0");
    ASSERT_NE(effect, nullptr);
    // The offset of -20 in depth is what places the effect over the panel, centred on it.
    EXPECT_EQ(effect->localPosition(), (platform::Vec3{0, 0, -20}));
    app->advance(2.1);
    EXPECT_EQ(panel(s).node().find("Fire0"), nullptr);
}

}  // namespace
}  // namespace tk::test
