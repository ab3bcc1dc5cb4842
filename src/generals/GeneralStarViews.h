#pragma once
// Star stones on generals: the stone item that the player drags between the bag and a
// general's slot, the drop cells, the stone bag panel, the stone popup and the star slots
// screen, where a general's stone, the soldier category it gives and the next category show.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/widgets/DragDropItems.h"
#include "game/GeneralSoliderView.h"
#include "platform/core/Handle.h"
#include "platform/res/Templates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
class PlayerStarBagResponse;
class StarBagResponse;
class StarDetailResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

using StarBagPtr = std::shared_ptr<messages::StarBagResponse>;
using StarDetailPtr = std::shared_ptr<messages::StarDetailResponse>;

// The stone's sprite and overlay names for icon id n (entry n - 1 of the star tables); none
// outside the tables. An overlay of "0" means no overlay.
std::optional<std::string> starIcon(std::int64_t iconId);
std::optional<std::string> starOverlay(std::int64_t iconId);
// Shows the overlay sprite with that name, or hides it for "0"; nothing for none.
void showOverlay(platform::ui::Sprite* sprite, const std::optional<std::string>& name);

// One stone (template 40201): a bag entry with its count, or the stone a general wears.
class GeneralStarItem : public com::varn::manager::DraggableItem, public com::varn::manager::targets::IStarStoneItem {
    TK_MESSAGES(GeneralStarItem, com::varn::manager::DraggableItem) {
        t.on("OnSelection", &GeneralStarItem::OnSelection);
        t.on("OnDrop", &GeneralStarItem::OnDrop);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName, labelNum;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon, spriteIcon2;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground, spriteBackground2;
    platform::ComponentRef<platform::ui::UICheckbox> checkBox;
    platform::NodeRef MParnt;
    std::string FunctionName = "OnSelectionStarItem";

    const StarBagPtr& Response() const { return m_response; }
    void setResponse(StarBagPtr entry);
    const StarDetailPtr& StarDetail() const override { return m_detail; }
    void setStarDetail(StarDetailPtr stone);
    void SetStarInfo(const StarDetailPtr& stone);
    void OnSelection(bool isActivate);
    void OnDrop(platform::Node* go);
    void setCloseBackground(bool) {}
    // A released stone always returns to its place; the cell or stone it was dropped on
    // decides what is sent.
    void Drop() override { Back(); }
    void returnToPlace() override { Back(); }

protected:
    void awake() override;

private:
    StarBagPtr m_response;
    StarDetailPtr m_detail;
};

class GeneralStarUpgradeViewer;

// A drop target of the star slots screen: the general's slot (0) or the bag area (1).
class GeneralStarCell : public platform::Component {
    TK_MESSAGES(GeneralStarCell, platform::Component) { t.on("OnDrop", &GeneralStarCell::OnDrop); }

    platform::NodeRef MParnt;
    std::uint8_t CellType = 0;

    void OnDrop(platform::Node* go);
};

// The stone bag: one item per stone kind, the higher star levels first in a grid sorted by name.
class GeneralStarPackage : public platform::Component {
    TK_MESSAGES(GeneralStarPackage, platform::Component) {}

    static constexpr int kItemTemplate = 40201;

    platform::NodeRef MParnt;
    std::string FunctionName = "OnSelectionStarItem";
    bool skipDragSelf = true;
    platform::ComponentRef<platform::ui::Grid> gridStar;

    using ItemRef = platform::ComponentRef<GeneralStarItem>;
    const std::vector<ItemRef>& starItems() const { return m_items; }

    void setPlayerStarBag(const std::vector<StarBagPtr>& entries);
    void setStarBag(const StarBagPtr& entry);
    void clerrList();
    GeneralStarItem* AddItem(const StarBagPtr& entry, const std::shared_ptr<const platform::res::Template>& tmpl);

private:
    bool loadTemplate();
    void reposition();

    std::shared_ptr<const platform::res::Template> objStar;
    std::vector<ItemRef> m_items;
    bool m_hasList = false;
};

// The stone popup (60603): name, level, picture and one line per bonus.
class GeneralStarDetailViewer : public com::varn::manager::SceneViewer {
    TK_MESSAGES(GeneralStarDetailViewer, com::varn::manager::SceneViewer) {}

    static constexpr int kLevelTextId = 10005;

    platform::ComponentRef<platform::ui::Label> labelName, labelLv, labelAttribute;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    void setResponse(const StarDetailPtr& stone);

private:
    platform::NodeRef m_overlay;
};

// The star slots screen (60602).
class GeneralStarUpgradeViewer : public com::varn::manager::SceneViewer,
                                 public com::varn::manager::targets::IGeneralStarUpgradeViewer,
                                 public com::varn::data::cache::IGeneralUpdater {
    TK_MESSAGES(GeneralStarUpgradeViewer, com::varn::manager::SceneViewer) {
        t.on("OnActivateGeneral", &GeneralStarUpgradeViewer::OnActivateGeneral);
        t.on("OnSelectionStarItem", &GeneralStarUpgradeViewer::OnSelectionStarItem);
        t.on("OnSynthesis", &GeneralStarUpgradeViewer::OnSynthesis);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kEffectTemplate = 40202;
    static constexpr int kTipTemplate = 41004;
    static constexpr int kNoStoneTextId = 10198;
    static constexpr int kNextTextId = 10196;
    static constexpr int kTopCategoryTextId = 10197;
    static constexpr int kBonusTextId = 1006;
    static constexpr float kRedrawSeconds = 1.2f;
    static constexpr float kTipSeconds = 0.5f;
    static constexpr const char* kSynthesisOn = "10288";
    static constexpr const char* kSynthesisOff = "10296";

    // Template fields.
    platform::ComponentRef<GeneralStarPackage> starPack;
    std::vector<platform::ComponentRef<platform::ui::Label>> generalAttribute, generalAttributeAdd;
    // The general's figure in the skin he wears, and in the skin of the next category.
    platform::ComponentRef<GeneralSoliderViewScript> currentGeneralSolider, nextGeneralSolider;
    platform::ComponentRef<platform::ui::Label> labelCurrentStarName;
    platform::ComponentRef<platform::ui::Sprite> spriteNextStarIcon, spriteNextStarIcon2;
    platform::ComponentRef<platform::ui::Label> labelNextStarName, labelNextStarInfo;
    platform::NodeRef objNextCategroy;
    platform::ComponentRef<platform::ui::Label> labelCategroyTip;
    platform::NodeRef transGeneralStar, transSoliderAmi, TransformAttribute;
    platform::ComponentRef<platform::ui::Sprite> spriteButtonSynthesisBackground;

    const GeneralPtr& currentGeneral() const { return m_general; }
    GeneralStarItem* currentGeneralStar() const { return m_worn.get(); }
    const std::vector<std::string>& attributeLists() const { return m_tips; }
    bool effectPlaying() const { return static_cast<bool>(m_effect); }

    void OnActivateGeneral(GeneralPtr general);
    void OperationStar(GeneralStarItem* star, GeneralStarCell* cell);
    void OnSelectionStarItem(GeneralStarItem* star);
    void OnSynthesis();

    void setStarList(std::shared_ptr<messages::PlayerStarBagResponse> value) override;
    void setStarDetail(std::shared_ptr<messages::StarDetailResponse> value) override;
    void setStarBag(std::shared_ptr<messages::StarBagResponse> value) override;

    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr&) override {}

    void UpdageGeneralStarInfo();
    void UpdateGeneralAttribute();
    void AddAttributeTip();
    // Shows the label with that text.
    void SetAttributeVaue(platform::ui::Label* labelAttribute, const std::string& value);

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void playUpgradeEffect();
    void showCurrentSolider();
    void showStoneOf(std::int32_t generalId, StarDetailPtr stone);

    GeneralPtr m_general;
    platform::ComponentRef<GeneralStarItem> m_worn;
    platform::NodeRef m_effect;
    std::vector<std::string> m_tips;
    bool m_registered = false;
};

}  // namespace com::varn::generals
