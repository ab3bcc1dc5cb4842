/*
 * Turns the server's fragment bag into rows and each row into its texts and pictures. A bag reply
 * is stored and InitBag rebuilds the list from it, handing every non-null stack to a fresh row.
 * The row stores that stack in turn, draws itself from it and passes the same pointer to the
 * detail popup when touched. Both levels store before they draw, so either Init method can run
 * again on what is held.
 */
#include "items/StuffPackage.h"

#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "items/FragItemDetailViewScript.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/res/Templates.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "protocol/items/SpecialEquipmentDetail.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::items {

void StuffItem::setResponse(std::shared_ptr<messages::DebrisBagResponse> value) {
    response = std::move(value);
    InitItem();
}

void StuffItem::InitItem() {
    if (!response) return;
    const auto& detail = response->DebrisDetail();
    if (mLblName) mLblName->setText(detail ? detail->Debris_name().value_or("") : std::string());
    if (mLblNum) mLblNum->setText(std::to_string(response->Amount()));
    // A stack without detail still shows its amount under a blank name; its icon and mark stay as
    // they were.
    if (!detail) return;
    if (mTexIcon)
        if (auto material = manager::Utils::GetMaterial("Ui/" + std::to_string(detail->Icon_id())))
            if (auto picture = material->mainTexture()) mTexIcon->setTexture(picture);
    if (platform::Node* mark = mTexFrag.get()) mark->setActive(detail->Type() == 1);
}

void StuffItem::OnClickDetails() {
    if (!response) return;
    auto* sm = manager::SceneManager::Instance();
    if (auto* popup = sm ? sm->loadScene<FragItemDetailViewScript>(screens::kFragItemDetail) : nullptr)
        popup->setResponse(response);
}

void StuffPackage::setResponse(std::shared_ptr<messages::PlayerDebrisBagResponse> value) {
    response = std::move(value);
    InitBag();
}

void StuffPackage::InitBag() {
    if (!response || !response->PlayerDebrisBag()) return;
    // The old rows go before the new ones are made, so the grid's final layout does not count
    // them.
    for (auto& row : itemList)
        if (StuffItem* r = row.get()) r->node().destroyNow();
    itemList.clear();
    platform::App* app = node().scene().app();
    if (!app || !mGrid) return;
    for (const auto& stack : *response->PlayerDebrisBag()) {
        if (!stack) continue;
        platform::Node* made = app->templates().instantiate(mCailiaoItem, &mGrid->node());
        auto* row = made ? made->getComponent<StuffItem>() : nullptr;
        // The same template serves every stack, so a failure here would repeat; the loop stops and
        // logs it once.
        if (!row) {
            manager::KWLogger::LogError("StuffPackage: no fragment row in " + mCailiaoItem);
            if (made) made->destroyNow();
            break;
        }
        row->setResponse(stack);
        itemList.emplace_back(row);
    }
    mGrid->reposition();
}

}  // namespace com::varn::items
