#pragma once

#include "gui/emoticon_ids.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

// The emoticon shortcut list beside the emoticon window: its tabs, rows, shortcut edit and the
// default, edit, key and OK buttons. Main thread.
struct EmoticonListDialogs {
  CGUIDialog EmoticonListDialog;  // kEmoticonListDialogId
};

EmoticonListDialogs& GetEmoticonListDialogs();

// After the emoticon window (its width places the list); a message is let through after it.
void BuildEmoticonListDialog();

}  // namespace vaelmoor
