/*
 * Drives the soul stone screen without a server and reads the result back from the node tree.
 * SetUp empties the general cache and registers the classes the scenes need; a test then adds
 * generals, calls open(), and passes a reply built by bag() to reply(). That order matters, since
 * reply() looks up the loaded screen. The reading helpers take full node paths built from the
 * prefixes below, and those that need a component record a test failure when it is missing and
 * return an empty value.
 */
#pragma once
// The soul stone screens' fixture: generals in the cache, bag replies built from small stones,
// and reading what the screens show.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "data/cache/GeneralManager.h"
#include "framework/dialog/DialogClasses.h"
#include "generals/GeneralsClasses.h"
#include "items/SoulStoneExchangeView.h"
#include "items/SoulStonePackageViewScript.h"
#include "items/SoulStoneWidgets.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/SoulStone.h"
#include "protocol/rules/ScreenIds.h"
#include "game/GameClasses.h"

namespace tk::test {

class SoulStoneTest : public ItemsTest {
protected:
    using BagReply = com::varn::messages::PlayerLivingStoneBagResponse;
    using Stone = com::varn::messages::LivingStoneDetailResponse;

    // The prefixes end in a slash so that a child path can be appended directly.
    const std::string kScreen = "Manager/UI Root/SoulStonePackageView/";
    const std::string kPopup = "Manager/UI Root/SoulStoneDetailView/Board/";
    const std::string kExchange = "Manager/UI Root/SoulStoneExchangeView/";

    // The base goes first because the registrations use app. They must be done before open() loads
    // a scene that uses these classes.
    void SetUp() override {
        ItemsTest::SetUp();
        com::varn::data::cache::general::GeneralManager::resetInstance();
        com::varn::game::registerGameClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
        com::varn::manager::dialog::registerDialogClasses(app->classes());
    }
    void TearDown() override {
        // The manager is a singleton that outlives the test, so generals left in it would show up
        // in the next one.
        com::varn::data::cache::general::GeneralManager::resetInstance();
        ItemsTest::TearDown();
    }

    // The name follows from the id, so general 7 is called "武将7"; the level is fixed at 30.
    static void addGeneral(int id) {
        auto g = std::make_shared<com::varn::messages::GeneralResponse>();
        g->setGeneral_id(id);
        g->setName("武将" + std::to_string(id));
        g->setLevel(30);
        com::varn::data::cache::general::GeneralManager::instance().AddGeneral(g);
    }
    // A stone of `kind` whose attribute of that kind is `value`.
    static std::shared_ptr<Stone> stone(int id, int kind, int level, int value = 100, int needLevel = 1) {
        auto s = std::make_shared<Stone>();
        // Name, icon and description all derive from the id, so a test can recognise a stone by
        // its icon: stone 3 has icon 30003.
        s->setStone_id(id);
        s->setStone_name("魂石" + std::to_string(id));
        s->setIcon_id(30000 + id);
        s->setKind(kind);
        s->setLevel(level);
        s->setNeedLevel(needLevel);
        s->setDescription("说明" + std::to_string(id));
        // Only one attribute is set per stone. A kind outside 1 to 6 falls back to physical
        // attack.
        switch (kind) {
        case 1: s->setPhysicsAttack(value); break;
        case 2: s->setMagicAttack(value); break;
        case 3: s->setSkillAttack(value); break;
        case 4: s->setPhysicsDefense(value); break;
        case 5: s->setMagicDefense(value); break;
        case 6: s->setSkillDefense(value); break;
        default: s->setPhysicsAttack(value); break;
        }
        return s;
    }
    // A stone in a slot; pos counts from 1, like the slot nodes.
    struct Worn {
        int pos;
        std::shared_ptr<Stone> stone;
    };
    // A pile in the bag. It carries no position: its place in the list decides the cell, the first
    // pile lying in cell 0.
    struct Stack {
        int amount;
        std::shared_ptr<Stone> stone;
    };
    // Both lists are set even when they are empty, so a reply without stones holds empty lists and
    // not null ones.
    static std::shared_ptr<BagReply> bag(std::initializer_list<Worn> worn, std::initializer_list<Stack> stacks = {},
                                         int directAdd = 0, int percentAdd = 0) {
        auto r = std::make_shared<BagReply>();
        auto body = std::make_shared<std::vector<std::shared_ptr<com::varn::messages::LivingStoneOnBodyDetailResponse>>>();
        for (const Worn& w : worn) {
            auto e = std::make_shared<com::varn::messages::LivingStoneOnBodyDetailResponse>();
            e->setPos(w.pos);
            e->setLivingStoneDetail(w.stone);
            body->push_back(e);
        }
        auto bagList = std::make_shared<std::vector<std::shared_ptr<com::varn::messages::LivingStoneBagResponse>>>();
        for (const Stack& s : stacks) {
            auto e = std::make_shared<com::varn::messages::LivingStoneBagResponse>();
            e->setAmount(s.amount);
            e->setStone_id(s.stone->Stone_id());
            // The instance id differs from the stone id, 903 for stone 3, so a mix-up of the two
            // shows in a request.
            e->setInstance_id(900 + s.stone->Stone_id());
            e->setLivingStoneDetail(s.stone);
            bagList->push_back(e);
        }
        r->setLivingStoneOnBody(body);
        r->setPlayerLivingStoneBag(bagList);
        r->setDirectAdd(directAdd);
        r->setPercentAdd(percentAdd);
        return r;
    }

    com::varn::items::SoulStonePackageViewScript& screen() {
        auto* s = sm->getSceneViewer<com::varn::items::SoulStonePackageViewScript>(screens::kSoulStonePackageViewScript);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    void open() {
        // ASSERT leaves only open() on failure; the calling test carries on.
        ASSERT_NE(sm->loadScene<com::varn::items::SoulStonePackageViewScript>(screens::kSoulStonePackageViewScript),
                  nullptr);
        app->stepFrames(3);
    }
    // A bag reply as the dispatcher hands it.
    void reply(std::shared_ptr<BagReply> r) {
        // The reply goes straight to the screen, not over the wire, and two frames pass before the
        // test reads anything.
        screen().InitItem(std::move(r));
        app->stepFrames(2);
    }
    // press() takes paths from "UI Root/" on, so the leading "Manager/" is cut off. The path must
    // start with it, as those built from the prefixes do.
    void tap(const std::string& full) { press(full.substr(std::string("Manager/").size())); }

    // Returns null for a missing path without failing the test, which is how a test checks that a
    // slot is empty.
    platform::Node* node(const std::string& path) { return app->node(path); }
    bool active(const std::string& path) {
        platform::Node* n = app->node(path);
        EXPECT_NE(n, nullptr) << path;
        // Counts hidden parents too: a node that is itself active under a hidden panel gives
        // false.
        return n && n->activeInHierarchy();
    }
    std::string text(const std::string& path) {
        platform::Node* n = app->node(path);
        // A missing node and a node without a label both end as null here, so one check covers
        // both.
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
    // The caption is read from the Sprite component, not from a Label.
    std::string caption(const std::string& path) {
        platform::Node* n = app->node(path);
        auto* s = n ? n->getComponent<platform::ui::Sprite>() : nullptr;
        EXPECT_NE(s, nullptr) << path;
        return s ? s->caption : "";
    }
    // The stone icon's path in slot n (from 1) or bag cell i.
    std::string slotStone(int n) { return kScreen + "Slots/Slot" + std::to_string(n) + "/SoulStone"; }
    // Cells count from 0 while slots count from 1. The SoulStone node is there only while the cell
    // holds a stone.
    std::string cellStone(int i) { return kScreen + "BagPanel/Grid/" + std::to_string(i) + "/SoulStone"; }
};

}  // namespace tk::test
