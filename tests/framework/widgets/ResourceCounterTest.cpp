#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/widgets/FPropertyItem.h"
#include "framework/widgets/WidgetsFixture.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/ui/Label.h"
#include "protocol/Codec.h"
#include "protocol/account/CityEconomy.h"
#include "testserver/TestServer.h"

namespace tk::test {
namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::io::QueueCache;
using com::varn::io::RequestFactory;
using com::varn::manager::FPropertyItem;
using com::varn::manager::UIButtonEventScript;

class Recharges : public com::varn::manager::IRechargeOpener {
public:
    void Recharge() override { ++opened; }
    int opened = 0;
};

class ResourceCounterTest : public WidgetsTest {
protected:
    ResourceCounterTest() {
        PlayerManager::resetInstance();
        RequestFactory::requestQueue.install(&queue);
        FPropertyItem::recharge.install(&recharges);
    }
    ~ResourceCounterTest() override {
        FPropertyItem::recharge.reset();
        RequestFactory::requestQueue.reset();
        PlayerManager::resetInstance();
    }
    // A slot as the frame's bar has it: icon, value and a hidden add button
    // that calls OnBuy on the slot.
    FPropertyItem& slot(const std::string& name, platform::Vec3 pos) {
        platform::Node& n = root->createChild(name);
        n.setLocalPosition(pos);
        auto& item = n.addComponent<FPropertyItem>();
        platform::Node& icon = n.createChild("Icon");
        icon.setLocalScale({24, 24, 1});
        item.spriteIcon = &icon.addComponent<platform::ui::Sprite>();
        item.spriteIcon->spriteName = "template";
        platform::Node& val = n.createChild("Val");
        val.setLocalScale({16, 16, 1});
        item.labelVal = &val.addComponent<platform::ui::Label>();
        platform::Node& add = touchable(name + "Add", {pos.x + 80, pos.y, 0});
        auto& btn = add.addComponent<UIButtonEventScript>();
        btn.receiver = &n;
        btn.functionName = "OnBuy";
        add.setActive(false);
        item.btnAdd = &btn;
        return item;
    }
    // The requests queued since the last call, as the server reads them.
    std::vector<testserver::RequestMessage> sent() {
        std::vector<testserver::RequestMessage> out;
        while (auto frame = queue.encode()) {
            std::string error;
            auto parsed = testserver::parseRequestFrame(*frame, "", &error);
            EXPECT_TRUE(parsed) << error;
            if (parsed) out.insert(out.end(), parsed->messages.begin(), parsed->messages.end());
        }
        return out;
    }

    QueueCache queue;
    Recharges recharges;
};

TEST_F(ResourceCounterTest, IconsAndAbbreviationsFollowTheProperty) {
    struct Case {
        Property p;
        std::int64_t value;
        const char* icon;
        const char* text;
        bool addButton;
        const char* caption;  // written on the icon while it has no art
    };
    const Case cases[] = {
        {Property::fight_capacity, 5000000, "10182", "5000000", false, "战力"},
        {Property::gold, 5000000, "10083", "500万", true, "元宝"},
        {Property::token, 999999, "10081", "999999", true, ""},
        {Property::food, 250000000, "10077", "2亿", false, "粮草"},
        {Property::vipLvl, 7, "template", "7", false, ""},
        {Property::SilverIngot, 12, "10097", "12", false, ""},
    };
    for (const Case& c : cases) {
        PlayerManager::instance().SetProperty(c.p, c.value);
        FPropertyItem& item = slot("Slot" + std::to_string(static_cast<int>(c.p)), {});
        item.setProp(static_cast<int>(c.p));
        EXPECT_EQ(item.spriteIcon->spriteName, c.icon) << static_cast<int>(c.p);
        EXPECT_EQ(item.labelVal->text, c.text) << static_cast<int>(c.p);
        EXPECT_EQ(item.btnAdd->node().activeSelf(), c.addButton) << static_cast<int>(c.p);
        EXPECT_EQ(item.spriteIcon->caption, c.caption) << static_cast<int>(c.p);
    }
}

TEST_F(ResourceCounterTest, FollowsItsPropertyAndMovesOnWhenTheSlotChanges) {
    FPropertyItem& item = slot("Slot", {});
    item.setProp(static_cast<int>(Property::money));
    PlayerManager::instance().SetProperty(Property::money, std::int64_t{1200});
    EXPECT_EQ(item.labelVal->text, "1200");
    item.setProp(static_cast<int>(Property::exploit));
    PlayerManager::instance().SetProperty(Property::money, std::int64_t{3});
    EXPECT_EQ(item.labelVal->text, "1200") << "no longer follows money";
    EXPECT_FALSE(PlayerManager::instance().HasListeners(Property::money));
    item.node().destroyNow();
    t.step();
    EXPECT_FALSE(PlayerManager::instance().HasListeners(Property::exploit)) << "a destroyed slot unregisters";
}

TEST_F(ResourceCounterTest, AddButtonsRechargeForGoldAndBuyForTokens) {
    PlayerManager::instance().SetProperty(Property::gold, std::int64_t{10});
    PlayerManager::instance().SetProperty(Property::token, std::int64_t{10});
    slot("Gold", {-300, 0, 0}).setProp(static_cast<int>(Property::gold));
    slot("Token", {0, 0, 0}).setProp(static_cast<int>(Property::token));
    FPropertyItem& food = slot("Food", {300, 0, 0});
    food.setProp(static_cast<int>(Property::food));

    tap(*root->find("GoldAdd"));
    EXPECT_EQ(recharges.opened, 1);
    EXPECT_TRUE(sent().empty());

    t.advance(1.0);
    tap(*root->find("TokenAdd"));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 54);
    auto buy = protocol::decode<com::varn::messages::BuyRequest>(out[0].body);
    ASSERT_TRUE(buy) << buy.error;
    EXPECT_EQ(buy.value->BuyType(), 0);
    EXPECT_EQ(buy.value->Number(), 0);
    EXPECT_EQ(recharges.opened, 1);

    food.OnBuy();  // its button stays hidden; the handler does nothing either
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(recharges.opened, 1);
}

}  // namespace
}  // namespace tk::test
