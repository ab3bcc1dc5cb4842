// The role builder's resource ids, vital values and load-task lists.

#include "battle/model/BattleModelFixture.h"
#include "battle/model/ModelManager.h"

#include "startup/ClientApp.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {

using com::oru::manager::ModelManager;
using com::oru::manager::ResTaskItem;
using nlohmann::json;

// Keeps the order of the tasks, because the tests compare the order of loading as well as the
// content.
std::vector<std::int64_t> ids(const std::vector<ResTaskItem>& tasks) {
    std::vector<std::int64_t> out;
    for (const auto& t : tasks) out.push_back(t.id);
    return out;
}

class ModelManagerTest : public tk::test::BattleModelFixture {
protected:
    ModelManager& manager = ModelManager::Instance();

    // Three motions that overlap on purpose: effect 702 is in two of them, buffer 99 does not
    // exist and sound 0 is listed. The lists below show which of these are merged, ignored or
    // kept.
    json role(int roleId) {
        auto motion = [](int id, int state, json extra) {
            json m = {{"motionId", id}, {"behaviorState", state}};
            m.update(extra);
            return m;
        };
        return {{"roleId", roleId},
                {"modelId", 1203},
                {"roleName", "r"},
                {"motionList",
                 json::array({motion(5001, 9, {{"cacheSkillPrefabId", {701, 702}}, {"cacheAudioId", {910}}}),
                              motion(5010, 10, {{"cacheSkillPrefabId", {702}}, {"cacheBufferId", {2, 99}}}),
                              motion(5012, 12, {{"cacheAudioId", {911, 0}}})})}};
    }
};

TEST_F(ModelManagerTest, ResourceIdsOfARolesPieces) {
    EXPECT_EQ(ModelManager::modelResId(1203), 2000000000000001203LL);
    // The texture number is model * 10000 + look * 1000 + piece: model 1203 with look 2 gives
    // 12032000 for the whole set, and piece 3 gives 12032003. Each kind of resource adds its own
    // large base, so equal numbers of different kinds do not collide.
    EXPECT_EQ(ModelManager::textureSetResId(1203, 2), 3000000000012032000LL);
    EXPECT_EQ(ModelManager::texturePieceResId(1203, 2, 3), 3000000000012032003LL);
    EXPECT_EQ(ModelManager::textureSetResId(1201, 2) + 3 - com::oru::manager::ResourceDef::RID_GeneralTexture,
              12012003);  // the texture name of model 1201, look 2, slot texture 3
    EXPECT_EQ(ModelManager::skillPrefabResId(701), 5000000000000000701LL);
    EXPECT_EQ(ModelManager::soundResId(910), 9000000000000000910LL);
}

TEST_F(ModelManagerTest, VitalValuesComeFromTheUnitCopyOrDefaultTo100) {
    auto plain = ModelManager::makeBaseAttribute(nullptr);
    EXPECT_EQ(plain->Health(), 100);
    EXPECT_EQ(plain->MaxHealth(), 100);
    EXPECT_EQ(plain->Dander(), 100);
    EXPECT_EQ(plain->MaxDander(), 100);
    com::oru::message::FightFriendDataResponseL copy;
    copy.setHp(350);
    copy.setMaxHp(500);
    copy.setDander(20);
    auto battle = ModelManager::makeBaseAttribute(&copy);
    EXPECT_EQ(battle->Health(), 350);
    EXPECT_EQ(battle->MaxHealth(), 500);
    EXPECT_EQ(battle->Dander(), 20);
    // The copy carries no maximum anger, so this one value keeps the default while the others
    // follow the copy.
    EXPECT_EQ(battle->MaxDander(), 100);
    // A copy without hit points starts the role at 0 of its maximum.
    com::oru::message::FightFriendDataResponseL bare;
    // The default of 100 hit points applies when there is no copy at all, not when a copy lacks
    // the field.
    bare.setMaxHp(500);
    auto empty = ModelManager::makeBaseAttribute(&bare);
    EXPECT_EQ(empty->Health(), 0);
    EXPECT_EQ(empty->MaxHealth(), 500);
}

TEST(LayerTag, NamesTheRoleEnvironmentAndDarkLayers) {
    using com::oru::manager::LayerTag;
    EXPECT_EQ(LayerTag::ROLE, "Role");
    EXPECT_EQ(LayerTag::ENVIRONMENT, "Environment");
    EXPECT_EQ(LayerTag::DARK, "Dark");
}

TEST_F(ModelManagerTest, TaskListOfARoleImageHoldsModelEffectsThenSounds) {
    putRoleFile(30001, role(30001));
    // Asked by image id alone, the list covers every motion of the role and no look, hence no
    // textures.
    const auto tasks = manager.GetCacheList(30001);
    // Effects in first-seen order (buffer 2 gives 802, then its stop particle 803), each once;
    // the unknown buffer 99 adds nothing; then every sound; no textures.
    EXPECT_EQ(ids(tasks), (std::vector<std::int64_t>{2000000000000001203LL, 5000000000000000701LL,
                                                      5000000000000000702LL, 5000000000000000802LL,
                                                      5000000000000000803LL, 9000000000000000910LL,
                                                      9000000000000000911LL, 9000000000000000000LL}));
    // The key is the plain number, without the base that the resource id adds.
    EXPECT_EQ(tasks[0].key, "1203");
    EXPECT_EQ(tasks[1].key, "701");
    for (const auto& t : tasks) EXPECT_TRUE(t.cache);
    // Image 30999 has no resource row, so no role can be read and the list is empty rather than an
    // error.
    EXPECT_TRUE(manager.GetCacheList(30999).empty());
}

TEST_F(ModelManagerTest, TaskListOfRolesToLoadAddsTexturesAndTheChosenMotions) {
    putRoleFile(30001, role(30001));
    putRoleFile(40001, role(40001));  // the lord: every motion
    // A null `motions` leaves motionIds absent, which differs from an empty list that is present.
    auto entry = [](int image, int texture, json motions) {
        auto e = std::make_shared<com::oru::message::FightRoleDataL>();
        json j = {{"imageId", image}, {"textureIndex", texture}};
        if (!motions.is_null()) j["motionIds"] = motions;
        e->fromJson(j);
        return e;
    };
    // A built-in model (no row): three texture pieces.
    auto tasks = manager.GetCacheList({entry(30001, 2, {5001}), entry(30999, 1, nullptr)});
    // Motion 5001 was chosen and brings 701, 702 and sound 910. Sounds 911 and 0 come from motion
    // 5012, which is included without being listed. Motion 5010 was not chosen, so the effects of
    // its buffer, 802 and 803, are missing. The second entry has no role file and adds nothing.
    EXPECT_EQ(ids(tasks), (std::vector<std::int64_t>{2000000000000001203LL, 3000000000012032001LL,
                                                      3000000000012032002LL, 3000000000012032003LL,
                                                      5000000000000000701LL, 5000000000000000702LL,
                                                      9000000000000000910LL, 9000000000000000911LL,
                                                      9000000000000000000LL}));
    // A model in a bundle: one texture set with all its assets.
    rows[2000000000000001203LL] = {2000000000000001203LL, com::oru::manager::ResourcePositionType::AssetBundle, "m"};
    tasks = manager.GetCacheList({entry(40001, 2, json::array())});
    // An assertion that stops the test, because the checks below index the first two tasks.
    ASSERT_GE(tasks.size(), 2u);
    EXPECT_EQ(tasks[1].id, 3000000000012032000LL);
    EXPECT_TRUE(tasks[1].allAssets);
    // Effect 803 is reached through buffer 2 of motion 5010, so finding it shows that an empty
    // motion list did not leave that motion out.
    EXPECT_TRUE(ModelManager::containResTaskItem(tasks, 5000000000000000803LL));  // all motions of the lord
    // The task carries the resource row that was found for the model.
    EXPECT_TRUE(tasks[0].item.has_value());
}

// Preloads pin what they queue when asked to, and the matching clear takes exactly those off.
class ModelManagerPinTest : public ModelManagerTest {
protected:
    // The app is installed before the resource manager is asked for, and TearDown undoes the two
    // in the opposite order, ahead of the base class.
    void SetUp() override {
        ModelManagerTest::SetUp();
        com::oru::core::ClientApp::app.install(&app.app());
        mgr = com::oru::manager::ResMgr::Instance();
        ASSERT_NE(mgr, nullptr);
    }
    void TearDown() override {
        com::oru::manager::ResMgr::reset();
        com::oru::core::ClientApp::app.reset();
        ModelManagerTest::TearDown();
    }
    // A member rather than a local of SetUp, since the installed pointer is used until TearDown
    // takes it out.
    tk::test::TestApp app;
    com::oru::manager::ResMgr* mgr = nullptr;
};

TEST_F(ModelManagerPinTest, PinsTheListedAndDeadMotionsAndClearsThemAgain) {
    putRoleFile(30001, role(30001));
    const std::vector<int32_t> motions{5001};
    // The last argument asks for pinning. Sound 911 belongs to motion 5012, the dead motion, which
    // is pinned although only 5001 is listed.
    manager.Cache(30001, 2, &motions, true);
    const std::vector<std::int64_t> pinned{2000000000000001203LL, 3000000000012032001LL, 3000000000012032003LL,
                                           5000000000000000701LL, 5000000000000000702LL, 9000000000000000910LL,
                                           9000000000000000911LL};
    for (std::int64_t id : pinned) EXPECT_TRUE(mgr->IsFixedCacheId(id)) << id;
    EXPECT_FALSE(mgr->IsFixedCacheId(9000000000000000000LL));  // sound 0 is never queued
    EXPECT_FALSE(mgr->IsFixedCacheId(5000000000000000802LL));  // the skill motion was not asked for
    // Takes the same image, look and motions as the preload, so that it arrives at the same ids.
    manager.ClearFixedCache(30001, 2, &motions);
    for (std::int64_t id : pinned) EXPECT_FALSE(mgr->IsFixedCacheId(id)) << id;
}

}  // namespace
