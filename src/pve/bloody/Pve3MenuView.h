#pragma once
// The bloody battle's checkpoint menu (screens::kBloodyBattleMenu): one row per checkpoint with
// its picture, name, progress, stars, a waiting award box and a lock text. Touching a row
// claims its award or enters the checkpoint; a pending award is announced in the reward popup.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class BloodyBattleResponse;
class BloodyBattleCheckpointResponse;
class ResourceListResponse;
}  // namespace com::varn::messages

namespace com::varn::pve::bloody {

class Pve3MenuView;

// The lines of the reward popup for an award: a resource kind's name and amount, or a text
// reward as it stands, one line each.
std::string awardDescription(const messages::ResourceListResponse& award);

class Pve3MenuItem : public platform::Component {
    TK_MESSAGES(Pve3MenuItem, platform::Component) {
        t.on("OnActive", &Pve3MenuItem::OnActive);
        t.on("hideAwardBox", &Pve3MenuItem::hideAwardBox);
    }

    static constexpr const char* kStarSprite = "10210";
    static constexpr const char* kOpenBoxSprite = "box_2";
    static constexpr float kBoxHideDelay = 0.3f;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName, labelProgress, labelLockDesc;
    platform::ComponentRef<platform::ui::Texture> textureBackground;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteStars;
    platform::NodeRef parentBox;
    platform::ComponentRef<platform::ui::Sprite> spriteAwardBox;

    Pve3MenuView* ParentView = nullptr;

    const std::shared_ptr<messages::BloodyBattleCheckpointResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::BloodyBattleCheckpointResponse> value);
    void Init();
    void clickAwardBox();
    void hideAwardBox();
    void OnActive();

private:
    std::shared_ptr<messages::BloodyBattleCheckpointResponse> response;
};

class Pve3MenuView : public manager::SceneViewer, public manager::targets::IPve3MenuView {
    TK_MESSAGES(Pve3MenuView, manager::SceneViewer) {
        t.on("OnGetAll", &Pve3MenuView::OnGetAll);
        t.on("OnCard", &Pve3MenuView::OnCard);
    }

    static constexpr int kAwardTitle = 10412;

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string prefabItem;
    platform::NodeRef parentGetAll;

    const std::vector<platform::ComponentRef<Pve3MenuItem>>& menuList() const { return m_menuList; }

    void setResponse(std::shared_ptr<messages::BloodyBattleResponse> value);
    void updateMenuItem(std::shared_ptr<messages::BloodyBattleCheckpointResponse> value) override;
    void OnGetAll();
    void OnCard();

protected:
    void _OnStart() override;
    void _InitData() override;

private:
    void takeWaitingAnswer();
    void Init();

    std::shared_ptr<messages::BloodyBattleResponse> response;
    std::vector<platform::ComponentRef<Pve3MenuItem>> m_menuList;
    bool m_started = false;
};

}  // namespace com::varn::pve::bloody
