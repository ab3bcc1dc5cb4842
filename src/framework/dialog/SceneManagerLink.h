#pragma once
// Links the dialog queue to the scene manager: the manager keeps the queue's
// loading style and skip flag current, pumps it when loading ends or the skip
// flag is cleared, and empties it on a lost connection. (The queue reaches the
// manager below it directly, its return to login included.)

namespace com::varn::manager::dialog {

// Installs the link on the scene manager.
void LinkDialogQueueToSceneManager();

}  // namespace com::varn::manager::dialog
