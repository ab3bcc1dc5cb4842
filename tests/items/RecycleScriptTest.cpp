// The take-off area: what a bag item dropped on it sends, and when the item is hidden or put back
// and the receiver told.

#include "BagFixtures.h"

#include "items/NewBagScreens.h"
#include "items/RecycleScript.h"
#include "platform/core/Scene.h"

namespace tk::test {
namespace {

using com::varn::items::NewPackageItem_Bag;
using com::varn::items::OperationType;
using com::varn::items::RecycleScript;

// Counts the messages it is sent.
class Receiver : public platform::Component {
    TK_MESSAGES(Receiver, platform::Component) {
        t.on("OnRecycleItem", &Receiver::OnRecycleItem);
    }

public:
    void OnRecycleItem(int type) { types.push_back(type); }
    std::vector<int> types;
};

class RecycleScriptTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        PackageManager::PlayerBagUnLoackMaxNum = 40;
        platform::Node& root = app->scene().createRoot("Bag");
        area = &root.createChild("Recycle").addComponent<RecycleScript>();
        receiver = &root.createChild("Receiver").addComponent<Receiver>();
        area->EventReceiver = receiver->node().ref();
        dropped = &root.createChild("Item").addComponent<NewPackageItem_Bag>();
        auto worn = std::make_shared<BagResponse>();
        worn->setInstanceID(55);
        worn->setIndex(3);
        worn->setGeneralID(7);
        dropped->setResponse(worn);
    }
    static void fillBag(int items) {
        std::vector<std::shared_ptr<BagResponse>> entries;
        for (int i = 0; i < items; ++i) {
            auto b = std::make_shared<BagResponse>();
            b->setInstanceID(1000 + i);
            b->setIndex(static_cast<std::int16_t>(i));
            entries.push_back(b);
        }
        setBag(std::move(entries), 40);
    }

    RecycleScript* area = nullptr;
    Receiver* receiver = nullptr;
    NewPackageItem_Bag* dropped = nullptr;
};

TEST_F(RecycleScriptTest, ATakeOffIsSentWhileTheBagHasRoomAndAFullBagPutsTheItemBack) {
    fillBag(39);
    area->OnDrop(&dropped->node());
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{12, {{"type", 2}, {"general_id", 7}, {"instance_id", 55}, {"index", 3}}}}));
    EXPECT_FALSE(dropped->node().activeSelf());
    EXPECT_EQ(receiver->types, (std::vector<int>{static_cast<int>(OperationType::Event_Off)}));

    // A full bag: the tip and nothing sent; the item stays in view, back where it was picked up,
    // and the receiver hears of no take-off.
    dropped->node().setActive(true);
    receiver->types.clear();
    fillBag(40);
    app->stepFrames(1);  // the item has started and knows its place
    platform::Node* home = dropped->node().parent();
    platform::Node& layer = app->scene().createRoot("DragLayer");
    dropped->node().setParent(&layer, false);
    area->OnDrop(&dropped->node());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(messages->messages, (std::vector<std::string>{"背包已满"}));
    EXPECT_TRUE(dropped->node().activeSelf());
    EXPECT_FALSE(dropped->node().isDestroying());
    EXPECT_EQ(dropped->node().parent(), home);
    EXPECT_TRUE(receiver->types.empty());
}

TEST_F(RecycleScriptTest, OtherOperationsOnlyHideAndNotify) {
    fillBag(40);
    area->RecycleType = static_cast<int>(OperationType::Event_Use);
    area->IsAutoDelItem = true;
    area->OnDrop(&dropped->node());
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(dropped->node().isDestroying());
    EXPECT_EQ(receiver->types, (std::vector<int>{static_cast<int>(OperationType::Event_Use)}));

    // Without a receiver nothing is told and nothing fails.
    platform::Node& other = app->scene().createRoot("Other");
    area->EventReceiver = {};
    area->OnDrop(&other);
    EXPECT_FALSE(other.activeSelf());
    EXPECT_EQ(receiver->types.size(), 1u);
}

}  // namespace
}  // namespace tk::test
