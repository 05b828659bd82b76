#pragma once

#include <cstdint>

#include "gui/shared_control_ids.h"

namespace vaelmoor {

// The control ids of the alliance windows (the creation form, the directory, an alliance's
// guilds), the castle war's application, the two war join lists and the soul box ranking. Here
// rather than beside the builders because gui's list drawing and the messenger server's alliance
// handlers reach them too.
enum AllianceControlId : uint32_t {
  // The creation form: its explanation, the two names it asks and its two buttons.
  kAllianceCreateDialogId = 14961,
  kAllianceCreateText = 14907,
  kAllianceCreateFirstNameEdit = 14962,
  kAllianceCreateSecondNameEdit = 14963,
  kAllianceCreateOkButton = 14964,
  kAllianceCreateCancelButton = 14965,
  // The directory of all alliances and the button that shows the chosen one's guilds.
  kAllianceListDialogId = 14966,
  kAllianceList = 14967,
  kAllianceListViewButton = 14968,
  // An alliance's guilds: six texts, a name and a value per guild.
  kAllianceInfoDialogId = 14969,
  kAllianceInfoFirstText = 14970,
  kAllianceInfoLastText = 14975,
  // The castle war's application.
  kCwProcDialogId = 14976,
  kCwProcOkButton = 14977,
  kCwProcCancelButton = 14978,
  // The castle war's and the PvP war's join lists: join and cancel, the game clock and the list.
  kCwJoinListDialogId = 14981,
  kCwJoinButton = 14983,
  kCwJoinCancelButton = 14984,
  kPwJoinListDialogId = 14989,
  kPwJoinButton = 14990,
  kPwJoinCancelButton = 14991,
  kJoinListGameClock = kSharedGameClock,
  kJoinList = 14982,
  // The soul box ranking board.
  kSoulBoxRankingDialogId = 15300,
  kSoulBoxRankingBoard = 15301,
};

// The control ids of the battle request windows (this server's and all servers') and the list
// of the battle match's pairs. Here because gui's scroll bars, the duel's messages and the
// stage's event icons reach them too.
enum BattleRequestControlId : uint32_t {
  kBattleRequestDialogId = 30043,
  kBattleRequestSendButton = 30046,
  kBattleRequestPicture = 30058,
  kBattleRequestCloseButton = kSharedBattleCloseButton,
  kAllServerBattleRequestDialogId = 30059,
  kAllServerBattleSendButton = 30062,
  kAllServerBattlePicture = 30067,
  kAllServerBattleCloseButton = 30066,
  kBattleVersusListDialogId = 30052,
  kBattleVersusCloseButton = kSharedBattleCloseButton,
  kBattleVersusList = 30054,
};

}  // namespace vaelmoor
