/*
 * Builds response tables and encoded warning bodies for the network tests and reads the text back
 * out of decoded responses. fillTable knows only ids 5, 27 and 35, so a test that needs another id
 * sets its own rows. warningBody and warningText are the two ends of a round trip: the text given
 * to the first is what the second returns once a frame has been encoded and decoded.
 */
#pragma once
// Small helpers shared by the network tests.

#include "support/Eventually.h"
#include "net/FrameCodec.h"
#include "net/ResponseProtocolManager.h"
#include "protocol/Codec.h"
#include "protocol/account/Confirmation.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace nettest {

inline const std::string kKey = "0123456789abcdef";

// A response table of a few rows, independent of the built-in one.
inline std::shared_ptr<com::oru::data::ResponseItemList> rows(
    std::initializer_list<std::pair<std::int16_t, const char*>> entries) {
    auto items = std::make_shared<std::vector<std::shared_ptr<com::oru::data::ResponseItem>>>();
    for (const auto& [id, cls] : entries) {
        auto row = std::make_shared<com::oru::data::ResponseItem>();
        row->setId(id);
        row->setClsName(cls);
        items->push_back(row);
    }
    auto list = std::make_shared<com::oru::data::ResponseItemList>();
    list->setItems(items);
    return list;
}

inline void fillTable(com::oru::data::ResponseProtocolManager& table) {
    table.setRows(rows({{5, "com.varn.messages.LoginResponse"},
                        {27, "com.varn.messages.WarningResponse"},
                        {35, "com.varn.messages.ConfirmmationResponse"}}));
}

inline com::varn::io::Bytes warningBody(const std::string& text) {
    com::varn::messages::WarningResponse w;
    w.setType(2);
    w.setWarningContent(text);
    return protocol::encode(w).bytes;
}

// A missing struct, one of another type or an unset text gives "?", so a test fails with a
// readable difference and not a null access.
inline std::string warningText(const com::varn::io::ResponseWrapper& r) {
    auto* w = dynamic_cast<const com::varn::messages::WarningResponse*>(r.response.get());
    return w && w->WarningContent() ? *w->WarningContent() : std::string("?");
}

// Waits for work on other threads (I/O completions) without a fixed sleep.
using tk::test::eventually;

}  // namespace nettest
