#pragma once

#include <string_view>

namespace vaelmoor {

class CGUIDialog;

// Writes a letter into the messenger's letter window as the server's answers about a couple's
// date ask: the recipient (with the focus), the text, the send button 71343; radio 71307 and
// the window itself are hidden. The caller decides whether the letter goes out. Main thread.
void FillLetterWindow(CGUIDialog& letter, std::u16string_view recipient, std::u16string_view text);

}  // namespace vaelmoor
