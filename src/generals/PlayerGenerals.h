/*
 * Declares components whose widget references are public fields and whose data comes in through
 * setters. Setting a response refreshes the widgets, whereas setting a single general just stores
 * him until an Init method or GotoView3 runs. Clicks and popup answers arrive as named messages,
 * which the TK_MESSAGES tables map to methods, so those names must match the strings used in the
 * source file. GeneralDuiBi ties the comparison together: it owns the current pair, receives a
 * pair from a GeneralDuiBiItem and a replacement from MJGeneralViewScript.
 */
#pragma once
// Another player's generals, the tabs of the player's profile beside the detail widget: the
// ordnance a general carries, the star stone set on him, and the comparison of the viewing
// player with the other one (the two players, their formation generals pair by pair, and one
// pair value by value). Also the general picker popup that lists generals as large cards and
// reports the touched one to the object that opened it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/WeiPaiCells.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/res/Resources.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
// Declarations are enough here because the header handles these types through pointers; code that
// reads their fields has to include the protocol headers.
class GeneralResponse;
class OrdnanceBagResponse;
class PlayerCompareResponse;
class PlayerCompare2Response;
class QueryPlayerGeneralDetailResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

// GeneralDuiBiItem refers to its owner before that class is defined further down, while the owner
// in turn holds the items.
class GeneralDuiBi;
class GeneralListItemViewScript;
class GeneralSoliderViewScript;
class GeneralStarItem;

using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
using GeneralList = std::vector<GeneralPtr>;

// Lit star sprites for the first `num` of the five, empty ones for the rest.
void SetStar(const std::vector<platform::ComponentRef<platform::ui::Sprite>>& starts, int num);

using items::WeiPaiItemInfoScript;

// The ordnance tab (template 40022).
class GeneralGuaXiang : public platform::Component {
    TK_MESSAGES(GeneralGuaXiang, platform::Component) {
        t.on("OnGeneralAttribute", &GeneralGuaXiang::OnGeneralAttribute);
    }

    using EntryPtr = std::shared_ptr<messages::QueryPlayerGeneralDetailResponse>;
    static constexpr int kItemTemplate = 40002;
    // Serves both as the cell of the exclusive item and as the upper bound for ordinary ones,
    // which can use cells 0 to 7.
    static constexpr std::size_t kExclusiveCell = 8;
    static constexpr int kLevelTextId = 10005;

    platform::ComponentRef<platform::ui::Label> labelGeneralName, labelGeneralLv;
    // The index is the cell number. A lock is visible while its cell is empty, and its parent node
    // is where the cell's item is placed.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> locks;

    const EntryPtr& Response() const { return response; }
    void setResponse(EntryPtr value);
    void Clear();
    // Adds items without removing earlier ones; setResponse calls Clear first.
    void InitGeneralGuaXiang(const std::vector<std::shared_ptr<messages::OrdnanceBagResponse>>& ordnances);
    void OnGeneralAttribute();

    // The item widget in cell i, or null.
    WeiPaiItemInfoScript* itemIn(std::size_t cell) const;

private:
    // Kept after the first successful load, so later fills do not load it again.
    std::shared_ptr<const platform::res::Template> m_itemTemplate;
    // Holds just the items that found a cell, in list order, so an index here is not a cell
    // number; use itemIn for that.
    std::vector<platform::ComponentRef<WeiPaiItemInfoScript>> items;
    EntryPtr response;
};

// The star stone tab (template 40024).
class GeneralJunPai : public platform::Component {
    TK_MESSAGES(GeneralJunPai, platform::Component) {}

    static constexpr int kStarItemTemplate = 40201;
    // First and last key are both included, which makes six attributes. The size of
    // generalAttributeAdd has to follow if this range changes.
    static constexpr int kFirstAttributeKey = 7;
    static constexpr int kLastAttributeKey = 12;

    // Label i shows the attribute with key 7 + i, so label 0 is key 7 and label 5 is key 12.
    std::vector<platform::ComponentRef<platform::ui::Label>> generalAttribute;
    platform::ComponentRef<GeneralSoliderViewScript> currentGeneralSolider;
    platform::ComponentRef<platform::ui::Label> labelCurrentStarName;
    // Parent for the star widget that Init creates; without it no such widget is made.
    platform::NodeRef transGeneralStar;
    platform::NodeRef transSoliderAmi;

    const GeneralPtr& Response() const { return response; }
    void setResponse(GeneralPtr value);
    // May be called repeatedly: it does nothing without a response and keeps the star widget it
    // has already created.
    void Init();
    void UpdateGeneralAttribute();
    GeneralStarItem* currentGeneralStar() const;

private:
    // Slot i holds the value for key kFirstAttributeKey + i, and 0 when the star has no such key.
    std::array<std::int32_t, 6> generalAttributeAdd{};
    GeneralPtr response;
    platform::ComponentRef<GeneralStarItem> m_star;
};

// One pair of formation generals on page 2 of the comparison.
class GeneralDuiBiItem : public platform::Component {
    TK_MESSAGES(GeneralDuiBiItem, platform::Component) { t.on("GotoView3", &GeneralDuiBiItem::GotoView3); }

    platform::ComponentRef<platform::ui::Label> SourceName, SourceZL, SourceLV;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> Starts1;
    platform::ComponentRef<platform::ui::Sprite> SourceIcon;
    platform::ComponentRef<platform::ui::Label> TargetName, TargetZL, TargetLV;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> Starts2;
    platform::ComponentRef<platform::ui::Sprite> TargetIcon;
    platform::NodeRef mBtnDetails;

    const GeneralPtr& GeneralSource() const { return generalSource; }
    // Stores the general without touching the widgets; call Init once both sides are set.
    void setGeneralSource(GeneralPtr g) { generalSource = std::move(g); }
    const GeneralPtr& GeneralTarget() const { return generalTarget; }
    void setGeneralTarget(GeneralPtr g) { generalTarget = std::move(g); }
    GeneralDuiBi* generalDuiBi() const;
    void setGeneralDuiBi(GeneralDuiBi* owner);
    const std::string& IconName1() const { return iconName1; }
    // Besides storing the name, this releases the icon held before and updates the sprite, so the
    // name should not be changed any other way.
    void setIconName1(const std::string& name);
    const std::string& IconName2() const { return iconName2; }
    void setIconName2(const std::string& name);

    void Init();
    void GotoView3();

protected:
    // Fills the row again whenever it is enabled. Before the pair is set this has no effect,
    // because Init returns early.
    void onEnable() override { Init(); }
    void onDestroy() override;

private:
    GeneralPtr generalSource, generalTarget;
    // Set by the comparison when it builds the row. While it is null, a click on the details
    // button does nothing.
    platform::ComponentRef<GeneralDuiBi> m_owner;
    // Names of the icons this row currently holds. onDestroy releases those that are not empty.
    std::string iconName1, iconName2;
};

// The comparison tab (template 40025).
class GeneralDuiBi : public platform::Component {
    TK_MESSAGES(GeneralDuiBi, platform::Component) {
        t.on("GotoView2", &GeneralDuiBi::GotoView2);
        t.on("GotoView3", &GeneralDuiBi::GotoView3);
        t.on("OnSelectionGeneralSource", &GeneralDuiBi::OnSelectionGeneralSource);
        t.on("OnSelectionGeneralTarget", &GeneralDuiBi::OnSelectionGeneralTarget);
        t.on("OnActivateGeneral", &GeneralDuiBi::OnActivateGeneral);
    }

    static constexpr int kPickerTemplate = 40101;
    // Label positions on the value page run from 0 to 23.
    static constexpr std::size_t kValueCount = 24;
    static constexpr std::uint8_t kGeneralListsQuery = 5;
    static constexpr const char* kPortraitShader = "Unlit/Transparent Colored";

    // Template fields; the rows of page 2 come from the component template rowTemplate.
    int rowTemplate = 0;
    // The index is the page: 0 for the two players, 1 for the rows of pairs, 2 for the values of
    // one pair.
    std::vector<platform::NodeRef> mViews;
    std::vector<platform::ComponentRef<platform::ui::Label>> mView1Labels;
    std::vector<platform::ComponentRef<platform::ui::Texture>> mLook;
    platform::NodeRef mBtnGotoView2;
    platform::ComponentRef<platform::ui::Grid> mGeneralGrid;
    // Both vectors use the same positions, so index i is the same value for either general.
    std::vector<platform::ComponentRef<platform::ui::Label>> playerSource, playerTarget;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> playerSourceStar, playerTargetStar;
    platform::ComponentRef<platform::ui::Sprite> playerSourceIcon, playerTargetIcon;
    platform::NodeRef mGeneralListItem1, mGeneralListItem2;

    // One of the two ids identifies the other player; the 64-bit one is used when this one is 0.
    std::int32_t TargetPlayerId = 0;
    std::int64_t TargetPlayerIdLong = 0;

    const std::shared_ptr<messages::PlayerCompareResponse>& CompareResponse() const { return mPlayerCompareResponse; }
    // Fills the player page but does not switch to it, unlike setCompareResponse2, which builds
    // the rows and then shows their page.
    void setCompareResponse(std::shared_ptr<messages::PlayerCompareResponse> value);
    const std::shared_ptr<messages::PlayerCompare2Response>& CompareResponse2() const { return mPlayerCompare2Response; }
    void setCompareResponse2(std::shared_ptr<messages::PlayerCompare2Response> value);
    const GeneralPtr& GeneralSource() const { return generalSource; }
    // Stores one side of the pair; the value page shows it after the next GotoView3 or
    // InitGeneralDuiBi3.
    void setGeneralSource(GeneralPtr g) { generalSource = std::move(g); }
    const GeneralPtr& GeneralTarget() const { return generalTarget; }
    void setGeneralTarget(GeneralPtr g) { generalTarget = std::move(g); }

    void InitGeneralDuiBi1();
    void InitGeneralDuiBi2();
    void InitGeneralDuiBi3();
    void GotoView2();
    void GotoView3();
    void OnSelectionGeneralSource();
    void OnSelectionGeneralTarget();
    // Receives the picker's answer and replaces the side named by m_isMeGeneral.
    void OnActivateGeneral(GeneralPtr general);
    static void SetLabelColor(platform::ui::Label* lbl1, std::int64_t x, platform::ui::Label* lbl2, std::int64_t y);

    // The page shown (0, 1 or 2), or -1 when none is.
    int pageShown() const;
    // Shows page `page` and hides the others.
    void showPage(std::size_t page);
    const std::vector<platform::ComponentRef<GeneralDuiBiItem>>& rows() const { return m_rows; }
    bool isMeGeneral() const { return m_isMeGeneral; }

private:
    void openPicker(bool own);

    std::shared_ptr<messages::PlayerCompareResponse> mPlayerCompareResponse;
    std::shared_ptr<messages::PlayerCompare2Response> mPlayerCompare2Response;
    // The pair on the value page, set by a clicked row and then changed one side at a time by the
    // picker.
    GeneralPtr generalSource, generalTarget;
    // Full lists from the second answer, kept as the choices openPicker offers for each side.
    GeneralList generalSourceList, generalTargetList;
    std::vector<platform::ComponentRef<GeneralDuiBiItem>> m_rows;
    // True when the picker was last opened for the viewing player's side.
    bool m_isMeGeneral = false;
};

// The general picker popup (template 40101).
class MJGeneralViewScript : public platform::Component {
    TK_MESSAGES(MJGeneralViewScript, platform::Component) {
        t.on("OnActivateGeneral", &MJGeneralViewScript::OnActivateGeneral);
        t.on("OnBack", &MJGeneralViewScript::OnBack);
    }

    static constexpr int kCardTemplate = 5000;
    static constexpr float kCardTouchZ = -15;

    platform::ComponentRef<platform::ui::Grid> grid;

    // Set this before a card can be touched, since the choice is sent to this node.
    void setParentViewer(platform::Node* viewer) { parentViewer = platform::NodeRef(viewer); }
    const std::string& FunctionName() const { return functionName; }
    void setFunctionName(std::string name) { functionName = std::move(name); }
    // Lists every owned general but the one with this id.
    void setCurrentGeneralId(std::int32_t id);
    // Shows the given generals except the one whose id matches, normally the one already on
    // display.
    void UpdateGenericList(const GeneralList& generals, std::int32_t id);
    void OnActivateGeneral(GeneralPtr general);
    void OnBack();

    const std::vector<platform::ComponentRef<GeneralListItemViewScript>>& cards() const { return m_cards; }

private:
    platform::NodeRef parentViewer;
    // Used twice: as the message a card sends to the popup and as the one the popup sends to its
    // viewer.
    std::string functionName = "OnActivateGeneral";
    std::vector<platform::ComponentRef<GeneralListItemViewScript>> m_cards;
};

}  // namespace com::varn::generals
