#pragma once
// The request-id table (version name "RequestItemItemList"): which request struct class a
// request id names. Nothing in the client asks it: every sender fixes its own id and struct.

#include "data/tables/TavDataManager.h"
#include "protocol/TBase.h"
#include "protocol/data/ConfigTables.h"

#include <cstdint>
#include <memory>

namespace com::oru::data {

class RequestProtocolManager final : public com::oru::manager::DefaultTavDataManager<RequestItemItemList, RequestItem> {
public:
    RequestProtocolManager() : DefaultTavDataManager("RequestProtocolManager") {}
    static RequestProtocolManager& Instance();

    // A row's id compared numerically with the key.
    bool IsMatch(const RequestItem& row, const std::int32_t& key) const override { return row.Id() == key; }

    // A new empty struct of the class that the first row with that id names, the table loaded
    // through the version store while it has no rows; null, with one error line, when there is
    // no such row or the row names no request struct of the client.
    std::shared_ptr<protocol::TBase> InstanceProtocol(std::int32_t Id);

    // Back to the first state (tests): no table loaded.
    void reset();
};

}  // namespace com::oru::data
