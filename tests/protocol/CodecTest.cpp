// Exact bytes of the struct pattern: what is written, what is read, what is skipped.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestClasses.h"
#include "protocol/Codec.h"

namespace {

using tktest::messages::HeartBeatRequest;
using tktest::messages::LoginRequest;
using tktest::messages::LoginResponse;
using tktest::shapes::AllKinds;
using tktest::shapes::Ordered;
using tktest::shapes::Reward;

// Turns a literal of the test into bytes. A bad literal is recorded as a failure and gives an
// empty vector, so the optional is never read while empty. It uses EXPECT because ASSERT cannot be
// used in a function that returns a value.
std::vector<uint8_t> hex(const std::string& text) {
    auto bytes = protocol::fromHex(text);
    EXPECT_TRUE(bytes.has_value()) << text;
    return bytes.value_or(std::vector<uint8_t>{});
}

// One row of the encode table. The builder returns the base pointer so that messages of different
// classes fit in one table, and the expected text is lowercase hex, as toHex writes it.
struct EncodeCase {
    const char* name;
    std::function<std::shared_ptr<protocol::TBase>()> build;
    const char* expected;
};

// A field is a type byte, a two-byte id and the value, high byte first, and a 00 byte ends the
// struct. So 03 0001 03 00 is a byte field with id 1 and value 3, then the stop. The literals are
// split only to show these parts.
TEST(StructEncode, WritesFlaggedFieldsInIdOrder) {
    const EncodeCase cases[] = {
        {"empty struct", [] { return std::make_shared<HeartBeatRequest>(); }, "00"},
        {"login request with only Type 3",
         [] {
             auto r = std::make_shared<LoginRequest>();
             r->setType(3);
             return r;
         },
         "0300010300"},
        {"flagged zero is written",
         [] {
             auto r = std::make_shared<LoginResponse>();
             r->setServerId(0);
             return r;
         },
         "08000100000000" "00"},
        {"unflagged value is not written",
         [] {
             auto r = std::make_shared<LoginResponse>();
             r->setServerId(7);
             // The setter has raised the flag, so it is cleared by hand. The 7 is still stored,
             // which shows that the writer goes by the flag and not by the value.
             r->__isset.serverId = false;
             return r;
         },
         "00"},
        {"null string is flagged but not written",
         [] {
             auto r = std::make_shared<LoginRequest>();
             r->setUserName(std::nullopt);
             // The flag is up here, so the empty output comes from the null value itself and not
             // from a missing flag.
             EXPECT_TRUE(r->__isset.userName);
             return r;
         },
         "00"},
        {"empty string is written",
         [] {
             auto r = std::make_shared<LoginRequest>();
             r->setUserName("");
             return r;
         },
         "0b000200000000" "00"},
        {"byte 253 is one unsigned byte",
         [] {
             auto r = std::make_shared<LoginRequest>();
             r->setType(253);
             return r;
         },
         "030001fd" "00"},
        {"declaration order does not change the wire order",
         [] {
             auto r = std::make_shared<Ordered>();
             // The setters run in the order 9, 3, 6, 1, while the expected bytes carry the ids 1,
             // 3, 6, 9.
             r->setNinth(9);
             r->setThird("c");
             r->setSixth(6);
             r->setFirst(1);
             return r;
         },
         "08000100000001" "0b00030000000163" "08000600000006" "0a00090000000000000009" "00"},
        {"flagged null struct and null list write nothing",
         [] {
             auto r = std::make_shared<AllKinds>();
             r->setReward(nullptr);
             r->setNumbers(nullptr);
             return r;
         },
         "00"},
        {"null struct element is written as an empty struct",
         [] {
             auto r = std::make_shared<AllKinds>();
             auto list = std::make_shared<std::vector<std::shared_ptr<Reward>>>();
             // The header counts this null as one element, so something must be written for it or
             // a reader would lose its place. The first of the two final 00 bytes is that empty
             // struct, the second ends the message.
             list->push_back(nullptr);
             r->setRewards(list);
             return r;
         },
         "0f000c" "0c00000001" "00" "00"},
        {"map and set in insertion order",
         [] {
             auto r = std::make_shared<AllKinds>();
             r->setLabels(std::make_shared<protocol::OrderedMap<int32_t, std::string>>(
                 protocol::OrderedMap<int32_t, std::string>{{5, "e"}, {1, "a"}}));
             // The repeated 254 is dropped when the set is built, so the count is 2 and the bytes
             // are fe 03, in arrival order and not sorted.
             r->setBytes(std::make_shared<protocol::OrderedSet<uint8_t>>(protocol::OrderedSet<uint8_t>{254, 3, 254}));
             return r;
         },
         "0d000b" "080b00000002" "00000005" "0000000165" "00000001" "0000000161" "0e000f" "0300000002" "fe03" "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto value = c.build();
        auto encoded = protocol::encode(*value);
        ASSERT_TRUE(encoded) << encoded.error;
        EXPECT_EQ(protocol::toHex(encoded.bytes), c.expected);
    }
}

// One row of the decode tables. The expected JSON is parsed before the comparison, so spacing and
// the order of object keys do not matter. Maps appear as arrays of pairs, so their entry order
// does count.
struct DecodeCase {
    const char* name;
    const char* bytes;
    const char* expectedJson;
};

TEST(StructDecode, ReadsSkipsAndReplaces) {
    // Skipping has to consume exactly the bytes of the skipped value, or the next field is read
    // from the wrong place. That is why the skip cases put a good field with id 8 after the
    // skipped one: reqType comes out as 7 only if the reader is still in step.
    const DecodeCase cases[] = {
        {"login request with only Type 3", "0300010300", R"({"type":3})"},
        {"byte 253 reads back as 253", "030001fd00", R"({"type":253})"},
        {"known id with another type code is skipped",
         "08000100000005" "08000800000007" "00", R"({"reqType":7})"},
        {"unknown id carrying a nested struct with lists is skipped",
         "0c0063"
         "0f0001" "0800000002" "00000001" "00000002"
         "0c0002" "0f0001" "0b00000001" "0000000178" "00"
         "00"
         "08000800000007" "00",
         R"({"reqType":7})"},
        {"field that occurs twice keeps the second value", "030001010300010200", R"({"type":2})"},
        {"empty string is distinct from absent", "0b00020000000000", R"({"userName":""})"},
        {"bytes after the stop byte are not read", "0300010300" "ffff0b", R"({"type":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = protocol::decode<LoginRequest>(hex(c.bytes));
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(decoded.value->toJson(), nlohmann::json::parse(c.expectedJson));
    }

    // Repeats work differently at each level. A repeated list field replaces the whole list, so
    // [1, 2] followed by [3] gives [3]. Inside one map the entries 1:a, 2:b, 1:c end as 1:c, 2:b,
    // with the new value in the old place. In the case with uncompared element types the header
    // announces strings, yet the four bytes are read as the number 4, by the type the field
    // declares.
    const DecodeCase containerCases[] = {
        {"count 0 gives a flagged empty list", "0f0009" "0800000000" "00", R"({"numbers":[]})"},
        {"list that occurs twice holds only the second list",
         "0f0009" "0800000002" "00000001" "00000002" "0f0009" "0800000001" "00000003" "00", R"({"numbers":[3]})"},
        {"map with the same key twice keeps the second value in the first place",
         "0d000b" "080b00000003" "00000001" "0000000161" "00000002" "0000000162" "00000001" "0000000163" "00",
         R"({"labels":[[1,"c"],[2,"b"]]})"},
        {"set absorbs a repeated element and keeps arrival order",
         "0e000a" "0b00000003" "000000017a" "0000000161" "000000017a" "00", R"({"names":["z","a"]})"},
        {"element types in the header are not compared", "0f0009" "0b00000001" "00000004" "00",
         R"({"numbers":[4]})"},
        {"nested struct in a list", "0f000c" "0c00000001" "030001fe" "08000200000009" "00" "00",
         R"({"rewards":[{"type":254,"id":9}]})"},
        {"nested containers", "0d000d" "0b0f00000001" "0000000167" "0800000001" "0000000a" "00",
         R"({"groups":[["g",[10]]]})"},
        {"map of structs with the same key twice keeps the second struct in the first place",
         "0d0012" "080c00000003" "00000001" "0800020000000100" "00000002" "0800020000000200" "00000001"
         "0800020000000300" "00",
         R"({"rewardById":[[1,{"id":3}],[2,{"id":2}]]})"},
    };
    for (const auto& c : containerCases) {
        SCOPED_TRACE(c.name);
        auto decoded = protocol::decode<AllKinds>(hex(c.bytes));
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(decoded.value->toJson(), nlohmann::json::parse(c.expectedJson));
    }
}

// The structs of one list are read into one block: each element is still its own struct, and
// an element kept alone outlives the message and the list it came in.
TEST(StructDecode, ListedStructsAreSeparateAndOutliveTheirList) {
    // Three rewards, each with only its id set, to 1, 2 and 3.
    const auto bytes = hex("0f000c" "0c00000003" "0800020000000100" "0800020000000200" "0800020000000300" "00");
    auto decoded = protocol::decode<AllKinds>(bytes);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(protocol::encode(*decoded.value).bytes, bytes);
    // This copies the shared pointer, so the element has a second owner besides the list.
    std::shared_ptr<Reward> kept = (*decoded.value->Rewards())[1];
    kept->setId(20);
    EXPECT_EQ(decoded.value->toJson(), nlohmann::json::parse(R"({"rewards":[{"id":1},{"id":20},{"id":3}]})"));
    // Drops the message and its list. The memory the kept element lives in must stay until the
    // last pointer into it is gone.
    decoded.value.reset();
    EXPECT_EQ(kept->toJson(), nlohmann::json::parse(R"({"id":20})"));

    // A list cut short keeps the elements read so far and nothing after them.
    AllKinds partial;
    // The header promises 3 elements. The first is whole, and the second ends after one of the
    // four bytes of its id.
    EXPECT_FALSE(protocol::decodeInto(partial, hex("0f000c" "0c00000003" "0800020000000100" "08000200")));
    ASSERT_TRUE(partial.Rewards());
    // The list already has its full size when reading stops, so whoever walks a half-read list
    // must expect null slots at its end.
    ASSERT_EQ(partial.Rewards()->size(), 3u);
    EXPECT_EQ((*partial.Rewards())[0]->toJson(), nlohmann::json::parse(R"({"id":1})"));
    EXPECT_NE((*partial.Rewards())[1], nullptr) << "the element being read";
    EXPECT_EQ((*partial.Rewards())[2], nullptr);
}

// A tree whose 300 children each carry a parent of their own: the single struct fields of a
// message are carved from shared chunks, several of them here.
std::shared_ptr<tktest::shapes::Tree> treeOfParents() {
    using tktest::shapes::Tree;
    auto root = std::make_shared<Tree>();
    auto children = std::make_shared<std::vector<std::shared_ptr<Tree>>>();
    // Each parent holds the index of its child, so a mixed-up struct shows as a wrong number. The
    // parents are separate trees and not the root, because a link back to the root would make a
    // cycle, which encode refuses.
    for (int i = 0; i < 300; ++i) {
        auto parent = std::make_shared<Tree>();
        parent->setValue(i);
        auto child = std::make_shared<Tree>();
        child->setParent(parent);
        children->push_back(child);
    }
    root->setChildren(children);
    return root;
}

// Each carved struct is still its own: it goes when its last pointer does, and one kept alone
// outlives the message.
TEST(StructDecode, NestedStructsAreSeparateAndOutliveTheirMessage) {
    using tktest::shapes::Tree;
    const auto tree = treeOfParents();
    // The encoded bytes are a temporary that ends with this statement, so the checks below cannot
    // lean on the input.
    auto decoded = protocol::decode<Tree>(protocol::encode(*tree).bytes);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.value->toJson(), tree->toJson());
    // This is a reference into the list the message owns, so it must not be used after the message
    // is reset below.
    const auto& children = *decoded.value->Children();
    std::shared_ptr<Tree> kept = children[150]->Parent();
    // No parent was built with -1, so a write that reached a neighbour would show in the next two
    // checks.
    kept->setValue(-1);
    EXPECT_EQ(children[149]->Parent()->Value(), 149);
    EXPECT_EQ(children[151]->Parent()->Value(), 151);
    // A weak pointer watches the struct without owning it. Once the child lets go nothing else
    // holds it, and it must expire although its neighbours from the same message live on.
    std::weak_ptr<Tree> dropped = children[10]->Parent();
    children[10]->setParent(nullptr);
    EXPECT_TRUE(dropped.expired());
    decoded.value.reset();
    EXPECT_EQ(kept->toJson(), nlohmann::json::parse(R"({"value":-1})"));
}

// Containers are carved from the same chunks: a list kept alone outlives its message with every
// element, and a list nobody keeps goes.
TEST(StructDecode, ContainersKeptAloneOutliveTheirMessage) {
    using tktest::shapes::Tree;
    const auto tree = treeOfParents();
    auto decoded = protocol::decode<Tree>(protocol::encode(*tree).bytes);
    ASSERT_TRUE(decoded) << decoded.error;
    auto list = decoded.value->Children();
    // Shows that the kept list owns only itself and its elements: if it also held the root, the
    // root would not expire at the reset.
    const std::weak_ptr<Tree> root = decoded.value;
    decoded.value.reset();
    EXPECT_TRUE(root.expired());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 300u);
    // The first and last elements are read after the root is gone, so both ends of the list must
    // have kept their memory.
    EXPECT_EQ((*list)[0]->Parent()->Value(), 0);
    EXPECT_EQ((*list)[299]->Parent()->Value(), 299);
    // The list is now its own last owner's to drop, so the reset below must destroy it at once.
    const std::weak_ptr<std::vector<std::shared_ptr<Tree>>> gone = list;
    list.reset();
    EXPECT_TRUE(gone.expired());
}

TEST(StructDecode, TruncatedInputFailsAndKeepsWhatWasAssigned) {
    // Each input ends at a different point: before any byte, after a field header, after a value,
    // inside the next field, inside a string of 5 bytes that has only 3, and inside a list. Empty
    // input fails too, since even a struct with no fields needs its stop byte.
    const char* truncated[] = {
        "",
        "030001",
        "03000103",  // no stop byte
        "030001" "03",
        "0b0002" "00000005" "616263",
        "0f0009" "0800000002" "00000001",
        "0300010b",
    };
    for (const char* t : truncated) {
        SCOPED_TRACE(t);
        auto decoded = protocol::decode<LoginRequest>(hex(t));
        EXPECT_FALSE(decoded);
        EXPECT_FALSE(decoded.error.empty());
    }

    // The reader itself stops where the bytes end; the caller discards the half-read struct.
    LoginRequest partial;
    std::string error;
    // Type arrives whole with the value 7. The field with id 8 has only one of its four bytes, so
    // its flag must stay down while the first field keeps its value and flag.
    EXPECT_FALSE(protocol::decodeInto(partial, hex("0300010708000800"), &error));
    // The error text names the struct that was being read.
    EXPECT_NE(error.find("LoginRequest"), std::string::npos);
    EXPECT_TRUE(partial.__isset.type);
    EXPECT_EQ(partial.Type(), 7);
    EXPECT_FALSE(partial.__isset.reqType);
}

TEST(StructDecode, PresenceFlagsTellAbsentFromZero) {
    auto decoded = protocol::decode<LoginResponse>(hex("08000100000000" "00"));
    ASSERT_TRUE(decoded);
    // The value arrived as 0, so only the flag can tell that it was sent at all.
    EXPECT_TRUE(decoded.value->__isset.serverId);
    EXPECT_FALSE(decoded.value->__isset.sessionId);
    EXPECT_EQ(decoded.value->ServerId(), 0);
}

TEST(StructEncode, CycleFailsInsteadOfRecursingForever) {
    auto tree = std::make_shared<tktest::shapes::Tree>();
    // The tree now owns itself through its parent pointer. Besides making encode fail, this would
    // keep it alive for good, so the link is cut again after the checks.
    tree->setParent(tree);
    auto encoded = protocol::encode(*tree);
    EXPECT_FALSE(encoded);
    // A failed encode hands back no bytes at all, not the part written before the limit was hit.
    EXPECT_TRUE(encoded.bytes.empty());
    tree->setParent(nullptr);
    // The nesting limit is the stock protocol's: 64 levels write, 65 do not.
    for (int levels : {64, 65}) {
        auto top = std::make_shared<tktest::shapes::Tree>();
        auto at = top;
        // The top struct is level 1 already, so the loop starts at 1 and adds levels - 1 more: 63
        // links for 64 levels.
        for (int i = 1; i < levels; ++i) {
            auto next = std::make_shared<tktest::shapes::Tree>();
            at->setParent(next);
            at = next;
        }
        EXPECT_EQ(static_cast<bool>(protocol::encode(*top)), levels <= 64) << levels;
    }
}

TEST(RequestType, OnlyClassesWithAByteTypeProperty) {
    LoginRequest login;
    // A type that was never set is reported as 0, which differs from nullopt, the answer of a
    // class that has no such property.
    EXPECT_EQ(login.requestTypeByte(), std::optional<uint8_t>(0));
    login.setType(99);
    EXPECT_EQ(login.requestTypeByte(), std::optional<uint8_t>(99));
    tktest::shapes::Reserved reserved;  // field spelled `Type`
    reserved.setType(4);
    EXPECT_EQ(reserved.requestTypeByte(), std::optional<uint8_t>(4));
    EXPECT_EQ(LoginResponse().requestTypeByte(), std::nullopt);
    EXPECT_EQ(AllKinds().requestTypeByte(), std::nullopt);
}

TEST(Hex, ParsesAndRejects) {
    // Spaces and line breaks between bytes are ignored, and digits of either case are accepted. An
    // odd number of digits or a character that is no hex digit gives no value.
    EXPECT_EQ(protocol::fromHex("03 00 01\n03 00"), hex("0300010300"));
    EXPECT_EQ(protocol::fromHex("AbFf"), (std::vector<uint8_t>{0xab, 0xff}));
    EXPECT_FALSE(protocol::fromHex("0"));
    EXPECT_FALSE(protocol::fromHex("0g"));
    EXPECT_EQ(protocol::toHex(std::vector<uint8_t>{0x00, 0xfd, 0x10}), "00fd10");
}

} // namespace
