#pragma once

#include "gui/gui_dialog.h"
#include "gui/user_info_ids.h"

namespace vaelmoor {

// The two windows that show another player: the user information window with its request
// buttons and the messenger's view of the same picture and equipment. Main thread.
struct UserInfoDialogs {
  CGUIDialog UserInfoDialog;           // kUserInfoDialogId
  CGUIDialog MessengerUserInfoDialog;  // kMessengerUserInfoDialogId
};

UserInfoDialogs& GetUserInfoDialogs();

void BuildUserInfoDialog();
void BuildMessengerUserInfoDialog();

}  // namespace vaelmoor
