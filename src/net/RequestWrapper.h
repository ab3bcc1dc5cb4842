#pragma once
// One queued request and one queued response. Their text forms name the class and the id
// only: request structs can carry passwords, responses session ids and account data.

#include "protocol/TBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace com::varn::io {

class RequestWrapper {
public:
    RequestWrapper() = default;
    RequestWrapper(std::int16_t type, std::shared_ptr<protocol::TBase> req)
        : requestType(type), request(std::move(req)) {}

    std::int16_t requestType = 0;
    std::shared_ptr<protocol::TBase> request;

    std::string ToString() const;
};

class ResponseWrapper {
public:
    ResponseWrapper() = default;
    ResponseWrapper(std::int16_t type, std::shared_ptr<protocol::TBase> resp)
        : responseType(type), response(std::move(resp)) {}

    std::int16_t responseType = 0;
    std::shared_ptr<protocol::TBase> response;

    std::string ToString() const;
};

// Told the id of every response appended to the response queue, with the queue lock held.
class IAdapter {
public:
    virtual ~IAdapter() = default;
    virtual void adapterTBase(std::int16_t msgType) = 0;
};

}  // namespace com::varn::io
