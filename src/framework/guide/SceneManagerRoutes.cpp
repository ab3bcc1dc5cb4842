// The scene manager's quest routes: a quest's target to its screen.

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "data/cache/GameCache.h"
#include "framework/ManagerServices.h"
#include "framework/SceneManager.h"
#include "framework/targets/ItemsTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"

namespace com::varn::manager {

using com::varn::data::cache::GameCache;

namespace {

constexpr int kBloodyBattleRequest = 1;
constexpr std::uint8_t kThroughDungeonType = 1;
constexpr std::int32_t kThroughDungeonId = 20000;
constexpr std::int32_t kPlunderFunction = 90006;
// Targets up to this id open behind the loading overlay of this style.
constexpr int kLastLockedTarget = 60000;
constexpr std::uint8_t kTargetLockStyle = 0;

// The whole text must be one decimal integer within 32 bits: "12" reads as 12, while an empty
// text, "12x", "+5" or an overflowing number gives none.
std::optional<std::int32_t> readInt(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return value;
}

// The parts are views into the text, which must outlive them. There is always at least one part,
// so a caller may take front(): an empty text gives one empty part, and "7#" gives "7" and an
// empty part, which readInt then refuses.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t hash = text.find('#', start);
        parts.push_back(text.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start));
        if (hash == std::string_view::npos) return parts;
        start = hash + 1;
    }
}

void onFunction(std::int32_t id) {
    if (IManagerFunctionHook* functions = ManagerHooks::functions) functions->OnFunction(id);
}

}  // namespace

void SceneManager::GetTaskGuide(const std::string& QuestTarget, bool isAddLoading) {
    const auto parts = split(QuestTarget);
    const auto first = readInt(parts.front());
    if (!first) {
        platform::Log::warning("SceneManager:::GetTaskGuide:::target not followed: " + QuestTarget);
        return;
    }
    // The server names a moved screen by its shared id.
    const int id = screens::fromServer(*first);
    if (parts.size() >= 2) {
        if (id == screens::kMaterialCollection) {
            const auto mapId = readInt(parts[1]);
            if (!mapId) {
                platform::Log::warning("SceneManager:::GetTaskGuide:::target not followed: " + QuestTarget);
                return;
            }
            // Only the map id is required; a third number that is absent or unreadable counts as
            // 0.
            const std::int32_t third = parts.size() > 2 ? readInt(parts[2]).value_or(0) : 0;
            GameCache::cachedSceneInfoFromTask = std::vector<std::int32_t>{id, *mapId, third};
            if (auto* view = dynamic_cast<targets::IMaterialCollectionView*>(loadScene(id))) view->setMapId(*mapId);
            // Returning here skips the function hook and the general load below, as the load for
            // this target has already been made.
            return;
        }
        // The list is built aside and stored only when every part has parsed, so a bad target
        // leaves the previous numbers in place. For an id that fromServer keeps, "500#3#4" stores
        // 500, 3 and 4.
        std::vector<std::int32_t> numbers{id};
        for (std::string_view part : std::vector<std::string_view>(parts.begin() + 1, parts.end())) {
            const auto n = readInt(part);
            if (!n) {
                platform::Log::warning("SceneManager:::GetTaskGuide:::target not followed: " + QuestTarget);
                return;
            }
            numbers.push_back(*n);
        }
        GameCache::cachedSceneInfoFromTask = std::move(numbers);
        // The point's enemy generals open to take the target's point.
        if (id == screens::kDungeonGeneral5) {
            if (SceneViewer* map = loadScene(id)) map->UpdateNavipaneIndexByTask();
        } else if (SceneViewer* open = getSceneViewer(id)) {
            open->UpdateNavipaneIndexByTask();
        }
    } else {
        // A bare id clears the numbers of an earlier target, which could otherwise be taken for
        // this one's.
        GameCache::cachedSceneInfoFromTask.reset();
    }
    onFunction(id);
    // These cases end without reaching the load below: two send a request, and the plunder
    // entrance calls the hook a second time, with kPlunderFunction.
    switch (id) {
        case screens::kBloodyBattleMenu:
            com::varn::io::RequestFactory::sendBloodyBattleRequest(kBloodyBattleRequest, {});
            return;
        case screens::kPlunderEntrance:
            onFunction(kPlunderFunction);
            return;
        case screens::kThroughDungeon:
            com::varn::io::RequestFactory::SendThroughDungeonRequest(kThroughDungeonType, kThroughDungeonId, 0, 0);
            return;
        default:
            break;
    }
    // The limit is inclusive: 60000 opens behind the overlay when isAddLoading is set, while 60001
    // loads directly.
    if (id > kLastLockedTarget || !isAddLoading)
        loadScene(id);
    else
        AddLockScene(id, kTargetLockStyle);
}

}  // namespace com::varn::manager
