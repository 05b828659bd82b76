/*
 * Re-enters the stage chapter at phase 6 with the current theme, stage and player position as the
 * warp target.
 */
#include "app/stage_restart.h"

#include <cmath>

#include "core/chapter_machine.h"
#include "device/sound_player.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"

namespace vaelmoor {

void StageRestart::OnReply37012() {
  StageState& state = GetStageState();
  state.WarpTheme = state.CurrentTheme;
  state.WarpStage = state.CurrentStage;
  // Without a player the earlier WarpX and WarpY stay. Halves round away from zero: 10.5 gives 11,
  // -10.5 gives -11.
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr) {
    const jObject_MyPlayer& player = *g_pMyStage->LocalPlayer;
    state.WarpX = static_cast<int32_t>(std::lround(player.x));
    state.WarpY = static_cast<int32_t>(std::lround(player.y));
  }
  if (g_pMSound != nullptr) g_pMSound->StopMusic();
  ChapterIndex = kChapterStage;
  ChapterPhase = 6;
}

}  // namespace vaelmoor
