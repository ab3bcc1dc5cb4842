/*
 * Prepares the app for the campaign tests and turns what it puts out into values a test can
 * compare. Two builders make an enemy, an outer record around a model that carries its fight
 * state. The fixture starts the player with enough tokens and forces to fight, so a test lowers
 * them only to see a refusal. Dialogs are found in the live screen and answered by message, while
 * tips and requests come from logs that each read empties.
 */
#pragma once
// The campaign point screen, the sweep screens and the drop information over the PvE test
// app: tips and dialogs recorded as the player would meet them, the player's tokens, forces
// and bag, and the server's lists built from a few numbers.

#include "PveFixture.h"

#include <optional>

#include "data/cache/PackageManager.h"
#include "framework/DialogQueueLink.h"
#include "framework/dialog/DialogClasses.h"
#include "framework/dialog/DialogItem.h"
#include "framework/dialog/DialogViews.h"
#include "framework/dialog/DialogManager.h"
#include "protocol/items/Bag.h"
#include "protocol/pve/Dungeon.h"

namespace tk::test {

namespace msg = com::varn::messages;
using com::varn::data::cache::package::PackageManager;
using com::varn::manager::dialog::DialogManager;

inline std::shared_ptr<msg::DungeonGeneralModelResponse> enemyModel(int id, bool current, bool canFight,
                                                                   int image = 0) {
    // Name and strength follow from the id: 503 becomes 将503 with a fighting capacity of 5030.
    auto m = std::make_shared<msg::DungeonGeneralModelResponse>();
    m->setGeneral_id(id);
    m->setGeneralName("将" + std::to_string(id));
    m->setIsCurrentDungeonGeneral(current);
    m->setIsCanFight(canFight);
    m->setImageID(image);
    m->setFighting_capacity(id * 10);
    return m;
}

inline std::shared_ptr<msg::DungeonGeneralResponse> enemy(int id, bool current, bool canFight, bool locked = false,
                                                          int image = 0) {
    // The id is set on both the record and its model, and the two must agree. The lock sits on the
    // outer record, the current and can-fight flags on the model.
    auto g = std::make_shared<msg::DungeonGeneralResponse>();
    g->setGeneral_id(id);
    g->setIsLocked(locked);
    g->setDungeonGeneralModelResponse(enemyModel(id, current, canFight, image));
    return g;
}

class DungeonTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        DialogManager::reset();
        com::varn::manager::dialog::registerDialogClasses(app->classes());
        PackageManager::resetInstance();
        PackageManager::PlayerBagUnLoackMaxNum = 8;
        com::varn::manager::SceneManager::dialogQueueSeam.install(tipLog);
        setTokens(10);
        PlayerManager::instance().SetProperty(Property::forces, std::int32_t{900});
    }
    void TearDown() override {
        // The seam is static and outlives the fixture, so the log is taken out before the next
        // test installs its own.
        com::varn::manager::SceneManager::dialogQueueSeam.reset();
        DialogManager::reset();
        PackageManager::resetInstance();
        PveTest::TearDown();
    }
    static void setTokens(int n) { PlayerManager::instance().SetProperty(Property::token, std::int32_t{n}); }
    // A bag of `items` items in `size` unlocked cells.
    static void setBag(int items, int size) {
        // Instance ids count from 1 and item ids from 500: setBag(2, 8) holds instances 1 and 2 of
        // items 500 and 501.
        msg::PlayerBagResponse bag;
        bag.setSize(size);
        auto list = std::make_shared<std::vector<std::shared_ptr<msg::BagResponse>>>();
        for (int i = 0; i < items; ++i) {
            auto b = std::make_shared<msg::BagResponse>();
            b->setInstanceID(i + 1);
            b->setItemId(500 + i);
            b->setNums(1);
            list->push_back(b);
        }
        bag.setPlayerBag(list);
        PackageManager::instance().InitBagList(bag);
    }

    // The dialog on show, if any.
    com::varn::manager::dialog::AbstractDialogView* dialogView() {
        auto* host = sm->getSceneViewer<com::varn::manager::dialog::DialogManageView>(50002);
        return host ? host->node().getComponentInChildren<com::varn::manager::dialog::AbstractDialogView>() : nullptr;
    }
    std::string dialogText() {
        // No dialog and a dialog with empty text both give an empty string.
        auto* v = dialogView();
        return v && v->DialogItem() ? v->DialogItem()->content : "";
    }
    // The player presses the dialog's confirm or cancel button.
    void answer(bool confirm) {
        auto* v = dialogView();
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_NE(v, nullptr) << "no dialog shows";
        platform::sendMessage(v->node(), confirm ? "OnApply" : "OnCanel");
        app->advance(0.4);
        app->stepFrames(2);
    }
    std::vector<std::string> tips() {
        auto out = std::move(tipLog->messages);
        // A moved-from vector has no guaranteed content, so it is cleared explicitly.
        tipLog->messages.clear();
        return out;
    }
    // Requests with other ids are taken from the log too and lost, so a test cannot ask for two
    // ids one after the other.
    std::vector<SentRequest> requestsOf(int id) {
        std::vector<SentRequest> out;
        for (auto& r : sent())
            if (r.id == id) out.push_back(r);
        return out;
    }

    std::shared_ptr<MessageLog> tipLog = std::make_shared<MessageLog>();
};

}  // namespace tk::test
