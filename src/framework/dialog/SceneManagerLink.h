#pragma once
// Links the dialog queue to the scene manager: the manager keeps the queue's
// loading style and skip flag current, pumps it when loading ends or the skip
// flag is cleared, empties it on a lost connection, and the queue's return to
// login is the manager's.

namespace com::varn::manager::dialog {

// Installs the link on the scene manager and the return to login on the
// queue's current environment.
void LinkDialogQueueToSceneManager();

}  // namespace com::varn::manager::dialog
