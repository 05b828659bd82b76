/*
 * Receives the Chaos war's messages and keeps their values for the display code, which reads the
 * same shared object. Handlers refuse short messages before reading fields at fixed offsets. The
 * result handler does more: it starts the win or lose picture, fills the result window and brings
 * it to the front, then clears the punish list. It takes the rank from the last ranking received,
 * since it reads none from its own message.
 */
#include "features/events/chaos_war_status.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/code_page_fonts.h"
#include "features/events/war_status_shared.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/text_routines.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/event_window_figures.h"
#include "ui/static/static_content_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

int32_t WarI32(const uint8_t* message, size_t at) {
  return static_cast<int32_t>(GetLe32(message + at));
}

// A control missing from the dialog is skipped. With show false the text changes but the
// visibility stays as it was.
void SetWarStaticText(CGUIDialog& dialog, uint32_t id, const std::u16string& text, bool show) {
  CGUIStatic* control = dialog.GetStatic(id);
  if (control == nullptr) return;
  control->SetTextNoResize(text.c_str());
  if (show) control->visible = 1;
}

// The local character's war side: 0 or 1 on a war map.
int32_t OwnWarSide() {
  // -1 matches neither side, so OnResult then starts no picture and leaves the mark alone.
  if (g_pProject == nullptr || g_pProject->GetMyPlayer() == nullptr) return -1;
  return g_pProject->GetMyPlayer()->m_sideByte;
}

}  // namespace

ChaosWarStatus::ChaosWarStatus() {
  punishList.fill(-1);
}

void ChaosWarStatus::OnTeamScores(const uint8_t* message, size_t size) {
  if (size < 152) return;
  sideScores[0] = WarI32(message, 16);
  sideScores[1] = WarI32(message, 20);
  ownScore = WarI32(message, 28);
}

// Works on the same 152-byte layout as OnTeamScores, taking other fields from it. The five top
// scores end exactly at byte 152.
void ChaosWarStatus::OnRanking(const uint8_t* message, size_t size) {
  if (size < 152) return;
  remainingTime = WarI32(message, 12);
  for (size_t i = 0; i < 5; ++i) topScores[i] = WarI32(message, 132 + 4 * i);
  ownRank = WarI32(message, 24);
  resultRank = ownRank;
  ReadWarTopNames(message, 32, topNames);
}

void ChaosWarStatus::OnResult(const uint8_t* message, size_t size) {
  if (size < 44) return;
  CGUIDialog& window = GetWarResultPanicDialogs().ChaosWarResultDialog;
  const int32_t side = OwnWarSide();
  const int32_t winner = WarI32(message, 12);
  if (side == 0 || side == 1) {
    // Side 0 with winner 1 is a loss: losePlaying becomes 1 and the mark's value 1. The mark tells
    // win from loss, not which side won.
    const bool win = winner == side;
    (win ? winPlaying : losePlaying) = 1;
    if (CGUIStatic* mark = window.GetStatic(kChaosWarResultMark)) mark->value = win ? 0 : 1;
  }
  if (!IsViewFlagOn()) ToggleViewFlagDialogs(false);
  resultValue = WarI32(message, 40);
  ownScore = WarI32(message, 36);
  // The result window's figure static draws the two.
  GetStaticContentState().events.ChaosWarResultNumbers = {ownScore, resultValue};
  SetWarStaticText(window, kChaosWarResultFirstLeft, FormatW(u"%d", WarI32(message, 16)), false);
  SetWarStaticText(window, kChaosWarResultFirstRight, FormatW(u"%d", WarI32(message, 20)), false);
  SetWarStaticText(window, kChaosWarResultSecondLeft, FormatW(u"%d", WarI32(message, 24)), true);
  SetWarStaticText(window, kChaosWarResultSecondRight, FormatW(u"%d", WarI32(message, 28)), true);
  SetWarStaticText(window, kChaosWarResultShare, FormatW(u"%d%%", WarI32(message, 32)), true);
  // resultRank is 0 if no ranking has arrived since construction or Release.
  SetWarStaticText(window, kChaosWarResultRank, FormatW(u"%d%s", resultRank, StringText(1015569)),
                   true);
  window.CenterOnScreen(0, 0);
  window.SetVisible(1);
  // The order hands focus over cleanly: the old focus is cleared, the last dialog in the list is
  // told it lost focus, and only then does the result window take it.
  CGUIDialog::ClearFocus();
  const int32_t count = GUIManager.dialogList.GetSize();
  if (count > 0)
    if (CGUIDialog* last = GUIManager.dialogList.GetAt(count - 1)) last->OnFocusOut();
  window.OnFocusIn();
  window.Refresh();
  ClearPunishList();
}

void ChaosWarStatus::OnEntryCounts(const uint8_t* message, size_t size) {
  if (size < 32) return;
  // Four counts, one per level band, end at byte 28. Values above 99999 are cut to that; negative
  // ones pass unchanged.
  for (size_t i = 0; i < 4; ++i)
    entryCounts[i] = std::min(WarI32(message, 12 + 4 * i), kMaxEntryCount);
}

void ChaosWarStatus::OnScoreGained(const uint8_t* message, size_t size) {
  if (size < 16) return;
  gainedScore = WarI32(message, 12);
  // Draw lifts the number as this falls from 80, and Update lowers it by one per call.
  gainedScoreCountdown = 80;
}

void ChaosWarStatus::UpdateMember(int32_t mode, int32_t characterId) {
  UpdateWarPunishList(punishList, punishIcon.get(), mode, characterId);
}

void ChaosWarStatus::ClearPunishList() {
  if (punishIcon) punishIcon->active = 0;
  punishList.fill(-1);
}

// Sprites and screen objects go too, so LoadSprites has to run again before anything can be drawn.
void ChaosWarStatus::Release() {
  *this = ChaosWarStatus();
}

ChaosWarStatus& GetChaosWarStatus() {
  // Built on the first call and kept until the program ends, so references to it stay valid across
  // Release.
  static ChaosWarStatus status;
  return status;
}

bool ChaosWarRunsOnCurrentMap() {
  return GetChaosWarStatus().GetState() == 1 && IsChaosWarMap(CurrentTheme(), CurrentStage());
}

}  // namespace vaelmoor
