#pragma once
// What the response handlers and other screens hand to the screens of announcements, the player
// view and the customer service.
// A screen class implements the interface of its rows; a handler finds the screen by id and
// reaches it by cast, so a screen of another class, or none, changes nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::varn::messages {
class ChatResponse;
class ClanNoticeListResponse;
class QueryPlayerDetailResponse;
class QueryPlayerGeneralDetailResponse;
class ServiceProblemListResponse;
class SystemAnnouncesResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {

namespace msg = com::varn::messages;

class ICustomerServiceViewScript;
class IAnnouncementViewer2;
class IPlayerViewer;

// The CustomerServiceViewScript screen (60042).
class ICustomerServiceViewScript {
public:
    virtual ~ICustomerServiceViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::ServiceProblemListResponse> value) = 0;
};

// The AnnouncementViewer2 screen (60069).
class IAnnouncementViewer2 {
public:
    virtual ~IAnnouncementViewer2() = default;
    virtual void setResponse(std::shared_ptr<msg::SystemAnnouncesResponse> value) = 0;
    virtual void setCountryResponse(std::shared_ptr<msg::ClanNoticeListResponse> value) = 0;
    // The last announcements given to the screen; kept while it is closed.
    static inline std::shared_ptr<msg::SystemAnnouncesResponse> mResponse;
};

// The PlayerViewer screen (60085).
class IPlayerViewer {
public:
    virtual ~IPlayerViewer() = default;
    // Asks the server for that player's profile.
    virtual void setUserID(std::int32_t id) = 0;
    // The same for a player of another server, known by his long id (the cross-server war).
    virtual void setUserIDLong(std::int64_t id) = 0;
    virtual void UpdatePlayerGeneral(std::shared_ptr<msg::QueryPlayerGeneralDetailResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::QueryPlayerDetailResponse> value) = 0;
    // A caller sets this before opening the profile to hide the follow button that once.
    static inline bool isHideGuanZhu = false;
};

// The friends panel the chat screen shows on its friends tab (component 40040): the screen
// hands it each private line that arrives while the tab is chosen.
class IChatFriendPanel {
public:
    virtual ~IChatFriendPanel() = default;
    virtual void AddChatItem(const std::shared_ptr<msg::ChatResponse>& line) = 0;
};

}  // namespace com::varn::manager::targets
