/*
 * Gives queued requests and responses a one-line text made of class name and numeric type, with
 * "null" standing in for an absent struct.
 */
#include "net/RequestWrapper.h"

namespace com::varn::io {

namespace {
std::string classOf(const protocol::TBase* value) {
    return value ? std::string(value->className()) : std::string("null");
}
}  // namespace

std::string RequestWrapper::ToString() const {
    return classOf(request.get()) + " requestType:" + std::to_string(requestType);
}

std::string ResponseWrapper::ToString() const {
    return classOf(response.get()) + " responseType:" + std::to_string(responseType);
}

}  // namespace com::varn::io
