#pragma once
// The response dispatcher's edge for the lists the screens draw: each such list is cut to the
// bound of protocol/rules/account/ShownList.h before any handler sees it.

namespace protocol {
class TBase;
}

namespace com::varn::io {

// Cuts the drawn lists of the responses that carry them; other responses are left alone.
void boundShownLists(protocol::TBase& response);

}  // namespace com::varn::io
