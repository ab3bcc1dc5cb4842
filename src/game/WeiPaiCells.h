#pragma once
// The ordnance cells and piece views: a cell of the ordnance bag or of a general's body that takes
// drops, and the draggable piece view it holds. The piece view also stands alone, view-only, on
// another player's general. The screen that holds the cells decides what a press or a drop does.
// Containers: 0 the ordnance bag, 1 the hunting screen's found list, 2 a general's body (cells 0-7
// ordinary, 8 the exclusive cell).

#include <cstdint>
#include <memory>

#include "framework/widgets/DragDropItems.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class OrdnanceBagResponse;
class OrdnanceDetailResponse;
}  // namespace com::varn::messages

namespace com::varn::items {

class WeiPaiItemCellScript;
class WeiPaiItemInfoScript;

namespace ordnance {
inline constexpr std::uint8_t kBag = 0;
inline constexpr std::uint8_t kFound = 1;
inline constexpr std::uint8_t kBody = 2;
inline constexpr std::int16_t kExclusiveIndex = 8;
inline constexpr int kLevelTextId = 10005;
// A piece of this trait cannot be worn and is always consumed by a synthesis.
inline constexpr std::uint8_t kMaterialTrait = 7;

// Whether the piece's detail carries an exclusive-generals list.
bool isExclusive(const messages::OrdnanceBagResponse* piece);
}  // namespace ordnance

// The screen that holds the cells (the ordnance bag): it takes the presses of the pieces and
// decides the three kinds of drop.
class IWeiPaiCellsHost {
public:
    virtual ~IWeiPaiCellsHost() = default;
    virtual void OnPressWeiPaiItem(const std::shared_ptr<messages::OrdnanceBagResponse>& piece) = 0;
    virtual void dropOnCell(WeiPaiItemCellScript& cell, WeiPaiItemInfoScript& dragged) = 0;
    virtual void dropOnPiece(WeiPaiItemInfoScript& target, WeiPaiItemInfoScript& dragged) = 0;
    virtual void dropOnArea(std::uint8_t containerType, WeiPaiItemInfoScript& dragged) = 0;
    virtual void OnZhuanShu() = 0;
};

class WeiPaiItemCellScript : public manager::DroppableItem {
    TK_MESSAGES(WeiPaiItemCellScript, manager::DroppableItem) {
        t.on("OnZhuanShu", &WeiPaiItemCellScript::OnZhuanShu);
    }

    static constexpr const char* kLockedSprite = "10651";
    static constexpr const char* kOpenSprite = "10650";

    // Template fields.
    platform::NodeRef ParentViewer;
    std::uint8_t containerType = ordnance::kBag;
    std::int16_t index_ = 0;
    platform::ComponentRef<platform::ui::Sprite> spriteBack;
    platform::ComponentRef<platform::ui::Label> labelTip;
    bool IsExclusive = false;

    bool IsLock() const { return isLock; }
    void setIsLock(bool value);
    WeiPaiItemInfoScript* DataViewer() const;
    void setDataViewer(WeiPaiItemInfoScript* view);
    // Drops land on the cell only while its collider is on.
    void setCollider(bool on);
    bool colliderOn() const;
    IWeiPaiCellsHost* host() const;

    void doDrop(manager::DraggableItem* dragItem) override;
    void OnZhuanShu();

private:
    bool isLock = false;
    platform::ComponentRef<WeiPaiItemInfoScript> dataView;
};

class WeiPaiItemInfoScript : public manager::DraggableItem {
    TK_MESSAGES(WeiPaiItemInfoScript, manager::DraggableItem) {
        t.on("OnClick", &WeiPaiItemInfoScript::OnPressWeiPaiItem);
        t.on("OnDrop", &WeiPaiItemInfoScript::OnDrop);
        t.on("SendRequest", &WeiPaiItemInfoScript::SendRequest);
        t.on("OnCanelHeCheng", &WeiPaiItemInfoScript::OnCanelHeCheng);
        t.on("callAddOrandnce", &WeiPaiItemInfoScript::callAddOrandnce);
    }

    using PiecePtr = std::shared_ptr<messages::OrdnanceBagResponse>;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelLv;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    platform::NodeRef parentViewer;
    bool isDop = false;

    const PiecePtr& Response() const { return response; }
    void setResponse(PiecePtr value);
    void Init();
    const messages::OrdnanceDetailResponse* detail() const;
    bool exclusive() const { return ordnance::isExclusive(response.get()); }

    WeiPaiItemCellScript* cell() const { return cellview.get(); }
    void setCell(WeiPaiItemCellScript* c);
    // Back into its cell at local zero and unit scale.
    void backToCell();
    // Hidden and destroyed; the end of its drag leaves it alone.
    void removeView();
    bool removed() const { return m_removed; }

    void OnPressWeiPaiItem();
    void OnDrop(platform::Node* go);
    // Passed on to the screen that holds the piece.
    void callAddOrandnce();

    // A synthesis waiting for its confirmation, kept on the target piece.
    void keepSynthesis(std::int32_t instanceId, std::uint8_t index, std::uint8_t containerType, std::int32_t generalId,
                       WeiPaiItemInfoScript* dragged);
    WeiPaiItemInfoScript* pendingItem() const { return delItem.get(); }
    void SendRequest();
    void OnCanelHeCheng();

    void Drop() override;

private:
    IWeiPaiCellsHost* host() const;

    PiecePtr response;
    platform::ComponentRef<WeiPaiItemCellScript> cellview;
    std::int32_t saveId = 0;
    std::uint8_t saveIndex = 0;
    std::uint8_t saveType = 0;
    std::int32_t saveGeneralId = 0;
    platform::ComponentRef<WeiPaiItemInfoScript> delItem;
    bool m_removed = false;
};

// The drop area over the body (containerType 2) or over the bag (0).
class WeiPaiBodyBoxScript : public manager::DroppableItem {
    TK_MESSAGES(WeiPaiBodyBoxScript, manager::DroppableItem) {}

    std::uint8_t containerType = ordnance::kBody;
    platform::NodeRef ParentViewer;

    void doDrop(manager::DraggableItem* dragItem) override;
};

}  // namespace com::varn::items
