#pragma once

#include "gui/emoticon_ids.h"
#include "gui/event_page_ids.h"
#include "gui/event_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/title_nickname_ids.h"

namespace vaelmoor {

// Four small windows whose content other code mostly supplies: the event window (one of the
// dialogs with id 24100, filled by the event handlers), the wish-event window, the character
// title window with the shown titles of the title table, and the emoticon shortcut window.
// Main thread.
struct EventTitleDialogs {
  CGUIDialog EventDialog;          // kEventDialogId
  CGUIDialog WishEventDialog;      // kWishEventDialogId
  CGUIDialog TitleNickNameDialog;  // kTitleNickNameDialogId
  CGUIDialog EmoticonDialog;       // kEmoticonDialogId
};

EventTitleDialogs& GetEventTitleDialogs();

void BuildEventDialog();
void BuildWishEventDialog();
// Builds and registers the title window, then fills its list from the title table.
void BuildTitleNickNameDialog();
void BuildEmoticonDialog();

// One row per title record of key 0 to (record count - 1) whose byte 8 is set, in key order;
// nothing without the list or the table.
void FillTitleNickNameList(CGUIDialog& d);

}  // namespace vaelmoor
