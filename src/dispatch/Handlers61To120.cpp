// Responses 61 to 120: arena, quest notices, boss dungeons and the boss fight, the ordnance merchants,
// hints and tips, activities, short messages, the award menu, the harem, unique skills, customer
// service, general properties, shops, the sign-in and the team dungeon.

#include "data/cache/CDTimeManager.h"
#include "protocol/rules/ScreenIds.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/MessageManager.h"
#include "data/cache/PackageManager.h"
#include "data/cache/TaskManager.h"
#include "dispatch/HandlerRows.h"
#include "framework/targets/PveTargets.h"
#include "framework/targets/PvpTargets.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/targets/SocialTargets.h"
#include "framework/targets/CountryTargets.h"
#include "framework/SceneViewer.h"
#include "framework/dialog/TipScript.h"
#include "protocol/account/CustomerService.h"
#include "protocol/account/Social.h"
#include "protocol/account/Store.h"
#include "protocol/generals/Culture.h"
#include "protocol/generals/GeneralUpdate.h"
#include "protocol/generals/Harem.h"
#include "protocol/generals/UniqueSkill.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/Activity.h"
#include "protocol/items/Hint.h"
#include "protocol/items/OrdnanceBag.h"
#include "protocol/items/OrdnanceOperation.h"
#include "protocol/items/QianDao.h"
#include "protocol/items/Quest.h"
#include "protocol/items/Synthesis.h"
#include "protocol/pve/BossFight.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pve/HeroDungeon.h"
#include "protocol/pve/MapItems.h"
#include "protocol/pve/PersonsDungeon.h"
#include "protocol/pvp/Arena.h"
#include "protocol/rules/items/OrdnanceRules.h"
#include "protocol/rules/items/NoticeRules.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace com::varn::io::handlers {

namespace {

using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::MessageManager;
using com::varn::data::cache::MessageType;
using com::varn::data::cache::general::GeneralManager;
using com::varn::data::cache::package::PackageManager;
using com::varn::data::cache::task::TaskManager;
using com::varn::manager::SceneViewer;
using com::varn::manager::dialog::TipQueue;
using ::protocol::rules::items::OrdnanceBagAnswerTarget;
using ::protocol::rules::items::OrdnanceScreen;
using ::protocol::rules::items::ordnanceBagAnswerTarget;
using ::protocol::rules::items::ordnanceScreenForContainer;
using com::varn::manager::dialog::TipScript;
namespace hints = protocol::rules::items;


// Takes the arena ranking to its screen when find returns one, then passes the cooldown on
// unconditionally. The second step stays outside the if because the timer manager is shared state:
// a closed arena screen must not stop the countdown from being refreshed.
void onRankingResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::RankingResponse>(response);
    if (auto* v = find<tg::IArenaViewScript>(screens::kArenaViewScript)) v->setResponse(s);
    CDTimeManager::instance().UpdateCDTimeResponse(s->CdTime());
}

// Goes to the task manager's shared state and looks up no screen, so the notice is accepted
// whatever the player has open.
void onQuestNotifyResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::QuestNotifyResponse>(response);
    TaskManager::instance().setNotifyResponse(s);
}

// Nothing is cached here: when the heroes screen is not found, the response has no further effect.
void onHeroRankingResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::HeroRankingResponse>(response);
    if (auto* v = find<tg::IArenaHeroesScript>(screens::kArenaHeroesScript)) v->setresponse(s);
}

// Updates the package manager's data without touching a screen, so the change does not depend on
// the bag being open.
void onItemSynthesizeMaterialResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ItemSynthesizeMaterialResponse>(response);
    PackageManager::instance().UpdateItemSynthesizeMaterial(s);
}

// The list answer and the single-general answer that follows reach the same screen through two
// setters. Both pass the screen id through the same helper before the lookup; a raw id in one of
// them could make the two answers look for different screens.
void onBossDungeonGeneralListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::BossDungeonGeneralListResponse>(response);
    if (auto* v = find<tg::IHerolLevelView>(reviewed(screens::kHeroLevel))) v->setBossDungeonListResponse(s);
}

void onBossDungeonGeneralResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::BossDungeonGeneralResponse>(response);
    if (auto* v = find<tg::IHerolLevelView>(reviewed(screens::kHeroLevel))) v->setBossDungeonResponse(s);
}

// Uses the same adjusted id as the award box handler for response 98, which also feeds this
// screen. Changing how the id is formed in one place means changing it in both.
void onDungeonGeneralResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::DungeonGeneralResponse>(response);
    if (auto* v = find<tg::IDungeonGeneral5View>(reviewed(screens::kDungeonGeneral5))) v->UpdateDungeonGeneral(s);
}

void onOrdnanceBusinessmanResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::OrdnanceBusinessmanResponse>(response);
    if (auto* v = find<tg::IWeiPaiViewScript>(screens::kWeiPaiViewScript)) v->UpdateOrdnanceBusinessmanResponse(s);
}

// Routes one bag entry by its container type. The hunting screen and the package screen exclude
// each other: an entry for the hunting container is not offered to the package screen even when
// the hunting screen is closed.
void onOrdnanceBagResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::OrdnanceBagResponse>(response);
    if (ordnanceScreenForContainer(s->ContainerType()) == OrdnanceScreen::Hunting) {
        if (auto* v = find<tg::IWeiPaiViewScript>(screens::kWeiPaiViewScript)) v->AddOrdnanceBagResponse(s);
    } else if (auto* v = find<tg::IWeiPaiPackageViewScript>(screens::kWeiPaiPackageViewScript)) {
        v->AddOrdnanceBagResponse(s);
    }
    // Stands outside the branch above on purpose of effect: whichever container the entry belongs
    // to, the exclusive ordnance screen also receives it if open. Moving it into either arm would
    // cut that screen off from the other container's entries.
    if (auto* v = find<tg::IExclusiveOrdnanceViewScript>(screens::kExclusiveOrdnanceViewScript)) v->setTempOrdnanceResponse(s);
}

// Handles a whole bag rather than one entry, and the rule function looks at the full response to
// choose among three receivers. The hunting and package cases update a screen that is already
// there, while the result case opens one. There is no default, so a value outside the three cases
// changes nothing.
void onPlayerOrdnanceBagResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerOrdnanceBagResponse>(response);
    switch (ordnanceBagAnswerTarget(*s)) {
    case OrdnanceBagAnswerTarget::Hunting:
        if (auto* v = find<tg::IWeiPaiViewScript>(screens::kWeiPaiViewScript)) v->setResponse(s);
        break;
    case OrdnanceBagAnswerTarget::HuntingResult:
        // The item screen is removed before the result list is opened, so the list does not come
        // up alongside it. The null check covers the removal alone; the opening below runs in
        // either case.
        if (auto* m = manager()) m->RemoveScene(screens::kWaiPaiItemScreen);
        if (auto* v = open<tg::IWaiPaiItemListScript>(screens::kWaiPaiItemListScript)) v->setResponse(s);
        break;
    case OrdnanceBagAnswerTarget::Bag:
        if (auto* v = find<tg::IWeiPaiPackageViewScript>(screens::kWeiPaiPackageViewScript)) v->setResponse(s);
        break;
    }
}

// Uses the same container rule as the entry handler for response 69, so a deletion reaches the
// screen that was given the entry. Keep the two in step, or an item could be added to one screen
// and deleted from the other.
void onDeletePlayerOrdnanceResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::DeletePlayerOrdnanceResponse>(response);
    if (ordnanceScreenForContainer(s->ContainerType()) == OrdnanceScreen::Hunting) {
        // The hunting screen's call spells out two extra flags, while the package screen's call
        // passes just the response. The two methods share a name but belong to different
        // interfaces, so their arguments cannot be swapped freely.
        if (auto* v = find<tg::IWeiPaiViewScript>(screens::kWeiPaiViewScript)) v->DelPlayerOrdnanceResponse(s, true, false);
    } else if (auto* v = find<tg::IWeiPaiPackageViewScript>(screens::kWeiPaiPackageViewScript)) {
        v->DelPlayerOrdnanceResponse(s);
    }
}

// The batch form of the deletion above, with the same choice of screen. The whole response is
// handed over once, leaving the screen to go through the entries itself.
void onListDeletePlayerOrdnanceResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ListDeletePlayerOrdnanceResponse>(response);
    if (ordnanceScreenForContainer(s->ContainerType()) == OrdnanceScreen::Hunting) {
        if (auto* v = find<tg::IWeiPaiViewScript>(screens::kWeiPaiViewScript)) v->setDelListResponse(s);
    } else if (auto* v = find<tg::IWeiPaiPackageViewScript>(screens::kWeiPaiPackageViewScript)) {
        v->DelListPlayerOrdnanceResponse(s);
    }
}

// Has no container check: this bag answer goes straight to the hunting screen, through a setter
// separate from the one used for an ordinary bag answer.
void onPlayerYiJianOrdnanceBagResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerYiJianOrdnanceBagResponse>(response);
    if (auto* v = find<tg::IWeiPaiViewScript>(screens::kWeiPaiViewScript)) v->setYiJianReResponse(s);
}

// 75: a floating tip for one open screen, of whatever class.
void onUIHintResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::UIHintResponse>(response);
    auto* m = manager();
    // The screen is looked up by the id in the message, not by a fixed constant. Without a manager
    // the pointer is null, which the next line treats the same as a screen that is not open.
    auto* screen = m ? m->getSceneViewer(s->UiID()) : nullptr;
    // The null test must stay ahead of the queue call at the end, which dereferences the screen.
    // The rule function can also refuse the tip for an open screen, in which case nothing is
    // queued.
    if (!screen || !hints::uiHintQueuesTip(*s)) return;
    TipScript::TipMessage tip;
    // The text and the icon are optional in the message. An absent one becomes an empty string, so
    // a tip with an icon and no text, or the reverse, is still queued.
    tip.label = s->WarningContent().value_or("");
    tip.spriteName = s->Icon().value_or("");
    tip.index = s->Index();
    TipQueue::of(*screen).appendTip(tip);
}

// 79: the boss menu; stored and opened behind the loading screen when the boss screen is closed.
void onBossFightMenuResponse(ResponseParser&, const Struct& response) {
    // Passes both the screen's setter and a cache slot, so the record has somewhere to wait until
    // the screen can take it. The synopsis handler for response 101 targets the same screen with a
    // slot of its own; sharing one slot would mix two different message types.
    if (auto* m = manager())
        m->openWithRecord(screens::kBossFight, as<msg::BossFightMenuResponse>(response),
                          &tg::IBossFightViewScript::setBossFightMenu, &GameCache::bossFightMenuResponse);
}

// Feeds two parts of the boss screen from one response: the info part gets the whole message, the
// boss part just its hit points. Each part is checked separately, so one being absent does not
// hold back the other.
void onBossFightResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::BossFightResponse>(response);
    auto* v = find<tg::IBossFightViewScript>(screens::kBossFight);
    if (!v) return;
    if (auto* info = v->bossFightInfo()) info->setResponse(s);
    if (auto* boss = v->bossViewInfo()) {
        // The number is set first because SetHp is given a flag and no value. With the calls
        // reversed, SetHp would run before the new hit points were stored.
        boss->setRealHP(s->Boss_hp());
        boss->SetHp(true);
    }
}

// This and the next three handlers pass their whole message to the open boss screen, each through
// its own setter. Unlike the menu and the synopsis, they neither open the screen nor cache
// anything, so an answer arriving while it is closed leaves no trace here.
void onListPlayerBossFightResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ListPlayerBossFightResponse>(response);
    if (auto* v = find<tg::IBossFightViewScript>(screens::kBossFight)) v->setListPlayerBossFight(s);
}

void onBossFightResultResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::BossFightResultResponse>(response);
    if (auto* v = find<tg::IBossFightViewScript>(screens::kBossFight)) v->setPlayerBossFightResult(s);
}

void onPlayerBossFightHarmResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerBossFightHarmResponse>(response);
    if (auto* v = find<tg::IBossFightViewScript>(screens::kBossFight)) v->setPlayerBossfightharm(s);
}

void onPlayerBossFightResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerBossFightResponse>(response);
    if (auto* v = find<tg::IBossFightViewScript>(screens::kBossFight)) v->setbossPlayerResponse(s);
}

// Hands over just the result field, not the message, so anything else the end notice carries does
// not reach the screen from here.
void onBossFightTheEndResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::BossFightTheEndResponse>(response);
    if (auto* v = find<tg::IBossFightViewScript>(screens::kBossFight)) v->AddBossResultTips(s->Result());
}

// A single message and a list are filed under the same message type, so both end up in the same
// category of the message manager.
void onShortMsgResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ShortMsgResponse>(response);
    MessageManager::instance().acceptMessage(MessageType::ShortMessage, s);
}

void onShortMsgListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ShortMsgListResponse>(response);
    // The typed entries are copied into a vector of base-class pointers, because a vector of
    // derived pointers does not convert to one of base pointers. The order is kept and the message
    // objects are shared, not duplicated. A response without a list still calls the manager, with
    // an empty vector.
    std::vector<std::shared_ptr<protocol::TBase>> list;
    if (const auto& items = s->ShortMsgResponseList()) list.assign(items->begin(), items->end());
    MessageManager::instance().acceptMessage(MessageType::ShortMessage, list);
}

// 93: the whole award menu; an empty list keeps the cached one.
void onAwardMenuListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::AwardMenuListResponse>(response);
    // Tests for a missing list as well as an empty one before replacing anything. A list with
    // entries replaces the cache completely: if the cache holds types 1, 2 and 3 and the list
    // brings type 2, just type 2 remains.
    if (const auto& list = s->AwardMenuList(); list && !list->empty())
        GameCache::awards.assign(list->begin(), list->end());
    // Runs even when the cached list was kept, so the button is brought up to date after either
    // outcome.
    resetAwardButton();
}

// First of four handlers for the harem screen: one entry, the list, one operation and the
// operation list. They share the adjusted screen id and differ in the setter, so the setter is
// what tells the screen which kind of answer it has.
void onHaremResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::HaremResponse>(response);
    if (auto* v = find<tg::IHouGongViewScript>(reviewed(screens::kHouGong))) v->setHarmRes(s);
}

void onHaremListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::HaremListResponse>(response);
    if (auto* v = find<tg::IHouGongViewScript>(reviewed(screens::kHouGong))) v->setResponse(s);
}

void onHaremOperateResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::HaremOperateResponse>(response);
    if (auto* v = find<tg::IHouGongViewScript>(reviewed(screens::kHouGong))) v->setOperateResponse(s);
}

void onHaremOperateListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::HaremOperateListResponse>(response);
    if (auto* v = find<tg::IHouGongViewScript>(reviewed(screens::kHouGong))) v->setOperateListResponse(s);
}

// 98: award boxes of a dungeon map; -1 backs out of the dungeon screens to the reward list.
void onAwardBoxListRensponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::AwardBoxListRensponse>(response);
    if (s->DungeonMapID() == -1) {
        // Both dungeon screens are asked to go back before the reward list opens, so the reward
        // list is opened last. Each is checked on its own, since either may be closed.
        if (auto* v = find<tg::IDungeonGeneral5View>(reviewed(screens::kDungeonGeneral5))) v->OnBack();
        if (auto* v = find<tg::INewConquerMapView>(screens::kNewConquerMap)) v->OnBack();
        // Uses open instead of find, as the reward list need not be showing yet. It gets just the
        // box list. For any other map id, such as 12, the dungeon screen receives the whole
        // response, and nothing is opened or closed.
        if (auto* v = open<tg::IRewardViewer>(screens::kReward)) v->setAwardLis(s->AwardBoxRensponseList());
    } else if (auto* v = find<tg::IDungeonGeneral5View>(reviewed(screens::kDungeonGeneral5))) {
        v->setRewardResponse(s);
    }
}

// Same route as the boss menu for response 79, with a different setter and cache slot. Because the
// slots are separate, a waiting menu and a waiting synopsis cannot overwrite each other, whichever
// arrives first.
void onBossFightSynopsisListResponse(ResponseParser&, const Struct& response) {
    if (auto* m = manager())
        m->openWithRecord(screens::kBossFight, as<msg::BossFightSynopsisListResponse>(response),
                          &tg::IBossFightViewScript::setBossFightSynopsis, &GameCache::bossFightSynopsisListResponse);
}

// The update goes into the general manager's shared data, and no screen is notified from here.
// Responses 108 and 109 do the same with their own message types, all through calls named
// UpdateGeneral.
void onUpdateGeneralAttributeListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::UpdateGeneralAttributeListResponse>(response);
    GeneralManager::instance().UpdateGeneral(*s);
}

// The mode flag selects the screen id and the interface together, because the two versions of this
// screen have unrelated view types. The choice is made by the flag, not by which screen is open:
// in check mode a missing screen ends the handler without trying the ordinary one.
void onUniqueSkillResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::UniqueSkillResponse>(response);
    if (GameCache::IsIOSChkMode) {
        if (auto* v = find<tg::IUniqueSkillGroupViewNew>(screens::reviewId(screens::kUniqueSkillGroup))) v->setPoint(s);
    } else if (auto* v = find<tg::IUniqueSkillGroupViewScript>(screens::kUniqueSkillGroup)) {
        v->setPoint(s);
    }
}

// Repeats the mode choice of the points handler above for the page data. All three unique skill
// handlers must pick the same version, or points, page and list would go to different screens.
void onUniqueSkillGroupResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::UniqueSkillGroupResponse>(response);
    if (GameCache::IsIOSChkMode) {
        if (auto* v = find<tg::IUniqueSkillGroupViewNew>(screens::reviewId(screens::kUniqueSkillGroup))) v->setPage(s);
    } else if (auto* v = find<tg::IUniqueSkillGroupViewScript>(screens::kUniqueSkillGroup)) {
        v->setPage(s);
    }
}

// Completes the set with the skill list itself, under the same mode rule. A change to the id or
// interface of either version has to be made in all three handlers.
void onUniqueSkillListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::UniqueSkillListResponse>(response);
    if (GameCache::IsIOSChkMode) {
        if (auto* v = find<tg::IUniqueSkillGroupViewNew>(screens::reviewId(screens::kUniqueSkillGroup))) v->setResponse(s);
    } else if (auto* v = find<tg::IUniqueSkillGroupViewScript>(screens::kUniqueSkillGroup)) {
        v->setResponse(s);
    }
}

void onUpdateGeneralPropertyResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::UpdateGeneralPropertyResponse>(response);
    GeneralManager::instance().UpdateGeneral(*s);
}

void onUpdateGeneralPropertyListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::UpdateGeneralPropertyListResponse>(response);
    GeneralManager::instance().UpdateGeneral(*s);
}

// 110: one entry of the award menu, replacing the first of its type.
void onAwardMenuResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::AwardMenuResponse>(response);
    // Bound by reference, so the replacement and the append below change the cached menu itself
    // and not a copy.
    auto& awards = GameCache::awards;
    // Null entries are skipped before their type is read. Just the first match counts: with cached
    // types 3, 5, 5, an update of type 5 replaces the second entry and leaves the third alone.
    auto same = std::find_if(awards.begin(), awards.end(),
                             [&](const auto& a) { return a && a->Award_type() == s->Award_type(); });
    // Replacing in place keeps the entry's position in the menu. A type not yet present, such as 7
    // in a menu of 3 and 5, is added at the end, so it also works on an empty cache.
    if (same != awards.end())
        *same = s;
    else
        awards.push_back(s);
    resetAwardButton();
}

// 111: the hint list of one screen; the dungeon screen's hints go to the reward list.
void onUIHintListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::UIHintListResponse>(response);
    // The id in the message is not used directly: the rule function translates it, taking the mode
    // flag into account. The lookups below work from this translated value.
    const std::int32_t target = hints::hintListScreen(s->UiID(), GameCache::IsIOSChkMode);
    // The reward list takes the dungeon screen's hints as its own.
    if (target == screens::kReward) s->setUiID(target);
    // Starts as null and stays so when the chosen screen is not open or there is no manager, which
    // makes the final check enough for every branch.
    SceneViewer* screen = nullptr;
    // Turns a script interface, possibly null, into its scene viewer. The generic parameter lets
    // one lambda serve several interfaces that each offer viewer().
    auto viewerOf = [](auto* v) { return v ? v->viewer() : nullptr; };
    // The named cases find a screen through its script interface and ask that for the viewer;
    // other ids are looked up in the manager directly. The reward list has no case of its own and
    // so takes the default path.
    switch (target) {
    case screens::kQianDaoViewScript:
        screen = viewerOf(find<tg::IQianDaoViewScript>(screens::kQianDaoViewScript));
        break;
    case screens::kFirstVip:
        screen = viewerOf(find<tg::IFirstVipViewScript>(screens::kFirstVip));
        break;
    // Both ids of the VIP screen share one interface, and the lookup uses target, so it finds
    // whichever of the two was asked for. As case labels, the ids must be compile-time constants
    // and must differ from each other, or the switch does not compile.
    case screens::kVip:
    case screens::reviewId(screens::kVip):
        screen = viewerOf(find<tg::IVipViewScript>(target));
        break;
    case screens::kGeneralRecruitViewScript:
        screen = viewerOf(find<tg::IGeneralRecruitViewScript>(screens::kGeneralRecruitViewScript));
        break;
    default:
        if (auto* m = manager()) screen = m->getSceneViewer(target);
    }
    // The hints are attached to the viewer, not to the script, which is why each case above ends
    // in a viewer. The id rewrite for the reward list has already happened by now, so the viewer
    // receives the changed message.
    if (screen) screen->setResponseHint(s);
}

// 112: one shop item changed, by the shop it belongs to.
void onStoreResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::StoreResponse>(response);
    switch (s->Consume_type()) {
    // The country shop is a part inside the country affairs screen, so two checks are needed: the
    // screen may be closed, or open without its store.
    case 3:
        if (auto* v = find<tg::ICountryAffairsViewer>(screens::kCountryAffairs)) {
            if (auto* store = v->countryStore()) store->setUpdateSingle(s);
        }
        break;
    case 127:
        // This type is kept in the cache and no screen is told. There is one slot, so a later
        // response of this type replaces the earlier one.
        GameCache::cacheStoreResponse = s;
        break;
    default:
        // The shop list and the item detail screen are updated independently, since either can be
        // open without the other.
        if (auto* v = find<tg::IShopView>(screens::kShopView)) v->setUpdateSingle(s);
        if (auto* v = find<tg::IShopItemInfomationView>(screens::kShopItemInfomationView)) {
            // The detail screen is refreshed when it shows the very item that changed. If it shows
            // instance 40 and the update is for 41, the shop list gets the update and the detail
            // stays as it is. The first test covers a detail screen that has no item yet.
            if (auto shown = v->Response(); shown && shown->InstanceID() == s->InstanceID()) v->setResponse(s);
        }
    }
}

// 113: a whole shop list, by its list type.
void onStoreListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::StoreListResponse>(response);
    // Selects by list type, which is numbered separately from the consume type used for single
    // items: the country shop is 9 here but 3 there. The two switches cannot share their case
    // values.
    switch (s->List_type()) {
    // Types 4 and 1 use the same interface under two different screen ids, so the id alone decides
    // which of the two shops is filled.
    case 4:
        if (auto* v = find<tg::IShopViewScript>(screens::kShop)) v->setResponse(s);
        break;
    case 1:
        if (auto* v = find<tg::IShopViewScript>(screens::kShopViewScriptMain)) v->setResponse(s);
        break;
    case 0:
        // The bag's store asks for list 0 as well as list 1: while it is open, list 0 is its own.
        if (auto* v = find<tg::IShopViewScript>(screens::kShopViewScriptMain)) v->setResponse(s);
        else if (auto* v = find<tg::IShopView>(screens::kShopView)) v->setResponse(s);
        break;
    case 9:
        if (auto* v = find<tg::ICountryAffairsViewer>(screens::kCountryAffairs)) {
            if (auto* store = v->countryStore()) store->setResponse(s);
        }
        break;
    // Any type not named above goes to the general shop screen, the same one that list 0 falls
    // back to when the bag's store is closed.
    default:
        if (auto* v = find<tg::IShopView>(screens::kShopView)) v->setResponse(s);
    }
}

// Reaches just the main shop screen that takes list 1, and asks it to delete an item; the other
// shop screens are not looked up.
void onStoreUpdateResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::StoreUpdateResponse>(response);
    if (auto* v = find<tg::IShopViewScript>(screens::kShopViewScriptMain)) v->DelShopItem(s);
}

// The team list is a part of the team dungeon screen and can be absent while the screen is open,
// hence the second check. The player list handler below follows the same path with the setter for
// several players.
void onPersonsDungeonPlayersResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PersonsDungeonPlayersResponse>(response);
    if (auto* v = find<tg::IPeopleVierScript>(screens::kPeopleVierScript)) {
        if (auto* p = v->teamList()) p->setPlayerResponse(s);
    }
}

void onPersonsDungeonPlayersListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PersonsDungeonPlayersListResponse>(response);
    if (auto* v = find<tg::IPeopleVierScript>(screens::kPeopleVierScript)) {
        if (auto* p = v->teamList()) p->setplayerListResponse(s);
    }
}

// Goes to the team dungeon screen itself, not to its team list, so it works even when that part is
// absent. The dungeon update and deletion that follow do the same.
void onPersonsDungeonUpdateNumberResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PersonsDungeonUpdateNumberResponse>(response);
    if (auto* v = find<tg::IPeopleVierScript>(screens::kPeopleVierScript)) v->setDungeonUpdateNumberResponse(s);
}

void onPersonsDungeonResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PersonsDungeonResponse>(response);
    if (auto* v = find<tg::IPeopleVierScript>(screens::kPeopleVierScript)) v->UpdatePersonsDungeonResponse(s);
}

// Passes just the dungeon's instance id, which is what the screen gets to identify the entry to
// remove.
void onPersonsDungeonDeleteResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PersonsDungeonDeleteResponse>(response);
    if (auto* v = find<tg::IPeopleVierScript>(screens::kPeopleVierScript))
        v->DelPersonsDungeonResponse(s->Dungeon_instance_id());
}

}  // namespace

// Ties each response number to its handler; the functions above are in an unnamed namespace, so
// this is how they become reachable from outside. Numbers 76, 77, 85 to 87, 91, 99 and 103 get no
// row here. A handler must be set under the number of the message type it casts to, since the cast
// trusts the row.
void addRowsFrom61To120(HandlerTable& table) {
    table.set(61, onRankingResponse);
    table.set(62, onQuestNotifyResponse);
    table.set(63, onHeroRankingResponse);
    table.set(64, onItemSynthesizeMaterialResponse);
    table.set(65, onBossDungeonGeneralListResponse);
    table.set(66, onBossDungeonGeneralResponse);
    table.set(67, onDungeonGeneralResponse);
    table.set(68, onOrdnanceBusinessmanResponse);
    table.set(69, onOrdnanceBagResponse);
    table.set(70, onPlayerOrdnanceBagResponse);
    table.set(71, onDeletePlayerOrdnanceResponse);
    // Rows built with toScreen name a message type, a view interface and a screen id in place of a
    // handwritten handler. They suit answers with one fixed screen and no extra step. This one
    // targets a different screen id and interface from the hunting screen, despite the nearly
    // identical names.
    table.set(72, toScreen<msg::ListExchangeOrdnanceResponse, tg::IWeiPaiViewScript1, screens::kWeiPaiViewScript1>);
    table.set(73, onListDeletePlayerOrdnanceResponse);
    table.set(74, onPlayerYiJianOrdnanceBagResponse);
    table.set(75, onUIHintResponse);
    table.set(78, toScreen<msg::ListActivityResponse, tg::IActiveteListViewScript, screens::kActiveteList>);
    table.set(79, onBossFightMenuResponse);
    table.set(80, onBossFightResponse);
    table.set(81, onListPlayerBossFightResponse);
    table.set(82, onBossFightResultResponse);
    table.set(83, onPlayerBossFightHarmResponse);
    table.set(84, onPlayerBossFightResponse);
    table.set(88, onBossFightTheEndResponse);
    table.set(89, onShortMsgResponse);
    table.set(90, onShortMsgListResponse);
    table.set(92, toScreen<msg::MapItemsListResponse, tg::IMaterialCollectionView, screens::kMaterialCollection>);
    table.set(93, onAwardMenuListResponse);
    table.set(94, onHaremResponse);
    table.set(95, onHaremListResponse);
    table.set(96, onHaremOperateResponse);
    table.set(97, onHaremOperateListResponse);
    table.set(98, onAwardBoxListRensponse);
    table.set(100, toScreen<msg::CureWaterResponse, tg::ICureWaterViewScript, screens::kCureWaterViewScript>);
    table.set(101, onBossFightSynopsisListResponse);
    table.set(102, onUpdateGeneralAttributeListResponse);
    table.set(104, onUniqueSkillResponse);
    table.set(105, onUniqueSkillGroupResponse);
    table.set(106, onUniqueSkillListResponse);
    table.set(107, toScreen<msg::ServiceProblemListResponse, tg::ICustomerServiceViewScript,
                            screens::kCustomerServiceViewScript>);
    table.set(108, onUpdateGeneralPropertyResponse);
    table.set(109, onUpdateGeneralPropertyListResponse);
    table.set(110, onAwardMenuResponse);
    table.set(111, onUIHintListResponse);
    table.set(112, onStoreResponse);
    table.set(113, onStoreListResponse);
    table.set(114, onStoreUpdateResponse);
    // The sign-in answer needs no choice of screen, so it uses the template. Hints for the same
    // screen arrive separately, through the first case of the hint list handler at 111.
    table.set(115, toScreen<msg::QianDaoResponse, tg::IQianDaoViewScript, screens::kQianDaoViewScript>);
    table.set(116, onPersonsDungeonPlayersResponse);
    table.set(117, onPersonsDungeonPlayersListResponse);
    table.set(118, onPersonsDungeonUpdateNumberResponse);
    table.set(119, onPersonsDungeonResponse);
    table.set(120, onPersonsDungeonDeleteResponse);
}

}  // namespace com::varn::io::handlers
