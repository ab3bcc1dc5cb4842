#pragma once
// The formation screen: twelve cells (the 3x3 grid 0-8 and the assist cells 9-11) beside the
// generals list. The player drags cards between the list and the cells; each change shows at
// once and goes to the server as a formation request. The server answers every request with
// the cell list (accepted) or a warning (refused): a refused change is undone from the cells
// the generals had before it, and the cells are asked for again. A general record from the
// server that puts a general elsewhere redraws the cells from the generals cache.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/cache/GeneralManager.h"
#include "data/cache/IManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/widgets/DragDropItems.h"
#include "game/GeneralListItemViewScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class EmbattleListResponse;
class GeneralResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

class GeneralsListScript;
class MatrixViewScript;
class TacticsViewer;

// One formation cell. It keeps a card of its own (template 5008) for the general it holds.
class MatrixItemViewScript : public com::varn::manager::DroppableItem {
    TK_MESSAGES(MatrixItemViewScript, com::varn::manager::DroppableItem) {
        t.on("OnClick", &MatrixItemViewScript::OnClick);
        t.on("OnActivateMaxtrix", &MatrixItemViewScript::OnActivateMaxtrix);
        t.on("AddZhuMatrix", &MatrixItemViewScript::AddZhuMatrix);
        t.on("EnableClick", &MatrixItemViewScript::EnableClick);
    }

    static constexpr int kCardTemplate = 5008;
    static constexpr const char* kCellSprite = "200191";
    static constexpr const char* kCellSpriteHighLight = "200192";

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteLock;
    platform::ComponentRef<platform::ui::Label> labelLock;
    platform::ComponentRef<platform::ui::Label> mCurProbLabel;
    platform::NodeRef mBtnAdd;
    std::int32_t mNeedZhuMoney = 0;
    float lockTime = 3;
    platform::ComponentRef<platform::ui::Sprite> spriteCell;
    bool IsZhuMatrix = false;

    MatrixViewScript* ParentViewer() const;
    void setParentViewer(MatrixViewScript* screen);
    platform::Node* EventReceiver() const { return m_eventReceiver.get(); }
    void setEventReceiver(platform::Node* receiver) { m_eventReceiver = platform::NodeRef(receiver); }
    const std::string& FunctionName() const { return m_functionName; }
    void setFunctionName(std::string name) { m_functionName = std::move(name); }
    std::uint8_t Cell() const { return m_cell; }
    void setCell(std::uint8_t cell) { m_cell = cell; }
    bool IsLock() const { return m_isLock; }
    void setIsLock(bool locked);

    // The card the cell holds, or null.
    GeneralListItemViewScript* GeneralListItemViewer() const { return m_card.get(); }
    // Takes the given card's general into the cell's own card (made on first use); null
    // clears the cell.
    void setGeneralListItemViewer(GeneralListItemViewScript* card);

    void SetHightLight(bool on);
    void doDrop(com::varn::manager::DraggableItem* dragItem) override;
    void OnClick();
    void OnActivateMaxtrix(bool checked);
    void AddZhuMatrix();
    void EnableClick();
    // Waits the given game time, then runs the action (dropped when the cell is gone).
    void ExecuteAction(std::function<void()> action, float seconds);

    platform::ui::UICheckbox* checkBox() const;
    platform::ui::BoxCollider* collider() const;
    // Whether a touch on the locked cell is waiting out lockTime.
    bool clickLocked() const { return m_clickLocked; }

private:
    void showLockLabel(bool show);

    platform::ComponentRef<com::varn::manager::SceneViewer> m_parent;
    platform::NodeRef m_eventReceiver;
    std::string m_functionName;
    std::uint8_t m_cell = 0;
    bool m_isLock = true;
    bool m_clickLocked = false;
    platform::ComponentRef<GeneralListItemViewScript> m_card;
};

class MatrixViewScript : public com::varn::manager::SceneViewer,
                         public com::varn::manager::targets::IMatrixView,
                         public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(MatrixViewScript, com::varn::manager::SceneViewer) {
        t.on("OnActivateMatrix", &MatrixViewScript::OnActivateMatrix);
        t.on("OnActivateGeneral", &MatrixViewScript::OnActivateGeneral);
        t.on("ReplaceGeneral", &MatrixViewScript::ReplaceGeneral);
        t.on("SetGeneralToList", &MatrixViewScript::SetGeneralToList);
        t.on("UpdateGeneralList", &MatrixViewScript::UpdateGeneralList);
        t.on("UpdateGeneral", &MatrixViewScript::UpdateGeneral);
        t.on("OnDeleteGeneral", &MatrixViewScript::OnDeleteGeneral);
        t.on("OnArrage", &MatrixViewScript::OnArrage);
        t.on("OnFloor", &MatrixViewScript::OnFloorButton);
        t.on("OnGeneralAttribute", &MatrixViewScript::OnGeneralAttribute);
        t.on("OnShowSpecialty", &MatrixViewScript::OnShowSpecialty);
        t.on("OnCardDragMove", &MatrixViewScript::OnCardDragMove);
        t.on("ResetHightLight", &MatrixViewScript::ResetHightLight);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using CardRef = platform::ComponentRef<GeneralListItemViewScript>;

    static constexpr std::size_t kCellCount = 12;
    static constexpr std::uint8_t kMainCells = 9;
    static constexpr int kMaxMainGenerals = 5;
    static constexpr int kTooFewTextId = 10163;
    static constexpr int kTooManyTextId = 10167;
    static constexpr int kLevelTextId = 10005;
    static constexpr int kTakeOutTextId = 10165;
    static constexpr int kDismissTextId = 10166;
    static constexpr int kSpecialtyOnTextId = 10168;
    static constexpr int kSpecialtyOffTextId = 10169;
    static constexpr int kTipTemplate = 41004;
    // The question before a general outside the formation is dismissed; {0} is the name.
    // Request 29 operations.
    static constexpr std::uint8_t kAskCells = 0;
    static constexpr std::uint8_t kOpenCell = 4;
    static constexpr std::uint8_t kRaiseChance = 5;
    // How near a dragged card lights a cell (distance) or the list (across only), in UI units:
    // a quarter and 0.15 of half the 800-unit screen height the layouts are made for.
    static constexpr float kCellReach = 100;
    static constexpr float kListReach = 60;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelXG;
    platform::ComponentRef<platform::ui::Label> labelGeneralName;
    platform::ComponentRef<platform::ui::Label> labelGeneralLv;
    platform::ComponentRef<TacticsViewer> tacticsViewer;
    std::vector<platform::ComponentRef<MatrixItemViewScript>> matrix;
    platform::ComponentRef<platform::ui::Label> labelSpecialtyButtonName;
    platform::NodeRef objButtonArrage;
    platform::ComponentRef<platform::ui::Label> labelArrage;

    // The formation screen that is alive, or null; Exit() while there is one.
    static MatrixViewScript* Instance();
    static bool Exit() { return Instance() != nullptr; }

    GeneralsListScript* GeneralList() const;
    bool ShowSpecialty() const { return m_showSpecialty; }
    const GeneralPtr& currentGeneral() const { return m_currentGeneral; }
    const std::shared_ptr<messages::EmbattleListResponse>& embattleListResponse() const { return m_embattle; }
    // Requests still waiting for the server's answer.
    std::size_t pendingAnswers() const { return m_pending.size(); }

    void setEmbattleListResponse(std::shared_ptr<messages::EmbattleListResponse> response) override;
    void refuseChange() override;
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

    bool isLock(std::uint8_t site) const;
    void ResetHightLight();
    // A card dragged over the screen: the first open cell within reach is the one lit, and the
    // list's drop mark shows while no cell is and the card is across from it.
    void OnCardDragMove(GeneralListItemViewScript* card);
    int GetMatrixPlayers() const;
    MatrixItemViewScript* cellAt(std::uint8_t cell) const;

    // Drops and messages.
    void OnActivateMatrix(MatrixItemViewScript* cell);
    void OnActivateGeneral(GeneralPtr general);
    void ReplaceGeneral(std::shared_ptr<GeneralCardPair> pair);
    void SetGeneralToList(GeneralListItemViewScript* card);
    void UpdateGeneralList(std::shared_ptr<std::vector<CardRef>> cards);
    void UpdateGeneral(std::shared_ptr<com::varn::data::cache::general::GeneralItem> item);
    void OnDeleteGeneral(GeneralPtr general);
    void dropOnCell(MatrixItemViewScript& cell, GeneralListItemViewScript& card);
    void PutGeneralFromListToMatrix(GeneralListItemViewScript& card, MatrixItemViewScript& cell);
    void PutGeneralFromMatrixToMatrix(GeneralListItemViewScript& card, MatrixItemViewScript& cell);
    void PutGeneralFromMatrixToList(GeneralListItemViewScript& card);
    bool OnFloor(const GeneralPtr& general);
    void OnFloorButton();
    void OnArrage();
    // Opens the selected general's attributes; with none selected a tip says to choose one.
    void OnGeneralAttribute();
    static constexpr const char* kNoGeneralTip = "请先选择一名武将";
    void OnShowSpecialty();
    void OnBack() override;
    // Sends request 29 with the cells every general had before the change it reports (none for
    // a request that changes nothing).
    void sendEmbattle(std::int32_t generalId, std::uint8_t site, std::uint8_t type);

    // The cells of every cached general, taken before a change.
    using Snapshot = std::vector<std::pair<std::int32_t, std::uint8_t>>;
    static Snapshot snapshot();

protected:
    void awake() override;
    void _OnStart() override;
    void _OnEable() override;
    void _OnDestroy() override;

private:
    // Places the card's general on the cell: the list card hidden, the cache cell written.
    void placeCard(GeneralListItemViewScript& card, MatrixItemViewScript& cell);
    void clearCell(std::uint8_t cell);
    void takeOut(const GeneralPtr& general);
    void setCurrentGeneral(GeneralPtr general);
    void refreshSpecialty();
    // The cells drawn again from the generals cache.
    void redrawFromCache();
    void tip(const std::string& text);
    void globalTip(const std::string& text);
    void guideHook();

    GeneralPtr m_currentGeneral;
    std::shared_ptr<messages::EmbattleListResponse> m_embattle;
    bool m_showSpecialty = false;
    bool m_registered = false;
    int m_packageClose = 0;
    bool m_packageCloseSet = false;
    // The change being made: its cells before, until its first request is sent.
    std::optional<Snapshot> m_change;
    // One entry per request sent, oldest first; a change's first request carries its cells before.
    std::deque<std::optional<Snapshot>> m_pending;
};

}  // namespace com::varn::generals
