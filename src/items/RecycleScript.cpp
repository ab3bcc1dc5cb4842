#include "items/RecycleScript.h"

#include "data/cache/PackageManager.h"
#include "framework/SceneManager.h"
#include "game/PackageCells.h"
#include "items/NewBagScreens.h"
#include "items/SidePackage.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"

namespace com::varn::items {

namespace {

using data::cache::package::PackageManager;

int bagCount() {
    auto bag = PackageManager::instance().GetPackageItemByOwnerUserId(0);
    return bag ? static_cast<int>(bag->Bags().size()) : 0;
}

// The bag item the dropped object carries, or null.
const messages::BagResponse* itemOf(const platform::Node& go) {
    if (auto* w = go.getComponent<NewPackageItem_Bag>()) return w->Response().get();
    if (auto* w = go.getComponent<PackageItemDataViewScript>()) return w->Response().get();
    return nullptr;
}

}  // namespace

bool RecycleScript::operate(platform::Node& go) {
    if (RecycleType != static_cast<int>(OperationType::Event_Off)) return true;
    if (bagCount() >= PackageManager::PlayerBagUnLoackMaxNum) {
        if (auto* sm = manager::SceneManager::Instance()) sm->AddTips(kFullText);
        return false;
    }
    if (const messages::BagResponse* item = itemOf(go))
        io::RequestFactory::GetPackageOperation(2, item->GeneralID(), item->InstanceID(), item->Index(), kNoCount);
    return true;
}

void RecycleScript::OnDrop(platform::Node* go) {
    if (skipDragSelf || !go) return;
    if (!operate(*go)) {
        // A take-off refused for a full bag sends nothing: the item goes back where it was picked
        // up, and nobody is told of an operation that did not happen.
        if (auto* dragged = go->getComponent<manager::DraggableItem>()) dragged->Back();
        return;
    }
    // The dragged item is hidden: the bag screens redraw from the answers.
    go->setActive(false);
    if (IsAutoDelItem) go->destroy();
    if (platform::Node* receiver = EventReceiver.get()) receiver->sendMessage(functionName, platform::Arg(RecycleType));
}

}  // namespace com::varn::items
