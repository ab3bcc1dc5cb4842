/*
 * Declares two screens that show ordnance pieces from shared OrdnanceBagResponse records. The
 * larger one has two ways in: server answers come through the dispatcher's interface, while
 * presses and drops come through the cells' host interface. Both concern the same two cell lists,
 * one for the general's body and one for the bag, together with the chosen general. The drop
 * look-ups are const and find a cell or a piece; the private helpers make and remove views, or
 * send the move. The smaller screen holds a single piece record and shows its details.
 */
#pragma once
// The ordnance bag (screens::kWeiPaiPackageViewScript): the player's ordnance bag beside the body
// of the chosen general (cells 0-7 and the exclusive cell 8), with the drop rules that decide what
// a dragged piece asks the server; and a piece's details (screens::kWeiPaiItemDetail).
// Pieces change only from the server's answers (69 arrived, 71 and 73 left, 70 whole lists),
// except that a dragged piece's view goes as soon as its move is sent.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "game/GeneralCore.h"
#include "game/WeiPaiCells.h"
#include "platform/core/Handle.h"
#include "platform/res/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/generals/GeneralRecord.h"

namespace com::varn::items {

class WeiPaiPackageViewScript : public manager::SceneViewer,
                                public manager::targets::IWeiPaiPackageViewScript,
                                public IWeiPaiCellsHost,
                                public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(WeiPaiPackageViewScript, manager::SceneViewer) {
        // One message name is bound to two handlers that differ in argument type: a shared general
        // record or a raw row pointer. The methods have separate names so that each member pointer
        // denotes one function without a cast.
        t.on("OnActivateGeneral", &WeiPaiPackageViewScript::OnActivateGeneralArg);
        t.on("OnActivateGeneral", &WeiPaiPackageViewScript::OnActivateGeneralRow);
        t.on("OnHeCheng", &WeiPaiPackageViewScript::OnHeCheng);
        t.on("SendRequestHeCheng", &WeiPaiPackageViewScript::SendRequestHeCheng);
        t.on("OnDuiHua", &WeiPaiPackageViewScript::OnDuiHua);
        t.on("Arrangement", &WeiPaiPackageViewScript::Arrangement);
        t.on("OnGeneralAttribute", &WeiPaiPackageViewScript::OnGeneralAttribute);
    }

    using PiecePtr = std::shared_ptr<messages::OrdnanceBagResponse>;
    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kAllTextId = 10573;
    static constexpr int kMaterialTextId = 10561;
    static constexpr int kPlainOnExclusiveTextId = 10562;
    static constexpr int kExclusiveOnPlainTextId = 10563;
    static constexpr int kNotForGeneralTextId = 10564;
    static constexpr int kSharedKindTextId = 10565;
    static constexpr int kMixedTextId = 10570;
    static constexpr int kTwoMaterialsTextId = 10571;
    static constexpr int kConfirmTextId = 10572;
    static constexpr int kNoCellTextId = 50017;
    static constexpr int kTopLevelTextId = 50025;

    // Template fields.
    platform::NodeRef tranBody, tranPackage;
    platform::ComponentRef<platform::ui::Slider> sliderGeneralExp;
    platform::ComponentRef<platform::ui::Label> labelName, labelLv;
    platform::ComponentRef<platform::ui::Label> labelOrdnanceFragments;
    platform::NodeRef spriteZhuanShuEff;

    // What the dispatcher hands the screen.
    void AddOrdnanceBagResponse(PiecePtr value) override;
    // Takes the pointer by value, so the screen shares ownership of the answer and it lives on
    // after the dispatcher lets go.
    void setResponse(std::shared_ptr<messages::PlayerOrdnanceBagResponse> value) override;
    void DelPlayerOrdnanceResponse(std::shared_ptr<messages::DeletePlayerOrdnanceResponse> value) override;
    void DelListPlayerOrdnanceResponse(std::shared_ptr<messages::ListDeletePlayerOrdnanceResponse> value) override;

    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;

    void OnActivateGeneral(const GeneralPtr& general);
    // Adapter for the message table: it takes the pointer by value and forwards it, so a message
    // and a direct call follow the same path.
    void OnActivateGeneralArg(std::shared_ptr<messages::GeneralResponse> general) { OnActivateGeneral(general); }
    void OnActivateGeneralRow(generals::GeneralCore* row);
    void OnHeCheng();
    void SendRequestHeCheng();
    void OnDuiHua();
    void Arrangement();
    void OnGeneralAttribute();

    // The cells' host.
    void OnPressWeiPaiItem(const PiecePtr& piece) override;
    // The three drop entries differ in what lies under the dragged piece: a cell, another piece,
    // or just an area known by its container type. They take references, so the caller must have
    // tested its pointers first.
    void dropOnCell(WeiPaiItemCellScript& cell, WeiPaiItemInfoScript& dragged) override;
    void dropOnPiece(WeiPaiItemInfoScript& target, WeiPaiItemInfoScript& dragged) override;
    void dropOnArea(std::uint8_t containerType, WeiPaiItemInfoScript& dragged) override;
    void OnZhuanShu() override;

    // The drop rules' look-ups.
    static bool FindOrdnanceByKey(const messages::OrdnanceBagResponse* a, const messages::OrdnanceBagResponse* b);
    WeiPaiItemInfoScript* IsFindType(const messages::OrdnanceBagResponse* piece,
                                     const messages::OrdnanceBagResponse* current) const;
    // These look-ups return pointers rather than references, which leaves room for no match; test
    // the result before using it.
    WeiPaiItemCellScript* getEmptyCellInGeneralBody() const;
    WeiPaiItemCellScript* getEmptyCellInPackage() const;
    WeiPaiItemInfoScript* getTopLevelItem() const;
    void OnMoveOrdanceGeneral(WeiPaiItemInfoScript& dragged, WeiPaiItemCellScript& cell);

    // Null until a general has been stored, so callers test it before reading the record.
    const GeneralPtr& CurrentGeneral() const { return currentGeneral; }
    // This and bag() return the live list, not a copy. An iterator or element reference kept by a
    // caller can become invalid when the list changes.
    const std::vector<platform::ComponentRef<WeiPaiItemCellScript>>& body() const { return itemsInBody; }
    const std::vector<platform::ComponentRef<WeiPaiItemCellScript>>& bag() const { return itemsInPackage; }

protected:
    void _OnStart() override;
    // The spelling has to match the base class: with override, the compiler rejects a name the
    // base does not declare as virtual. Rename both or neither.
    void _OnEable() override;
    void _OnDisable() override;

private:
    // The list to fill is a parameter, so the same routine can serve the body and the bag.
    void collect(platform::Node* parent, std::vector<platform::ComponentRef<WeiPaiItemCellScript>>& cells);
    // A cell is named by container type and index together; an index alone does not say whether
    // the body or the bag is meant.
    WeiPaiItemCellScript* cellOf(std::uint8_t containerType, std::int16_t index) const;
    WeiPaiItemInfoScript* makeView(WeiPaiItemCellScript& cell, const PiecePtr& piece);
    void ClearBody();
    void DelWeiPaiByCell(WeiPaiItemCellScript& cell);
    void removeFromCell(WeiPaiItemCellScript& cell, std::int32_t instanceId);
    // The exclusive cell is open only for a general of the exclusive trait.
    bool exclusiveOpen() const;
    void tip(const std::string& text) const;
    // The last three operands are integers of different widths that convert into one another, so a
    // call with two of them swapped can still compile. Keep the order: cell index, container type,
    // general.
    void sendMove(const WeiPaiItemInfoScript& piece, std::int16_t index, std::uint8_t container, std::int32_t general);
    // The dragged piece's view goes at once: its move is sent.
    void finishDrop(WeiPaiItemInfoScript& dragged);
    // Static, so it works on the dragged piece alone and cannot reach the cell lists or the chosen
    // general except through that piece.
    static void sendBack(WeiPaiItemInfoScript& dragged);

    std::vector<platform::ComponentRef<WeiPaiItemCellScript>> itemsInBody, itemsInPackage;
    // Shared and const: changes belong on the instances made from the template, not on the
    // template itself.
    std::shared_ptr<const platform::res::Template> prfabes;
    GeneralPtr currentGeneral;
    std::shared_ptr<messages::PlayerOrdnanceBagResponse> response;
    // Starts false, so a screen that has not registered yet has nothing to undo.
    bool m_registered = false;
};

// A piece's details: name, level, description, experience and attributes.
class WeiPaiItemDetailScript : public manager::SceneViewer {
    // The empty body adds no message handlers of this screen's own.
    TK_MESSAGES(WeiPaiItemDetailScript, manager::SceneViewer) {}

    static constexpr int kExpTextId = 1005;
    static constexpr int kAttributeTextId = 10569;

    platform::ComponentRef<platform::ui::Label> labelName, labelLv, labelDetail, labelA1, labelExp;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Slider> slider;

    // Returns a reference to the held pointer, which is null until setResponse has stored a piece.
    const std::shared_ptr<messages::OrdnanceBagResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::OrdnanceBagResponse> value);
    void Init();

private:
    // Shared rather than copied: another holder of the same record sees the same data, and a
    // change made there shows up here too.
    std::shared_ptr<messages::OrdnanceBagResponse> response;
};

}  // namespace com::varn::items
