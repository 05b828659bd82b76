#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;
class CGUIIMEEditBox;

// The messenger window's page buttons, letter pages, friend list sorting and chat-room
// controls, its chat-room and mentor dialogs, and the two replies that answer messenger
// requests. Main thread, inside a GUI event.

void ClearLetterDraft();
void OnChatRoomPageButton();
// The friend list in view 1 (number, name, job, kind) or 2 (number, name, guild, state).
void ShowFriendListView(int32_t view);
void OnFriendListSortTab(int32_t index);

void OnLetterWriteTab();
void OnReceivedLettersTab();
void OnSentLettersTab();
void OnLetterSendButton();
void OnLetterCancelButton();

void OnChatRoomSearchButton();
void OnChatRoomRefreshButton();
void OnChatRoomCountPlus();
void OnChatRoomCountMinus();
void OnCreateChatRoomOk();
void OnJoinChatRoomConfirm();
void OnChatRoomCloseButton();
void OnChatRoomSlotButton(uint32_t controlId);
void OnChatRoomMinimise();
void OnChatRoomInfoToggle();
void OnChatRoomMemberInfo();

void OnGraduateTab();
void OnFollowerTab();
void OnChangeRatioConfirm();
void ResetMessengerSearchResults();

// The question of kind 37964: answer 0 (OK) or 1 (Cancel) with the pending name.
void OnMessengerRequestOk();
void OnMessengerRequestCancel();

// The field message 631 that asks the field server about a name (the letter's addressee, the
// name to block): the name at 12, at most 19 bytes and its terminator.
void SendNameQuery631(const char16_t* name);

// The messenger window's page value (the dialog's first game value).
int32_t& MessengerPage(CGUIDialog& messenger);
// Hides the six page lists of the window.
void HideMessengerPageLists(CGUIDialog& messenger);
// The letter page's addressee and text boxes with its send and cancel buttons, added to the
// window; the boxes are null where they could not be added.
struct LetterComposeBoxes {
  CGUIIMEEditBox* to = nullptr;
  CGUIIMEEditBox* text = nullptr;
};
LetterComposeBoxes AddLetterComposeControls(CGUIDialog& messenger);

}  // namespace vaelmoor
