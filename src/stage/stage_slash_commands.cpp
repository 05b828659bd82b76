#include "stage/stage_slash_commands.h"

#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "state/my_info_state.h"

namespace vaelmoor {

void StageSlashCommands::ProcessSlashCommand(const std::u16string& line) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ProcessSlashCommand(line);
}

void StageSlashCommands::ProcessGmCommand(const std::u16string& line) {
  if (g_pMyStage != nullptr) RunGameMasterCommand(*g_pMyStage, line);
}

// The room chat's "/" lines are the own state's war commands (the invitation, the second
// invitation and the leave, texts 1015916, 1015917 and 1015920).
void StageSlashCommands::ProcessRoomSlashCommand(const std::u16string& line) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ProcessWarCommand(line);
}

}  // namespace vaelmoor
