#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The soul-warrior windows: the soul icon window, the soul window and its two help windows.
// Main thread.
struct MusaWindowDialogs {
  CGUIDialog IconWindow;   // 18020
  CGUIDialog SoulWindow;   // 18029
  CGUIDialog HelpWindow;   // 18044
  CGUIDialog HelpWindow2;  // 18053
};

MusaWindowDialogs& GetMusaWindowDialogs();

// Builds all four; the icon window sits under the character info window (18000), built first.
void BuildMusaWindow();

}  // namespace vaelmoor
