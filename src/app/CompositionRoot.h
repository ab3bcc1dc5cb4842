#pragma once
// The client's composition root: the one place that creates the implementations the layers
// reach through their seams (platform/core/Seam.h) and installs each of them, or the "not
// built" stand-in of a subsystem that does not exist yet; it also hands the network layer the
// manager's loading host and connection-reset notice. The app builds it right after the App
// and keeps it until the App goes; everything it installed is removed on destruction.

#include <memory>

namespace platform {
class App;
}
namespace platform::ui {
class UISystem;
}
namespace com::varn::manager {
class SceneManager;
}

namespace app {

class CompositionRoot {
public:
    // Registers every component class that templates name, starts the start-up road's
    // services (stores, HTTP, SDK bridge, system shell) and installs every seam.
    explicit CompositionRoot(platform::App& app);
    ~CompositionRoot();
    CompositionRoot(const CompositionRoot&) = delete;
    CompositionRoot& operator=(const CompositionRoot&) = delete;

    // The window's UI system also draws what the game cameras see (battlefields, stages).
    void attachUi(platform::ui::UISystem& ui);

    // What the manager object carries once it has woken: the response dispatcher, the tap
    // marker (which also forwards the back key) and the notice host.
    void managerAwake(com::varn::manager::SceneManager& manager);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace app
