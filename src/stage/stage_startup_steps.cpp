#include "stage/stage_startup_steps.h"

#include "platform/format.h"
#include "stage/my_stage.h"

namespace vaelmoor {

void StageStartupSteps::LoadFeatureTexts(const std::u16string& tableFolder) {
  if (g_pMyStage == nullptr) return;
  g_pMyStage->LoadInDunData(FormatW(u"./%s/%s", tableFolder, u"indun_text.etb"));
  g_pMyStage->LoadNpcTexts(FormatW(u"./%s/%s", tableFolder, u"npc_text.etb"));
}

void StageStartupSteps::BuildPocketItemTable() {}

void StageStartupSteps::CreatePreviewPlayers() {}

}  // namespace vaelmoor
