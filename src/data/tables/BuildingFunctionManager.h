/*
 * Holds the building table in memory: the keys for reading it, two plain value classes, and a
 * manager that owns the map. A caller asks the manager for a building by type, then asks that
 * building for a function by event. Objects are handed out as shared pointers, so callers see the
 * same object the manager holds, and a setter call on it changes what later lookups return.
 */
#pragma once
// The buildings of the home city and their function buttons (JSON text "Building").

#include "platform/core/Math.h"
#include "platform/lang/Json.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace com::varn::data::building {

// Document keys as the parser looks them up. They must match the document letter for letter: with
// another spelling of "eventId", say, every function would count as incomplete and be dropped.
struct Tag {
    static constexpr const char* BUILDING = "building";
    static constexpr const char* TYPE = "type";
    static constexpr const char* NAME = "name";
    static constexpr const char* TEXTURE = "texture";
    static constexpr const char* DIALOG = "dialog";
    static constexpr const char* SPRITE = "sprite";
    static constexpr const char* MENU = "menu";
    static constexpr const char* INDEX = "index";
    static constexpr const char* SCENE = "scene";
    static constexpr const char* EVENT = "eventId";
    static constexpr const char* NOTIFY = "notify";
    static constexpr const char* PX = "positionX";
    static constexpr const char* PY = "positionY";
    static constexpr const char* SX = "scaleX";
    static constexpr const char* SY = "scaleY";
    static constexpr const char* JSON_FILE_NAME = "json/building-mapping";
};

class FunctionItem {
public:
    const std::string& Name() const { return m_name; }
    void setName(std::string v) { m_name = std::move(v); }
    std::uint8_t Index() const { return m_index; }
    void setIndex(std::uint8_t v) { m_index = v; }
    std::int32_t SceneId() const { return m_sceneId; }
    void setSceneId(std::int32_t v) { m_sceneId = v; }
    std::int32_t Event() const { return m_event; }
    void setEvent(std::int32_t v) { m_event = v; }
    std::int32_t Notify() const { return m_notify; }
    void setNotify(std::int32_t v) { m_notify = v; }
    // Position and scale carry only x and y from the document; the parser sets the third component
    // to 0, for the scale as well.
    const platform::Vec3& Position() const { return m_position; }
    void setPosition(platform::Vec3 v) { m_position = v; }
    const platform::Vec3& Scale() const { return m_scale; }
    void setScale(platform::Vec3 v) { m_scale = v; }

private:
    std::string m_name;
    std::uint8_t m_index = 0;
    std::int32_t m_sceneId = 0;
    std::int32_t m_event = 0;
    std::int32_t m_notify = 0;
    platform::Vec3 m_position;
    platform::Vec3 m_scale;
};

class BuildingItem {
public:
    using Function = std::shared_ptr<FunctionItem>;

    std::uint8_t Type() const { return m_type; }
    void setType(std::uint8_t v) { m_type = v; }
    const std::string& Name() const { return m_name; }
    void setName(std::string v) { m_name = std::move(v); }
    const std::string& Texture() const { return m_texture; }
    void setTexture(std::string v) { m_texture = std::move(v); }
    const std::string& Dialog() const { return m_dialog; }
    void setDialog(std::string v) { m_dialog = std::move(v); }
    // Document order is kept, which matters to GetFunctionItem when two functions share an event.
    // The list can be shorter than the menu, because unreadable entries are left out.
    const std::vector<Function>& Functions() const { return m_functions; }
    void setFunctions(std::vector<Function> v) { m_functions = std::move(v); }

    // The first function whose Event is e, or null.
    Function GetFunctionItem(std::int32_t e) const;

private:
    std::uint8_t m_type = 0;
    std::string m_name;
    std::string m_texture;
    std::string m_dialog;
    std::vector<Function> m_functions;
};

class BuildingFunctionManager {
public:
    using Building = std::shared_ptr<BuildingItem>;

    static BuildingFunctionManager& instance();

    // Loads once (also when the text is missing), then the building of that type or null.
    Building GetBuildingItem(std::uint8_t type);

    // The buildings of a "Building" document. A building or function with a missing or bad
    // value is skipped with an error line, as is a repeated building type.
    static std::map<std::uint8_t, Building> parse(const platform::lang::Json& document);

    // Tells that a load was tried since the last reset, not that buildings are present.
    bool isLoad() const { return m_isLoad; }
    // Empties the map and clears the flag, so the next GetBuildingItem reads the document again.
    // Buildings that callers still hold stay alive through their shared pointers.
    void reset();

private:
    void loadJson();

    std::map<std::uint8_t, Building> m_buildings;
    bool m_isLoad = false;
};

}  // namespace com::varn::data::building
