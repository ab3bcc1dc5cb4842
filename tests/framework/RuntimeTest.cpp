/*
 * Checks runtime helpers against small hand-made inputs: a serialized record goes from bytes to a
 * file and to mapped assets, digit texts and binary streams are parsed at their limits, and
 * objects and node trees are cloned, listed and relayered. The serialization case points
 * process-wide state, the client app and the resource path map, at its own test app and puts both
 * back at the end. The other cases use local data, or a scene of their own. The last one pins a
 * few table sizes and entries, so an accidental edit of those constants fails here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "framework/Param.h"
#include "framework/TavRuntimeUtils.h"
#include "framework/TavThriftUtils.h"
#include "protocol/data/ConfigTables.h"
#include "startup/ClientApp.h"
#include "startup/ResPathMgr.h"
#include "support/TestApp.h"

namespace tk::test {
namespace {

using com::oru::core::TavRuntimeUtils;
using com::oru::core::TavThriftUtils;
using com::oru::data::ComponentPrefabItemList;

// Sets the version and leaves the items unset, which lets the caller check that an unwritten field
// still reads as unset after decoding.
std::vector<std::uint8_t> sampleBytes() {
    ComponentPrefabItemList list;
    list.setVersion("v1");
    auto e = protocol::encode(list);
    return e.bytes;
}

TEST(TavThriftUtils, BytesFilesAndResources) {
    TestApp t;
    // Lookups of bundled resources go through this installed app, so it must be in place before
    // the first load by resource name.
    com::oru::core::ClientApp::app.install(&t.app());
    com::oru::manager::ResPathMgr::reset();

    auto bytes = sampleBytes();
    bytes.push_back(0x7f);  // trailing bytes after the stop field are ignored
    auto read = TavThriftUtils::loadThrift<ComponentPrefabItemList>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value->Version(), "v1");
    EXPECT_FALSE(read.value->__isset.items);
    // Zero bytes hold not even a stop field, so this is a failure and not an empty list.
    EXPECT_FALSE(TavThriftUtils::loadThrift<ComponentPrefabItemList>(std::vector<std::uint8_t>{}));
    // The same bytes, with the type picked at run time from its full dotted name.
    EXPECT_TRUE(TavThriftUtils::loadThrift("com.oru.data.ComponentPrefabItemList", bytes));

    std::string file = (t.dataFolder() / "list.bytes").string();
    ASSERT_TRUE(TavThriftUtils::writeThrift(file, *read.value));
    // No temporary file may remain beside the target once the write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    auto back = TavThriftUtils::loadThrift<ComponentPrefabItemList>(file, true);
    ASSERT_TRUE(back);
    // Comparing the JSON covers the whole record, including which fields are set, where the
    // version alone would not.
    EXPECT_EQ(back.value->toJson(), read.value->toJson());

    auto missingLocal = TavThriftUtils::loadThrift<ComponentPrefabItemList>(file + ".none", true);
    EXPECT_FALSE(missingLocal);
    EXPECT_FALSE(missingLocal.error.empty());
    auto missingResource = TavThriftUtils::loadThrift<ComponentPrefabItemList>("Configure/thrift/None", false);
    EXPECT_FALSE(missingResource);
    // The missing flag tells an absent resource apart from one that exists but can't be decoded.
    EXPECT_TRUE(missingResource.missing);

    auto good = sampleBytes();
    t.writeAsset("Configure/thrift/Mapped.bytes", std::string(good.begin(), good.end()));
    // No asset is written under the Old name, so the load below can succeed just by way of this
    // mapping.
    t.writeAsset("__ResPathMap.json", R"({"Configure/thrift/Old": "Configure/thrift/Mapped"})");
    com::oru::manager::ResPathMgr::reset();  // the map is read on the first lookup only
    EXPECT_TRUE(TavThriftUtils::loadThrift<ComponentPrefabItemList>("Configure/thrift/Old", false));
    com::oru::manager::ResPathMgr::reset();
    com::oru::core::ClientApp::app.reset();
}

TEST(TavRuntimeUtils, DigitTextsAndStreams) {
    struct Case {
        const char* text;
        bool ok;
        int number;
    };
    // The boundary is the largest 32-bit int: 2147483647 parses, one more is refused. A sign is
    // refused too, and leading zeros are accepted, so "007" gives 7.
    const Case cases[] = {{"", false, -1},        {"12a", false, -1}, {"-5", false, -1}, {"007", true, 7},
                          {"2147483647", true, 2147483647}, {"2147483648", false, -1},
                          {"99999999999999999999999", false, -1}};
    for (const auto& c : cases) {
        // Starting from 0 shows that a refused text overwrites the output with -1 instead of
        // leaving it alone.
        int n = 0;
        EXPECT_EQ(TavRuntimeUtils::isNumberic(c.text, n), c.ok) << c.text;
        EXPECT_EQ(n, c.number) << c.text;
    }
    // Little-endian data: length 3 and "abc", length 0, then an eight-byte number, 4 + 3 + 4 + 8 =
    // 19 bytes. The size is passed because the zero bytes would otherwise end the string early,
    // and the literal is split so that "abc" isn't read as more hex digits.
    std::istringstream in(std::string("\x03\x00\x00\x00" "abc" "\x00\x00\x00\x00" "\x01\x00\x00\x00\x00\x00\x00\x80", 19));
    EXPECT_EQ(TavRuntimeUtils::readString(in), "abc");
    EXPECT_EQ(TavRuntimeUtils::readString(in), "");
    EXPECT_EQ(TavRuntimeUtils::readLong(in), static_cast<std::int64_t>(0x8000000000000001ULL));
    EXPECT_FALSE(TavRuntimeUtils::readInt(in)) << "the stream has ended";
    // Four 0xff bytes are the length -1, which must be refused before it is used as a size.
    std::istringstream negative(std::string("\xff\xff\xff\xff", 4));
    EXPECT_FALSE(TavRuntimeUtils::readString(negative));
    // The length reads as 2147483647 while two bytes follow, so the read has to fail and not
    // return a short string.
    std::istringstream huge(std::string("\xff\xff\xff\x7f" "ab", 6));
    EXPECT_FALSE(TavRuntimeUtils::readString(huge));
}

// A record whose second property can only be read.
class Reading {
public:
    int Id() const { return m_id; }
    void setId(int v) { m_id = v; }
    int Count() const { return m_count; }
    std::string Name() const { return m_name; }
    void setName(std::string v) { m_name = std::move(v); }

    // The order matters, since Clone walks this list from the front. Name stands after the
    // read-only entry so that a walk that went on too far would show up as a copied name.
    static std::vector<TavRuntimeUtils::ClonedProperty<Reading>> properties() {
        return {TavRuntimeUtils::property(&Reading::Id, &Reading::setId), TavRuntimeUtils::readOnly<Reading>(),
                TavRuntimeUtils::property(&Reading::Name, &Reading::setName)};
    }

    int m_id = 0;
    int m_count = 0;
    std::string m_name;
};

TEST(TavRuntimeUtils, CloneCopiesPropertiesUpToTheFirstWithoutASetter) {
    Reading original;
    original.m_id = 7;
    original.m_count = 3;
    original.m_name = "lu bu";
    const auto copy = TavRuntimeUtils::Clone(original, Reading::properties());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), &original);
    EXPECT_EQ(copy->Id(), 7);
    EXPECT_EQ(copy->Count(), 0) << "a property without a setter is not copied";
    EXPECT_EQ(copy->Name(), "") << "and the walk stops there";
}

TEST(TavRuntimeUtils, TreesAndLayers) {
    TestApp t;
    platform::Node& a = t.scene().createRoot("A");
    platform::Node& b = a.createChild("B");
    a.createChild("C");
    platform::Node& d = b.createChild("D");
    std::vector<std::string> names;
    for (auto* n : TavRuntimeUtils::ListChildren(a)) names.push_back(n->name());
    // Breadth first, starting with the root itself: C comes before D, although D sits under B. A
    // depth-first walk would give A, B, D, C.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D"}));

    d.setLayer(5);
    // A is still on layer 0 here, so the call finds nothing to do at the root and never gets to D.
    // The next call asks for 3, which differs, and reaches D two levels down.
    TavRuntimeUtils::SetLayer(a, 0);
    EXPECT_EQ(d.layer(), 5) << "a tree already on the layer is not walked";
    TavRuntimeUtils::SetLayer(a, 3);
    EXPECT_EQ(d.layer(), 3);
    EXPECT_EQ(TavRuntimeUtils::GetLayerMask("NoSuchLayer"), 0);
}

TEST(Param, TablesMatchTheData) {
    using com::varn::manager::ConstData;
    using com::varn::manager::Param;
    EXPECT_EQ(Param::OTHER_Tip2, 41001);
    EXPECT_EQ(Param::COUNTRY_NOTICE_BUTTON, 72061);
    EXPECT_EQ(Param::SOURCE_ICON.size(), 15u);
    EXPECT_STREQ(Param::SOURCE_NAME_AWARD[13], "超级大奖+");
    EXPECT_STREQ(Param::countyIntroduceName[24], "羌氐");
    EXPECT_STREQ(ConstData::PeopleDungeonSprite("长安会战"), "10602");
    EXPECT_EQ(ConstData::PeopleDungeonSprite("10602"), nullptr) << "sprites are not names";
    EXPECT_EQ(ConstData::TrainBackgroundTextureIds.back(), 200016);
    EXPECT_EQ(ConstData::C_Split_10, u'\\');
}

}  // namespace
}  // namespace tk::test
