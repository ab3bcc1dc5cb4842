#pragma once
// The secret manuals screen: one general with the current and maximum value of his power,
// skill and magic potentials, the manuals of the chosen specialty with the owned count of
// each, using an owned manual on the general, buying one once the player's tollgate progress
// has unlocked it, and switching to another general through the general picker.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/widgets/UIEffects.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
}

namespace com::varn::data::rule {
class MiJiItem;
}

namespace com::varn::generals {

class GeneralListItemViewScript;
class MJViewScript;

// The potential panel: the general's card, base values, potentials with their bars, and a
// rising +n tip when a potential of the same general changes.
class MiJiGeneralAttributeUpdateScript : public platform::Component {
    TK_MESSAGES(MiJiGeneralAttributeUpdateScript, platform::Component) {
        t.on("OnAlpha", &MiJiGeneralAttributeUpdateScript::OnAlpha);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    static constexpr int kCardTemplate = 5000;
    static constexpr int kTipTemplate = 41003;
    static constexpr int kPotentialTextId = 1005;

    // Index 0 power, 1 skill, 2 magic.
    std::vector<platform::ComponentRef<platform::ui::Label>> attribute;
    std::vector<platform::ComponentRef<platform::ui::Slider>> attribute_slider;
    std::vector<platform::ComponentRef<platform::ui::Label>> general_attribute;
    std::vector<platform::ComponentRef<platform::tween::TweenAlpha>> attribute_tip;
    platform::NodeRef transGeneral;

    const GeneralPtr& Response() const { return response; }
    void setResponse(GeneralPtr value);
    // A fade tween finished: it drops its receiver and plays back.
    void OnAlpha();
    GeneralListItemViewScript* selectionGeneral() const;
    // The current potentials shown last (-1 before the first general).
    const std::array<std::int32_t, 3>& lastPotentials() const { return m_last; }

private:
    GeneralPtr response;
    platform::ComponentRef<GeneralListItemViewScript> m_card;
    std::array<std::int32_t, 3> m_last{-1, -1, -1};
};

// The manual panel: one entry per manual of the row.
class MiJiItemScript : public platform::Component {
    TK_MESSAGES(MiJiItemScript, platform::Component) {
        t.on("OnSceleItem", &MiJiItemScript::OnSceleItem);
        t.on("OnInputNum", &MiJiItemScript::OnInputNum);
    }

    using RowPtr = std::shared_ptr<com::varn::data::rule::MiJiItem>;
    static constexpr int kBuyTextId = 5009;
    static constexpr int kUseTextId = 5004;
    static constexpr int kLockedTipTextId = 10311;
    static constexpr int kMaxBuy = 99;
    static constexpr float kRevealDelay = 0.5f;
    static constexpr float kRevealStep = 0.05f;
    static constexpr std::uint8_t kUseOperation = 6;
    static constexpr std::uint8_t kBuyStoreType = 2;

    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteItems, spriteBackgrounds;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelItems, labelStates;

    MJViewScript* MParnt() const;
    void setMParnt(MJViewScript* screen);
    std::int32_t GeneralId = 0;
    int Specialty_type = 0;

    const RowPtr& Row() const { return mjItem; }
    // Assigns the row: counts, icons and texts at once, the entries revealed one by one.
    void setRow(RowPtr row);
    void OnSceleItem(int keyEvent);
    void OnInputNum(int num);
    void UpdateItemNums();

    // Whether entry i can be bought (the progress is past its stage).
    bool unlocked(std::size_t i) const;
    int revealed() const { return count; }

private:
    void revealNext();
    void applyState(std::size_t i);
    std::size_t entryCount() const;

    platform::ComponentRef<MJViewScript> m_parent;
    RowPtr mjItem;
    std::vector<std::int32_t> itemNums;
    std::int32_t MiJi_InstanceID = 0;
    std::int32_t through_dungeon = 0;
    int count = 0;
    unsigned m_generation = 0;
};

// Screen screens::kMiJiView. It observes the bag cache while it is enabled, and the general
// cache from its first showing until it is destroyed.
class MJViewScript : public com::varn::manager::SceneViewer, public com::varn::data::cache::IPackageUpdater {
    TK_MESSAGES(MJViewScript, com::varn::manager::SceneViewer) {
        t.on("OnGeneralSpecialty", &MJViewScript::OnGeneralSpecialty);
        t.on("OnSelectionGeneral", &MJViewScript::OnSelectionGeneral);
        t.on("OnActivateGeneral", &MJViewScript::OnActivateGeneral);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    static constexpr int kPickerTemplate = 40101;
    static constexpr float kDimmed = 0.2f;
    static constexpr float kRecountDelay = 0.2f;

    // Template fields.
    platform::ComponentRef<MiJiGeneralAttributeUpdateScript> MJResponse;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteYou;
    std::vector<platform::ComponentRef<platform::ui::UICheckbox>> checkAts;
    std::vector<platform::ComponentRef<com::varn::manager::SAlphaScript>> tranAttribute;
    std::vector<platform::ComponentRef<platform::tween::TweenScale>> tweemAttribute;
    platform::ComponentRef<MiJiItemScript> mIIs;

    const GeneralPtr& Response() const { return response; }
    void setResponse(GeneralPtr value);
    void OnGeneralSpecialty(int keyEvent);
    void OnSelectionGeneral();
    void OnActivateGeneral(GeneralPtr general);
    void InitView();
    int generalSpecialtyType() const { return m_specialty; }

    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr&) override {}

protected:
    // Opened without a general (from the feature button), the screen shows the first general.
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void light(bool lit);
    void placeMarkers();

    GeneralPtr response;
    bool isInit = false;
    int m_specialty = 0;
};

}  // namespace com::varn::generals
