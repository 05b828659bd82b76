#include "ui/dialogs/chat_room_opening.h"

#include <string>

#include "gui/chat_room_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_server.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_name_messages.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kOpeningText = 1043042;
constexpr uint32_t kOpeningColour = 0xFF32FF32;
// The friend list's cell that holds the name (cell 0 is the friend's number).
constexpr size_t kFriendNameCell = 1;

void OpenWide(MyStage& stage, CGUIDialog& room) {
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  room.focus = 1;
  if (auto* input =
          dynamic_cast<CGUIIMEEditBox*>(room.GetControl(kChatRoomInputEdit, kGuiIMEEditBox))) {
    room.RequestFocus(input);
    input->OnFocusIn();
  }
  stage.Chat().ChatRoomFlag = 1;
  if (CGUIControl* panel = room.GetControl(kChatRoomMemberPanel, kGuiStatic)) panel->visible = 1;
  if (CGUIControl* members = room.GetControl(kChatRoomMemberList, kGuiListControl))
    members->visible = 1;
  if (CGUIControl* title = room.GetControl(kChatRoomTitle, kGuiStatic)) title->SetX(332);
  room.width = GuiFileWidth(u"Dialog_ChatRoom.spr") + 322;
  room.UpdateRect();
  if (CGUIControl* info = room.GetControl(kChatRoomInfoButton, kGuiButton)) info->SetX(643);
  stage.Chat().ChatRoomFlags = {};
}

// The opening line goes in; it comes out again when one of the first four lines, itself
// included, has its text, so it stays only in an empty list or after four other lines.
void AddOpeningLine(CGUIDialog& room) {
  auto* lines = dynamic_cast<CGUIListBox*>(room.GetControl(kChatRoomLines, kGuiListBox));
  if (lines == nullptr) return;
  // A line that did not go in must not take an older one out with it.
  const bool added_line = !Failed(lines->AddItem(StringText(kOpeningText), kOpeningColour, 0));
  const int32_t count = lines->GetItemCount();
  if (added_line && count > 1) {
    const int32_t last = count - 1;
    const std::u16string added = lines->GetItem(last)->text;
    for (int32_t i = 0; i < 4 && i < count; ++i)
      if (added == lines->GetItem(i)->text) {
        lines->RemoveItem(last);
        break;
      }
  }
  lines->UpdateRects();
  lines->scrollBar.ScrollToEnd();
}

void SendPendingInvitations() {
  UiState& ui = GetUiState();
  if (ui.ChatRoomInvitePending == 0) return;
  CGUIDialog& messenger = GetMessengerDialogs().MessengerDialog;
  if (auto* friends = dynamic_cast<CGUIListControl*>(
          messenger.GetControl(kMessengerFriendList, kGuiListControl)))
    for (int32_t r = 0; r < friends->GetRowCount(); ++r) {
      ListControlRow* row = friends->GetRow(r);
      if (row == nullptr || row->selectedFlag == 0) continue;
      row->selectedFlag = 0;
      if (row->cells.size() <= kFriendNameCell || row->cells[kFriendNameCell].empty()) continue;
      // Cut on a whole character to the 19 bytes its field holds before the terminator.
      const auto request = MemberNameMessage(row->cells[kFriendNameCell]);
      GetMessengerServer().SendMsg<3206>(request.data());
    }
  ui.ChatRoomInvitePending = 0;
  messenger.SetVisible(0);
}

}  // namespace

void OnChatRoomOpened(MyStage& stage) {
  CGUIDialog& room = GetChatRoomDialogs().ChatRoomDialog;
  CGUIDialog::ClearFocus();
  // A second confirmation while the window is shown hides it.
  room.SetVisible(room.visible != 0 ? 0 : 1);
  if (room.visible != 0) OpenWide(stage, room);
  AddOpeningLine(room);
  SendPendingInvitations();
}

}  // namespace vaelmoor
