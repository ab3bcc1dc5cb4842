/*
 * Runs the plunder map. An answer enters through the view's setResponse, and Init spreads it:
 * entries go to the points by map id, the player goes to the enemy card. OnNext closes the clouds,
 * and after a delay OnNext2 restarts the countdown, asks for another target and schedules a
 * redraw; that redraw or a late answer then opens the clouds again. When the view returns to the
 * foreground and GameCache names a planted banner, a prefab animation flies the banner to its
 * point and reports back by message. The flags isUpdate and isColse keep one answer from being
 * drawn twice and one cloud change from being started twice.
 */
#include "pvp/plunder/PlunderMap.h"

#include <algorithm>

#include "battle/actors/AIOrder.h"
#include "battle/actors/ScreenFigure.h"
#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/RuleManager.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/FunctionNotify.h"
#include "net/RequestFactory.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/lang/Text.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/pvp/Plunder.h"
#include "protocol/pvp/WorldCollect.h"
#include "protocol/rules/pvp/PlunderRules.h"
#include "pvp/plunder/PlunderEntrance.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::pvp::plunder {

namespace {

using com::varn::manager::setActive;

using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::manager::Param;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
namespace screen_figure = com::oru::ai::screen_figure;

constexpr int kLevelTextId = 10005;
constexpr int kBannerPlantedTextId = 10364;
constexpr int kPlunderMapAttackOverTextId = 10365;
// These two go out as the first argument of SendNewPlunderRequest: 2 with map id 0 to move to
// another target, 6 with the id of the point that was chosen.
constexpr std::uint8_t kPlunderMapFindTarget = 2;
constexpr std::uint8_t kShowPoint = 6;
// The wait between the clouds starting to close and the request for the next target.
constexpr float kCloudSeconds = 1.0f;
constexpr platform::Vec3 kCountdownScale{30, 30, 1};
// Written as UTF-8 bytes. It is three bytes long, so bannerText skips its measured length and not
// a single char.
constexpr const char* kBullet = "\xE2\x80\xA2";
constexpr int kPlunderMapFigureRenderQueue = 3000;

using com::oru::data::constText;

std::string playerText(Property p) {
    return com::varn::data::cache::PropertyAsText(PlayerManager::instance().GetProperty(p));
}

}  // namespace

// ---- PlunderMapItem ----

void PlunderMapItem::awake() {
    // The map id is set up on the button as its key event and must equal the MapID of the answer's
    // entries, or fillPoints will not find this point. It is read before the guide hook below,
    // whose function id is built from it.
    if (auto* button = node().getComponent<com::varn::manager::UIButtonEventScript>()) m_mapId = button->keyEvent;
    if (auto* hook = node().getComponent<com::varn::manager::guide::FunctionNotify>())
        hook->setFunctionId(m_mapId + kFunctionIdBase);
}

// The plate is the label's parent, so hiding it hides whatever else hangs under that node. Null
// when the point has no name label.
platform::Node* PlunderMapItem::namePlate() const {
    auto* name = labelName.get();
    return name ? name->node().parent() : nullptr;
}

// Found the same way as the name plate. Its local position and scale are also where the flying
// banner lands.
platform::Node* PlunderMapItem::bannerGroup() const {
    auto* icon = spriteBannerIcon.get();
    return icon ? icon->node().parent() : nullptr;
}

// Init returns at once on a null answer, so the point then keeps its present look.
void PlunderMapItem::setResponse(std::shared_ptr<messages::WorldCollectResponse> value) {
    response = std::move(value);
    Init();
}

// Needs a non-null response, which Init has checked. A point shows one resource even if the entry
// holds several.
void PlunderMapItem::translateResource() {
    const auto& r = *response;
    namespace res = protocol::rules::pvp::resource;
    // The order of this list is the priority: the first amount of at least 1 wins. With Money 0,
    // Food 500 and Forces 20 the point becomes food with the value 500, and the forces are not
    // looked at.
    const std::pair<std::int32_t, std::uint8_t> order[] = {
        {r.Money(), res::kMoney},         {r.Food(), res::kFood},           {r.Forces(), res::kForces},
        {r.Exploit(), res::kExploit},     {r.Technique(), res::kTechnique}, {r.Prestige(), res::kPrestige},
        {r.General_soul(), res::kGeneralSoul}};
    for (const auto& [amount, type] : order)
        if (amount >= 1) {
            m_resourceType = type;
            m_resourceValue = amount;
            return;
        }
    // Type 0 stands for nothing to win: Init hides the icon and OnSelection ignores the tap. The
    // value is not reset here, so test the type before using it.
    m_resourceType = 0;
}

void PlunderMapItem::Init() {
    if (!response) return;
    // Points below the smallest plunder map id only lose their name plate; resource and banner are
    // left untouched.
    if (m_mapId < com::varn::data::rule::RuleManager::instance().minPlunderMapId) {
        setActive(namePlate(), false);
        return;
    }
    translateResource();
    auto* flag = spriteCollectionFlag.get();
    // User id 0 leads to the resource look. Any other id leads to the banner look further down,
    // and the two must not show at the same time, so each branch switches off the other's nodes.
    if (response->User_id() == 0) {
        if (m_resourceType != 0) {
            if (flag) {
                flag->setSpriteName(resourceIcon(m_resourceType));
                if (platform::Node* holder = flag->node().parent())
                    holder->setLocalScale(response->Output_type() != 0 ? platform::Vec3{1, 1, 1} : vS_min);
                // Comes after the name change, since icons may differ in size.
                flag->makePixelPerfect();
                flag->node().setLocalPosition({0, 0, -0.03f});
                flag->node().setActive(true);
            }
            setActive(namePlate(), true);
        } else {
            if (flag) flag->node().setActive(false);
            setActive(namePlate(), false);
        }
        setActive(bannerGroup(), false);
        return;
    }
    // Only the drawing of the resource is hidden here. translateResource has already stored the
    // type, so a point with a banner can still be selected.
    setActive(namePlate(), false);
    if (flag) flag->node().setActive(false);
    if (auto* icon = spriteBannerIcon.get()) icon->setSpriteName(std::to_string(response->Banner_icon()));
    setPlayerText(labelBannerName.get(), response->Banner_name().value_or(""));
    setActive(bannerGroup(), true);
}

// Init calls this on every point of the group before it fills in a later answer. That answer may
// have no entry for some point, which would otherwise go on showing the previous player's icon or
// banner.
void PlunderMapItem::ClearMapResourse() {
    setActive(bannerGroup(), false);
    if (auto* flag = spriteCollectionFlag.get()) flag->node().setActive(false);
    setActive(namePlate(), true);
}

// Changes only the nodes and leaves the stored response alone; used once the player's own banner
// has landed. Icon comes before name here, while PlunderBanAnimation::SetBannerInfo takes the name
// first.
void PlunderMapItem::SetBannerInfo(const std::string& bannerIcon, const std::string& bannerName) {
    if (auto* icon = spriteBannerIcon.get()) icon->setSpriteName(bannerIcon);
    setPlayerText(labelBannerName.get(), bannerName);
    setActive(bannerGroup(), true);
    if (auto* flag = spriteCollectionFlag.get()) flag->node().setActive(false);
    setActive(namePlate(), false);
}

void PlunderMapItem::OnSelection() {
    if (m_resourceType == 0) return;
    if (auto* view = ParentView.get()) view->OnSelectionMapItem(m_mapId);
}

// ---- PlunderMapInfomation ----

void PlunderMapInfomation::start() {
    // A point reaches the view through this reference when it is tapped. Until it is set,
    // OnSelection finds no view and does nothing.
    for (const auto& item : mapItems)
        if (auto* point = item.get()) point->ParentView = ParentView;
}

PlunderMapItem* PlunderMapInfomation::pointOf(std::int32_t mapId) const {
    // Map ids count from 1 and the list from 0, so id 1 is mapItems[0]. With 9 points, ids 0 and
    // 10 both give null. This relies on the list standing in map id order, unlike fillPoints,
    // which compares ids.
    if (mapId < 1 || static_cast<std::size_t>(mapId) > mapItems.size()) return nullptr;
    return mapItems[static_cast<std::size_t>(mapId - 1)].get();
}

// ---- PlunderPlayerInfomation ----

std::string PlunderPlayerInfomation::bannerText(const std::string& name) {
    // The banner shows the one character after the first bullet in the name. A name without a
    // bullet comes back whole, and a bullet at the very end gives an empty text.
    const std::size_t at = name.find(kBullet);
    if (at == std::string::npos) return name;
    const std::size_t from = at + std::char_traits<char>::length(kBullet);
    if (from >= name.size()) return {};
    // One character: a UTF-8 lead byte and its continuation bytes.
    std::size_t end = from + 1;
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
    // For "Tom", a bullet and a three-byte character, the bullet starts at 3, from is 6 and end
    // stops at 9, so exactly those three bytes are returned. Cutting after one byte would leave
    // broken UTF-8.
    return name.substr(from, end - from);
}

com::oru::ai::AIOrder* PlunderPlayerInfomation::order() const {
    // The cast holds because m_order is only filled from screen_figure::load; storing another kind
    // of component there would break it.
    return static_cast<com::oru::ai::AIOrder*>(m_order.get());
}

// A null answer leaves the card as it is. The response is stored first because showFigure and its
// callback read it from the member.
void PlunderPlayerInfomation::setResponse(std::shared_ptr<messages::NewPlunderPlayerResponse> value) {
    if (!value) return;
    response = std::move(value);
    const auto& r = *response;
    std::string name = r.Name().value_or("");
    // Done before the name is used, so the name label and the banner text agree. Bytes of
    // multi-byte UTF-8 characters are all 0x80 or above and cannot be mistaken for a question
    // mark.
    std::replace(name.begin(), name.end(), '?', '.');
    setPlayerText(labelName.get(), name);
    setPlayerText(labelForce.get(), std::to_string(r.Fighting()));
    setPlayerText(labelLevel.get(), constFormat(kLevelTextId, {std::to_string(r.Level())}));
    // Icon 0 means no banner. Sprite and label are hidden then, and no sprite is looked up under
    // the name "0".
    const bool hasBanner = r.Banner_icon() != 0;
    if (auto* sprite = spriteBanner.get()) {
        sprite->node().setActive(hasBanner);
        if (hasBanner) sprite->setSpriteName(std::to_string(r.Banner_icon()));
    }
    if (auto* label = labelBannerName.get()) {
        label->node().setActive(hasBanner);
        if (hasBanner) setPlayerText(label, bannerText(name));
    }
    // Cards without a figure show the flat general icon and stop here, so nothing is loaded for
    // them.
    if (!isOrder) {
        if (auto* icon = spriteIcon.get()) Utils::ChangeGeneralSpriteIcon(*icon, std::to_string(r.Image()));
        return;
    }
    showFigure();
}

void PlunderPlayerInfomation::showFigure() {
    // A figure that stands for another user is removed at once and the reference cleared, so that
    // the test below sees an empty place and loads a new one. A figure of the same user is kept as
    // it is, without being dressed again.
    if (auto* shown = order(); shown && !screen_figure::standsFor(*shown, response->User_id())) {
        shown->node().setActive(false);
        shown->node().destroyNow();
        m_order = {};
    }
    if (order()) return;
    // The callback holds this reference instead of a bare this, because the card may be gone by
    // the time the figure is loaded; get() then gives null and the callback ends.
    const platform::ComponentRef<PlunderPlayerInfomation> self(this);
    // Keeps the texture number within 1 to 8: 0 becomes 1 and 12 becomes 8.
    const std::uint8_t texture = static_cast<std::uint8_t>(std::clamp<int>(response->Chartlet_index(), 1, 8));
    m_order = screen_figure::load(response->Image(), roleRoot.get(), texture, [self](com::oru::ai::AIOrder* loaded) {
        PlunderPlayerInfomation* card = self.get();
        if (!card || !loaded || !card->response) return;
        screen_figure::idleInCity(*loaded, card->response->User_id());
        // Stays unset when the answer has no buff list, which is not the same as passing an empty
        // list.
        std::optional<std::vector<std::int32_t>> buffs;
        if (card->response->Equipment_buff()) buffs = *card->response->Equipment_buff();
        screen_figure::wear(*loaded, buffs, kPlunderMapFigureRenderQueue, false);
    });
}

// ---- PlunderBanAnimation ----

void PlunderBanAnimation::SetBannerInfo(const std::string& name, const std::string& bannerName, platform::Node* targetMap,
                                        platform::Node* targetBanner, platform::Node* mParnt) {
    MParnt = mParnt;
    setPlayerText(labelBannerName.get(), name);
    if (auto* sprite = spriteBanner.get()) sprite->setSpriteName(bannerName);
    // The three delays all count from this call, not from one another. The man gives way at the
    // moment the banner appears.
    invoke("man", startManTime, [this] { setActive(objMan.get(), true); });
    invoke("light", startLigntTime, [this] { setActive(objLight.get(), true); });
    invoke("banner", startBannerTime, [this] {
        setActive(objBanner.get(), true);
        setActive(objMan.get(), false);
    });
    platform::Node* flying = objBanner.get();
    // Without one of these nodes the timed steps above still run, but no flight starts.
    if (!flying || !targetMap || !targetBanner) return;
    // The banner moves under the point before the tweens are made, because their end values are
    // local ones read from the banner group and would mean another place under the old parent.
    flying->setParent(targetMap, true);
    auto& move = platform::tween::beginTween<platform::tween::TweenPosition>(*flying, bannerMoveDurationTime,
                                                                           targetBanner->localPosition());
    move.delay = bannerMoveDelayTime;
    // Only the move reports its end. The growth below has the same delay and duration, so it
    // finishes together with it and the message is sent once.
    move.eventReceiver = &node();
    move.callWhenFinished = "EndBannerAnimation";
    auto& grow = platform::tween::beginTween<platform::tween::TweenScale>(*flying, bannerMoveDurationTime,
                                                                        targetBanner->localScale());
    grow.delay = bannerMoveDelayTime;
}

// The view is told first, so the point already shows its lasting banner when the flying one
// vanishes. The flying banner needs its own destroy because it was moved under the point and no
// longer goes away with this node.
void PlunderBanAnimation::EndBannerAnimation() {
    if (platform::Node* parent = MParnt.get()) platform::sendMessage(*parent, "EndBannerAnimation");
    if (platform::Node* flying = objBanner.get()) {
        flying->setActive(false);
        flying->destroy();
    }
    node().setActive(false);
    node().destroy();
}

// ---- PlunderMapView ----

std::int64_t PlunderMapView::nowMs() const {
    // Turns seconds into milliseconds, the unit of currentTime and maxTime: 12.5 seconds become
    // 12500.
    return static_cast<std::int64_t>(node().scene().clock().realtimeSinceStartup() * 1000.0);
}

void PlunderMapView::_OnAwake() {
    mIsInited = false;
    // The mask keeps the low 24 bits, so the key is never negative and fits 32 bits. The same key
    // opens and closes the highlight, so it must not change while the view lives.
    lightKey = static_cast<std::int32_t>(Utils::getCurrentTime() & 0xFFFFFF);
}

void PlunderMapView::_OnStart() {
    auto* sm = SceneManager::Instance();
    if (auto* ticker = sm ? sm->SecondUpdater() : nullptr) {
        // Remembered so that _OnDestroy unregisters from this very ticker without going through
        // the scene manager again.
        m_ticker = ticker;
        ticker->Regist(this);
    }
}

void PlunderMapView::_OnDestroy() {
    if (auto* ticker = m_ticker.get()) ticker->Unregist(this);
    SceneManager::closeHightLight(lightKey);
}

PlunderMapInfomation* PlunderMapView::currentGroup() const {
    // An index past the last group gives null, which the callers test for.
    return currentMapGroupIndex < mapGroups.size() ? mapGroups[currentMapGroupIndex].get() : nullptr;
}

void PlunderMapView::setResponse(std::shared_ptr<messages::NewPlunderPlayerResponse> value) {
    if (!value) return;
    response = std::move(value);
    isUpdate = true;
    // While the clouds are closing, the answer is only stored and the redraw from OnNext2 shows
    // it. With maxTime at 2000, an answer 1500 ms after OnNext waits; one after 2500 ms is drawn
    // here, and the redraw at about 3000 ms finds isUpdate already false.
    if (mIsInited && nowMs() - currentTime <= maxTime) return;
    Init();
}

void PlunderMapView::fillPoints() {
    PlunderMapInfomation* group = currentGroup();
    // Expects a stored response; Init calls this only after testing it.
    if (!group || !response->DungeonPlunder()) return;
    // Every entry is matched by its map id, also one that stands beyond the number of points:
    // an entry for no point shown must not leave a later one's point without its resource.
    for (const auto& entry : *response->DungeonPlunder()) {
        if (!entry) continue;
        for (const auto& item : group->mapItems)
            if (PlunderMapItem* point = item.get(); point && point->MapId() == entry->MapID()) {
                point->setResponse(entry);
                break;
            }
    }
}

void PlunderMapView::resetCountdownLook(bool red) {
    auto* label = labelCdTime.get();
    if (!label) return;
    label->color = red ? platform::Color{1, 0, 0, 1} : platform::Color{1, 1, 1, 1};
    if (auto* pulse = label->node().getComponent<platform::tween::TweenScale>()) {
        // The pulse is stopped before the scale is put back to its starting value; otherwise the
        // label could stay at the size it had in mid-pulse.
        pulse->setEnabled(false);
        label->node().setLocalScale(pulse->from);
    }
}

void PlunderMapView::Init() {
    if (isUpdate && response) {
        // The first answer also starts the countdown and slides in the controls. Later ones clear
        // the points instead, as OnNext2 has already restarted the countdown.
        if (!mIsInited) {
            mIsInited = true;
            fillPoints();
            if (auto* card = enemy.get()) card->setResponse(response);
            m_cdTime = kAttackSeconds;
            resetCountdownLook(false);
            if (auto* card = enemy.get()) card->node().setActive(true);
            if (auto* t = tweenOperation.get()) t->playForward();
            if (auto* t = tweenTip.get()) t->playForward();
        } else {
            if (PlunderMapInfomation* group = currentGroup())
                for (const auto& item : group->mapItems)
                    if (PlunderMapItem* point = item.get()) point->ClearMapResourse();
            fillPoints();
            if (auto* card = enemy.get()) card->setResponse(response);
        }
        for (const auto& cloud : ttyun)
            if (auto* t = cloud.get()) t->playForward();
        // Marks the answer as drawn, so a later call without a new answer does not replay the
        // clouds.
        isUpdate = false;
    }
    // Cleared even if nothing was drawn, so the player can ask for another target when no answer
    // has come in time.
    isColse = false;
}

void PlunderMapView::OnSelectionMapItem(std::int32_t mapId) {
    if (!response) return;
    // The point is named by the shown player's id together with the map id.
    com::varn::io::RequestFactory::SendNewPlunderRequest(kShowPoint, response->User_id(), mapId, {});
}

void PlunderMapView::OnUpdate() {
    // EndBannerAnimation switches this off; otherwise the next tick would write the time over the
    // planted text.
    if (!isUpDateTime) return;
    auto* label = labelCdTime.get();
    if (m_cdTime > 0) {
        // The count drops before it is shown: at 1 it shows a duration of 0, and the next tick
        // shows the text that the attack is over.
        --m_cdTime;
        setPlayerText(label, Utils::GetDurationTimeString(m_cdTime));
        // Tests for equality, so the colour change and the pulse start once and not on every tick
        // below the mark.
        if (m_cdTime == kRedFrom && label) {
            label->color = {1, 0, 0, 1};
            if (auto* pulse = label->node().getComponent<platform::tween::TweenScale>()) pulse->playForward();
        }
    } else if (m_cdTime == 0) {
        setPlayerText(label, constText(kPlunderMapAttackOverTextId));
    }
}

void PlunderMapView::OnNext() {
    auto cd = CDTimeManager::instance().GetCDTimeResponseByType(cdType);
    // A timer that is not in the cache counts as ready; only a known, running one stops the player
    // with a tip.
    if (cd && !cd->IsCanUse()) {
        if (auto* sm = SceneManager::Instance()) sm->AddTips(constText(kPlunderCoolingTextId));
        return;
    }
    // Ignores further taps until Init has run, so that only one request is on its way per cloud
    // change.
    if (isColse) return;
    isColse = true;
    for (const auto& cloud : ttyun)
        if (auto* t = cloud.get()) t->playReverse();
    // Starts the waiting time that setResponse measures, so it has to be set before the request
    // goes out.
    currentTime = nowMs();
    invoke("next target", kCloudSeconds, [this] { OnNext2(); });
}

void PlunderMapView::OnNext2() {
    // Scheduled before the request and independent of any answer. maxTime is in milliseconds and
    // invoke takes seconds, so 1500 becomes 1.5.
    invoke("redraw", static_cast<double>(maxTime) / 1000.0, [this] { Init(); });
    m_cdTime = kAttackSeconds;
    if (auto* label = labelCdTime.get()) {
        label->color = {1, 1, 1, 1};
        // Lasts only on a label without a scale tween; with one, resetCountdownLook below replaces
        // it by the tween's starting scale.
        label->node().setLocalScale(kCountdownScale);
    }
    isUpDateTime = true;
    resetCountdownLook(false);
    setActive(objCdCaption.get(), true);
    SceneManager::closeHightLight(lightKey);
    com::varn::io::RequestFactory::SendNewPlunderRequest(kPlunderMapFindTarget, response ? response->User_id() : 0, 0, {});
}

void PlunderMapView::UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType) {
    // Items of other kinds may arrive through the same callback, so the kind is tested before the
    // cast and the timer type after it.
    if (!item || item->GetUpdateItemType() != com::varn::data::cache::UpdateItemType::CDTime) return;
    const auto* cd = dynamic_cast<const com::varn::data::cache::CDTimeItem*>(item.get());
    if (!cd || !cd->Response || cd->Response->Type() != cdType) return;
    if (auto* label = labelPlunderCd.get()) {
        setPlayerText(label, Utils::GetDurationTimeString(cd->Response->CdTime()));
        label->color = com::varn::manager::Color_::GetCdColor(cd->Response->Color());
    }
}

void PlunderMapView::UpdateItemList(const com::varn::data::cache::ItemListPtr& items) {
    if (!items) return;
    for (const auto& item : *items) UpdateItem(item, com::varn::data::cache::UpdateType::Update);
}

void PlunderMapView::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    // GameCache hands over a planted banner by user id and map id. It counts only if it belongs to
    // the player now shown and a map id is set; -1 means none.
    if (!response || GameCache::plunder_user_id != response->User_id() || GameCache::plunder_map_id == -1) return;
    // Cleared at once, so coming to the foreground again does not repeat the animation. The map id
    // stays, since EndBannerAnimation still needs it to find the point.
    GameCache::plunder_user_id = -1;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(Param::PLUNDER_BANNER);
    platform::Node* made = tmpl ? Utils::getInst(tmpl, &node()) : nullptr;
    if (!made) return;
    objBanner = made;
    auto* animation = made->getComponent<PlunderBanAnimation>();
    PlunderMapInfomation* group = currentGroup();
    PlunderMapItem* point = group ? group->pointOf(GameCache::plunder_map_id) : nullptr;
    if (!animation || !point) return;
    animation->SetBannerInfo(playerText(Property::banner_name), playerText(Property::banner_icon), &point->node(),
                             point->bannerGroup(), &node());
}

// Reached by message from PlunderBanAnimation, which sends it to the node given as the last
// argument in OnForceground.
void PlunderMapView::EndBannerAnimation() {
    if (GameCache::plunder_map_id != -1) {
        PlunderMapInfomation* group = currentGroup();
        if (PlunderMapItem* point = group ? group->pointOf(GameCache::plunder_map_id) : nullptr)
            point->SetBannerInfo(playerText(Property::banner_icon), playerText(Property::banner_name));
        // Ends the hand-over, so another message of this kind would not draw the banner again.
        GameCache::plunder_map_id = -1;
        isUpDateTime = false;
        setPlayerText(labelCdTime.get(), constText(kBannerPlantedTextId));
        setActive(objCdCaption.get(), false);
        if (auto* label = labelCdTime.get())
            if (auto* pulse = label->node().getComponent<platform::tween::TweenScale>()) {
                pulse->setEnabled(false);
                label->node().setLocalScale(pulse->from);
            }
    }
    // The highlight goes on the button for the next target, whether or not a banner was drawn
    // above. OnNext2 and _OnDestroy close it with the same key.
    if (auto* sm = SceneManager::Instance())
        if (platform::Node* button = buttonNextPlayer.get()) sm->createHighLight(lightKey, button, 1, 0, 0);
}

void PlunderMapView::OnTip(platform::tween::Tweener* tween) {
    if (!tween) return;
    platform::Node& moved = tween->node();
    moved.setParent(&node(), true);
    // Read after the change of parent, because local coordinates depend on the parent. Only the
    // depth is then changed.
    const platform::Vec3 at = moved.localPosition();
    moved.setLocalPosition({at.x, at.y, -0.5f});
}

void PlunderMapView::AddViewHitTips() {
    // Tips go under the template's own node when it has one; otherwise the base class places them.
    if (platform::Node* parent = transTip.get()) {
        AddViewTips(parent);
        return;
    }
    SceneViewer::AddViewHitTips();
}

}  // namespace com::varn::pvp::plunder
