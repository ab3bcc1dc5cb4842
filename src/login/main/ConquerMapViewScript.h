#pragma once
// The conquest map (screens::kConquerMap, its review variant in review mode):
// the base screen the player lands on after entering the game, host of the
// main HUD. This class carries what the HUD needs of its host: it finds the
// HUD when it starts, rebuilds the HUD's buttons whenever it comes to the
// front (showing the shop hint when a store offer waits), and hands world map
// responses to the HUD. The map's cities are not built: their collect and state
// records are not-built calls.

#include <memory>
#include <string>

#include "framework/targets/LoginTargets.h"
#include "framework/SceneViewer.h"
#include "platform/core/Seam.h"

namespace com::varn::manager::mainui {

class MainUI;

class ConquerMapViewScript : public SceneViewer, public targets::IConquerMapView {
    TK_MESSAGES(ConquerMapViewScript, SceneViewer) {}

    MainUI* main_() const { return m_main.get(); }

    // A help-assistant text (response 27 of type 6): handed to the tip strip among the map's panels.
    void AddHelpMM(const std::string& text) override;
    void setCollectResponse(std::shared_ptr<com::varn::messages::WorldCollectResponse>) override { collectNotBuilt(); }
    void setResponses(std::shared_ptr<com::varn::messages::WorldCollectListResponse>) override { statesNotBuilt(); }
    // Response 231: world mode, with the country panel of the HUD.
    void setWorldMapResponse(std::shared_ptr<com::varn::messages::OpenWorldMapResponse> response) override;

    void OnForceground(bool topViewerIsfullScreen) override;

protected:
    void _OnStart() override;

private:
    MainUI* findMain();
    platform::ComponentRef<MainUI> m_main;
    platform::NotBuilt collectNotBuilt{"ConquerMapViewScript setCollectResponse: the conquest map's cities"};
    platform::NotBuilt statesNotBuilt{"ConquerMapViewScript setResponses: the conquest map's cities"};
};

}  // namespace com::varn::manager::mainui
