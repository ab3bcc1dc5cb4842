/*
 * Turns the building document into shared BuildingItem objects keyed by their type byte, and
 * answers lookups from that map. GetBuildingItem triggers loadJson on first use, which hands the
 * document to parse; parse reads each list element with parseBuildingItem, and that reads the menu
 * entries with parseFunction. A failure costs only the smallest unit it occurs in: a bad function
 * leaves its building in place, and a bad building leaves the rest of the list in place.
 */
#include "data/tables/BuildingFunctionManager.h"

#include "data/tables/JsonValues.h"
#include "data/tables/TableLookup.h"
#include "platform/core/Log.h"

#include <optional>

namespace com::varn::data::building {

namespace json = com::oru::data::json;
using platform::lang::Json;

namespace {

std::optional<FunctionItem> parseFunction(const Json& object) {
    auto name = json::memberText(object, Tag::NAME);
    auto index = json::memberByte(object, Tag::INDEX);
    auto scene = json::memberI32(object, Tag::SCENE);
    auto event = json::memberI32(object, Tag::EVENT);
    auto notify = json::memberI32(object, Tag::NOTIFY);
    auto px = json::memberDouble(object, Tag::PX);
    auto py = json::memberDouble(object, Tag::PY);
    auto sx = json::memberDouble(object, Tag::SX);
    auto sy = json::memberDouble(object, Tag::SY);
    // Tests whether each value was read, not what it is, so an index or event of 0 passes. An
    // element that is not an object ends here too, because the member readers return none for it.
    if (!name || !index || !scene || !event || !notify || !px || !py || !sx || !sy) return std::nullopt;
    FunctionItem item;
    item.setName(*name);
    item.setIndex(*index);
    item.setSceneId(*scene);
    item.setEvent(*event);
    item.setNotify(*notify);
    item.setPosition({static_cast<float>(*px), static_cast<float>(*py), 0});
    item.setScale({static_cast<float>(*sx), static_cast<float>(*sy), 0});
    return item;
}

std::optional<BuildingItem> parseBuildingItem(const Json& object) {
    auto type = json::memberByte(object, Tag::TYPE);
    auto name = json::memberText(object, Tag::NAME);
    auto texture = json::memberText(object, Tag::TEXTURE);
    if (!type || !name || !texture || !object.contains(Tag::MENU)) return std::nullopt;
    BuildingItem building;
    building.setType(*type);
    building.setName(*name);
    building.setTexture(*texture);
    const Json& menu = object.at(Tag::MENU);
    std::vector<BuildingItem::Function> functions;
    auto add = [&](const Json& element) {
        auto function = parseFunction(element);
        if (!function) {
            platform::Log::error("BuildingFunctionManager:::parseBuildingItem:::bad function of building " +
                                 std::to_string(*type));
            return;
        }
        functions.push_back(std::make_shared<FunctionItem>(std::move(*function)));
    };
    // A menu with one function may be written as a bare object instead of an array. An empty array
    // gives a building without functions, while a menu of another kind, such as text or null,
    // rejects the building.
    if (menu.is_array()) {
        for (const Json& element : menu) add(element);
    } else if (menu.is_object()) {
        add(menu);
    } else {
        return std::nullopt;
    }
    building.setFunctions(std::move(functions));
    return building;
}

}  // namespace

BuildingItem::Function BuildingItem::GetFunctionItem(std::int32_t e) const {
    for (const Function& f : m_functions) {
        if (f && f->Event() == e) return f;
    }
    return nullptr;
}

BuildingFunctionManager& BuildingFunctionManager::instance() {
    static BuildingFunctionManager manager;
    return manager;
}

std::map<std::uint8_t, BuildingFunctionManager::Building> BuildingFunctionManager::parse(const Json& document) {
    std::map<std::uint8_t, Building> buildings;
    if (!document.is_object()) return buildings;
    auto list = document.find(Tag::BUILDING);
    if (list == document.end() || !list->is_array()) return buildings;
    for (const Json& element : *list) {
        auto building = parseBuildingItem(element);
        if (!building) {
            platform::Log::error("BuildingFunctionManager:::loadJson:::bad building");
            continue;
        }
        // The type is copied out first because the emplace call moves the building away and the
        // error line still needs it. emplace keeps the entry already there, so of two buildings
        // with type 3 the first one stays.
        const std::uint8_t type = building->Type();
        if (!buildings.emplace(type, std::make_shared<BuildingItem>(std::move(*building))).second) {
            platform::Log::error("BuildingFunctionManager:::loadJson:::repeated type " + std::to_string(type));
        }
    }
    return buildings;
}

void BuildingFunctionManager::loadJson() {
    // Set before the load and regardless of its result, so a missing document is not asked for
    // again at every lookup; reset() opens the way for another try.
    m_isLoad = true;
    auto document = com::oru::manager::loadVersionJson("Building");
    if (document) m_buildings = parse(*document);
}

BuildingFunctionManager::Building BuildingFunctionManager::GetBuildingItem(std::uint8_t type) {
    if (!m_isLoad) loadJson();
    auto it = m_buildings.find(type);
    return it == m_buildings.end() ? nullptr : it->second;
}

void BuildingFunctionManager::reset() {
    m_buildings.clear();
    m_isLoad = false;
}

}  // namespace com::varn::data::building
