// The duel's start and end: the fighters' flags, the stage's countdown and the result display.

#include "skills/combat/duel_messages.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "field/field_state.h"
#include "gui/alliance_battle_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_war.h"
#include "stage/pvp.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The request sits in the NPC dialog, not in a window of its own, so CloseDuelRequest must also
// take out the controls added for it.
constexpr uint32_t kDuelRequestDialog = kNpcDialogId;
constexpr uint32_t kDuelClosedDialogs[] = {kBattleRequestDialogId, kAllServerBattleRequestDialogId};
constexpr int32_t kFramesPerSecond = 40;
// At 40 frames a second the own result stays for 15 seconds and another's for 5.
constexpr int32_t kOwnResultFrames = 600;
constexpr int32_t kOtherResultFrames = 200;

void HideIfVisible(uint32_t id) {
  CGUIDialog* dialog = FindDialog(id);
  if (dialog == nullptr || dialog->visible == 0) return;
  CGUIDialog::ClearFocus();
  dialog->SetVisible(0);
}

// The duel request window goes away with its answer buttons.
void CloseDuelRequest() {
  CGUIDialog* dialog = FindDialog(kDuelRequestDialog);
  if (dialog == nullptr || dialog->visible == 0) return;
  dialog->OnFocusOut();
  dialog->SetVisible(0);
  dialog->RemoveNonFixedControls();
}

void TellDuelOfOthers() {
  ShowSystemMessage(StringText(1065030), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

bool IsFighter(int32_t id, int32_t a, int32_t b) {
  // A negative id names nobody: free slots carry -1.
  return id >= 0 && (id == a || id == b);
}

// The countdown's frames; a length the frame count cannot hold is cut to the largest.
int32_t CountdownFrames(int32_t seconds) {
  // The product is taken in 64 bits because 53687092 seconds already pass INT32_MAX. 180 seconds
  // give 7200 frames and a negative length gives 0.
  const int64_t frames = static_cast<int64_t>(seconds) * kFramesPerSecond;
  return static_cast<int32_t>(std::clamp<int64_t>(frames, 0, INT32_MAX));
}

}  // namespace

void OnDuelStart(MyStage& stage, const DuelStartMsg& m) {
  // A missing local character stops the start, while OnDuelEnd still runs without one.
  if (!SceneMapShown() || stage.LocalPlayer == nullptr) return;
  jObject_MyPlayer& own = *stage.LocalPlayer;
  const int32_t a = m.I32(12);
  const int32_t b = m.I32(16);
  CloseDuelRequest();
  // Set before the fighters are looked at, so it is also 1 while two others fight; OnDuelEnd sets
  // it back to 0.
  GetStageState().DuelRunning = 1;
  for (uint32_t id : kDuelClosedDialogs) HideIfVisible(id);
  if (a != MyCharacterId && b != MyCharacterId) {
    TellDuelOfOthers();
    return;
  }
  jObject_PET* pet = g_pProject->GetPet(0);
  // The pet changes state even when there is no info state to toggle the ride through.
  if (pet != nullptr && pet->inUse != 0) {
    if (g_pMyInfoState != nullptr) g_pMyInfoState->ToggleRidePet(1);
    pet->ChangeState(1);
  }
  stage.War().PlayersHittable = 0;
  own.m_combat.duelFlag = 1;
  own.m_stanceByte = 0;
  // Shadow slot 0 is flagged without comparing ids; the loop further down goes by id and covers
  // the shadows of both fighters.
  jObject_PlayerShadow& own_shadow = g_pProject->playerShadows[0];
  if (own_shadow.inUse != 0) own_shadow.m_combat.duelFlag = 1;
  // Stays false when no made player carries either id, and then no countdown starts.
  bool matched = false;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& p = g_pProject->players[i];
    if (!IsFighter(p.serverId, a, b)) continue;
    p.m_combat.duelFlag = 1;
    p.m_combat.stanceByte = 0;
    matched = true;
  }
  for (jObject_PlayerShadow& s : g_pProject->playerShadows)
    if (s.inUse != 0 && IsFighter(s.serverId, a, b)) s.m_combat.duelFlag = 1;
  if (!matched) {
    // The flags set so far are kept; OnDuelEnd clears them.
    TellDuelOfOthers();
    return;
  }
  MyStageNotices& notices = stage.Notices();
  // Left and total start equal, so 180 seconds put 7200 in both.
  notices.PvpTimeLeft = notices.PvpTimeTotal = CountdownFrames(m.I32(20));
  notices.PvpActive = 1;
  notices.DuelCountdown.Restart();
  stage.Pvp().Restart();
}

void OnDuelEnd(MyStage& stage, const DuelEndMsg& m) {
  if (!SceneMapShown()) return;
  const int32_t result = m.I32(12);
  MyStageNotices& notices = stage.Notices();
  notices.DuelResultId = result;
  stage.Pvp().Mode = result;
  GetStageState().DuelRunning = 0;
  // The stage's duel flag stays: the update keeps counting its countdown down.
  notices.PvpTimeLeft = notices.DuelCooldown =
      result == MyCharacterId ? kOwnResultFrames : kOtherResultFrames;
  // The message names one id, not both fighters, so the flags are cleared on everyone instead of
  // by id. A bystander's client passes here too.
  if (stage.LocalPlayer != nullptr) stage.LocalPlayer->m_combat.duelFlag = 0;
  for (jObject_PlayerShadow& s : g_pProject->playerShadows) s.m_combat.duelFlag = 0;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i)
    g_pProject->players[i].m_combat.duelFlag = 0;
  const StageState& state = GetStageState();
  if (state.CurrentTheme != 10 || (state.CurrentStage != 61 && state.CurrentStage != 62)) return;
  MainNoticeLines.AddLine(FormatW(StringText(1065125), m.I32(20)), 255, 50, 255, 1000);
  // The second line needs a count of 3 or more and comes after the value line.
  if (m.I32(16) >= 3) MainNoticeLines.AddLine(StringText(1065049), 255, 0, 0, 1000);
}

}  // namespace vaelmoor
