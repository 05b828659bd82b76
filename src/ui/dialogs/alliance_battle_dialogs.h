#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The alliance, application and join-list dialogs, the soul box ranking and the battle
// request windows. Main thread.
struct AllianceBattleDialogs {
  CGUIDialog AllianceCreateDialog;          // 14961
  CGUIDialog AllianceListDialog;            // 14966
  CGUIDialog AllianceInfoDialog;            // 14969
  CGUIDialog CwProcDialog;                  // 14976
  CGUIDialog CwJoinListDialog;              // 14981
  CGUIDialog SoulBoxRankingDialog;          // 15300
  CGUIDialog PwJoinListDialog;              // 14989
  CGUIDialog BattleRequestDialog;           // 30043
  CGUIDialog AllServerBattleRequestDialog;  // 30059
  CGUIDialog BattleVersusListDialog;        // 30052
};

AllianceBattleDialogs& GetAllianceBattleDialogs();

void BuildAllianceCreateDialog();
void BuildAllianceListDialog();
void BuildAllianceInfoDialog();
void BuildCwProcDialog();
void BuildCwJoinListDialog();
void BuildSoulBoxRankingDialog();
void BuildPwJoinListDialog();
void BuildBattleRequestDialog();
void BuildAllServerBattleRequestDialog();
void BuildBattleVersusListDialog();

}  // namespace vaelmoor
