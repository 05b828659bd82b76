/*
 * Holds the messenger window's single state object, made on first use.
 */
#include "ui/dialogs/messenger_window_state.h"

namespace vaelmoor {

MessengerWindowState& GetMessengerWindowState() {
  static MessengerWindowState state;
  return state;
}

}  // namespace vaelmoor
