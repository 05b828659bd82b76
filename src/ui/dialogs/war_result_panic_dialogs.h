#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The control ids of the faction war's result window: the outcome picture, three rows of scores
// (the first two zones, the other two, the totals) with one column per side starting at the
// row's id, the points, outcome and two bonus texts, the OK button and the closing line.
enum FactionWarResultControlId {
  kFactionWarResultDialogId = 70642,
  kFactionWarResultPicture = 70643,
  kFactionWarResultFirstScores = 70644,
  kFactionWarResultSecondScores = 70646,
  kFactionWarResultTotals = 70648,
  kFactionWarResultPoints = 70650,
  kFactionWarResultOutcome = 70651,
  kFactionWarResultBonus1 = 70652,
  kFactionWarResultBonus2 = 70653,
  kFactionWarResultOkButton = 70654,
  kFactionWarResultNote = 70655,
};

// The war result and join windows, the appearance-change windows and the panic group of the
// first stretch of the game dialogs' build. Main thread.
struct WarResultPanicDialogs {
  CGUIDialog ChaosWarResultDialog;       // 70909
  CGUIDialog FactionWarResultDialog;     // kFactionWarResultDialogId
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
