#pragma once
// The unique skills: one page per skill group, paged sideways, each page holding the group's
// skill points. The server marks the point that may be lit next; a tap asks for its activation
// and the changed points come back. Two layouts: the fixed points of the usual one, and the
// review-mode one whose points are made from one point template.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class UniqueSkillGroupResponse;
class UniqueSkillListResponse;
class UniqueSkillResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

class UniqueSkillGroupBase;
class UniqueSkillPageBase;

using UniqueSkillPtr = std::shared_ptr<messages::UniqueSkillResponse>;
using UniqueSkillGroupPtr = std::shared_ptr<messages::UniqueSkillGroupResponse>;

// What both layouts' points share: the page, the answer, and paging by a drag that starts on
// the point.
class UniqueSkillPointBase : public platform::Component {
    TK_MESSAGES(UniqueSkillPointBase, platform::Component) {
        t.on("OnSelection", &UniqueSkillPointBase::OnSelection);
        t.on("OnPress", &UniqueSkillPointBase::OnPress);
    }

    static constexpr int kCostTextId = 10531;
    static constexpr int kLockedTextId = 50024;

    UniqueSkillPageBase* Page() const;
    void setPage(UniqueSkillPageBase* page);
    const UniqueSkillPtr& Response() const { return response; }
    // Stores the answer and fills the point.
    virtual void setResponse(UniqueSkillPtr value) = 0;
    virtual void OnSelection() = 0;
    void OnPress(bool isPress);
    // The description: the bonuses, or the strategy's name; kept once computed.
    const std::string& Description();

protected:
    UniqueSkillPtr response;
    bool isSelection = false;

private:
    platform::ComponentRef<platform::Component> m_page;
    float cachedPanelX = 0;
    std::optional<std::string> m_description;
};

// A point of the usual layout: a fixed child of its page.
class UniqueSkillPoint : public UniqueSkillPointBase {
    TK_MESSAGES(UniqueSkillPoint, UniqueSkillPointBase) {}

    static constexpr int kBurstTemplate = 90004;
    static constexpr int kLastBurstTemplate = 90003;
    static constexpr float kBurstSeconds = 2;
    static constexpr float kBubbleSeconds = 1;

    // Template fields.
    platform::NodeRef checkParent, arrowParent, info1Parent, info2Parent, iconParent, shadowParent;
    platform::ComponentRef<platform::ui::Label> labelInfo1, labelInfo2, labelNeed;
    // What a lit point gave, written under its box where the cost stood (may be absent).
    platform::ComponentRef<platform::ui::Label> labelGain;
    platform::ComponentRef<platform::ui::Sprite> spriteInfo, spriteSketchIcon;
    bool isLast = false;

    void setResponse(UniqueSkillPtr value) override;
    void OnSelection() override;
    void Init();
    void setInfomation();
    void createParticle();
    void destroyParticle();
    void activeSketch();
    void activeBubble();
    void Hide();
    bool actived() const { return m_actived; }
    platform::Node* particle() const { return particleRoot.get(); }

protected:
    void awake() override { Hide(); }

private:
    bool isInst = true;
    bool m_actived = false;
    platform::NodeRef particleRoot;
};

// A point of the review-mode layout, made at each fill of its page.
class UniqueSkillPointNew : public UniqueSkillPointBase {
    TK_MESSAGES(UniqueSkillPointNew, UniqueSkillPointBase) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Label> LabelInfo, LabelRequest;
    platform::ComponentRef<platform::ui::Sprite> SpriteInfo, SpriteIcon;
    bool IsLast = false;

    void setResponse(UniqueSkillPtr value) override;
    void OnSelection() override;
    void SetInformation();

protected:
    void awake() override;

private:
    bool IsInit = true;
};

// What both layouts' pages share.
class UniqueSkillPageBase : public platform::Component {
    TK_MESSAGES(UniqueSkillPageBase, platform::Component) {}

    UniqueSkillGroupBase* Viewer() const;
    void setViewer(UniqueSkillGroupBase* viewer);
    int PageIndex = 0;
    const UniqueSkillGroupPtr& Response() const { return response; }
    // Stores the group and fills the page.
    void setResponse(UniqueSkillGroupPtr value);
    virtual void Init() = 0;
    // The point showing that skill, if any.
    virtual UniqueSkillPointBase* pointFor(std::int32_t skillId) const = 0;
    // The group id as the server signs it (-1 without a group).
    int groupId() const;
    bool hasPoints() const;
    bool IsActived() const { return actived; }
    void setActived(bool value) { actived = value; }

protected:
    UniqueSkillGroupPtr response;
    bool actived = false;

private:
    platform::ComponentRef<platform::Component> m_viewer;
};

// A page of the usual layout: its title and fixed points, and paging by a drag on its
// background.
class UniqueSkillPage : public UniqueSkillPageBase {
    TK_MESSAGES(UniqueSkillPage, UniqueSkillPageBase) { t.on("OnPress", &UniqueSkillPage::OnPress); }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    std::vector<platform::ComponentRef<UniqueSkillPoint>> points;
    std::vector<platform::NodeRef> lines;

    void Init() override;
    UniqueSkillPointBase* pointFor(std::int32_t skillId) const override;
    // After the burst of the lit last point: all points lit activates the page.
    void checkActive();
    void OnPress(bool isPress);

private:
    float cachedPanelX = 0;
};

// A page of the review-mode layout: one made point at each position.
class UniqueSkillPageNew : public UniqueSkillPageBase {
    TK_MESSAGES(UniqueSkillPageNew, UniqueSkillPageBase) {}

    // Template fields.
    std::vector<platform::NodeRef> pos;

    void Init() override;
    UniqueSkillPointBase* pointFor(std::int32_t skillId) const override;
    std::vector<UniqueSkillPointNew*> madePoints() const;

private:
    std::vector<platform::ComponentRef<UniqueSkillPointNew>> points;
};

// The screen of both layouts: the pages, the page dots and the paging.
class UniqueSkillGroupBase : public com::varn::manager::SceneViewer {
    TK_MESSAGES(UniqueSkillGroupBase, com::varn::manager::SceneViewer) {
        t.on("OnViewTips", &UniqueSkillGroupBase::OnViewTips);
    }

public:
    static constexpr int kMaxPages = 10;
    static constexpr float kPageWidth = 1100;
    static constexpr float kFirstPageX = 16.4f;
    static constexpr float kSpringStrength = 15;
    static constexpr float kDotSeconds = 0.4f;
    static constexpr float kCheckSeconds = 5;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelViewTips;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spritePageIndexes;
    platform::ComponentRef<platform::ui::ScrollView> panel;
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::NodeRef tsAdamwar;

    void applyList(std::shared_ptr<messages::UniqueSkillListResponse> value);
    void applyGroup(UniqueSkillGroupPtr value);
    void applyPoint(UniqueSkillPtr value);

    void endDrag(int pageIndex, bool forward);
    void switchPage(int pageIndex, bool endDrag, bool isSend);
    void checkActive();
    void updatePageIndex(int pageIndex, bool tween);
    void activePageIndex(int skillGroupId);
    void OnViewTips() {}
    float panelX() const;

    const std::vector<platform::ComponentRef<UniqueSkillPageBase>>& pages() const { return m_pages; }
    int currentPageIndex() const { return m_currentPageIndex; }
    int lastIndex() const { return m_lastIndex; }

protected:
    void _OnStart() override;
    // The page templates' ids start here.
    virtual int pageTemplateBase() const = 0;
    // The layout's page on a page object.
    virtual UniqueSkillPageBase* pageOn(platform::Node& obj) const = 0;
    // Runs the screen check later.
    virtual void scheduleCheck() = 0;

private:
    UniqueSkillPageBase* makePage(const UniqueSkillGroupPtr& group, int pageIndex);
    UniqueSkillPageBase* pageOfGroup(int groupId) const;
    void sortPages();
    void showDot(int i, bool show);
    static void setPageIndex(platform::ui::Sprite& sprite, platform::Color color, platform::Vec3 scale, bool tween);

    std::shared_ptr<messages::UniqueSkillListResponse> response;
    std::vector<platform::ComponentRef<UniqueSkillPageBase>> m_pages;
    int m_currentPageIndex = -1;
    int m_lastIndex = -1;
};

// Screen screens::kUniqueSkillGroup.
class UniqueSkillGroupViewScript : public UniqueSkillGroupBase,
                                   public com::varn::manager::targets::IUniqueSkillGroupViewScript {
    TK_MESSAGES(UniqueSkillGroupViewScript, UniqueSkillGroupBase) {}

    static constexpr int kPageTemplateBase = 8000;

    void setResponse(std::shared_ptr<messages::UniqueSkillListResponse> value) override { applyList(std::move(value)); }
    void setPage(UniqueSkillGroupPtr value) override { applyGroup(std::move(value)); }
    void setPoint(UniqueSkillPtr value) override { applyPoint(std::move(value)); }

protected:
    int pageTemplateBase() const override { return kPageTemplateBase; }
    UniqueSkillPageBase* pageOn(platform::Node& obj) const override;
    void scheduleCheck() override;
};

// Screen screens::kUniqueSkillGroup in review mode.
class UniqueSkillGroupViewNew : public UniqueSkillGroupBase, public com::varn::manager::targets::IUniqueSkillGroupViewNew {
    TK_MESSAGES(UniqueSkillGroupViewNew, UniqueSkillGroupBase) {}

    static constexpr int kPageTemplateBase = 108000;

    // Template field: the point template of every page.
    std::string pointPrefab = "Prefabs/generals/uniqueskill/UniqueSkillPointNew";

    void setResponse(std::shared_ptr<messages::UniqueSkillListResponse> value) override { applyList(std::move(value)); }
    void setPage(UniqueSkillGroupPtr value) override { applyGroup(std::move(value)); }
    void setPoint(UniqueSkillPtr value) override { applyPoint(std::move(value)); }
    // Runs the action once, that many seconds later, while the screen lives.
    void ExecuteAction(std::function<void()> action, float time);

protected:
    int pageTemplateBase() const override { return kPageTemplateBase; }
    UniqueSkillPageBase* pageOn(platform::Node& obj) const override;
    void scheduleCheck() override;
};

}  // namespace com::varn::generals
