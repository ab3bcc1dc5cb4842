#pragma once
// What the response handlers hand to the screens they find open. A screen
// class implements the interface of its row; the handler finds the screen by
// id and reaches it by cast, so a screen of another class changes nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/account/Session.h"

namespace com::varn::messages {
class PlayerKnowledgeResponse;
class PlayerKnowledgeUpgradeResponse;
class EmbattleListResponse;
class PlayerWashPointResponse;
class DungeonModelResponse;
class DungeonMapResponse;
class DungeonGeneralModelResponse;
class DungeonGeneralListResponse;
class Player_GVE_InfoResponse;
class CollectResponse;
class PlayerTrainResponse;
class PlayerTrainListResponse;
class DungeonFightResponse;
class ConscriptResponse;
class ConstructResponse;
class BagResponse;
class ItemDetailResponse;
class EquipmentWashBaseDataResponse;
class EquipmentWashOpenResponse;
class EquipmentBatchWashResponse;
class WashStoneShopResponse;
class WashStoneBuyResponse;
}  // namespace com::varn::messages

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

// The knowledge screen (60010, 160010 in review mode).
class IKnowledgeView {
public:
    virtual ~IKnowledgeView() = default;
    virtual void setKnowledges(std::shared_ptr<com::varn::messages::PlayerKnowledgeResponse> response) = 0;
    virtual void setKnowledge(std::shared_ptr<com::varn::messages::PlayerKnowledgeUpgradeResponse> response) = 0;
};

// The formation screen (60005).
class IMatrixView {
public:
    virtual ~IMatrixView() = default;
    virtual void setEmbattleListResponse(std::shared_ptr<com::varn::messages::EmbattleListResponse> response) = 0;
};

// The bag screen (60007) and the new bag screen (69072): a bag cell was unlocked.
class IPackageView {
public:
    virtual ~IPackageView() = default;
    virtual void UpdateUnLock() = 0;
};

class INewPackageBagView {
public:
    virtual ~INewPackageBagView() = default;
    virtual void UpdateUnLock() = 0;
};

// The culture (potential wash) screen (60004).
class ICultureView {
public:
    virtual ~ICultureView() = default;
    virtual void UpdateView(std::shared_ptr<com::varn::messages::PlayerWashPointResponse> response) = 0;
};

// The dungeon map of the conquest (60059, 160059 in review mode).
class INewConquerMapView {
public:
    virtual ~INewConquerMapView() = default;
    virtual void UpdateDungeonModel(std::shared_ptr<com::varn::messages::DungeonModelResponse> response) = 0;
    virtual void setResponse(std::shared_ptr<com::varn::messages::DungeonMapResponse> response) = 0;
};

// The five-general dungeon screen (69220, 169220 in review mode).
class IDungeonGeneral5View {
public:
    virtual ~IDungeonGeneral5View() = default;
    virtual void UpdateDungeonModelResponse(std::shared_ptr<com::varn::messages::DungeonModelResponse> response) = 0;
    virtual void setResponse(std::shared_ptr<com::varn::messages::DungeonGeneralListResponse> response) = 0;
};

// The dungeon point map (60220).
class IDungeonMapView {
public:
    virtual ~IDungeonMapView() = default;
    virtual void setPointModeResponse(std::shared_ptr<com::varn::messages::DungeonGeneralModelResponse> response) = 0;
};

// The group dungeon screen (60014).
class IGroupView {
public:
    virtual ~IGroupView() = default;
    virtual void setListInfoResponse(std::shared_ptr<com::varn::messages::Player_GVE_InfoResponse> response) = 0;
    // A team was dissolved; byLeader is true for dissolution type 1.
    virtual void Dissolution(std::int32_t instanceId, bool byLeader) = 0;
};

// The levy screen (60009).
class ICollectionView {
public:
    virtual ~ICollectionView() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::CollectResponse> response) = 0;
};

// The training screen (60003).
class ITrainView {
public:
    virtual ~ITrainView() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::PlayerTrainResponse> response) = 0;
    virtual void setResponses(std::shared_ptr<com::varn::messages::PlayerTrainListResponse> response) = 0;
};

// The quick training screen (60037, 160037 in review mode).
class ITrainSquartView {
public:
    virtual ~ITrainSquartView() = default;
    virtual void setTrainResponse(std::shared_ptr<com::varn::messages::PlayerTrainListResponse> response) = 0;
};

// The automatic dungeon fight screens (60217 and 60216).
class IDungeonAutoFightView {
public:
    virtual ~IDungeonAutoFightView() = default;
    virtual void setFResponse(std::shared_ptr<com::varn::messages::DungeonFightResponse> response) = 0;
};

// The conscription screen (60067).
class ICollectSoliderView {
public:
    virtual ~ICollectSoliderView() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::ConscriptResponse> response) = 0;
};

// The granary screen (60016).
class IGarinView {
public:
    virtual ~IGarinView() = default;
    virtual void initInfo(float multiple, std::int32_t tradeVolume, std::int32_t maxTradeVolume, std::int32_t applanet,
                          std::uint8_t market) = 0;
};

// The building screen (60002).
class IBuildInfoView {
public:
    virtual ~IBuildInfoView() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::ConstructResponse> response) = 0;
};

// The reward popup (60502).
class IOhYeahView {
public:
    virtual ~IOhYeahView() = default;
    // An empty name hides the name line.
    virtual void setRewardName(const std::string& name) = 0;
    virtual void setRewardDesc(const std::string& desc) = 0;
};

// The dungeon screen (50104).
class IDungeonView {
public:
    virtual ~IDungeonView() = default;
    // A text for the screen's help assistant.
    virtual void AddHelpMM(const std::string& text) = 0;
};

// The item panel of the refining screen.
class IProductionItemInfo {
public:
    virtual ~IProductionItemInfo() = default;
    virtual void setEquipmentWashBaseDataResponse(
        std::shared_ptr<com::varn::messages::EquipmentWashBaseDataResponse> response) = 0;
    virtual void UnlockXiLian(std::shared_ptr<com::varn::messages::EquipmentWashOpenResponse> response) = 0;
    virtual void PlayJinJieAnimation() = 0;
    virtual void setWashStoneShopResponse(std::shared_ptr<com::varn::messages::WashStoneShopResponse> response) = 0;
    virtual void setWashStoneBuyResponse(std::shared_ptr<com::varn::messages::WashStoneBuyResponse> response) = 0;
};

// The refining screen (60062).
class IUpgradeXiLianView {
public:
    virtual ~IUpgradeXiLianView() = default;
    // Its item panel; null while the screen has none.
    virtual IProductionItemInfo* itemInfo() = 0;
    virtual void OnXiLianItem(std::shared_ptr<com::varn::messages::BagResponse> item) = 0;
};

// The batch refining screen (60807).
class IUpgradeXiLianAllView {
public:
    virtual ~IUpgradeXiLianAllView() = default;
    virtual void setEquipmentWashBaseDataResponse(
        std::shared_ptr<com::varn::messages::EquipmentWashBaseDataResponse> response) = 0;
    virtual void setEquipmentBatchWashResponse(
        std::shared_ptr<com::varn::messages::EquipmentBatchWashResponse> response) = 0;
    virtual void setItemDetailResponse(std::shared_ptr<com::varn::messages::ItemDetailResponse> detail) = 0;
};

}  // namespace com::varn::manager::targets
