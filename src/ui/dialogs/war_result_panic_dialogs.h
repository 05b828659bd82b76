#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The war result and join windows, the appearance-change windows and the panic group of the
// first stretch of the game dialogs' build. Main thread.
struct WarResultPanicDialogs {
  CGUIDialog ChaosWarResultDialog;       // 70909
  CGUIDialog FactionWarResultDialog;     // 70642
  CGUIDialog FactionWarJoinDialog;       // 70635
  CGUIDialog FRResultDialog;             // 24317
  CGUIDialog EyeChangeDialog;            // 37801
  CGUIDialog HairChangeDialog;           // 37792
  CGUIDialog SexChangeDialog;            // 37780
  CGUIDialog PanicDialog;                // 70575
  CGUIDialog YangyakResurrectionDialog;  // 71070
  CGUIDialog PanicEffectDialog;          // 70576
  CGUIDialog PanicMessageDialog;         // 70593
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
