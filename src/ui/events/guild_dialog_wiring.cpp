#include "ui/events/guild_dialog_wiring.h"

#include "ui/events/gui_event_table.h"
#include "ui/events/guild_dialog_case.h"

namespace vaelmoor {

void InstallGuildDialogCases() {
  static GuildDialogCase guild_dialogs;
  for (uint32_t id : GuildDialogCase::kIds) GetGuiEventTable().cases.Register(id, guild_dialogs);
}

}  // namespace vaelmoor
