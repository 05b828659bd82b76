/*
 * Takes the player to the special map after a yes, provided the player's state allows it. The
 * handler tests the player, closes the question, tests for a running screen effect, switches off
 * the active skills and sends the move. Only after that does it record the way back in the stage
 * state and end riding. A failed test returns early, with no move sent and the return point
 * untouched.
 */
#include "ui/events/special_map_case.h"

#include "core/screen_size.h"
#include "gui/feature_window_port.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/notice_lines.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_war.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/events/case_helpers.h"
#include "ui/events/map_move_request.h"

namespace vaelmoor {
namespace {

constexpr int16_t kSpecialTheme = 77;
constexpr int16_t kSpecialStage = 2;
constexpr int16_t kSpecialX = 780;
constexpr int16_t kSpecialY = 370;
// Frames the stage's message-box keys rest after the box closed.
constexpr int32_t kKeyBlockFrames = 120;

// The key block starts only when a dialog was really closed. The event's control is cleared
// because removing the non-fixed controls may take it away.
void CloseAskingDialog(GuiEvent& event) {
  GUIHoverControl = nullptr;
  if (event.control == nullptr || event.control->dialog == nullptr) return;
  CGUIDialog& d = *event.control->dialog;
  CGUIDialog::ClearFocus();
  d.SetVisible(0);
  d.RemoveNonFixedControls();
  event.control = nullptr;
  GetStageState().MessageBoxKeyBlock = kKeyBlockFrames;
}

void KeepReturnPoint(MyStage& stage, const jObject_MyPlayer& player) {
  StageState& state = GetStageState();
  StageReturnPoint& back = state.ReturnPoint;
  back.Theme = state.CurrentTheme;
  back.Stage = state.CurrentStage;
  // The position is cut to whole units: 780.9 is kept as 780.
  back.X = static_cast<int32_t>(player.GetX());
  back.Y = static_cast<int32_t>(player.GetY());
  // Size and index must be recorded before the switch below, which changes the screen they
  // describe.
  back.ScreenWidth = GetScreenWidth();
  back.ScreenHeight = GetScreenHeight();
  back.ResolutionIndex = ResolutionIndex;
  // The special map is shown at the base size; the way back makes a full screen full again.
  if (ResolutionIndex != 0) back.FullscreenSwitched = SwitchToBaseResolution(stage) ? 1 : 0;
}

}  // namespace

bool SpecialMapCase::OnGuiEvent(GuiEvent& event) {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return true;
  MyStage& stage = *g_pMyStage;
  jObject_MyPlayer& player = *stage.LocalPlayer;
  // This return and the two below come before the question is closed, so the box stays up when
  // they refuse.
  if (stage.Actions().PlayerStateCode > 0 || player.GetStatusValue() > 0) return true;
  if (player.m_soulForm != 0) {
    ShowTextBox(1100157);
    return true;
  }
  if (player.m_combat.duelFlag != 0) {
    AddTextNotice(1100089, 255, 0, 0, 500);
    return true;
  }
  CloseAskingDialog(event);
  // Tested after the close, so this refusal's text box appears with the question already gone.
  if (GetFeatureWindowPort().ScreenEffectPlaying()) {
    ShowTextBox(1130017);
    return true;
  }
  SwitchOffActiveSkills(stage, 0);
  // Already there: the return point of the way in stays.
  if (GetStageState().CurrentTheme == kSpecialTheme) return true;
  MapMove m = NewMapMove();
  TargetThroughPending(m, kSpecialTheme, kSpecialStage, kSpecialX, kSpecialY);
  SendMapMove(m);
  // The current theme and stage still name the old map here, since sending the move does not wait
  // for the map change.
  KeepReturnPoint(stage, player);
  // The call is a toggle, so it is made only while the player rides.
  if (player.m_riding != 0 && g_pMyInfoState != nullptr) g_pMyInfoState->ToggleRidePet(1);
  return true;
}

}  // namespace vaelmoor
