/*
 * Draws the chat screen, its channel rows, the menu of a line, the face picker and the button that
 * opens the screen. Choosing a tab rebuilds its rows from the store, and later lines come in one
 * at a time through UpdateChat, so both ways end in addLine and a relayout. Private lines take
 * another path, to the friends panel, which exists only after its tab was first chosen. Rows and
 * face cells are filled by their creator before use: the owner is set first, because their tap
 * handlers and drawing reach back through it.
 */
#include "social/ChatView.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/ManagerTargets.h"
#include "framework/widgets/FrameWorkViewScript.h"
#include "framework/targets/SocialTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/account/Social.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/account/SocialRules.h"
#include "social/ChatManager.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::social {

namespace {

using com::varn::manager::setPlayerText;

using com::oru::data::ConstDict;
using com::varn::data::cache::PlayerManager;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
using com::varn::manager::chat::ChatManager;
namespace rules = protocol::rules::account;

// Both private types leave the channel list: addLine hands such lines to the friends panel
// whichever tab is open.
bool isPrivate(std::uint8_t type) { return type == ChatManager::kPrivate || type == ChatManager::kPrivateAsking; }

}  // namespace

// ---- a channel row ----------------------------------------------------------------------

void ChatItemView::setViewer(ChatView* viewer) { m_viewer = viewer; }

// Call setViewer and setIsOdd first: the checkbox group and the background are taken from them
// here and are not updated afterwards. A null line draws an empty row that ignores taps.
void ChatItemView::setResponse(ChatPtr line) {
    response = std::move(line);
    if (auto* box = node().getComponent<platform::ui::UICheckbox>()) {
        if (ChatView* viewer = Viewer()) box->radioButtonRoot = viewer->node().ref();
        box->eventReceiver = node().ref();
        box->functionName = "OnActivate";
    }
    if (m_isOdd && spriteBackground) spriteBackground->color = kOddColor;
    setPlayerText(labelContent.get(), response ? response->Content().value_or("") : std::string());
    Utils::SetActive(spriteIcon ? &spriteIcon->node() : nullptr, false);
    platform::ui::addFittedCollider(node());
}

// The checkbox also reports being switched off, which must not open a menu.
void ChatItemView::OnActivate(bool on) {
    if (!on || !response) return;
    SceneManager* sm = SceneManager::Instance();
    auto* menu = sm ? sm->loadScene<ChatMenuView>(screens::kChatMenu) : nullptr;
    if (menu) menu->setResponse(response);
    // Unselected again at once, so that a second tap on the row opens the menu again.
    if (auto* box = node().getComponent<platform::ui::UICheckbox>()) box->Set(false, false);
}

// ---- the chat screen --------------------------------------------------------------------

std::string ChatView::rowName(int number) {
    // Negative numbers become 0, since a minus sign would upset the order by name.
    return "ChatItem" + Utils::dataConversion(std::max(number, 0), kRowNumberDigits);
}

// Registers without asking for the current lines, because showCurrentTab fills the list from the
// store itself.
void ChatView::_OnStart() {
    SceneViewer::_OnStart();
    m_started = true;
    ChatManager::instance().regist(this, false);
    showCurrentTab();
}

// Before _OnStart has run this draws nothing, so the first opening builds the tab from _OnStart
// alone.
void ChatView::_InitData() {
    SceneViewer::_InitData();
    if (m_started) showCurrentTab();
}

// The frame answers by calling OnSwitch, which sets m_switched. If the flag is still false
// afterwards, there was no frame or it chose no tab, and the screen shows switchFunctionId itself.
// Without the flag the rows could be built twice or not at all.
void ChatView::showCurrentTab() {
    m_switched = false;
    if (auto* frame = GetComponentView<com::varn::manager::FrameWorkViewScript>()) frame->OnSwitchHandle();
    if (!m_switched) OnSwitch(switchFunctionId);
}

// The store keeps plain pointers to its listeners, so this screen has to leave the list before it
// is gone.
void ChatView::_OnDestroy() {
    ChatManager::instance().unregist(this);
    SceneViewer::_OnDestroy();
}

std::uint8_t ChatView::getChatType() { return rules::chatTabChannel(switchFunctionId); }

// The friends panel is made once and then only hidden and shown, so it keeps its state between
// tabs. Channel rows are instead thrown away and built again at each switch. switchFunctionId must
// be set before the rows are built, as getChatType and addLine both read it.
void ChatView::OnSwitch(int functionId) {
    m_switched = true;
    switchFunctionId = functionId;
    platform::Node* other = mParntOtherChat.get();
    if (functionId == kFriendsTab) {
        if (!m_friendChat) {
            platform::Node* parent = other && other->parent() ? other->parent() : &node();
            auto panel = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(
                com::varn::manager::Param::CHAT_FRIEND_VIEW);
            if (platform::Node* made = panel ? Utils::getInst(panel, parent) : nullptr) {
                made->setName("FriendChat");
                if (auto* viewer = made->getComponent<com::varn::manager::ComponentViewer>()) viewer->setParentViewer(this);
                m_friendChat = made->ref();
            }
        } else {
            Utils::SetActive(m_friendChat.get(), true);
        }
        Utils::SetActive(other, false);
        return;
    }
    Utils::SetActive(m_friendChat.get(), false);
    Utils::SetActive(other, true);
    clearRows();
    for (const ChatPtr& line : ChatManager::instance().getItems(getChatType())) addLine(line);
    relayout();
}

void ChatView::UpdateChat(const ChatPtr& line) {
    addLine(line);
    relayout();
}

// Resets the counters too, so the next build starts with an even row numbered 9999.
void ChatView::clearRows() {
    itemSum = 0;
    countIndex = kFirstRowNumber;
    if (platform::ui::Table* t = table.get()) {
        std::vector<platform::Node*> rows;
        // The children are copied first because destroyNow changes the list being walked.
        for (platform::Node* child : t->node().children()) rows.push_back(child);
        for (platform::Node* row : rows) row->destroyNow();
    }
}

// Adds a row for a public line on a channel tab. Private lines, and whatever arrives while the
// friends tab is chosen, go to the panel, or nowhere if it has not been made. Callers run relayout
// afterwards, once for a whole batch.
void ChatView::addLine(const ChatPtr& line) {
    if (!line) return;
    if (switchFunctionId != kFriendsTab && !isPrivate(line->ChatType())) {
        platform::ui::Table* t = table.get();
        if (!t) return;
        auto* row = Utils::getInst<ChatItemView>(Utils::LoadResource(prefabItem), &t->node());
        if (!row) return;
        row->setViewer(this);
        row->setIsOdd(itemSum % 2 == 1);
        row->setResponse(line);
        if (countIndex < 0) renumberRows();
        row->node().setName(rowName(countIndex));
        // An open tab keeps every line it was given; the next build of the tab lists what the
        // store keeps.
        --countIndex;
        ++itemSum;
        return;
    }
    if (auto* panel = m_friendChat ? m_friendChat->getComponent<com::varn::manager::targets::IChatFriendPanel>() : nullptr)
        panel->AddChatItem(line);
}

// Sorting names as text gives number order only because the numbers have a fixed width:
// "ChatItem9999" comes before "ChatItem0999". Rows already being destroyed use up no number.
void ChatView::renumberRows() {
    platform::ui::Table* t = table.get();
    std::vector<platform::Node*> rows;
    if (t)
        for (platform::Node* child : t->node().children())
            if (!child->isDestroying() && child->getComponent<ChatItemView>()) rows.push_back(child);
    // Oldest first: the highest numbers.
    std::sort(rows.begin(), rows.end(), [](platform::Node* a, platform::Node* b) { return a->name() > b->name(); });
    countIndex = kFirstRowNumber;
    for (platform::Node* row : rows) {
        // A row without a number is passed over; addLine names the new row itself after this
        // returns.
        if (row->name() == "ChatItem") continue;
        row->setName(rowName(countIndex--));
    }
}

void ChatView::relayout() {
    if (platform::ui::Table* t = table.get()) t->reposition();
}

void ChatView::OnSubmit() {
    platform::ui::UIInput* field = input.get();
    const std::string text = field ? field->text : std::string();
    switch (rules::chatSendDecision(PlayerManager::instance().PlayerLevel(), text)) {
    case rules::ChatSend::LevelTooLow:
        if (SceneManager* sm = SceneManager::Instance()) sm->AddTips(ConstDict::Instance().Get(kLevelTipText));
        return;
    case rules::ChatSend::Nothing: return;
    case rules::ChatSend::Send: break;
    }
    RequestFactory::sendChatRequest(getChatType(), "", text);
    // Reached only after a send, so a text refused for the player's level stays in the field.
    field->clear();
}

void ChatView::OnFace() {
    SceneManager* sm = SceneManager::Instance();
    if (auto* faces = sm ? sm->loadScene<ChatFaceView>(screens::kChatFace) : nullptr) faces->setInput(input.get());
}

void ChatView::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    relayout();
}

// ---- the menu of a line -----------------------------------------------------------------

void ChatMenuView::setResponse(ChatPtr line) {
    response = std::move(line);
    if (!response) return;
    const rules::ChatLineMenu menu = rules::chatLineMenu(*response, PlayerManager::instance().Player_UserId);
    if (platform::ui::Label* check = labelCheckPlayer.get()) {
        // Otherwise the label keeps the template's caption.
        if (menu.viewReplaysFight) check->setText(ConstDict::Instance().Get(kCheckFightText));
        // The label's parent is switched, so that the whole entry disappears and not just its
        // words.
        Utils::SetActive(check->node().parent(), menu.playerActions);
    }
    if (platform::ui::Label* caption = labelLink.get()) {
        if (menu.linkRow) setPlayerText(caption, response->LinkText().value_or(""));
        Utils::SetActive(caption->node().parent(), menu.linkRow);
    }
}

// Every key closes the menu in the end, including those without an action here and a menu that has
// no line.
void ChatMenuView::OnFunction(int key) {
    if (response) {
        SceneManager* sm = SceneManager::Instance();
        switch (key) {
        case kFollow: RequestFactory::SendFriendsRequest(1, response->User_id()); break;
        case kCheck:
            // Asks the same rule as setResponse, so the action matches the caption the player saw.
            if (rules::chatLineMenu(*response, PlayerManager::instance().Player_UserId).viewReplaysFight) {
                RequestFactory::sendInquiresFightRequest(response->LinkId(), 0);
                if (auto* chat = sm ? sm->getSceneViewer(screens::kChat) : nullptr) Utils::SetActive(&chat->node(), false);
            } else if (auto* profile = sm ? dynamic_cast<com::varn::manager::targets::IPlayerViewer*>(
                                                sm->loadScene(screens::kPlayerViewer))
                                          : nullptr) {
                profile->setUserID(response->User_id());
            }
            break;
        default: break;
        }
    }
    OnBack();
}

// ---- the face picker --------------------------------------------------------------------

std::string ChatFaceView::faceCode(int index) {
    // The clamp keeps the index to two digits, so the slash, the digits and the closing zero take
    // four of the eight bytes.
    char code[8];
    std::snprintf(code, sizeof code, "/%02d", std::clamp(index, 0, 99));
    return code;
}

void ChatFaceView::_OnStart() {
    SceneViewer::_OnStart();
    platform::ui::Grid* grid = table.get();
    if (!grid) return;
    const auto cell = Utils::LoadResource(prefabItem);
    // Both ends are included: 12100 to 12134 makes 35 faces.
    for (std::int32_t id = startId; id <= endId; ++id) {
        auto* item = Utils::getInst<ChatFaceItemView>(cell, &grid->node());
        if (!item) continue;
        item->node().setName("Face" + std::to_string(id));
        if (auto* box = item->node().getComponent<platform::ui::UICheckbox>()) {
            box->radioButtonRoot = grid->node().ref();
            box->eventReceiver = item->node().ref();
            box->functionName = "OnActivate";
        }
        item->setViewer(this);
        item->setIconId(id);
    }
    grid->reposition();
}

void ChatFaceItemView::setViewer(ChatFaceView* viewer) { m_viewer = viewer; }

void ChatFaceItemView::setIconId(std::int32_t id) {
    iconId = id;
    if (spriteIcon) spriteIcon->spriteName = std::to_string(id);
}

// The code holds the face's place, not its id: 12107 less 12100 is 7, which appends "/07". Without
// an input nothing is appended, but the picker still closes.
void ChatFaceItemView::OnActivate(bool on) {
    ChatFaceView* faces = Viewer();
    if (!on || !faces) return;
    if (platform::ui::UIInput* field = faces->Input())
        field->setText(field->text + ChatFaceView::faceCode(iconId - ChatFaceView::startId));
    faces->OnBack();
}

// ---- the chat button --------------------------------------------------------------------

void ChatViewScript::start() {
    if (labelChat) labelChat->setText("");
}

void ChatViewScript::OnChat() {
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kChat);
}

}  // namespace com::varn::social
