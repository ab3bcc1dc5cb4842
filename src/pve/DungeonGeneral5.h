#pragma once
// The enemy generals of one point of a city's campaign (screens::kDungeonGeneral5): up to nine
// rows on one of three painted layouts, the enemy to fight next, the ones already captured and
// the point's award box. A touched row fights, opens the point's event or the sweep of the
// boss; the box animates when the screen comes back to the front and is then handed to the
// award-box screen. The rows change only through the server's enemy and point updates.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class DungeonGeneralResponse;
class DungeonGeneralListResponse;
class DungeonModelResponse;
class AwardBoxListRensponse;
class AwardBoxRensponse;
}  // namespace com::varn::messages

namespace platform::res {
class TextureAsset;
}

namespace com::varn::manager {
class iTweenGroup;
}

namespace com::varn::pve {

namespace msg = com::varn::messages;
class DungeonGeneral5;

// One enemy of the point: name, portrait, the fighting or captured tag, the soldier figure in
// colour or grey, and on the boss row the sweep button.
class DungeonGeneralItem5 : public platform::Component {
    TK_MESSAGES(DungeonGeneralItem5, platform::Component) {
        t.on("OnFunction", &DungeonGeneralItem5::OnFunction);
        t.on("OnSaoDang", &DungeonGeneralItem5::OnSaoDang);
    }

public:
    static constexpr const char* kNoForces = "兵力不足，无法进入战斗";
    static constexpr const char* kNoTokens = "体力不足，无法进入战斗";
    static constexpr const char* kCannotFight = "无法进入战斗";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Sprite> spriteGeneralIcon;
    platform::NodeRef captureTag;
    platform::NodeRef fightingTag;
    platform::NodeRef btnSaoDang;
    platform::ComponentRef<platform::ui::Sprite> spriteSolder;
    std::string atlas;
    std::string grayAtlas;

    int pointEvent = 0;

    void setResponse(std::shared_ptr<msg::DungeonGeneralResponse> value);
    const std::shared_ptr<msg::DungeonGeneralResponse>& Response() const { return response; }
    void setIsLast(bool value);
    bool IsLast() const { return mIsLast; }
    void SetFightTagState(bool visiable);
    void Init();

    void OnFunction();
    void OnSaoDang();

private:
    void setSweepButton();
    bool mIsLast = false;
    std::shared_ptr<msg::DungeonGeneralResponse> response;
};

// The point's award box: its animation, then the screen's OpenAwardBox.
class DungeonAwardBox5 : public platform::Component {
    TK_MESSAGES(DungeonAwardBox5, platform::Component) {}

public:
    static constexpr double kGrowAfter = 0.5;
    static constexpr double kOpenAfter = 6.0;

    platform::ComponentRef<manager::iTweenGroup> itw;

    void TipClick(DungeonGeneral5* parent);

private:
    void ExecuteAction(std::function<void()> action, float delay);
    platform::ComponentRef<DungeonGeneral5> mParent;
};

class DungeonGeneral5 : public manager::SceneViewer,
                        public manager::targets::IDungeonGeneral5View {
    TK_MESSAGES(DungeonGeneral5, manager::SceneViewer) {
        t.on("OpenAwardBox", &DungeonGeneral5::OpenAwardBox);
    }

public:
    static constexpr int kSlots = 9;
    static constexpr int kSound = 3;
    static constexpr std::array<int, 3> backgroundTextureIds{200061, 200062, 200063};
    using AwardList = std::vector<std::shared_ptr<msg::AwardBoxRensponse>>;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelDungeonName;
    std::string prefabGeneralItem = "Prefabs/pve/DungeonGeneralItem5";
    std::vector<platform::NodeRef> positionRoots;
    std::vector<platform::NodeRef> boxPos;
    platform::ComponentRef<platform::ui::Texture> textureBackground;
    platform::ComponentRef<DungeonAwardBox5> awardBox;

    // Set by the opener before the list comes.
    std::shared_ptr<msg::DungeonModelResponse> awardResponse;
    bool isLastDungeon = false;

    void setResponse(std::shared_ptr<msg::DungeonGeneralListResponse> value) override;
    const std::shared_ptr<msg::DungeonGeneralListResponse>& Response() const { return response; }
    void UpdateDungeonGeneral(std::shared_ptr<msg::DungeonGeneralResponse> dgr) override;
    void UpdateDungeonModelResponse(std::shared_ptr<msg::DungeonModelResponse> resp) override;
    void setRewardResponse(std::shared_ptr<msg::AwardBoxListRensponse> value) override;
    void OpenAwardBox();
    void OnBack() override { SceneViewer::OnBack(); }
    void setPoint(std::shared_ptr<msg::DungeonModelResponse> award, bool isLast) override {
        awardResponse = std::move(award);
        isLastDungeon = isLast;
    }
    void OnForceground(bool topViewerIsfullScreen) override;
    void UpdateNavipaneIndexByTask() override;

    // The background picture of an id, loaded once for the life of the process.
    static std::shared_ptr<const platform::res::TextureAsset> GetBackgroundTexture(int bgTextureId);
    static void clearBackgroundTextures() { backgroundTextures().clear(); }

    // The slots (0 to 8) that n enemies stand on, in list order.
    static std::vector<int> slotsFor(std::size_t n);
    // The layout of a map id (0 to 2), negative ids included.
    static int layoutOf(std::int32_t dungeonMapID);

    const std::vector<platform::ComponentRef<DungeonGeneralItem5>>& Generals() const { return generals; }

protected:
    void _OnEable() override;

private:
    void Init();
    void showAwardBoxAnim();
    void ShowAwardScene(std::shared_ptr<AwardList> awards);
    DungeonGeneralItem5* lastRow() const;
    static std::map<int, std::shared_ptr<const platform::res::TextureAsset>>& backgroundTextures();

    std::vector<platform::ComponentRef<DungeonGeneralItem5>> generals;
    std::shared_ptr<msg::DungeonGeneralListResponse> response;
    std::shared_ptr<msg::AwardBoxListRensponse> awardBoxResponse;
};

}  // namespace com::varn::pve
