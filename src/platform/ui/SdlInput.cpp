/*
 * Translates one SDL event at a time into calls on the UI system and reports whether it was
 * consumed. Mouse buttons become touches with fixed negative ids, so the press, moves and release
 * of one button reach the UI under the same id. Keys are split between navigation and text
 * editing, while typed text and compositions pass straight through as strings. No state is kept
 * between events.
 */
#include "platform/ui/SdlInput.h"

#include <SDL.h>

#include "platform/ui/UISystem.h"

namespace platform::ui {

namespace {
int touchIdOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return -1;
        case SDL_BUTTON_RIGHT: return -2;
        case SDL_BUTTON_MIDDLE: return -3;
        // Further buttons start at -4 and go down, so they cannot collide with the three above;
        // button 4 becomes -8.
        default: return -4 - static_cast<int>(button);
    }
}
}  // namespace

bool feedSdlEvent(UISystem& ui, const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            ui.touch(touchIdOf(e.button.button), TouchPhase::Began,
                     {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            return true;
        case SDL_MOUSEBUTTONUP:
            ui.touch(touchIdOf(e.button.button), TouchPhase::Ended,
                     {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            return true;
        case SDL_MOUSEMOTION: {
            const Vec2 p{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            bool any = false;
            // One motion event moves the touch of each of these buttons that is held, so dragging
            // with two held sends two moves.
            for (Uint8 b : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
                if (e.motion.state & SDL_BUTTON(b)) {
                    ui.touch(touchIdOf(b), TouchPhase::Moved, p);
                    any = true;
                }
            }
            if (!any) ui.touch(touchIdOf(SDL_BUTTON_LEFT), TouchPhase::Moved, p);  // hover
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
                // Auto-repeats are swallowed but still reported as used, so holding the key gives
                // a single press.
                if (!e.key.repeat) ui.key(Key::Back, down);
                return true;
            }
            if (k == SDLK_HOME || k == SDLK_AC_HOME) {
                if (!e.key.repeat) ui.key(Key::Home, down);
                return true;
            }
            // Repeats are let through here, so holding the key keeps deleting. The key's release
            // is reported as unused.
            if (down && k == SDLK_BACKSPACE) {
                ui.typeBackspace();
                return true;
            }
            if (down && (k == SDLK_RETURN || k == SDLK_KP_ENTER)) {
                ui.typeEnter();
                return true;
            }
            return false;
        }
        case SDL_TEXTINPUT:
            ui.typeText(e.text.text);
            return true;
        case SDL_TEXTEDITING:
            // The whole composition each time; an empty one ends it.
            ui.typeComposition(e.edit.text);
            return true;
        case SDL_TEXTEDITING_EXT:
            // A composition too long for the event's own buffer; the text is ours to free.
            ui.typeComposition(e.editExt.text ? e.editExt.text : "");
            // Freed after the UI has been given the text. The event's pointer is dead from here
            // on, so the same event must not be fed again.
            SDL_free(e.editExt.text);
            return true;
        default:
            return false;
    }
}

}  // namespace platform::ui
