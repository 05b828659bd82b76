/*
 * Builds the four chat room windows inside one shared ChatRoomDialogs object. Each builder starts
 * with BeginDialog, which gives the window its id, callback, background and size, then adds
 * controls by id, and ends with FinishDialog, which lists the window in the manager. Controls that
 * share a place or wait for a later step are built hidden, and other code shows them by the same
 * id and type, as the room's opening does with the member list.
 */
#include "ui/dialogs/chat_room_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// The cast yields null for a missing control as well as for one that is no static, so either case
// leaves the dialog as it was.
void SetText(CGUIDialog& d, uint32_t id, const char16_t* text) {
  if (auto* s = dynamic_cast<CGUIStatic*>(d.GetControl(id, kGuiStatic))) s->SetTextNoResize(text);
}

}  // namespace

ChatRoomDialogs& GetChatRoomDialogs() {
  return ProcessOwned<ChatRoomDialogs>();
}

void BuildChatRoomDialog() {
  CGUIDialog& d = GetChatRoomDialogs().ChatRoomDialog;
  BeginDialog(d, kChatRoomDialogId, GuiSprite(u"Dialog_ChatRoom.spr"));
  // The background's own width, kept before the window grows: the close and minimise buttons are
  // measured back from it, and the info button starts exactly at it.
  const int32_t W = d.width;
  // The info button stands right of the background, inside the 24 extra pixels.
  d.width = W + 24;
  // Follows the change of width, because PlaceDialog ends with UpdateRect.
  PlaceDialog(d, 224, 100);
  d.captionHeight = 20;
  d.AddButton(kChatRoomCloseButton, W - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
  d.AddButton(kChatRoomMinimiseButton, W - 54, 18, GuiSprite(u"btn_chatroom_min.spr"), 0, 1,
              nullptr);
  CGUIListBox* lines = nullptr;
  // The settings are made only on a list that was really added; without one the rest of the window
  // is still built. UpdateRects comes last so that it works from the new scroll bar width and row
  // height.
  if (d.AddListBox(kChatRoomLines, 5, 28, 333, 256, nullptr, 0, 0, &lines) && lines != nullptr) {
    lines->scrollBarWidth = 16;
    lines->rowHeight = 16;
    lines->textOffsetX = 10;
    lines->textOffsetY = 4;
    lines->UpdateRects();
  }
  d.AddIMEEditBox(kChatRoomInputEdit, nullptr, 36, 324, 88, 296, 228, 14, 1, nullptr);
  d.AddStatic(kChatRoomTitle, 34, 0, nullptr, 0, 1, nullptr);
  d.AddButton(kChatRoomInfoButton, W, 0, GuiSprite(u"btn_chatroom_info.spr"), 0, 1, nullptr);
  // The member panel, right of the background; the info button shows it.
  d.AddStatic(kChatRoomMemberPanel, 466, 38, nullptr, 0, 0, nullptr);
  CGUIListControl* members = nullptr;
  if (d.AddListControl(kChatRoomMemberList, 353, 125, 284, 225, 4, nullptr, 0, 0, &members) &&
      members != nullptr) {
    // Hidden until the room opens wide: OnChatRoomOpened shows this list and the panel together.
    members->visible = 0;
    members->scrollBarWidth = 16;
    members->margin = 10;
    members->rowHeight = 22;
    members->textOffsetY = 5;
    members->SetColumnWidth(0, 84);
    members->SetColumnWidth(1, 88);
    members->SetColumnWidth(2, 56);
  }
  // One button for each of ten member rows. The step of 22 equals the list's rowHeight, so the two
  // must change together: button 0 stands at y 129, button 9 at 129 + 22 * 9 = 327.
  for (uint32_t k = 0; k < 10; ++k)
    d.AddTextButton(kChatRoomSlotFirst + k, 592, 129 + 22 * static_cast<int32_t>(k),
                    StringText(1074365), 0, nullptr);
  // The slot buttons start hidden like the list they stand beside, so none shows while the window
  // is narrow.
  for (uint32_t k = 0; k < 10; ++k) HideControl(d, kChatRoomSlotFirst + k, kGuiButton);
  PumpOneMessage();
  d.AddStatic(kChatRoomNameText, 11, 308, nullptr, 0, 0, nullptr);
  d.AddButton(kChatRoomInviteButton, 117, 326, GuiSprite(u"btn_ChatRoomAsk.spr"), 0, 0, nullptr);
  d.AddButton(kChatRoomOptionButton, 177, 326, GuiSprite(u"btn_ChatRoomOption.spr"), 0, 0, nullptr);
  d.AddStatic(kChatRoomTooltip, 0, 0, nullptr, 0, 0, nullptr);
  FinishDialog(d);
}

void BuildChatRoomMemberMenuDialog() {
  // No place until the member list shows it at the cursor.
  CGUIDialog& d = GetChatRoomDialogs().ChatRoomMemberMenuDialog;
  // The popup's size is that of the sprite's frame 0, the default of BeginDialog.
  BeginDialog(d, kChatRoomMemberMenuDialogId, GuiSprite(u"Dialog_ChatRoomList_Menu.spr"));
  d.AddButton(kChatRoomMemberInfoButton, 7, 7, GuiSprite(u"btn_ChatRoomList_charinfo.spr"), 0, 0,
              nullptr);
  d.AddButton(kChatRoomMemberRemoveButton, 7, 31, GuiSprite(u"btn_ChatRoomList_RM.spr"), 0, 0,
              nullptr);
  FinishDialog(d);
}

// Window state: none of its own (the name stays in its edit box until it is sent).
void BuildInviteNameDialog() {
  CGUIDialog& d = GetChatRoomDialogs().InviteNameDialog;
  // Frame 1 is both the frame drawn and the one measured, so the window's size follows that frame
  // and not frame 0.
  BeginDialog(d, kInviteNameDialogId, GuiSprite(u"Dialog_Message.spr"), 1);
  PlaceDialog(d, 568, 396);
  d.captionHeight = 20;
  d.AddStatic(kInviteNamePrompt, 32, 18, nullptr, 0, 1, nullptr);
  // The width is fixed by hand and the prompt then goes in through SetTextNoResize, so the text
  // does not set the width. AddStatic was given no out pointer, hence the lookup.
  if (CGUIControl* prompt = d.GetControl(kInviteNamePrompt, kGuiStatic)) prompt->width = 150;
  SetText(d, kInviteNamePrompt, StringText(1044029));
  d.AddIMEEditBox(kInviteNameEdit, nullptr, 14, 126, 18, 61, 110, 20, 1, nullptr);
  // One place, two modes: the opener shows the OK of its mode.
  d.AddButton(kInviteNameRoomOkButton, 108, 59, GuiSprite(u"btn_ok.spr"), 0, 0, nullptr);
  d.AddButton(kInviteNamePartyOkButton, 108, 59, GuiSprite(u"btn_ok.spr"), 0, 0, nullptr);
  // The window starts in the room's mode. An opener for the party has to hide one button and show
  // the other, since both stand at 108, 59.
  HideControl(d, kInviteNamePartyOkButton, kGuiButton);
  // Id 1 is also the default id of AddCloseButton.
  d.AddButton(1, 150, 59, GuiSprite(u"btn_Cancel.spr"), 0, 0, nullptr);
  FinishDialog(d);
}

void BuildCreateChatRoomDialog() {
  CGUIDialog& d = GetChatRoomDialogs().CreateChatRoomDialog;
  BeginDialog(d, kCreateChatRoomDialogId, GuiSprite(u"Dialog_CreateCRoom.spr"));
  // Added before the window is centred, so that the centring sees the final height.
  d.height += 25;
  d.CenterOnScreen(0, 0);
  CGUIComboBox* kind = nullptr;
  if (d.AddComboBox(kCreateChatRoomKindCombo, 23, 25, 171, 18, nullptr, 0, 0, &kind) &&
      kind != nullptr) {
    kind->fixed = 1;
    kind->UpdateRects();
    kind->visible = 1;
    // Item k shows text 1074366 + k and carries k as its data: the fourth item has text 1074369
    // and data 3. A reader of the data relies on the texts keeping this order.
    for (uint32_t k = 0; k < 5; ++k)
      kind->AddItemWithData(StringText(1074366 + static_cast<int32_t>(k)), k);
  }
  // The title box shares the combo box's place; the openers show the one they need.
  d.AddIMEEditBox(kCreateChatRoomTitleBox, StringText(810001), 32, 100, 26, 27, 168, 16, 1,
                  nullptr);
  // Both start hidden, so an opener that shows neither leaves the place empty.
  HideControl(d, kCreateChatRoomKindCombo, kGuiComboBox);
  HideControl(d, kCreateChatRoomTitleBox, kGuiIMEEditBox);
  d.AddStatic(kCreateChatRoomPasswordCover, 74, 78, nullptr, 0, 1, nullptr);
  d.AddStatic(kCreateChatRoomMemberCount, 117, 59, nullptr, 0, 1, nullptr);
  // The count is held as text, and 4 is what a freshly built window shows.
  SetText(d, kCreateChatRoomMemberCount, u"4");
  d.AddIMEEditBox(kCreateChatRoomPasswordBox, nullptr, 4, 36, 80, 79, 112, 16, 1, nullptr);
  d.AddButton(kCreateChatRoomCountPlusButton, 162, 58, GuiSprite(u"btn_minimap_plus.spr"), 0, 1,
              nullptr);
  d.AddButton(kCreateChatRoomCountMinusButton, 179, 58, GuiSprite(u"btn_minimap_minus.spr"), 0, 1,
              nullptr);
  d.AddButton(kCreateChatRoomOkButton, 69, 115, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  d.AddButton(kCreateChatRoomCancelButton, 111, 115, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  FinishDialog(d);
}

}  // namespace vaelmoor
