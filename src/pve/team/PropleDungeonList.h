#pragma once
// The dungeons open to team play (screens::kPropleDungeonListScript), opened from the team
// panel's create button: one row per dungeon with its name and portrait; picking one creates a
// team for it and closes the screen.

#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class DungeonWarResponse;
}

namespace com::varn::pve {

namespace msg = com::varn::messages;
class PropleDungeonListScript;

// The portrait of a team dungeon by its name, "12258" for a name it does not know.
std::string GetGeneralIconByDungeonName(const std::string& dungeonName);

class PropleDungeonInfoScript : public platform::Component {
    TK_MESSAGES(PropleDungeonInfoScript, platform::Component) {
        t.on("OnSelection", &PropleDungeonInfoScript::OnSelection);
    }

public:
    platform::ComponentRef<platform::ui::Label> labelDungeonName;
    platform::ComponentRef<platform::ui::Texture> textureGeneralIcon;

    void setResponse(std::shared_ptr<msg::DungeonWarResponse> dungeon);
    const std::shared_ptr<msg::DungeonWarResponse>& Response() const { return m_response; }
    void setParent(PropleDungeonListScript* list) { m_parent = list; }
    void OnSelection();

private:
    std::shared_ptr<msg::DungeonWarResponse> m_response;
    PropleDungeonListScript* m_parent = nullptr;
};

class PropleDungeonListScript : public manager::SceneViewer, public manager::targets::IPropleDungeonListScript {
    TK_MESSAGES(PropleDungeonListScript, manager::SceneViewer) {}

public:
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::NodeRef viewTip;

    void setResponse(std::shared_ptr<msg::DungeonWarListResponse> value) override;
    void OnSelectionDungeon(const msg::DungeonWarResponse& dungeon);
    const std::vector<platform::ComponentRef<PropleDungeonInfoScript>>& rows() const { return m_rows; }

protected:
    void _OnStart() override;

private:
    std::vector<platform::ComponentRef<PropleDungeonInfoScript>> m_rows;
};

}  // namespace com::varn::pve
