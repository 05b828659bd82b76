#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/gui_dialog.h"
#include "gui/system_message_ids.h"

namespace vaelmoor {

// The one message popup (dialog 31000): notices, questions and errors. Its control ids and
// kinds are named in gui/system_message_ids.h. Built hidden at start-up
// by the system dialog builder (BuildSystemMessageDialog) and never destroyed; not in the
// manager's lists: the frame draws it last and offers it the mouse first. Main thread.
extern CGUIDialog SystemMessageDialog;

// The kind of the message being shown, -1 when none; whoever closes the popup resets it.
extern int32_t& CurrentMessageBoxKind;
// When the keyboard last confirmed a popup question (milliseconds of the tick clock).
extern uint32_t& PopupKeyConfirmTime;

// Global sprite slots the popup uses.
inline constexpr int32_t kMessageBackgroundSlot = 260;  // "Dialog_Message.spr"
inline constexpr int32_t kOkButtonSlot = 261;           // "btn_ok.spr"
inline constexpr int32_t kCancelButtonSlot = 186;       // "btn_Cancel.spr"
inline constexpr int32_t kCashShopButtonSlot = 263;     // "btn_CashshopMessage.spr"
inline constexpr int32_t kOk3ButtonSlot = 540;          // "btn_ok3.spr"
inline constexpr int32_t kYesButtonSlot = 647;          // "btn_Yes.spr"
inline constexpr int32_t kNoButtonSlot = 648;           // "btn_No.spr"

// Fills the popup dialog: id 31000, the callback, background slot 260 sized to its frame 0,
// centred, with its one fixed static 31001 at (30, 16), 140 wide.
void BuildSystemMessageDialog(GUIEventCallback callback);

// Shows a message of a kind (its frame style and buttons). Any thread: a call from another
// thread than the main thread is queued and shown by the main thread at its next message peek.
void ShowSystemMessage(const char16_t* text, int32_t kind, uint8_t centre, int32_t px, int32_t py,
                       uint8_t mode, uint8_t single, float floatA, float floatB, uint32_t colour);
// Closes the popup as its buttons do: hidden, the focus cleared, its buttons removed, no kind
// open.
void CloseSystemMessage();
// The popup's buttons that answer the same in every chapter: a notice's OK (31002) closes it;
// 31004 and 37642 close it and end the client. True when the id was one of them.
bool AnswerSystemMessageButton(uint32_t controlId);
// The keyboard's confirmation of the visible popup: a click on its OK (31002), else on the
// control before its last (a question's first button) once 500 ms have passed since
// PopupKeyConfirmTime, which the click renews. True when a click was sent.
bool ConfirmSystemMessageByKey();
// While the popup shows, the Enter key is its own: the key-down confirms it
// (ConfirmSystemMessageByKey), its character message is swallowed. True when the key was taken.
// For the select screens' key routing, which calls it before anything else sees the key.
bool SystemMessageTakesEnter(uint32_t message, uint64_t wParam);

// Shows the messages other threads queued, in order. Main thread (the message pump calls it).
void DeliverPostedSystemMessages();
int32_t PendingPostedSystemMessages();

// The popups asked for lately, from any thread, oldest first; the last 64 are kept.
struct SystemMessageRecord {
  std::u16string text;
  int32_t kind = 0;
  uint8_t centre = 0;
};
std::vector<SystemMessageRecord> RecentSystemMessages();
void ClearRecentSystemMessages();

}  // namespace vaelmoor

namespace vaelmoor {
// Drops queued calls and the record and forgets the main thread; kind -1 (tests).
void ResetSystemMessageState();
}  // namespace vaelmoor
