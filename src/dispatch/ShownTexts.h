#pragma once
// The response dispatcher's edge for the texts the screens draw: each response's texts are cut
// to the bound of protocol/rules/account/ShownText.h before any handler sees it.

namespace protocol {
class TBase;
}

namespace com::varn::io {

// Cuts the drawn texts of the responses that carry them; other responses are left alone.
void boundShownTexts(protocol::TBase& response);

}  // namespace com::varn::io
