/*
 * Creates the guild handlers once and connects them to the event table and the benefit log port.
 */
#include "ui/events/guild_dialog_wiring.h"

#include "net/guild_benefit_log_port.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/guild_benefit_log_window.h"
#include "ui/events/guild_benefits_case.h"
#include "ui/events/guild_dialog_case.h"

namespace vaelmoor {

void InstallGuildDialogCases() {
  // Function statics outlive this call, so what is registered below stays valid afterwards.
  static GuildDialogCase guild_dialogs;
  for (uint32_t id : GuildDialogCase::kIds) GetGuiEventTable().cases.Register(id, guild_dialogs);
  static GuildBenefitsCase guild_benefits;
  for (uint32_t id : GuildBenefitsCase::kIds) GetGuiEventTable().cases.Register(id, guild_benefits);
  static GuildBenefitLogWindow benefit_log;
  SetGuildBenefitLogPort(&benefit_log);
}

}  // namespace vaelmoor
