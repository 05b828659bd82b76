#pragma once

#include "gui/gui_dialog.h"
#include "gui/messenger_window_ids.h"

namespace vaelmoor {

// The ids of the messenger window and its companions below are named in gui/messenger_window_ids.h
// (MessengerControlId, ...), since gui, the messenger server and the stage reach them too.

// The messenger: the window whose seven page tabs share one set of lists and buttons (the page
// code shows the ones of its page), the menu on a friend, and its small companions: the
// follower invitation's name box, the fee-ratio window, the master information window and the
// block list's name box. Main thread.
struct MessengerDialogs {
  CGUIDialog FriendMenuDialog;      // kFriendMenuDialogId
  CGUIDialog MessengerDialog;       // kMessengerDialogId
  CGUIDialog FollowerInviteDialog;  // kFollowerInviteDialogId
  CGUIDialog ChangeFeeRatioDialog;  // kChangeFeeRatioDialogId
  CGUIDialog MasterInfoDialog;      // kMasterInfoDialogId
  CGUIDialog BlockNameDialog;       // kBlockNameDialogId
};

MessengerDialogs& GetMessengerDialogs();

void BuildFriendMenuDialog();
void BuildMessengerDialog();
void BuildFollowerInviteDialog();
void BuildChangeFeeRatioDialog();
void BuildMasterInfoDialog();
void BuildBlockNameDialog();

}  // namespace vaelmoor
