// Responses 2 to 59: the login chain (server, server list, account, login, game entry), the
// bag, generals, knowledge, city, cooldowns, quests, player attributes, warnings and
// confirmations, the first dungeon and group-dungeon answers, training, levy and the granary.

#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "data/cache/TaskManager.h"
#include "dispatch/HandlerRows.h"
#include "framework/dialog/DialogManager.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/targets/LoginTargets.h"
#include "framework/targets/PveTargets.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "net/SocketClient.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/Confirmation.h"
#include "protocol/account/PlayerAttribute.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/account/Session.h"
#include "protocol/generals/Culture.h"
#include "protocol/generals/Embattle.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/GeneralUpdate.h"
#include "protocol/generals/PlayerKnowledge.h"
#include "protocol/generals/Recruitment.h"
#include "protocol/generals/Training.h"
#include "protocol/items/Bag.h"
#include "protocol/items/Intensify.h"
#include "protocol/items/Quest.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/pve/GroupDungeon.h"
#include "protocol/pvp/LegionFight.h"
#include "protocol/rules/account/DialogRules.h"
#include "protocol/rules/account/SessionRules.h"
#include "protocol/rules/generals/RosterRules.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sdk/TrakingIOMonitor.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace com::varn::io::handlers {

namespace {

using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::general::GeneralManager;
using com::varn::data::cache::package::PackageManager;
using com::varn::data::cache::task::TaskManager;
using com::oru::data::SDKInfo;
using com::oru::sdk::KWGameSdkPlugin;
using com::oru::sdk::TrakingIOMonitor;
using com::varn::manager::dialog::DialogManager;
namespace rules = ::protocol::rules::generals;
namespace account = ::protocol::rules::account;

// Takes the client from the login server into the game, then keeps the bag, generals, city,
// cooldowns and quests current. onLogin stores the session, leaves the login server and connects
// to the server held in GameCache::sResponse, which must be chosen by then; onEnterGame then fills
// the player and starts the first requests and the conquer map, and onGeneralList sends the next
// ones. Later answers go mostly to a manager singleton, to GameCache or to a screen already up.
// backToLogin is onLogin's exit when there is no usable server; without a scene manager it only
// logs.
void backToLogin(const std::string& why) {
    platform::Log::error("LoginResponse:::" + why + "; back to the login screen");
    if (auto* m = manager()) m->ReLogin();
}

// 2: the server the login server names.
void onServer(ResponseParser&, const Struct& response) {
    auto s = as<msg::ServerResponse>(response);
    // A provisional value: onLogin overwrites it when its own answer names a server other than 0.
    GameCache::server_id = s->Server_id();
    if (auto* view = find<tg::ILoginView>(reviewed(screens::kLogin))) view->setSResponse(s);
    // Both conditions are needed. The screen opens without a record, because the list comes
    // separately in response 3, and onServerList hands it only to a server screen that is already
    // up.
    if (GameCache::hasOldAccount && GameCache::IsYSDKPublisher()) open(screens::kServerList);
}

// 3: the server list (0) or the role list of one server (1).
void onServerList(ResponseParser&, const Struct& response) {
    auto s = as<msg::ServerListResponse>(response);
    // The route is decided from the record alone. The server list needs its screen to be up, while
    // the role list opens its own; an ignored answer changes nothing.
    switch (account::serverListRoute(*s)) {
    case account::ServerListRoute::ServerList:
        if (auto* view = find<tg::IServerView>(reviewed(screens::kServerList))) view->setResponse(s);
        break;
    case account::ServerListRoute::RoleList:
        if (auto* view = open<tg::IPlayerListView>(screens::kPlayerList)) view->setResponse(s);
        break;
    case account::ServerListRoute::Ignore: break;
    }
}

// 4: the account's reply to registration, login and e-mail operations.
void onAccount(ResponseParser&, const Struct& response) {
    auto s = as<msg::AccountResponse>(response);
    // With HTTP login the name and password in this answer are not taken over, and nothing is
    // remembered further down, so the cached values stay as they were.
    const bool httpLogin = SDKInfo::instance().LoginType() == SDKInfo::LoginType_Http;
    if (!httpLogin) {
        GameCache::userName = s->UserName();
        GameCache::userPassword = s->Password();
    }
    // Any RespType other than 0 concerns the e-mail screen and ends here, so it neither remembers
    // the login nor reaches Register. By this point the name and password have already been
    // cached.
    if (s->RespType() != 0) {
        if (auto* view = find<tg::IActiveEMailView>(screens::kActiveEMail)) view->setResponse(s);
        return;
    }
    // The name goes to the plain store, the password only to the protected store.
    if (!httpLogin) GameCache::RememberLogin(GameCache::userName.value_or(""), GameCache::userPassword.value_or(""));
    // Runs for each answer with RespType 0, with HTTP login as well.
    TrakingIOMonitor::Register();
}

// 5: the login server's answer with the session id and the chosen server.
void onLogin(ResponseParser& parser, const Struct& response) {
    auto s = as<msg::LoginResponse>(response);
    // Set before the early return, so the queue has the session id whether or not a server was
    // named.
    ResponseParser::queue().setSessionId(s->SessionId());
    // ServerId 0 means there is no server to enter yet. Only the device hook runs; the connection,
    // the cached server id and the new-role flag stay as they are for a later answer.
    if (s->ServerId() == 0) {
        if (auto* hooks = ResponseParser::hooks()) hooks->GetDeviceInfo();
        return;
    }
    GameCache::server_id = s->ServerId();
    // Logging only, and only when the SDK info asks for it. The id travels as text, so server 12
    // is sent as the string 12.
    if (SDKInfo::instance().LogData())
        KWGameSdkPlugin::enterUI(202, std::vector<std::string>{"serverId"},
                                 std::vector<KWGameSdkPlugin::BoxedValue>{std::to_string(s->ServerId())});
    // The flag moves from the cache to the parser because it is needed one answer later, in
    // onEnterGame. Clearing the cached flag keeps the next login from being counted as a new role
    // again.
    parser.isCreateNewRole = GameCache::IsCreateNewRole;
    GameCache::IsCreateNewRole = false;
    // The login connection is closed before the game server is known to be usable, so both
    // backToLogin exits below leave with no connection open.
    ResponseParser::client().Disconnect();

    auto server = GameCache::sResponse;
    if (!server) return backToLogin("no server chosen");
    // In this mode the hook may supply a different game address. No hook, no address or an empty
    // one keeps the host and port of the chosen server, but an address that is present and cannot
    // be parsed goes back to login and does not fall back to the chosen server.
    if (GameCache::IsIOSChkMode) {
        auto* hooks = ResponseParser::hooks();
        const auto url = hooks ? hooks->reviewGameUrl() : std::nullopt;
        if (url && !url->empty()) {
            const auto address = platform::lang::parseHostPort(*url);
            if (!address) return backToLogin("bad review game address");
            server->setRemote_host(address->host);
            server->setRemote_port(address->port);
        }
    }
    // The connection is started before the enter request, since the old one was dropped above and
    // the request is meant for the game server. A missing host is passed as an empty string.
    ResponseParser::connectToServer(server->Remote_host().value_or(""), server->Remote_port());
    RequestFactory::GetEnterGameRequest(SDKInfo::instance().ClientType(), GameCache::generalVersion, 0);
}

// 6: the game server's answer to entering the game.
void onEnterGame(ResponseParser& parser, const Struct& response) {
    auto s = as<msg::EnterGameResponse>(response);
    // The cache and the socket client each keep their own in-game flag. Both are set first, so
    // that everything called below already finds the client in the game.
    GameCache::setIsInGame(true);
    ResponseParser::client().setIsInGame(true);
    // A missing player record is logged and does not stop the entry. In that case the three cached
    // ids keep the values they had before.
    if (const auto& player = s->Player()) {
        GameCache::playerUserid = player->User_id();
        GameCache::accountId = player->Account_id();
        GameCache::tempCountryId = player->Clan();
        // These two gaps are only logged as well; the whole response still goes to
        // UpdateAllAttribute below.
        if (!player->PlayerResources()) platform::Log::warning("EnterGameResponse:::the player record has no playerResources");
        if (!player->PlayerAttribute()) platform::Log::warning("EnterGameResponse:::the player record has no playerAttribute");
    } else {
        platform::Log::warning("EnterGameResponse:::no player record");
    }
    const std::int32_t guideId = s->Opration_id();
    GameCache::lastestGuideId = guideId;
    platform::Log::error("gid:::" + std::to_string(guideId) + " / " + std::to_string(s->Ui_id()));
    GameCache::IsFirstRole = account::isFirstRole(*s);
    // The attributes are filled before the hooks, the requests and the scene, so whatever these
    // read from PlayerManager belongs to the player who has just entered.
    PlayerManager::instance().UpdateAllAttribute(*s);
    // The guide is initialised before its state is set, and both later calls get the same id that
    // was cached above. Without hooks the guide is skipped and the entry goes on.
    if (auto* hooks = ResponseParser::hooks()) {
        hooks->guideInit();
        hooks->guideInitFunctionState(guideId);
        hooks->guideLoginSetPreId(guideId);
    }
    RequestFactory::GetPackageOperation(1, 0, 0, 0, 0);
    if (auto* m = manager()) {
        // The id is asked for once, so that the scene removed and the scene added are the same
        // one. The removal comes first, so that a conquer map left from an earlier entry is not
        // still there when the new one is added.
        const int conquer = m->ConquerSceneId();
        m->RemoveScene(conquer);
        m->AddLockScene(conquer, 0);
    }
    // Uses the flag that onLogin left on the parser. A new role logs 2 and then 1; an existing
    // role logs only 1.
    if (parser.isCreateNewRole) PlayerManager::instance().SendLogData(2);
    PlayerManager::instance().SendLogData(1);
    TrakingIOMonitor::Login();
    if (GameCache::IsYSDKPublisher()) KWGameSdkPlugin::enterUI(1008);
}

// One record feeds two managers. The equipment is updated first, so code that runs from
// UpdateGeneral finds the general's gear already current.
void onGeneral(ResponseParser&, const Struct& response) {
    auto s = as<msg::GeneralResponse>(response);
    PackageManager::instance().UpdateGeneralEquip(*s);
    GeneralManager::instance().UpdateGeneral(s);
}

// 11: the general list; then the city, the activity quests and the payment list.
void onGeneralList(ResponseParser&, const Struct& response) {
    auto s = as<msg::GeneralListResponse>(response);
    // The generals are stored before the next requests go out, so their answers find the roster in
    // place. The three requests follow each general list that arrives, not just the first after
    // login.
    GeneralManager::instance().InitGeneralList(*s);
    RequestFactory::GetPlayerCityRequest(0, 0);
    RequestFactory::GetQuestRequest(0, TaskManager::TASK_Activity, 0);
    RequestFactory::SendPayRequest(0, SDKInfo::instance().Publisher());
}

void onPlayerBag(ResponseParser&, const Struct& response) {
    PackageManager::instance().InitBagList(*as<msg::PlayerBagResponse>(response));
}

void onIntensify(ResponseParser&, const Struct& response) {
    // Only the bag item inside the answer is used here; the rest of the intensify result is not
    // read.
    PackageManager::instance().UpdateItem(as<msg::EquipmentIntensifyResponse>(response)->BagResponse());
}

void onKnowledge(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerKnowledgeResponse>(response);
    if (auto* view = find<tg::IKnowledgeView>(reviewed(screens::kKnowledge))) view->setKnowledges(s);
}

void onKnowledgeUpgrade(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerKnowledgeUpgradeResponse>(response);
    if (auto* view = find<tg::IKnowledgeView>(reviewed(screens::kKnowledge))) view->setKnowledge(s);
}

void onBagItemsUpdateList(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerBagItemsUpdateListResponse>(response);
    // An update without a list is passed on as an empty one, so the missing list is never
    // dereferenced. Being static, the empty list is built once and not for each message.
    static const std::vector<std::shared_ptr<msg::PlayerBagItemUpdateResponse>> kNone;
    PackageManager::instance().UpdateBagPackageItem(s->ItemsList() ? *s->ItemsList() : kNone);
}

void onBagItemUpdate(ResponseParser&, const Struct& response) {
    PackageManager::instance().UpdateBagPackageItem(*as<msg::PlayerBagItemUpdateResponse>(response));
}

void onBag(ResponseParser&, const Struct& response) {
    PackageManager::instance().UpdateBagResponse(as<msg::BagResponse>(response));
}

// 26: kept as the session's fight record, then routed to its battle.
void onPlayerFight(ResponseParser&, const Struct& response) {
    // processFightResponse is called without an argument, so the fight must be in the cache first;
    // in the other order it would work on the previous fight. Without a manager the record still
    // stays cached.
    GameCache::fightResp = as<msg::PlayerFightResponse>(response);
    if (auto* m = manager()) m->processFightResponse();
}

// 27: help-assistant text (6), reward popup (99), any other type a queued warning.
void onWarning(ResponseParser&, const Struct& response) {
    auto s = as<msg::WarningResponse>(response);
    // A warning without text becomes an empty string, which is what the help and reward branches
    // then show.
    const std::string content = s->WarningContent().value_or("");
    const account::WarningAction action = account::warningAction(*s);
    if (action == account::WarningAction::HelpTip) {
        auto* m = manager();
        // Help text goes to the first place that can take it: the conquer map, then the dungeon
        // screen, and last the hook, which keeps it as pending. Without any of the three it is
        // lost.
        if (auto* conquer = m ? dynamic_cast<tg::IConquerMapView*>(m->getSceneViewer(m->ConquerSceneId())) : nullptr)
            conquer->AddHelpMM(content);
        else if (auto* dungeon = find<tg::IDungeonView>(screens::kDungeon))
            dungeon->AddHelpMM(content);
        else if (auto* hooks = ResponseParser::hooks())
            hooks->addPendingHelpTip(content);
    } else if (action == account::WarningAction::RewardPopup) {
        if (auto* view = open<tg::IOhYeahView>(screens::kOhYeah)) {
            // The name is blanked because the warning carries only a text, and a name set earlier
            // on the same view would otherwise stand beside it.
            view->setRewardName("");
            view->setRewardDesc(content);
        }
    } else {
        // Formation: a refused change is undone on the formation screen.
        if (auto* formation = find<tg::IMatrixView>(screens::kMatrix)) formation->refuseChange();
        // The dialog gets the warning whether or not the formation screen is up. If it is up, its
        // change has been undone first, whatever the warning was about.
        DialogManager::instance().setWarning(s);
    }
}

// 29: one building changed; merged into the city that response 30 stored.
void onConstruct(ResponseParser&, const Struct& response) {
    auto s = as<msg::ConstructResponse>(response);
    const auto& city = GameCache::playerCities;
    // Without a stored city there is nothing to merge into, and the change is dropped before it
    // reaches the building screen. The city of response 30 has to come first.
    if (!city) return;
    if (const auto& list = city->ConstructResponseList()) {
        // The entry is taken by reference, so the assignment below replaces it in the stored list;
        // by value, only a local copy would change.
        for (auto& building : *list) {
            // ConstructType is the key, and null entries are skipped. With stored types 1, 2 and 3
            // and an answer for type 2, the second entry is replaced and the search ends. A type
            // that is not in the list is not added to it.
            if (building && building->ConstructType() == s->ConstructType()) {
                building = s;
                break;
            }
        }
    }
    // The building screen gets the answer even when no stored entry matched.
    if (auto* view = find<tg::IBuildInfoView>(screens::kBuildInfo)) view->setResponse(s);
}

// Replaces the whole city, including the buildings that onConstruct has merged in since the last
// one.
void onPlayerCity(ResponseParser&, const Struct& response) { GameCache::playerCities = as<msg::PlayerCityResponse>(response); }

void onCDTime(ResponseParser&, const Struct& response) {
    CDTimeManager::instance().UpdateCDTimeResponse(as<msg::CDTimeResponse>(response));
}

void onCDTimeList(ResponseParser&, const Struct& response) {
    CDTimeManager::instance().InitCdTimeList(*as<msg::CDTimeListResponse>(response));
}

void onRecruitGeneral(ResponseParser&, const Struct& response) {
    auto s = as<msg::RecruitGeneralResponse>(response);
    if (s->IsRecruit()) {
        // The id is taken from the response itself if that field was set, otherwise from the
        // general record, otherwise it is 0. An answer without general_id but with a general whose
        // id is 45 gives 45.
        const std::int32_t id = s->__isset.general_id ? s->General_id() : (s->General() ? s->General()->General_id() : 0);
        // Called for a failed recruitment too, with the success flag telling the two apart.
        GameCache::FirstGeneralAnswered(id, s->IsSuccess());
    }
    // Runs for each answer; the test on IsRecruit above limits only the step on the first general.
    GeneralManager::instance().OnRecruitGeneral(*s);
}

void onConfirmation(ResponseParser&, const Struct& response) {
    DialogManager::instance().setConfirm(as<msg::ConfirmmationResponse>(response));
}

void onEmbattleList(ResponseParser&, const Struct& response) {
    auto s = as<msg::EmbattleListResponse>(response);
    if (auto* view = find<tg::IMatrixView>(screens::kMatrix)) view->setEmbattleListResponse(s);
}

void onPlayerAttribute(ResponseParser&, const Struct& response) {
    PlayerManager::instance().UpdateAttribute(*as<msg::UpdatePlayerAttributeResponse>(response));
}

void onPlayerAttributeList(ResponseParser&, const Struct& response) {
    PlayerManager::instance().UpdateAttribute(*as<msg::UpdatePLayerAttributeListResponse>(response));
}

void onBagOpenCell(ResponseParser&, const Struct& response) {
    auto s = as<msg::BagOpenCellResponse>(response);
    // UpdateUnLock takes no argument, so the new limit has to be in the static field before either
    // screen is told. It is kept there even when both bag screens are closed.
    PackageManager::PlayerBagUnLoackMaxNum = s->Index();
    if (auto* view = find<tg::IPackageView>(screens::kPackage)) view->UpdateUnLock();
    if (auto* view = find<tg::INewPackageBagView>(screens::kNewPackageBag)) view->UpdateUnLock();
}

void onWashPoint(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerWashPointResponse>(response);
    if (auto* view = find<tg::ICultureView>(screens::kCulture)) view->UpdateView(s);
}

void onGeneralAttribute(ResponseParser&, const Struct& response) {
    GeneralManager::instance().UpdateGeneral(*as<msg::UpdateGeneralAttributeResponse>(response));
}

// The record is cached before the screen opens, because open is given only the screen id. Response
// 48 works the same way with the group screen.
void onLegionFight(ResponseParser&, const Struct& response) {
    GameCache::legionFightResponse = as<msg::LegionFightResponse>(response);
    open(screens::kLegionFight);
}

void onDungeonModel(ResponseParser&, const Struct& response) {
    auto s = as<msg::DungeonModelResponse>(response);
    // The same answer serves two different screens, looked up separately, so either or both may
    // take it.
    if (auto* view = find<tg::INewConquerMapView>(reviewed(screens::kNewConquerMap))) view->UpdateDungeonModel(s);
    if (auto* view = find<tg::IDungeonGeneral5View>(reviewed(screens::kDungeonGeneral5)))
        view->UpdateDungeonModelResponse(s);
    // Sent after each dungeon-model answer, even when neither screen took it.
    RequestFactory::sendWorldCollectRequest(3, 0);
}

void onDungeonMap(ResponseParser&, const Struct& response) {
    auto s = as<msg::DungeonMapResponse>(response);
    // Cached as well as shown, so the map data is kept when the screen is not up at the moment.
    GameCache::dungeonMapResponse = s;
    if (auto* view = find<tg::INewConquerMapView>(reviewed(screens::kNewConquerMap))) view->setResponse(s);
}

void onDungeonGeneralModel(ResponseParser&, const Struct& response) {
    auto s = as<msg::DungeonGeneralModelResponse>(response);
    if (auto* view = find<tg::IDungeonMapView>(screens::kDungeonMap)) view->setPointModeResponse(s);
}

void onDungeonGeneralList(ResponseParser&, const Struct& response) {
    auto s = as<msg::DungeonGeneralListResponse>(response);
    if (auto* view = find<tg::IDungeonGeneral5View>(reviewed(screens::kDungeonGeneral5))) view->setResponse(s);
}

void onGveInfoList(ResponseParser&, const Struct& response) {
    GameCache::gveInfoResponse = as<msg::Player_GVE_InfoListResponse>(response);
    open(screens::kGroup);
}

void onGveInfo(ResponseParser&, const Struct& response) {
    auto s = as<msg::Player_GVE_InfoResponse>(response);
    if (auto* view = find<tg::IGroupView>(screens::kGroup)) view->setListInfoResponse(s);
}

void onGveDissolution(ResponseParser&, const Struct& response) {
    auto s = as<msg::GVE_DissolutionResponse>(response);
    // Type is reduced to a yes or no for the screen: 1 gives true and any other value gives false.
    if (auto* view = find<tg::IGroupView>(screens::kGroup)) view->Dissolution(s->Instance_id(), s->Type() == 1);
}

void onCollect(ResponseParser&, const Struct& response) {
    auto s = as<msg::CollectResponse>(response);
    // The cooldown inside the answer takes the same way as a separate response 31. It is stored
    // before the screen is looked up, so it counts even when the collection screen is closed.
    CDTimeManager::instance().UpdateCDTimeResponse(s->CdTimeResponse());
    if (auto* view = find<tg::ICollectionView>(screens::kCollection)) view->setResponse(s);
}

void onTrainList(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerTrainListResponse>(response);
    // One response number serves two screens, and trainListTarget decides from the record which of
    // them is meant. If that one is closed, the other does not get the list in its place.
    if (rules::trainListTarget(*s) == rules::TrainListTarget::TrainingSquad) {
        // The squad screen has a different id depending on IsIOSChkMode, so the id must come from
        // the rule and not from a fixed constant.
        if (auto* view = find<tg::ITrainSquartView>(rules::trainingSquadScreen(GameCache::IsIOSChkMode)))
            view->setTrainResponse(s);
    } else if (auto* view = find<tg::ITrainView>(screens::kTrain)) {
        view->setResponses(s);
    }
}

void onDungeonFight(ResponseParser&, const Struct& response) {
    auto s = as<msg::DungeonFightResponse>(response);
    // Two screen ids share this interface. The second is tried only when the first is not found,
    // so a single view gets the result.
    auto* view = find<tg::IDungeonAutoFightView>(screens::kDungeonAutoFight);
    if (!view) view = find<tg::IDungeonAutoFightView>(screens::kDungeonAutoFightHero);
    if (view) view->setFResponse(s);
}

void onFood(ResponseParser&, const Struct& response) {
    auto s = as<msg::FoodResponse>(response);
    // The view takes single values and not the record, so the order of the arguments has to follow
    // initInfo. Multiple is converted to float for it.
    if (auto* view = find<tg::IGarinView>(screens::kGarin))
        view->initInfo(static_cast<float>(s->Multiple()), s->TradeVolume(), s->MaxTradeVolume(), s->Applanet(), s->Market());
}

// The quest answers 57 to 59 all end in TaskManager, with one method for a single quest, one for
// progress and one for the whole list; no screen is touched from here.
void onQuest(ResponseParser&, const Struct& response) { TaskManager::instance().UpdateQuest(as<msg::QuestResponse>(response)); }

void onQuestProgress(ResponseParser&, const Struct& response) {
    TaskManager::instance().UpdateQuestInfo(*as<msg::QuestProgressResponse>(response));
}

void onQuestList(ResponseParser&, const Struct& response) { TaskManager::instance().setResponse(as<msg::QuestListResponse>(response)); }

}  // namespace

// The handlers share one signature, so a number paired with the wrong one still compiles; check a
// new row against the class named in the handler's as call. The numbers have gaps: 7 to 9, 16 to
// 19, 23 to 25, 28, 32 and 47 get no row here.
void addRowsFrom2To59(HandlerTable& table) {
    table.set(2, onServer);
    table.set(3, onServerList);
    table.set(4, onAccount);
    table.set(5, onLogin);
    table.set(6, onEnterGame);
    table.set(10, onGeneral);
    table.set(11, onGeneralList);
    table.set(12, onPlayerBag);
    table.set(13, onIntensify);
    table.set(14, onKnowledge);
    table.set(15, onKnowledgeUpgrade);
    table.set(20, onBagItemsUpdateList);
    table.set(21, onBagItemUpdate);
    table.set(22, onBag);
    table.set(26, onPlayerFight);
    table.set(27, onWarning);
    table.set(29, onConstruct);
    table.set(30, onPlayerCity);
    table.set(31, onCDTime);
    table.set(33, onCDTimeList);
    table.set(34, onRecruitGeneral);
    table.set(35, onConfirmation);
    table.set(36, onEmbattleList);
    table.set(37, onPlayerAttribute);
    table.set(38, onPlayerAttributeList);
    table.set(39, onBagOpenCell);
    table.set(40, onWashPoint);
    table.set(41, onGeneralAttribute);
    table.set(42, onLegionFight);
    table.set(43, onDungeonModel);
    table.set(44, onDungeonMap);
    table.set(45, onDungeonGeneralModel);
    table.set(46, onDungeonGeneralList);
    table.set(48, onGveInfoList);
    table.set(49, onGveInfo);
    table.set(50, onGveDissolution);
    table.set(51, onCollect);
    // This row and 55 need no handler of their own, because the record goes unchanged to a single
    // screen.
    table.set(52, toScreen<msg::PlayerTrainResponse, tg::ITrainView, screens::kTrain>);
    table.set(53, onTrainList);
    table.set(54, onDungeonFight);
    table.set(55, toScreen<msg::ConscriptResponse, tg::ICollectSoliderView, screens::kCollectSolider>);
    table.set(56, onFood);
    table.set(57, onQuest);
    table.set(58, onQuestProgress);
    table.set(59, onQuestList);
}

}  // namespace com::varn::io::handlers
