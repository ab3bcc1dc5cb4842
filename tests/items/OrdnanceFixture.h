/*
 * Builds ordnance messages from a few numbers and reads nodes back by path, so that a test states
 * only the values it cares about. Pieces made from a PieceSpec go into a bag reply, and the
 * request builders give the complete field set to compare with what a screen sent. The rule tables
 * are static state shared by all tests, so they are reset both before and after each one.
 */
#pragma once
// The ordnance screens' fixture: pieces, merchants and answers built small, and reading what the
// screens show.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "data/tables/RuleManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/items/OrdnanceBag.h"
#include "protocol/items/OrdnanceOperation.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test {

namespace omsg = com::varn::messages;

// Request 43 as the server reads it.
inline SentRequest ordnanceRequest(int type, int merchant = 0, int instance = 0, int index = 0, int ordnanceId = 0,
                                   bool automatic = false, int container = 0, int general = 0) {
    // Every field is listed, so a test's expectation covers those it does not name: they must go
    // out as zero or false.
    return {43,
            {{"type", type},
             {"ordnanceBusinessman", merchant},
             {"instanceId", instance},
             {"index", index},
             {"ordnanceId", ordnanceId},
             {"automaticSynthesis", automatic},
             {"containerType", container},
             {"generalId", general}}};
}
inline SentRequest bagRequest(int type, int general = 0) { return {44, {{"type", type}, {"generalId", general}}}; }

class OrdnanceTest : public ItemsTest {
protected:
    // The base fixture is set up first and torn down last, so both resets run while it is in
    // place.
    void SetUp() override {
        ItemsTest::SetUp();
        com::varn::data::rule::RuleManager::reset();
    }
    void TearDown() override {
        com::varn::data::rule::RuleManager::reset();
        ItemsTest::TearDown();
    }

    // Meant for designated initialisers, which must name the members in the order declared here.
    struct PieceSpec {
        int instance = 0;
        int trait = 3;
        int level = 1;
        std::vector<int> kinds{};  // attribute kinds
        int index = 0;
        int container = 0;
        int general = 0;
        int upgradeExp = 100;
        std::shared_ptr<std::vector<std::int32_t>> exclusive = nullptr;
        int exp = 0;
    };
    // Fills the bag entry and the detail it carries from one spec, and both get the same instance
    // and ordnance ids. Instance 7 gives ordnance 507, name "军械7", icon 20007 and price 700, so a
    // text on screen tells which piece it came from.
    static std::shared_ptr<omsg::OrdnanceBagResponse> piece(const PieceSpec& s) {
        auto d = std::make_shared<omsg::OrdnanceDetailResponse>();
        d->setInstanceId(s.instance);
        d->setOrdnanceId(500 + s.instance);
        d->setName("军械" + std::to_string(s.instance));
        d->setTrait(static_cast<std::uint8_t>(s.trait));
        d->setIconId(20000 + s.instance);
        d->setPrice(100 * s.instance);
        d->setDescription("说明" + std::to_string(s.instance));
        d->setLevel(static_cast<std::int16_t>(s.level));
        d->setInitial_exp(10);
        d->setUpgrade_exp(s.upgradeExp);
        auto attributes = std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>();
        // The value is ten times the kind: kinds {2, 5} give 20 and 50. A repeated kind stays one
        // attribute, and no kinds give an empty map, not a null one.
        for (int k : s.kinds) attributes->insert_or_assign(static_cast<std::uint8_t>(k), 10 * k);
        d->setAttributeMap(attributes);
        // Without a list the setter is not called at all, so the detail keeps its own default.
        if (s.exclusive) d->setExclusive_general(s.exclusive);
        auto p = std::make_shared<omsg::OrdnanceBagResponse>();
        p->setInstanceId(s.instance);
        p->setOrdnanceId(500 + s.instance);
        p->setGeneralId(s.general);
        p->setIndex(static_cast<std::int16_t>(s.index));
        p->setContainerType(static_cast<std::uint8_t>(s.container));
        p->setExp(s.exp);
        p->setOrdnanceDetail(d);
        return p;
    }
    // The notice that a piece is gone, with the container and index it lay in.
    static std::shared_ptr<omsg::DeletePlayerOrdnanceResponse> deletion(int instance, int container, int index,
                                                                          bool pickup) {
        auto d = std::make_shared<omsg::DeletePlayerOrdnanceResponse>();
        d->setInstanceId(instance);
        d->setContainerType(static_cast<std::uint8_t>(container));
        d->setIndex(static_cast<std::int16_t>(index));
        d->setIsPickup(pickup);
        return d;
    }
    // The size is independent of the pieces passed, so a test can make a bag full, partly filled
    // or empty.
    static std::shared_ptr<omsg::PlayerOrdnanceBagResponse> bagReply(
        int type, std::vector<std::shared_ptr<omsg::OrdnanceBagResponse>> pieces, int size = 8) {
        auto r = std::make_shared<omsg::PlayerOrdnanceBagResponse>();
        r->setType(static_cast<std::uint8_t>(type));
        r->setSize(size);
        r->setPlayerOrdnanceBag(std::make_shared<std::vector<std::shared_ptr<omsg::OrdnanceBagResponse>>>(std::move(pieces)));
        return r;
    }

    platform::Node* node(const std::string& path) { return app->node(path); }
    // Looks at the whole chain of parents: a node that is active itself but lies under a hidden
    // one counts as not shown. A missing node fails the test and reads as false.
    bool active(const std::string& path) {
        platform::Node* n = app->node(path);
        EXPECT_NE(n, nullptr) << path;
        return n && n->activeInHierarchy();
    }
    // A missing node or label is reported with its path and then reads as empty, so the test goes
    // on instead of dereferencing null.
    std::string text(const std::string& path) {
        platform::Node* n = app->node(path);
        auto* label = n ? n->getComponent<platform::ui::Label>() : nullptr;
        EXPECT_NE(label, nullptr) << path;
        return label ? label->text : "";
    }
    std::string spriteName(const std::string& path) {
        platform::Node* n = app->node(path);
        auto* s = n ? n->getComponent<platform::ui::Sprite>() : nullptr;
        EXPECT_NE(s, nullptr) << path;
        return s ? s->spriteName : "";
    }
    static std::string dict(int id) { return com::oru::data::ConstDict::Instance().Get(id); }
    // press() takes paths without the root, so "Manager/UI Root/X" becomes "UI Root/X". The prefix
    // is cut by length and not compared, so the path given must begin with it.
    void tap(const std::string& full) { press(full.substr(std::string("Manager/").size())); }
};

}  // namespace tk::test
