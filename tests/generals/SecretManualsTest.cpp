// The secret manuals screen: the row of the general's specialty, the lock and owned rules of
// its entries revealed one by one, using, buying and the locked tip, the potentials with their
// +n tips for the same general only, a specialty without a row, and the general picker.

#include "GeneralsFixture.h"

#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/widgets/KeyboardViewScript.h"
#include "game/GeneralSoliderView.h"
#include "generals/MiJiView.h"
#include "generals/PlayerGenerals.h"
#include "items/ItemsClasses.h"
#include "protocol/generals/GeneralUpdate.h"
#include "protocol/items/Bag.h"
#include "game/GameClasses.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::package::PackageManager;
using com::varn::generals::MJGeneralViewScript;
using com::varn::generals::MJViewScript;

// A general of the specialty with power potential `now` of `max` (skill and magic 0 of 50).
GeneralPtr scholar(int id, int specialty, int now, int max = 100) {
    auto g = general(id, 255);
    g->setSpecialty_type(static_cast<std::uint8_t>(specialty));
    auto base = std::make_shared<msg::BasePropertyResponse>();
    // Power differs by general (71 for id 1, 72 for id 2). Only the first two potentials get a
    // maximum below, and the empty bar expected at attribute_slider[2] rests on the third one
    // staying unset.
    base->setPower(70 + id);
    base->setPowerPotential(max);
    base->setSkillPotential(50);
    g->setBaseProp(base);
    auto potential = std::make_shared<msg::UpdateGeneralAttributeResponse>();
    // The current potential travels apart from its maximum, as an attribute entry with id 34. The
    // screen joins the two: now = 40 with max = 100 reads "40/100" and fills the bar to 0.4.
    potential->setAttribute_id(34);
    potential->setAttribute_value(now);
    g->setAttributeList(std::make_shared<std::vector<std::shared_ptr<msg::UpdateGeneralAttributeResponse>>>(
        std::vector<std::shared_ptr<msg::UpdateGeneralAttributeResponse>>{potential}));
    return g;
}

// Puts a bag straight into the cache, as if the server's answer had arrived, so a screen opened
// afterwards finds it there. Called after opening, it exercises the update of a screen already
// showing.
void bagWith(std::vector<std::tuple<int, int, int>> stacks) {  // item id, count, instance id
    auto bag = std::make_shared<std::vector<std::shared_ptr<msg::BagResponse>>>();
    for (auto [item, nums, instance] : stacks) {
        auto b = std::make_shared<msg::BagResponse>();
        b->setItemId(item);
        b->setNums(static_cast<std::int16_t>(nums));
        b->setInstanceID(instance);
        // The size is read before the push, so the first stack gets index 3 and the second 4. The
        // offset keeps the index distinct from the position in the list, and the use request is
        // expected to carry this 3.
        b->setIndex(static_cast<std::int16_t>(bag->size() + 3));
        bag->push_back(b);
    }
    msg::PlayerBagResponse r;
    r.setPlayerBag(bag);
    r.setSize(64);
    PackageManager::instance().InitBagList(r);
}

class SecretManualsTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        com::varn::game::registerGameClasses(app->classes());
        com::varn::items::registerItemsClasses(app->classes());
        // The seam holds a pointer to a member of this fixture, so TearDown has to reset it before
        // the fixture and its log are destroyed.
        SceneManager::dialogQueueSeam.install(&tips);
        // The lock states expected below are worked out for a progress of 10, so changing this
        // number changes which entries read "lock".
        PlayerManager::instance().SetProperty(Property::through_dungeon, std::int32_t{10});
    }
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        PackageManager::resetInstance();
        PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }
    // Loads the screen, hands it the general and runs a single frame, which is too short for any
    // entry to be revealed. An ASSERT cannot be used in a function that returns a value, so a
    // failed load gives null and the caller must check for it.
    MJViewScript* open(GeneralPtr g) {
        auto* screen = sm->loadScene<MJViewScript>(screens::kMiJiView);
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        screen->setResponse(std::move(g));
        app->step();
        return screen;
    }
    // Each entry as "-" (not shown), "lock", or its count and action text.
    std::vector<std::string> entries(const MJViewScript& s) const {
        std::vector<std::string> out;
        auto& p = *s.mIIs;
        // The sprite, background and label lists run in parallel, one index per entry. The order
        // of the checks matters: an entry not yet revealed must read "-" whatever its lock or
        // labels are set to.
        for (std::size_t i = 0; i < p.spriteItems.size(); ++i) {
            if (!p.spriteItems[i]->node().activeSelf()) out.push_back("-");
            else if (p.spriteBackgrounds[i]->node().activeSelf()) out.push_back("lock");
            else if (p.labelItems[i]->node().activeSelf()) out.push_back(p.labelItems[i]->text + " " + p.labelStates[i]->text);
            else out.push_back("hidden");
        }
        return out;
    }
    MessageLog tips;
};

TEST_F(SecretManualsTest, TheSpecialtysRowIsRevealedWithItsLocksAndCounts) {
    // Item 3202 is the second manual of the row for specialty 1, so the count of 2 must turn up in
    // the second entry and nowhere else.
    bagWith({{3202, 2, 501}});
    auto* s = open(scholar(1, 1, 40));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(sent().empty()) << "the bag is in the cache already";
    EXPECT_EQ(s->generalSpecialtyType(), 1) << "the row by the specialty's position";
    EXPECT_TRUE(s->checkAts[1]->isChecked());
    // The two markers are moved between parents instead of being copied: one hangs under the tab
    // of the general's own specialty, the other under the matching attribute row.
    EXPECT_EQ(s->spriteYou[0]->node().parent(), &s->checkAts[1]->node());
    EXPECT_EQ(s->spriteYou[1]->node().parent(), &s->tranAttribute[1]->node());
    EXPECT_EQ(s->mIIs->spriteItems[0]->spriteName, "3201");
    EXPECT_EQ(s->mIIs->spriteItems[0]->caption, "技谱初卷") << "a manual without its picture names itself";

    EXPECT_EQ(entries(*s), (std::vector<std::string>{"-", "-", "-", "-"}));
    app->advance(0.5);
    // One entry is out after about 0.5 seconds and all four after 0.7, so the later ones follow at
    // much shorter gaps than the first. Waits of 0.8 seconds elsewhere cover the whole reveal.
    EXPECT_EQ(s->mIIs->revealed(), 1);
    app->advance(0.2);
    // Progress 10: stage 0 is passed, stage 10 is not; an owned manual is always usable.
    EXPECT_EQ(entries(*s), (std::vector<std::string>{"0 兑换", "2 使用", "lock", "lock"}));

    // Another specialty: the tab's row is dimmed, the new one lit, its row shown.
    s->OnGeneralSpecialty(3);
    app->advance(0.8);
    EXPECT_EQ(s->mIIs->spriteItems[0]->spriteName, "3301");
    // The bag still holds 3202, but that manual does not belong to this row, so the second entry
    // is locked here where the previous row offered it for use.
    EXPECT_EQ(entries(*s), (std::vector<std::string>{"0 兑换", "lock", "lock", "lock"}));
}

TEST_F(SecretManualsTest, WithoutTheBagTheScreenAsksForIt) {
    // No bagWith comes first, and TearDown drops the package cache after each test, so the screen
    // really opens without a bag.
    auto* s = open(scholar(1, 0, 40));
    ASSERT_NE(s, nullptr);
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    // Command 12 serves several bag requests, told apart by type: 1 asks for the list here, while
    // 6 uses an item in the touch test. Fields that do not apply, such as num, are left out.
    EXPECT_EQ(out[0].first, 12);
    EXPECT_EQ(out[0].second.value("type", -1), 1);
    EXPECT_FALSE(out[0].second.contains("num"));
    bagWith({{3101, 1, 700}});
    app->advance(0.8);
    EXPECT_EQ(entries(*s)[0], "1 使用") << "the bag's arrival fills the panel";
}

TEST_F(SecretManualsTest, TouchesUseBuyOrExplainTheLock) {
    bagWith({{3102, 1, 501}});
    auto* s = open(scholar(7, 0, 40));
    ASSERT_NE(s, nullptr);
    // Reading the sent messages also empties the list, so this drops whatever opening the screen
    // produced and the counts below cover the touches alone.
    sent();
    app->advance(0.8);
    auto& panel = *s->mIIs;

    // Entries are numbered from 1 here, while the widget lists count from 0: touch 2 means item
    // 3102, the second of the row.
    panel.OnSceleItem(2);  // owned, though its stage is not passed
    auto used = sent();
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].first, 12);
    EXPECT_EQ(used[0].second.value("type", -1), 6);
    EXPECT_EQ(used[0].second.value("general_id", -1), 7);
    // Instance and index come from the stack found in the cache (501 and 3, as bagWith set them),
    // not from the entry's place in the row.
    EXPECT_EQ(used[0].second.value("instance_id", -1), 501);
    EXPECT_EQ(used[0].second.value("index", -1), 3);

    panel.OnSceleItem(3);  // locked and not owned
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tips.messages, std::vector<std::string>{"通关官渡后可购买武经下卷"});

    panel.OnSceleItem(1);  // unlocked, bought through the keypad
    auto* keypad = dynamic_cast<com::varn::manager::KeyboardViewScript*>(sm->getSceneViewer(screens::kKeyboard));
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->MaxBuyNum, 99);
    EXPECT_EQ(keypad->Target_Name, "武经初卷");
    // The keypad reports to the panel's node. The test calls OnInputNum itself in place of typing,
    // and only that call sends the purchase; opening the keypad sends nothing more than the screen
    // change.
    EXPECT_EQ(keypad->objEventReceiver.get(), &panel.node());
    panel.OnInputNum(3);
    auto bought = sent();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].first, 59);
    EXPECT_EQ(bought[0].second.value("type", -1), 2);
    EXPECT_EQ(bought[0].second.value("instanceID", -1), 9101);
    EXPECT_EQ(bought[0].second.value("num", -1), 3);

    // 0 and 5 are the nearest numbers outside a row of four, and -1 covers a negative one.
    for (int bad : {0, 5, -1}) panel.OnSceleItem(bad);
    EXPECT_TRUE(sent().empty()) << "entries beyond the row are ignored";
}

TEST_F(SecretManualsTest, APotentialRiseOfTheSameGeneralShowsATip) {
    bagWith({});
    auto* s = open(scholar(1, 0, 40));
    ASSERT_NE(s, nullptr);
    auto& panel = *s->MJResponse;
    EXPECT_EQ(panel.attribute[0]->text, "40/100");
    EXPECT_FLOAT_EQ(panel.attribute_slider[0]->value(), 0.4f);
    EXPECT_FLOAT_EQ(panel.attribute_slider[2]->value(), 0.f) << "a maximum of 0 gives an empty bar";
    // Counts tips by node name under the parent of the first attribute, which is where the panel
    // attaches them.
    auto tipsUnder = [&] {
        auto* parent = panel.general_attribute[0]->node().parent();
        return parent->findChildren("PotentialTip").size();
    };

    roster({scholar(1, 0, 40), scholar(2, 0, 90)});
    // The new record has the same id with 46 in place of 40, hence the "+6" expected below. The
    // panel must compare with the old value before overwriting it.
    GeneralManager::instance().Update(std::make_shared<GeneralItem>(scholar(1, 0, 46)));
    app->step();
    EXPECT_EQ(panel.attribute[0]->text, "46/100");
    EXPECT_EQ(tipsUnder(), 1u);
    EXPECT_EQ(panel.general_attribute[0]->node().parent()->findChild("PotentialTip")->getComponentInChildren<platform::ui::Label>()->text,
              "+6");
    EXPECT_TRUE(panel.attribute_tip[0]->enabled()) << "the row's fade plays";

    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(2));
    app->step();
    EXPECT_EQ(panel.attribute[0]->text, "90/100");
    // The shown value jumps from 46 to 90, yet the count stays at the one tip left from the
    // earlier rise, because the id changed along with the number.
    EXPECT_EQ(tipsUnder(), 1u) << "another general brings no tip";
    EXPECT_EQ(panel.selectionGeneral()->getRobotGeneralId(), 2);
}

// The general cache is followed from the first showing until the screen goes, also while
// the screen is hidden behind another.
TEST_F(SecretManualsTest, TheScreenFollowsTheGeneralCacheWhileHidden) {
    bagWith({});
    roster({scholar(1, 0, 40)});
    auto* s = open(GeneralManager::instance().GetGeneralById(1));
    ASSERT_NE(s, nullptr);
    s->node().setActive(false);
    // The change arrives while the node is inactive and no new response is set afterwards. If the
    // listener were tied to the node being active, the label would still read "40/100".
    GeneralManager::instance().Update(std::make_shared<GeneralItem>(scholar(1, 0, 46)));
    s->node().setActive(true);
    app->step();
    EXPECT_EQ(s->MJResponse->attribute[0]->text, "46/100");
}

TEST_F(SecretManualsTest, ASpecialtyWithoutARowShowsNoEntries) {
    // Item 3101 belongs to the first row. Falling back to that row for the unknown specialty 7
    // would show "1 使用" and make the touch below send a use request.
    bagWith({{3101, 1, 501}});
    auto* s = open(scholar(1, 7, 40));
    ASSERT_NE(s, nullptr);
    app->advance(1);
    EXPECT_EQ(entries(*s), (std::vector<std::string>{"-", "-", "-", "-"}));
    s->mIIs->OnSceleItem(1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SecretManualsTest, ThePickerOffersTheOtherGeneralsAndShowsTheChosenOne) {
    bagWith({});
    roster({scholar(1, 0, 40), scholar(2, 2, 10), scholar(3, 1, 20)});
    auto* s = open(GeneralManager::instance().GetGeneralById(1));
    ASSERT_NE(s, nullptr);
    s->OnSelectionGeneral();
    app->step();
    auto* picker = s->node().getComponentInChildren<MJGeneralViewScript>();
    ASSERT_NE(picker, nullptr);
    std::vector<int> offered;
    for (auto& c : picker->cards()) offered.push_back(c->getRobotGeneralId());
    // General 1 is on the screen already and so is left out; the others keep their roster order,
    // which makes cards()[0] general 2.
    EXPECT_EQ(offered, (std::vector<int>{2, 3}));
    picker->cards()[0]->checkBox()->Set(true, true);
    app->step();
    EXPECT_EQ(s->Response()->General_id(), 2);
    EXPECT_EQ(s->generalSpecialtyType(), 2);
    EXPECT_EQ(s->spriteYou[1]->node().parent(), &s->tranAttribute[2]->node());
    // The row for specialty 0 held the marker while general 1 was shown. Its widget list must drop
    // back to its own three, or the row would go on handling a marker that now sits elsewhere.
    EXPECT_EQ(s->tranAttribute[0]->wids.size(), 3u) << "the marker left the old row";
}

}  // namespace
}  // namespace tk::test
