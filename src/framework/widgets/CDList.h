#pragma once
// The player's running cooldowns as rows: a panel with one row per cooldown
// (optionally of some types only) and a fold button, the row itself, and a
// single row bound to one cooldown type. Panel and single row follow the
// cooldown cache while they are enabled.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/cache/CDTimeManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class CDTimeResponse;
}

namespace com::varn::manager {

class CDListItemViewScript : public platform::Component {
    TK_MESSAGES(CDListItemViewScript, platform::Component) {
        t.on("SendResetCDRequest", &CDListItemViewScript::SendResetCDRequest);
        t.on("OnDisableCD", &CDListItemViewScript::OnDisableCD);
        t.on("resetCdTime", &CDListItemViewScript::resetCdTime);
        t.on("CloseTipByColor", &CDListItemViewScript::CloseTipByColor);
    }

    static constexpr const char* kIconReady = "10034";
    static constexpr const char* kIconWaiting = "10033";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTime;
    platform::ComponentRef<platform::ui::Label> labelType;
    platform::ComponentRef<platform::ui::Sprite> buttonIcon;
    platform::ComponentRef<UIButtonEventScript> button;
    platform::ComponentRef<platform::tween::TweenColor> tweenColor;

    const std::shared_ptr<messages::CDTimeResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::CDTimeResponse> value);
    void SetDuration(float duration_);
    float Duration() const { return duration; }
    void SetTipsByColor(float durationTime);
    void CloseTipByColor();
    void resetCdTime();
    void SendResetCDRequest();
    void OnDisableCD();

protected:
    std::shared_ptr<messages::CDTimeResponse> response;
    float duration = 0;
};

// One row bound to one cooldown type.
class CDListItemViewer : public CDListItemViewScript, public data::cache::ICDUpdater {
    TK_MESSAGES(CDListItemViewer, CDListItemViewScript) {}

    using OnUpdateCDTime = std::function<void()>;

    // Template field.
    int cdType = 0;
    OnUpdateCDTime onUpdateCDTime;

    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr& items) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool show(const data::cache::ItemPtr& item);
};

class CDListViewScript : public platform::Component, public data::cache::ICDUpdater {
    TK_MESSAGES(CDListViewScript, platform::Component) {
        t.on("OnRation", &CDListViewScript::OnRation);
        t.on("OnSetCdListBackreoundScale", &CDListViewScript::OnSetCdListBackreoundScale);
    }

    // Template fields.
    platform::NodeRef listItem;  // the row template, kept inactive
    platform::NodeRef grid;      // the rows' grid; its parent is the scroll panel
    platform::NodeRef checkObj;
    platform::NodeRef btnObj;
    platform::ComponentRef<platform::ui::Sprite> spriteCDListBackground;
    std::vector<int> cdType;  // empty: every type
    bool isHide = true;

    int maxCanShowCDNum() const { return m_maxCanShowCDNum; }
    const std::optional<std::vector<CDListItemViewScript*>>& CDList() const { return cdList; }

    void Clear();
    bool isValidCd(const messages::CDTimeResponse& response) const;
    void OnSetCdListBackreoundScale();
    void OnRation();

    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr& items) override;

protected:
    void start() override { m_maxCanShowCDNum = 5; }
    void onEnable() override;
    void onDisable() override;

private:
    CDListItemViewScript* makeRow(std::shared_ptr<messages::CDTimeResponse> response);
    CDListItemViewScript* rowOf(std::int32_t id) const;
    void reposition();
    void removeRow(CDListItemViewScript* row);
    // The background stands behind rows only: an empty panel draws no empty box.
    void showBackgroundWithRows();

    std::optional<std::vector<CDListItemViewScript*>> cdList;
    int m_maxCanShowCDNum = 0;
};

}  // namespace com::varn::manager
