// The response-id table: first row wins, unknown ids cost one message and one line, reloads
// swap the rows at once, only compiled-in classes can be named.

#include "NetTestSupport.h"

#include "net/ResponseProtocolManager.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using com::oru::data::ResponseProtocolManager;

namespace {

TEST(ResponseTableTest, FirstRowWinsAndUnknownsCostOneLine) {
    ResponseProtocolManager table;
    table.setRows(nettest::rows({{5, "com.varn.messages.LoginResponse"},
                                 {5, "com.varn.messages.WarningResponse"},
                                 {6, "std.system"},
                                 {7, "com.varn.messages.LoginRequest"}}));
    auto five = table.InstanceProtocol(5);
    ASSERT_TRUE(five);
    EXPECT_EQ(std::string(five->className()), "com.varn.messages.LoginResponse");
    EXPECT_EQ(five->toJson().dump(), "{}") << "a new empty struct";
    for (int id : {6, 8}) {
        platform::LogCapture log;
        EXPECT_FALSE(table.InstanceProtocol(id));
        auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("InstanceProtocol:::error="), std::string::npos);
        EXPECT_NE(lines[0].find("/id=" + std::to_string(id)), std::string::npos);
    }
}

TEST(ResponseTableTest, ReloadSwapsTheRowsAndBadInputKeepsThem) {
    ResponseProtocolManager table;
    nettest::fillTable(table);
    auto before = table.rows();
    auto fresh = protocol::encode(*nettest::rows({{200, "com.varn.messages.WarningResponse"}}));
    ASSERT_TRUE(table.LoadData(fresh.bytes));
    EXPECT_TRUE(table.InstanceProtocol(200));
    EXPECT_FALSE(table.InstanceProtocol(5));
    EXPECT_EQ(before->Items()->size(), 3u) << "a reader holding the old list keeps it whole";
    // A truncated table file and one whose list count runs past its end keep the rows.
    auto truncated = fresh.bytes;
    truncated.pop_back();
    for (const auto& bad : {truncated, std::vector<std::uint8_t>{0x0F, 0x00, 0x02, 0x0C, 0x7F, 0xFF, 0xFF, 0xFF}}) {
        std::string error;
        EXPECT_FALSE(table.LoadData(bad, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(table.InstanceProtocol(200));
    }
}

TEST(ResponseTableTest, BuiltInTableNamesTheNoticeClass) {
    ResponseProtocolManager table;
    std::string error;
    ASSERT_TRUE(table.loadBuiltin(&error)) << error;
    auto notice = table.InstanceProtocol(35);
    ASSERT_TRUE(notice);
    EXPECT_EQ(std::string(notice->className()), "com.varn.messages.ConfirmmationResponse");
    ASSERT_TRUE(table.rows()->Items());
    for (const auto& row : *table.rows()->Items())
        EXPECT_TRUE(protocol::createStruct(row->ClsName().value_or(""))) << row->Id();
}

}  // namespace
