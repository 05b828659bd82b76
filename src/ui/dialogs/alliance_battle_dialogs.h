#pragma once

#include "gui/alliance_battle_ids.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

// Their ids are named in gui/alliance_battle_ids.h (AllianceControlId, BattleRequestControlId),
// since gui, the messenger server, the duel and the stage reach them too.

// The alliance, application and join-list dialogs, the soul box ranking and the battle
// request windows. Main thread.
struct AllianceBattleDialogs {
  CGUIDialog AllianceCreateDialog;          // kAllianceCreateDialogId
  CGUIDialog AllianceListDialog;            // kAllianceListDialogId
  CGUIDialog AllianceInfoDialog;            // kAllianceInfoDialogId
  CGUIDialog CwProcDialog;                  // kCwProcDialogId
  CGUIDialog CwJoinListDialog;              // kCwJoinListDialogId
  CGUIDialog SoulBoxRankingDialog;          // kSoulBoxRankingDialogId
  CGUIDialog PwJoinListDialog;              // kPwJoinListDialogId
  CGUIDialog BattleRequestDialog;           // kBattleRequestDialogId
  CGUIDialog AllServerBattleRequestDialog;  // kAllServerBattleRequestDialogId
  CGUIDialog BattleVersusListDialog;        // kBattleVersusListDialogId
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
