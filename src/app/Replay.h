#pragma once
// Replaying a fight record from a file: the record is read as the JSON form or the wire bytes
// of the server's fight (response 26), the client starts without a server, and the record
// reaches the dispatcher as if it had arrived; the run ends once the result screen is up.

#include <memory>
#include <string>

#include "protocol/pve/FightRecord.h"
#include "startup/unpack/UnzipLocalRes.h"

namespace platform {
class App;
}

namespace com::varn::manager {
class SceneManager;
}

namespace app {

using FightRecordPtr = std::shared_ptr<com::varn::messages::PlayerFightResponse>;

// The largest record file read.
inline constexpr std::size_t kMaxRecordFileBytes = 16 * 1024 * 1024;

// How the battle screen shows a replayed record: the 3D battle, or the 2D formation replay.
enum class ReplayForm { Battle, Formation };

// The key of a JSON record file that asks for a form other than the 3D battle, and its value
// for the 2D formation replay. The key is the file's, not the record's.
inline constexpr const char* kFormKey = "presentation";
inline constexpr const char* kFormationForm = "formation";
// The template the battle screen takes in the 2D form, and the component row whose template
// (the strategy-card overlay) then serves the battle overlay's row.
inline constexpr const char* kFormationScreenTemplate = "Prefabs/battle/FightQueue";
inline constexpr int kFormationOverlayComponent = 8107;
inline constexpr int kBattleOverlayComponent = 8103;

// Reads the fight record in `path`: a file whose first non-blank character is '{' is the JSON
// form, anything else the Thrift bytes as on the wire (under the response caps). Null with the
// reason in `error` when the file cannot be read or does not decode. `form` (when given) gets
// the form the file asks for: a JSON file with "presentation": "formation" the 2D replay,
// every other file the 3D battle.
FightRecordPtr loadFightRecord(const std::string& path, std::string* error, ReplayForm* form = nullptr);

// Drives one replay in a running client.
class ReplayDriver : private com::oru::manager::IUnzipLocalResHost {
public:
    // Game seconds the result screen may take to come up after the record is handed in or,
    // in a long fight, after the last action began: a fight that goes on playing its actions is
    // not cut short, one that stalls is.
    static constexpr double kResultTimeout = 600;
    // Game seconds the result screen stays before the run ends, so that its opening
    // animation has played when the screen is captured.
    static constexpr double kResultHold = 3;

    ReplayDriver(platform::App& app, FightRecordPtr record, ReplayForm form = ReplayForm::Battle);

    // The manager object, woken without its first screen (the update screen, which would
    // reach for a server): a copy of its template made under an inactive holder, its first
    // screen cleared, then moved to the scene. Null when the template cannot be made.
    com::varn::manager::SceneManager* wakeManager();

    // Once a frame while the client runs: once the dispatcher exists, runs the first-start
    // unpacking of the built-in packs (the battle's roles and models are among them) and
    // prepares the data as the update screen would at the end of its sync (in the 2D form the
    // battle screen's and its overlay's rows then name the formation templates), then hands the
    // record to the dispatcher's queue, then watches for the result screen.
    void update();

    bool unpacked() const { return m_unpacked; }
    bool handedIn() const { return m_handedInAt >= 0; }
    // The result screen is up and has been held for kResultHold.
    bool finished() const;
    // No result screen within kResultTimeout of the handing in or of the last action begun.
    bool timedOut() const;
    bool resultShown() const { return m_shownAt >= 0; }
    // How many objects the scene holds now (what a long fight must not make grow).
    std::size_t sceneNodeCount() const;

private:
    bool resultScreenUp() const;
    void startUnpack();
    void useFormationTemplates();
    void SetMessage(const std::string&) override {}
    void SetProgress(float, float) override {}
    void SetCurrentProgress(float) override {}
    void OnUnzipStepEnd() override { m_unpacked = true; }

    platform::App& m_app;
    FightRecordPtr m_record;
    ReplayForm m_form;
    std::unique_ptr<com::oru::manager::UnzipLocalRes> m_unzip;
    bool m_unpacked = false;
    double m_handedInAt = -1;
    double m_progressAt = -1;  // when the playback last began an action (or the handing in)
    int m_cursor = -1;         // the playback's action cursor then
    double m_shownAt = -1;
};

}  // namespace app
