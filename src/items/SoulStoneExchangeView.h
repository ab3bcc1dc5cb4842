#pragma once
// The soul stone exchange screen (screens::kSoulStoneExchangeView). In exchange mode it is the
// shop of soul stones by currency (three menus), in merge mode the merge choices of one stone
// kind (six menus). Each menu asks the server for its list; the lists come back as rows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "items/SoulStoneData.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace com::varn::items {

class SoulStoneExchangeView;

// A menu entry of the exchange screen.
class SoulStoneExchangeMenuItem : public platform::Component {
    TK_MESSAGES(SoulStoneExchangeMenuItem, platform::Component) {
        t.on("OnSelection", &SoulStoneExchangeMenuItem::OnSelection);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelMenu;

    void SetData(const std::string& text, std::int32_t code, SoulStoneExchangeView* parent);
    std::int32_t keyCode() const { return m_keyCode; }
    // Checks its box, which chooses the entry.
    void Selection();
    void OnSelection();

private:
    platform::ui::UICheckbox* box();
    platform::ComponentRef<SoulStoneExchangeView> Parent;
    std::int32_t m_keyCode = 0;
    platform::ComponentRef<platform::ui::UICheckbox> ucb;
};

// A merge row: one stone that a merge makes, what it needs and what the bag holds.
class SoulStoneExchangItem : public platform::Component {
    TK_MESSAGES(SoulStoneExchangItem, platform::Component) {
        t.on("ItemClick", &SoulStoneExchangItem::ItemClick);
        t.on("Merge", &SoulStoneExchangItem::Merge);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> Icon;
    platform::ComponentRef<platform::ui::Sprite> Background;
    platform::ComponentRef<platform::ui::Label> Name;
    platform::ComponentRef<platform::ui::Label> Attribute;
    platform::ComponentRef<platform::ui::Label> HaveNumber;
    platform::ComponentRef<platform::ui::Label> Consume;
    platform::ComponentRef<platform::ui::Label> Previous;

    void Init(std::shared_ptr<SoulStoneItemDetailData> detail);
    void Deatil(SoulStoneItemDetailData& detail);
    void ItemClick();
    void Merge();

private:
    std::shared_ptr<SoulStoneItemDetailData> m_detail;
};

// An exchange row: one offer of the soul stone shop.
class SoulStoneMergeItem : public platform::Component {
    TK_MESSAGES(SoulStoneMergeItem, platform::Component) {
        t.on("OnClick", &SoulStoneMergeItem::OnClick);
        t.on("Merge", &SoulStoneMergeItem::Merge);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> Icon;
    platform::ComponentRef<platform::ui::Sprite> IconBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteConsume;
    platform::ComponentRef<platform::ui::Label> Name;
    platform::ComponentRef<platform::ui::Label> HaveNumber;
    platform::ComponentRef<platform::ui::Label> ConsumeSource;

    void Init(std::shared_ptr<SoulStoneItemData> offer);
    // The currency sprite: "10092", "10083", "20428" for kinds 1-3, none for another kind.
    void SetConsumeType(std::int32_t kind);
    void Detail(SoulStoneItemData& offer);
    void OnClick();
    void Merge();

private:
    std::shared_ptr<SoulStoneItemData> m_offer;
};

class SoulStoneExchangeView : public manager::SceneViewer, public manager::targets::ISoulStoneExchangeView {
    TK_MESSAGES(SoulStoneExchangeView, manager::SceneViewer) {}

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Grid> gridMenu;
    platform::ComponentRef<platform::ui::Grid> gridShop;
    platform::ComponentRef<platform::ui::Grid> MergeGrid;
    platform::ComponentRef<platform::ui::ScrollView> panel;
    std::string menuTemplate;
    std::string shopTemplate;   // an exchange row
    std::string mergeTemplate;  // a merge row

    // Opens the screen (or finds it open) and builds the menus of `mode`.
    static SoulStoneExchangeView* open(items::SoulWindowOpenType mode);

    void OnOpen(items::SoulWindowOpenType mode);
    void OpenType(std::uint8_t type, std::shared_ptr<messages::LivingStoneShopResponse> shop,
                  std::shared_ptr<messages::LivingStoneUpgradeListResponse> upgrades) override;
    void OnFunction(std::int32_t keyCode);
    void OnBack() override;

private:
    void InitExchangeStone(const messages::LivingStoneShopResponse& shop);
    void InitUpgradeStone(const messages::LivingStoneUpgradeListResponse& list);
    void ClearItem();
    void slideIn();
    platform::Node* make(const std::string& tmpl, platform::ui::Grid* under);

    std::vector<platform::NodeRef> items;
    std::int32_t _currentIndex = -1;
    std::int32_t lastestIndex = -1;
    std::vector<platform::ComponentRef<SoulStoneExchangeMenuItem>> menuList;
};

}  // namespace com::varn::items
