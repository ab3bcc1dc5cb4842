#pragma once
// The daily activity degree (screens::kDialySceneView): the day's routine tasks with the points
// each gives, the player's points on a bar, and the award boxes that open at fixed totals. The
// server keeps points, tasks and tiers; the screen merges its whole or partial answers into the
// one it holds and redraws from that. A box shows what its tier pays in a small popup.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ActiveMsgResponse;
class ActiveAwardResponse;
class CDTimeResponse;
class ResourceResponse;
}  // namespace com::varn::messages

namespace com::varn::commerce {

namespace msg = com::varn::messages;

class DialySceneView;

// One task row; it follows the cooldown that limits its task.
class DialyViewItem : public platform::Component, public com::varn::data::cache::ICDUpdater {
    TK_MESSAGES(DialyViewItem, platform::Component) { t.on("OnActive", &DialyViewItem::OnActive); }

    static constexpr int kVitalityText = 2216;
    static constexpr const char* kPictureShader = "Unlit/Transparent Colored";

    platform::ComponentRef<platform::ui::Texture> texture;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelTime;
    platform::ComponentRef<platform::ui::Label> labelNumber;
    platform::ComponentRef<platform::ui::Label> labelVitality;
    platform::NodeRef spriteComplete;

    DialySceneView* ParentView() const { return m_parent.get(); }
    void setParentView(DialySceneView* view);
    const std::shared_ptr<msg::ActiveMsgResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::ActiveMsgResponse> task);
    void OnActive();
    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr&) override {}

    bool followsCooldown() const { return m_registered; }

protected:
    void onDestroy() override;

private:
    void showCooldown(const std::shared_ptr<msg::CDTimeResponse>& cd);
    std::shared_ptr<msg::ActiveMsgResponse> response;
    platform::ComponentRef<DialySceneView> m_parent;
    bool m_registered = false;
};

// One award box: a tier's requirement, or that it was claimed.
class DialyAward : public platform::Component {
    TK_MESSAGES(DialyAward, platform::Component) { t.on("OnActivateAward", &DialyAward::OnActivateAward); }

    static constexpr int kClaimedText = 10013;
    static constexpr int kOneItemText = 10131;
    static constexpr int kItemsText = 10132;
    static constexpr const char* kClaimedSprite = "box_2";
    static constexpr const char* kClosedSprite = "box_1";

    platform::ComponentRef<platform::ui::Label> labelType;
    platform::ComponentRef<platform::ui::Sprite> spriteBox;
    platform::ComponentRef<DialySceneView> MParnt;

    const std::shared_ptr<msg::ActiveAwardResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::ActiveAwardResponse> tier);
    void OnActivateAward();

    // The popup's text for a tier's awards: one line each, every line ended by a line break.
    std::string awardText(const msg::ActiveAwardResponse& tier);

private:
    std::shared_ptr<msg::ActiveAwardResponse> response;
    std::optional<std::string> S_Templete1;  // text 10131, fetched on first use
    std::optional<std::string> S_Templete2;  // text 10132, fetched on first use
};

// What a box pays; a tap anywhere closes it.
class DialyBoxDetailView : public platform::Component {
    TK_MESSAGES(DialyBoxDetailView, platform::Component) { t.on("OnBack", &DialyBoxDetailView::OnBack); }

    platform::ComponentRef<platform::ui::Label> labelDetail;

    void OnBack();
};

class DialySceneView : public manager::SceneViewer, public manager::targets::IDialySceneView {
    TK_MESSAGES(DialySceneView, manager::SceneViewer) { t.on("OnLingJiang", &DialySceneView::OnLingJiang); }

    // Where the bar stands at the first, second and third box.
    static constexpr std::array<float, 3> kAnchors = {0.222f, 0.545f, 0.856f};
    static constexpr float kSlideFromY = -360;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSlideDelayStep = 0.1f;
    // The claim button's highlight: a rectangle.
    static constexpr int kLightType = 1;

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string prefabItem;
    platform::ComponentRef<platform::ui::Label> labelActivityData;
    platform::ComponentRef<platform::ui::Label> labelNeedActivity;
    std::vector<platform::ComponentRef<DialyAward>> transBox;
    platform::ComponentRef<platform::ui::Sprite> spriteLingJiang;
    platform::ComponentRef<platform::ui::Slider> sliderActivity;

    std::vector<platform::ComponentRef<DialyViewItem>> dialyList;
    int lightId = 0;

    const std::shared_ptr<msg::ActiveDegreeResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::ActiveDegreeResponse> answer) override;
    void InitDialyList();
    void InitDialyAward();
    void CreateLightByBox(bool hasAward);
    void OnLingJiang();

    // The bar's value for the points against the shown tiers (1 past the last one).
    static float barValue(std::int32_t points, const std::vector<std::shared_ptr<msg::ActiveAwardResponse>>& tiers,
                          std::size_t shown);

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    std::shared_ptr<msg::ActiveDegreeResponse> response;
};

}  // namespace com::varn::commerce
