#pragma once
// The daily sign-in (screens::kQianDaoViewScript): the month's calendar, one cell per day, and
// the award boxes that the number of sign-ins unlocks. The server keeps the calendar; the
// screen draws its answers day by day and box by box and sends one request per press. A box
// not yet due shows its contents in screens::kQianDaoItemDetail.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/world/Animation.h"
#include "protocol/items/QianDao.h"

namespace com::varn::commerce {

namespace msg = com::varn::messages;

// One day of the calendar.
class QianDaoDataScript : public platform::Component {
    TK_MESSAGES(QianDaoDataScript, platform::Component) { t.on("OnPressData", &QianDaoDataScript::OnPressData); }

    static constexpr std::uint8_t kUnsigned = 0;
    static constexpr std::uint8_t kSigned = 1;
    static constexpr std::uint8_t kMissed = 2;
    static constexpr int kSignText = 10421;
    static constexpr int kMakeUpText = 10422;
    static constexpr const char* kSignSprite = "10090";
    static constexpr const char* kMakeUpSprite = "10095";
    static constexpr const char* kHighlightClip = "guide_up";

    platform::NodeRef objButton;
    platform::ComponentRef<platform::ui::Label> labelButtonName;
    platform::ComponentRef<platform::ui::Sprite> spriteBack;
    platform::ComponentRef<platform::ui::Sprite> spriteButtonBack;
    platform::NodeRef spriteZhang;
    platform::ComponentRef<platform::world::Animation> anim;

    std::uint8_t Type() const { return type; }
    void setType(std::uint8_t state);
    void setCanQianDao(bool value);
    std::uint8_t Data() const { return data; }
    void setData(std::uint8_t day) { data = day; }
    void OnPressData();

    // Whether the cell is highlighted now.
    bool highlighted() const { return m_highlighted; }

private:
    void highlight(bool on);
    std::uint8_t type = kUnsigned;
    std::uint8_t data = 0;
    bool m_highlighted = false;
};

// One award box.
class QianDaoBoxScript : public platform::Component {
    TK_MESSAGES(QianDaoBoxScript, platform::Component) { t.on("OnPressBox", &QianDaoBoxScript::OnPressBox); }

    static constexpr const char* kOpenedSprite = "box_2";

    platform::ComponentRef<manager::ActiveTweenGroup> activeGroup;
    platform::NodeRef boxClose;
    platform::ComponentRef<platform::ui::Sprite> spriteBox;

    const std::shared_ptr<msg::QianDaoAwardResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::QianDaoAwardResponse> award);
    void setBoxState(std::uint8_t state);
    void OldBox();
    // A box not yet due shows its contents, a ready one is opened, an opened one says so.
    void OnPressBox();

private:
    std::shared_ptr<msg::QianDaoAwardResponse> response;
};

class QianDaoViewScript : public manager::SceneViewer, public manager::targets::IQianDaoViewScript {
    TK_MESSAGES(QianDaoViewScript, manager::SceneViewer) { t.on("OnGetAdviser", &QianDaoViewScript::OnGetAdviser); }

    static constexpr int kCountText = 10426;
    // The award of box i is the one under this key plus i.
    static constexpr int kFirstBoxKey = 8;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelQianDanDate;
    std::vector<platform::ComponentRef<QianDaoBoxScript>> boxs;
    std::vector<platform::ComponentRef<QianDaoDataScript>> datas;
    platform::NodeRef mParntBoxTips;

    manager::SceneViewer* viewer() override { return this; }
    const std::shared_ptr<msg::QianDaoResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::QianDaoResponse> answer) override;
    void OnGetAdviser();

protected:
    void _OnStart() override;

private:
    void Init();
    void writeCount();
    QianDaoDataScript* cell(std::uint8_t day) const;
    QianDaoBoxScript* box(std::uint8_t key) const;
    std::shared_ptr<msg::QianDaoResponse> response;
};

// The contents of a box that cannot be opened yet, and what a VIP player gets on top.
class QianDaoItemDetailViewScript : public manager::SceneViewer {
    TK_MESSAGES(QianDaoItemDetailViewScript, manager::SceneViewer) {}

    static constexpr int kPartText = 10423;
    static constexpr int kVipText = 10424;
    static constexpr int kItemText = 10425;

    platform::ComponentRef<platform::ui::Label> labelAttributes;
    platform::ComponentRef<platform::ui::Label> labelAttributesVip;

    void setResponse(const std::shared_ptr<msg::QianDaoAwardResponse>& award);

private:
    std::optional<std::string> S_Templete1;  // text 10423, fetched on first use
};

}  // namespace com::varn::commerce
