/*
 * Turns one profile answer into a player block, a set of general cards and a tab for the selected
 * general. setUserID or setUserIDLong sends the query, and setResponse stores the answer, hands it
 * to the block and builds the cards. A chosen card comes back as OnActivateGeneral, which sets
 * m_current, the entry the tabs read. A tab whose part is still null sends a follow-up query, and
 * UpdatePlayerGeneral writes ordnance, equipment and star stone from its answer into the stored
 * profile, so a merged part is not asked for again.
 */
#include "generals/PlayerViewer.h"

#include <algorithm>

#include "battle/actors/AIOrder.h"
#include "battle/actors/ScreenFigure.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "generals/GeneralDetail.h"
#include "game/GeneralListItemViewScript.h"
#include "generals/PlayerGenerals.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "protocol/account/PlayerInspection.h"
#include "protocol/account/Social.h"
#include "protocol/battle/MotionSkill.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/account/InspectionRules.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setActive;

using com::varn::manager::setPlayerText;

namespace cache = com::varn::data::cache;
namespace screen_figure = com::oru::ai::screen_figure;
namespace rules = ::protocol::rules::account;
using com::oru::data::ComponentPrefabManager;
using com::varn::manager::Utils;

// Type 0 asks for the profile itself; sendTab passes the tab numbers 1 to 4 in the same role.
// kFollowRequest belongs to the friends request, which has a numbering of its own.
constexpr std::uint8_t kProfileQuery = 0;
constexpr std::uint8_t kFollowRequest = 1;

// The presence flag, not the field's value, decides whether there is a 64-bit id; a request
// without one goes out with -1.
void send(const std::shared_ptr<messages::QueryPlayerDetailRequest>& r) {
    com::varn::io::RequestFactory::SendQueryPlayerDetailRequest(
        r->Type(), r->User_id(), r->GeneralId(), r->__isset.user_id_long ? r->User_id_long() : -1);
}

}  // namespace

// ---- the player block ----

void PlayerDetailInfo::start() {
    cache::FriendManager::instance().regist(this, false);
    // Lets onDestroy take off only a registration that was really made; an object destroyed before
    // its start has none.
    m_registered = true;
}

void PlayerDetailInfo::onEnable() {
    // Before the first load there is no figure and nothing happens; a figure already loaded goes
    // back to its idle state on each enable.
    if (com::oru::ai::AIOrder* shown = order()) shown->Active(com::oru::message::BehaviorState::Idle_InCity);
}

void PlayerDetailInfo::onDestroy() {
    if (m_registered) cache::FriendManager::instance().unregist(this);
    m_registered = false;
}

// A null answer is stored too, which makes a figure load still under way drop its result, but the
// labels keep their texts.
void PlayerDetailInfo::setResponse(ProfilePtr value) {
    response = std::move(value);
    if (!response) return;
    if (manager::targets::IPlayerViewer::isHideGuanZhu && buttonGuanzhu) buttonGuanzhu->setActive(false);
    setPlayerText(labelPlayerName, response->Name().value_or(""));
    setPlayerText(labelPlayerOfficer, response->Guanzhi().value_or(""));
    setPlayerText(labelPlayerLevel, platform::lang::formatComposite(com::oru::data::ConstDict::Instance().Get(kLevelTextId),
                                                              {std::to_string(response->Level())}));
    setPlayerText(labelPlayerRank, std::to_string(response->Ranking()));
    setPlayerText(labelPlayerZhanLi, std::to_string(response->Fighting()));
    setPlayerText(labelPlayerFenSi, std::to_string(response->Friend_size()));
    if (const std::string country = rules::countryLine(*response); !country.empty()) setPlayerText(mConuntryLbl, country);
    // Whether the player is followed is looked up in the local friend cache, not read from the
    // answer.
    m_isGuanZhu = cache::FriendManager::instance().GetFriendByUserId(response->User_id()) != nullptr;
    if (m_isGuanZhu) showFollowed();
    if (isOrder)
        showFigure();
    else if (spritePlayerIcon)
        Utils::ChangeGeneralSpriteIcon(*spritePlayerIcon, std::to_string(response->Icon()));
    // The flag is static, so it is cleared once used and counts for one profile. A null answer
    // returns above and leaves it set for the next one.
    manager::targets::IPlayerViewer::isHideGuanZhu = false;
}

// The handle knows only that it holds a component, so the cast is right only while nothing but a
// figure is stored in m_order.
com::oru::ai::AIOrder* PlayerDetailInfo::order() const { return static_cast<com::oru::ai::AIOrder*>(m_order.get()); }

// Keeps a figure that already stands for this icon and only sets it idle; otherwise it removes the
// old one and loads a new one.
void PlayerDetailInfo::showFigure() {
    const std::int32_t icon = response->Icon();
    if (com::oru::ai::AIOrder* shown = order(); shown && !screen_figure::standsFor(*shown, icon)) {
        shown->node().setActive(false);
        shown->node().destroyNow();
        // The handle must be empty before the load starts, since OnLoadRole refuses a figure while
        // a different one is still known.
        m_order = {};
    }
    if (com::oru::ai::AIOrder* shown = order()) {
        shown->Active(com::oru::message::BehaviorState::Idle_InCity);
        return;
    }
    // The load can end after the block is gone, so the callback looks the block up through a
    // reference instead of using this.
    const platform::ComponentRef<PlayerDetailInfo> self(this);
    m_order = screen_figure::load(rules::figureRoleImage(*response), roleRoot.get(), rules::figureTextureVariant(*response),
                                  [self](com::oru::ai::AIOrder* loaded) {
                                      if (PlayerDetailInfo* info = self.get()) info->OnLoadRole(loaded);
                                  });
}

// Drops an empty result, a result that comes when no profile is set, and a second figure while
// another one stands.
void PlayerDetailInfo::OnLoadRole(com::oru::ai::AIOrder* loaded) {
    // A load may finish before it returns: the figure is known from here on.
    if (!loaded || !response || (order() && order() != loaded)) return;
    m_order = platform::ComponentHandle(loaded);
    screen_figure::idleInCity(*loaded, response->Icon());
    // A profile without a list stays nullopt, which wear can tell apart from a list that is
    // present but empty.
    std::optional<std::vector<std::int32_t>> buffers;
    if (const auto& list = response->Equipment_buff()) buffers = *list;
    screen_figure::wear(*loaded, buffers, kFigureRenderQueue, false);
}

void PlayerDetailInfo::showFollowed() {
    if (buttonGuanzhu)
        if (auto* click = buttonGuanzhu->getComponent<com::varn::manager::UIButtonEventScript>()) click->setState(false);
    setPlayerText(labelGuanZhu, com::oru::data::ConstDict::Instance().Get(kFollowedTextId));
}

// Only sends the request. The button changes when UpdateFriend hears from the friend cache that
// the row was added.
void PlayerDetailInfo::Arrangement() {
    if (m_isGuanZhu || !response) return;
    com::varn::io::RequestFactory::SendFriendsRequest(kFollowRequest, response->User_id(), response->Name().value_or(""),
                                                      std::string());
}

// The cache reports changes for other players too, so the user id must match the profile shown.
void PlayerDetailInfo::UpdateFriend(const cache::FriendPtr& friendRow, cache::friend_::UpdateType type) {
    if (type != cache::friend_::UpdateType::Add || !friendRow || !response || friendRow->User_id() != response->User_id())
        return;
    m_isGuanZhu = true;
    showFollowed();
}

// ---- the profile screen ----

void PlayerViewer::setUserID(std::int32_t id) { send(rules::makeQueryPlayerDetailRequest(kProfileQuery, id, 0, -1)); }

// Each query fills one id and blanks the other: here the 32-bit id is 0, while setUserID sends -1
// as the 64-bit one.
void PlayerViewer::setUserIDLong(std::int64_t id) { send(rules::makeQueryPlayerDetailRequest(kProfileQuery, 0, 0, id)); }

void PlayerViewer::setResponse(ProfilePtr value) {
    if (!value) return;
    response = std::move(value);
    if (PlayerDetailInfo* info = PlayerInfo.get()) info->setResponse(response);
    // Cards go only into an empty grid, so a repeated answer adds no second set. response must be
    // stored by now because buildCards reads it unchecked.
    if (grid && grid->node().childCount() == 0) buildCards();
}

void PlayerViewer::buildCards() {
    auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kCardTemplate);
    if (!tmpl || !response->GeneralList()) return;
    GeneralListItemViewScript* first = nullptr;
    for (const auto& entry : *response->GeneralList()) {
        if (!entry) continue;
        platform::Node* obj = Utils::getInst(tmpl, &grid->node());
        auto* card = obj ? obj->getComponentInChildren<GeneralListItemViewScript>(true) : nullptr;
        // An instance without a card widget is removed again so that it takes up no cell in the
        // grid.
        if (!card) {
            if (obj) obj->destroy();
            continue;
        }
        card->setSkipDragSelf(true);
        card->setEventReceiver(&node());
        // The name must equal the one registered in TK_MESSAGES, as the card finds the handler by
        // this text.
        card->setFunctionName("OnActivateGeneral");
        card->setResponse(entry->General());
        if (auto* box = card->checkBox()) {
            box->eventReceiver = platform::NodeRef(&card->node());
            // The common root makes the cards one radio group: checking one clears the others.
            box->radioButtonRoot = platform::NodeRef(&node());
        }
        if (!first) first = card;
    }
    grid->reposition();
    // Checked last, when all cards exist and belong to the group.
    if (first)
        if (auto* box = first->checkBox()) box->Set(true, true);
}

// The card hands over a bare general, but ordnance and comparison data hang on the profile entry,
// so the entry is looked up by id.
void PlayerViewer::OnActivateGeneral(GeneralPtr general) {
    if (!response || !general) return;
    if (response->GeneralList())
        for (const auto& entry : *response->GeneralList())
            if (entry && entry->GeneralId() == general->General_id()) m_current = entry;
    switch (m_type) {
        case kStarTab:
            if (GeneralJunPai* w = tabWidget(generalJunPai, kStarTemplate)) {
                w->setResponse(general);
                // Null means not fetched yet: the first choice of a general sends a query of type
                // 3, and after the merge a second choice sends none.
                if (!general->GeneralStar()) sendTab(kStarTab);
            }
            break;
        case kOrdnanceTab:
            if (GeneralGuaXiang* w = tabWidget(generalGuaXiang, kOrdnanceTemplate)) {
                w->setResponse(m_current);
                if (m_current && !m_current->PlayerOrdnanceBag()) sendTab(kOrdnanceTab);
            }
            break;
        case kEquipmentTab:
            if (GeneralDetail* w = generalDetail.get(); w && m_current) {
                w->setResponse(m_current->General());
                if (m_current->General() && !m_current->General()->EquipmentOnBody()) sendTab(kEquipmentTab);
            }
            break;
        // The comparison has no case here; OnSwitch moves the card list out of view while it is
        // open.
        default:
            break;
    }
}

// Creates a tab on first use beside generalDetail and remembers it in widget. The result is null
// if generalDetail is missing, the template does not load or it holds no T, so callers must check.
// A failure is not remembered, and the next call tries again.
template <class T>
T* PlayerViewer::tabWidget(platform::ComponentRef<T>& widget, int templateId) {
    if (!widget && generalDetail) {
        auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(templateId);
        platform::Node* obj = tmpl ? Utils::getInst(tmpl, generalDetail->node().parent()) : nullptr;
        widget = obj ? obj->getComponentInChildren<T>(true) : nullptr;
        if (!widget) {
            platform::Log::warning("player profile: tab template " + std::to_string(templateId) + " holds no tab widget");
            if (obj) obj->destroy();
        }
    }
    return widget.get();
}

void PlayerViewer::sendTab(std::uint8_t type) {
    if (!response) return;
    // Without a selected general the id is 0, which can happen when the comparison is opened
    // before a card was chosen.
    const std::int32_t general = m_current ? m_current->GeneralId() : 0;
    send(rules::makeProfileFollowUp(*response, type, general));
}

// Reads the references directly instead of through tabWidget, so that hiding does not create tabs
// nobody has opened.
void PlayerViewer::hideTabs() {
    setActive(generalDetail.get(), false);
    setActive(generalGuaXiang.get(), false);
    setActive(generalJunPai.get(), false);
    setActive(generalDuiBi.get(), false);
}

void PlayerViewer::OnSwitch(int index) {
    m_type = index;
    if (mGeneralList) mGeneralList->setActive(true);
    // Any index other than 1, 2 or 3 counts as the comparison, in step with the default case
    // below.
    const bool compare = index != kEquipmentTab && index != kOrdnanceTab && index != kStarTab;
    // The list stays active and is only moved: x = 4000 puts it aside for the comparison, 0 brings
    // it back.
    if (mGeneralList) mGeneralList->setLocalPosition({compare ? kHiddenListX : 0, 0, 0});
    setActive(PlayerInfo.get(), !compare);
    hideTabs();
    const GeneralPtr general = m_current ? m_current->General() : nullptr;
    switch (index) {
        case kEquipmentTab:
            if (GeneralDetail* w = generalDetail.get()) {
                setActive(w, true);
                w->setResponse(general);
                // The equipment tab asks for what it shows: the worn equipment.
                if (general && !general->EquipmentOnBody()) sendTab(kEquipmentTab);
            }
            break;
        case kStarTab:
            if (GeneralJunPai* w = tabWidget(generalJunPai, kStarTemplate)) {
                setActive(w, true);
                w->setResponse(general);
                // Unlike the equipment case, this asks also when the entry has no general yet.
                if (m_current && !(w->Response() && w->Response()->GeneralStar())) sendTab(kStarTab);
            }
            break;
        case kOrdnanceTab:
            if (GeneralGuaXiang* w = tabWidget(generalGuaXiang, kOrdnanceTemplate)) {
                setActive(w, true);
                w->setResponse(m_current);
                if (m_current && !m_current->PlayerOrdnanceBag()) sendTab(kOrdnanceTab);
            }
            break;
        default: {
            GeneralDuiBi* w = tabWidget(generalDuiBi, kCompareTemplate);
            if (!w) break;
            if (response) {
                w->TargetPlayerId = response->User_id();
                w->TargetPlayerIdLong = response->User_id_long();
            }
            setActive(w, true);
            w->setCompareResponse(m_current ? m_current->PlayerCompareResponse() : nullptr);
            if (!w->CompareResponse()) sendTab(kCompareTab);
            break;
        }
    }
}

// An answer may carry just some parts, so only those present are copied: a star stone answer
// leaves the entry's ordnance and equipment as they were.
void PlayerViewer::UpdatePlayerGeneral(EntryPtr value) {
    if (!value) return;
    if (response && rules::answerMatchesProfile(*value, *response) && response->GeneralList()) {
        for (const auto& entry : *response->GeneralList()) {
            if (!entry || entry->GeneralId() != value->GeneralId()) continue;
            if (value->PlayerOrdnanceBag()) entry->setPlayerOrdnanceBag(value->PlayerOrdnanceBag());
            if (value->EquipmentOnBody() && entry->General()) entry->General()->setEquipmentOnBody(value->EquipmentOnBody());
            // The star stone answer carries the general with his stone; without taking it the
            // tab would ask again and never show the stone.
            if (value->General() && value->General()->GeneralStar() && entry->General())
                entry->General()->setGeneralStar(value->General()->GeneralStar());
            // m_current points at an entry of this same list, so comparing pointers is enough. An
            // answer for another general is stored, but the open tab is not redrawn with it.
            if (entry == m_current) {
                if (m_type == kStarTab && generalJunPai) generalJunPai->setResponse(entry->General());
                if (m_type == kOrdnanceTab && generalGuaXiang) generalGuaXiang->setResponse(entry);
                if (m_type == kEquipmentTab && generalDetail) generalDetail->setResponse(entry->General());
            }
            break;
        }
    }
    if (m_type == kCompareTab && generalDuiBi) {
        // The comparison goes straight to its widget and is not merged; OnSwitch starts again from
        // what the entry itself carries.
        generalDuiBi->setCompareResponse(value->PlayerCompareResponse());
        generalDuiBi->setCompareResponse2(value->PlayerCompare2Response());
    }
}

// Steps back through the comparison first: from page 2, three calls lead to page 1, to page 0 and
// then out of the screen. The activeSelf test keeps a comparison hidden behind another tab from
// catching the call.
void PlayerViewer::OnBack() {
    if (GeneralDuiBi* w = generalDuiBi.get(); w && w->node().activeSelf()) {
        const int page = w->pageShown();
        if (page == 2) {
            w->showPage(1);
            return;
        }
        if (page == 1) {
            w->showPage(0);
            return;
        }
    }
    SceneViewer::OnBack();
}

// The id is static and would otherwise outlive the screen.
void PlayerViewer::_OnDestroy() { cache::GameCache::upgradeGeneralId = 0; }

}  // namespace com::varn::generals
