#pragma once
// Desktop input: SDL events turned into the UI's touches, keys and typing.
// The left mouse button is touch -1, the right -2, the middle -3; Escape and
// the browser-back key are Back; Home is Home. Committed text (SDL_TEXTINPUT) is
// typed into the focused input field, an input method's composition
// (SDL_TEXTEDITING, or SDL_TEXTEDITING_EXT for a long one, whose text this
// frees) is shown there until it is committed.

union SDL_Event;

namespace platform::ui {

class UISystem;

// Returns whether the event was used.
bool feedSdlEvent(UISystem& ui, const SDL_Event& event);

}  // namespace platform::ui
