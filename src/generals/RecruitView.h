#pragma once
// Recruitment by soul exchange: the generals the player can take for general soul, grouped by
// price; an exchange is sent to the server, and a general that reaches the roster marks its
// offer as owned.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/res/Templates.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
class PlayerRecruitGeneralResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

class RecruitViewScript;

// One offered general (templates 5201 + general type).
class RecruitItemViewScript : public platform::Component {
    TK_MESSAGES(RecruitItemViewScript, platform::Component) {
        t.on("OnRecruit", &RecruitItemViewScript::OnRecruit);
        t.on("OnGeneralAttribute", &RecruitItemViewScript::OnGeneralAttribute);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kStarTemplate = 8106;
    static constexpr int kSpecialtySpriteBase = 10215;
    static constexpr int kGuideBase = 80000000;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName, labelLevel;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> ubeRecruit;
    platform::NodeRef transGeneralStar;
    platform::ComponentRef<platform::ui::Sprite> spriteHasRecruit, spriteGeneralFightType;

    std::int32_t mId = 0;
    bool mIsCanRecruit = false;

    const GeneralPtr& response() const { return m_response; }
    void setResponse(GeneralPtr general);
    void setCanRecruit(bool can);
    void setOwned(bool owned);
    bool owned() const;
    void OnRecruit();
    void OnGeneralAttribute();

protected:
    void awake() override;
    void onDestroy() override;

private:
    GeneralPtr m_response;
    platform::NodeRef m_star;
};

// One price group: its price text over a table of offers.
class RecruitListViewScript : public platform::Component {
    TK_MESSAGES(RecruitListViewScript, platform::Component) { t.on("OnOpenTips", &RecruitListViewScript::OnOpenTips); }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kItemTemplateBase = 5201;
    static constexpr int kPriceTextId = 2111;
    static constexpr int kSecondPriceTextId = 2117;
    static constexpr int kCouponTextId = 2102;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle, labelTip;
    platform::ComponentRef<platform::ui::Table> grid;

    platform::ComponentRef<RecruitViewScript> viewer;
    bool isCanRecruit = false;

    using ItemRef = platform::ComponentRef<RecruitItemViewScript>;
    const std::vector<ItemRef>& generalList() const { return m_items; }
    const std::vector<GeneralPtr>& genreals() const { return m_generals; }
    void setGenreals(std::vector<GeneralPtr> generals);
    void InstGeneralRecruitItem(const std::vector<GeneralPtr>& generals);
    // The group's help control: while the group may not be recruited, the help button of the
    // screen's frame lights for 2 s.
    void OnOpenTips();
    static constexpr std::uint8_t kHelpLit = 3;  // enabled and highlighted
    static constexpr float kHelpLitSeconds = 2;

private:
    std::vector<ItemRef> m_items;
    std::vector<GeneralPtr> m_generals;
};

// The soul-exchange screen (60083).
class RecruitViewScript : public com::varn::manager::SceneViewer,
                          public com::varn::manager::targets::IRecruitViewScript,
                          public com::varn::data::cache::PlayerPropertyUpdater,
                          public com::varn::data::cache::IGeneralUpdater {
    TK_MESSAGES(RecruitViewScript, com::varn::manager::SceneViewer) {}

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kListType = 5;
    static constexpr int kExchangeType = 6;
    static constexpr int kRosterTextId = 1005;
    static constexpr float kAreaWidth = 1200;
    static constexpr float kAreaZ = 1;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelGroupInfo;
    // The player's general soul, what every offer is paid with (optional).
    platform::ComponentRef<platform::ui::Label> labelSoul;
    platform::ComponentRef<platform::ui::Table> grid;
    std::string groupTemplate;  // template path of one price group

    int maxGeneralSiz = 0;

    const std::vector<platform::NodeRef>& oL() const { return m_groups; }
    RecruitItemViewScript* item(std::int32_t generalId) const;

    void setExchangeResponse(std::shared_ptr<messages::PlayerRecruitGeneralResponse> value) override;
    // Marks the offer of a general that just reached the roster as owned.
    void UpdageRecruitItem(std::int32_t generalId);
    void AddRecruitItemDic(std::int32_t id, RecruitItemViewScript* item);
    void DelRecruitItemDic(std::int32_t id);
    // Sends the exchange of one offered general.
    static void Exchange(std::int32_t generalId);

    void UpdatePlayerProperty(com::varn::data::cache::Property p, const com::varn::data::cache::PropertyValue& value) override;
    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;

    // Offers grouped by runs of equal exchange price, in server order.
    static std::vector<std::vector<GeneralPtr>> groupByPrice(const std::vector<GeneralPtr>& generals);

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _OnDisable() override;

private:
    void showRoster();
    void clearGroups();
    void fitGroups();

    std::shared_ptr<messages::PlayerRecruitGeneralResponse> exchangeResponse;
    std::map<std::int32_t, platform::ComponentRef<RecruitItemViewScript>> mRecruitItemDic;
    std::vector<platform::NodeRef> m_groups;
    bool m_registered = false;
};

}  // namespace com::varn::generals
