/*
 * Prepares an empty generals cache and the classes the exclusive equipment screen needs, then lets
 * a test drive the screen from outside. A test adds its generals first and calls open() after
 * that, because the screen picks its general while opening. It then passes hand-built panels to
 * reply(), which gives them to the live screen and steps frames before anything is read. What the
 * panel shows is read by node path, and presses are checked through the requests they send. The
 * generals cache is a singleton, so it is reset on both sides of each test.
 */
#pragma once
// The exclusive equipment screen's fixture: owners of exclusive equipment in the generals
// cache, panel replies built from small levels, and reading what the panel shows.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ItemsFixture.h"
#include "data/cache/GeneralManager.h"
#include "framework/MyTool.h"
#include "framework/dialog/DialogClasses.h"
#include "generals/GeneralsClasses.h"
#include "items/ExclusiveEquipment.h"
#include "items/ExclusiveEquipmentViewScript.h"
#include "platform/core/Node.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "protocol/items/SpecialEquipmentDetail.h"
#include "protocol/rules/ScreenIds.h"
#include "game/GameClasses.h"

namespace tk::test {

using com::varn::messages::GeneralResponse;

class ExclusiveTest : public ItemsTest {
protected:
    using Panel = com::varn::messages::SpecialEquipmentPanelResponse;
    using LevelPtr = std::shared_ptr<com::varn::messages::SpecialEquipmentDetailResponse>;
    using DebrisMap = ::protocol::OrderedMap<std::int32_t, std::shared_ptr<com::varn::messages::DebrisDetailResponse>>;

    const std::string kScreen = "Manager/UI Root/ExclusiveEquipmentView/";
    // Both paths start at the Manager node. active() also takes paths relative to kScreen, while
    // text() and colorOf() need the full path.
    const std::string kPanel = "Manager/UI Root/ExclusiveEquipmentView/Anchor/ExclusiveEquipmentPanel/Attr/";

    void SetUp() override {
        // The base runs first, because the registrations below use the app it sets up.
        ItemsTest::SetUp();
        com::varn::data::cache::general::GeneralManager::resetInstance();
        com::varn::game::registerGameClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
        com::varn::manager::dialog::registerDialogClasses(app->classes());
    }
    void TearDown() override {
        // The generals are dropped before the base takes down the rest, so none of them reaches
        // the next test.
        com::varn::data::cache::general::GeneralManager::resetInstance();
        ItemsTest::TearDown();
    }

    // special is 1 for a general that owns exclusive equipment and 0 for one that does not; the
    // screen opens only on the former.
    static std::shared_ptr<GeneralResponse> owner(int id, int special) {
        auto g = std::make_shared<GeneralResponse>();
        g->setGeneral_id(id);
        g->setName("武将" + std::to_string(id));
        g->setLevel(30);
        g->setIsSpecialEquipment(special);
        return g;
    }
    static void addGeneral(int id, int special) {
        com::varn::data::cache::general::GeneralManager::instance().AddGeneral(owner(id, special));
    }
    // A level whose physics defence is `defence` and whose upgrade costs 800 coins.
    static LevelPtr level(int defence, int efficiency, int magicDefence) {
        // No materials are set, so the upgrade slots stay hidden unless a test adds needs. The
        // unseal price of 50 differs from the upgrade price so that the two cannot be confused.
        auto l = std::make_shared<com::varn::messages::SpecialEquipmentDetailResponse>();
        l->setName("刀" + std::to_string(defence));
        l->setPhysicsDefense(defence);
        l->setMagicDefense(magicDefence);
        l->setEfficiencyId(efficiency);
        l->setMaterialConsumeNum(800);
        l->setConsumeNum(50);
        return l;
    }
    // The map holds one fragment, keyed by its own id. A test wanting several inserts the entries
    // of other maps, and the order of insertion counts.
    static std::shared_ptr<DebrisMap> debrisMap(int debrisId, int icon, int type) {
        auto d = std::make_shared<com::varn::messages::DebrisDetailResponse>();
        d->setDebris_id(debrisId);
        d->setIcon_id(icon);
        d->setType(static_cast<std::uint8_t>(type));
        d->setDebris_name("碎片" + std::to_string(debrisId));
        auto m = std::make_shared<DebrisMap>();
        m->insert_or_assign(debrisId, d);
        return m;
    }
    static std::shared_ptr<Panel> panel(int general, int equipmentId, LevelPtr current, LevelPtr next,
                                        std::initializer_list<std::pair<int, int>> owned = {}) {
        auto p = std::make_shared<Panel>();
        p->setGeneral_id(general);
        p->setSpecialEquipmentId(equipmentId);
        // A null level is left unset, and this is how a caller chooses the mode. The bag below is
        // set even when nothing is owned.
        if (current) p->setCurrentSpecialEquipmentDetailResponse(current);
        if (next) p->setNextSpecialEquipmentDetailResponse(next);
        auto bag = std::make_shared<std::vector<std::shared_ptr<com::varn::messages::DebrisBagResponse>>>();
        // Stacks keep the caller's order and are not merged, so one id may appear twice, as in
        // {501, 9}, {501, 40}.
        for (auto [id, amount] : owned) {
            auto d = std::make_shared<com::varn::messages::DebrisBagResponse>();
            d->setDebris_id(id);
            d->setAmount(amount);
            bag->push_back(d);
        }
        p->setPlayerDebrisBag(bag);
        return p;
    }

    com::varn::items::ExclusiveEquipmentViewScript& screen() {
        auto* s = sm->getSceneViewer<com::varn::items::ExclusiveEquipmentViewScript>(screens::kExclusiveEquipmentViewScript);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // A fatal failure here leaves only open(), not the test that called it.
    void open() {
        ASSERT_NE(sm->loadScene<com::varn::items::ExclusiveEquipmentViewScript>(screens::kExclusiveEquipmentViewScript),
                  nullptr);
        app->stepFrames(3);
    }
    // A panel reply as the dispatcher hands it.
    void reply(std::shared_ptr<Panel> p) {
        // The screen is looked up anew for each reply, so no pointer is kept that a repeated SetUp
        // would leave stale.
        screen().setEEquipmentResponse(std::move(p));
        app->stepFrames(2);
    }
    // press() takes paths that begin at UI Root, so the leading "Manager/" is cut off.
    void tapPanel(const std::string& path) { press((kPanel + path).substr(std::string("Manager/").size())); }

    bool active(const std::string& path) {
        // rfind with position 0 only asks whether the path begins with "Manager/"; other paths are
        // taken as relative to the screen.
        const std::string full = path.rfind("Manager/", 0) == 0 ? path : kScreen + path;
        platform::Node* n = app->node(full);
        EXPECT_NE(n, nullptr) << full;
        // A node under a hidden parent counts as hidden, even if its own flag is on.
        return n && n->activeInHierarchy();
    }
    std::string text(const std::string& path) {
        platform::Node* n = app->node(path);
        auto* label = n ? n->getComponent<platform::ui::Label>() : nullptr;
        EXPECT_NE(label, nullptr) << path;
        // A missing label is recorded as a failure and read as an empty string, so the test goes
        // on to its other checks.
        return label ? label->text : "";
    }
    // This is the colour of the whole label; colour tags inside the text are seen only through
    // text().
    platform::Color colorOf(const std::string& path) {
        platform::Node* n = app->node(path);
        auto* label = n ? n->getComponent<platform::ui::Label>() : nullptr;
        EXPECT_NE(label, nullptr) << path;
        return label ? label->color : platform::Color{};
    }
    static platform::Color red() { return com::varn::manager::MyTool::GetColor(255, 0, 0, 255); }
    static platform::Color green() { return com::varn::manager::MyTool::GetColor(0, 255, 0, 255); }
    static platform::Color grey() { return com::varn::manager::MyTool::GetColor(158, 158, 158, 255); }
};

}  // namespace tk::test
