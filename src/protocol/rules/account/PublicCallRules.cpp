/*
 * Turns comma-separated name-value texts into the parameter maps of a call request, and a call's
 * answer into the texts of the dismissal dialog. A request text passes through splitCommas and
 * namedValues, integers also through decimal; a failure in any of them ends in a null request,
 * which callers must test for. The answer side checks its required keys before it builds anything
 * and fills the marks in its texts with replaceAll.
 */
#include "protocol/rules/account/PublicCallRules.h"

#include <charconv>
#include <vector>

namespace protocol::rules::account {

namespace {

// Empty parts are kept and there is at least one part: "a,,b" gives three, "a," gives "a" and an
// empty one. The parts are views into text, whose characters must outlive them.
std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// Alternating names and values; nothing when the last name lacks its value and is not dropped.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> namedValues(std::string_view text,
                                                                                      UnpairedName unpaired) {
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    // splitCommas would make one empty part of an empty text, an odd count that Refuse rejects.
    // Returning here gives an empty list of pairs instead.
    if (text.empty()) return pairs;
    const auto parts = splitCommas(text);
    if (parts.size() % 2 != 0 && unpaired == UnpairedName::Refuse) return std::nullopt;
    // The bound i + 1 stops before a lone last name: with Drop, "a,1,b" gives the single pair a
    // and 1.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) pairs.emplace_back(parts[i], parts[i + 1]);
    return pairs;
}

std::optional<int32_t> decimal(std::string_view text) {
    int32_t value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end has to be compared too:
    // "12x" is refused, "-5" accepted. A value beyond 32 bits shows up in ec.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The search resumes behind the inserted text, so a replacement that contains the mark is not
// replaced again. The mark must not be empty.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

std::shared_ptr<msg::PublicRequest> makePublicRequest(int32_t functionId, std::optional<std::string_view> intData,
                                                      std::optional<std::string_view> stringData,
                                                      UnpairedName unpaired) {
    auto r = std::make_shared<msg::PublicRequest>();
    r->setFunctionId(functionId);
    if (intData) {
        const auto pairs = namedValues(*intData, unpaired);
        if (!pairs) return nullptr;
        auto map = std::make_shared<::protocol::OrderedMap<std::string, int32_t>>();
        for (const auto& [name, text] : *pairs) {
            const auto value = decimal(text);
            // One bad value refuses the whole request: "a,1,b,x" gives null, not a map with a
            // alone.
            if (!value) return nullptr;
            map->insert_or_assign(std::string(name), *value);
        }
        r->setIntParams(std::move(map));
    }
    if (stringData) {
        const auto pairs = namedValues(*stringData, unpaired);
        if (!pairs) return nullptr;
        auto map = std::make_shared<::protocol::OrderedMap<std::string, std::string>>();
        for (const auto& [name, value] : *pairs) map->insert_or_assign(std::string(name), std::string(value));
        r->setStringParams(std::move(map));
    }
    return r;
}

std::optional<DismissalDialog> dismissalDialog(const msg::PublicResponse& response) {
    const auto& ints = response.IntMap();
    const auto& texts = response.StringMap();
    if (!ints || !texts) return std::nullopt;
    const std::string* name = texts->find("name");
    const std::string* desc = texts->find("desc");
    const int32_t* percent1 = ints->find("percent1");
    const int32_t* percent2 = ints->find("percent2");
    const int32_t* needGold2 = ints->find("needGold2");
    const int32_t* imageId = ints->find("imageId");
    if (!name || !desc || !percent1 || !percent2 || !needGold2 || !imageId) return std::nullopt;
    // Looked up after the required keys because its absence is not an error; the button then reads
    // as free.
    const int32_t* needGold1 = ints->find("needGold1");

    DismissalDialog dialog;
    dialog.name = *name;
    dialog.description = *desc;
    dialog.refundText = "武将拥有专属武器，解雇后将返还一定比例的材料(普通熔炼材料返还&%,完美熔炼材料返还#%)";
    // With percent1 30 and percent2 80 the text promises 30% for ordinary and 80% for perfect
    // smelting. The inserted numbers contain neither mark, so the second pass touches only its
    // own.
    replaceAll(dialog.refundText, "&", std::to_string(*percent1));
    replaceAll(dialog.refundText, "#", std::to_string(*percent2));
    dialog.ordinaryButton = "普通熔炼";
    if (!needGold1 || *needGold1 == 0) {
        dialog.ordinaryButton += "免费";
    } else {
        dialog.ordinaryButton += '(';
        dialog.ordinaryButton += std::to_string(*needGold1);
        dialog.ordinaryButton += "元宝)";
    }
    dialog.perfectButton = "完美熔炼(&)元宝";
    replaceAll(dialog.perfectButton, "&", std::to_string(*needGold2));
    dialog.imageTexture = "Ui/" + std::to_string(*imageId);
    return dialog;
}

} // namespace protocol::rules::account
