/*
 * Adds to the shared HUD the chat ticker, the activity hint, the button rows, the award menu and
 * the switch between city and world mode. InitComponentData runs InitButton, which binds function
 * entries to buttons, then settles the award button and ends with ShowIcon, which decides by mode
 * what stays visible. Bound buttons report back through OnFunction with their key event. The
 * ticker is a chain of timers and tween messages called by name, with an empty label as its idle
 * sign. The world mode panel is filled by ShowCountryInfro, and ShowIcon undoes its changes on the
 * way back to the city.
 */
#include "login/main/MainUI.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/cache/TaskManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/Social.h"
#include "protocol/country/OpenWorldMap.h"
#include "protocol/items/Hint.h"
#include "protocol/rules/account/SocialRules.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ScenePrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::manager::mainui {

using com::oru::data::ConstDict;
using com::varn::data::cache::CDTimeItem;
using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::PropertyAsInt32;
using com::varn::data::cache::task::TaskManager;
using com::varn::data::function::FunctionItemPtr;
using com::varn::data::function::FunctionManager;
using com::varn::io::RequestFactory;
using platform::tween::TweenPosition;
using platform::tween::TweenScale;

namespace {

using com::varn::manager::setText;

// What the world map's last right button says it opens: the kill ranking.
constexpr const char* kKillRankingCaption = "杀敌榜";

// Puts the number in place of {0}: a text of "{0} left" with 12 gives "12 left".
std::string format1(int textId, std::int64_t value) {
    return Utils::replace(ConstDict::Instance().Get(textId), "{0}", std::to_string(value));
}

platform::Node* nodeOf(const MainUI::Button& b) { return b ? &b->node() : nullptr; }

void showButton(const MainUI::Button& b, bool show) { Utils::SetActive(nodeOf(b), show); }

// The conquest map's id in the screen table (review mode opens the rows of the base ids).
int conquerRowId() {
    // For comparing with table rows and hostId, which both use base ids. conquerSceneId below
    // keeps the id of the current mode, as key events carry it.
    const int id = SceneManager::HasInstance() ? SceneManager::Instance()->ConquerSceneId()
                                               : screens::inMode(screens::kConquerMap, GameCache::IsIOSChkMode);
    return screens::baseId(id);
}

int conquerSceneId() {
    return SceneManager::HasInstance() ? SceneManager::Instance()->ConquerSceneId()
                                       : screens::inMode(screens::kConquerMap, GameCache::IsIOSChkMode);
}

bool collectTimerRunning() {
    // A timer that was never stored counts as not running, just like one that stands at 0.
    auto timer = CDTimeManager::instance().GetCDTimeResponseByType(CDTimeManager::kCollectTimerType);
    return timer && timer->CdTime() != 0;
}

// Takes out one entry at most; a second match stays, and without a match the list is unchanged.
void removeFirst(std::vector<FunctionItemPtr>& entries, const std::function<bool(const FunctionItemPtr&)>& match) {
    auto it = std::find_if(entries.begin(), entries.end(), match);
    if (it != entries.end()) entries.erase(it);
}

}  // namespace

// ---- life cycle -------------------------------------------------------------------------

void MainUI::awake() {
    MainHud::awake();
    // Points at the HUD that woke last; onDestroy clears it only if it is still this one, so a
    // newer HUD keeps its place when the older one goes.
    s_award = this;
    // Remembered before ShowCountryInfro rescales the bar, since ShowIcon needs the laid out size
    // when the city art is missing.
    if (topBack) m_topBackSize = topBack->node().localScale();
    Utils::SetActive(chatPanel(), false);
    // An empty label tells UpdateChat that the ticker is idle, so text left over from the template
    // would send the first message into the queue.
    setText(labelChat, "");
}

void MainUI::onDestroy() {
    chatLists.clear();
    chatPlainList.clear();
    chatTypeList.clear();
    if (s_award == this) s_award = nullptr;
    MainHud::onDestroy();
}

void MainUI::InitComponentData() {
    // The base class loads the experience text first; InitButton then works on the finished
    // component.
    MainHud::InitComponentData();
    InitButton();
}

void MainUI::registHints() {
    // The store sits behind a hook that may be unset. The HUD then simply shows no hints, and
    // unregistHints makes the same check.
    if (MainHooks::activites) MainHooks::activites->regist(this, true);
}

void MainUI::unregistHints() {
    if (MainHooks::activites) MainHooks::activites->unregist(this);
}

void MainUI::registChat() {
    if (MainHooks::chat) MainHooks::chat->regist(this, true);
}

void MainUI::unregistChat() {
    if (MainHooks::chat) MainHooks::chat->unregist(this);
}

void MainUI::onCoolDown(const ItemPtr& item) {
    auto* cd = dynamic_cast<CDTimeItem*>(item.get());
    if (!cd || !cd->Response || cd->Response->Type() != CDTimeManager::kCollectTimerType) return;
    // Asks for the collection when the timer has run out, and only on the conquest map; a HUD on
    // another screen receives the same item and leaves it alone.
    if (cd->Response->CdTime() == 0 && hostId() == conquerRowId()) RequestFactory::sendWorldCollectRequest(3, 0);
}

void MainUI::openTaskScreen(std::uint8_t questType) {
    // Both places that hold the task tab are written before the screen loads, so that it can open
    // on the type of the pressed quest.
    GameCache::SceneNavipaneIndexs[screens::kTask] = questType;
    TaskManager::instance().navipaneIndex = questType;
    MainHooks::scene().loadScene(screens::kTask);
}

// ---- chat ticker ------------------------------------------------------------------------

platform::Node* MainUI::chatSlider() const {
    // The slider is two levels above the label and the panel three. Each level has its own job:
    // the label scrolls, the slider moves in and out, and the panel is switched on and off.
    // Changing the nesting in the template changes which node these methods move.
    platform::Node* n = labelChat ? labelChat->node().parent() : nullptr;
    return n ? n->parent() : nullptr;
}

platform::Node* MainUI::chatPanel() const {
    platform::Node* n = chatSlider();
    return n ? n->parent() : nullptr;
}

void MainUI::UpdateChat(const std::shared_ptr<com::varn::messages::ChatResponse>& chat) {
    if (!chat || !labelChat) return;
    const std::string text = chat->Content().value_or("");
    // A player's line is shown as written; the server's own lines (no sender) keep their colours.
    const bool plain = chat->User_id() != 0;
    // An idle ticker shows the line at once. Otherwise it waits in three queues, for text, markup
    // and type, which are pushed and popped together so that their fronts belong to the same
    // message.
    if (labelChat->text.empty()) {
        AddChat(text, plain);
        currentChatType = chat->ChatType();
    } else {
        chatLists.push_back(text);
        chatPlainList.push_back(plain);
        chatTypeList.push_back(chat->ChatType());
        // The new line is added first and the oldest waiting one then dropped, so the queues never
        // stay longer than kMaxWaitingChat. The flag limits the log to one entry for this HUD.
        if (chatLists.size() > kMaxWaitingChat) {
            if (!chatCapLogged)
                platform::Log::info("chat ticker: " + std::to_string(kMaxWaitingChat) +
                                    " lines wait their turn at most; older ones are skipped");
            chatCapLogged = true;
            chatLists.pop_front();
            chatPlainList.pop_front();
            chatTypeList.pop_front();
        }
    }
}

void MainUI::AddChat(const std::string& text, bool plain) {
    if (!labelChat) return;
    // Set before the text, so that the new line is laid out with its own markup mode and not that
    // of the line before.
    labelChat->markup = !plain;
    labelChat->setText(text);
    platform::Node* panel = chatPanel();
    platform::Node* slider = chatSlider();
    // The slide from x -380 to 0 is for a hidden panel only; between two queued lines the panel
    // stays where it is.
    if (panel && !panel->activeSelf()) {
        panel->setActive(true);
        if (slider) {
            slider->setLocalPosition({-380, 0, 0});
            platform::tween::beginTween<TweenPosition>(*slider, 0.2f, platform::Vec3{0, 0, 0});
        }
    }
    // Counted after setText, because it depends on the new text. A single line just stands for 2
    // seconds, and AddChatByTime then takes the next one.
    const int lines = labelChat->lineCount();
    if (lines < 2) {
        invoke("AddChatByTime", 2.0);
        return;
    }
    platform::Node& label = labelChat->node();
    label.setLocalPosition({0, 0, 0});
    // Time and distance grow with the line count: 3 lines wait 2 seconds, then move up 90 units in
    // 3.6 seconds, so EndChatPosition comes after about 5.6 seconds.
    auto& scroll = platform::tween::beginTween<TweenPosition>(label, 1.2f * static_cast<float>(lines),
                                                              platform::Vec3{0, 30.0f * static_cast<float>(lines), 0});
    scroll.from = {0, 0, 0};
    scroll.delay = 2.0f;
    scroll.eventReceiver = node().ref();
    scroll.callWhenFinished = "EndChatPosition";
    scroll.play(true);
}

void MainUI::EndChatPosition() {
    if (!labelChat) return;
    labelChat->setText("");
    platform::Node& label = labelChat->node();
    // The finished scroll is removed before the position is set, so that it cannot move the label
    // again.
    if (auto* t = label.getComponentExact<TweenPosition>()) {
        t->setEnabled(false);
        t->destroy();
    }
    label.setLocalPosition({0, 0, -0.5f});
    // No line is showing in the short gap that follows, so a press on the ticker must not pick the
    // tab of the line that just left.
    currentChatType = 0;
    invoke("AddChatByTime", 0.2);
}

void MainUI::AddChatByTime() {
    setText(labelChat, "");
    if (!chatLists.empty()) {
        const std::string text = chatLists.front();
        chatLists.pop_front();
        // The defaults cover a queue that has run short: the text is then shown as written, with
        // type 0.
        bool plain = true;
        if (!chatPlainList.empty()) {
            plain = chatPlainList.front();
            chatPlainList.pop_front();
        }
        std::uint8_t type = 0;
        if (!chatTypeList.empty()) {
            type = chatTypeList.front();
            chatTypeList.pop_front();
        }
        AddChat(text, plain);
        // Follows the line on screen, because OnChat uses it to choose the tab.
        currentChatType = type;
        return;
    }
    // Nothing is waiting, so the slider moves out and the panel is hidden when the tween reports
    // back. Without a slider it is hidden straight away.
    if (platform::Node* slider = chatSlider()) {
        auto& out = platform::tween::beginTween<TweenPosition>(*slider, 0.2f, platform::Vec3{-380, 0, 0});
        out.eventReceiver = node().ref();
        out.callWhenFinished = "EndCloseChat";
    } else {
        EndCloseChat();
    }
}

void MainUI::EndCloseChat() { Utils::SetActive(chatPanel(), false); }

void MainUI::OnChat() {
    if (auto row = com::oru::data::ScenePrefabManager::Instance().GetItem(screens::kChat)) {
        // A type without a tab of its own leaves the row's index as it was. The index is set
        // before loadScene, which opens the chat screen from that row.
        if (const auto tab = protocol::rules::account::chatTickerTab(currentChatType)) row->setNavipaneIndex(*tab);
        currentChatType = 0;
    }
    MainHooks::scene().loadScene(screens::kChat);
}

// ---- activity hint ----------------------------------------------------------------------

IActiviteItem* MainUI::activiteItem() const {
    platform::Node* n = aItem.get();
    return n ? n->getComponent<IActiviteItem>() : nullptr;
}

void MainUI::UpdateActiviteUpdate(const SkipHintItem& hint, ActiviteType type) {
    IActiviteItem* item = activiteItem();
    if (!item || !hint.Response) return;
    const auto shown = item->Response();
    if (type == ActiviteType::Add) {
        // A hint on screen gives way only to a higher level, or to a new state of itself. With
        // level 5 showing, another hint of level 5 is ignored and one of level 6 replaces it,
        // while the same id is taken over at any level.
        if (shown && shown->Level() >= hint.Response->Level() && shown->Id() != hint.Response->Id()) return;
        Utils::SetActive(aItem.get(), true);
        item->setResponse(hint.Response);
    } else if (type == ActiviteType::Del) {
        // The removal of a hint that is not on screen needs no change here.
        if (shown && shown->Id() == hint.Response->Id()) OnDelActivite();
    }
}

void MainUI::OnDelActivite() {
    IActiviteItem* item = activiteItem();
    if (!item) return;
    // Read before the item is cleared, because its id is still needed to take the hint out of the
    // store.
    const auto shown = item->Response();
    // Cleared before the store is asked: the store announces its next hint at once, and
    // that one must stay on screen.
    Utils::SetActive(aItem.get(), false);
    item->setResponse(nullptr);
    if (shown && MainHooks::activites) MainHooks::activites->RemoveSkipHintItem(shown->Id());
}

// ---- feature rows -----------------------------------------------------------------------

void MainUI::UpdateLastFunction(const FunctionItemPtr& entry) {
    // The last function lives on the fifth top button; a shorter row has no place for it.
    if (!entry || topButtons.size() < 5) return;
    SetButton(topButtons[4].get(), entry);
}

UIButtonEventScript* MainUI::shiliButton() const {
    // The button is the second from the end, index 4 in a row of 6. The size check also keeps the
    // unsigned subtraction from wrapping.
    if (rightButtons.size() < 2) return nullptr;
    return rightButtons[rightButtons.size() - 2].get();
}

void MainUI::showShili(bool show) {
    if (UIButtonEventScript* b = shiliButton()) Utils::SetActive(&b->node(), show);
}

// show sets visibility alone; refresh also has the scene renew the content, which is of no use
// when hiding.
void MainUI::showTell(bool show, bool refresh) {
    Utils::SetActive(tellScript.get(), show);
    if (refresh) MainHooks::scene().UpdateTellInAdvance();
}

void MainUI::SetButton(UIButtonEventScript* button, const FunctionItemPtr& entry) {
    if (!button || !entry) return;
    // Binding a button means giving it this HUD as receiver and the entry's event as key, which is
    // how its press reaches OnFunction. It also makes the button visible, so hiding has to come
    // either before this call or after all of them.
    button->receiver = node().ref();
    button->keyEvent = entry->Event;
    Utils::SetActive(&button->node(), true);
    if (button->spriteBackground) {
        button->spriteBackground->setSpriteName(std::to_string(entry->Icon));
        button->spriteBackground->setCaption(entry->Desc);
    }
    IFunctionNotify* notice = notifyOf(&button->node());
    if (!notice) return;
    // An old mark is put out only when the button changes its function. Binding the same function
    // again, as a second InitButton does, keeps the mark.
    if (notice->FunctionId() != entry->Notify) notice->CloseHightLight();
    notice->setFunctionId(entry->Notify);
    if (entry->Event == FunctionManager::kCollectAll) {
        // Collecting is marked while no timer runs. The notice node is kept so that OnFunction can
        // hide it after a press.
        notice->SetState(collectTimerRunning() ? 0 : 3, 0, true);
        setNotifyCollection(&notice->notifyNode());
    } else if (entry->Event == FunctionManager::kRecharge) {
        auto& players = PlayerManager::instance();
        const std::int32_t quest = PropertyAsInt32(players.GetProperty(Property::vip_quest_id));
        const std::int32_t vip = PropertyAsInt32(players.GetProperty(Property::vipLvl));
        // Recharge is lit for a player with an open VIP quest, and for one at VIP level 0 even
        // without a quest.
        if (quest != 0 || vip == 0) {
            notice->setHightLightType(3);
            notice->createHightLight();
        }
    } else if (entry->Event == kWonderfulActivityEvent) {
        // Handed to MainHud, whose quest updates switch this mark without knowing which button
        // carries it.
        setNotifyWonderfulActivity(&notice->notifyNode());
    }
}

void MainUI::InitButton() {
    if (IFunctionNotify* tracker = notifyOf(taskNotify.get())) tracker->setFunctionId(kTrackerFunctionId);
    auto& functions = FunctionManager::instance();
    auto fill = [&](std::vector<Button>& row, std::uint8_t type) {
        const auto entries = functions.getFunctions(type);
        // Stops at the shorter of the two: entries beyond the row are left out, and buttons beyond
        // the entries keep their state.
        for (std::size_t i = 0; i < entries.size() && i < row.size(); ++i) SetButton(row[i].get(), entries[i]);
    };
    fill(leftButtons, 7);
    fill(topButtons, 1);
    fill(bottomButtons, 2);

    std::vector<FunctionItemPtr> right = functions.getFunctions(3);
    const int host = hostId();
    // A screen does not offer the button that leads to itself. The removals come before the
    // placing, so the remaining entries close up.
    removeFirst(right, [&](const FunctionItemPtr& f) { return f->SceneId == host; });
    if (host == screens::kPlunder)
        removeFirst(right, [](const FunctionItemPtr& f) { return f->SceneId == screens::kHiddenOnPlunder; });
    if (host == conquerRowId()) {
        // On the conquest map the collect entry is dropped while its timer runs, and also while
        // the current map id is 2 or lower.
        if (collectTimerRunning() || PlayerManager::instance().ConquerCurrentMapId() <= 2)
            removeFirst(right, [](const FunctionItemPtr& f) { return f->Event == FunctionManager::kCollectAll; });
        // Cleared before ShowIcon runs at the end, which would otherwise hide the shili button
        // that is shown here.
        GameCache::IsYuanZhen = false;
        showShili(true);
        showTell(true, false);
    }
    // With 5 entries and 7 buttons, buttons 5 and 6 lose their marks and are hidden. This comes
    // before the binding because the switch may go to button 3 even when there are only 3 entries,
    // and SetButton then shows it again.
    for (std::size_t i = right.size(); i < rightButtons.size(); ++i) {
        platform::Node* n = nodeOf(rightButtons[i]);
        if (!n) continue;
        if (n->activeSelf())
            if (IFunctionNotify* notice = notifyOf(n)) notice->CloseHightLight();
        n->setActive(false);
    }
    // The world/city switch always takes button 3. The entry that the running index brings to
    // button 3 takes the switch's own place instead, so neither is bound over the other.
    const std::size_t placed = std::min(right.size(), rightButtons.size());
    // Holds for each entry the button it goes to; an empty slot means the entry is not bound. That
    // is the case for a second switch entry, and for the switch itself in a row of 3 buttons or
    // fewer.
    std::vector<std::optional<std::size_t>> slotOf(placed);
    std::optional<std::size_t> switchAt;
    for (std::size_t m = 0; m < placed; ++m) {
        if (right[m]->Event != FunctionManager::kWorldCitySwitch) {
            slotOf[m] = m;
        } else if (!switchAt) {
            switchAt = m;
            if (rightButtons.size() > 3) slotOf[m] = 3;
        }
    }
    // Example with entries A, B, switch, C, D: the first pass gives 0, 1, 3, 3, 4, and here C
    // moves to 2, so the row reads A, B, C, switch, D. With the switch already at 3 nothing moves.
    if (switchAt && slotOf[*switchAt] && *switchAt != 3 && placed > 3 && slotOf[3]) slotOf[3] = *switchAt;
    for (std::size_t m = 0; m < placed; ++m)
        if (slotOf[m]) SetButton(rightButtons[*slotOf[m]].get(), right[m]);
    if (host == screens::kWorldMap) {
        showShili(false);
        showTell(false, false);
    }
    resetAwardButton();
    // Has to come last: the bindings above make buttons visible, and the mode has the final word
    // on which of them stay so.
    ShowIcon();
}

void MainUI::resetAwardButton() {
    if (topButtons.size() < 2 || !topButtons[1]) return;
    UIButtonEventScript* button = topButtons[1].get();
    if (!GameCache::awards.empty()) {
        Utils::SetActive(&button->node(), true);
        const auto entries = FunctionManager::instance().getFunctions(10);
        if (!entries.empty()) SetButton(button, entries.front());
        // The menu is made once and hangs under the button; later calls with awards still waiting
        // find the reference set and only bind the button again.
        if (!awards && !prefabAwards.empty()) {
            if (platform::Node* menu = Utils::getInst(Utils::LoadResource(prefabAwards), &button->node())) {
                awards = menu->ref();
                if (auto* view = (menu ? menu->getComponent<IAwardsView>() : nullptr)) view->setParnt(&node());
            }
        }
    } else if (platform::Node* menu = awards.get()) {
        menu->setActive(false);
        menu->destroy();
        awards = {};
        MainHooks::scene().closeHightLight(kAwardHighLight);
    }
}

void MainUI::AddAwardLight() {
    // The light belongs to the menu's parent, the award button, so without a menu there is nothing
    // to light.
    if (platform::Node* menu = awards.get())
        MainHooks::scene().createHighLight(kAwardHighLight, menu->parent(), 2, 0, 0);
}

void MainUI::CloseAwardLight() { MainHooks::scene().closeHightLight(kAwardHighLight); }

void MainUI::OnChangeNotifyState(platform::Component* notice) {
    if (notice) platform::sendMessage(notice->node(), "PlayAddButtonAnimation");
}

void MainUI::OnFunction(int keyEvent) {
    // The conquest map does not go through FunctionManager: the scene is added first and the host
    // screen then closes itself, if there is one. The comparison uses the id of the current mode,
    // not the row id.
    if (keyEvent == conquerSceneId()) {
        MainHooks::scene().AddLockScene(keyEvent, 0);
        if (SceneViewer* host = ParentViewer()) host->OnCloseSelf();
        return;
    }
    // Pressing the shop while its tip is showing sets the menu type before the function runs, so
    // the shop can open on it. The tip is then gone, and later presses leave the type alone.
    if (keyEvent == kShopEvent && shopTipObj && shopTipObj->activeSelf()) {
        GameCache::cacheShopMenuType = 6;
        shopTipObj->setActive(false);
    }
    FunctionManager::instance().OnFunction(keyEvent);
    if (keyEvent == FunctionManager::kCollectAll) Utils::SetActive(notifyCollection(), false);
}

void MainUI::OnRecharge() { FunctionManager::instance().OnFunction(FunctionManager::kRecharge); }

// Reached by name: ShowIcon writes this method's name into the last right button in world mode.
void MainUI::ShowShaDiBang() { RequestFactory::SendClanRankingRequest(3, 0, 0); }

void MainUI::HideShiliButton() { showShili(false); }

void MainUI::OnOpenDrumPanel() { MainHooks::scene().loadScene(screens::kFightDrum); }

// ---- city and world modes ---------------------------------------------------------------

void MainUI::ShowIcon() {
    // Without a country the mode does not matter: the shili button is hidden, the preview shown
    // and renewed, and the rows are left as InitButton set them.
    if (GameCache::tempCountryId < 1) {
        showShili(false);
        showTell(true, true);
    } else {
        UIButtonEventScript* shili = shiliButton();
        // Found by its literal node name in the template; if the node is renamed there, the mode
        // picture stops changing without an error.
        platform::Node* modeNode = shili ? shili->node().find("Sprite (10105)") : nullptr;
        auto* modeSprite = modeNode ? modeNode->getComponent<platform::ui::Sprite>() : nullptr;
        const std::size_t count = rightButtons.size();
        if (GameCache::IsWorldMap) {
            if (modeSprite) modeSprite->setSpriteName("20857");
            for (std::size_t i = 0; i < count; ++i) {
                // In a row of 7, button 6 becomes the kill ranking, button 5 keeps its state
                // because it is the shili button, and buttons 0 to 4 are hidden.
                if (i + 1 == count) {
                    if (UIButtonEventScript* last = rightButtons[i].get()) {
                        last->receiver = node().ref();
                        last->functionName = "ShowShaDiBang";
                        if (last->spriteBackground) last->spriteBackground->setCaption(kKillRankingCaption);
                        Utils::SetActive(&last->node(), true);
                    }
                } else if (i + 2 != count) {
                    showButton(rightButtons[i], false);
                }
            }
            for (auto& b : leftButtons) showButton(b, false);
            Utils::SetActive(worldInfomation.get(), true);
            // The tracker is emptied and takes no press in world mode: it is not left standing empty.
            if (itgTask) Utils::SetActive(&itgTask->node(), false);
            showTell(false, false);
        } else {
            if (modeSprite) modeSprite->setSpriteName("20856");
            for (std::size_t i = 0; i < count; ++i) {
                if (i + 1 == count) {
                    if (UIButtonEventScript* last = rightButtons[i].get()) {
                        // Undoes the ranking binding from world mode, so that the hidden button no
                        // longer names this HUD or its method.
                        last->receiver = {};
                        last->functionName.clear();
                        Utils::SetActive(&last->node(), false);
                    }
                } else {
                    showButton(rightButtons[i], true);
                }
            }
            for (auto& b : leftButtons) showButton(b, true);
            Utils::SetActive(worldInfomation.get(), false);
            if (itgTask) Utils::SetActive(&itgTask->node(), true);
            // World mode emptied these labels and updateTask ignores notices there, so the texts
            // it saved last are put back.
            if (GameCache::taskName) setText(labelTaskName, *GameCache::taskName);
            if (GameCache::taskState) setText(labelTaskState, *GameCache::taskState);
            if (topBack) {
                Utils::SetActive(&topBack->node(), true);
                // Takes the place of the world art set by ShowCountryInfro, together with the size
                // that was forced on it.
                topBack->setSpriteName("10014");
                topBack->makePixelPerfect();
                // Without the art the bar takes back the size it was laid out with.
                if (!topBack->spriteData() && m_topBackSize) topBack->node().setLocalScale(*m_topBackSize);
            }
            Utils::SetActive(bannerGo.get(), false);
            Utils::SetActive(taskNotify.get(), true);
            showTell(true, true);
        }
        if (GameCache::IsYuanZhen) showShili(false);
    }
    // Checked after the mode, so on the world map screen both stay hidden whatever the branches
    // above have shown.
    if (hostId() == screens::kWorldMap) {
        showShili(false);
        showTell(false, false);
    }
}

// ---- country panel ----------------------------------------------------------------------

void MainUI::ShowCountryInfro(const std::shared_ptr<com::varn::messages::OpenWorldMapResponse>& r) {
    if (!r) return;
    setText(m_countryCount, format1(kTextProvinces, r->ProvNum()));
    setText(m_gongxian, format1(kTextClanRes, r->ClanRes()));
    setText(m_zhiyuan, format1(kTextContribute, r->Contribute()));
    // Prepared here and shown later by GetGuoJiaJiangli, so the tip names the contribution of the
    // last reply.
    content = format1(kTextAwardContent, r->Contribute());
    platform::Node* labelNode = m_GetButton ? m_GetButton->find("Label") : nullptr;
    auto* getLabel = labelNode ? labelNode->getComponent<platform::ui::Label>() : nullptr;
    // isGeted reads the other way round: it is true while the award can still be taken, and
    // GetGuoJiaJiangli does nothing when it is false. A state other than 0 or 1 leaves both the
    // flag and the button text unchanged.
    if (r->GetState() == 1) {
        isGeted = false;
        if (getLabel) getLabel->setText(ConstDict::Instance().Get(kTextAwardTaken));
    } else if (r->GetState() == 0) {
        isGeted = true;
        if (getLabel) getLabel->setText(ConstDict::Instance().Get(kTextAwardOpen));
    }
    AddCountryBanner(r->ClanId());
    // The copies in GameCache are not touched, which is what lets ShowIcon restore the tracker in
    // city mode.
    setText(labelTaskState, "");
    setText(labelTaskName, "");
    if (topBack) {
        topBack->setSpriteName("10013");
        Utils::SetActive(&topBack->node(), false);
        topBack->makePixelPerfect();
        topBack->node().setLocalScale({270, 42, 0});
    }
    Utils::SetActive(taskNotify.get(), false);
}

void MainUI::AddCountryBanner(int clanId) {
    // Each clan's banner has its own template id, the base plus the clan id. The old banner is
    // removed even if no new one can be made, so the wrong flag does not stay up.
    bannerPrefab = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kBannerTemplateBase + clanId);
    if (platform::Node* old = bannerGo.get()) old->destroy();
    bannerGo = {};
    if (!bannerPrefab || !Banner) return;
    if (platform::Node* made = Utils::getInst(bannerPrefab, Banner.get())) {
        bannerGo = made->ref();
        Utils::SetActive(made->find("QiZi_UI/Bone01"), false);
    }
}

void MainUI::ShowAddtionCdTime(std::int64_t seconds) {
    if (seconds < 1) {
        setText(m_addtion, ConstDict::Instance().Get(kTextAddtionReady));
        if (m_zhiyuan) m_zhiyuan->setColor(C_Templete1);
        return;
    }
    // The 64-bit value is cut to the largest int before the cast, so a very long wait cannot turn
    // negative.
    cdTime = static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
    // A countdown still running is stopped first; with two repeating timers the number would fall
    // twice as fast.
    cancelInvoke("UpdateCdTime");
    if (m_zhiyuan) m_zhiyuan->setColor({1, 0, 0, 1});
    // Called directly because the timer first fires after a second. Starting at 3, it shows 3 now,
    // then 2, then 1, and the ready text after 3 seconds.
    UpdateCdTime();
    invokeRepeating("UpdateCdTime", 1.0, 1.0);
}

void MainUI::UpdateCdTime() {
    if (cdTime > 0) {
        setText(m_addtion, Utils::GetDurationTimeString6(cdTime));
        --cdTime;
        return;
    }
    setText(m_addtion, ConstDict::Instance().Get(kTextAddtionReady));
    if (m_zhiyuan) m_zhiyuan->setColor(C_Templete1);
    // The countdown stops itself here, in the call that finds nothing left and puts back the
    // normal colour.
    cancelInvoke("UpdateCdTime");
}

void MainUI::BuyAddtion() {
    if (cdTime < 1) RequestFactory::SendClanRequest(14, 0, {}, {}, 0, 0, 0);
}

void MainUI::GetGuoJiaJiangli() {
    // Goes on only when ShowCountryInfro has found the award open.
    if (!isGeted) return;
    GameCache::IsShowYun = false;
    RequestFactory::SendClanRequest(13, 0, {}, {}, 0, 0, 0);
    platform::Node& tip = node().createChild("Label - Award");
    tip.setLayer(node().layer());
    tip.setLocalScale({32, 32, 1});
    tip.setLocalPosition({0, 40, -9});
    auto& label = tip.addComponent<platform::ui::Label>();
    // A label made in code has no font of its own, so it borrows the tracker's.
    if (labelTaskState) label.font = labelTaskState->font;
    label.setColor({1, 1, 0, 1});
    label.setEffect(platform::ui::LabelEffect::Shadow);
    label.effectColor = {0, 0, 0, 1};
    label.setDepth(20);
    label.setText(content);
    auto& move = tip.addComponent<TweenPosition>();
    // The tween sets the path, 70 units upwards in one second, in place of the position given
    // above. The fade is done after 0.3 seconds, so the text is fully visible for most of the way.
    move.from = {-160, -220, -9};
    move.to = {-160, -150, -9};
    move.duration = 1.0f;
    move.method = static_cast<int>(platform::tween::Method::EaseInOut);
    move.eventReceiver = node().ref();
    move.callWhenFinished = "EndAwardTip";
    move.play(true);
    auto& fade = tip.addComponent<platform::tween::TweenAlpha>();
    fade.from = 0.01f;
    fade.to = 1.0f;
    fade.duration = 0.3f;
    fade.play(true);
}

void MainUI::EndAwardTip(platform::Component* tween) {
    if (!tween) return;
    // The tip is reached through the tween that reports back, so no member has to hold it, and
    // several tips can be under way at once.
    platform::Node& tip = tween->node();
    if (auto* move = tip.getComponentExact<TweenPosition>()) move->destroy();
    if (auto* scale = tip.getComponentExact<TweenScale>()) scale->destroy();
    // The text rests for another 0.2 seconds where the move ended, about 1.2 seconds on screen in
    // all.
    tip.destroyAfter(0.2);
}

}  // namespace com::varn::manager::mainui
