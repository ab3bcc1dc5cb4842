/*
 * Fills a grid with one cloned row per usable entry of a resource response and tells the host
 * "OnBack" after a fixed time. Init takes the response from the dialog item and gives it to
 * setResource, which fills each copy through RewardRow::SetItemInfo. The closing timer starts even
 * when no row could be made, so an empty box still goes away.
 */
#include "framework/dialog/ProvinceBoxViewScript.h"

#include "framework/Param.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace com::varn::manager::dialog {

void RewardRow::SetItemInfo(const std::string& iconName, const std::string& text, int hightId_) {
    if (label) label->setText(text);
    if (icon && !iconName.empty()) {
        icon->setSpriteName(iconName);
        icon->makePixelPerfect();
    }
    // An id of -1 means no highlight; setResource passes -1 for its rows.
    if (hightId_ != -1) DialogManager::instance().environment().createHighLight(hightId_, &node());
    hightId = hightId_;
}

void ProvinceBoxViewScript::Init() {
    if (mCamera) mCamera->setDepth(static_cast<float>(kCameraDepth));
    const auto& item = DialogItem();
    // A response of another type casts to null, which setResource treats as an empty list.
    setResource(item ? std::dynamic_pointer_cast<com::varn::messages::ResourceListResponse>(item->response) : nullptr);
}

void ProvinceBoxViewScript::setResource(const std::shared_ptr<com::varn::messages::ResourceListResponse>& response) {
    int rows = 0;
    platform::App* app = scene().app();
    const auto& list = response ? response->ListResponse() : nullptr;
    if (list && prfabs && grid && app) {
        for (const auto& entry : *list) {
            if (!entry) continue;
            const int type = entry->Type();
            std::string iconName;
            std::string text;
            // Types count from 1 and the tables from 0, so type 1 reads element 0. The bound comes
            // from SOURCE_ICON alone, so SOURCE_NAME needs at least as many entries.
            if (type >= 1 && type <= static_cast<int>(Param::SOURCE_ICON.size())) {
                iconName = Param::SOURCE_ICON[static_cast<std::size_t>(type - 1)];
                text = std::string(Param::SOURCE_NAME[static_cast<std::size_t>(type - 1)]) +
                       Utils::GetValString(entry->Num(), 9999);
            } else if (type == 0) {
                // Type 0 brings its own text; the empty icon name makes SetItemInfo leave the
                // row's icon untouched.
                text = entry->Resource().value_or("");
            } else {
                platform::Log::warning("ProvinceBoxViewScript: unknown resource type " + std::to_string(type));
                continue;
            }
            platform::Node* copy = app->templates().clone(*prfabs, &grid->node());
            if (!copy) continue;
            copy->setLayerRecursiveForced(grid->node().layer());
            copy->setActive(true);
            if (auto* row = copy->getComponent<RewardRow>()) row->SetItemInfo(iconName, text, -1);
            ++rows;
        }
    }
    if (grid) {
        platform::Vec3 p = grid->node().localPosition();
        // Only rows really made count: two entries of which one has an unknown type give one row
        // and y = -35. Other counts keep the current height.
        if (rows == 2) p.y = 0;
        if (rows == 1) p.y = -35;
        grid->node().setLocalPosition(p);
        grid->reposition();
    }
    invoke("OnClose", kShowSeconds);
}

void ProvinceBoxViewScript::OnClose() {
    if (platform::Node* host = ParentViewer()) platform::sendMessage(*host, "OnBack");
}

}  // namespace com::varn::manager::dialog
