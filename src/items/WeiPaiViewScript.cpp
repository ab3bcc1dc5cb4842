/*
 * Runs the hunting screen: found pieces in a grid, the merchants, the player's gold and money, and
 * the buttons that send requests. A whole list from the server rebuilds the grid at once, while
 * batches of new or picked-up pieces go into two queues that one repeating call empties an entry
 * per tick, with the hunting buttons locked meanwhile. playerOrdnanceBag holds the live item views
 * and is what deletions search. Property observers are registered in _OnStart and released by
 * OnBack or _OnDestroy, whichever comes first. The merchant, piece and prompt panels keep their
 * own data and pass presses on.
 */
#include "items/WeiPaiViewScript.h"

#include <charconv>

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "data/tables/RuleManager.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/TipScript.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/FunctionNotify.h"
#include "game/WeiPaiCells.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/tween/Tweens.h"
#include "protocol/items/OrdnanceBag.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::items {

namespace {

using data::cache::Property;

using com::oru::data::constText;

// Accepts null, so callers can hand over a template field that may be unbound.
void show(platform::ui::Widget* w, bool on) {
    if (w) w->node().setActive(on);
}

// Request 43 with every operand but the ones given as 0 or false.
void sendOrdnance(std::uint8_t type, std::uint8_t merchant = 0, std::int32_t instanceId = 0, bool automatic = false) {
    io::RequestFactory::SendPlayerOrdnanceRequest(type, merchant, instanceId, 0, 0, automatic, 0, 0);
}

// The whole string must be a number: "12" gives 12, while "12a", " 12", an empty string and a
// value too large for int give nullopt.
std::optional<int> parseInt(const std::string& s) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc{} || p != end) return std::nullopt;
    return v;
}

// A found piece's item is named after its instance, so the list can be read and scripted.
std::string foundName(const messages::OrdnanceBagResponse& piece) { return "WeiPaiFound-" + std::to_string(piece.InstanceId()); }

// Hidden before it is destroyed: OnPressZhaoHuan counts active children, so a node on its way out
// does not count as a found piece even if it is still in the grid.
void weiPaiViewScriptHideAndDestroy(platform::Node& n) {
    n.setActive(false);
    n.destroy();
}

}  // namespace

// ---- a merchant panel ----

void WeiPaiShangRenInfoScript::setResponse(std::shared_ptr<messages::OrdnanceBusinessmanResponse> value) {
    // Stores and redraws in one step. A null record makes Init return early, so the panel keeps
    // its last picture but a press on it sends nothing.
    response = std::move(value);
    Init();
}

void WeiPaiShangRenInfoScript::look(bool light) {
    // Recorded before any widget is tested, so the state is right even when the label or the icon
    // is unbound.
    m_lit = light;
    // The merchant who can be sent out now reads bright, the others dim, picture or not.
    if (labelName) labelName->setColor(light ? platform::Color{1, 0.85f, 0.3f, 1} : platform::Color{0.55f, 0.55f, 0.55f, 1});
    if (!scriptIcon) return;
    manager::Utils::SetGeneralIconGray(*scriptIcon, !light);
    scriptIcon->setColor(light ? platform::Color{1, 1, 1, 1} : platform::Color{0.5f, 0.5f, 0.5f, 1});
}

void WeiPaiShangRenInfoScript::Init() {
    if (!response) return;
    show(labelName.get(), true);
    show(labelMoney.get(), true);
    if (labelName) labelName->setText(response->Name().value_or(""));
    if (labelMoney) labelMoney->setText(std::to_string(response->Money()));
    if (scriptIcon) manager::Utils::ChangeGeneralSpriteIcon(*scriptIcon, std::to_string(response->Icon()));
    // The light comes from the record here. OpenShangRen and CloseShangRen change the look without
    // touching the record, so the next Init goes back to what IsLight says.
    look(response->IsLight());
}

void WeiPaiShangRenInfoScript::OpenShangRen() { look(true); }
void WeiPaiShangRenInfoScript::CloseShangRen() { look(false); }

void WeiPaiShangRenInfoScript::OnPressWeiPai() {
    if (response) sendOrdnance(0, response->Index());
}

// ---- a found piece ----

void WeiPaiItemInfo_G_Script::Init() {
    const bool has = response != nullptr;
    show(labelName.get(), has);
    show(spriteIcon.get(), has);
    if (!has) return;
    // The detail may be missing. The name is then empty, the colour white and the level 0, and the
    // icon keeps the sprite it had.
    const auto* d = response->OrdnanceDetail().get();
    const platform::Color colour = d ? manager::Color_::GetTraitColor(d->Trait()) : platform::Color{1, 1, 1, 1};
    if (labelName) {
        labelName->setText(d ? d->Name().value_or("") : "");
        labelName->setColor(colour);
    }
    if (labelLv) {
        show(labelLv.get(), response->ContainerType() != ordnance::kFound);
        labelLv->setText(platform::lang::formatComposite(constText(ordnance::kLevelTextId), {std::to_string(d ? d->Level() : 0)}));
        labelLv->setColor(colour);
    }
    if (spriteIcon && d) spriteIcon->setSpriteName(std::to_string(d->IconId()));
}

void WeiPaiItemInfo_G_Script::OnPressWeiPaiItem() {
    if (!response) return;
    // The press travels through the viewer's node to its script. If the node is gone or carries no
    // WeiPaiViewScript, the press is dropped.
    platform::Node* viewer = parentViewer.get();
    auto* screen = viewer ? viewer->getComponent<WeiPaiViewScript>() : nullptr;
    if (screen) screen->OnPressWeiPaiItem(response);
}

// ---- the two-button prompt ----

void WeiPaiTipsScript::SetView(const std::string& content, int left, int right, platform::Node* receiver) {
    if (labelText) labelText->setText(content);
    // Each event number also decides whether its button shows: kNoButton hides the button. A null
    // receiver is allowed; the prompt then just closes.
    eventLeft = left;
    eventRight = right;
    eventParent = receiver ? receiver->ref() : platform::NodeRef{};
    if (platform::Node* b = buttonLeft.get()) b->setActive(left != kNoButton);
    if (platform::Node* b = buttonRight.get()) b->setActive(right != kNoButton);
}

void WeiPaiTipsScript::OnOk() {
    // Sent before OnBack, so the receiver gets its answer before the prompt begins to close.
    if (platform::Node* r = eventParent.get()) r->sendMessage("OnEventBack", platform::Arg(eventLeft));
    OnBack();
}

void WeiPaiTipsScript::OnCancel() {
    if (platform::Node* r = eventParent.get()) r->sendMessage("OnEventBack", platform::Arg(eventRight));
    OnBack();
}

// ---- the hunting screen ----

void WeiPaiViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    btns.clear();
    for (const auto& n : notifsButton) {
        auto* b = n ? n->node().getComponent<manager::UIButtonEventScript>() : nullptr;
        // An entry is added even where no button script is found, so btns keeps the length and
        // order of notifsButton; setButtonState skips the empty ones.
        btns.emplace_back(b);
    }
}

void WeiPaiViewScript::_OnStart() {
    SceneViewer::_OnStart();
    auto& players = data::cache::PlayerManager::instance();
    players.Regist(Property::gold, this, true);
    players.Regist(Property::money, this, true);
    players.Regist(Property::isSummonZhang, this, true);
    // Has to follow the registrations: unregister does nothing while this is false, and the
    // manager would keep observers that nobody removes.
    m_registered = true;
    auto& prefabs = com::oru::data::ComponentPrefabManager::Instance();
    // Both templates are loaded before the bag is requested, so they are at hand when the answer's
    // pieces are built.
    prefabeItem = prefabs.LoadPrefab(manager::Param::WEIPAI_ITEM_HUMT);
    moveUpAlphaTips = prefabs.LoadPrefab(manager::Param::OTHER_Tip1);
    io::RequestFactory::SendPlayerOrdnanceBagRequest(1, 0);
    auto& cached = data::cache::GameCache::cachedSceneInfoFromTask;
    // Drops the cached scene path when it begins with this screen, since the player has now
    // arrived; a path that begins with another screen stays.
    if (cached && !cached->empty() && cached->front() == screens::kWeiPaiViewScript) cached.reset();
}

void WeiPaiViewScript::_OnDestroy() {
    SceneViewer::_OnDestroy();
    // A screen removed without its back button lets go of the observers too.
    unregister();
}

void WeiPaiViewScript::unregister() {
    // OnBack and _OnDestroy both come here, so a second call must be harmless. The manager was
    // given this object's own pointer, which must be withdrawn before the object goes.
    if (!m_registered) return;
    m_registered = false;
    auto& players = data::cache::PlayerManager::instance();
    players.Unregist(Property::gold, this);
    players.Unregist(Property::money, this);
    players.Unregist(Property::isSummonZhang, this);
}

void WeiPaiViewScript::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    switch (p) {
        case Property::isSummonZhang:
            // Only the low byte is tested: 1 shows the button and 0 hides it, but 256 would hide
            // it as well.
            if (platform::Node* b = objButtonZhangDaoLin.get())
                b->setActive(static_cast<std::uint8_t>(data::cache::PropertyAsInt64(&value)) != 0);
            break;
        case Property::gold:
            if (labelGold)
                labelGold->setText(manager::Utils::GetValString(data::cache::PropertyAsInt64(&value), kPropertyThreshold));
            break;
        case Property::money:
            if (labelMoney)
                labelMoney->setText(manager::Utils::GetValString(data::cache::PropertyAsInt64(&value), kPropertyThreshold));
            break;
        default: break;
    }
}

void WeiPaiViewScript::addItem(const PiecePtr& piece) {
    if (!piece || !table) return;
    auto* item = manager::Utils::getInst<WeiPaiItemInfo_G_Script>(prefabeItem, &table->node());
    if (!item) return;
    // The record goes in before Init, which draws from it. The stored response is not extended;
    // playerOrdnanceBag is the list that follows single arrivals and deletions.
    item->setResponse(piece);
    item->Init();
    item->parentViewer = node().ref();
    item->node().setName(foundName(*piece));
    playerOrdnanceBag.emplace_back(item);
    table->reposition();
}

void WeiPaiViewScript::UpdateAll() {
    // The old views go before the response is tested, so a null answer leaves an empty grid rather
    // than stale pieces.
    for (auto& item : playerOrdnanceBag)
        if (item) weiPaiViewScriptHideAndDestroy(item->node());
    playerOrdnanceBag.clear();
    if (!response) return;
    if (const auto& merchants = response->OrdnanceBusinessman()) {
        // The map key is the panel's index; a key beyond the panels is skipped.
        for (const auto& [k, merchant] : *merchants)
            if (k < weipaiShangren.size() && weipaiShangren[k]) weipaiShangren[k]->setResponse(merchant);
    }
    if (const auto& pieces = response->PlayerOrdnanceBag()) {
        for (const auto& piece : *pieces) {
            if (!piece || !table) continue;
            auto* item = manager::Utils::getInst<WeiPaiItemInfo_G_Script>(prefabeItem, &table->node());
            if (!item) continue;
            item->setResponse(piece);
            item->Init();
            item->parentViewer = node().ref();
            item->node().setName(foundName(*piece));
            playerOrdnanceBag.emplace_back(item);
        }
        // Laid out once after the loop, whereas addItem does it for each piece.
        if (table) table->reposition();
    }
}

void WeiPaiViewScript::setResponse(std::shared_ptr<messages::PlayerOrdnanceBagResponse> value) {
    response = std::move(value);
    UpdateAll();
}

void WeiPaiViewScript::callTip(std::size_t from) {
    auto& tips = manager::dialog::TipQueue::of(*this);
    // The second operand is the place within this batch, counted from 0. With five messages and
    // from = 3, messages 3 and 4 get places 0 and 1, and queuedMessages becomes 5.
    for (std::size_t i = from; i < messages.size(); ++i) tips.appendTip(messages[i], static_cast<int>(i - from));
    queuedMessages = messages.size();
}

void WeiPaiViewScript::OnMessageTips() { callTip(0); }

void WeiPaiViewScript::UpdateOrdnanceBusinessmanResponse(std::shared_ptr<messages::OrdnanceBusinessmanResponse> value) {
    if (!value) return;
    messages.push_back(platform::lang::formatComposite(constText(kMerchantTextId), {value->Name().value_or("")}));
    // Only the messages not shown yet: the message button shows the whole history again.
    callTip(queuedMessages);
    // All panels from 1 up are dimmed first and the named one is redrawn afterwards; in the other
    // order its light would be put out again. Whether it ends up lit depends on its record.
    for (std::size_t k = 1; k < weipaiShangren.size(); ++k)
        if (weipaiShangren[k]) weipaiShangren[k]->CloseShangRen();
    if (value->Index() < weipaiShangren.size() && weipaiShangren[value->Index()])
        weipaiShangren[value->Index()]->setResponse(value);
}

void WeiPaiViewScript::AddOrdnanceBagResponse(PiecePtr value) {
    if (!value) return;
    callTip(queuedMessages);
    addItem(value);
    const auto& lit = value->OrdnanceBusinessman();
    // Without a merchant map the panels stay as they are; the piece has already been added.
    if (!lit) return;
    for (const auto& [k, on] : *lit)
        if (k < weipaiShangren.size() && weipaiShangren[k]) weipaiShangren[k]->OpenShangRen();
    // A key's presence decides: with keys 1 and 3, panels 1 and 3 are lit and 2 and 4 dimmed.
    // Panel 0 is not dimmed by this loop.
    for (std::size_t k = 1; k < weipaiShangren.size(); ++k)
        if (weipaiShangren[k] && !lit->find(static_cast<std::uint8_t>(k))) weipaiShangren[k]->CloseShangRen();
}

void WeiPaiViewScript::DelPlayerOrdnanceResponse(DeletePtr value, bool isAutoResosition, bool) {
    if (!value || playerOrdnanceBag.empty()) return;
    auto it = playerOrdnanceBag.begin();
    // Matched by instance id. An id that is not in the list is ignored, so a repeated deletion
    // does no harm.
    for (; it != playerOrdnanceBag.end(); ++it)
        if (*it && (*it)->Response() && (*it)->Response()->InstanceId() == value->InstanceId()) break;
    if (it == playerOrdnanceBag.end()) return;
    // The pointer is taken before the erase, which destroys the list's reference; the item's node
    // is still needed for the flight or the price tip.
    WeiPaiItemInfo_G_Script* item = it->get();
    playerOrdnanceBag.erase(it);
    platform::Node& n = item->node();
    if (value->IsPickup()) {
        // The piece leaves the grid for the screen's node, so a later layout of the grid cannot
        // pull it back during its flight.
        n.setParent(&node(), true);
        platform::Vec3 target = n.localPosition();
        if (platform::Node* armoury = objectJunXieKu.get()) {
            platform::Node* before = armoury->parent();
            // Local positions compare only under one parent, so the armoury is moved under the
            // screen just long enough to read its place and then put back. Without an armoury the
            // target is the piece's own position.
            armoury->setParent(&node(), true);
            target = armoury->localPosition();
            if (before) armoury->setParent(before, true);
        }
        auto& tween = platform::tween::beginTween<platform::tween::TweenPosition>(n, kFlight, target);
        // The piece is destroyed and the grid closed up on landing, which is why this branch
        // returns without a layout.
        tween.onFinished = [this](platform::tween::Tweener& t) { OnGetOrdnance(t); };
        return;
    }
    if (tableTxt && table && moveUpAlphaTips) {
        const platform::Node& grid = table->node();
        // The tip takes over the grid's scale, position and rotation, so the piece's local
        // position in the grid can be given to the label unchanged.
        if (platform::Node* tip = manager::Utils::getInst(moveUpAlphaTips, &tableTxt->node(), grid.localScale(),
                                                           grid.localPosition(), grid.localEulerAngles())) {
            if (auto* label = tip->getComponentInChildren<platform::ui::Label>(true)) {
                const auto* d = item->Response()->OrdnanceDetail().get();
                label->setText(platform::lang::formatComposite(constText(kPriceTextId), {std::to_string(d ? d->Price() : 0)}));
                label->node().setLocalPosition(n.localPosition());
            }
        }
    }
    weiPaiViewScriptHideAndDestroy(n);
    // Callers that remove several pieces pass false and lay out the grid once themselves.
    if (isAutoResosition && table) table->reposition();
}

void WeiPaiViewScript::OnGetOrdnance(platform::tween::Tweener& tween) {
    tween.setEnabled(false);
    weiPaiViewScriptHideAndDestroy(tween.node());
    // The grid closes up only when both queues are empty and pieces remain, so the others do not
    // shift after each landing in a batch.
    if (addOrdnances.empty() && removeOrdnances.empty() && !playerOrdnanceBag.empty() && table) table->reposition();
}

void WeiPaiViewScript::setDelListResponse(std::shared_ptr<messages::ListDeletePlayerOrdnanceResponse> value) {
    if (!value || !value->ListOrdnance() || value->ListOrdnance()->empty()) return;
    const auto& list = *value->ListOrdnance();
    // The first entry decides for the whole list: picked-up pieces are queued to fly off one at a
    // time, otherwise all are removed at once with a single layout.
    if (list.front() && list.front()->IsPickup()) {
        for (const auto& entry : list) removeOrdnances.push_back(entry);
        startDrain();
        return;
    }
    for (const auto& entry : list) DelPlayerOrdnanceResponse(entry, false, true);
    if (table) table->reposition();
}

void WeiPaiViewScript::setYiJianReResponse(std::shared_ptr<messages::PlayerYiJianOrdnanceBagResponse> value) {
    yiJianResponse = value;
    // An answer without pieces starts no drain, so it locks nothing.
    if (!value || !value->PlayerOrdnanceBag() || value->PlayerOrdnanceBag()->empty()) return;
    for (const auto& piece : *value->PlayerOrdnanceBag()) addOrdnances.push_back(piece);
    startDrain();
}

void WeiPaiViewScript::startDrain() {
    setButtonState(true);
    // One drain serves both queues.
    if (m_draining) return;
    // Guards the timer: a second one would take two entries per period. New entries simply join
    // the queues that the running drain is emptying.
    m_draining = true;
    invokeRepeating("callAddOrandnce", kDrainEvery, kDrainEvery, [this] { callAddOrandnce(); });
}

void WeiPaiViewScript::callAddOrandnce() {
    // Arrivals go before removals, so a piece that is in both queues exists by the time its
    // deletion looks for it. With three arrivals and two removals, ticks 1 to 3 add, 4 and 5
    // remove, and tick 6 unlocks the buttons and stops.
    if (!addOrdnances.empty()) {
        PiecePtr piece = addOrdnances.front();
        addOrdnances.pop_front();
        AddOrdnanceBagResponse(piece);
        return;
    }
    if (!removeOrdnances.empty()) {
        DeletePtr entry = removeOrdnances.front();
        removeOrdnances.pop_front();
        DelPlayerOrdnanceResponse(entry, false, true);
        return;
    }
    setButtonState(false);
    if (!playerOrdnanceBag.empty() && table) table->reposition();
    // Must be cleared along with the timer: left true, it would make startDrain return early for
    // the next batch, with the buttons locked and nothing to empty the queues.
    m_draining = false;
    cancelInvoke();
}

void WeiPaiViewScript::setButtonState(bool locked) {
    m_locked = locked;
    for (const auto& b : btns) {
        if (!b) continue;
        b->setState(!locked);
        b->setEnable(!locked);
    }
}

void WeiPaiViewScript::OnPressWeiPaiOperation(int index) {
    if (index < 1 || index > 5) return;
    // Entry 0 is a filler so that the button index can be used directly: 1 opens the bag, 2 to 4
    // hunt, 5 leads to the automatic screen.
    static constexpr std::array<int, 6> kinds{0, 3, 4, 4, 4, 5};
    auto* sm = manager::SceneManager::Instance();
    switch (kinds[static_cast<std::size_t>(index)]) {
        case 3:
            if (sm) sm->loadScene(screens::kWeiPaiPackageViewScript);
            break;
        case 4: {
            // Hunting buttons start at index 2, so button 3 uses slot 1 and sends request type 4.
            const auto slot = static_cast<std::size_t>(index - 2);
            if (slot < notifsButton.size() && notifsButton[slot]) notifsButton[slot]->SetState(1, kHuntLock);
            const bool automatic = autoWeiPai && autoWeiPai->activeSelf();
            sendOrdnance(static_cast<std::uint8_t>(index + 1), 0, 0, automatic);
            break;
        }
        case 5: {
            auto& rules = data::rule::RuleManager::instance();
            const auto level = rules.GetExtraVal(kAutoLevelExtra);
            const auto vip = rules.GetExtraVal(kAutoVipExtra);
            const auto tip = rules.GetExtraVal(kAutoTipExtra);
            // The gate applies only if all three settings are present and not empty and both
            // limits parse as numbers; otherwise the screen opens.
            if (level && vip && tip && !level->empty() && !vip->empty() && !tip->empty()) {
                const auto minLevel = parseInt(*level);
                const auto minVip = parseInt(*vip);
                const auto& players = data::cache::PlayerManager::instance();
                // Refused only when both values fall short. With limits of level 40 and VIP 3,
                // level 30 with VIP 2 gets the tip, while level 30 with VIP 3 gets in.
                if (minLevel && minVip && players.PlayerLevel() < *minLevel && players.VipLevel() < *minVip) {
                    if (sm) sm->AddTips(*tip);
                    break;
                }
            }
            if (sm) sm->loadScene(screens::kWaiPaiItemScreen);
            break;
        }
        default: break;
    }
}

void WeiPaiViewScript::OnPressAutoWeiPai() {
    // The node's active state is itself the setting: hunting and piece presses read it when they
    // send, and an unbound toggle counts as off.
    if (platform::Node* toggle = autoWeiPai.get()) toggle->setActive(!toggle->activeSelf());
}

void WeiPaiViewScript::OnPressWeiPaiItem(const PiecePtr& piece) {
    if (!piece) return;
    const bool automatic = autoWeiPai && autoWeiPai->activeSelf();
    // The view stays in the grid for now; it goes when a deletion with the same instance id
    // arrives.
    io::RequestFactory::SendPlayerOrdnanceRequest(1, 0, piece->InstanceId(), 0, 0, automatic, 0, 0);
}

void WeiPaiViewScript::OnPressZhaoHuan() {
    std::size_t shown = 0;
    if (table) {
        platform::Node& grid = table->node();
        // Counts what the grid really shows: children that are active and carry the item script.
        // Pieces in flight have left the grid and do not count. The limit is inclusive, so exactly
        // kMaxFound pieces already refuse the request.
        for (std::size_t i = 0; i < grid.childCount(); ++i)
            if (grid.child(i)->activeSelf() && grid.child(i)->getComponent<WeiPaiItemInfo_G_Script>()) ++shown;
    }
    if (shown >= kMaxFound) {
        if (auto* sm = manager::SceneManager::Instance()) sm->AddTips(constText(kFullTextId));
        return;
    }
    sendOrdnance(9, 3);
}

void WeiPaiViewScript::OnHouGong() {
    if (auto* sm = manager::SceneManager::Instance()) sm->loadScene(screens::kHouGong);
}

void WeiPaiViewScript::OnBack() {
    unregister();
    // Lets go of the references without destroying the nodes. A deletion that arrives later finds
    // the list empty and returns at once.
    playerOrdnanceBag.clear();
    SceneViewer::OnBack();
    if (auto* sm = manager::SceneManager::Instance()) sm->BackScene();
}

}  // namespace com::varn::items
