/*
 * Reads the table of feature buttons from JSON text, answers lookups by type or event id, and
 * turns an event id into a screen change or a server request. Each table lookup goes through
 * ensureLoaded, so callers need no load step; a failed load leaves the list empty and is tried
 * again at the next lookup. The server's notices are kept apart from the table. Whenever they
 * change, the last entry is derived afresh from both and pushed to the one registered listener.
 */
#include "game/FunctionManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "game/MainHooks.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/lang/Json.h"
#include "protocol/items/GuideOperation.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/items/NoticeRules.h"
#include "framework/SceneManager.h"
#include "startup/ScenePrefabManager.h"
#include "startup/VersionManager.h"

namespace com::varn::data::function {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsInt32;
using com::varn::io::RequestFactory;
using com::varn::manager::mainui::MainHooks;
namespace notices = protocol::rules::items;

namespace {

// A table value as its text, then parsed as a decimal of type T; a value out of T's range
// or with anything but digits is an error in the table.
template <class T>
T parseNumber(const platform::lang::Json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) throw std::runtime_error(std::string("missing key ") + key);
    std::string text;
    // A quoted number and a bare integer are brought to one text form so that both pass the same
    // checks; other JSON kinds such as true or a list are refused.
    if (it->is_string()) text = it->get<std::string>();
    else if (it->is_number_integer()) text = it->dump();
    else throw std::runtime_error(std::string("not a number: ") + key);
    long long value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a leading minus but no plus, so one plus is stepped over: "+12" reads as
    // 12, while "+" alone still fails because no digit follows.
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // ec catches missing digits and long long overflow, ptr catches trailing text as in "12a", and
    // the limits catch values T can't hold: for a std::uint8_t, 300 is refused here, where the
    // cast alone would turn it into 44.
    if (ec != std::errc() || ptr != last || value < std::numeric_limits<T>::min() ||
        value > std::numeric_limits<T>::max())
        throw std::runtime_error(std::string("bad number for ") + key + ": " + text);
    return static_cast<T>(value);
}

// A string value comes back without its quotes, any other kind as its JSON text, so both "5" and 5
// give 5. A missing key throws, which makes readTable reject the table.
std::string textOf(const platform::lang::Json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) throw std::runtime_error(std::string("missing key ") + key);
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::int32_t playerInt(Property p) { return PropertyAsInt32(PlayerManager::instance().GetProperty(p)); }

}  // namespace

// Icon and LimitLevel are left out, and an absent Reward prints the same as an empty one.
std::string FunctionItem::ToString() const {
    return "FunctionItem:type=" + std::to_string(Type) + " event=" + std::to_string(Event) +
           " SceneId=" + std::to_string(SceneId) + " Notify=" + std::to_string(Notify) + " Desc=" + Desc +
           " Reward=" + Reward.value_or("");
}

FunctionManager& FunctionManager::instance() {
    static FunctionManager manager;
    return manager;
}

// Only the two sources are stored here. The version store is first asked when a load runs, so it
// need not be ready when the manager is built.
FunctionManager::FunctionManager() {
    m_source = [] {
        return com::oru::data::VersionManager::Instance().GetResVersionText(Tag::FUNCTION_MAPPING_NAME, false);
    };
    m_builtinSource = [] {
        return com::oru::data::VersionManager::Instance().GetResVersionText(Tag::FUNCTION_MAPPING_NAME, true);
    };
}

// Assigns over the existing object, so references from instance() stay valid. The old listener is
// dropped without a call, and rows already handed out live on through their shared pointers.
void FunctionManager::resetInstance() { instance() = FunctionManager(); }

// Once a table has been read it stays; setting another text source afterwards does not cause a
// reload.
void FunctionManager::ensureLoaded() {
    if (!m_isLoad) loadJson();
}

// All or nothing: the first bad entry throws, and the rows read before it are cleared too, so
// lookups see a whole table or none. An empty function array counts as a valid table. why must not
// be null and is written only on failure.
bool FunctionManager::readTable(const std::string& text, std::string* why) {
    m_functions.clear();
    try {
        auto json = platform::lang::parseJson(text);
        if (!json || !json->is_object()) throw std::runtime_error("not a JSON object");
        auto list = json->find(Tag::FUNCTION);
        if (list == json->end() || !list->is_array()) throw std::runtime_error("no function list");
        for (const auto& entry : *list) {
            if (!entry.is_object()) throw std::runtime_error("an entry is not an object");
            auto item = std::make_shared<FunctionItem>();
            item->Type = parseNumber<std::uint8_t>(entry, Tag::TYPE);
            item->Event = parseNumber<std::int32_t>(entry, Tag::EVENT);
            item->Icon = parseNumber<std::int16_t>(entry, Tag::ICON);
            item->Notify = parseNumber<std::int32_t>(entry, Tag::NOTIFY);
            item->SceneId = parseNumber<std::int32_t>(entry, Tag::SCENE);
            item->Desc = textOf(entry, Tag::DESCRIPTION);
            // Only the reward and the level may be missing: Reward then stays without a value,
            // which differs from an empty text, and LimitLevel stays 0. Any other missing key
            // rejects the table.
            if (entry.contains(Tag::REWARD)) item->Reward = textOf(entry, Tag::REWARD);
            if (entry.contains(Tag::LIMIT_LEVEL)) item->LimitLevel = parseNumber<std::int32_t>(entry, Tag::LIMIT_LEVEL);
            m_functions.push_back(std::move(item));
        }
    } catch (const std::exception& e) {
        *why = e.what();
        m_functions.clear();
        return false;
    }
    return true;
}

void FunctionManager::loadJson() {
    const std::optional<std::string> text = m_source ? m_source() : std::nullopt;
    // Having no text yet is not an error: nothing is logged, the built-in table is not tried, and
    // the next lookup asks again.
    if (!text) return;
    std::string why;
    if (readTable(*text, &why)) {
        m_isLoad = true;
        return;
    }
    // One line, then the built-in table; without one the load starts over at the next lookup.
    const std::optional<std::string> builtin = m_builtinSource ? m_builtinSource() : std::nullopt;
    std::string builtinWhy;
    // A built-in text equal to the one that just failed would fail the same way, so it is not
    // parsed again. If the built-in table fails too, only the first reason is logged.
    if (builtin && *builtin != *text && readTable(*builtin, &builtinWhy)) {
        platform::Log::error("FunctionManager:::loadJson:::" + why + "; the built-in table is used");
        m_isLoad = true;
        return;
    }
    platform::Log::error("FunctionManager:::loadJson:::" + why);
}

// The vector is a new one in table order, but its rows are shared with the manager, so changing a
// row changes it for everybody.
std::vector<FunctionItemPtr> FunctionManager::getFunctions(std::uint8_t type) {
    ensureLoaded();
    std::vector<FunctionItemPtr> out;
    if (!m_isLoad) return out;
    for (const auto& f : m_functions)
        if (f->Type == type) out.push_back(f);
    return out;
}

// When two rows share an event id, the first in the table wins. Null means either no such row or
// no table loaded.
FunctionItemPtr FunctionManager::getFunction(std::int32_t eventId) {
    ensureLoaded();
    if (!m_isLoad) return nullptr;
    for (const auto& f : m_functions)
        if (f->Event == eventId) return f;
    return nullptr;
}

// 0 stands for an unknown event, and OnFunction relies on it to skip the screen change.
std::int32_t FunctionManager::getSceneIdByEvent(std::int32_t eventId) {
    const FunctionItemPtr f = getFunction(eventId);
    return f ? screens::fromServer(f->SceneId) : 0;
}

FunctionItemPtr FunctionManager::getLastFunction() {
    // A missing notice list and an empty one differ: without a list the default feature is taken,
    // while an empty list is still passed to nextAnnouncedFeature.
    return getFunction(m_oprations ? notices::nextAnnouncedFeature(*m_oprations) : notices::kDefaultAnnouncedFeature);
}

std::vector<FunctionItemPtr> FunctionManager::getLastFunctions() {
    std::vector<FunctionItemPtr> pool = getFunctions(4);
    const FunctionItemPtr last = getLastFunction();
    // At most one row is removed, the first in table order that is either the last entry or
    // kAwards. The pool is a copy, so the table keeps the row.
    auto it = std::find_if(pool.begin(), pool.end(), [&](const FunctionItemPtr& f) {
        return (last && f->Event == last->Event) || f->Event == kAwards;
    });
    if (it != pool.end()) pool.erase(it);
    return pool;
}

void FunctionManager::tellUpdater() {
    if (m_updater) m_updater->UpdateLastFunction(getLastFunction());
}

// The new listener is called at once with the current entry, so it needs no first query. The
// pointer is not owned: pass null before the listener is destroyed, or the next notice calls a
// dead object.
void FunctionManager::setLastFunctionUpdater(ILastFunctionUpdater* updater) {
    m_updater = updater;
    tellUpdater();
}

void FunctionManager::setResponse(const OprationPtr& notice) {
    if (!notice) return;
    if (!m_oprations) m_oprations = std::make_shared<std::vector<OprationPtr>>();
    // A notice with a known id takes the place of the old one and keeps its position; a new id
    // goes to the end. Entries are tested for null because setResponses takes over its list
    // unchecked.
    auto it = std::find_if(m_oprations->begin(), m_oprations->end(), [&](const OprationPtr& n) {
        return n && n->Opration_id() == notice->Opration_id();
    });
    if (it != m_oprations->end()) *it = notice;
    else m_oprations->push_back(notice);
    tellUpdater();
}

void FunctionManager::setResponses(const std::shared_ptr<com::varn::messages::OprationNotifyListResponse>& list) {
    const OprationList incoming = list ? list->OprationNotifyList() : nullptr;
    // The same list handed in again must not be emptied on the way.
    if (m_oprations && m_oprations != incoming) m_oprations->clear();
    m_oprations = incoming;
    // A response without a list counts as an empty list, whereas no response at all leaves none
    // and brings back the default feature.
    if (list && !m_oprations) m_oprations = std::make_shared<std::vector<OprationPtr>>();
    tellUpdater();
}

namespace {

// The screen a server-named id stands for, when the screen table holds it.
std::optional<std::int32_t> knownScreen(std::int32_t named) {
    const std::int32_t id = screens::fromServer(named);
    // The screen table is asked for the base id, but the full id is returned, so the caller opens
    // exactly the screen that was named.
    if (id > 0 && com::oru::data::ScenePrefabManager::Instance().GetItem(screens::baseId(id))) return id;
    return std::nullopt;
}

}  // namespace

// The number is tried first as a screen and then, unconverted, as an event id; the second try may
// load the table.
bool FunctionManager::isKnownTarget(std::int32_t named) { return knownScreen(named) || getFunction(named); }

bool FunctionManager::isKnownScreen(std::int32_t named) { return knownScreen(named).has_value(); }

bool FunctionManager::openKnownScreen(std::int32_t named) {
    using com::varn::manager::SceneManager;
    const auto id = knownScreen(named);
    if (!id) return false;
    // The result tells whether the id is known, not whether a screen was opened: without a running
    // scene manager it is still true.
    if (SceneManager::HasInstance() && !SceneManager::IsQuit()) SceneManager::Instance()->loadScene(*id);
    return true;
}

// Two steps may both act on one event: first the screen from its table row, then the fixed action
// in the switch. An event with neither does nothing.
void FunctionManager::OnFunction(std::int32_t eventId) {
    auto& scene = MainHooks::scene();
    std::int32_t id = getSceneIdByEvent(eventId);
    if (id == screens::kHeroLevel && GameCache::IsIOSChkMode) id = screens::reviewId(screens::kHeroLevel);
    // kCountry is left out because the switch picks its screen by clan, whatever scene its row
    // names.
    if (eventId != kCountry && id != 0) {
        if (id >= screens::kGameScreenBase) scene.loadScene(id);
        else scene.AddLockScene(id, 0);
    }
    switch (eventId) {
        case kAwards:
            scene.loadScene(screens::kAwards);
            break;
        case kRecharge:
            if (GameCache::IsIOSChkMode) {
                scene.loadScene(screens::reviewId(screens::kVip));
            } else {
                const std::int32_t quest = playerInt(Property::vip_quest_id);
                const std::int32_t paid = playerInt(Property::pay_gold);
                // kVip needs both conditions: with vip_quest_id at 40000, or with pay_gold at 0,
                // kFirstVip opens instead.
                scene.loadScene(quest != 40000 && paid != 0 ? screens::kVip : screens::kFirstVip);
            }
            break;
        case kLocked:
            scene.LockFunction();
            break;
        case kCollectAll:
            RequestFactory::sendWorldCollectRequest(1, 0);
            break;
        case kPlunder:
            RequestFactory::SendNewPlunderRequest(0, 0, 0, {});
            break;
        case kAnnouncements:
            scene.loadScene(screens::kAnnouncement);
            break;
        case kCountry:
            scene.loadScene(playerInt(Property::clan) != 0 ? screens::kCountry : screens::kCountryEntrance);
            break;
        case kThroughDungeon:
            RequestFactory::SendThroughDungeonRequest(1, 20000, 0, 0);
            break;
        case kBloodyBattle:
            RequestFactory::sendBloodyBattleRequest(1, {});
            break;
        case kDoors:
            RequestFactory::SendDoorsRequest(0);
            break;
        case kWorldCitySwitch:
            // The flag flips when the request is sent, not when an answer arrives. Leaving the
            // world map sends 2 as the last argument, entering it sends 1.
            if (GameCache::IsWorldMap) {
                GameCache::IsWorldMap = false;
                RequestFactory::GetEnterGameRequest(0, 0, 2);
            } else {
                GameCache::IsWorldMap = true;
                RequestFactory::GetEnterGameRequest(0, 0, 1);
            }
            GameCache::IsShowYun = true;
            break;
        case kUserCenter1:
            scene.UserCenter(1001);
            break;
        case kUserCenter2:
            scene.UserCenter(1002);
            break;
        default:
            break;
    }
}

}  // namespace com::varn::data::function
