#include "stage/stage_state.h"

#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "stage/dialog_file_open.h"
#include "stage/my_stage.h"
#include "stage/my_stage_limited_items.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_shout.h"

namespace vaelmoor {
namespace {

StageState g_state;

bool Shown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

}  // namespace

StageState& GetStageState() {
  return g_state;
}

void ResetStageState() {
  g_state = {};
  FileDialogOpen.store(false);
  ResetLimitedItemData();
  ResetShoutPanelObjects();
}

void RemoveWarpPoint(StageState& state, uint16_t index) {
  // A place past the count is not one: the count never drops below what is saved.
  if (index >= kMostSavedWarpPoints || static_cast<int32_t>(index) >= state.FreeWarpCount) return;
  auto& points = state.FreeWarpPoints;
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
  return (Shown(100001) || Shown(100101)) && IsSpecialStage();
}

bool IsInstanceTheme(int32_t theme) {
  const int32_t t = theme <= 0 ? g_state.CurrentTheme : theme;
  return t >= 1000 && t <= 2000;
}

int32_t AttendanceDayIndex(uint32_t days) {
  static constexpr uint32_t kSteps[] = {1, 2, 3, 5, 7, 15, 30};
  for (int32_t i = 0; i < 7; ++i)
    if (kSteps[i] == days) return i;
  return 0;
}

void CycleDebugView() {
  if (TestServerMode == 0)
    ResolutionIndex = 0;
  else if (ResolutionIndex >= 0 && ResolutionIndex <= 4)
    ResolutionIndex = ResolutionIndex == 4 ? 0 : ResolutionIndex + 1;
  ApplyResolution();
}

void SetPressedButton(MyStage& stage, int32_t id) {
  stage.WindowsData().PressedButtonSet = 1;
  stage.WindowsData().PressedButtonId = id;
}

}  // namespace vaelmoor
