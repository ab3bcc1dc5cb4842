#pragma once
// The generic function call: building its request from name-value texts, and the one
// function the client serves, the dismissal of a general who holds an exclusive weapon.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/account/PublicCall.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// What a text's last name without a value makes of the request: nothing (Refuse), or it is
// left out (Drop).
enum class UnpairedName { Refuse, Drop };

// A generic answer. Each text is a comma-separated list of alternating names and values
// ("type,1"); the values of intData are decimal integers. A text that is not given leaves
// its map off the wire, an empty text gives an empty map. Null when a value is not a 32-bit
// decimal integer, and when a text ends in a name without a value unless that is dropped.
std::shared_ptr<msg::PublicRequest> makePublicRequest(int32_t functionId, std::optional<std::string_view> intData,
                                                      std::optional<std::string_view> stringData,
                                                      UnpairedName unpaired = UnpairedName::Refuse);

// What the dismissal dialog shows.
struct DismissalDialog {
    std::string name;
    std::string description;
    std::string refundText;     // the refund percentages in the dialog text
    std::string ordinaryButton; // "普通熔炼免费" or "普通熔炼(N元宝)"
    std::string perfectButton;  // "完美熔炼(N)元宝"
    std::string imageTexture;   // "Ui/" and the image id
};

// The dialog of a dismissal call; nothing when a required key ("name", "desc", "percent1",
// "percent2", "needGold2", "imageId") or its map is missing. "needGold1" is optional.
std::optional<DismissalDialog> dismissalDialog(const msg::PublicResponse& response);

} // namespace protocol::rules::account
