#pragma once
// Readings of the partial general updates that need no cached record: which value field an
// attribute code takes, the range checks of the narrow record fields, the change texts of a
// property update and the update of one attributeList entry.

#include <cstdint>
#include <optional>

#include "protocol/generals/GeneralAttributeType.h"
#include "protocol/generals/GeneralUpdate.h"

namespace protocol::rules::generals {

inline constexpr uint16_t kUpdateGeneralAttributeResponseId = 41;
inline constexpr uint16_t kUpdateGeneralAttributeListResponseId = 102;
inline constexpr uint16_t kUpdateGeneralPropertyResponseId = 108;
inline constexpr uint16_t kUpdateGeneralPropertyListResponseId = 109;

// Which value of an update an attribute code takes: attribute_value, attribute_str,
// attribute_value_long, or the one value that the record's attributeList entry holds.
enum class AttributeValueKind { Number, Text, Long, Entry };

// The known attribute code of a byte; nothing for 0, 40, 41 and every code above 44.
std::optional<com::varn::data::cache::general::GeneralAttributeType> generalAttributeType(uint8_t code);

// The value kind of a known code; nothing for an unknown one.
std::optional<AttributeValueKind> attributeValueKind(uint8_t code);

// The stored cell of a number: -1 (not placed) becomes 255, 0 to 255 stay; any other
// number does not fit and the handling of the response stops.
std::optional<uint8_t> cellFromValue(int32_t value);
// attack_type: 0 to 255, anything else does not fit.
std::optional<uint8_t> attackTypeFromValue(int32_t value);
// level: -32768 to 32767, anything else does not fit.
std::optional<int16_t> levelFromValue(int32_t value);
// chartlet_index and next_level_chartlet_index keep the low 8 bits.
uint8_t chartletFromValue(int32_t value);

// A change text of a property update: the ConstDict format id and the amount it is filled
// with (the absolute difference).
struct ChangeText {
    int32_t textId = 0;
    int64_t amount = 0;
};

// The change text of a code for the difference new value - cached value: the rise format
// above 0, the fall format below 0, nothing for 0 and for codes that have no change text.
std::optional<ChangeText> attributeChangeText(uint8_t code, int64_t difference);

// Gives an attributeList entry the value of an update: into attribute_value when the entry
// has it set, else attribute_str, else attribute_value_long. An entry with none of them set
// keeps everything. Returns whether a field was changed.
bool applyToAttributeEntry(com::varn::messages::UpdateGeneralAttributeResponse& entry,
                           const com::varn::messages::UpdateGeneralAttributeResponse& update);

} // namespace protocol::rules::generals
