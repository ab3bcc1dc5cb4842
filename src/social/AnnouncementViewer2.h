#pragma once
// The announcements (screens::kAnnouncement): a temporary notice, the lists for all servers
// and for new servers, and the notices of the player's country beside the figure of its
// ruler, one tab for each kind the server sent. The last board received is kept for the
// session, so the screen opened by the player shows it again; the return to login forgets it.
// Announcement texts are the server's and are shown without colour mark-up.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/SocialTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/thread/Liveness.h"
#include "platform/thread/WorkerHelper.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ClanNoticeListResponse;
class SystemAnnouncesResponse;
}  // namespace com::varn::messages
namespace platform::res {
class ComponentClasses;
}

namespace com::varn::social {

namespace msg = com::varn::messages;

enum class AnnouncementType : std::uint8_t { Temp = 1, ALL = 2, NEW = 3, Country = 4 };

struct AnnouncementDataItem {
    std::string title;
    std::string message;
    std::int32_t mesIg = 0;
};

// The entries of an announcement list text; none when the text is no JSON array of objects.
std::optional<std::vector<AnnouncementDataItem>> parseAnnouncementList(const std::string& text);
// The figure of a ruler: image 10001 for sex 1, else 10002; texture 0 is read as 1, above 8 as 8.
std::int32_t rulerImage(std::int32_t sex);
std::uint8_t rulerTexture(std::uint8_t chartletIndex);
// The name of list row `index` among `count`: the template name and the index with leading
// zeros to one digit more than the count has.
std::string announcementRowName(const std::string& prefix, std::size_t index, std::size_t count);
// The name of a country notice row: 99999999 - id, so that higher ids sort first.
std::string countryNoticeRowName(std::int32_t id);

class AnnouncementViewer2;

// A tab button.
class AnnouncementButtonItem : public platform::Component {
    TK_MESSAGES(AnnouncementButtonItem, platform::Component) { t.on("OnFunction", &AnnouncementButtonItem::OnFunction); }

    static constexpr const char* kCurrentSprite = "200097";
    static constexpr const char* kOtherSprite = "200096";
    static constexpr int kTabNames = 100001;

    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::ComponentRef<platform::ui::Label> labelTitle;

    AnnouncementType AnnType() const { return mAnnType; }
    void setAnnouncementType(AnnouncementType type, AnnouncementViewer2* viewer);
    void setCurrent(bool current);
    void OnFunction();

private:
    platform::ComponentRef<AnnouncementViewer2> m_parent;
    AnnouncementType mAnnType = AnnouncementType::Temp;
};

// One row of the all-server and new-server lists; opening it shows its text.
class AnnouncementItem : public platform::Component {
    TK_MESSAGES(AnnouncementItem, platform::Component) {
        t.on("EndInfomation", &AnnouncementItem::EndInfomation);
        t.on("EndScale", &AnnouncementItem::EndScale);
        t.on("OnClickRow", &AnnouncementItem::OnClickRow);
    }

    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelContent;
    platform::ComponentRef<platform::ui::Sprite> spriteArrow;
    platform::NodeRef tweenRoot;
    bool isOpen = false;

    void setParentView(AnnouncementViewer2* view) { m_parent = view; }
    void setData(const AnnouncementDataItem& data);
    // Plays the row's tweens towards open (true) or closed.
    void OnInfomation(bool forward);
    void OnClickRow() { OnInfomation(!isOpen); }
    void EndInfomation();
    void EndScale();

private:
    const std::vector<platform::tween::Tweener*>& tweens();
    platform::ComponentRef<AnnouncementViewer2> m_parent;
    std::vector<platform::tween::Tweener*> m_tweens;
    bool m_tweensFound = false;
};

// A label that can be dragged to scroll the panel around it.
class AnnouncementLabel : public platform::Component {
    TK_MESSAGES(AnnouncementLabel, platform::Component) {}

protected:
    void onEnable() override;
};

// The country tab: the ruler's figure and the country's notices, built row by row from a
// worker; rows stop coming once the panel is gone or shows another list.
class NoticeQuestCountry : public platform::Component {
    TK_MESSAGES(NoticeQuestCountry, platform::Component) { t.on("InCountry", &NoticeQuestCountry::InCountry); }

    static constexpr int kFigureRenderQueue = 3000;
    static constexpr std::uint8_t kClanRequestType = 0;
    // The pause between two rows; tests set none.
    static inline std::chrono::milliseconds rowPause = platform::thread::WorkerHelper::kStepInterval;

    platform::ComponentRef<platform::ui::Label> labelCountryName;
    platform::NodeRef roleRoot;
    std::string prefab = "Prefabs/social/AnnouncementCountryItem";
    platform::ComponentRef<platform::ui::Grid> uGrid;
    platform::ComponentRef<AnnouncementViewer2> MParnt;
    // The piece of the screen's board in front of the figure: figures are drawn below the
    // widgets, so it steps aside while the panel shows.
    platform::NodeRef figureCover;

    const std::shared_ptr<msg::ClanNoticeListResponse>& Response() const { return m_response; }
    void setResponse(std::shared_ptr<msg::ClanNoticeListResponse> value);
    // Goes to the player's own country.
    void InCountry();
    // Rows still to come from the worker.
    bool building() const { return m_building; }
    platform::Component* figure() const { return m_order.get(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void showFigure();
    void addRow(const std::shared_ptr<msg::ClanNoticeListResponse>& list, int index);
    void stopRows();

    std::shared_ptr<msg::ClanNoticeListResponse> m_response;
    platform::ComponentHandle m_order;
    std::unique_ptr<platform::thread::WorkerHelper> m_worker;
    std::unique_ptr<platform::thread::Liveness> m_rows;
    bool m_building = false;
};

class AnnouncementViewer2 : public manager::SceneViewer, public manager::targets::IAnnouncementViewer2 {
    TK_MESSAGES(AnnouncementViewer2, manager::SceneViewer) {
        t.on("OnInfomation", &AnnouncementViewer2::OnInfomation);
        t.on("resetTableNow", &AnnouncementViewer2::resetTableNow);
    }

    static constexpr int kTextClosed = 5005;
    static constexpr int kTextOpen = 5006;
    static constexpr float kResetDelay = 0.08f;

    // Template fields.
    platform::NodeRef mNotice;
    platform::NodeRef mNoNotice;
    platform::NodeRef detailButton;
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelTempContent;
    platform::ComponentRef<platform::ui::Table> table;
    platform::ComponentRef<platform::ui::Panel> panel;
    std::string prefabAnn = "Prefabs/social/AnnouncementItem";
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::ComponentRef<NoticeQuestCountry> nCountry;
    platform::ComponentRef<platform::ui::Label> labelInfoButton;

    void setResponse(std::shared_ptr<msg::SystemAnnouncesResponse> value) override;
    void setCountryResponse(std::shared_ptr<msg::ClanNoticeListResponse> value) override;
    void ShowAnnouncement(AnnouncementType type);
    void OnInfomation();
    void resetTable();

    const std::vector<AnnouncementType>& announceTypes() const { return m_types; }
    const std::vector<platform::ComponentRef<AnnouncementItem>>& items() const { return m_items; }
    std::vector<AnnouncementButtonItem*> annTypeButtons() const;
    bool inited() const { return m_inited; }

protected:
    void _OnStart() override;

private:
    void Init();
    void addType(AnnouncementType type);
    void rebuildRows(const std::vector<AnnouncementDataItem>& list);
    void resetTableNow();
    static void parseInto(const std::optional<std::string>& text, std::vector<AnnouncementDataItem>& into,
                          const char* which);

    std::string m_tempContent;
    std::vector<AnnouncementDataItem> m_all, m_new;
    std::shared_ptr<msg::ClanNoticeListResponse> m_country;
    std::vector<platform::ComponentRef<AnnouncementItem>> m_items;
    std::vector<AnnouncementType> m_types;
    bool m_inited = false;
    bool m_openAll = false;
    bool m_resetTableFlag = false;
};

// Makes the announcement screen and its parts known to templates.
void registerAnnouncementClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::social
