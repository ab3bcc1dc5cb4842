#pragma once
// What the response handlers hand to the screens they find open. A screen
// class implements the interface of its row; the handler finds the screen by
// id and reaches it by cast, so a screen of another class changes nothing.

#include <memory>
#include <string>

#include "protocol/account/Session.h"

namespace com::varn::manager::targets {

using com::varn::messages::AccountResponse;
using com::varn::messages::ServerListResponse;
using com::varn::messages::ServerResponse;

// The login screen (50101, 150101 in review mode).
class ILoginView {
public:
    virtual ~ILoginView() = default;
    // The login server's answer naming the server to show.
    virtual void setSResponse(std::shared_ptr<ServerResponse> response) = 0;
};

// The server list screen (60030, 160030 in review mode).
class IServerView {
public:
    virtual ~IServerView() = default;
    virtual void setResponse(std::shared_ptr<ServerListResponse> response) = 0;
};

// The role list screen (50124).
class IPlayerListView {
public:
    virtual ~IPlayerListView() = default;
    virtual void setResponse(std::shared_ptr<ServerListResponse> response) = 0;
};

// The account e-mail screen (60624).
class IActiveEMailView {
public:
    virtual ~IActiveEMailView() = default;
    virtual void setResponse(std::shared_ptr<AccountResponse> response) = 0;
};

// The conquest map (the conquer screen, 50110 or 150110 in review mode).
class IConquerMapView {
public:
    virtual ~IConquerMapView() = default;
    // A help-assistant text; the conquest map drops it.
    virtual void AddHelpMM(const std::string& text) = 0;
};

}  // namespace com::varn::manager::targets
