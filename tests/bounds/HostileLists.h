#pragma once
// Responses whose every list is as long as the response decoder lets a frame carry: what a
// hostile server can make a screen draw. A response is built from its class's generated fixture
// (every field set): each list, set and map of the response and of its single struct fields
// (not those inside another list's entries) gets as many entries as the decoder's caps allow:
// 100000 entries (kResponseLimits), all of them together within one frame's memory budget
// (kMaxFrameMemoryBytes) and its largest size (kMaxPackageLength); they share the budget
// evenly, and a list that needs less leaves the rest to the others.
//
// The entries are copies of the fixture's first one, each with its own ids: an integer field
// whose name ends in "id" or holds "index", every integer of a list of integers and every map key
// counts 1, 2, 3 ... over the copies, and each text "名将-0" becomes "名将-<copy>"; so a screen
// that keys its rows by id draws one row per entry. Other integers are 1, so that types, levels
// and amounts read as plain values; a case sets the fields that route the response.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/FrameCodec.h"

namespace com::oru::data {
class ResponseProtocolManager;
}

namespace tk::test::bounds {

struct HostileResponse {
    com::varn::io::ResponseWrapper wrapper;  // as the frame decoder hands it to the queue
    std::vector<std::int32_t> counts;        // the entries of each list, in wire order
    std::size_t frameBytes = 0;              // the frame's size on the wire
    std::string error;                       // why it could not be built; empty when it was
};

// The response of that id and class, its fixture's fields patched with `patch` (a JSON merge
// patch), its lists at the caps, read back through the client's frame decoder and table.
HostileResponse hostileResponse(std::int16_t id, const std::string& className, const nlohmann::json& fixture,
                                const nlohmann::json& patch, const com::oru::data::ResponseProtocolManager& table);

// The response of that id and class, its fixture's fields patched with `patch`, its lists as the
// fixture has them and every text (outside the patch) as long as the decoder lets a frame carry:
// the texts share the frame's size evenly, up to the decoder's 4 MiB a string.
HostileResponse longTextResponse(std::int16_t id, const std::string& className, const nlohmann::json& fixture,
                                 const nlohmann::json& patch, const com::oru::data::ResponseProtocolManager& table);

// Whether the class's fixture holds a list, set or map outside any other list's entries.
bool hasList(const nlohmann::json& fixture);

}  // namespace tk::test::bounds
