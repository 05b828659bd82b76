/*
 * Fills the learnable skill list for the teacher whose button was clicked, then swaps the NPC
 * dialog for the learning window.
 */
#include "ui/events/npc_learn_skill_buttons.h"

#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/learnable_skill_list.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "ui/dialogs/npc_service_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

int32_t LearnSkillModeOf(uint32_t id) {
  switch (id) {
    case 49232:
      return 2;
    case 49314:
      return 3;
    default:  // 49355
      return 4;
  }
}

}  // namespace

void OpenSkillLearningList(uint32_t id) {
  if (g_pMyStage == nullptr) return;
  g_pMyStage->WindowsData().LearnSkillMode = LearnSkillModeOf(id);
  // The fill is given no mode of its own, so the mode is stored on the stage first. With 0 skills
  // the box appears and both dialogs stay as they are.
  if (FillLearnableSkillList(*g_pMyStage) == 0) {
    ShowTextBox(1090054);
    return;
  }
  CGUIDialog* learning = FindDialog(kLearnSkillDialogId);
  if (learning == nullptr) return;
  CGUIDialog::ClearFocus();
  if (CGUIDialog* npc = FindDialog(kNpcDialogId)) npc->SetVisible(0);
  // The button toggles the window.
  learning->SetVisible(learning->visible ? 0 : 1);
  CGUIDialog::ClearFocus();
  learning->Refresh();
  // A click that has just hidden the window stops here, so a hidden window takes no focus and
  // selects no row.
  if (!learning->visible) return;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  learning->focus = 1;
  if (CGUIListControl* list = learning->GetListControl(kLearnSkillList)) list->SelectRow(0);
}

}  // namespace vaelmoor
