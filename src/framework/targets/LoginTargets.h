#pragma once
// What the response handlers hand to the login screens, the main screen and the
// screens of the home city. A screen class implements the interface of its row; the
// handler finds the screen by id and reaches it by cast, so a screen of another class
// changes nothing.

#include <memory>
#include <string>

#include "protocol/account/Session.h"

namespace com::varn::messages {
class CollectResponse;
class ConscriptResponse;
class ConstructResponse;
class OpenWorldMapResponse;
class WorldCollectListResponse;
class WorldCollectResponse;
}  // namespace com::varn::messages
namespace platform {
class Node;
}

namespace com::varn::manager::targets {

using com::varn::messages::AccountResponse;
using com::varn::messages::ServerListResponse;
using com::varn::messages::ServerResponse;

// The login screen (screens::kLogin, its review variant in review mode).
class ILoginView {
public:
    virtual ~ILoginView() = default;
    // The login server's answer naming the server to show.
    virtual void setSResponse(std::shared_ptr<ServerResponse> response) = 0;
    // Starts the screen over, as after an account switch.
    virtual void Init() = 0;
};

// The server list screen (screens::kServerList, its review variant in review mode).
class IServerView {
public:
    virtual ~IServerView() = default;
    virtual void setResponse(std::shared_ptr<ServerListResponse> response) = 0;
};

// The role list screen (screens::kPlayerList).
class IPlayerListView {
public:
    virtual ~IPlayerListView() = default;
    virtual void setResponse(std::shared_ptr<ServerListResponse> response) = 0;
};

// The account e-mail screen (screens::kActiveEMail).
class IActiveEMailView {
public:
    virtual ~IActiveEMailView() = default;
    virtual void setResponse(std::shared_ptr<AccountResponse> response) = 0;
};

// The conquest map (ConquerMapViewScript, the conquer screen, screens::kConquerMap, its review
// variant in review mode).
class IConquerMapView {
public:
    virtual ~IConquerMapView() = default;
    // A help-assistant text; the conquest map drops it.
    virtual void AddHelpMM(const std::string& text) = 0;
    // What one city gave when it was collected (response 132).
    virtual void setCollectResponse(std::shared_ptr<com::varn::messages::WorldCollectResponse> response) = 0;
    // The cities' states, or what a collection of all gave (response 133).
    virtual void setResponses(std::shared_ptr<com::varn::messages::WorldCollectListResponse> response) = 0;
    // World mode, with the country panel of the HUD (response 231).
    virtual void setWorldMapResponse(std::shared_ptr<com::varn::messages::OpenWorldMapResponse> response) = 0;
    // As the plunder point screen reaches it: the player's own city at that index (map id - 1),
    // whose occupation ended, is his again (its holder's banner hidden, its resource flag shown).
    virtual void RestorationMap(int index) = 0;
};

// The main screen's panel (MainUI) as the tutorial's coins see it: they fly to its gold counter.
class IMainGoldCounter {
public:
    virtual ~IMainGoldCounter() = default;
    virtual platform::Node* GoldCounter() const = 0;
};

// The levy screen (screens::kCollection).
class ICollectionView {
public:
    virtual ~ICollectionView() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::CollectResponse> response) = 0;
};

// The conscription screen (screens::kCollectSolider).
class ICollectSoliderView {
public:
    virtual ~ICollectSoliderView() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::ConscriptResponse> response) = 0;
};

// The building screen (screens::kBuildInfo).
class IBuildInfoView {
public:
    virtual ~IBuildInfoView() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::ConstructResponse> response) = 0;
};

}  // namespace com::varn::manager::targets
