/*
 * Interprets partial updates of a general: a raw attribute code is checked and mapped to the kind
 * of value it takes, and incoming numbers are narrowed to the width of the record's fields.
 * Unknown codes and numbers that do not fit come back as nullopt, so the caller has to test the
 * result before storing it. Nothing is kept between calls, and only applyToAttributeEntry writes,
 * into the entry it is given.
 */
#include "protocol/rules/generals/GeneralUpdateRules.h"

namespace protocol::rules::generals {

using com::varn::data::cache::general::GeneralAttributeType;

std::optional<GeneralAttributeType> generalAttributeType(uint8_t code) {
    // The cast below would accept any byte, so this test alone keeps unknown codes from being
    // passed on as attribute types; attributeValueKind relies on it too.
    if (code < 1 || code > 44 || code == 40 || code == 41) return std::nullopt;
    return static_cast<GeneralAttributeType>(code);
}

std::optional<AttributeValueKind> attributeValueKind(uint8_t code) {
    auto type = generalAttributeType(code);
    if (!type) return std::nullopt;
    switch (*type) {
    case GeneralAttributeType::name:
    case GeneralAttributeType::category:
    case GeneralAttributeType::tacticsName:
    case GeneralAttributeType::general_intro:
    case GeneralAttributeType::category_intro:
    case GeneralAttributeType::tactics_intro:
        return AttributeValueKind::Text;
    case GeneralAttributeType::exp:
    case GeneralAttributeType::upgradeNeedExp:
        return AttributeValueKind::Long;
    case GeneralAttributeType::powerPotential:
    case GeneralAttributeType::magicPotential:
    case GeneralAttributeType::skillPotential:
    case GeneralAttributeType::exchangePrice:
    case GeneralAttributeType::investitureName:
    case GeneralAttributeType::exchangePrice2:
    case GeneralAttributeType::equipment_buff:
        return AttributeValueKind::Entry;
    // Every remaining known code counts as a number, so a code newly admitted by
    // generalAttributeType lands here unless it gets a case above.
    default:
        return AttributeValueKind::Number;
    }
}

std::optional<uint8_t> cellFromValue(int32_t value) {
    // Has to come before the range test, which would reject -1. The number 255 passes that test,
    // so both inputs end in the same stored cell.
    if (value == -1) return uint8_t{255};
    if (value < 0 || value > 255) return std::nullopt;
    return static_cast<uint8_t>(value);
}

std::optional<uint8_t> attackTypeFromValue(int32_t value) {
    if (value < 0 || value > 255) return std::nullopt;
    return static_cast<uint8_t>(value);
}

std::optional<int16_t> levelFromValue(int32_t value) {
    if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(value);
}

// Wraps instead of failing, unlike the conversions above: 300 becomes 44 and -1 becomes 255.
uint8_t chartletFromValue(int32_t value) { return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu); }

namespace {

// Offset of a code's formats from 3300 (rise) and 3400 (fall); 0 for codes without texts.
int32_t changeTextOffset(uint8_t code) {
    if (code >= 1 && code <= 14) return code;
    switch (code) {
    case 16: return 15;
    case 21: return 16;
    case 30: return 17;
    case 31: return 18;
    case 32: return 19;
    case 33: return 20;
    default: return 0;
    }
}

} // namespace

std::optional<ChangeText> attributeChangeText(uint8_t code, int64_t difference) {
    int32_t offset = changeTextOffset(code);
    if (offset == 0 || difference == 0) return std::nullopt;
    // Code 21 has offset 16, so a rise of 5 gives text 3316 and a fall of 5 gives text 3416, both
    // with the amount 5.
    if (difference > 0) return ChangeText{3300 + offset, difference};
    return ChangeText{3400 + offset, -difference};
}

bool applyToAttributeEntry(com::varn::messages::UpdateGeneralAttributeResponse& entry,
                           const com::varn::messages::UpdateGeneralAttributeResponse& update) {
    // The entry's own flags choose the field; the flags of the update are not consulted, and at
    // most one field is written even if the entry has several set.
    if (entry.__isset.attribute_value) {
        entry.setAttribute_value(update.Attribute_value());
    } else if (entry.__isset.attribute_str) {
        entry.setAttribute_str(update.Attribute_str());
    } else if (entry.__isset.attribute_value_long) {
        entry.setAttribute_value_long(update.Attribute_value_long());
    } else {
        return false;
    }
    return true;
}

} // namespace protocol::rules::generals
