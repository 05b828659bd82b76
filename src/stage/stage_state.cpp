/*
 * Owns the single process-wide stage state and the small rules that read or change it. Most
 * functions work on that shared object directly, while removing a warp point takes the state as an
 * argument. The riding-item action combines the own inventory, the project's pet and the local
 * player to decide between a notice, a toggle and a server request.
 */
#include "stage/stage_state.h"

#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/tutorial_window_ids.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "stage/dialog_file_open.h"
#include "stage/my_stage.h"
#include "stage/my_stage_limited_items.h"
#include "stage/my_stage_windows_data.h"
#include "stage/pending_move_request_state.h"
#include "stage/preview_players.h"
#include "stage/stage_shout.h"
#include "state/my_info_state.h"
#include "state/own_limits.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

StageState g_state;

// A dialog that is not found counts as hidden.
bool Shown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

}  // namespace

StageState& GetStageState() {
  return g_state;
}

void ResetStageState() {
  // Assigning a fresh value brings back the member defaults, which are not all zero: WarpTheme
  // returns to 1 and FreeWarpSelection to 65535. The calls after it reset what is kept outside the
  // struct.
  g_state = {};
  FileDialogOpen.store(false);
  ResetLimitedItemData();
  ResetShoutPanelObjects();
  ResetPreviewPlayers();
  ResetPendingMoveRequest();
}

void RemoveWarpPoint(StageState& state, uint16_t index) {
  // A place past the count is not one: the count never drops below what is saved.
  if (index >= kMostSavedWarpPoints || static_cast<int32_t>(index) >= state.FreeWarpCount) return;
  auto& points = state.FreeWarpPoints;
  // With three places saved and index 0, places 1 and 2 move to 0 and 1, place 2 is emptied and
  // the count becomes 2. The bound k + 1 keeps the read inside the array.
  for (size_t k = index; k + 1 < points.size(); ++k) points[k] = points[k + 1];
  points.back() = SavedWarpPoint{};
  --state.FreeWarpCount;
}

bool IsSpecialStage() {
  const int32_t theme = g_state.CurrentTheme;
  const int32_t stage = g_state.CurrentStage;
  return (theme == 1 && stage >= 91 && stage <= 96) || (theme == 64 && stage == 91);
}

bool IsSpecialStageDialogOpen() {
  return (Shown(kTutorialInventoryDialogId) || Shown(kTutorialSkillDialogId)) && IsSpecialStage();
}

// Both ends belong to the range: 1000 and 2000 are instance themes, 999 and 2001 are not.
bool IsInstanceTheme(int32_t theme) {
  const int32_t t = theme <= 0 ? g_state.CurrentTheme : theme;
  return t >= 1000 && t <= 2000;
}

// 7 days give 4. A result of 0 is ambiguous: it stands for 1 day and also for a count between
// steps, such as 4.
int32_t AttendanceDayIndex(uint32_t days) {
  static constexpr uint32_t kSteps[] = {1, 2, 3, 5, 7, 15, 30};
  for (int32_t i = 0; i < 7; ++i)
    if (kSteps[i] == days) return i;
  return 0;
}

void CycleDebugView() {
  // On a test server a negative index stays as it is, like one above 4.
  if (TestServerMode == 0)
    ResolutionIndex = 0;
  else if (ResolutionIndex >= 0 && ResolutionIndex <= 4)
    ResolutionIndex = ResolutionIndex == 4 ? 0 : ResolutionIndex + 1;
  ApplyResolution();
}

void ScanObjectTable(MyStage& stage) {
  constexpr int32_t kRideItem = 7830011;
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr || g_pMyInfoState == nullptr)
    return;
  const int32_t pocket = GetItemPocket(kRideItem, 1);
  bool held = false;
  bool unlocked = false;
  // The search ends at the first unlocked item; a locked one only sets `held` and the search goes
  // on. A pocket below 1 skips the loop, which ends in the notice for a missing item.
  for (int32_t slot = 0; slot < kPocketSlots && !unlocked && pocket >= 1; ++slot) {
    const ItemData* item = g_pMyInfoState->ItemAt(pocket, slot);
    if (item == nullptr || item->itemId != kRideItem) continue;
    held = true;
    unlocked = item->Locked == 0;
  }
  if (!unlocked) {
    MainNoticeLines.AddLine(StringText(held ? 1113088 : 1113087), 255, 255, 255, 1000);
    return;
  }
  const jObject_PET* pet = g_pProject->GetPet(0);
  // With no pet out, or one already ridden, the own state's toggle decides; only an unridden pet
  // goes on to the server request below.
  if (pet == nullptr || pet->inUse == 0 || pet->ridden != 0) {
    g_pMyInfoState->ToggleRidePet(1);
    return;
  }
  const jObject_MyPlayer* me = stage.LocalPlayer;
  // A player in a stall or already riding asks for nothing.
  const bool free =
      me != nullptr && me->m_fishingState == 0 && me->m_gatherState == 0 && me->m_riding == 0;
  // If the player is busy or the ride check fails, the action ends here without a notice.
  if (free && g_pMyInfoState->CanRidePet()) GetFieldServer().SendMsg314(kRideItem);
}

// Only the latest press is kept: another call overwrites the id and leaves the flag at 1.
void SetPressedButton(MyStage& stage, int32_t id) {
  stage.WindowsData().PressedButtonSet = 1;
  stage.WindowsData().PressedButtonId = id;
}

}  // namespace vaelmoor
