/*
 * Builds bag entries and generals as the response objects the server would send, puts them
 * straight into the player's caches and opens the bag screen on them. Tests describe an item with
 * Entry, turn it into a response with entry(), hand the list to setBag() and then call open(),
 * which returns once the grid is complete. The caches and the pause between cells are shared state
 * outside the fixture; BagTest itself puts back just the pause.
 */
#pragma once
// Bag entries and generals of our own, and the bag screen opened through the scene manager with
// its grid complete.

#include "ItemsFixture.h"

#include <optional>

#include "data/cache/PlayerManager.h"
#include "items/PackageViewScript.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/ScreenIds.h"
#include "support/Eventually.h"

namespace tk::test {

using com::varn::data::cache::package::PackageManager;
using com::varn::items::PackageItemCellViewScript;
using com::varn::items::PackageViewScript;
using com::varn::messages::BagResponse;
using com::varn::messages::GeneralResponse;
using com::varn::messages::ItemDetailResponse;
using com::varn::messages::PlayerBagResponse;

inline void set(com::varn::data::cache::Property p, com::varn::data::cache::PropertyValue v) {
    com::varn::data::cache::PlayerManager::instance().SetProperty(p, std::move(v));
}

// Tests fill this with designated initializers, which must follow the order of declaration, so
// moving a field breaks them. A field left out takes its default.
struct Entry {
    int instance;
    int index;
    int nums = 1;
    int type = 1;  // 1 equipment
    // 0 means the entry lies in the bag; a general's id means that he wears it.
    int general = 0;
    int single = 1;
    int bodyPart = 0;
    int requiredLevel = 1;
    std::optional<std::string> vocation = std::nullopt;
    bool sellable = true;
};

// Ids derive from the instance: instance 3 gives item id 1003, icon 2003 and the name 物品3. Item id
// and type are set on both the entry and its detail and must agree.
inline std::shared_ptr<BagResponse> entry(const Entry& e) {
    auto d = std::make_shared<ItemDetailResponse>();
    d->setItemId(1000 + e.instance);
    d->setGoodsName("物品" + std::to_string(e.instance));
    d->setType(static_cast<std::uint8_t>(e.type));
    d->setIconID(2000 + e.instance);
    d->setSingleGoodsType(static_cast<std::uint8_t>(e.single));
    d->setBodyPart(static_cast<std::uint8_t>(e.bodyPart));
    d->setRequiredLevel(e.requiredLevel);
    d->setIsCanSellNpc(e.sellable);
    d->setDescription("好#东#西");
    // The setter is skipped when there is no value, which keeps an absent vocation distinct from
    // an empty one.
    if (e.vocation) d->setRequiedVocation(*e.vocation);
    auto b = std::make_shared<BagResponse>();
    b->setInstanceID(e.instance);
    b->setItemId(1000 + e.instance);
    b->setType(static_cast<std::uint8_t>(e.type));
    b->setNums(static_cast<std::int16_t>(e.nums));
    b->setIndex(static_cast<std::int16_t>(e.index));
    b->setGeneralID(e.general);
    b->setItemDetail(d);
    return b;
}

// The equipment list is set even when nothing is worn, so it is empty and never null.
inline std::shared_ptr<GeneralResponse> general(int id, int soldiers, int level,
                                         std::vector<std::shared_ptr<BagResponse>> worn = {}) {
    auto g = std::make_shared<GeneralResponse>();
    g->setGeneral_id(id);
    g->setName("关羽");
    g->setSoldiers_type(static_cast<std::uint8_t>(soldiers));
    g->setLevel(static_cast<std::int16_t>(level));
    g->setEquipmentOnBody(std::make_shared<std::vector<std::shared_ptr<BagResponse>>>(std::move(worn)));
    return g;
}

class BagTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        // Must be zero before open(), so that making the cells does not wait between steps; being
        // static, it is put back in TearDown.
        PackageViewScript::cellPause = std::chrono::milliseconds{0};
    }
    void TearDown() override {
        PackageViewScript::cellPause = platform::thread::WorkerHelper::kStepInterval;
        ItemsTest::TearDown();
    }
    static void setBag(std::vector<std::shared_ptr<BagResponse>> entries, int size = 8) {
        PlayerBagResponse bag;
        bag.setSize(size);
        bag.setPlayerBag(std::make_shared<std::vector<std::shared_ptr<BagResponse>>>(std::move(entries)));
        PackageManager::instance().InitBagList(bag);
    }
    // Opens the bag and steps frames until every cell is made.
    PackageViewScript& open() {
        auto* bag = sm->loadScene<PackageViewScript>(screens::kPackage);
        EXPECT_NE(bag, nullptr);
        // The cells are made over several frames, so frames are stepped until the grid reports
        // itself complete.
        EXPECT_TRUE(eventually([&] {
            app->step();
            return bag->gridComplete();
        }));
        app->stepFrames(2);
        return *bag;
    }
    static std::string cellPath(const PackageItemCellViewScript& cell) {
        return "UI Root/PackageView/BagPanel/Grid/" + cell.node().name();
    }
    void drag(platform::Node& from, platform::Node& to) {
        // Both points are taken before the press, so nothing the drag moves can shift the target.
        const auto a = ui->screenPointOf(from);
        const auto b = ui->screenPointOf(to);
        ui->pressAt(0, a);
        app->step();
        // Six equal moves with a frame after each: from x 100 to 160 the finger passes 110, 120
        // and so on, and the last move lands on the target before the release.
        for (int i = 1; i <= 6; ++i) {
            ui->moveTo(0, {a.x + (b.x - a.x) * i / 6, a.y + (b.y - a.y) * i / 6});
            app->step();
        }
        ui->releaseAt(0, b);
        app->stepFrames(2);
    }
    static std::string back(const PackageItemCellViewScript& cell) { return cell.sprite->spriteName; }
};

}  // namespace tk::test
