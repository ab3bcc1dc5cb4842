#pragma once
// What the response handlers hand to the screens of the function dialog that every public function
// notice opens.
// A screen class implements the interface of its rows; a handler finds the screen by id and
// reaches it by cast, so a screen of another class, or none, changes nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::varn::messages {
class PublicResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {

namespace msg = com::varn::messages;

class IGeneralFireViewer;

// The GeneralFireViewer screen (60638).
class IGeneralFireViewer {
public:
    virtual ~IGeneralFireViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::PublicResponse> value) = 0;
};

}  // namespace com::varn::manager::targets
