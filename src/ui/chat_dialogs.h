#pragma once

#include <cstdint>

#include "gui/chat_ids.h"

namespace vaelmoor {

class CGUIDialog;

// The chat area's ids are named in gui/chat_ids.h (ChatControlId), since gui's lists and
// buttons, the messenger link, the field and the stage reach them too.

// The chat area of the stage: the chat window 20000 (list 20002, input line 20001, target
// button 22001, size handle 20012), the filter bar 22100 and the target menu 22000. Built once
// while the resources load and alive for the whole run; their sprites are the shared sprite
// slots the dialog builders load. Main thread.
class ChatDialogs {
 public:
  // Builds the three dialogs into the GUI manager's HUD list; a second call does nothing.
  void BuildChatDialogs();
  // The default two-row layout, unless a stored layout for this screen width is in force; then
  // the input line is placed again and the list scrolled to its end.
  void ResetChatLayout();
  // Grows the chat list by `delta` pixels (shrinks it when negative) and rebuilds the window's
  // geometry around it.
  void ResizeChatWindow(int32_t delta);
  // The list step: the height kept between three rows less 4 and the screen's room, blank rows
  // added or taken from the top, the docked game-information panel moved along.
  void ResizeChatList(int32_t delta);
  // Removes the first line of the chat window's list `listId` when it is blank, while the chat
  // list 20002 holds more than one line.
  void DropLeadingBlankChatLine(int32_t listId);
  // Empties the dialogs and takes them out of the GUI manager.
  void Release();

  CGUIDialog& Window();
  CGUIDialog& FilterBar();
  CGUIDialog& TargetMenu();

 private:
  bool built_ = false;
};

ChatDialogs& GetChatDialogs();

// The dialog table's block of the chat area: its three dialogs, with a message let through after
// them.
void BuildChatArea();

// The screen width at which a stored chat layout was last applied (0 until then).
extern int32_t ChatLayoutScreenWidth;

}  // namespace vaelmoor
