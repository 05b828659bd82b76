#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vaelmoor {

// The system clipboard's plain text. Real backend: SDL's clipboard (UTF-8 there), which needs
// the window owner to have started SDL video; without it the calls fail. Headless (IsHeadless):
// an in-memory text of this process. Main thread only.

// Replaces the clipboard's text; false when the clipboard refused it.
bool SetClipboardText(std::u16string_view text);
// The clipboard's text; nullopt when it holds none or can't be read.
std::optional<std::u16string> GetClipboardText();

}  // namespace vaelmoor
