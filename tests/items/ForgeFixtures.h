#pragma once
// The forge screens opened through the scene manager with their general list: generals of our
// own in the generals cache, their worn equipment and the bag in the bag cache, the forge's
// building level and the player's money.

#include "BagFixtures.h"

#include "data/cache/GeneralManager.h"
#include "generals/GeneralsClasses.h"
#include "game/GeneralsListScript.h"
#include "game/GeneralListItemViewScript.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/generals/GeneralRecord.h"

namespace tk::test {

using com::varn::data::cache::general::GeneralManager;
using com::varn::generals::GeneralsListScript;

class ForgeTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        GeneralsListScript::buildPause = std::chrono::milliseconds{0};
        GeneralManager::resetInstance();
    }
    void TearDown() override {
        GeneralsListScript::buildPause = platform::thread::WorkerHelper::kStepInterval;
        BagTest::TearDown();
        GeneralManager::resetInstance();
    }
    static void roster(std::vector<std::shared_ptr<GeneralResponse>> generals) {
        com::varn::messages::GeneralListResponse r;
        r.setGeneralList(std::make_shared<std::vector<std::shared_ptr<GeneralResponse>>>(std::move(generals)));
        GeneralManager::instance().InitGeneralList(r);
    }
    static void forgeLevel(int level) {
        auto forge = std::make_shared<com::varn::messages::ConstructResponse>();
        forge->setConstructType(7);
        forge->setLevel(level);
        auto city = std::make_shared<com::varn::messages::PlayerCityResponse>();
        city->setConstructResponseList(
            std::make_shared<std::vector<std::shared_ptr<com::varn::messages::ConstructResponse>>>(
                std::vector<std::shared_ptr<com::varn::messages::ConstructResponse>>{forge}));
        com::varn::data::cache::GameCache::playerCities = city;
    }
    // An equipment entry with its intensify level, attributes and next level's attributes.
    static std::shared_ptr<BagResponse> equip(const Entry& e, int level, protocol::OrderedMap<std::uint8_t, std::int32_t> now,
                                              protocol::OrderedMap<std::uint8_t, std::int32_t> next = {}) {
        auto b = entry(e);
        auto d = std::make_shared<ItemDetailResponse>(*b->ItemDetail());
        d->setIntensifyLevel(level);
        d->setAttributeMap(std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>(std::move(now)));
        if (!next.empty())
            d->setIntensifyAttributeMap(std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>(std::move(next)));
        b->setItemDetail(d);
        return b;
    }
    // Steps frames until the screen's general list has made its cards and chosen one.
    void settle(com::varn::manager::SceneViewer& screen) {
        auto* list = screen.GetComponentView<GeneralsListScript>();
        ASSERT_NE(list, nullptr);
        app->stepFrames(2);
        ASSERT_TRUE(eventually([&] {
            app->step();
            return !list->building() && !list->listItems().empty();
        }));
        app->stepFrames(3);
    }
};

}  // namespace tk::test
