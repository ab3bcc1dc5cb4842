#pragma once
// The handler table of the response dispatcher and the helpers its rows share.

#include "dispatch/ResponseParser.h"
#include "framework/SceneManager.h"
#include "protocol/TBase.h"
#include "protocol/rules/ScreenIds.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace com::varn::io::handlers {

class HandlerTable {
public:
    static constexpr int kSize = ResponseParser::kLastId - ResponseParser::kFirstId + 1;

    void set(std::int16_t id, ResponseParser::Handler handler);
    // Null outside 2 to 252 and for ids without a handler.
    ResponseParser::Handler at(std::int16_t id) const;

private:
    std::array<ResponseParser::Handler, kSize> m_rows{};
};

// The dispatcher's table: every row below.
const HandlerTable& rows();

// The rows of responses 2 to 59, 61 to 120, 122 to 186 and 187 to 252.
void addRowsFrom2To59(HandlerTable& table);
void addRowsFrom61To120(HandlerTable& table);
void addRowsFrom122To186(HandlerTable& table);
void addRowsFrom187To252(HandlerTable& table);

// The struct as the row's class. A struct of another class is a cast failure; a missing one
// fails the same way, as every row reads it.
template <class T>
std::shared_ptr<T> as(const std::shared_ptr<protocol::TBase>& response) {
    if (!response) throw std::runtime_error("missing struct, expected " + std::string(T::kClassName));
    auto typed = std::dynamic_pointer_cast<T>(response);
    if (!typed)
        throw std::runtime_error("cast failure: " + std::string(response->className()) + " is not " +
                                 std::string(T::kClassName));
    return typed;
}

// A part of the struct that a row reads: a missing one fails the row like a missing struct, so
// the response is logged and dropped.
template <class P>
const std::shared_ptr<P>& part(const std::shared_ptr<P>& value, std::string_view name) {
    if (!value) throw std::runtime_error("missing part " + std::string(name) + " (" + std::string(P::kClassName) + ")");
    return value;
}

// The running manager, or null before it exists.
com::varn::manager::SceneManager* manager();
// The id a screen of a row marked so opens under: its review variant in review mode.
int reviewed(int id);

// An open screen of that id reached through interface T; null when not open or of another class.
template <class T>
T* find(int id) {
    auto* m = manager();
    return m ? dynamic_cast<T*>(m->getSceneViewer(id)) : nullptr;
}

// Opens (or brings forward) the screen of that id, reached through interface T.
template <class T>
T* open(int id) {
    auto* m = manager();
    return m ? dynamic_cast<T*>(m->loadScene(id)) : nullptr;
}
void open(int id);

// The open screen of that id, or, only when none is open, the screen opened under it; an open
// screen is not brought forward.
template <class T>
T* findOrOpen(int id) {
    auto* m = manager();
    if (!m) return nullptr;
    if (auto* shown = m->getSceneViewer(id)) return dynamic_cast<T*>(shown);
    return dynamic_cast<T*>(m->loadScene(id));
}

// The conquer screen (the base screen of the main road) reached through interface T.
template <class T>
T* findConquer() {
    auto* m = manager();
    return m ? dynamic_cast<T*>(m->getSceneViewer(m->ConquerSceneId())) : nullptr;
}

// Refreshes the award button of the main HUD, when one is awake.
void resetAwardButton();

}  // namespace com::varn::io::handlers
