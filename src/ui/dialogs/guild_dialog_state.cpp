/*
 * Keeps one guild state, created on the first call and shared by callers.
 */
#include "ui/dialogs/guild_dialog_state.h"

namespace vaelmoor {

GuildDialogState& GetGuildDialogState() {
  static GuildDialogState state;
  return state;
}

}  // namespace vaelmoor
