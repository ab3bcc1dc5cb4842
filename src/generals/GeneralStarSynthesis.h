/*
 * Declares the synthesis panel, the charm popup, a set of toggles and the viewer that ties the
 * panel to the server's replies. Template buttons reach the handlers by the message names in the
 * TK_MESSAGES blocks, with a key code saying which button was meant. Bag entries and charms are
 * held by shared pointers, so the panel and the viewer can refer to the same entry. The viewer
 * picks the entry and supplies the charms; the panel keeps the choices made for it and sends the
 * request.
 */
#pragma once
// Star stone synthesis: stones of one kind go into up to four slots and fuse into a stone of
// the next star level; protection and lucky charms from the bag (or bought by the server) go
// with them. The chance shown is the client's own reckoning; the server decides and answers
// with changed bag entries. A popup sells charms in fixed quantities.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "generals/GeneralStarViews.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
// A bare declaration is enough, as this header holds the type through shared pointers alone.
class BagResponse;
}

namespace com::varn::scene::generalStar {
struct CharmItem;
}

namespace com::varn::generals {

using BagPtr = std::shared_ptr<messages::BagResponse>;

// The synthesis panel of screen 60600.
class GeneralStarSynthesisInfo : public platform::Component {
    TK_MESSAGES(GeneralStarSynthesisInfo, platform::Component) {
        t.on("OnItemOperation", &GeneralStarSynthesisInfo::OnItemOperation);
        t.on("OnSynthesis", &GeneralStarSynthesisInfo::OnSynthesis);
    }

    // Number of filled slots at which a chance is shown.
    static constexpr int kSlots = 4;
    // Sizes the option array and also sets the highest key code that counts as an option.
    static constexpr int kOptions = 6;
    static constexpr int kSlotEffect = 40203;
    static constexpr int kResultEffect = 40205;
    // Sprite names of a ticked and an empty box, shared with the toggles of
    // GeneralStarAutoSynthesisViewer.
    static constexpr const char* kChecked = "10116";
    static constexpr const char* kUnchecked = "10115";

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteStarIcons;
    platform::ComponentRef<platform::ui::Label> labelNameLucky, labelNumLucky, labelNameProtection, labelNumProtection;
    // labelNoEnoughText gives way to the other two once all the slots are filled.
    platform::ComponentRef<platform::ui::Label> labelprobabilitySpecial, labelprobabilitySpecialText, labelNoEnoughText;
    platform::ComponentRef<platform::ui::Sprite> spriteLuckyIcon, spriteProtectionIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteSpecialIcon, spriteSpecialIcon2;
    platform::ComponentRef<platform::ui::Label> labelSynthesisTip, labelStarBuy;
    // Runs parallel to synthesisOperation but may be shorter; options without a sprite are skipped
    // when painting.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteSynthesisOperation;
    platform::NodeRef transItemProbtection, objItemProbtection;

    // By index: 0 use protection, 1 use lucky charm, 2 and 3 buy the respective charm if it has
    // run out, 5 fuse automatically. The row of 4 depends on the stone's level.
    std::array<bool, kOptions> synthesisOperation{};
    // May have gaps: true, false, true, true means three stones.
    std::array<bool, kSlots> synthesisItem{};
    // Must match the number of true flags above, since it is sent as the stones per fusion.
    int synthesisItemNum = 0;
    // While set, OnSynthesis answers with a tip and sends nothing.
    bool isMaxLv = false;
    // Recalculated before each automatic request, so the starting value is not sent.
    int synthesisNum = 10;
    int luckyCharmNum = 0, probabilityCharmNum = 0;
    // Outlives the charm it came from, as do the ids below, so that a charm to be bought can still
    // be reckoned with and named.
    int lucky_probability = 0;
    int luckyId = 0, probabilityId = 0;
    // Null when the bag holds none; otherwise the first stack found.
    BagPtr luckyCharm, probilityCharm;

    const StarBagPtr& GeneralStar() const { return generalStar; }
    void setGeneralStar(StarBagPtr entry);
    void OnItemOperation(int keyEvent);
    void OnSynthesis();
    void SetSynthesisCharm(BagPtr lucky, int luckyNum, BagPtr probility, int probilityNum);
    void InitCharm();
    void AddSynthesisItem(int m_count);
    void ShowProbabilityText(int m_item_num);
    // More than a getter: it recounts the slots and may hide the result pictures.
    int GetSyntnesisSpecial();
    void Send();

protected:
    void onEnable() override;

private:
    int slotCount() const;
    void showSlot(int s, bool on);
    void showChance(int chance);
    void hideChance();
    void setOptionSprite(int k);
    void showOptionRow(int k, bool on);
    void toggleOption(int k);
    void toggleSlot(int s);
    void openCharmShop(std::uint8_t charmType);

    StarBagPtr generalStar;
    // Set by InitCharm; later enabling then skips it.
    bool m_charmsShown = false;
};

// The charm buying popup (60601): one row per offered quantity.
class GeneralStarCharmBuyViewer : public com::varn::manager::SceneViewer {
    TK_MESSAGES(GeneralStarCharmBuyViewer, com::varn::manager::SceneViewer) {
        t.on("OnShop", &GeneralStarCharmBuyViewer::OnShop);
    }

    static constexpr int kQuantityTextId = 10181;
    // Used for price type 0; other types take the text below.
    static constexpr int kGoldPriceTextId = 2102;
    static constexpr int kOtherPriceTextId = 2101;
    // The shop request carries the quantity in one signed byte.
    static constexpr int kMaxQuantity = 127;

    // In the first two, one index stands for one offer; labelGetWar lists the two ways to get the
    // charm.
    std::vector<platform::ComponentRef<platform::ui::Label>> labelCharmPrice, labelBuyNum, labelGetWar;
    platform::ComponentRef<platform::ui::Label> labelViewCharmTip, labelCharmName;
    platform::ComponentRef<platform::ui::Sprite> spriteCharmIcon;
    std::optional<std::string> S_Templete1;

    std::uint8_t charmType() const { return m_charmType; }
    const std::shared_ptr<com::varn::scene::generalStar::CharmItem>& charmItem() const { return m_charm; }
    // Must run before OnShop, which has no offers to read until a charm has been found.
    void setCharmType(std::uint8_t type);
    void OnShop(int keyEvent);

private:
    std::shared_ptr<com::varn::scene::generalStar::CharmItem> m_charm;
    std::uint8_t m_charmType = 0;
};

// Five toggles whose state nothing else reads.
class GeneralStarAutoSynthesisViewer : public platform::Component {
    TK_MESSAGES(GeneralStarAutoSynthesisViewer, platform::Component) {
        t.on("OnSynthesisOperation", &GeneralStarAutoSynthesisViewer::OnSynthesisOperation);
    }

    std::vector<platform::ComponentRef<platform::ui::Label>> labelSynthesisOperation;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteSynthesisSelection;
    platform::ComponentRef<platform::ui::Label> labelSysthesisInfo;
    // Indexed by key code minus one, so keys 1 to 5 are accepted.
    std::array<bool, 5> AutoSynthesis{};

    void OnSynthesisOperation(int keyEvent);
};

// The synthesis screen (60600).
class GeneralStarSynthesisViewer : public com::varn::manager::SceneViewer,
                                   public com::varn::manager::targets::IGeneralStarSynthesisViewer,
                                   public com::varn::data::cache::IPackageUpdater {
    TK_MESSAGES(GeneralStarSynthesisViewer, com::varn::manager::SceneViewer) {
        t.on("OnSelectionStarItem", &GeneralStarSynthesisViewer::OnSelectionStarItem);
        t.on("OnSynthesisOperation", &GeneralStarSynthesisViewer::OnSynthesisOperation);
    }

    static constexpr int kSuccessEffect = 40204;
    // As long as the fusion effect stays, so the panel changes when the effect ends.
    static constexpr float kFusedRefreshSeconds = 1.0f;
    static constexpr float kBagScanSeconds = 0.1f;

    platform::ComponentRef<GeneralStarPackage> starPack;
    platform::ComponentRef<GeneralStarSynthesisInfo> synthesisInfo;
    // Destroyed and cleared at the first selection.
    platform::NodeRef objStarSynthesisTip;

    const StarBagPtr& currentStarItem() const { return m_current; }

    void setStarList(std::shared_ptr<messages::PlayerStarBagResponse> value) override;
    void setStarBag(std::shared_ptr<messages::StarBagResponse> value) override;
    void OnSelectionStarItem(GeneralStarItem* starItem);
    void OnSynthesisOperation(int keyEvent);
    void GetLuckyCharmNum();
    // Moves m_temp into the selection if both have the same star id.
    void UpdateBagResponse();

    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    // List updates are ignored; charm counts follow the single-item updates above.
    void UpdateItemList(const com::varn::data::cache::ItemListPtr&) override {}

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    // The picked stone, replaced by newer replies for the same id.
    StarBagPtr m_current;
    // The latest reply, which may belong to another stone.
    StarBagPtr m_temp;
    bool m_registered = false;
};

}  // namespace com::varn::generals
