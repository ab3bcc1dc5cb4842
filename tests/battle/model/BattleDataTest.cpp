// The buffer table, the fight definition and its colours, and the studio records' wire form.

#include "battle/model/BattleModelFixture.h"
#include "battle/model/FightConfigHook.h"
#include "protocol/battle/UnitCopy.h"

#include <gtest/gtest.h>

namespace {

using com::oru::manager::TempleteManager;
using nlohmann::json;

// Field ids of a bare struct's top level, in the order they were written.
std::vector<int> fieldIds(const std::vector<std::uint8_t>& bytes) {
    // Reads each field header as one type byte and a two-byte id, high byte first, notes the id,
    // then skips the value by its type. A zero type byte ends the struct. Elements of a list may
    // hold i32 fields only, because the inner walk knows no other width.
    std::vector<int> ids;
    std::size_t i = 0;
    while (i < bytes.size() && bytes[i] != 0) {
        const std::uint8_t type = bytes[i];
        ids.push_back(bytes[i + 1] << 8 | bytes[i + 2]);
        i += 3;
        switch (type) {
            case 2: case 3: i += 1; break;          // bool, byte
            case 4: case 10: i += 8; break;         // double, i64
            case 6: i += 2; break;                  // i16
            case 8: i += 4; break;                  // i32
            case 15: {                              // list<struct>: walk its elements
                // bytes[i] is the element type here. The element count follows it in four bytes,
                // high byte first, so five bytes are passed before the first element.
                const std::uint32_t n = bytes[i + 1] << 24 | bytes[i + 2] << 16 | bytes[i + 3] << 8 | bytes[i + 4];
                i += 5;
                for (std::uint32_t k = 0; k < n; ++k) {
                    while (bytes[i] != 0) i += 3 + (bytes[i] == 8 ? 4 : 0);
                    ++i;
                }
                break;
            }
            // The width of other types is not known here, so the walk ends, with this field's id
            // already in the result.
            default: return ids;
        }
    }
    return ids;
}

class BattleDataTest : public tk::test::BattleModelFixture {
protected:
    TempleteManager& manager = TempleteManager::Instance();

    // A map is given as an array of [key, value] pairs rather than a JSON object, which lets a
    // test write the same key twice.
    void writeBufferTable(const json& entries, bool downloaded) {
        auto bytes = encodeJson("com.oru.message.BufferDict", {{"buffers", entries}});
        if (downloaded) writeDownloaded("Configure/thrift/BufferDict.bytes", bytes);
        else writeBuiltin("Configure/thrift/BufferDict.bytes", bytes);
    }
};

TEST_F(BattleDataTest, BufferLookupsTakeTheLastEntryOfARepeatedKey) {
    writeBufferTable(json::array({json::array({7, {{"bufferId", 7}, {"motionId", 1}}}),
                                  json::array({8, {{"bufferId", 8}, {"alpha", 128}}}),
                                  json::array({7, {{"bufferId", 7}, {"motionId", 2}}})}),
                     true);
    ASSERT_TRUE(manager.GetBuffer(7));
    // Both entries of key 7 are in the file. The later one, with motion 2, replaces motion 1, and
    // so the table holds two entries out of the three written.
    EXPECT_EQ(manager.GetBuffer(7)->MotionId(), 2);
    EXPECT_EQ(manager.GetBuffer(8)->Alpha(), 128);
    EXPECT_EQ(manager.GetBuffer(9), nullptr);
    EXPECT_EQ(manager.BufferDict().size(), 2u);
    EXPECT_EQ(manager.GetBuffer(7), manager.GetBuffer(7));  // shared, never copied

    // Loaded once: a newer download is not read.
    writeBufferTable(json::array({json::array({9, {{"bufferId", 9}}})}), true);
    EXPECT_EQ(manager.GetBuffer(9), nullptr);
}

TEST_F(BattleDataTest, BufferTableFallsBackToTheBuiltInCopyAndRetriesWhenUnreadable) {
    // The shipped table answers when nothing was downloaded.
    auto shipped = manager.GetBuffer(2);
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->Prefabs()->at(0)->PrefabId(), 802);
    EXPECT_TRUE(shipped->__isset.stopBreath);

    // A table that reads nowhere is empty for now, and read again at the next lookup.
    manager.reset();
    writeDownloaded("Configure/thrift/BufferDict.bytes", std::vector<std::uint8_t>{0x0d, 0x00});
    writeBuiltin("Configure/thrift/BufferDict.bytes", std::vector<std::uint8_t>{0x0d, 0x00});
    EXPECT_EQ(manager.GetBuffer(2), nullptr);
    writeBufferTable(json::array({json::array({2, {{"bufferId", 2}, {"scale", 1.5}}})}), true);
    ASSERT_TRUE(manager.GetBuffer(2));
    EXPECT_DOUBLE_EQ(manager.GetBuffer(2)->Scale(), 1.5);
}

TEST_F(BattleDataTest, FightColoursAreBuiltOnceAndFallBackToTheFirstOrBlack) {
    EXPECT_EQ(manager.Colors(), nullptr);
    // No definition is registered yet, so the colour is opaque black. The missing table is not
    // remembered: the definition set next is picked up.
    EXPECT_EQ(manager.GetDefColor(0), (platform::Color{0, 0, 0, 1}));

    setFightDefinition({{"colors", json::array({{{"red", 255}, {"green", 128}, {"blue", 0}, {"alpha", 255}},
                                                {{"red", 255}, {"green", 0}, {"blue", 0}, {"alpha", 128}}})}});
    ASSERT_TRUE(manager.Colors());
    const platform::Color first = manager.GetDefColor(0);
    EXPECT_FLOAT_EQ(first.r, 1.0f);
    // Channels run from 0 to 255 in the definition and from 0 to 1 here: 128 / 255 = 0.50196.
    EXPECT_NEAR(first.g, 0.50196f, 1e-5);
    EXPECT_FLOAT_EQ(first.b, 0.0f);
    EXPECT_FLOAT_EQ(first.a, 1.0f);
    EXPECT_NEAR(manager.GetDefColor(1).a, 128.0f / 255.0f, 1e-6);
    for (int outside : {-1, 2, 20}) EXPECT_EQ(manager.GetDefColor(outside), first) << outside;

    // A reloaded definition does not change colours already converted.
    com::oru::manager::KWConfigures::Instance().reset();
    // Only the configurations were reset, not the template manager, so the converted colours live
    // on in the manager.
    setFightDefinition({{"colors", json::array({{{"red", 0}, {"green", 0}, {"blue", 255}, {"alpha", 255}}})}});
    EXPECT_EQ(manager.GetDefColor(0), first);
}

TEST_F(BattleDataTest, TheShippedFightDefinitionRegistersThroughTheManagerHook) {
    versions = com::oru::manager::StaticVersionStore::builtin();
    auto& configs = com::oru::manager::KWConfigures::Instance();
    com::oru::manager::VersionStoreConfigs store;
    // The source is given the address of a local object, so it is taken out again as soon as the
    // definition is registered.
    com::oru::manager::KWConfigures::source.install(&store);
    com::oru::manager::FightConfigHook hook;
    hook.registFightDataDefinition();
    com::oru::manager::KWConfigures::source.reset();
    auto def = configs.Get<com::oru::message::FightDataDefinition>();
    ASSERT_TRUE(def);
    EXPECT_TRUE(def->__isset.timeScale);
    // A shipped scale of 1.0 counts as not set and gives the default 1.5.
    EXPECT_FLOAT_EQ(TempleteManager::fightTimeScale(), static_cast<float>(def->TimeScale() != 1.0 ? def->TimeScale() : 1.5));
    // Positions 6 to 15 (the role bars' hit colours) are all there.
    ASSERT_TRUE(manager.Colors());
    EXPECT_GE(manager.Colors()->size(), 16u);
}

TEST_F(BattleDataTest, WireFormsWriteOnlyPresentFieldsInIdOrder) {
    com::oru::message::FightDataDefinition def;
    def.setTimeScale(2.0);
    auto colors = std::make_shared<std::vector<std::shared_ptr<com::oru::message::TavColor>>>();
    colors->push_back(std::make_shared<com::oru::message::TavColor>());
    colors->back()->setRed(255);
    def.setColors(colors);
    // timeScale has id 4 and colors id 11. The one colour holds just red, an i32, which is what
    // fieldIds can walk inside a list.
    EXPECT_EQ(fieldIds(protocol::encode(def).bytes), (std::vector<int>{4, 11}));

    com::oru::message::NSE_Team team;
    team.fromJson({{"isEnemy", true}, {"generals", json::array()}, {"showGeneralScrollViewX", 1.0},
                   {"showGeneralScrollViewY", 2.0}});
    // An empty list counts as present and is still written: four fields set, four ids out, with id
    // 2 unused.
    EXPECT_EQ(fieldIds(protocol::encode(team).bytes), (std::vector<int>{1, 3, 4, 5}));

    // An unknown id 2 (here an i32) is skipped on reading.
    std::vector<std::uint8_t> withId2 = {8, 0, 2, 0, 0, 0, 9, 2, 0, 1, 1, 0};
    auto read = protocol::decode<com::oru::message::NSE_Team>(withId2);
    ASSERT_TRUE(read);
    // isEnemy comes after the unknown field in the bytes, so it is read correctly only if exactly
    // that field was stepped over.
    EXPECT_TRUE(read.value->IsEnemy());
}

}  // namespace
