#pragma once
// The war drum (screens::kFightDrum): a privilege bought once with real money and then raised
// level by level with gold. Not bought, the panel shows the offer; bought, the levels as stars,
// what every level grants, the gold price of the next level and one to three drums that grow
// with the level. The server decides prices, levels and attributes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class FightDrumAllResponse;
}

namespace com::varn::commerce {

namespace msg = com::varn::messages;

class FightDrumPanel : public manager::SceneViewer, public manager::targets::IFightDrumPanel {
    TK_MESSAGES(FightDrumPanel, manager::SceneViewer) {
        t.on("InteractDrum", &FightDrumPanel::InteractDrum);
        t.on("OnClickActive", &FightDrumPanel::OnClickActive);
        t.on("OnClickUpgrade", &FightDrumPanel::OnClickUpgrade);
    }

    // The goods id of the full-price offer.
    static constexpr int kFullPriceGoods = 13;
    static constexpr int kFullPrice = 60;
    static constexpr int kDiscountPrice = 30;
    static constexpr const char* kFullPriceText = "价格:[FFAA00]60元[-]";
    static constexpr const char* kDiscountText = "现价:[FFAA00]30元[-](原价:[FF0000]60元[-])";
    static constexpr const char* kNoGoldText = "元宝不足!";
    static constexpr const char* kLitStar = "10210";
    // A star of a level not reached yet is drawn faint, so that the lit ones stand out also
    // where the stars have no pictures.
    static constexpr float kUnlitStarAlpha = 0.3f;
    static constexpr const char* kInteractTrigger = "Interact";

    // Template fields.
    platform::NodeRef ActivePage;
    platform::NodeRef NotActivePage;
    platform::ComponentRef<platform::ui::Table> AttrItemsTable;
    platform::ComponentRef<platform::ui::Table> StarTable;
    platform::ComponentRef<platform::ui::Label> TimeLabel;
    platform::ComponentRef<platform::ui::Label> PriceLabel;
    platform::ComponentRef<platform::ui::Label> CostLabel;
    // The level reached out of the levels there are.
    platform::ComponentRef<platform::ui::Label> LevelLabel;
    std::string AttrItemsObj;
    std::string StarObj;
    std::vector<platform::NodeRef> Points;
    std::vector<platform::NodeRef> Drums;
    std::vector<platform::NodeRef> ClickableObjs;
    std::vector<platform::ComponentRef<platform::ui::Texture>> DrumMaterials;
    std::vector<std::string> DrumsTextures;
    // What each of the textures is called, written on a drum that wears it.
    std::vector<std::string> DrumsCaptions;
    platform::Vec3 ScaleStar{35, 35, 0};
    platform::Vec3 PosOffset{0, -80, -400};

    std::vector<platform::NodeRef> TmpStars;
    std::vector<platform::NodeRef> TmpAttrItems;
    std::int32_t CurrentGoldCost = 0;

    const std::shared_ptr<msg::FightDrumAllResponse>& Data() const { return m_data; }
    void SetData(std::shared_ptr<msg::FightDrumAllResponse> data) override;
    void RemoveStarTempObjs();
    void InteractDrum(int index);
    void OnClickActive();
    void OnClickUpgrade();

    // The texture a model of the level wears, by model (0..2); -1 when the model is not shown.
    static int textureOf(int level, int model);

protected:
    void _OnStart() override;

private:
    // A whole-panel answer places the drum models at anchor + PosOffset, an upgrade answer at
    // the anchors themselves.
    void showLevel(int level, bool offset);
    void layoutDrums(int level, bool offset);
    void lookUpPrice(int level);
    bool atMaxLevel() const;

    std::shared_ptr<msg::FightDrumAllResponse> m_data;
};

}  // namespace com::varn::commerce
