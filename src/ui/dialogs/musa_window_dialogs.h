#pragma once

#include "gui/gui_dialog.h"
#include "gui/musa_window_ids.h"

namespace vaelmoor {

// The soul-warrior windows: the soul icon window, the soul window and its two help windows.
// Main thread.
struct MusaWindowDialogs {
  CGUIDialog IconWindow;   // kSoulIconDialogId
  CGUIDialog SoulWindow;   // kSoulWindowDialogId
  CGUIDialog HelpWindow;   // kSoulHelpDialogId
  CGUIDialog HelpWindow2;  // kSoulSecondHelpDialogId
};

MusaWindowDialogs& GetMusaWindowDialogs();

// Builds all four; the icon window sits under the character info window (18000), built first.
void BuildMusaWindow();

}  // namespace vaelmoor
