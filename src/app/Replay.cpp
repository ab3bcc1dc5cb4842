/*
 * Turns a saved fight into a decoded record and plays it in a running client without a server.
 * loadFightRecord picks JSON or wire bytes and returns the shared record, which a ReplayDriver
 * carries to the dispatcher's queue. The driver's update is a state machine run once a frame: wait
 * for the dispatcher, unpack, prepare the data, queue the record, then watch. Its stages are told
 * apart by m_unzip, m_unpacked, m_handedInAt and m_shownAt, where a negative time means not yet.
 */
#include "app/Replay.h"

#include <fstream>
#include <iterator>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/lang/JsonDepth.h"

#include "battle/view/core/FightDataLoader.h"
#include "data/cache/GameCache.h"
#include "dispatch/ResponseParser.h"
#include "framework/SceneManager.h"
#include "net/FrameCodec.h"
#include "net/QueueCache.h"
#include "net/RequestWrapper.h"
#include "platform/core/App.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "protocol/Codec.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ScenePrefabManager.h"
#include "startup/sync/VersionController.h"

namespace app {
namespace {

using com::varn::manager::SceneManager;
using com::varn::messages::PlayerFightResponse;

constexpr std::int16_t kFightResponseId = 26;

bool startsAsJson(const std::string& bytes) {
    for (char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return c == '{';
    }
    return false;
}

}  // namespace

FightRecordPtr loadFightRecord(const std::string& path, std::string* error, ReplayForm* form) {
    if (form) *form = ReplayForm::Battle;
    auto fail = [&](std::string why) -> FightRecordPtr {
        if (error) *error = "fight record " + platform::cutForMessage(path) + ": " + std::move(why);
        return nullptr;
    };
    auto read = platform::readRegularFile(path, kMaxRecordFileBytes);
    if (read.error == platform::FileReadError::TooLarge)
        return fail("is larger than " + std::to_string(kMaxRecordFileBytes) + " bytes");
    if (read.error == platform::FileReadError::NotAFile) return fail("is not a regular file");
    if (!read.bytes) return fail("cannot be read");
    const std::string bytes(read.bytes->begin(), read.bytes->end());
    // The string is now the working copy; dropping the read buffer keeps a file near the cap from
    // being held twice while it is decoded.
    read.bytes.reset();
    if (bytes.empty()) return fail("is empty");

    auto record = std::make_shared<PlayerFightResponse>();
    if (startsAsJson(bytes)) {
        // The wire form's cap on one list holds for the text form too.
        const auto maxItems = static_cast<std::size_t>(com::varn::io::kResponseLimits.maxContainerCount);
        // Counted on the raw text, before the document is built, so an oversized list is refused
        // without first being held in memory as JSON.
        if (!platform::lang::jsonListsWithin(bytes, maxItems))
            return fail("holds a list of more than " + std::to_string(maxItems) + " items");
        auto json = platform::lang::parseBoundedJson(bytes);
        if (json.is_discarded()) return fail("is not valid JSON or nests deeper than " + std::to_string(platform::lang::kMaxJsonDepth) + " levels");
        if (json.is_object() && json.contains(kFormKey)) {
            const auto& asked = json[kFormKey];
            if (!asked.is_string() || asked.get<std::string>() != kFormationForm)
                return fail(std::string("asks for an unknown presentation (\"") + kFormKey + "\" may only be \"" +
                            kFormationForm + "\")");
            if (form) *form = ReplayForm::Formation;
            // The key must go before fromJson, which is given the record's own fields only. The
            // erase also ends the life of what asked refers to, so asked must not be used below.
            json.erase(kFormKey);
        }
        try {
            record->fromJson(json);
        } catch (const protocol::JsonError& e) {
            return fail(std::string("does not fit a fight record: ") + e.what());
        }
        return record;
    }
    std::string why;
    const protocol::ByteView view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!protocol::decodeInto(*record, view, &why, com::varn::io::kResponseLimits))
        return fail("does not decode as a fight record: " + why);
    return record;
}

ReplayDriver::ReplayDriver(platform::App& app, FightRecordPtr record, ReplayForm form)
    : m_app(app), m_record(std::move(record)), m_form(form) {}

void ReplayDriver::useFormationTemplates() {
    // Works on a copy of the row list and, for a match, on a copy of the row: rows are held by
    // pointer, and setting the path in place would change it for any other holder. With no match
    // the list goes back unchanged.
    auto retarget = [](auto& table, int id, const char* path) {
        auto rows = table.rows();
        bool found = false;
        for (auto& row : rows)
            if (row && row->Id() == id) {
                row = std::make_shared<std::remove_reference_t<decltype(*row)>>(*row);
                row->setPath(std::string(path));
                found = true;
            }
        if (!found) platform::Log::error("replay: no row " + std::to_string(id) + " to show the 2D formation replay");
        table.setRows(std::move(rows));
    };
    retarget(com::oru::data::ScenePrefabManager::Instance(), screens::kBattle, kFormationScreenTemplate);
    auto& components = com::oru::data::ComponentPrefabManager::Instance();
    std::string overlay;
    // The path is copied into a string of its own, so the pointer handed to retarget stays good
    // while the table's rows are replaced. A row without a path counts as missing.
    for (const auto& row : components.rows())
        if (row && row->Id() == kFormationOverlayComponent) overlay = row->Path().value_or("");
    if (overlay.empty())
        platform::Log::error("replay: no row " + std::to_string(kFormationOverlayComponent) +
                             " for the 2D formation replay's overlay");
    else
        retarget(components, kBattleOverlayComponent, overlay.c_str());
    platform::Log::info("replay: the record plays in the 2D formation replay");
}

SceneManager* ReplayDriver::wakeManager() {
    if (SceneManager::HasInstance()) return SceneManager::Instance();
    platform::Node& holder = m_app.scene().createRoot("ReplayHolder");
    holder.setActive(false);
    platform::Node* manager = m_app.templates().instantiate(SceneManager::kTemplatePath, &holder);
    auto* sceneManager = manager ? manager->getComponent<SceneManager>() : nullptr;
    if (sceneManager) {
        // firstSceneId is cleared while the copy is still under the inactive holder. The move out
        // must then come before the holder is destroyed, which would take the manager with it; a
        // copy without a SceneManager is left there and goes with the holder.
        sceneManager->firstSceneId = 0;
        manager->setParent(nullptr, false);
    }
    holder.destroy();
    return sceneManager ? SceneManager::Instance() : nullptr;
}

void ReplayDriver::update() {
    const double now = m_app.clock().time();
    if (!handedIn()) {
        auto* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr;
        if (!sm || !sm->node().getComponent<com::varn::io::ResponseParser>()) return;
        // m_unpacked is set by startUnpack when there is no store and otherwise by the
        // OnUnzipStepEnd callback, so it is tested afresh after each stage; once it is set, the
        // hand-in follows in the same frame.
        if (!m_unzip && !m_unpacked) startUnpack();
        if (m_unzip && !m_unpacked) {
            m_unzip->Update();
            if (m_unzip->unzipState() == 1) m_unzip->OnFinishUnzip();
        }
        if (!m_unpacked) return;
        // What the update screen does once the sync is through: the tables and the
        // resource lookup (where the unpacked roles and models are found).
        sm->PrepareData();
        // After PrepareData, so that the rows are there to change, and before the record is
        // queued, so that the battle screen finds the formation templates when it opens.
        if (m_form == ReplayForm::Formation) useFormationTemplates();
        com::varn::io::ResponseParser::queue().enqueueResponse(
            com::varn::io::ResponseWrapper(kFightResponseId, m_record));
        m_handedInAt = m_progressAt = now;
        platform::Log::info("replay: the fight record is handed to the dispatcher");
        return;
    }
    // Any change of the cursor counts as progress and restarts the time-out. Handed in at 10 s
    // with the last action begun at 500 s, the run may go on to 1100 s rather than 610 s.
    if (const int cursor = com::oru::fight::FightDataLoader::Instance().Cursor(); cursor != m_cursor) {
        m_cursor = cursor;
        m_progressAt = now;
    }
    // Latched: the first frame the screen is seen fixes m_shownAt, and the screen going away later
    // does not undo it.
    if (!resultShown() && resultScreenUp()) {
        m_shownAt = now;
        platform::Log::info("replay: the result screen is up");
    }
}

void ReplayDriver::startUnpack() {
    const auto& services = com::oru::manager::VersionController::services();
    if (!services.store) {
        platform::Log::error("replay: no key-value store; the built-in packs are not unpacked");
        m_unpacked = true;
        return;
    }
    using com::oru::manager::UnzipLocalRes;
    UnzipLocalRes::AssetReader assets = services.assets ? services.assets : UnzipLocalRes::fromResources(m_app.resources());
    UnzipLocalRes::Submit submit =
        services.submit ? services.submit : UnzipLocalRes::Submit([](std::function<void()> work) { work(); });
    // The cast is made here because the host interface is a private base, which make_unique could
    // not convert to from outside the class.
    m_unzip = std::make_unique<UnzipLocalRes>(*services.store, std::move(assets), std::move(submit), m_app.dataFolder(),
                                              static_cast<com::oru::manager::IUnzipLocalResHost&>(*this));
    m_unzip->startCheckUnzipLocalResource();
}

// The small margin absorbs rounding in the clock: shown at 100 s, the run ends at 103 s even if
// the difference comes out a hair below 3.
bool ReplayDriver::finished() const { return resultShown() && m_app.clock().time() - m_shownAt >= kResultHold - 1e-9; }

bool ReplayDriver::timedOut() const {
    return handedIn() && !resultShown() && m_app.clock().time() - m_progressAt > kResultTimeout;
}

bool ReplayDriver::resultScreenUp() const {
    auto* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr;
    if (!sm) return false;
    auto* viewer = sm->getSceneViewer(screens::inMode(screens::kFightResult, com::varn::data::cache::GameCache::IsIOSChkMode));
    return viewer && viewer->node().activeInHierarchy();
}

std::size_t ReplayDriver::sceneNodeCount() const {
    std::size_t n = 0;
    for (platform::Node* root : m_app.scene().roots()) n += root->subtreeBreadthFirst().size();
    return n;
}

}  // namespace app
