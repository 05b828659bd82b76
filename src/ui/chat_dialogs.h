#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The control ids of the chat area's three dialogs.
enum ChatControlId {
  kChatWindowDialogId = 20000,
  kChatInputLine = 20001,
  kChatList = 20002,
  kChatInputBack = 20009,
  kChatListFrame = 20010,
  kChatSizeHandle = 20012,
  // The target menu's radio buttons, each for one chat tab (the whisper is tab 3, all is 0).
  kChatTargetMenuDialogId = 22000,
  kChatTargetButton = 22001,
  kChatTargetTab1 = 22002,
  kChatTargetTab2 = 22003,
  kChatTargetWhisper = 22004,
  kChatTargetTab4 = 22005,
  kChatTargetTab5 = 22006,
  kChatTargetAll = 22007,
  kChatTargetTab6 = 22008,
  kChatTargetCaption = 22009,
  // The filter bar: one box per chat channel, then the "always shown" box.
  kChatFilterBarDialogId = 22100,
  kChatFilterFirstBox = 22101,
  kChatFilterLastBox = 22107,
  kChatAlwaysShownBox = 22108,
};

// The chat area of the stage: the chat window 20000 (list 20002, input line 20001, target
// button 22001, size handle 20012), the filter bar 22100 and the target menu 22000. Built once
// while the resources load and alive for the whole run; their sprites are the shared sprite
// slots the dialog builders load. Main thread.
class ChatDialogs {
 public:
  // Builds the three dialogs into the GUI manager's HUD list; a second call does nothing.
  void Build();
  // The default two-row layout, unless a stored layout for this screen width is in force; then
  // the input line is placed again and the list scrolled to its end.
  void ResetLayout();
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
