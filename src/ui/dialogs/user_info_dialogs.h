#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The two windows that show another player: the user information window with its request
// buttons and the messenger's view of the same picture and equipment. Main thread.
struct UserInfoDialogs {
  CGUIDialog UserInfoDialog;           // 36000
  CGUIDialog MessengerUserInfoDialog;  // 71327
};

UserInfoDialogs& GetUserInfoDialogs();

void BuildUserInfoDialog();
void BuildMessengerUserInfoDialog();

}  // namespace vaelmoor
