/*
 * Forwards the line to the free function of the same name; without a stage nothing happens.
 */
#include "stage/stage_follow_window.h"

#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"

namespace vaelmoor {

void StageFollowWindow::FillFollowNameFromLine(std::u16string_view line) {
  if (g_pMyStage != nullptr) vaelmoor::FillFollowNameFromLine(*g_pMyStage, line);
}

}  // namespace vaelmoor
