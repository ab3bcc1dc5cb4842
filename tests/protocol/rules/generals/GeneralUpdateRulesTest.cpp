// Attribute codes of the partial general updates: value kinds, narrow fields, change texts
// and the update of an attributeList entry.

#include <optional>

#include <gtest/gtest.h>

#include "protocol/rules/generals/GeneralUpdateRules.h"

namespace {

using namespace protocol::rules::generals;
using com::varn::messages::UpdateGeneralAttributeResponse;

// The cases sit at the edges where the kind changes, such as 14 to 17, where number and text
// alternate. Codes with no kind occur inside the range too: 40 and 41 lie between entry codes, so
// a simple upper limit would not do.
TEST(GeneralAttributeCode, ValueKindByCode) {
    using K = AttributeValueKind;
    const struct {
        uint8_t code;
        std::optional<K> kind;
    } cases[] = {{0, std::nullopt}, {1, K::Number},      {14, K::Number}, {15, K::Text},    {16, K::Number},
                 {17, K::Text},     {18, K::Long},       {19, K::Long},   {20, K::Number},  {23, K::Text},
                 {26, K::Text},     {33, K::Number},     {34, K::Entry},  {39, K::Entry},   {40, std::nullopt},
                 {41, std::nullopt}, {42, K::Entry},     {43, K::Number}, {44, K::Number},  {45, std::nullopt},
                 {255, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(attributeValueKind(c.code), c.kind) << int(c.code);
}

// The helpers treat out-of-range values differently. For a cell, -1 means 255 but -2 and 256 are
// refused; for an attack type -1 is refused as well. A level must fit 16 signed bits, so 32768 is
// refused. A chartlet keeps its low byte instead: 257 becomes 1 and -1 becomes 255.
TEST(GeneralAttributeCode, NarrowFieldsAcceptOnlyWhatTheyHold) {
    EXPECT_EQ(cellFromValue(-1), 255);
    EXPECT_EQ(cellFromValue(4), 4);
    EXPECT_EQ(cellFromValue(255), 255);
    EXPECT_EQ(cellFromValue(256), std::nullopt);
    EXPECT_EQ(cellFromValue(-2), std::nullopt);
    EXPECT_EQ(attackTypeFromValue(-1), std::nullopt);
    EXPECT_EQ(attackTypeFromValue(200), 200);
    EXPECT_EQ(levelFromValue(32767), 32767);
    EXPECT_EQ(levelFromValue(-32768), -32768);
    EXPECT_EQ(levelFromValue(32768), std::nullopt);
    EXPECT_EQ(chartletFromValue(257), 1);
    EXPECT_EQ(chartletFromValue(-1), 255);
}

// The sign of the difference picks the text group, 33xx for a gain and 34xx for a loss, and the
// amount is always positive: code 4 with -20 gives 3404 and 20. Past code 14 the ending no longer
// equals the code, as 16 gives 3315 and 33 gives 3420, so ids cannot be computed by adding the
// code. A zero difference gives no text.
TEST(GeneralAttributeCode, ChangeTexts) {
    const struct {
        uint8_t code;
        int64_t difference;
        std::optional<int32_t> textId;
        int64_t amount;
    } cases[] = {
        {1, 5, 3301, 5},        {4, -20, 3404, 20},     {14, 1, 3314, 1},      {16, 2, 3315, 2},
        {21, -1, 3416, 1},      {30, 100, 3317, 100},   {33, -3, 3420, 3},     {1, 0, std::nullopt, 0},
        {15, 5, std::nullopt, 0}, {20, 1, std::nullopt, 0}, {34, 1, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        auto text = attributeChangeText(c.code, c.difference);
        // Presence is settled first, so the expected id is dereferenced only when the case has
        // one.
        ASSERT_EQ(text.has_value(), c.textId.has_value()) << int(c.code);
        if (text) {
            EXPECT_EQ(text->textId, *c.textId) << int(c.code);
            EXPECT_EQ(text->amount, c.amount) << int(c.code);
        }
    }
}

TEST(GeneralAttributeEntry, TakesTheValueFieldTheEntryHolds) {
    // The update carries all three kinds of value, so which one is taken depends on the entry
    // alone.
    UpdateGeneralAttributeResponse update;
    update.setAttribute_value(7);
    update.setAttribute_str(std::string("新"));
    update.setAttribute_value_long(9);

    // Only the winning field is overwritten; the old text stays as it was.
    UpdateGeneralAttributeResponse both;  // number and text: the number wins
    both.setAttribute_value(1);
    both.setAttribute_str(std::string("旧"));
    EXPECT_TRUE(applyToAttributeEntry(both, update));
    EXPECT_EQ(both.Attribute_value(), 7);
    EXPECT_EQ(both.Attribute_str(), "旧");

    // The number in the update must not be added to an entry that held only text.
    UpdateGeneralAttributeResponse text;
    text.setAttribute_str(std::string("旧"));
    EXPECT_TRUE(applyToAttributeEntry(text, update));
    EXPECT_EQ(text.Attribute_str(), "新");
    EXPECT_FALSE(text.__isset.attribute_value);

    UpdateGeneralAttributeResponse wide;
    wide.setAttribute_value_long(1);
    EXPECT_TRUE(applyToAttributeEntry(wide, update));
    EXPECT_EQ(wide.Attribute_value_long(), 9);

    // An entry holding no value reports false and gains none, so the update never decides the kind
    // for it.
    UpdateGeneralAttributeResponse empty;
    EXPECT_FALSE(applyToAttributeEntry(empty, update));
    EXPECT_FALSE(empty.__isset.attribute_value || empty.__isset.attribute_str || empty.__isset.attribute_value_long);
}

} // namespace
