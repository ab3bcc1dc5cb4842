#pragma once
// The production screen: a general list with a bag card, the equipment of the general (or of
// the bag), and the item panel that shows the chosen piece beside the piece its recipe makes,
// with its materials. The screen asks for the recipe of a piece that has none, plays the
// making's three effects and sends the making; the server's answer changes the bag, and the
// screen redraws from the bag cache's notices. The material detail screen describes one
// material and goes to where it is found.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "items/IntensifyWidgets.h"
#include "items/RefiningViews.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
class MaterialResponse;
}  // namespace com::varn::messages

namespace com::varn::data::cache::package {
class PackageItem;
}

namespace platform::tween {
class Tweener;
}

namespace com::varn::items {

class ProductionViewScript : public manager::SceneViewer, public data::cache::IPackageUpdater {
    TK_MESSAGES(ProductionViewScript, manager::SceneViewer) {
        t.on("OnActivateGeneral", &ProductionViewScript::OnActivateGeneral);
        t.on("OnActivatePackage", &ProductionViewScript::OnActivatePackage);
        t.on("OnSelectItem", &ProductionViewScript::selectFromList);
        t.on("OnGeneralAttribute", &ProductionViewScript::OnGeneralAttribute);
        t.on("EndParticleMove", &ProductionViewScript::EndParticleMove);
    }

public:
    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    static constexpr int kStages = 3;
    static constexpr const char* kFreeTipHead = "亲，今日你还剩";
    static constexpr const char* kFreeTipTail = "次免费改造";
    static constexpr const char* kCostTip = "本次改造花费1个改造图";

    // Template fields.
    platform::ComponentRef<ProductionItemInfoScript> itemInfo;
    platform::ComponentRef<IntensifyEquipUpdateScript> equipUpdate;
    platform::ComponentRef<platform::ui::Label> labelCostTip;
    std::vector<platform::ComponentRef<platform::ui::UICheckbox>> checkBox;
    std::vector<platform::NodeRef> lockBG;
    std::vector<platform::NodeRef> particleIns;  // the making's three effects
    std::vector<float> durations;                 // seconds of each effect

    void _OnStart() override;

    void OnActivateGeneral(GeneralPtr general);
    void OnActivatePackage();
    void UpdatePackage(const data::cache::package::PackageItem* pi);
    void OnSelectItem(BagPtr bag);
    // Reset 1 locks refining first.
    void OnSelectItem(BagPtr bag, int reset);
    void OnGeneralAttribute();
    void ShowParticleAnimation();
    void UpdateCostTip();
    void UpdateCheckButton();
    void OnXiLianItem(BagPtr item);
    void AffterXiLianAffterEffect(const BagPtr& item);

    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr&) override {}

    const GeneralPtr& currentGeneral() const { return m_currentGeneral; }
    const BagPtr& currentBag() const { return m_currentBag; }
    bool isShowingParticles() const { return isShowing; }

private:
    void selectFromList(BagPtr bag) { OnSelectItem(std::move(bag)); }
    // `leaving`: the count of a stack that is being taken out of the bag and still counted there.
    void UpdateProductionItemAttribute(const BagPtr& entry, std::int32_t leaving = 0);
    void EndParticleMove(platform::tween::Tweener* tw);
    float duration(int stage) const;
    platform::Node* effect(int stage) const;
    // The bag card of the general list, chosen when the list's first general does not wear the
    // piece the player came for and the bag holds it.
    bool chooseBagFor(const GeneralPtr& general);

    GeneralPtr m_currentGeneral;
    BagPtr m_currentBag;
    BagPtr tempProductionBag;
    bool isShowing = false;
};

// The effect played when refining is opened: two parts that move and fade by the tweens their
// template gives them. The template binds the end of the effect (HideEffect) by name, to the
// finish of a part's tween; the panel that opened the piece plays it (PlayerEffect).
class UpgradeXiLianUnlockEffect : public platform::Component {
    TK_MESSAGES(UpgradeXiLianUnlockEffect, platform::Component) {
        t.on("PlayerEffect", &UpgradeXiLianUnlockEffect::PlayerEffect);
        t.on("HideEffect", &UpgradeXiLianUnlockEffect::HideEffect);
    }

public:
    // Template fields.
    platform::NodeRef part01;
    platform::NodeRef part02;
    platform::ComponentRef<ProductionViewScript> productionView;  // none on other screens

    // Shows the effect and keeps the opened piece; each part's position tween and every alpha
    // tween on it start again from their beginning.
    void PlayerEffect(BagPtr item);
    // The kept piece goes to the production screen, when there is one; the effect hides.
    void HideEffect();
    const BagPtr& kept() const { return unlockBagResponse; }

private:
    BagPtr unlockBagResponse;
};

// One material of a recipe, and the way to where it is found.
class ProductionItemMateriaDetailScript : public manager::SceneViewer {
    TK_MESSAGES(ProductionItemMateriaDetailScript, manager::SceneViewer) {
        t.on("OnToView", &ProductionItemMateriaDetailScript::OnToView);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelAttributes;  // name, two description lines

    const std::shared_ptr<messages::MaterialResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::MaterialResponse> material);
    void Init();
    // Closes the screen and follows the material's place when it names a screen or feature of
    // the tables.
    void OnToView();

private:
    std::shared_ptr<messages::MaterialResponse> response;
};

}  // namespace com::varn::items
