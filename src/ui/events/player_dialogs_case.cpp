/*
 * Turns two option boxes into an either-or pair and passes the follow dialog's OK on to the stage.
 * An option click hands over its own id as the chosen one.
 */
#include "ui/events/player_dialogs_case.h"

#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kGuildRelationDialog = 37579;

// OnGuildRelationOption1 and 2: the clicked option ends checked, the other unchecked.
void CheckGuildRelationOption(uint32_t chosen, uint32_t other) {
  CGUIDialog* d = FindDialog(kGuildRelationDialog);
  if (d == nullptr) return;
  // Each box is looked up separately, so a missing one doesn't stop the other being set.
  if (CGUICheckBox* box = d->GetCheckBox(other)) box->SetCheck(0);
  if (CGUICheckBox* box = d->GetCheckBox(chosen)) box->SetCheck(1);
}

}  // namespace

bool PlayerDialogsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 37582:
      CheckGuildRelationOption(37582, 37583);
      return true;
    case 37583:
      CheckGuildRelationOption(37583, 37582);
      return true;
    default:
      // Of the registered ids only 37773 gets here; without a stage the click is still consumed.
      if (g_pMyStage != nullptr) SubmitFollowName(*g_pMyStage);
      return true;
  }
}

}  // namespace vaelmoor
