/*
 * Feeds cool-downs into the shared cache and checks that the panel, its rows and the single-row
 * viewer keep up with it. The cache is changed through its update and remove calls, and OnUpdate
 * is called by hand, each call taking one second off, so no real time passes. Views register when
 * they are enabled and drop out when disabled, which is why the tests build them inactive and then
 * switch them on. Requests sent by the rows end in a local queue and are decoded again to be
 * compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cache/CDTimeManager.h"
#include "framework/widgets/CDList.h"
#include "framework/widgets/WidgetClasses.h"
#include "platform/ui/UIClasses.h"
#include "framework/widgets/WidgetsFixture.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/Codec.h"
#include "protocol/account/CityEconomy.h"
#include "testserver/TestServer.h"

namespace tk::test {
namespace {

using com::varn::data::cache::CDTimeItem;
using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::ItemList;
using com::varn::data::cache::UpdateType;
using com::varn::io::QueueCache;
using com::varn::io::RequestFactory;
using com::varn::manager::CDListItemViewer;
using com::varn::manager::CDListItemViewScript;
using com::varn::manager::CDListViewScript;
using com::varn::manager::UIButtonEventScript;
using com::varn::messages::CDTimeResponse;

// Type and state are cut to one byte, so they must lie within 0 to 255; 256 would arrive as 0. The
// description is the text a row shows in place of the time once no seconds are left.
std::shared_ptr<CDTimeResponse> cd(int id, int type, int seconds, int state = 0) {
    auto r = std::make_shared<CDTimeResponse>();
    r->setId(id);
    r->setType(static_cast<std::uint8_t>(type));
    r->setCdTime(seconds);
    r->setState(static_cast<std::uint8_t>(state));
    r->setName(std::string("冷却") + std::to_string(id));
    r->setDesc(std::string("可用"));
    return r;
}

// Fills a row's parts under `n`: time label, name label, a button with its icon.
template <class Row>
Row& rowParts(platform::Node& n) {
    // Works for both row classes because they share the names of these fields. The button sends
    // its message to the row's own node, so a tap takes the same way as in the real screen:
    // collider, button script, then the row's method.
    auto& row = n.addComponent<Row>();
    platform::Node& time = n.createChild("Time");
    row.labelTime = &time.addComponent<platform::ui::Label>();
    platform::Node& name = n.createChild("Name");
    row.labelType = &name.addComponent<platform::ui::Label>();
    platform::Node& btn = n.createChild("Button");
    btn.setLocalScale({40, 40, 1});
    btn.addComponent<platform::ui::BoxCollider>();
    auto& event = btn.addComponent<UIButtonEventScript>();
    event.receiver = &n;
    event.functionName = "SendResetCDRequest";
    row.button = &event;
    row.buttonIcon = &btn.addComponent<platform::ui::Sprite>();
    return row;
}

class CooldownListTest : public WidgetsTest {
protected:
    CooldownListTest() {
        platform::ui::registerUIClasses(t.classes());
        framework::registerWidgetClasses(t.classes());
        // The cache is a single instance for the whole process; cool-downs left by an earlier test
        // would show up as extra rows.
        CDTimeManager::resetInstance();
        RequestFactory::requestQueue.install(&queue);
    }
    ~CooldownListTest() override {
        // Clears the hook before the queue, a member of this class, is destroyed.
        RequestFactory::requestQueue.reset();
        CDTimeManager::resetInstance();
    }
    // No types means no filter: every cool-down in the cache gets a row.
    CDListViewScript& panel(std::vector<int> types = {}) {
        platform::Node& p = root->createChild("CDList");
        p.setActive(false);  // as a template places it: fields first, then enabled
        platform::Node& scroll = p.createChild("Scroll");
        platform::Node& grid = scroll.createChild("Grid");
        grid.addComponent<platform::ui::Grid>().arrangement = 1;
        platform::Node& item = p.createChild("Item");
        rowParts<CDListItemViewScript>(item);
        item.setActive(false);
        auto& list = p.addComponent<CDListViewScript>();
        list.listItem = &item;
        list.grid = &grid;
        list.cdType = std::move(types);
        // Switching on is what registers the panel and fills it from the cache, so the item, grid
        // and types must all be set by now.
        p.setActive(true);
        t.step();
        return list;
    }
    std::vector<int> ids(const CDListViewScript& list) {
        std::vector<int> out;
        // A panel may have no list yet; that counts as no rows.
        if (list.CDList())
            for (auto* row : *list.CDList()) out.push_back(row->Response()->Id());
        return out;
    }

    QueueCache queue;
};

TEST_F(CooldownListTest, PanelShowsTheCacheFilteredByTypeAndFollowsItsChanges) {
    CDTimeManager::instance().UpdateCDTimeResponse(cd(1, 3, 65));
    CDTimeManager::instance().UpdateCDTimeResponse(cd(2, 4, 10));
    CDListViewScript& all = panel();
    CDListViewScript& only3 = panel({3});
    EXPECT_EQ(ids(all), (std::vector<int>{1, 2}));
    EXPECT_EQ(ids(only3), (std::vector<int>{1}));
    // 65 seconds are one minute and five, shown with hours as 00:01:05.
    EXPECT_EQ((*only3.CDList())[0]->labelTime->text, "00:01:05");

    CDTimeManager::instance().OnUpdate();  // the once-a-second countdown
    EXPECT_EQ((*only3.CDList())[0]->labelTime->text, "00:01:04");

    CDTimeManager::instance().UpdateCDTimeResponse(cd(3, 3, 5));
    EXPECT_EQ(ids(only3), (std::vector<int>{1, 3}));
    CDTimeManager::instance().RemoveCDTimeById(1);
    // The type 3 panel loses row 1 and keeps 3, while the unfiltered one keeps 2 as well: each
    // panel applies a change to its own rows.
    EXPECT_EQ(ids(only3), (std::vector<int>{3}));
    EXPECT_EQ(ids(all), (std::vector<int>{2, 3}));

    all.UpdateItemList(std::make_shared<ItemList>());
    EXPECT_EQ(ids(all), (std::vector<int>{2, 3})) << "an empty list keeps the rows";
}

// The panel's background stands behind its rows only: a cache whose cool-downs are all of other
// types, or the last row taken away, leaves no empty box.
TEST_F(CooldownListTest, TheBackgroundShowsOnlyBehindRows) {
    CDTimeManager::instance().UpdateCDTimeResponse(cd(1, 7, 600));  // a levy's, not the build queue's
    platform::Node& back = root->createChild("Back");
    back.setActive(false);
    auto& sprite = back.addComponent<platform::ui::Sprite>();
    CDListViewScript& list = panel({5, 6});
    list.spriteCDListBackground = &sprite;
    // The background is assigned after the panel was enabled, so the list is handed over once more
    // by hand. It holds one cool-down, but of type 7, so what counts is the rows left by the
    // filter and not the length of the list.
    list.UpdateItemList(CDTimeManager::instance().Items());
    EXPECT_FALSE(back.activeSelf()) << "no row of its types";
    CDTimeManager::instance().UpdateCDTimeResponse(cd(2, 5, 60));
    EXPECT_TRUE(back.activeSelf()) << "a build-queue row";
    CDTimeManager::instance().RemoveCDTimeById(2);
    EXPECT_FALSE(back.activeSelf()) << "the last row gone";
}

TEST_F(CooldownListTest, OneRowPerIdAndAReEnabledPanelStillFollows) {
    CDListViewScript& list = panel();
    list.UpdateItem(std::make_shared<CDTimeItem>(cd(7, 1, 30)), UpdateType::Add);
    // The same id again updates its row instead of adding a second: one row remains and its time
    // goes from 30 to 20 seconds.
    list.UpdateItem(std::make_shared<CDTimeItem>(cd(7, 1, 20)), UpdateType::Add);
    ASSERT_EQ(ids(list), std::vector<int>{7});
    EXPECT_EQ((*list.CDList())[0]->labelTime->text, "00:00:20");
    list.UpdateItem(std::make_shared<CDTimeItem>(cd(99, 1, 20)), UpdateType::Remove);  // no row: nothing
    EXPECT_EQ(ids(list), std::vector<int>{7});

    list.node().setActive(false);
    // Goes into the cache while the panel is hidden. Row 7 was given to the panel directly and was
    // never in the cache, so enabling the panel, which takes the cache's list as it stands,
    // replaces it with 8.
    CDTimeManager::instance().UpdateCDTimeResponse(cd(8, 1, 9));
    EXPECT_EQ(ids(list), std::vector<int>{7}) << "a hidden panel does not follow";
    list.node().setActive(true);
    EXPECT_EQ(ids(list), std::vector<int>{8}) << "enabling again registers and takes the whole list";
    CDTimeManager::instance().OnUpdate();
    EXPECT_EQ((*list.CDList())[0]->labelTime->text, "00:00:08");
}

TEST_F(CooldownListTest, RowShowsStateIconAndButtonAndSendsItsRequests) {
    struct Case {
        int seconds, state;
        const char* time;
        const char* icon;
        bool button;
    };
    // The button shows while time is left or when the state is 2; with 0 seconds and state 0 it is
    // hidden. The last row must stay last, because the tap after the loop needs an active button
    // on id 5.
    const Case cases[] = {
        {0, 2, "可用", "10034", true},
        {0, 0, "可用", "10033", false},
        {61, 0, "00:01:01", "10033", true},
    };
    platform::Node& n = root->createChild("Row");
    auto& row = rowParts<CDListItemViewScript>(n);
    for (const Case& c : cases) {
        row.setResponse(cd(5, 2, c.seconds, c.state));
        EXPECT_EQ(row.labelTime->text, c.time);
        EXPECT_EQ(row.buttonIcon->spriteName, c.icon);
        EXPECT_EQ(row.button->node().activeSelf(), c.button);
    }
    tap(*n.find("Button"));
    // The request depends on the row at that moment: with 61 seconds left it goes out as type 0
    // for id 5, and with no time left and state 2 as type 1 for id 6. The tap before it sent type
    // 2.
    row.OnDisableCD();
    row.setResponse(cd(6, 2, 0, 2));
    row.OnDisableCD();
    std::vector<std::pair<int, int>> sent;
    // Empties the queue. One frame may carry several messages, so both levels are walked to keep
    // the order in which they were sent.
    while (auto frame = queue.encode()) {
        auto parsed = testserver::parseRequestFrame(*frame, "", nullptr);
        ASSERT_TRUE(parsed);
        for (const auto& m : parsed->messages) {
            EXPECT_EQ(m.id, 28);
            auto req = protocol::decode<com::varn::messages::CDTimeRequest>(m.body);
            ASSERT_TRUE(req);
            sent.emplace_back(req.value->Type(), req.value->Id());
        }
    }
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{2, 5}, {0, 5}, {1, 6}}));
}

TEST_F(CooldownListTest, SingleRowShowsItsTypeWhileEnabled) {
    CDTimeManager::instance().UpdateCDTimeResponse(cd(1, 4, 10));
    CDTimeManager::instance().UpdateCDTimeResponse(cd(2, 6, 20));
    platform::Node& n = root->createChild("Single");
    n.setActive(false);
    auto& viewer = rowParts<CDListItemViewer>(n);
    // Type 6 is the second entry in the cache, so the viewer has to pick by type; taking the first
    // entry would give id 1.
    viewer.cdType = 6;
    int updates = 0;
    viewer.onUpdateCDTime = [&] { ++updates; };
    n.setActive(true);
    ASSERT_TRUE(viewer.Response());
    EXPECT_EQ(viewer.Response()->Id(), 2);
    CDTimeManager::instance().OnUpdate();
    EXPECT_EQ(viewer.labelTime->text, "00:00:19");
    // Taken as a starting point because enabling may already have called back; what matters is
    // that the number stands still while the viewer is disabled.
    const int seen = updates;
    n.setActive(false);
    CDTimeManager::instance().OnUpdate();
    EXPECT_EQ(updates, seen) << "disabled: unregistered";
    n.setActive(true);
    // The cache went on from 19 to 18 while the viewer was off, and the label is right straight
    // after enabling, with no further OnUpdate.
    EXPECT_EQ(viewer.labelTime->text, "00:00:18") << "enabled again: follows the cache";
}

}  // namespace
}  // namespace tk::test
