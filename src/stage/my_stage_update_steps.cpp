// Late steps of the stage update: the wall monsters of four event maps, the seance card's
// automatic use and the escape wait that frees a stuck character.

#include <array>
#include <cmath>

#include "device/sound_front_ends.h"
#include "gui/card_album_port.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/notice_lines.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/round_tenth.h"
#include "platform/clock.h"
#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_riding_data.h"
#include "stage/stage_skill_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Holds the player behind the wall monsters of certain event maps, uses the seance card
// automatically and runs the escape wait. For the walls, HoldWallsOf picks a table by event state,
// stage and theme, and HoldWalls matches live monsters to its entries by type and server id; each
// backX lies left of its passX, so a player put back is not caught again by the same wall. The
// escape wait lives in stage.Frame(): BeginEscapeWait starts the countdown and stops the player,
// TickEscapeWait counts, and FinishEscapeWait moves the player and ends in ClearEscapeWait.
struct Wall {
  int32_t typeId;
  int32_t serverId;
  double passX;  // the player may not stand right of it
  double backX;  // where it is put back
};

constexpr std::array<Wall, 1> kFirstWalls{{{1060009, 0, 1400, 1380}}};
// All five share one type id, so the server id tells them apart. With wall 1 gone and wall 2
// alive, a player at x 1300 is past 1250 and goes back to 1150.
constexpr std::array<Wall, 5> kSecondWalls{{{1060010, 1, 300, 250},
                                            {1060010, 2, 1250, 1150},
                                            {1060010, 3, 1900, 1880},
                                            {1060010, 4, 2500, 2485},
                                            {1060010, 5, 3600, 3550}}};
constexpr int32_t kMonsterPool = 60;
constexpr int32_t kEscapeWaitSteps = 200;

// A wall stops holding as soon as its monster enters motion 4 or 10, even while its pool entry is
// still in use.
bool Lives(const jObject_Monster& monster) {
  return monster.inUse != 0 && monster.motion != 4 && monster.motion != 10;
}

// The walls of the current map when it is one of the step's two maps.
template <typename Walls>
void HoldWalls(jObject_MyPlayer& player, const Walls& walls) {
  // Uses g_pProject untested; HoldWallsOf has checked it.
  for (int32_t i = 0; i < g_pProject->monsters.Size() && i < kMonsterPool; ++i) {
    const jObject_Monster& monster = g_pProject->monsters[i];
    if (!Lives(monster)) continue;
    for (const Wall& wall : walls) {
      if (monster.typeId != wall.typeId || monster.serverId != wall.serverId) continue;
      if (player.x > wall.passX) {
        const double y = player.y;
        player.SetPos(wall.backX, y);
        // The spawn position moves along with the player, so the two do not disagree after the
        // push back.
        player.SetSpawnPosition(wall.backX, y);
        // One push per call. The order of the monster pool decides which wall acts first, not the
        // order of the table.
        return;
      }
    }
  }
}

void HoldWallsOf(jObject_MyPlayer* player, int8_t event_state, int32_t first_theme,
                 int32_t second_theme) {
  // Walls hold only while the event state is exactly 3, and only in stage 3 of the two themes.
  if (event_state != 3 || g_pProject == nullptr || player == nullptr) return;
  const StageState& state = GetStageState();
  if (state.CurrentStage != 3) return;
  if (state.CurrentTheme == first_theme)
    HoldWalls(*player, kFirstWalls);
  else if (state.CurrentTheme == second_theme)
    HoldWalls(*player, kSecondWalls);
}

// A whole number from the position rounded to a tenth.
int32_t TenthCut(double v) {
  // The rounding comes first, so 12.96 becomes 13.0 and then 13, where a bare cast would give 12.
  return static_cast<int32_t>(RoundTenth(v));
}

}  // namespace

void HoldMonsterWallsA(MyStage& stage) {
  HoldWallsOf(stage.LocalPlayer, stage.Events().EventStateA, 1103, 1107);
}

void HoldMonsterWallsB(MyStage& stage) {
  HoldWallsOf(stage.LocalPlayer, stage.Events().EventStateB, 1123, 1127);
}

// Not a silent test: each refusal writes a line for the player, either as a main notice or in the
// trade chat.
bool SeanceCardHeldAndFree() {
  // A value of -1 means that no card is equipped.
  if (GetCardAlbumPort().GetEquippedCard(1) == -1) {
    MainNoticeLines.AddLine(StringText(1034026), 255, 255, 255, 1600);
    return false;
  }
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Trade().tradeMode > 0) {
    AddDialogListLine(kTradeDialogId, kTradeChatList, StringText(1042022), 0xFFFF0000u);
    return false;
  }
  return true;
}

void ApplySeanceCard(MyStage& stage) {
  if (GetStageState().CurrentTheme == 0) return;
  // While riding a pet the skill is not used, but the card is still marked as applied and the
  // sound plays.
  if (!IsRidingPet(stage)) GetStageSkillPort().UseSkill(0, stage.Frame().OwnSeanceSkillIndex, 1);
  CardAlbumPort& album = GetCardAlbumPort();
  album.MarkCardApplied();
  PlaySound2D(534, "sound/Ui_Effect/GI_UI_ETC.wav", 0, 0);
  album.PlaceButtons();
}

void AutoUseSeanceCard(MyStage& stage) {
  CardAlbumPort& album = GetCardAlbumPort();
  // SeanceCardHeldAndFree stands last because it writes a line when it refuses; the earlier tests
  // end the call quietly.
  if (stage.Chat().SeanceCardAutoUse == 0 || album.IsCardApplied() ||
      GetStageState().CurrentTheme == 101 || !album.IsEnabled() || !SeanceCardHeldAndFree())
    return;
  ApplySeanceCard(stage);
}

void BeginEscapeWait(MyStage& stage) {
  jObject_MyPlayer* player = stage.LocalPlayer;
  if (player == nullptr) return;
  stage.Frame().EscapeWaitActive = 1;
  // TickEscapeWait lowers this once per call, so the wait ends on the 200th tick.
  stage.Frame().EscapeWaitTimer = kEscapeWaitSteps;
  stage.Frame().EscapeStartX = TenthCut(player->x);
  stage.Frame().EscapeStartY = TenthCut(player->y);
  ShowSystemMessage(StringText(1015459), 19042, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);

  // Drops whatever the character was doing, such as running, fishing or gathering, and its linked
  // ids, before action 9 is set.
  player->moveSpeed = 0.0f;
  player->SetSpeed(0.0f);
  player->m_airState = 0;
  player->m_bRunFlag = 0;
  player->m_nRunValue = 0;
  player->m_fishingState = 0;
  player->m_gatherState = 0;
  for (int32_t i = 0; i < jObject_MyPlayer::kLinkedIds; ++i)
    player->SetLinkedId(i, static_cast<int16_t>(-1));
  player->m_actionStep = 0;
  player->active = 1;
  player->m_stopTime = TickCount();
  player->SetAction(9);
  player->SetTimer(0);
}

void TickEscapeWait(MyStage& stage) {
  if (stage.Frame().EscapeWaitActive == 0) return;
  // The counter is lowered before the test: from 1 it reaches 0 and the wait finishes in the same
  // call.
  if (--stage.Frame().EscapeWaitTimer <= 0) FinishEscapeWait(stage);
}

void FinishEscapeWait(MyStage& stage) {
  jObject_MyPlayer* player = stage.LocalPlayer;
  // Without a player the wait stays active with its timer at or below 0, so each later tick tries
  // again.
  if (player == nullptr) return;
  // Lowers y by ten from the rounded position: 250.04 becomes 240.0.
  player->SetPos(RoundTenth(player->x), RoundTenth(player->y) - 10.0);
  player->SetAction(0);
  player->moveSpeed = 0.0f;
  player->SetSpeed(0.0f);
  player->m_airState = 0;
  player->m_bRunFlag = 0;
  player->m_nRunValue = 0;
  ClearEscapeWait(stage);
}

void ClearEscapeWait(MyStage& stage) {
  stage.Frame().EscapeWaitActive = 0;
  stage.Frame().EscapeWaitTimer = 0;
  stage.Frame().EscapeStartX = 0;
  stage.Frame().EscapeStartY = 0;
  CGUIDialog& box = SystemMessageDialog;
  // With the box already hidden, focus, controls and CurrentMessageBoxKind are left untouched.
  if (box.visible == 0) return;
  box.SetVisible(0);
  CGUIDialog::ClearFocus();
  box.RemoveNonFixedControls();
  CurrentMessageBoxKind = -1;
}

}  // namespace vaelmoor
