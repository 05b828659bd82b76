#pragma once

// The visible chat text saved beside a screenshot: the chat list's lines and the trade list's,
// handed with the picture's path and the account id to the stage's companion writer. Main
// thread.

#include <string>
#include <string_view>

namespace vaelmoor {

class CGUIListBox;

// The non-empty item texts, each followed by a line feed; empty for no list.
std::u16string JoinListBoxLines(const CGUIListBox* list);
void CaptureChatForReport(std::u16string_view imagePath);

}  // namespace vaelmoor
