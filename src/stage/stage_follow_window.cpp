#include "stage/stage_follow_window.h"

#include "stage/my_stage.h"

namespace vaelmoor {

void StageFollowWindow::FillFollowNameFromLine(std::u16string_view line) {
  if (g_pMyStage != nullptr) g_pMyStage->FillFollowNameFromLine(line);
}

}  // namespace vaelmoor
