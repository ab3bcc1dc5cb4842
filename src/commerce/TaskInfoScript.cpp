/*
 * Shows the player's current quest notice and lets the player open or claim it. While enabled it
 * is registered with the quest cache, whose notice updates pass from UpdateItem through
 * setResponse to Init, which redraws everything from resp. The press handlers read the same resp
 * and do nothing while it is null.
 */
#include "commerce/TaskInfoScript.h"

#include <string>

#include "data/cache/CacheHooks.h"
#include "data/cache/TaskManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Utils.h"
#include "game/MainHooks.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/items/Quest.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::commerce {

namespace cache = com::varn::data::cache;
using cache::task::TaskManager;
using cache::task::TaskNotifyItem;
using com::varn::manager::Utils;
using com::varn::manager::mainui::IFunctionNotify;
using com::varn::manager::mainui::MainHooks;

// Gives null for an index past the template's list, an empty node or a node without the widget, so
// callers need only one test.
IFunctionNotify* TaskInfoScript::hook(std::size_t i) const {
    platform::Node* n = i < notifies.size() ? notifies[i].get() : nullptr;
    return n ? n->getComponent<IFunctionNotify>() : nullptr;
}

void TaskInfoScript::InitComponentData() {
    manager::ComponentViewer::InitComponentData();
    // Ids and nodes are paired by position: notifies[0] gets 50102006 and notifies[1] gets
    // 50102007.
    for (std::size_t i = 0; i < kHookIds.size(); ++i)
        if (IFunctionNotify* n = hook(i)) n->setFunctionId(kHookIds[i]);
}

void TaskInfoScript::setResponse(std::shared_ptr<com::varn::messages::QuestNotifyResponse> notice) {
    resp = std::move(notice);
    Init();
}

void TaskInfoScript::Init() {
    if (!resp) return;
    const bool finished = resp->QuestState() == kFinished;
    if (labelTaskName) labelTaskName->setText(resp->QuestName().value_or(std::string{}));
    if (labelTaskState) {
        labelTaskState->setText(com::oru::data::ConstDict::Instance().Get(finished ? kFinishedText : kOpenText));
        Utils::SetActive(&labelTaskState->node(), !finished);
    }
    Utils::SetActive(acceptTaskButton.get(), finished);
    if (spriteIcon) {
        // Icon 0 means no icon: the sprite is hidden and its old name left unused.
        Utils::SetActive(&spriteIcon->node(), resp->QuestIcon() != 0);
        if (resp->QuestIcon() != 0) spriteIcon->setSpriteName(std::to_string(resp->QuestIcon()));
    }
    if (finished)
        if (IFunctionNotify* n = hook(1)) n->SetState(3, 0, true);
}

void TaskInfoScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    // The item type must be tested before the cast below, which is unchecked. Added and removed
    // items are ignored.
    if (!item || type != cache::UpdateType::Update || item->GetUpdateItemType() != cache::UpdateItemType::TaskNotify) return;
    setResponse(static_cast<TaskNotifyItem*>(item.get())->NotifyResponse);
}

void TaskInfoScript::OnPressTask() {
    if (!resp) return;
    // Set before the scene loads, because the quest screen reads this index in its _OnStart to
    // choose the type it shows.
    TaskManager::instance().navipaneIndex = resp->QuestType();
    MainHooks::scene().loadScene(screens::kTask);
}

void TaskInfoScript::OnPressAcceptTask() {
    if (!resp) return;
    com::varn::io::RequestFactory::GetQuestRequest(1, resp->QuestType(), resp->QuestID());
    // The guide is told at once, without waiting for the server's answer; the panel itself changes
    // only with the next notice.
    if (auto* guide = cache::CacheHooks::guide.get()) guide->setTask(resp->QuestID(), kClaimed);
}

void TaskInfoScript::onEnable() { TaskManager::instance().regist(this); }

void TaskInfoScript::onDisable() { TaskManager::instance().unregist(this); }

}  // namespace com::varn::commerce
