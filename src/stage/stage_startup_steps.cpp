#include "stage/stage_startup_steps.h"

#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_npc_text.h"

namespace vaelmoor {

void StageStartupSteps::LoadFeatureTexts(const std::u16string& tableFolder) {
  if (g_pMyStage == nullptr) return;
  LoadInDunData(*g_pMyStage, FormatW(u"./%s/%s", tableFolder, u"indun_text.etb"));
  LoadNpcTexts(*g_pMyStage, FormatW(u"./%s/%s", tableFolder, u"npc_text.etb"));
}

// Waits for: the pocket item table.
void StageStartupSteps::BuildPocketItemTable() {}

// Waits for: the preview players.
void StageStartupSteps::CreatePreviewPlayers() {}

}  // namespace vaelmoor
