// For every registered class: a generated fixture that sets every field, encoded (the same bytes
// as the stock binary protocol writes), decoded into a new struct of the class named by string,
// and compared through JSON. Also the pinned bytes of the real session classes.

#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "TestClasses.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"

namespace {

// What the stock binary protocol writes for a struct (strict write, as the server reads it).
std::vector<uint8_t> stockBytes(const protocol::TBase& value) {
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    apache::thrift::protocol::TBinaryProtocolT<apache::thrift::transport::TMemoryBuffer> proto(buffer, 0, 0, false, true);
    value.Write(proto);
    uint8_t* data = nullptr;
    uint32_t size = 0;
    buffer->getBuffer(&data, &size);
    return {data, data + size};
}

void roundTripAll(protocol::ClassTable classes, protocol::FixtureTable fixtures) {
    std::set<std::string_view> withFixture;
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(std::string(fixture.name));
        withFixture.insert(fixture.name);
        auto value = protocol::createStruct(classes, fixture.name);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->className(), fixture.name);
        auto expected = nlohmann::json::parse(fixture.json);
        ASSERT_NO_THROW(value->fromJson(expected));
        auto encoded = protocol::encode(*value);
        ASSERT_TRUE(encoded) << encoded.error;
        EXPECT_EQ(encoded.bytes, stockBytes(*value));
        auto decoded = protocol::decode(classes, fixture.name, encoded.bytes);
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(decoded.value->toJson(), expected);
        EXPECT_EQ(decoded.value->ToString(), value->ToString());
    }
    for (const auto& entry : classes) EXPECT_TRUE(withFixture.count(entry.name)) << entry.name;
}

TEST(RoundTrip, EveryRealClass) {
    roundTripAll(protocol::registeredClasses(), protocol::generated::fixtureTable());
}

TEST(RoundTrip, EveryTestClass) {
    roundTripAll(tktest::classTable(), tktest::fixtureTable());
}

TEST(Registry, NamesAreSortedUniqueAndQualified) {
    auto classes = protocol::registeredClasses();
    for (std::size_t i = 1; i < classes.size(); ++i) EXPECT_LT(classes[i - 1].name, classes[i].name);
    for (const auto& entry : classes) EXPECT_NE(entry.name.find('.'), std::string_view::npos) << entry.name;
    EXPECT_EQ(protocol::createStruct("com.varn.messages.NoSuchThing"), nullptr);
    auto unknown = protocol::decode("NoSuchThing", std::vector<uint8_t>{0});
    EXPECT_FALSE(unknown);
    EXPECT_EQ(unknown.error, "unknown class NoSuchThing");
}

// The byte cases that pin the wire form of the real classes, once their IDL is in.
TEST(RealClasses, PinnedBytes) {
    const struct {
        const char* className;
        const char* json;
        const char* hex;
    } cases[] = {
        {"com.palomint.wr.framework.messages.HeartBeatRequest", "{}", "00"},
        {"com.varn.messages.LoginRequest", R"({"type":3})", "0300010300"},
        {"com.varn.messages.LoginRequest", R"({"type":253,"userName":null})", "030001fd00"},
    };
    int checked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        auto value = protocol::createStruct(c.className);
        if (!value) continue;
        ++checked;
        value->fromJson(nlohmann::json::parse(c.json));
        auto encoded = protocol::encode(*value);
        ASSERT_TRUE(encoded) << encoded.error;
        EXPECT_EQ(protocol::toHex(encoded.bytes), c.hex);
        auto decoded = protocol::decode(c.className, encoded.bytes);
        ASSERT_TRUE(decoded) << decoded.error;
    }
    if (checked == 0) GTEST_SKIP() << "the real session classes are not in the IDL yet";
}

} // namespace
