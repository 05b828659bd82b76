#pragma once

#include "gui/gui_dialog.h"
#include "gui/look_change_ids.h"
#include "gui/war_result_panic_ids.h"

namespace vaelmoor {

// The appearance-change windows' ids are named in gui/look_change_ids.h (LookChangeControlId),
// since the stage's world clicks reach them too.

// The war result and join windows, the appearance-change windows and the panic group of the
// first stretch of the game dialogs' build. Main thread.
struct WarResultPanicDialogs {
  CGUIDialog ChaosWarResultDialog;       // kChaosWarResultDialogId
  CGUIDialog FactionWarResultDialog;     // kFactionWarResultDialogId
  CGUIDialog FactionWarJoinDialog;       // kFactionWarJoinDialogId
  CGUIDialog FRResultDialog;             // kFRResultDialogId
  CGUIDialog EyeChangeDialog;            // kEyeChangeDialogId
  CGUIDialog HairChangeDialog;           // kHairChangeDialogId
  CGUIDialog SexChangeDialog;            // kSexChangeDialogId
  CGUIDialog PanicDialog;                // kPanicDialogId
  CGUIDialog YangyakResurrectionDialog;  // kYangyakResurrectionDialogId
  CGUIDialog PanicEffectDialog;          // kPanicEffectDialogId
  CGUIDialog PanicMessageDialog;         // kPanicMessageDialogId
};

WarResultPanicDialogs& GetWarResultPanicDialogs();

void BuildChaosWarResultDialog();
void BuildFactionWarResultDialog();
void BuildFactionWarJoinDialog();
void BuildFRResultDialog();
void BuildEyeChangeDialog();
void BuildHairChangeDialog();
void BuildSexChangeDialog();
void BuildPanicDialog();
void BuildYangyakResurrectionDialog();
void BuildPanicEffectDialog();
void BuildPanicMessageDialog();

}  // namespace vaelmoor
