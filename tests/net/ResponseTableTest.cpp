// The response-id table: first row wins, unknown ids cost one message and one line, reloads
// swap the rows at once, only compiled-in classes can be named.

#include "NetTestSupport.h"

#include "net/ResponseProtocolManager.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <functional>

#include <gtest/gtest.h>

using com::oru::data::ResponseProtocolManager;

namespace {

// Fills response-id tables from hand-made rows, from encoded bytes and from the built-in data,
// then asks them for structs by id. Each test owns its tables, so nothing carries over between
// them. Loading works as all or nothing: the bytes are decoded and checked, and only then does a
// new list take the place of the old one, which readers may still hold. A lookup that finds no
// usable class returns null and logs one line.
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
    // Id 6 has a row whose class cannot be made and 8 has no row; the caller sees null for both.
    for (int id : {6, 8}) {
        platform::LogCapture log;
        EXPECT_FALSE(table.InstanceProtocol(id));
        auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("InstanceProtocol:::error="), std::string::npos);
        EXPECT_NE(lines[0].find("/id=" + std::to_string(id)), std::string::npos);
    }
}

// Ids far apart are looked up as well as the close ones of the real table.
TEST(ResponseTableTest, FarApartIdsFindTheirFirstRow) {
    ResponseProtocolManager table;
    table.setRows(nettest::rows({{30000, "com.varn.messages.WarningResponse"},
                                 {-3000, "com.varn.messages.LoginResponse"},
                                 {30000, "com.varn.messages.LoginResponse"},
                                 {12, "std.system"}}));
    // Apart from 12, which has a row with an unusable class, the null cases sit right beside real
    // ids: 30001 next to 30000, -3001 next to -3000. A lookup that rounds or clamps to the nearest
    // row would be caught here.
    const struct {
        int id;
        const char* cls;  // null: no struct
    } cases[] = {{30000, "com.varn.messages.WarningResponse"}, {-3000, "com.varn.messages.LoginResponse"},
                 {12, nullptr}, {11, nullptr}, {30001, nullptr}, {-3001, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        platform::LogCapture log;
        auto value = table.InstanceProtocol(c.id);
        if (c.cls) {
            ASSERT_TRUE(value);
            EXPECT_EQ(std::string(value->className()), c.cls);
        } else {
            EXPECT_FALSE(value);
            EXPECT_EQ(log.lines().size(), 1u);
        }
    }
}

TEST(ResponseTableTest, ReloadSwapsTheRowsAndBadInputKeepsThem) {
    ResponseProtocolManager table;
    nettest::fillTable(table);
    // Keeps a share of the list from before the reload, to show that LoadData puts in a new list
    // and does not edit this one.
    auto before = table.rows();
    // The low ids are here because a table without the rows the client depends on is refused, as
    // the cases for 2 and 5 in the next test show. Id 200 marks this table: it is looked up again
    // after the failed loads.
    auto fresh = protocol::encode(*nettest::rows({{2, "com.varn.messages.ServerResponse"},
                                                  {3, "com.varn.messages.ServerListResponse"},
                                                  {4, "com.varn.messages.AccountResponse"},
                                                  {5, "com.varn.messages.LoginResponse"},
                                                  {6, "com.varn.messages.EnterGameResponse"},
                                                  {200, "com.varn.messages.WarningResponse"}}));
    ASSERT_TRUE(table.LoadData(fresh.bytes));
    EXPECT_TRUE(table.InstanceProtocol(200));
    // The new table has no row 27, so a null here means the rows were replaced and not merged.
    EXPECT_FALSE(table.InstanceProtocol(27));
    EXPECT_EQ(before->Items()->size(), 3u) << "a reader holding the old list keeps it whole";
    // A truncated table file and one whose list count runs past its end keep the rows.
    auto truncated = fresh.bytes;
    // Only the last byte is gone, so nearly all of the table can still be read; even so, none of
    // it may be put in place.
    truncated.pop_back();
    for (const auto& bad : {truncated, std::vector<std::uint8_t>{0x0F, 0x00, 0x02, 0x0C, 0x7F, 0xFF, 0xFF, 0xFF}}) {
        std::string error;
        EXPECT_FALSE(table.LoadData(bad, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(table.InstanceProtocol(200));
    }
}

// A table that would break the client (a class it does not have, a login row missing) is
// refused, so that the caller falls back to the built-in table.
TEST(ResponseTableTest, TablesThatCannotServeAreRefused) {
    ResponseProtocolManager builtin;
    ASSERT_TRUE(builtin.loadBuiltin());
    // Encodes an edited copy of the built-in table. The vector is copied but its rows are still
    // shared with builtin, so an edit may add or remove rows but must not change a row in place,
    // or the later cases would start from altered data.
    auto withRows = [&](const std::function<void(std::vector<std::shared_ptr<com::oru::data::ResponseItem>>&)>& edit) {
        auto list = std::make_shared<com::oru::data::ResponseItemList>(*builtin.rows());
        auto items = std::make_shared<std::vector<std::shared_ptr<com::oru::data::ResponseItem>>>(*list->Items());
        edit(*items);
        list->setItems(items);
        return protocol::encode(*list).bytes;
    };
    // Adds one bad row to an otherwise complete table, so the class name is the only reason to
    // refuse it.
    auto unknownClass = [](auto& items) {
        auto row = std::make_shared<com::oru::data::ResponseItem>();
        row->setId(900);
        row->setClsName("com.varn.messages.NoSuchResponse");
        items.push_back(row);
    };
    auto dropLogin = [](auto& items) {
        // Removes every row of id 5, as a second one left behind would still serve the login.
        std::erase_if(items, [](const auto& r) { return r && r->Id() == 5; });
    };
    // An empty why means the load must succeed; otherwise it is a piece of the expected error
    // text.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* why;
    } cases[] = {
        {"the built-in rows", withRows([](auto&) {}), ""},
        {"one row only", protocol::encode(*nettest::rows({{27, "com.varn.messages.WarningResponse"}})).bytes, "no row for response 2"},
        {"an unknown class", withRows(unknownClass), "no known class"},
        {"the login row missing", withRows(dropLogin), "no row for response 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table per case, so a load that succeeds cannot change the starting rows of the
        // next case.
        ResponseProtocolManager table;
        nettest::fillTable(table);
        std::string error;
        EXPECT_EQ(table.LoadData(c.bytes, &error), std::string(c.why).empty()) << error;
        // Searching for an empty why finds it at position 0, so this line only tests the refused
        // cases.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        if (!std::string(c.why).empty()) {
            EXPECT_EQ(table.rows()->Items()->size(), 3u) << "rows unchanged";
        }
    }
}

TEST(ResponseTableTest, BuiltInTableNamesTheNoticeClass) {
    ResponseProtocolManager table;
    std::string error;
    ASSERT_TRUE(table.loadBuiltin(&error)) << error;
    auto notice = table.InstanceProtocol(35);
    ASSERT_TRUE(notice);
    // The class name is compared letter for letter, double m included, since structs are created
    // by that exact string.
    EXPECT_EQ(std::string(notice->className()), "com.varn.messages.ConfirmmationResponse");
    ASSERT_TRUE(table.rows()->Items());
    for (const auto& row : *table.rows()->Items())
        EXPECT_TRUE(protocol::createStruct(row->ClsName().value_or(""))) << row->Id();
}

}  // namespace
